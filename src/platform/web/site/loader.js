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

/// Where this tab stands with the game: it "holds" it, is "unsure" whether it still does, having just woken, or has
/// "lost" it to another tab for good. Only the lease on storage can be unsure or lost; the browser's lock is held for
/// the page's life. `check` also notices a tab that was stopped or frozen, which a frame may do before the tab's
/// timers; `standing` only tells.
let tabsHold = { standing: () => "holds", check: () => "holds" };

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
    tabsHold = leaseTheGame(startOnce, waitFor);
    return;
  }
  const keep = () => {
    startOnce();
    return new Promise(() => {}); // held for the page's life
  };
  const lockRefused = (error) => {
    sayWhyThisTabStartsAnyway(error);
    startOnce();
  };
  navigator.locks.request(GAME_LOCK, { ifAvailable: true }, (lock) => {
    if (lock) return keep();
    showMessage("otherTab");
    navigator.locks.request(GAME_LOCK, () => {
      clearMessage();
      return keep();
    }).catch(lockRefused);
  }).catch(lockRefused);
}

const LEASE = "brindlecart-tab"; // beside the player's files, which the game names "brindlecart/..."
const LEASE_LASTS = 4000; // milliseconds
const RENEW_EVERY = 1000; // milliseconds; a hidden tab's timers may run far less often
const ANSWER_WITHIN = 600; // milliseconds for a tab that has the game to say so on the channel
const SETTLE = 300; // milliseconds for a lease that two tabs took at once to show whose it is

/// What tabs say on the site's channel: a tab that looks for the game asks; the tab that holds it answers, and
/// one that has just woken answers for the lease that storage holds, until it knows; a tab that closes frees it.
const WHO = "who";
const MINE = "mine";
const MINE_IF_STILL = "mine, if still";
const FREE = "free";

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
    hidden: () => document.hidden,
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

/// The tab that has the game renews its lease while it lives, and gives it up when it is closed. A tab gives the game
/// up only on another tab's word: an answer on the channel, or a lease that another tab wrote; that another tab saved
/// since is told by the game's storage. Silence, slow timers and the time that has passed never take the game from
/// a tab. A lease's end only tells a tab that looks for the game that the one whose lease it is has been killed or
/// frozen, and a hidden tab, whose timers run only now and then, still answers on the channel. A tab that has not
/// renewed its lease for as long as one lasts may have been stopped while another took the game, and its first reads
/// may still give its own old lease: it writes nothing until it has heard the others, and the game waits for it.
/// Gives where the tab stands, as `tabsHold` does.
function leaseTheGame(start, waitFor, around = pageSurroundings()) {
  const { storage, channel, timers } = around;
  const me = `${around.wallClock()}-${Math.random()}`;
  const stored = () => JSON.parse(storage.get(LEASE) ?? "null");
  const whose = () => stored()?.tab ?? null;
  /// The tab whose lease lasts. A lease that ends further ahead than a lease lasts was written before the clock was
  /// set back, and has run out: a tab that still lives answers on the channel.
  const lasting = () => {
    const lease = stored();
    const left = lease ? lease.until - around.wallClock() : 0;
    return left > 0 && left <= LEASE_LASTS ? lease.tab : null;
  };
  const anothersLasts = () => ![null, me].includes(lasting());
  const hold = () => storage.set(LEASE, JSON.stringify({ tab: me, until: around.wallClock() + LEASE_LASTS }));
  const listeners = new Set(); // of what other tabs say on the channel
  const wait = (milliseconds) => new Promise((over) => timers.setTimeout(over, milliseconds));

  // "waiting" to start, "holding" the game, "waking" (not yet sure that the game is still its own), "lost" it for
  // good, started "unleased" where storage refuses the lease, or "gone" with the page.
  let state = "waiting";
  let claiming = false; // a lease that this tab wrote to take the game may be in storage
  let renewed = { monotonic: 0, wall: 0 }; // when this tab last renewed its lease
  const noteRenewal = () => { renewed = { monotonic: around.monotonic(), wall: around.wallClock() }; };
  /// Stopped or frozen for as long as a lease lasts, by either clock: the monotonic one may stand still while a whole
  /// device sleeps, and the wall clock may be set back.
  const overdue = () => Math.max(around.monotonic() - renewed.monotonic, around.wallClock() - renewed.wall) >=
    LEASE_LASTS;

  const lose = () => {
    state = "lost";
    around.warn("Another tab has taken the game, so this tab saves nothing more");
    around.showNotice("otherTab");
  };
  /// A lease in storage that another tab wrote takes the game from this one. Gives whether the game is still its own.
  const lookAtTheLease = () => {
    try {
      if (![null, me].includes(whose())) lose();
    } catch (error) {
      // storage that cannot be read tells nothing either way
    }
    return state === "holding";
  };
  /// A missing lease is written again.
  const renew = () => {
    if (state !== "holding") return;
    if (overdue()) {
      wake();
      return;
    }
    if (!lookAtTheLease()) return;
    try {
      hold();
      noteRenewal();
    } catch (error) {
      around.warn(`The lease on the game cannot be renewed (${error.message})`);
    }
  };
  /// A page that leaves while it holds the game, or while it takes it, leaves no lease for the others to wait out.
  const giveUp = () => {
    if (!["holding", "waking"].includes(state) && !claiming) return;
    state = "gone";
    try {
      if (whose() === me) storage.remove(LEASE);
    } catch (error) {
      // there is nothing to give up
    }
    channel?.postMessage(FREE);
  };
  around.on("pagehide", giveUp);
  // A page that the browser kept to show again gave the game up on the way out.
  around.on("pageshow", (event) => { if (event.persisted && state === "gone") around.reload(); });
  const keep = () => {
    state = "holding";
    noteRenewal();
    timers.setInterval(renew, RENEW_EVERY);
    around.on("storage", (event) => { if (event.key === LEASE) renew(); });
  };
  if (channel) {
    channel.onmessage = ({ data }) => {
      if (data === WHO) {
        if (state === "holding" && overdue()) wake();
        if (state === "holding") channel.postMessage(MINE);
        else if (state === "waking" && whose() === me) channel.postMessage(MINE_IF_STILL);
      }
      for (const heard of listeners) heard(data);
    };
  }
  /// Whether another tab says that it has the game within the time to answer: "mine", "mine, if still" where `sure`
  /// is false, or undefined for silence. A tab that frees the game ends the wait, and so does `hurry` once the time to
  /// answer has passed by the clock, where the timers of a tab that was hidden are still slow.
  let hurry = null;
  const asked = (sure) => new Promise((told) => {
    const since = around.monotonic();
    const heard = (data) => {
      if (data === MINE || (!sure && data === MINE_IF_STILL)) told(true);
      else if (data === FREE || data === undefined) told(false);
      else return;
      listeners.delete(heard);
      timers.clearTimeout(silence);
      if (hurry === late) hurry = null;
    };
    const late = () => { if (around.monotonic() - since >= ANSWER_WITHIN) heard(undefined); };
    const silence = timers.setTimeout(heard, ANSWER_WITHIN);
    hurry = late;
    listeners.add(heard);
    channel?.postMessage(WHO);
  });

  /// Whether another tab has the game: its lease lasts, or it answers. A tab that gave the game up left no lease; a
  /// lease that ran out, or this tab's own, is read again once the others have had the time to answer, as a tab that
  /// has just taken the game answers only once its lease has settled.
  const anotherHasIt = async () => {
    if (anothersLasts() || stored() === null) return anothersLasts();
    return await asked(false) || anothersLasts();
  };
  /// Takes the lease where no other tab has the game, and gives whether it stayed this tab's. A hidden tab lets a
  /// tab in sight take it first, should both be looking.
  const claim = async () => {
    if (await anotherHasIt()) return false;
    if (around.hidden()) {
      await wait(SETTLE);
      if (anothersLasts()) return false;
    }
    claiming = true;
    hold();
    await wait(SETTLE);
    claiming = false;
    return whose() === me;
  };

  /// Saves nothing, renews nothing and answers only for the lease that storage holds, until the others have had the
  /// time to say that they took the game meanwhile. A tab that answers for sure, or a lease that another wrote, takes
  /// it; otherwise it is still this tab's. Where no lease is left, it asks as a new tab would.
  const wake = () => {
    state = "waking";
    asked(true).then(async (anotherSaysMine) => {
      if (state !== "waking") return;
      const last = whose();
      if (anotherSaysMine || ![null, me].includes(last)) {
        lose();
        return;
      }
      if (last === null && !(await claim())) {
        if (state === "waking") lose();
        return;
      }
      if (state !== "waking") return;
      state = "holding";
      hold();
      noteRenewal();
    }).catch((error) => {
      around.warn(`The lease on the game cannot be renewed (${error.message})`);
      if (state === "waking") state = "holding";
    });
  };

  /// Tries whenever the lease is given up, and now and then for one that runs out.
  const taken = () => new Promise((took) => {
    let trying = false;
    const tryNow = async () => {
      if (trying || state !== "waiting") return;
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
      if (!mine || !["waiting", "unleased"].includes(state)) return;
      timers.clearInterval(nowAndThen);
      around.off("storage", onChange);
      listeners.delete(onFree);
      took();
    };
    const onChange = (event) => { if (event.key === LEASE && event.newValue === null) tryNow(); };
    const onFree = (data) => { if (data === FREE) tryNow(); };
    const nowAndThen = timers.setInterval(tryNow, RENEW_EVERY);
    around.on("storage", onChange);
    listeners.add(onFree);
  });

  claim().then((mine) => {
    if (state !== "waiting") return;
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

  const standing = () => {
    if (state === "holding" || state === "unleased") return "holds";
    return state === "waking" ? "unsure" : "lost";
  };
  return {
    standing,
    /// A frame may come before the timers of a tab that was stopped, and so may its first save; and a lease that
    /// another tab wrote is met before the save that follows. The answers come by the channel and by the lease,
    /// whatever the timers do.
    check: () => {
      if (state === "holding" && overdue()) wake();
      else if (state === "holding") lookAtTheLease();
      else if (state === "waking") hurry?.();
      return standing();
    },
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
    standing: () => tabsHold.standing(),
    checkTheLease: () => tabsHold.check(),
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
