// The win message and the About dialog, modal as on the desktop.
(function () {
  "use strict";

  var win, about;

  // What a key does in About beside what its controls do, as the C++ side rules: nothing
  // (Escape), or a press of the focused button (Enter).
  function aboutKey(event) {
    VeltorPage.writeText(event.key);
    var does = _veltor_about_key();
    if (does === 0) {
      event.preventDefault();
    } else if (does === 1 && document.activeElement.tagName === "BUTTON") {
      event.preventDefault();
      document.activeElement.click();
    }
  }

  VeltorPage.dialogs = {
    start: function () {
      win = document.getElementById("win");
      about = document.getElementById("about-dialog");
      document.getElementById("win-ok").addEventListener("click", function () { win.close(); });
      win.addEventListener("close", function () { VeltorPage.storage.setWinShown(null); });
      document.getElementById("about-ok").addEventListener("click", function () {
        about.close();
      });
      // The About dialog has no cancel button: Escape never closes it, however often it is
      // pressed (a cancel event can be refused only once per user action).
      about.addEventListener("cancel", function (event) { event.preventDefault(); });
      [win, about].forEach(function (dialog) {
        dialog.addEventListener("keydown", function (event) {
          // The dialog itself has the focus as it opens, so that a screen reader reads it
          // whole; Enter and Space there press its button.
          if (event.target === dialog && (event.key === "Enter" || event.key === " ") &&
              !event.repeat) {
            event.preventDefault();
            dialog.querySelector(".buttons button").click();
            return;
          }
          if (dialog === about) {
            aboutKey(event);
          }
          if (event.repeat) {
            event.preventDefault();  // a key held when the dialog opened does not close it
          }
        });
        // A click inside the dialog but on no control keeps the focus on its button.
        dialog.addEventListener("mousedown", function (event) {
          if (!event.target.closest("button")) {
            event.preventDefault();
          }
        });
        dialog.addEventListener("close", function () { VeltorPage.board.focus(); });
      });
    },

    open: function () {
      return win.open || about.open;
    },

    // After the board shows the move, as the desktop's message box comes after the drawing.
    // The alert takes the focus before a screen reader has read the move that won, so the
    // move's words lead what the alert says.
    showWin: function (move) {
      document.getElementById("win-news").textContent = move || "";
      VeltorPage.storage.setWinShown(move || "");
      window.requestAnimationFrame(function () {
        window.setTimeout(function () {
          if (!win.open) {
            win.showModal();
          }
          win.focus();
        }, 0);
      });
    },

    showAbout: function () {
      about.showModal();
      about.focus();
    }
  };
})();
