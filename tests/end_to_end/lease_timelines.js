// Plays the tab's lease of loader.js on a made-up machine, in a page of the site that does not start the game.
//
// The machine's tabs share one storage, but each sees it through its own copy, which hears of another tab's write a
// moment later, as a browser's tabs do. They talk on one channel, and their timers wait for the machine's clock, which
// the timeline moves on. A stopped tab runs nothing and hears nothing; when it wakes, its overdue timers run before
// the news of what the others wrote comes in, so its first reads still give the storage as it was when it stopped.
"use strict";

const NEWS_AFTER = 5; // milliseconds for a write or a word on the channel to reach a tab that runs
const WOKEN_NEWS_AFTER = 50; // milliseconds after a stopped tab wakes for the news that waited to reach it

class MadeUpMachine {
  constructor() {
    this.now = 0; // the monotonic clock, in milliseconds
    this.wallClockAhead = Date.UTC(2027, 0, 3); // what the wall clock adds to it
    this.storage = new Map();
    this.tasks = [];
    this.counted = 0;
    this.tabs = [];
  }

  wallClock() {
    return this.now + this.wallClockAhead;
  }

  /// Kinds of task: 0 a timer, 1 news. Gives the task's number.
  later(tab, after, kind, run) {
    this.tasks.push({ at: this.now + after, tab, kind, run, number: ++this.counted });
    return this.counted;
  }

  cancel(number) {
    this.tasks = this.tasks.filter((task) => task.number !== number);
  }

  /// Runs what comes due in the next `milliseconds`, with the promises that each task sets going.
  async runFor(milliseconds) {
    const end = this.now + milliseconds;
    for (;;) {
      await new Promise((done) => setTimeout(done, 0));
      const due = this.tasks.filter((task) => task.at <= end && !task.tab.stopped && !task.tab.gone)
        .sort((one, other) => one.at - other.at || one.kind - other.kind || one.number - other.number)[0];
      if (!due) break;
      this.cancel(due.number);
      this.now = Math.max(this.now, due.at);
      due.run();
    }
    this.now = end;
  }

  /// A tab of the site, which takes the game by the lease of loader.js.
  open(name) {
    const tab = new MadeUpTab(this, name);
    this.tabs.push(tab);
    tab.holds = leaseTheGame(() => { tab.started = this.now; },
                             (taken) => { tab.waited = true; taken.then(() => { tab.started = this.now; }); },
                             tab.surroundings());
    return tab;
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
    this.gone = false;
  }

  others() {
    return this.machine.tabs.filter((tab) => tab !== this && !tab.gone);
  }

  /// News of another tab reaches this one a moment later, or a moment after it wakes.
  hear(run) {
    this.machine.later(this, NEWS_AFTER, 1, run);
  }

  write(key, value) {
    this.writes.push([this.machine.now, key]);
    if (key === LEASE) this.machine.leaseWrittenBy = value === null ? null : this.name;
    const old = this.machine.storage.get(key) ?? null;
    if (value === null) this.machine.storage.delete(key);
    else this.machine.storage.set(key, value);
    if (value === null) this.seen.delete(key);
    else this.seen.set(key, value);
    for (const other of this.others()) {
      other.hear(() => {
        if (value === null) other.seen.delete(key);
        else other.seen.set(key, value);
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
        get: (key) => this.seen.get(key) ?? null,
        set: (key, value) => this.write(key, value),
        remove: (key) => this.write(key, null),
      },
      channel: this.channel,
      wallClock: () => machine.wallClock(),
      monotonic: () => machine.now,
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
      saves: this.holds(),
      notice: this.notice,
      wrote: this.writes.filter(([when]) => when >= since).length,
      answered: this.said.some(([when, what]) => when >= since && what === "mine"),
    };
  }
}

/// The name of the tab whose lease in storage lasts, if any.
const leaseOf = (machine) => {
  const lease = JSON.parse(machine.storage.get(LEASE) ?? "null");
  return lease && lease.until > machine.wallClock() ? machine.leaseWrittenBy : null;
};

/// The timelines, each of which gives what it saw.
window.leaseTimelines = {
  /// A killed tab's lease ran out a second ago, and two tabs open 400 ms apart.
  async twoTabsOnALeaseThatRanOut() {
    const machine = new MadeUpMachine();
    machine.storage.set(LEASE, JSON.stringify({ tab: "killed", until: machine.wallClock() - 1000 }));
    const first = machine.open("first");
    await machine.runFor(400);
    const second = machine.open("second");
    await machine.runFor(8000);
    return { first: first.seenFrom(), second: second.seenFrom() };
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

  /// The holder is stopped for `stopFor` while another tab waits, and on waking it is asked at once whether it may
  /// save, as by a save in its first frame, or left to its timers.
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
    const savesAtOnce = askedAtOnce ? stopped.holds() : undefined;
    await machine.runFor(3000);
    return {
      woken: { ...stopped.seenFrom(stoppedAt), savesAtOnce },
      waiting: waiting?.seenFrom() ?? null,
      lease: leaseOf(machine),
    };
  },
};
