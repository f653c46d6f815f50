// The floor the web edition's first board is measured against: the same page and style sheet,
// its board filled from JavaScript in one call, with no WebAssembly to fetch or start.
(function () {
  "use strict";
  var board = document.getElementById("board");
  var frame = document.querySelector("main");
  frame.style.setProperty("--board", board.width + "px");  // the canvas's default 300
  frame.hidden = false;
  var context = board.getContext("2d", { alpha: false });
  context.fillStyle = "#008080";
  context.fillRect(0, 0, board.width, board.height);
  board.focus();
  document.body.dataset.ready = "true";
  document.body.dataset.readyAt = String(performance.now());
})();
