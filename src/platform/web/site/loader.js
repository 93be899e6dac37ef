// Fetches the game behind a progress bar, then its files as it asks for them, and says in plain words when it cannot
// be played.
"use strict";

const MESSAGES = {
  en: {
    graphics: "This browser cannot show the game. Please open the game in another browser, or update this one.",
    graphicsDetail: "The game draws with WebGL 2, which this browser does not offer.",
    download: "The game could not be loaded. Check the connection, and reload the page.",
    stopped: "The game has stopped. Reload the page to go on playing.",
    otherTab: "The game is open in another tab.",
    otherTabDetail: "It starts here when that tab is closed, with everything that has been won there.",
    otherTabNotice: "The game has gone on in another tab, so this tab no longer saves. " +
      "Play on in that tab, or reload this one once that tab is closed.",
  },
  sv: {
    graphics: "Den här webbläsaren kan inte visa spelet. Öppna spelet i en annan webbläsare, eller uppdatera den här.",
    graphicsDetail: "Spelet ritar med WebGL 2, som den här webbläsaren inte har.",
    download: "Spelet kunde inte hämtas. Kontrollera anslutningen och ladda om sidan.",
    stopped: "Spelet har stannat. Ladda om sidan för att spela vidare.",
    otherTab: "Spelet är öppet i en annan flik.",
    otherTabDetail: "Det startar här när den fliken stängs, med allt som har vunnits där.",
    otherTabNotice: "Spelet har gått vidare i en annan flik, så den här fliken sparar inte längre. " +
      "Spela vidare i den fliken, eller ladda om den här när den fliken är stängd.",
  },
};

const DATA_FOLDER = "/data/";
const RETRY_AFTER = 2000; // milliseconds
const FINEST_DENSITY = 3; // of the baked art

const element = (id) => document.getElementById(id);

/// The language that a new game speaks, decided here for the page and the game alike: Swedish, US English ("en-us") or
/// else British English, from the first language that the browser asks for.
function newGameLanguage() {
  const [spoken, region] = (navigator.languages?.[0] || navigator.language || "").toLowerCase().split(/[-_]/);
  if (spoken === "sv") return "sv";
  return spoken === "en" && region === "us" ? "en-us" : "en";
}

/// The language of the game's stored settings, which decide over the browser's; none before the first start.
function storedLanguage() {
  for (const name of ["brindlecart/ud.json", "brindlecart/ud.json.previous"]) {
    try {
      const settings = JSON.parse(localStorage.getItem(name)?.split("\0")[0] ?? "null");
      if (typeof settings?.loc === "string") return settings.loc;
    } catch (error) {
      // refused, or damaged: the game sets it aside, and its copy is tried next
    }
  }
  return null;
}

/// The page's own words are in the game's language: that of its stored settings, or the one that a new game speaks,
/// until the game tells it.
let gameLanguage = storedLanguage() ?? newGameLanguage();
const language = () => (gameLanguage === "sv" ? "sv" : "en");
const shown = { message: null, notice: null }; // their kinds, to be written again in another language

function showProgress(fraction) {
  const percent = Math.round(100 * Math.min(fraction, 1));
  element("filled").style.width = `${percent}%`;
  element("bar").setAttribute("aria-valuenow", percent);
}

/// The first message stays: what follows from it says less.
function showMessage(kind) {
  shown.message ??= kind;
  writeMessage();
  element("bar").hidden = true;
  element("curtain").classList.add("stopped");
  element("curtain").hidden = false;
  element("waiting").hidden = true;
}

function writeMessage() {
  const texts = MESSAGES[language()];
  document.documentElement.lang = language();
  const message = element("message");
  message.textContent = shown.message ? texts[shown.message] : "";
  const detail = shown.message && texts[shown.message + "Detail"];
  if (detail) message.append(Object.assign(document.createElement("small"), { textContent: detail }));
}

/// A word above the game, which goes on under it.
function showNotice(kind) {
  shown.notice = kind;
  writeNotice();
  element("notice").hidden = false;
}

function writeNotice() {
  const notice = element("notice");
  notice.textContent = shown.notice ? MESSAGES[language()][shown.notice + "Notice"] : "";
  notice.lang = language();
}

/// The game tells its language once it has read its settings, and whenever the player changes it.
function useLanguage(code) {
  gameLanguage = code;
  writeMessage();
  writeNotice();
}

const GAME_LOCK = "brindlecart";

/// Whether this tab may still save, asked before every save. A tab that finds that another has taken the game from
/// it saves nothing more.
let holdsTheGame = () => true;

/// Where neither the lock nor the lease can be had, every tab starts, and the console says why.
const sayWhyThisTabStartsAnyway = (error) =>
  console.warn(`This tab cannot hold the game alone (${error.message}); it starts all the same`);

/// One tab of the site at a time has the game and its saves, until that tab is closed. A second one shows why it
/// waits, and starts once the game is its own, reading what the first one saved. The browser's lock keeps the game
/// where there is one; a page served without it, such as one from another machine on the home network, keeps a
/// lease in the site's storage instead. A browser that can keep neither starts at once, and its saves keep to what
/// that tab itself saw in storage.
function takeTheGame(start) {
  let started = false;
  const startOnce = () => {
    if (!started) start();
    started = true;
  };
  const waitFor = (taken) => {
    showMessage("otherTab");
    taken.then(() => {
      clearMessage();
      startOnce();
    });
  };
  if (!navigator.locks?.request) {
    holdsTheGame = leaseTheGame(startOnce, waitFor);
    return;
  }
  const keep = () => {
    startOnce();
    return new Promise(() => {}); // held for the page's life
  };
  const refused = (error) => {
    sayWhyThisTabStartsAnyway(error);
    startOnce();
  };
  navigator.locks.request(GAME_LOCK, { ifAvailable: true }, (lock) => {
    if (lock) return keep();
    showMessage("otherTab");
    navigator.locks.request(GAME_LOCK, () => {
      clearMessage();
      return keep();
    }).catch(refused);
  }).catch(refused);
}

const LEASE = "brindlecart-tab"; // beside the player's files, which the game names "brindlecart/..."
const LEASE_LASTS = 4000; // milliseconds
const RENEW_EVERY = 1000; // milliseconds; a hidden tab's timers may run far less often
const ANSWER_WITHIN = 600; // milliseconds for a tab that has the game to say so on the channel
const SETTLE = 300; // milliseconds for a lease that two tabs took at once to show whose it is

/// What the lease works with: the site's storage and channel, the clocks, the timers and the page's own events, and
/// what it tells the family. A test hands it made-up ones.
function pageSurroundings() {
  let channel = null;
  try {
    channel = new BroadcastChannel(LEASE);
  } catch (error) {
    // an old browser: the lease alone keeps the tabs apart
  }
  return {
    storage: {
      get: (key) => localStorage.getItem(key),
      set: (key, value) => localStorage.setItem(key, value),
      remove: (key) => localStorage.removeItem(key),
    },
    channel,
    wallClock: () => Date.now(),
    monotonic: () => performance.now(), // which goes on while the tab is stopped, and is never set back
    timers: {
      setTimeout: (then, milliseconds) => setTimeout(then, milliseconds),
      clearTimeout: (timer) => clearTimeout(timer),
      setInterval: (then, milliseconds) => setInterval(then, milliseconds),
      clearInterval: (timer) => clearInterval(timer),
    },
    on: (kind, heard) => addEventListener(kind, heard),
    off: (kind, heard) => removeEventListener(kind, heard),
    reload: () => location.reload(),
    warn: (words) => console.warn(words),
    showNotice,
    sayWhyThisTabStartsAnyway,
  };
}

/// The tab that has the game renews its lease while it lives, and gives it up when it is closed. The lease of a tab
/// that was killed, or that the browser froze, runs out; but a hidden tab whose timers run only now and then still
/// answers on the site's channel, so a waiting tab takes the game only from one that neither renews nor answers. A
/// tab that has not renewed its lease for as long as one lasts answers nothing until it has asked again as a new tab
/// would, and one that finds the game taken says that it no longer saves. Gives whether this tab may still save.
function leaseTheGame(start, waitFor, around = pageSurroundings()) {
  const { storage, channel, timers } = around;
  const me = `${around.wallClock()}-${Math.random()}`;
  const stored = () => JSON.parse(storage.get(LEASE) ?? "null");
  /// The tab whose lease lasts. A lease that ends further ahead than a lease lasts was written before the clock was
  /// set back, and has run out: a tab that still lives answers on the channel.
  const holder = () => {
    const lease = stored();
    const left = lease ? lease.until - around.wallClock() : 0;
    return left > 0 && left <= LEASE_LASTS ? lease.tab : null;
  };
  const anothers = () => ![null, me].includes(holder());
  const hold = () => storage.set(LEASE, JSON.stringify({ tab: me, until: around.wallClock() + LEASE_LASTS }));
  const listeners = new Set(); // of what other tabs say on the channel

  // "waiting" to start, "holding" the game, "waking" (not yet sure that the game is still its own), "lost" it for
  // good, or started "unleased" where storage refuses the lease.
  let state = "waiting";
  let renewed = 0; // when this tab last renewed its lease, by a clock that goes on while the tab is stopped
  let refused = false; // a save while the tab was waking: told no, the game saves nothing more
  const lose = (why = "Another tab has taken the game") => {
    state = "lost";
    around.warn(`${why}, so this tab saves nothing more`);
    around.showNotice("otherTab");
  };
  const renew = () => {
    if (state !== "holding") return;
    if (around.monotonic() - renewed >= LEASE_LASTS) {
      wake();
      return;
    }
    renewed = around.monotonic();
    try {
      if (anothers()) lose();
      else hold();
    } catch (error) {
      around.warn(`The lease on the game cannot be renewed (${error.message})`);
    }
  };
  const giveUp = () => {
    if (state !== "holding") return;
    state = "lost";
    try {
      if (holder() === me) storage.remove(LEASE);
    } catch (error) {
      // there is nothing to give up
    }
    channel?.postMessage("free");
  };
  const keep = () => {
    state = "holding";
    renewed = around.monotonic();
    timers.setInterval(renew, RENEW_EVERY);
    around.on("storage", (event) => { if (event.key === LEASE) renew(); });
    around.on("pagehide", giveUp);
    // A page that the browser kept to show again gave the game up on the way out.
    around.on("pageshow", (event) => { if (event.persisted) around.reload(); });
  };
  if (channel) {
    channel.onmessage = ({ data }) => {
      if (data === "who") {
        renew();
        if (state === "holding") channel.postMessage("mine");
      }
      for (const heard of listeners) heard(data);
    };
  }

  /// Whether another tab has the game: its lease lasts, or it answers. A tab that gave the game up left no lease; a
  /// lease that ran out, or this tab's own, is read again once the others have had the time to answer, as a tab that
  /// has just taken the game answers only once its lease has settled.
  const anotherHasIt = () => new Promise((told) => {
    if (anothers() || stored() === null) {
      told(anothers());
      return;
    }
    const heard = (data) => {
      if (data !== "mine" && data !== "free" && data !== undefined) return;
      listeners.delete(heard);
      timers.clearTimeout(silence);
      told(data === "mine" || anothers());
    };
    const silence = timers.setTimeout(heard, ANSWER_WITHIN);
    listeners.add(heard);
    channel?.postMessage("who");
  });
  /// Takes the lease where no other tab has the game, and gives whether it stayed this tab's.
  const claim = async () => {
    if (await anotherHasIt() || refused) return false;
    hold();
    await new Promise((settled) => timers.setTimeout(settled, SETTLE));
    return holder() === me;
  };

  /// A tab that was stopped or frozen for as long as a lease lasts may have lost the game to another meanwhile, and
  /// its first reads may still give its own old lease. So it saves nothing, renews nothing and answers nothing until
  /// it has asked as a new tab would. It takes the game again only where no other has it and it has refused no save,
  /// which the game would not try again.
  const wake = () => {
    state = "waking";
    claim().then((mine) => {
      if (refused) lose("The game asked to save before this tab knew that the game was still its own");
      else if (mine) state = "holding";
      else lose();
      renewed = around.monotonic();
    }, (error) => {
      around.warn(`The lease on the game cannot be renewed (${error.message})`);
      lose();
    });
  };

  /// Tries whenever the lease is given up, and now and then for one that runs out.
  const taken = () => new Promise((took) => {
    let trying = false;
    const tryNow = async () => {
      if (trying) return;
      trying = true;
      let mine;
      try {
        mine = await claim();
      } catch (error) {
        around.sayWhyThisTabStartsAnyway(error);
        state = "unleased";
        mine = true;
      }
      trying = false;
      if (!mine) return;
      timers.clearInterval(nowAndThen);
      around.off("storage", onChange);
      listeners.delete(onFree);
      took();
    };
    const onChange = (event) => { if (event.key === LEASE && event.newValue === null) tryNow(); };
    const onFree = (data) => { if (data === "free") tryNow(); };
    const nowAndThen = timers.setInterval(tryNow, RENEW_EVERY);
    around.on("storage", onChange);
    listeners.add(onFree);
  });

  claim().then((mine) => {
    if (!mine) {
      waitFor(taken().then(() => { if (state !== "unleased") keep(); }));
      return;
    }
    keep();
    start();
  }, (error) => {
    around.sayWhyThisTabStartsAnyway(error);
    state = "unleased";
    start();
  });
  // A frozen tab's first save may come before its timers run again.
  return () => {
    renew();
    if (state === "waking") refused = true;
    return state === "holding" || state === "unleased";
  };
}

function clearMessage() {
  shown.message = null;
  writeMessage();
  element("bar").hidden = false;
  element("curtain").classList.remove("stopped");
}

/// A browser opens a page only in answer to the player, and a finger on the glass is no answer until it lifts. The
/// game sees a tap when the finger goes down, and the finger that acts is the last one to come down, since a finger
/// that rests gives way to the next. So a page that the game asks for while that finger is down opens when it lifts,
/// whatever a resting palm does. A quick tap has lifted before the game's frame saw it, and its page opens at once.
const fingersDown = new Set();
let lastFinger = null;
for (const kind of ["touchstart", "touchend", "touchcancel"]) {
  addEventListener(kind, (event) => {
    if (event.type === "touchstart") lastFinger = event.changedTouches[event.changedTouches.length - 1].identifier;
    fingersDown.clear();
    for (const finger of event.touches) fingersDown.add(finger.identifier);
  }, { capture: true });
}

function openPage(address) {
  const open = () => window.open(address, "_blank", "noopener");
  const tapping = lastFinger;
  if (!fingersDown.has(tapping)) {
    open();
    return;
  }
  const lifted = (event) => {
    if (![...event.changedTouches].some((finger) => finger.identifier === tapping)) return;
    for (const kind of ["touchend", "touchcancel"]) removeEventListener(kind, lifted, true);
    if (event.type === "touchend") open();
  };
  for (const kind of ["touchend", "touchcancel"]) addEventListener(kind, lifted, true);
}

/// The parcel's content, unpacked where the browser can; `counted` hears of the bytes as they come off the wire.
async function fetchParcel(entry, counted = () => {}) {
  const packed = entry.gzip && typeof DecompressionStream === "function";
  const response = await fetch(packed ? entry.gzip : entry.file);
  if (!response.ok) throw new Error(`cannot fetch ${entry.file}`);
  let body = response.body.pipeThrough(new TransformStream({
    transform(chunk, onward) {
      counted(chunk.byteLength);
      onward.enqueue(chunk);
    },
  }));
  if (packed) body = body.pipeThrough(new DecompressionStream("gzip"));
  const content = new Uint8Array(await new Response(body).arrayBuffer());
  if (content.byteLength !== entry.size) throw new Error(`${entry.file} is not whole`);
  return content;
}

/// The game's files: which have arrived in its file system, and the fetching of the others, parcel by parcel.
class Shipment {
  constructor(listing) {
    this.listing = listing;
    this.contents = {}; // the files of each parcel
    for (const [path, [parcel, start, length]] of Object.entries(listing.files))
      (this.contents[parcel] ??= []).push([path, start, length]);
    this.arrived = new Set();
    this.travelling = new Map(); // parcel to its promise
    this.unpacked = new Map(); // parcels that came before the file system
    this.fileSystem = null;
    this.ahead = []; // parcels that the game will soon want, fetched when nothing else is
    this.density = null; // that the game draws its art at, once it has said
  }

  isHere(path) {
    const listed = this.listing.files[path];
    return !listed || this.arrived.has(listed[0]);
  }

  sendFor(path) {
    const listed = this.listing.files[path];
    if (!listed) return;
    this.bring(listed[0]).catch(() => {}); // the game asks again, and is told when it has come
  }

  bring(parcel, counted) {
    if (this.arrived.has(parcel)) return Promise.resolve();
    if (!this.travelling.has(parcel)) {
      const trip = fetchParcel(this.listing.parcels[parcel], counted).then((content) => {
        this.unpack(parcel, content);
        this.travelling.delete(parcel);
        this.fetchAhead();
      }, (error) => {
        console.warn(`${error.message}; it is asked for again`);
        setTimeout(() => this.travelling.delete(parcel), RETRY_AFTER);
        throw error;
      });
      this.travelling.set(parcel, trip);
    }
    return this.travelling.get(parcel);
  }

  /// The game says from its first frame which density it draws its art at, and again should it have to draw plainer
  /// to keep up. What it will soon want is fetched at that density, the logo and the hub's parcels first.
  drawAt(density) {
    if (density === this.density) return;
    this.density = density;
    const scenes = this.listing.scenes;
    // Art that a scene draws larger than life is always at its finest.
    const groups = (scene) => [
      ...scenes[scene].art.filter((group) => !scenes[scene].magnified.includes(group))
        .map((group) => `art-${group}@${density}`),
      ...scenes[scene].magnified.map((group) => `art-${group}@${FINEST_DENSITY}`),
    ];
    const logo = language() === "sv" ? "logo_se" : "logo_en";
    // A level waits for the words that it speaks, in the language that a new game would speak.
    const words = language() === "sv" ? ["audio_group_level-se"] : ["audio_group_level-en", "audio_group_level-enus"];
    this.ahead = [`art-${logo}@${density}`, ...groups("room_chill_zone"), "audio_group_hub", "sound-effects",
      ...groups("room_char_select"), ...words, "sound-voices"].filter((parcel) => parcel in this.listing.parcels);
    this.fetchAhead();
  }

  fetchAhead() {
    if (this.travelling.size > 0) return;
    const next = this.ahead.find((parcel) => !this.arrived.has(parcel));
    if (next) this.bring(next).catch(() => {});
  }

  unpack(parcel, content) {
    if (!this.fileSystem) {
      this.unpacked.set(parcel, content);
      return;
    }
    for (const [path, start, length] of this.contents[parcel] ?? []) {
      const name = DATA_FOLDER + path;
      this.fileSystem.mkdirTree(name.slice(0, name.lastIndexOf("/")));
      this.fileSystem.writeFile(name, content.subarray(start, start + length));
    }
    this.arrived.add(parcel);
  }

  openFileSystem(fileSystem) {
    this.fileSystem = fileSystem;
    for (const [parcel, content] of this.unpacked) this.unpack(parcel, content);
    this.unpacked.clear();
  }
}

/// Run from its text, which needs no second trip to the server.
function runScript(program) {
  document.body.append(Object.assign(document.createElement("script"), { text: new TextDecoder().decode(program) }));
}

async function start() {
  // The list changes with every build, so it is never taken from the cache unasked.
  const packed = typeof DecompressionStream === "function";
  const response = await fetch(packed ? "site.json.gz" : "site.json", { cache: "no-cache" });
  if (!response.ok) throw new Error("cannot fetch site.json");
  const body = packed ? response.body.pipeThrough(new DecompressionStream("gzip")) : response.body;
  const listing = await new Response(body).json();
  const shipment = new Shipment(listing);

  // What the game cannot start without, under one progress bar.
  const first = [listing["brindlecart.js"], listing["brindlecart.wasm"], listing.parcels.start];
  const total = first.reduce((sum, entry) => sum + (entry.gzip_size ?? entry.size), 0);
  let fetched = 0;
  const counted = (bytes) => showProgress((fetched += bytes) / total);
  const [program, wasmBinary] = await Promise.all([
    fetchParcel(listing["brindlecart.js"], counted),
    fetchParcel(listing["brindlecart.wasm"], counted),
    shipment.bring("start", counted),
  ]);
  element("curtain").classList.add("starting");

  window.Module = {
    canvas: element("canvas"),
    wasmBinary,
    shipment,
    preRun: [() => shipment.openFileSystem(window.Module.FS)],
    onAbort: () => showMessage("stopped"),
    showMessage,
    showNotice,
    takeTheGame,
    holdsTheGame: () => holdsTheGame(),
    newGameLanguage,
    useLanguage,
    openPage,
    showWaiting: (waiting) => { element("waiting").hidden = !waiting; },
    raiseCurtain: () => { element("curtain").hidden = true; },
  };
  runScript(program);
}

/// The tab's icon is drawn from the curtain's picture, which the page has fetched already: a link to the file would
/// have the browser fetch it a second time, and a page without one has it ask for a favicon.ico.
function iconTheTab() {
  const picture = element("curtain").querySelector("img");
  const drawn = Object.assign(document.createElement("canvas"), { width: 64, height: 64 });
  const pen = drawn.getContext("2d");
  if (!picture.naturalWidth || !pen) return;
  pen.drawImage(picture, 0, 0, drawn.width, drawn.height);
  document.head.append(Object.assign(document.createElement("link"), { rel: "icon", href: drawn.toDataURL() }));
}

if (element("curtain").querySelector("img").complete) iconTheTab();
else element("curtain").querySelector("img").addEventListener("load", iconTheTab, { once: true });

addEventListener("error", () => showMessage(element("curtain").hidden ? "stopped" : "download"));
addEventListener("contextmenu", (event) => event.preventDefault());
element("canvas").addEventListener("webglcontextlost", () => showMessage("stopped"));

if (document.createElement("canvas").getContext("webgl2")) {
  start().catch((error) => {
    console.error(error);
    showMessage("download");
  });
} else {
  showMessage("graphics");
}
