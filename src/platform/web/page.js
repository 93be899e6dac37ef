// The functions of page.h.
mergeInto(LibraryManager.library, {
  page_raise_curtain: function () {
    Module["raiseCurtain"]();
  },

  page_show_waiting: function (waiting) {
    Module["showWaiting"](!!waiting);
  },

  page_file_is_here: function (name) {
    return Module["shipment"].isHere(UTF8ToString(name));
  },

  page_send_for_file: function (name) {
    Module["shipment"].sendFor(UTF8ToString(name));
  },

  page_draw_art_at: function (density) {
    Module["shipment"].drawAt(density);
  },

  page_show_message: function (kind) {
    Module["showMessage"](UTF8ToString(kind));
  },

  page_show_notice: function (kind) {
    Module["showNotice"](UTF8ToString(kind));
  },

  page_take_the_game__deps: ["$callUserCallback"],
  page_take_the_game: function (start, game) {
    Module["takeTheGame"](function () {
      callUserCallback(function () {
        {{{ makeDynCall("vi", "start") }}}(game);
      });
    });
  },

  $standingCode: function (standing) {
    return { holds: 0, unsure: 1, lost: 2 }[standing];
  },

  page_standing__deps: ["$standingCode"],
  page_standing: function () {
    return standingCode(Module["standing"]());
  },

  page_check_the_lease__deps: ["$standingCode"],
  page_check_the_lease: function () {
    return standingCode(Module["checkTheLease"]());
  },

  page_show_cursor: function (shown) {
    Module["canvas"].style.cursor = shown ? "" : "none";
  },

  page_open: function (address) {
    Module["openPage"](UTF8ToString(address));
  },

  page_language: function (code, size) {
    stringToUTF8(Module["newGameLanguage"](), code, size);
  },

  page_use_language: function (code) {
    Module["useLanguage"](UTF8ToString(code));
  },

  page_tend_sound__deps: ["$AL"],
  page_tend_sound: function () {
    function tend() {
      var sound = AL.currentCtx && AL.currentCtx.audioCtx;
      if (!sound || sound.state === "closed") return;
      if (document.hidden) sound.suspend();
      else if (sound.state !== "running") sound.resume();
    }
    ["touchend", "mousedown", "keydown", "visibilitychange"].forEach(function (kind) {
      document.addEventListener(kind, tend, true);
    });
  },

  page_stop_sound__deps: ["$AL"],
  page_stop_sound: function () {
    if (AL.currentCtx) AL.currentCtx.audioCtx.close();
  },

  // Storage holds text, so each byte is kept as one character.
  $storageKey: function (name) {
    return "brindlecart/" + UTF8ToString(name);
  },

  storage_read__deps: ["$storageKey"],
  storage_read: function (name, bytes, room) {
    var MISSING = -1, REFUSED = -2;
    try {
      var text = localStorage.getItem(storageKey(name));
      if (text === null) return MISSING;
      for (var i = 0; i < Math.min(text.length, room); i++) HEAPU8[bytes + i] = text.charCodeAt(i);
      return text.length;
    } catch (error) {
      console.warn("The browser refuses to read " + storageKey(name) + ": " + error.message);
      return REFUSED;
    }
  },

  storage_write__deps: ["$storageKey"],
  storage_write: function (name, bytes, size) {
    var SAVED = 0, FULL = 1, REFUSED = 2; // as page.h names them
    var text = "";
    for (var i = 0; i < size; i++) text += String.fromCharCode(HEAPU8[bytes + i]);
    try {
      localStorage.setItem(storageKey(name), text);
      return SAVED;
    } catch (error) {
      console.warn("The browser refuses to save " + storageKey(name) + ": " + error.message);
      // Browsers have named and numbered a full store in several ways.
      var full = error && (error.name === "QuotaExceededError" || error.name === "NS_ERROR_DOM_QUOTA_REACHED" ||
                           error.code === 22 || error.code === 1014);
      return full ? FULL : REFUSED;
    }
  },

  storage_remove__deps: ["$storageKey"],
  storage_remove: function (name) {
    localStorage.removeItem(storageKey(name));
  },
});
