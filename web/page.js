// The page around the board: the menu, the dialogs, the pointer and the keys. It does what
// the game window does on the desktop and leaves the game and the drawing to the same C++ as
// the desktop's, compiled to WebAssembly. Put in front of the runtime's own script.
Module["onRuntimeInitialized"] = function () {
  "use strict";
  var board = document.getElementById("board");
  var status = document.getElementById("board-status");
  var win = document.getElementById("win");
  var about = document.getElementById("about-dialog");
  var context;
  var width;
  var height;

  // Puts what was drawn on the canvas, and only that, and tells a screen reader of a change.
  function show() {
    var pixels = _veltor_rgba();
    if (_veltor_changed(2) > 0) {
      var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4),
                                width, height);
      context.putImageData(image, 0, 0, _veltor_changed(0), _veltor_changed(1),
                           _veltor_changed(2), _veltor_changed(3));
    }
    var words = UTF8ToString(_veltor_description());
    if (status.textContent !== words) {
      status.textContent = words;
    }
  }

  // After the board shows the move, as the desktop's message box comes after the drawing.
  function showWinMessage() {
    window.requestAnimationFrame(function () {
      window.setTimeout(function () { win.showModal(); }, 0);
    });
  }

  // The numbers of the board's keys and outcomes, as web/veltor_web.cpp lists them.
  var KEYS = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, Enter: 4, " ": 4 };
  var COMPUTER_WINS = 2;

  function played(outcome) {
    show();
    if (outcome === COMPUTER_WINS) {
      showWinMessage();
    }
  }

  // The board pixel under the pointer: the one whose square holds it.
  function boardPixel(event) {
    var box = board.getBoundingClientRect();
    return [Math.floor(event.clientX - box.left), Math.floor(event.clientY - box.top)];
  }

  function start() {
    _veltor_start(window.devicePixelRatio || 1);
    width = _veltor_width();
    height = _veltor_height();
    board.width = width;
    board.height = height;
    context = board.getContext("2d", { alpha: false });
    context.imageSmoothingEnabled = false;
    show();
  }

  board.addEventListener("pointermove", function (event) {
    var at = boardPixel(event);
    _veltor_move(at[0], at[1]);
    show();
  });
  // The left, middle and right buttons play, and a tap; the others do nothing.
  board.addEventListener("pointerdown", function (event) {
    if (event.button > 2) {
      return;
    }
    event.preventDefault();
    board.focus();
    var at = boardPixel(event);
    played(_veltor_press(at[0], at[1]));
  });
  board.addEventListener("contextmenu", function (event) { event.preventDefault(); });
  board.addEventListener("mousedown", function (event) { event.preventDefault(); });
  board.addEventListener("keydown", function (event) {
    var key = KEYS[event.key];
    if (key === undefined || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) {
      return;
    }
    event.preventDefault();
    played(_veltor_key(key));
  });

  // The menu bar: a click opens a menu, a click on an item or anywhere else closes it.
  var menus = document.querySelectorAll(".menu");
  function closeMenus() {
    menus.forEach(function (menu) {
      menu.querySelector(".items").hidden = true;
      menu.querySelector(".title").setAttribute("aria-expanded", "false");
    });
  }
  menus.forEach(function (menu) {
    var title = menu.querySelector(".title");
    title.addEventListener("click", function (event) {
      var items = menu.querySelector(".items");
      var open = items.hidden;
      closeMenus();
      items.hidden = !open;
      title.setAttribute("aria-expanded", open ? "true" : "false");
      if (open) {
        items.querySelector("button").focus();
      }
      event.stopPropagation();
    });
  });
  document.addEventListener("click", closeMenus);
  document.getElementById("new-game").addEventListener("click", function () {
    closeMenus();
    _veltor_new_game();
    show();
    board.focus();
  });
  document.getElementById("about").addEventListener("click", function () {
    closeMenus();
    about.showModal();
    document.getElementById("about-ok").focus();
  });

  document.getElementById("win-ok").addEventListener("click", function () { win.close(); });
  document.getElementById("about-ok").addEventListener("click", function () { about.close(); });
  // The About dialog has no cancel button: Escape does not close it.
  about.addEventListener("cancel", function (event) { event.preventDefault(); });
  [win, about].forEach(function (dialog) {
    dialog.addEventListener("close", function () { board.focus(); });
  });

  start();
  board.focus();
  document.body.dataset.ready = "true";
  document.body.dataset.readyAt = String(performance.now());
};
