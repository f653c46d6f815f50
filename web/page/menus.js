// The menu bar: a click or Alt and the title's letter opens a menu; the arrows move between
// titles and items; Escape closes it and gives the board the focus; Tab, a click on an item
// or anywhere else closes it. The focus leaves an item before its menu closes: a screen
// reader does not follow the focus from an item that has gone.
(function () {
  "use strict";

  var menus = [];

  // The access key of an element's caption, as the program's table marks it.
  function accessKeyOf(element) {
    return VeltorPage.accessKey(VeltorPage.texts[element.dataset.text] || "");
  }

  function openMenu() {
    return menus.filter(function (m) { return !m.querySelector(".items").hidden; })[0];
  }

  function closeMenus() {
    menus.forEach(function (menu) {
      menu.querySelector(".items").hidden = true;
      menu.querySelector(".title").setAttribute("aria-expanded", "false");
    });
  }

  function openMenuAt(index) {
    closeMenus();
    var menu = menus[(index + menus.length) % menus.length];
    menu.querySelector(".items").hidden = false;
    menu.querySelector(".title").setAttribute("aria-expanded", "true");
    menu.querySelector(".items button").focus();
  }

  function listen(menu, index) {
    var title = menu.querySelector(".title");
    title.addEventListener("click", function (event) {
      var wasOpen = openMenu() === menu;
      closeMenus();
      if (!wasOpen) {
        openMenuAt(index);
      }
      event.stopPropagation();
    });
    menu.addEventListener("keydown", function (event) {
      // A held key picks an item once: New Game keeps its item focused for two frames.
      if (event.repeat && event.target.closest(".items")) {
        event.preventDefault();
        return;
      }
      var items = Array.prototype.slice.call(menu.querySelectorAll(".items button"));
      var at = items.indexOf(document.activeElement);
      if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
        openMenuAt(index + (event.key === "ArrowRight" ? 1 : -1));
      } else if ((event.key === "ArrowDown" || event.key === "ArrowUp") && at >= 0) {
        items[(at + (event.key === "ArrowDown" ? 1 : -1) + items.length) % items.length].focus();
      } else if (event.key === "ArrowDown" && document.activeElement === title) {
        openMenuAt(index);
      } else if (event.key === "Escape") {
        VeltorPage.board.focus();
        closeMenus();
      } else if (event.key === "Tab") {
        closeMenus();
        return;
      } else {
        // An item's own letter picks it, as in the desktop's menus.
        var picked = items.filter(function (item) {
          return event.key.length === 1 && accessKeyOf(item) === event.key.toLowerCase();
        })[0];
        if (!picked || event.ctrlKey || event.metaKey || at < 0) {
          return;
        }
        picked.click();
      }
      event.preventDefault();
    });
  }

  VeltorPage.menus = {
    start: function () {
      menus = Array.prototype.slice.call(document.querySelectorAll(".menu"));
      menus.forEach(listen);
      document.addEventListener("click", closeMenus);
      document.addEventListener("keydown", function (event) {
        // By the key's place too: macOS's Option and other layouts give other characters.
        var letter = undefined;
        menus.forEach(function (menu, index) {
          var key = accessKeyOf(menu.querySelector(".title"));
          if (key && (event.key.toLowerCase() === key || event.code === "Key" + key.toUpperCase())) {
            letter = letter === undefined ? index : letter;
          }
        });
        if (event.altKey && !event.ctrlKey && !event.metaKey && letter !== undefined &&
            !VeltorPage.dialogs.open()) {
          event.preventDefault();
          openMenuAt(letter);
        }
      });
      document.getElementById("new-game").addEventListener("click", function () {
        VeltorPage.board.newGame(closeMenus);
      });
      document.getElementById("about").addEventListener("click", function () {
        VeltorPage.dialogs.showAbout();
        closeMenus();
      });
    }
  };
})();
