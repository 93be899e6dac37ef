// Plays the tab's lease of loader.js on a made-up machine, in a page of the site that does not start the game.
//
// The machine's tabs share one storage, but each sees it through its own copy, which hears of another tab's write a
// moment later, as a browser's tabs do. Like the browser's, the storage holds one value for each key, that of the
// last write, which every tab comes to see: a tab never keeps an older value over a newer one that it has heard of.
// They talk on one channel, and their timers wait for the machine's clock, which the timeline moves on. A stopped
// tab runs nothing and hears nothing; when it wakes, its overdue timers run before the news of what the others wrote
// comes in, so its first reads still give the storage as it was when it stopped. A hidden tab's timers run only once
// a minute, as a browser runs them once a page has been hidden for a while, but it hears the others at once; a tab
// behind the one in sight is hidden too, with its timers on time.
"use strict";

const NEWS_AFTER = 5; // milliseconds for a write or a word on the channel to reach a tab that runs
const WOKEN_NEWS_AFTER = 50; // milliseconds after a stopped tab wakes for the news that waited to reach it
const HIDDEN_TIMERS_EVERY = 60000; // milliseconds
const FRAME = 16; // milliseconds between the frames of a tab in sight
const SAVE = "brindlecart/ss0.json";

/// The next task of the page that waits for the made-up machine, without the wait that nested timers get.
const nextTask = () => new Promise((ran) => {
  const channel = new MessageChannel();
  channel.port1.onmessage = () => ran();
  channel.port2.postMessage(null);
});

class MadeUpMachine {
  constructor() {
    this.now = 0; // the monotonic clock, in milliseconds
    this.wallClockAhead = Date.UTC(2027, 0, 3); // what the wall clock adds to it
    this.storage = new Map(); // key to { value, version }, null for a removal
    this.version = 0;
    this.tasks = [];
    this.counted = 0;
    this.tabs = [];
  }

  wallClock() {
    return this.now + this.wallClockAhead;
  }

  /// Kinds of task: 0 a timer, 1 news, 2 a frame. Gives the task's number.
  later(tab, after, kind, run) {
    this.tasks.push({ at: this.now + after, tab, kind, run, number: ++this.counted });
    return this.counted;
  }

  cancel(number) {
    this.tasks = this.tasks.filter((task) => task.number !== number);
  }

  /// When the task runs: a hidden tab's timers wait for the next whole minute.
  dueAt(task) {
    if (task.kind !== 0 || !(task.tab.hidden || task.tab.timersLate)) return task.at;
    return Math.ceil(task.at / HIDDEN_TIMERS_EVERY) * HIDDEN_TIMERS_EVERY;
  }

  /// Runs what comes due in the next `milliseconds`, with the promises that each task sets going.
  async runFor(milliseconds) {
    const end = this.now + milliseconds;
    for (;;) {
      await nextTask();
      let due = null;
      for (const task of this.tasks) {
        if (task.tab.stopped || task.tab.gone || this.dueAt(task) > end) continue;
        const order = (one, other) => this.dueAt(one) - this.dueAt(other) || one.kind - other.kind ||
          one.number - other.number;
        if (!due || order(task, due) < 0) due = task;
      }
      if (!due) break;
      this.cancel(due.number);
      this.now = Math.max(this.now, this.dueAt(due));
      due.run();
    }
    this.now = end;
  }

  /// A tab of the site, which takes the game by the lease of loader.js.
  open(name) {
    const tab = new MadeUpTab(this, name);
    this.tabs.push(tab);
    tab.lease = leaseTheGame(() => { tab.started = this.now; },
                             (taken) => { tab.waited = true; taken.then(() => { tab.started = this.now; }); },
                             tab.surroundings());
    return tab;
  }

  /// Whose lease storage holds, by the tab that wrote it, and whether it lasts.
  lease() {
    const lease = JSON.parse(this.storage.get(LEASE)?.value ?? "null");
    return lease && { by: this.leaseWrittenBy, lasts: lease.until > this.wallClock() };
  }

  /// Whether every tab that runs sees the storage as it is.
  agreed() {
    return this.tabs.filter((tab) => !tab.gone).every((tab) =>
      [...this.storage.keys()].every((key) => tab.seen.get(key)?.value === this.storage.get(key).value));
  }
}

class MadeUpTab {
  constructor(machine, name) {
    this.machine = machine;
    this.name = name;
    this.seen = new Map(machine.storage); // its own copy of the storage
    this.listeners = [];
    this.channel = { onmessage: null, postMessage: (data) => this.say(data) };
    this.writes = []; // [when, key] of each write or removal
    this.said = []; // [when, what] on the channel
    this.warned = [];
    this.notice = null;
    this.started = null;
    this.waited = false;
    this.stopped = false;
    this.hidden = false; // its timers run once a minute
    this.timersLate = false; // as a hidden tab's, though it is in sight, as a browser may keep them for a while
    this.behind = false; // behind the tab in sight, with its timers on time
    this.gone = false;
    this.save = null; // a save that the game asked for, and what became of it
  }

  others() {
    return this.machine.tabs.filter((tab) => tab !== this && !tab.gone);
  }

  /// News of another tab reaches this one a moment later, or a moment after it wakes.
  hear(run) {
    this.machine.later(this, NEWS_AFTER, 1, run);
  }

  write(key, value) {
    const machine = this.machine;
    this.writes.push([machine.now, key]);
    if (key === LEASE) machine.leaseWrittenBy = value === null ? null : this.name;
    const old = machine.storage.get(key)?.value ?? null;
    const written = { value, version: ++machine.version };
    machine.storage.set(key, written);
    this.seen.set(key, written);
    for (const other of this.others()) {
      other.hear(() => {
        if ((other.seen.get(key)?.version ?? 0) < written.version) other.seen.set(key, written);
        other.fire("storage", { key, oldValue: old, newValue: value });
      });
    }
  }

  say(data) {
    this.said.push([this.machine.now, data]);
    for (const other of this.others()) other.hear(() => other.channel.onmessage?.({ data }));
  }

  fire(kind, event) {
    for (const [listened, heard] of this.listeners) if (listened === kind) heard(event);
  }

  stop() {
    this.stopped = true;
  }

  wake() {
    this.stopped = false;
    for (const task of this.machine.tasks) {
      if (task.tab === this && task.at < this.machine.now)
        task.at = this.machine.now + (task.kind === 0 ? 0 : WOKEN_NEWS_AFTER);
    }
  }

  close() {
    this.fire("pagehide", { persisted: false });
    this.gone = true;
  }

  kill() {
    this.gone = true;
  }

  /// The game asks to save, as it does in a frame: it stands still while the tab is unsure, and saves in the first
  /// frame in which the tab holds the game. The first frame comes at once, before the tab's timers.
  askToSave() {
    this.save = { asked: this.machine.now, landed: null, turnedAway: false };
    const frame = () => {
      const standing = this.lease.check();
      if (standing === "unsure") {
        this.machine.later(this, FRAME, 2, frame);
      } else if (standing === "holds") {
        this.save.landed = this.machine.now;
        this.write(SAVE, `saved at ${this.machine.now}`);
      } else {
        this.save.turnedAway = true;
      }
    };
    frame();
  }

  surroundings() {
    const machine = this.machine;
    const every = (then, milliseconds) => {
      // A timer that was late runs once, and keeps its beat from then on.
      const tick = () => {
        timer.number = machine.later(this, milliseconds, 0, tick);
        then();
      };
      const timer = { number: machine.later(this, milliseconds, 0, tick) };
      return timer;
    };
    return {
      storage: {
        get: (key) => this.seen.get(key)?.value ?? null,
        set: (key, value) => this.write(key, value),
        remove: (key) => this.write(key, null),
      },
      channel: this.channel,
      wallClock: () => machine.wallClock(),
      monotonic: () => machine.now,
      hidden: () => this.hidden || this.behind,
      timers: {
        setTimeout: (then, milliseconds) => machine.later(this, milliseconds, 0, then),
        clearTimeout: (number) => machine.cancel(number),
        setInterval: every,
        clearInterval: (timer) => machine.cancel(timer.number),
      },
      on: (kind, heard) => this.listeners.push([kind, heard]),
      off: (kind, heard) => {
        this.listeners = this.listeners.filter(([listened, other]) => listened !== kind || other !== heard);
      },
      reload: () => {},
      warn: (words) => this.warned.push(words),
      showNotice: (kind) => { this.notice = kind; },
      sayWhyThisTabStartsAnyway: (error) => this.warned.push(error.message),
    };
  }

  /// What a family would see of it, and what it did after `since`.
  seenFrom(since = 0) {
    return {
      started: this.started !== null,
      waits: this.waited && this.started === null,
      saves: this.lease.standing() === "holds",
      notice: this.notice,
      wrote: this.writes.filter(([when]) => when >= since).length,
      answered: this.said.some(([when, what]) => when >= since && what === "mine"),
      saved: this.save && (this.save.landed !== null ? "landed" : this.save.turnedAway ? "turned away" : "waits"),
    };
  }
}

/// The name of the tab whose lease in storage lasts, if any.
const lastingLease = (machine) => {
  const lease = machine.lease();
  return lease?.lasts ? lease.by : null;
};

/// The timelines, each of which gives what it saw.
window.leaseTimelines = {
  /// A killed tab's lease ran out a second ago, and two tabs open `apart` milliseconds apart.
  async twoTabsOnALeaseThatRanOut({ apart }) {
    const machine = new MadeUpMachine();
    machine.storage.set(LEASE, { value: JSON.stringify({ tab: "killed", until: machine.wallClock() - 1000 }),
                                 version: ++machine.version });
    const first = machine.open("first");
    await machine.runFor(apart);
    const second = machine.open("second");
    await machine.runFor(8000);
    return { first: first.seenFrom(), second: second.seenFrom(), agreed: machine.agreed() };
  },

  /// The clock is set back by an hour, so that a lease written before ends an hour and some seconds ahead.
  async aClockSetBack({ holderLives }) {
    const machine = new MadeUpMachine();
    const holder = machine.open("holder");
    await machine.runFor(2000);
    if (!holderLives) holder.kill();
    machine.wallClockAhead -= 3600 * 1000;
    const next = machine.open("next");
    await machine.runFor(3000); // less than a lease lasts
    return { holder: holderLives ? holder.seenFrom() : null, next: next.seenFrom() };
  },

  /// The holder is stopped for `stopFor` while another tab waits, and on waking the game asks at once to save, as by
  /// a save in its first frame, or it is left to its timers.
  async aStoppedTabWakes({ stopFor, another, askedAtOnce }) {
    const machine = new MadeUpMachine();
    const stopped = machine.open("stopped");
    await machine.runFor(2000);
    const waiting = another ? machine.open("waiting") : null;
    await machine.runFor(2000);
    stopped.stop();
    const stoppedAt = machine.now;
    await machine.runFor(stopFor);
    stopped.wake();
    if (askedAtOnce) stopped.askToSave();
    await machine.runFor(3000);
    return { woken: stopped.seenFrom(stoppedAt), waiting: waiting?.seenFrom() ?? null, lease: lastingLease(machine) };
  },

  /// The one tab is hidden for `hiddenFor`, with its timers running once a minute, while another tab may open; then
  /// it is looked at again, its timers perhaps still late, and the game asks to save.
  async aHiddenTab({ hiddenFor, anotherOpens, timersStayLate = false }) {
    const machine = new MadeUpMachine();
    const hidden = machine.open("hidden");
    await machine.runFor(2000);
    hidden.hidden = true;
    const hiddenAt = machine.now;
    await machine.runFor(hiddenFor / 2);
    const other = anotherOpens ? machine.open("other") : null;
    await machine.runFor(hiddenFor / 2);
    hidden.hidden = false;
    hidden.timersLate = timersStayLate;
    hidden.askToSave();
    await machine.runFor(3000);
    return { hidden: hidden.seenFrom(hiddenAt), other: other?.seenFrom() ?? null, lease: lastingLease(machine) };
  },

  /// The tab in front holds the game, and one behind it waits, or in a window of its own that is in sight too; the
  /// browser stops both for `stopFor` and wakes them together, `first` a moment before the other, and the game in
  /// front asks to save at once.
  async twoTabsWakeTogether({ stopFor, first, bothInSight = false }) {
    const machine = new MadeUpMachine();
    const front = machine.open("front");
    await machine.runFor(2000);
    const behind = machine.open("behind");
    behind.behind = !bothInSight;
    await machine.runFor(2000);
    front.stop();
    behind.stop();
    const stoppedAt = machine.now;
    await machine.runFor(stopFor);
    const [one, other] = first === "front" ? [front, behind] : [behind, front];
    one.wake();
    await machine.runFor(1);
    other.wake();
    front.askToSave();
    await machine.runFor(3000);
    return { front: front.seenFrom(stoppedAt), behind: behind.seenFrom(stoppedAt), lease: lastingLease(machine) };
  },

  /// The holder closes, and the tab that waited is closed too just as it takes the game; a new tab then opens.
  async aTabClosedWhileItTakesTheGame() {
    const machine = new MadeUpMachine();
    const holder = machine.open("holder");
    await machine.runFor(2000);
    const waiting = machine.open("waiting");
    await machine.runFor(2000);
    holder.close();
    await machine.runFor(NEWS_AFTER + 100); // it has heard, and written its lease to take the game
    const tookIt = machine.lease()?.by === "waiting";
    waiting.close();
    const closedAt = machine.now;
    const next = machine.open("next");
    await machine.runFor(6000);
    return { tookIt, next: next.seenFrom(), startedAfter: next.started - closedAt };
  },
};
