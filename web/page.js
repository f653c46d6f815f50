// The page around the board: the menu, the dialogs, the pointer, touch and the keys. It does
// what the game window does on the desktop and leaves the game and the drawing to the same
// C++ as the desktop's, compiled to WebAssembly. Put in front of the runtime's own script.
(function () {
  "use strict";

  // A plain sentence in place of the game when it cannot run.
  function trouble(words) {
    var box = document.getElementById("trouble");
    box.textContent = words;
    box.hidden = false;
    document.querySelector(".window").hidden = true;
    document.body.dataset.failed = "true";
  }

  if (location.protocol === "file:") {
    trouble("Veltor cannot run from a file opened in the browser: serve its folder over HTTP " +
            "(for example with bash scripts/web) and open the address it gives.");
    Module["noInitialRun"] = true;
    Module["instantiateWasm"] = function () { return {}; };
    return;
  }
  if (typeof WebAssembly !== "object") {
    trouble("Veltor needs WebAssembly, which this browser does not offer or has turned off. " +
            "Turn it on, or use another browser.");
    Module["instantiateWasm"] = function () { return {}; };
    return;
  }
  Module["onAbort"] = function () {
    trouble("Veltor stopped: the browser could not give it what it needs (memory, or its " +
            "files). Reload the page to start again.");
  };
  Module["onRuntimeInitialized"] = start;

  // The numbers of the board's keys and outcomes, as web/veltor_web.cpp lists them.
  var KEYS = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, Enter: 4, " ": 4 };
  var COMPUTER_WINS = 2;
  var BOARD = 300;          // board pixels
  var LONG_PRESS = 500;     // ms: a touch held longer plays nothing
  var SAVED = "veltor-game";

  function start() {
    var board = document.getElementById("board");
    var status = document.getElementById("board-status");
    var win = document.getElementById("win");
    var about = document.getElementById("about-dialog");
    var frame = document.querySelector(".window");
    var context = board.getContext("2d", { alpha: false });
    var scale = 0;
    var inputs = [];  // every input that changed anything, replayed on a reload

    // Puts what was drawn on the canvas, and only that, and tells a screen reader of a
    // change. True when anything was drawn.
    function show() {
      var pixels = _veltor_rgba();
      var w = _veltor_changed(2);
      var h = _veltor_changed(3);
      if (w > 0 && h > 0) {
        var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, w * h * 4), w, h);
        context.putImageData(image, _veltor_changed(0), _veltor_changed(1));
      }
      var words = UTF8ToString(_veltor_description());
      if (status.textContent !== words) {
        status.textContent = words;
      }
      return w > 0 && h > 0;
    }

    // The largest whole number of device pixels per board pixel for which the window fits
    // the viewport, at least 1.
    function fittingScale() {
      var ratio = window.devicePixelRatio || 1;
      var style = getComputedStyle(document.body);
      var menu = document.querySelector(".menubar").getBoundingClientRect().height;
      var across = window.innerWidth - parseFloat(style.paddingLeft) -
                   parseFloat(style.paddingRight) - 12;
      var down = window.innerHeight - parseFloat(style.paddingTop) -
                 parseFloat(style.paddingBottom) - menu - 22;
      return Math.max(1, Math.min(16, Math.floor(Math.min(across, down) * ratio / BOARD)));
    }

    // The canvas at `scale` device pixels per board pixel, placed on whole device pixels so
    // that no pixel is shown smoothed. A canvas given a size is cleared, even the size it
    // has, so it is given one only when the board's changed.
    function place() {
      var ratio = window.devicePixelRatio || 1;
      if (board.width !== _veltor_width() || board.height !== _veltor_height()) {
        board.width = _veltor_width();
        board.height = _veltor_height();
      }
      var size = board.width / ratio;
      frame.style.setProperty("--board", size + "px");
      board.style.marginLeft = board.style.marginTop = "0px";
      var box = board.getBoundingClientRect();
      var dx = Math.round(box.left * ratio) / ratio - box.left;
      var dy = Math.round(box.top * ratio) / ratio - box.top;
      board.style.marginLeft = dx + "px";
      board.style.marginTop = dy + "px";
      document.body.dataset.scale = String(scale);
    }

    function fit() {
      var wanted = fittingScale();
      if (wanted !== scale && _veltor_rescale(wanted)) {
        scale = wanted;
        inputs.push(["r"]);  // a full repaint, as on a reload it must be made again
        save();
        place();
        show();
      } else {
        place();
      }
    }

    function watchRatio() {
      var query = window.matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
      query.addEventListener("change", function () { fit(); watchRatio(); }, { once: true });
    }

    // After the board shows the move, as the desktop's message box comes after the drawing.
    function showWinMessage() {
      window.requestAnimationFrame(function () {
        window.setTimeout(function () {
          win.showModal();
          document.getElementById("win-ok").focus();
        }, 0);
      });
    }

    function save() {
      try {
        sessionStorage.setItem(SAVED, JSON.stringify(inputs));
      } catch (e) {
        // A full or refused storage costs only the game's survival of a reload.
      }
    }

    // One input, as the game window takes it; returns the outcome.
    function act(input) {
      switch (input[0]) {
        case "m": _veltor_move(input[1], input[2]); return 0;
        case "p": return _veltor_press(input[1], input[2]);
        case "k": return _veltor_key(input[1]);
        case "n": _veltor_new_game(); return 0;
        case "r": _veltor_rescale(scale); return 0;
      }
      return 0;
    }

    // An input from the player: acted, shown, and kept for a reload when it changed anything
    // (a pointer move that draws nothing and hides no cursor changes nothing).
    function take(input) {
      var cursorShown = _veltor_cursor_shown();
      var outcome = act(input);
      if (show() || input[0] !== "m" || cursorShown) {
        inputs.push(input);
        save();
      }
      if (outcome === COMPUTER_WINS) {
        showWinMessage();
      }
    }

    // The board pixel under the pointer: the one whose block of device pixels holds it.
    function boardPixel(event) {
      var box = board.getBoundingClientRect();
      return [Math.floor((event.clientX - box.left) * BOARD / box.width),
              Math.floor((event.clientY - box.top) * BOARD / box.height)];
    }

    // A reload or a step back or forward gives the game as it was: the inputs that made it
    // are played again on the fresh board. A page opened anew starts a new game.
    function saved() {
      var entry = performance.getEntriesByType("navigation")[0];
      if (!entry || (entry.type !== "reload" && entry.type !== "back_forward")) {
        return [];
      }
      try {
        var kept = JSON.parse(sessionStorage.getItem(SAVED) || "[]");
        return Array.isArray(kept) ? kept.filter(function (input) {
          return Array.isArray(input) && /^[mpknr]$/.test(input[0]);
        }) : [];
      } catch (e) {
        return [];
      }
    }

    scale = fittingScale();
    if (!_veltor_start(scale)) {
      trouble("Veltor could not draw its board. Reload the page to try again.");
      return;
    }
    inputs = saved();
    inputs.forEach(act);
    save();
    place();
    show();  // the whole board: its first paint and what the inputs drew on it

    board.addEventListener("pointermove", function (event) {
      if (event.pointerType === "touch") {
        return;
      }
      var at = boardPixel(event);
      take(["m", at[0], at[1]]);
    });

    // The left, middle and right buttons play at once; a touch plays when it is lifted, where
    // it was lifted, if it stayed on the position it touched and was not held long.
    var touch = null;
    board.addEventListener("pointerdown", function (event) {
      event.preventDefault();
      board.focus();
      var at = boardPixel(event);
      if (event.pointerType === "touch") {
        touch = { id: event.pointerId, position: _veltor_position_at(at[0], at[1]),
                  time: event.timeStamp };
        return;
      }
      if (event.button > 2) {
        return;
      }
      take(["p", at[0], at[1]]);
    });
    board.addEventListener("pointerup", function (event) {
      if (event.pointerType !== "touch" || touch === null || touch.id !== event.pointerId) {
        return;
      }
      var at = boardPixel(event);
      var still = _veltor_position_at(at[0], at[1]) === touch.position &&
                  event.timeStamp - touch.time < LONG_PRESS;
      touch = null;
      if (still) {
        take(["m", at[0], at[1]]);
        take(["p", at[0], at[1]]);
      }
    });
    board.addEventListener("pointercancel", function () { touch = null; });
    board.addEventListener("contextmenu", function (event) { event.preventDefault(); });
    board.addEventListener("keydown", function (event) {
      var key = KEYS[event.key];
      if (key === undefined || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) {
        return;
      }
      event.preventDefault();
      if (event.repeat && key === 4) {
        return;  // a held play key plays once
      }
      take(["k", key]);
    });

    // A press anywhere in the game's frame but on a control leaves the focus on the board.
    frame.addEventListener("mousedown", function (event) {
      if (!event.target.closest("button")) {
        event.preventDefault();
        board.focus();
      }
    });

    // The menu bar: a click or Alt and the title's letter opens a menu; the arrows move
    // between titles and items; Escape closes it and gives the board the focus; Tab, a
    // click on an item or anywhere else closes it.
    var menus = Array.prototype.slice.call(document.querySelectorAll(".menu"));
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
    menus.forEach(function (menu, index) {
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
        var items = Array.prototype.slice.call(menu.querySelectorAll(".items button"));
        var at = items.indexOf(document.activeElement);
        if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
          openMenuAt(index + (event.key === "ArrowRight" ? 1 : -1));
        } else if ((event.key === "ArrowDown" || event.key === "ArrowUp") && at >= 0) {
          items[(at + (event.key === "ArrowDown" ? 1 : -1) + items.length) % items.length].focus();
        } else if (event.key === "ArrowDown" && document.activeElement === title) {
          openMenuAt(index);
        } else if (event.key === "Escape") {
          closeMenus();
          board.focus();
        } else if (event.key === "Tab") {
          closeMenus();
          return;
        } else {
          return;
        }
        event.preventDefault();
      });
    });
    document.addEventListener("click", closeMenus);
    document.addEventListener("keydown", function (event) {
      var letter = { f: 0, h: 1 }[event.key.toLowerCase()];
      if (event.altKey && !event.ctrlKey && !event.metaKey && letter !== undefined &&
          !win.open && !about.open) {
        event.preventDefault();
        openMenuAt(letter);
      }
    });
    document.getElementById("new-game").addEventListener("click", function () {
      closeMenus();
      take(["n"]);
      board.focus();
    });
    document.getElementById("about").addEventListener("click", function () {
      closeMenus();
      about.showModal();
      document.getElementById("about-ok").focus();
    });

    document.getElementById("win-ok").addEventListener("click", function () { win.close(); });
    document.getElementById("about-ok").addEventListener("click", function () { about.close(); });
    // The About dialog has no cancel button: Escape never closes it, however often it is
    // pressed (a cancel event can be refused only once per user action).
    about.addEventListener("cancel", function (event) { event.preventDefault(); });
    [win, about].forEach(function (dialog) {
      dialog.addEventListener("keydown", function (event) {
        if (event.key === "Escape" && dialog === about) {
          event.preventDefault();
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
      dialog.addEventListener("close", function () { board.focus(); });
    });

    if ("serviceWorker" in navigator) {
      navigator.serviceWorker.register("veltor-sw.js").catch(function () {
        // Without it the page still plays; it only does not load offline.
      });
    }
    window.addEventListener("resize", fit);
    watchRatio();
    board.focus();
    document.body.dataset.ready = "true";
    document.body.dataset.readyAt = String(performance.now());
  }
})();
