// The board: its canvas, the layer with the keyboard cursor's mark over it, its fit to the
// window, and the pointer, touch and keys on it, each handed to the C++ side as it comes.
(function () {
  "use strict";

  var LONG_PRESS = 500;  // ms: a touch held longer plays nothing

  var board, mark, description, frame, context, markContext;
  var drawn, drawnContext;  // the board as drawn, one pixel per board pixel
  var WON = 2;  // the outcome of a press or key with which the computer has won
  var scale = 0;
  var told = false;  // alternates, so that the same words twice are told twice
  var markBox = [0, 0, 0, 0];  // the mark's device box, as last drawn

  // A box of the board as drawn, onto the shown canvas with each board pixel a block of
  // scale x scale device pixels. A canvas given a size forgets its smoothing setting.
  function enlarge(x, y, w, h) {
    context.imageSmoothingEnabled = false;
    context.drawImage(drawn, x, y, w, h, x * scale, y * scale, w * scale, h * scale);
  }

  // What an input answered, at `at` (its layout is given in veltor_web.cpp): what it drew
  // goes on the canvas, and only that, the cursor's mark over it, and its words to a screen
  // reader, as the board's description, which a screen reader says when it changes and when
  // the focus arrives (the page's one channel for them: a live region would be a second, and
  // a slower one). Gives the outcome and the words.
  function show(at) {
    var a = new Int32Array(HEAPU8.buffer, at, 12);
    var outcome = a[0];
    var w = a[3];
    var h = a[4];
    if (w > 0 && h > 0) {
      var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, a[5], w * h * 4), w, h);
      drawnContext.putImageData(image, a[1], a[2]);
      enlarge(a[1], a[2], w, h);
    }
    drawMark(a[6], [a[7], a[8], a[9], a[10]]);
    var words = UTF8ToString(a[11]);
    if (words && outcome !== WON) {  // the win message tells the move that won, first
      describe(words);
    }
    return { outcome: outcome, words: words };
  }

  // The same words twice are told twice: they alternate a trailing no-break space.
  var descriptions = 0;  // counts them, so that a cell's words never replace later news
  function describe(words) {
    descriptions += 1;
    told = !told;
    description.textContent = words + (told ? "" : "\u00a0");
  }

  function afterTwoFrames(then) {
    window.requestAnimationFrame(function () { window.requestAnimationFrame(then); });
  }

  // Arriving at the board tells the cell: while the board has no focus its description is
  // the focused cell's words.
  function describeCell() {
    if (document.activeElement !== board) {
      describe(UTF8ToString(_veltor_cell()));
    }
  }

  // Device pixels per CSS pixel. WebKit keeps devicePixelRatio at the screen's scale under
  // page zoom, where the zoom shows only as a window wider than its layout viewport; the
  // engines that count zoom in the ratio are those that report an element's box in device
  // pixels (ResizeObserver's devicePixelContentBoxSize), which WebKit does not. The visual
  // viewport's scale is a pinch, which stays the browser's.
  var countsZoom = typeof ResizeObserverEntry !== "undefined" &&
                   "devicePixelContentBoxSize" in ResizeObserverEntry.prototype;
  function deviceRatio() {
    var ratio = window.devicePixelRatio || 1;
    var view = window.visualViewport;
    if (countsZoom || !view || !(window.outerWidth > 0) || !(view.width > 0)) {
      return ratio;
    }
    var zoom = window.outerWidth / (view.width * view.scale);
    return Math.abs(zoom - 1) > 0.01 && zoom > 0.2 && zoom < 6 ? ratio * zoom : ratio;
  }

  // The mark's layer covers only the mark's box, on the board's device pixels; it shows while
  // the board has the focus (the style sheet says so).
  function drawMark(bytes, box) {
    if (!bytes) {
      mark.hidden = true;
      return;
    }
    var w = box[2];
    var h = box[3];
    if (mark.width !== w || mark.height !== h) {
      mark.width = w;
      mark.height = h;
    }
    markContext.putImageData(
      new ImageData(new Uint8ClampedArray(HEAPU8.buffer, bytes, w * h * 4), w, h), 0, 0);
    markBox = box;
    placeMark();
    mark.hidden = false;
  }

  function placeMark() {
    var ratio = deviceRatio();
    mark.style.left = board.offsetLeft + parseFloat(board.style.marginLeft || "0") +
                      markBox[0] / ratio + "px";
    mark.style.top = board.offsetTop + parseFloat(board.style.marginTop || "0") +
                     markBox[1] / ratio + "px";
    mark.style.width = markBox[2] / ratio + "px";
    mark.style.height = markBox[3] / ratio + "px";
  }

  // The page's padding as the style sheet gives it: read while the page has it, and kept
  // for the fits made while it has yielded.
  var padding = [0, 0];
  function pagePadding() {
    if (!document.body.classList.contains("bare")) {
      var style = getComputedStyle(document.body);
      padding = [parseFloat(style.paddingLeft) + parseFloat(style.paddingRight),
                 parseFloat(style.paddingTop) + parseFloat(style.paddingBottom)];
    }
    return padding;
  }

  // The largest whole number of device pixels per board pixel for which the window fits the
  // viewport, at least 1. What the window adds around the board is measured, not assumed. The
  // page's padding goes when that buys a larger scale.
  function fittingScale() {
    var outer = frame.getBoundingClientRect();
    var inner = board.getBoundingClientRect();
    var ratio = deviceRatio();
    var across = window.innerWidth - (outer.width - inner.width);
    var down = window.innerHeight - (outer.height - inner.height);
    var pad = pagePadding();
    var padded = _veltor_fitting_scale(across - pad[0], down - pad[1], ratio);
    var bare = _veltor_fitting_scale(across, down, ratio);
    document.body.classList.toggle("bare", bare > padded);
    return Math.max(bare, padded);
  }

  // The canvas at `scale` device pixels per board pixel, placed on whole device pixels so
  // that no pixel is shown smoothed. A canvas given a size is cleared, even the size it has,
  // so it is given one only when the board's changed.
  function place() {
    var ratio = deviceRatio();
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

  // A new scale is a new surface, drawn whole.
  function fit() {
    var wanted = fittingScale();
    if (wanted !== scale && _veltor_rescale(wanted)) {
      scale = wanted;
      place();
      show(_veltor_shown());
    } else {
      place();
      placeMark();
    }
  }

  function watchRatio() {
    var query = window.matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
    query.addEventListener("change", function () { fit(); watchRatio(); }, { once: true });
  }


  // An input from the player, answered at `at`: shown, kept for a reload, and the win told.
  function take(at) {
    var answer = show(at);
    VeltorPage.storage.save();
    if (answer.outcome === WON) {
      VeltorPage.dialogs.showWin(answer.words);
    }
  }

  // The board pixel under the pointer: the one whose block of device pixels holds it; null
  // for an event whose place is no number (the exports are given checked integers only).
  function boardPixel(event) {
    var box = board.getBoundingClientRect();
    var pixels = _veltor_board_pixels();
    var at = [Math.floor((event.clientX - box.left) * pixels / box.width),
              Math.floor((event.clientY - box.top) * pixels / box.height)];
    return Number.isSafeInteger(at[0]) && Number.isSafeInteger(at[1]) ? at : null;
  }

  function listen() {
    board.addEventListener("pointermove", function (event) {
      if (event.pointerType === "touch") {
        return;
      }
      var at = boardPixel(event);
      if (at) {
        take(_veltor_move(at[0], at[1]));
      }
    });

    // A button plays at once (the C++ side says which do); a touch plays when it is lifted, where
    // it was lifted, if it stayed on the position it touched, was not held long and no other
    // finger came down meanwhile (a second finger is a gesture, never a tap).
    var touch = null;
    var fingers = 0;
    board.addEventListener("pointerdown", function (event) {
      event.preventDefault();
      board.focus();
      var at = boardPixel(event);
      if (!at) {
        return;
      }
      if (event.pointerType === "touch") {
        fingers += 1;
        touch = fingers === 1 ? { id: event.pointerId, time: event.timeStamp,
                                  position: _veltor_position_at(at[0], at[1]) } : null;
        return;
      }
      take(_veltor_press(at[0], at[1], event.button));
    });
    function fingerGone(event) {
      if (event.pointerType === "touch") {
        fingers = Math.max(0, fingers - 1);
      }
    }
    board.addEventListener("pointerup", function (event) {
      fingerGone(event);
      if (event.pointerType !== "touch" || touch === null || touch.id !== event.pointerId) {
        return;
      }
      var at = boardPixel(event);
      var still = at !== null && _veltor_position_at(at[0], at[1]) === touch.position &&
                  event.timeStamp - touch.time < LONG_PRESS;
      touch = null;
      if (still) {
        take(_veltor_tap(at[0], at[1]));
      }
    });
    board.addEventListener("pointercancel", function (event) {
      fingerGone(event);
      touch = null;
    });
    board.addEventListener("contextmenu", function (event) { event.preventDefault(); });

    // The C++ side says which keys are the board's: those it leaves go on to the menus and
    // the browser.
    board.addEventListener("keydown", function (event) {
      VeltorPage.writeText(event.key);
      var at = _veltor_key_down(event.repeat ? 1 : 0, event.shiftKey ? 1 : 0,
                                event.ctrlKey ? 1 : 0, event.altKey ? 1 : 0,
                                event.metaKey ? 1 : 0,
                                event.getModifierState("AltGraph") ? 1 : 0);
      if (new Int32Array(HEAPU8.buffer, at, 1)[0] < 0) {
        return;
      }
      event.preventDefault();
      take(at);
    });
    board.addEventListener("keyup", function (event) {
      VeltorPage.writeText(event.key);
      _veltor_key_up();
    });
    // The cell's words become the description once the focus has gone elsewhere, in a
    // later frame than the focus's change, so that a screen reader whose focus has not yet
    // left the board does not tell them.
    board.addEventListener("blur", function () {
      _veltor_board_left();
      var before = descriptions;
      afterTwoFrames(function () {
        if (descriptions === before) {
          describeCell();
        }
      });
    });

    // A press anywhere in the game's frame or on the page around it, but on a control or in a
    // dialog, leaves the focus on the board.
    document.addEventListener("mousedown", function (event) {
      if (!event.target.closest("button, a, dialog")) {
        event.preventDefault();
        board.focus();
      }
    });
    // Whether the keyboard or a pointer was used last, for the focus ring.
    document.addEventListener("keydown", function () { document.body.classList.add("keys"); },
                              true);
    document.addEventListener("pointerdown", function () {
      document.body.classList.remove("keys");
    }, true);
    window.addEventListener("resize", fit);
    watchRatio();
    // The window's frame changes size when what the fit measures does: the style sheet
    // applied after the start (WebKit may run the page's script before, on a first visit with
    // storage kept on disk), a font that arrives, a menu bar that wraps. Its observer runs
    // after layout and before paint, so the frame painted is the fitted one; a fit that keeps
    // the scale leaves the size as it was, which ends the round.
    if (typeof ResizeObserver === "function") {
      new ResizeObserver(fit).observe(frame);
    }
  }

  VeltorPage.board = {
    // The game window's creation and its first paint; false when the board cannot be made.
    start: function () {
      board = document.getElementById("board");
      mark = document.getElementById("mark");
      description = document.getElementById("board-cell");
      frame = document.querySelector(".window");
      context = board.getContext("2d", { alpha: false });
      markContext = mark.getContext("2d");
      frame.style.setProperty("--board", _veltor_board_pixels() + "px");
      scale = fittingScale();
      if (!_veltor_start(scale)) {
        return false;
      }
      drawn = document.createElement("canvas");
      drawn.width = drawn.height = _veltor_board_pixels();
      // The board's pixels are made on the CPU and only copied from here: a canvas kept in
      // memory takes them without an upload (WebKit spent 12 ms on the first into one of
      // its own choosing).
      drawnContext = drawn.getContext("2d", { willReadFrequently: true });
      place();
      show(_veltor_shown());
      listen();
      return true;
    },
    show: show,
    // Arriving at the board tells the cell, which became its description as it lost the
    // focus (or tells the start's news).
    focus: function () {
      board.focus();
    },
    // File > New Game from a menu item that has the focus, which comes back to the board; then
    // `done`. The new game's words become the description while the item still has the focus,
    // and the focus comes two frames later: a screen reader speaks a change of the focused
    // board's description, and Chromium may tell this one after a focus that came with it,
    // which had already said it.
    newGame: function (done) {
      take(_veltor_new_game());
      afterTwoFrames(function () {
        board.focus();
        done();
      });
    }
  };
})();
