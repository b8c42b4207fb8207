// The page's side of the web back end (platform/web/BrowserPage.cpp reads it
// through Module.crosswords): the data folder on IndexedDB, loaded before main
// and saved after every flush; the safe-area insets; the frame counters that
// the page's loading screen and the browser test read.

// A copy of a JavaScript string on the game's heap; the caller frees it.
function cwNewText(text) {
  var size = lengthBytesUTF8(text) + 1;
  var pointer = _malloc(size);
  stringToUTF8(text, pointer, size);
  return pointer;
}

Module.crosswords = (function () {
  var page = Module.crosswords || {};
  page.storageAvailable = false;
  page.storageError = "";
  page.lastSaveFailed = false;
  page.saving = false;
  page.saveAgain = false;
  page.savesDone = 0;
  page.framesDrawn = 0;
  page.runtimeReadyAt = 0;
  page.firstFrameAt = 0;
  page.frameWork = [];
  page.sceneShownAt = {};

  page.saveStorage = function () {
    if (!page.storageAvailable) return;
    if (page.saving) {
      page.saveAgain = true;
      return;
    }
    page.saving = true;
    FS.syncfs(false, function (error) {
      page.saving = false;
      page.lastSaveFailed = !!error;
      if (error) console.warn("Store. The browser did not save the data folder: " + error);
      page.savesDone++;
      if (page.saveAgain) {
        page.saveAgain = false;
        page.saveStorage();
      }
    });
  };

  // env(safe-area-inset-*) in CSS pixels: left, top, right, bottom.
  page.safeAreaInsets = function () {
    var probe = document.getElementById("safe-area-probe");
    if (!probe) return [0, 0, 0, 0];
    var style = getComputedStyle(probe);
    return [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom].map(function (value) {
      return parseFloat(value) || 0;
    });
  };

  // The loaded scenes: objects with their paths, rectangles (drawable pixels) and texts.
  page.sceneDump = function () {
    var pointer = _cw_scene_dump();
    if (!pointer) return null;
    var text = UTF8ToString(pointer);
    _free(pointer);
    return JSON.parse(text);
  };

  page.frameDrawn = function (workMilliseconds) {
    page.framesDrawn++;
    if (!page.firstFrameAt) {
      page.firstFrameAt = performance.now();
      if (page.onFirstFrame) page.onFirstFrame();
    }
    if (page.frameWork.length < 4096) page.frameWork.push(workMilliseconds);
  };
  // The first frame of each scene, in milliseconds since the page started loading.
  page.sceneShown = function (scene) {
    page.sceneShownAt[scene] = performance.now();
    console.log("Page. First frame of the " + scene + " scene " + Math.round(performance.now()) +
                " ms after the page started loading.");
  };
  return page;
})();

// A page being hidden may be discarded without another frame: the game saves now.
document.addEventListener("visibilitychange", function () {
  if (document.visibilityState === "hidden" && runtimeInitialized) _cw_page_hidden();
});

// Loaded, compiled and with its data folder read: main starts now.
Module.onRuntimeInitialized = function () {
  Module.crosswords.runtimeReadyAt = performance.now();
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var page = Module.crosswords;
  // The game's data folder: $XDG_DATA_HOME/<game> (platform/store/PlayerDataFolder).
  ENV.XDG_DATA_HOME = "/data";
  FS.mkdir("/data");
  if (typeof indexedDB === "undefined" || !indexedDB) {
    page.storageError = "this browser offers no IndexedDB";
    return;
  }
  try {
    FS.mount(IDBFS, {}, "/data");
  } catch (error) {
    page.storageError = String(error);
    return;
  }
  addRunDependency("crosswords-storage");
  FS.syncfs(true, function (error) {
    if (error) {
      page.storageError = String(error && error.message ? error.message : error);
    } else {
      page.storageAvailable = true;
    }
    removeRunDependency("crosswords-storage");
  });
});
