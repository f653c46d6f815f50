// The game kept across a reload: the line of text the C++ side makes of it (its tables, the
// hover state, whether the cursor shows), one length whatever has been played.
(function () {
  "use strict";

  var SAVED = "veltor-game";
  var WIN = "veltor-win";  // the words of the win message while it is up
  var kept = null;  // the line last stored

  function forget() {
    kept = null;
    try {
      sessionStorage.removeItem(SAVED);
    } catch (e) {
      // Storage refused altogether keeps nothing to forget.
    }
  }

  VeltorPage.storage = {
    // The game as it stands now. A save that fails takes the stored game away with it, so a
    // reload starts afresh rather than with an older game.
    save: function () {
      var line = UTF8ToString(_veltor_save());
      if (line === kept) {
        return;
      }
      try {
        sessionStorage.setItem(SAVED, line);
        kept = line;
      } catch (e) {
        forget();
      }
    },

    // The win message is up (with the words of the move that won), or it has gone.
    setWinShown: function (words) {
      try {
        if (words === null) {
          sessionStorage.removeItem(WIN);
        } else {
          sessionStorage.setItem(WIN, words);
        }
      } catch (e) {
        // Without storage a reload only loses the message.
      }
    },

    // The words of the win message kept up across the reload, or null.
    winShown: function () {
      try {
        return sessionStorage.getItem(WIN);
      } catch (e) {
        return null;
      }
    },

    // A reload or a step back or forward gives the game as it was, drawn whole; a page opened
    // anew starts a new game, and so does a stored line the game does not take. The answer of
    // the game put back (for the board to show), or false.
    restore: function () {
      var entry = performance.getEntriesByType("navigation")[0];
      if (!entry || (entry.type !== "reload" && entry.type !== "back_forward")) {
        return false;
      }
      var line = null;
      try {
        line = sessionStorage.getItem(SAVED);
      } catch (e) {
        return false;
      }
      if (line === null) {
        return false;
      }
      VeltorPage.writeText(line);
      var at = _veltor_restore();
      if (new Int32Array(HEAPU8.buffer, at, 1)[0] !== 1) {
        forget();
        return false;
      }
      kept = line;
      return at;
    }
  };
})();
