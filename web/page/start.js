// The page around the board, put in front of the runtime's own script: this file checks that
// the game can run and starts it; board.js, storage.js, menus.js and dialogs.js do what the
// game window does on the desktop. The game, the drawing and the input rules are the same C++
// as the desktop's, compiled to WebAssembly. Everything the page shares lives in VeltorPage.
var VeltorPage = {};

(function () {
  "use strict";

  // A plain sentence in place of the game when it cannot run.
  VeltorPage.trouble = function (words) {
    var box = document.getElementById("trouble");
    box.textContent = words;
    box.hidden = false;
    document.querySelector(".window").hidden = true;
    document.body.dataset.failed = "true";
  };

  // A text for the C++ side, in its buffer, which stays where it is for the page's life.
  var textBuffer = 0, textRoom = 0;
  VeltorPage.writeText = function (text) {
    if (!textBuffer) {
      textBuffer = _veltor_text();
      textRoom = _veltor_text_room();
    }
    stringToUTF8(text, textBuffer, textRoom);
  };

  if (location.protocol === "file:") {
    VeltorPage.trouble("Veltor cannot run from a file opened in the browser: serve its folder " +
                       "over HTTP (for example with bash scripts/web) and open the address it " +
                       "gives.");
    Module["noInitialRun"] = true;
    Module["instantiateWasm"] = function () { return {}; };
    return;
  }
  if (typeof WebAssembly !== "object") {
    VeltorPage.trouble("Veltor needs WebAssembly, which this browser does not offer or has " +
                       "turned off. Turn it on, or use another browser.");
    Module["instantiateWasm"] = function () { return {}; };
    return;
  }
  Module["onAbort"] = function () {
    forgetKeptFiles();
    VeltorPage.trouble("Veltor stopped: the browser could not give it what it needs (memory, " +
                       "or its files). Reload the page to start again.");
  };

  // A page that cannot start may have been given a broken copy by the service worker: its
  // caches and the worker go first, so that the reload the message asks for fetches anew.
  function forgetKeptFiles() {
    if ("serviceWorker" in navigator) {
      navigator.serviceWorker.getRegistrations().then(function (all) {
        all.forEach(function (registration) { registration.unregister(); });
      }).catch(function () {});
    }
    if (window.caches) {
      caches.keys().then(function (names) {
        names.filter(function (name) { return name.indexOf("veltor-") === 0; })
             .forEach(function (name) { caches.delete(name); });
      }).catch(function () {});
    }
  }

  // The player's language: the first of the browser's for which the page has a catalog
  // (the <html> element lists them), by its whole tag or its language alone, "de-AT" taking
  // "de"; English, or none of them, keeps the page's own English.
  function playerLanguage() {
    var shipped = (document.documentElement.dataset.languages || "").split(" ");
    var wanted = navigator.languages && navigator.languages.length ? navigator.languages
                                                                   : [navigator.language];
    for (var i = 0; i < wanted.length; ++i) {
      var tag = String(wanted[i] || "").toLowerCase();
      var language = tag.split("-")[0];
      if (language === "en") {
        return "";
      }
      if (tag && shipped.indexOf(tag) >= 0) {
        return tag;
      }
      if (language && shipped.indexOf(language) >= 0) {
        return language;
      }
    }
    return "";
  }

  // Only that language's catalog is fetched, beside the module; without it (offline before
  // the worker kept it) the page is in English.
  var language = playerLanguage();
  var catalogFile = language ? "veltor-" + language + ".txt" : "";
  var catalogText = !catalogFile ? Promise.resolve("") : fetch(catalogFile).then(
      function (response) { return response.ok ? response.text() : ""; },
      function () { return ""; });

  // The texts from now on in the player's language, the page's own language and its
  // manifest with them.
  function useCatalog(text) {
    if (!text) {
      return;
    }
    var bytes = lengthBytesUTF8(text) + 1;
    var buffer = _veltor_catalog(bytes);
    if (!buffer) {
      return;
    }
    stringToUTF8(text, buffer, bytes);
    if (_veltor_use_catalog()) {
      document.documentElement.lang = language;
      var manifest = document.querySelector('link[rel="manifest"]');
      if (manifest) {
        manifest.href = "veltor-" + language + ".webmanifest";
      }
    }
  }

  // The page's texts, from the program's one table: each element that names one shows it, a
  // menu caption without the mark of its access key, which the menus take (accessKey).
  VeltorPage.texts = {};
  function showTexts() {
    UTF8ToString(_veltor_texts()).split("\n").forEach(function (line) {
      var tab = line.indexOf("\t");
      if (tab > 0) {
        VeltorPage.texts[line.slice(0, tab)] = line.slice(tab + 1);
      }
    });
    document.title = VeltorPage.texts.title;
    document.querySelectorAll("[data-text]").forEach(function (element) {
      element.textContent = VeltorPage.caption(VeltorPage.texts[element.dataset.text]);
    });
    document.querySelectorAll("[data-label]").forEach(function (element) {
      element.setAttribute("aria-label", VeltorPage.texts[element.dataset.label]);
    });
  }
  // "&New Game": the caption "New Game"; "&&" is an ampersand.
  VeltorPage.caption = function (text) {
    return text.replace(/&(.)/g, "$1");
  };
  // The letter a caption marks as its access key, in lower case, or "".
  VeltorPage.accessKey = function (text) {
    var marked = /&([^&])/.exec(text.replace(/&&/g, ""));
    return marked ? marked[1].toLowerCase() : "";
  };

  function whenLoaded(then) {
    if (document.readyState === "complete") {
      then();
    } else {
      window.addEventListener("load", then, { once: true });
    }
  }

  // The board's fit measures the window around it, which the style sheet lays out. WebKit
  // may run the page's script before the sheet has applied (a first visit with storage kept
  // on disk), so the game starts when the sheet is there, or when the page has loaded
  // without it.
  function whenStyled(then) {
    var sheet = document.querySelector('link[rel="stylesheet"]');
    if (!sheet || sheet.sheet) {
      then();
      return;
    }
    var started = false;
    var once = function () {
      if (!started) {
        started = true;
        then();
      }
    };
    sheet.addEventListener("load", once, { once: true });
    sheet.addEventListener("error", once, { once: true });
    whenLoaded(once);
  }

  // The worker's registration; where the page's policy requires Trusted Types for scripts,
  // through a policy that passes the worker's own address and nothing else.
  function register(address) {
    try {
      var url = address;
      if (window.trustedTypes && trustedTypes.createPolicy) {
        url = trustedTypes.createPolicy("veltor-worker", {
          createScriptURL: function (asked) {
            if (asked !== address) {
              throw new TypeError("not the page's worker: " + asked);
            }
            return asked;
          }
        }).createScriptURL(address);
      }
      return navigator.serviceWorker.register(url);
    } catch (error) {
      return Promise.reject(error);
    }
  }

  Module["onRuntimeInitialized"] = function () {
    catalogText.then(function (text) {
      useCatalog(text);
      whenStyled(startGame);
    });
  };

  // The window shows once the game starts, so a page without scripts shows only its message,
  // and a screen reader meets the window's texts and the board's first words as they are:
  // Chromium tells changes to them late, after the board's focus, and they were heard twice.
  function startGame() {
    document.querySelector(".window").hidden = false;
    showTexts();
    var board = VeltorPage.board;
    if (!board.start()) {
      forgetKeptFiles();
      VeltorPage.trouble("Veltor could not draw its board. Reload the page to try again.");
      return;
    }
    var restored = VeltorPage.storage.restore();
    if (restored) {
      board.show(restored);  // the restored game, drawn whole
    }
    VeltorPage.menus.start();
    VeltorPage.dialogs.start();
    if (restored && VeltorPage.storage.winShown() !== null) {
      VeltorPage.dialogs.showWin(VeltorPage.storage.winShown());
    } else {
      VeltorPage.storage.setWinShown(null);
    }
    if ("serviceWorker" in navigator) {
      var updating = !!navigator.serviceWorker.controller;
      // Kept, so that whoever waits for the worker knows when its install has begun, or why
      // it never will: until then the registration has no worker at all.
      VeltorPage.registration = register("veltor-sw.js");
      VeltorPage.registration.then(function (registration) {
        registration.addEventListener("updatefound", function () {
          var worker = registration.installing;
          worker.addEventListener("statechange", function () {
            if (worker.state === "activated" && updating) {
              document.getElementById("update").hidden = false;
            }
          });
        });
      }).catch(function () {
        // Without it the page still plays; it only does not load offline, which it says.
        document.getElementById("no-offline").hidden = false;
      });
      // The worker keeps the catalog once it is asked for through it; on a first visit the
      // page fetched it before the worker was there, so it asks again once the worker has
      // taken the page over (from the browser's cache, where it already is).
      if (catalogFile && !updating) {
        navigator.serviceWorker.addEventListener("controllerchange", function () {
          fetch(catalogFile).catch(function () {});
        }, { once: true });
      }
    }
    document.body.dataset.readyAt = String(performance.now());
    // The board takes the focus once the page has loaded, with the opening as its
    // description: a screen reader tells a focus that comes while the page loads only as
    // part of the page, or not at all.
    whenLoaded(function () {
      board.focus();
      document.body.dataset.ready = "true";
    });
  }
})();
