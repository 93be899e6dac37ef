"""Starts a second game on the saves of a first one, again and again, and counts the times that its notice hangs.

usage: notice_soak.py BUILD_FOLDER [--rounds N] [--lanes N] [--busy N] [--cpus LIST] [--executable NAME]
                       [--patience SECONDS]

Meant for the sanitizer build on a busy machine, where a fault in how the notice is shown is most likely to show. It is
no test, and ctest does not run it: it says how many rounds it played and how many hung, and where.

Each lane has its own display and its own home, and plays a chain of rounds: beside the game that holds the saves, a
second one starts, says that it waits, and shows its notice; then the first is ended, the notice goes, and the second
opens its window, and holds the saves for the next round. With `--cpus`, the games and the busy loops share only those
processors, so that a thread is often stopped in the middle of what it does. A step that takes longer than the patience
is a hang: what the second game's processes were waiting on is printed, its processes are killed, and the chain starts
again.
"""

import argparse
import collections
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

OTHERS_LEAKS = Path(__file__).resolve().parents[1] / "support/others_leaks.txt"
GAME, NOTICE = "The Brindlecart", "The Brindlecart (is already open|är redan öppet)"
WAITS = "the game is already running with the progress in"


class Hang(Exception):
    def __init__(self, step):
        super().__init__(step)
        self.step = step


class Lane:
    def __init__(self, executable, patience, pinned):
        self.executable = executable
        self.pinned = pinned
        self.patience = patience
        self.home = Path(tempfile.mkdtemp(prefix="notice-soak-"))
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.home), "LANG": "C.UTF-8", "LANGUAGE": "sv",
                            "XDG_DATA_HOME": str(self.home / "data"), "ALSOFT_DRIVERS": "null",
                            "LSAN_OPTIONS": f"suppressions={OTHERS_LEAKS}:print_suppressions=0",
                            "ASAN_OPTIONS": "intercept_tls_get_addr=0"}
        # Without -noreset the server starts afresh whenever its last client goes, as between two games.
        self.server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nocursor",
                                        "-noreset"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = f":{int(self.server.stdout.readline())}"
        self.games = 0

    def windows(self, name):
        """A window that goes while it is being listed makes the listing fail; then it is listed again."""
        while (listing := subprocess.run(["xwininfo", "-root", "-children"], stdout=subprocess.PIPE,
                                         stderr=subprocess.DEVNULL, text=True,
                                         env=self.environment | {"LC_ALL": "C.UTF-8"})).returncode != 0:
            time.sleep(0.05)
        return re.findall(rf'^\s*0x[0-9a-f]+ "{name}":', listing.stdout, re.MULTILINE)

    def wait(self, step, condition):
        deadline = time.monotonic() + self.patience
        while not condition():
            if time.monotonic() > deadline:
                raise Hang(step)
            time.sleep(0.05)

    def start(self):
        self.games += 1
        said = self.home / f"said-{self.games}"
        game = subprocess.Popen([*self.pinned, self.executable], env=self.environment, cwd="/",
                                stdout=subprocess.DEVNULL, stderr=said.open("w"), start_new_session=True)
        return game, said

    def first_game(self):
        game, _ = self.start()
        self.wait("the first game opens its window", lambda: self.windows(GAME))
        return game

    def round(self, first):
        """Gives the game that holds the saves at its end."""
        second, said = self.start()
        try:
            self.wait("the second says that it waits", lambda: WAITS in said.read_text())
            self.wait("the notice opens", lambda: self.windows(NOTICE))
            first.terminate()
            self.wait("the first game ends", lambda: first.poll() is not None)
            self.wait("the notice goes", lambda: not self.windows(NOTICE))
            self.wait("the second opens its window", lambda: self.windows(GAME))
        except Hang:
            self.tell_what_waits(second)
            self.end(second)
            raise
        return second

    @staticmethod
    def tell_what_waits(game):
        """The second game's process and those of its notice, each with what it waits on in the kernel."""
        listed = subprocess.run(["ps", "-e", "-o", "pid=,ppid=,pgid=,stat=,wchan:24=,args="], stdout=subprocess.PIPE,
                                text=True).stdout
        ours = {str(game.pid)}
        for line in listed.splitlines():
            pid, ppid, pgid = line.split()[:3]
            if ppid in ours or pgid in ours or pid in ours:
                ours.add(pid)
                print("    ", line.strip(), flush=True)

    @staticmethod
    def descendants(game):
        listed = subprocess.run(["ps", "-e", "-o", "pid=,ppid="], stdout=subprocess.PIPE, text=True).stdout
        children = collections.defaultdict(list)
        for line in listed.splitlines():
            pid, ppid = map(int, line.split())
            children[ppid].append(pid)
        found, next_ones = [], [game.pid]
        while next_ones:
            found.extend(next_ones)
            next_ones = [child for pid in next_ones for child in children[pid]]
        return found[1:]

    def end(self, *games):
        """Kills each game and every process that it started."""
        for game in games:
            if game is None or game.poll() is not None:
                continue
            started = self.descendants(game)
            game.kill()
            game.wait()
            for pid in started:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
        # A notice whose game was killed goes by itself; give it the time to.
        try:
            self.wait("the notice goes after a hang", lambda: not self.windows(NOTICE))
        except Hang:
            pass

    def close(self):
        self.server.terminate()
        self.server.wait()
        shutil.rmtree(self.home, ignore_errors=True)


def play(lane, rounds, counts, lock):
    holder = None
    try:
        while True:
            with lock:
                if counts["rounds"] >= rounds or counts["stop"]:
                    return
                counts["rounds"] += 1
                number = counts["rounds"]
            if number % 50 == 0:
                print(f"round {number}", flush=True)
            started = time.monotonic()
            try:
                if holder is None:
                    holder = lane.first_game()
                holder = lane.round(holder)
            except Hang as hang:
                with lock:
                    counts[hang.step] += 1
                print(f"round {number}: hung at: {hang.step}", flush=True)
                lane.end(holder)
                holder = None
                continue
            with lock:
                counts["seconds"] += time.monotonic() - started
    finally:
        lane.end(holder)
        lane.close()


def main():
    options = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    options.add_argument("build", type=Path)
    options.add_argument("--rounds", type=int, default=200)
    options.add_argument("--lanes", type=int, default=2)
    options.add_argument("--busy", type=int, default=4, help="busy loops beside the games")
    options.add_argument("--cpus", help="the processors that the games and the busy loops share, as taskset takes them")
    options.add_argument("--executable", default="brindlecart")
    options.add_argument("--patience", type=float, default=30, help="seconds after which a step counts as hung")
    arguments = options.parse_args()
    executable = (arguments.build / arguments.executable).resolve()
    pinned = ["taskset", "--cpu-list", arguments.cpus] if arguments.cpus else []

    busy = [subprocess.Popen([*pinned, "yes"], stdout=subprocess.DEVNULL) for _ in range(arguments.busy)]
    counts, lock = collections.Counter(), threading.Lock()
    started = time.monotonic()
    try:
        lanes = [threading.Thread(target=play, args=(Lane(executable, arguments.patience, pinned), arguments.rounds,
                                                     counts, lock)) for _ in range(arguments.lanes)]
        for lane in lanes:
            lane.start()
        try:
            for lane in lanes:
                lane.join()
        except KeyboardInterrupt:
            counts["stop"] = 1  # each lane ends its games after the round that it plays
            for lane in lanes:
                lane.join()
    finally:
        for loop in busy:
            loop.kill()
            loop.wait()
    hangs = sum(count for step, count in counts.items() if step not in ("rounds", "seconds", "stop"))
    on = f" on processors {arguments.cpus}" if arguments.cpus else ""
    print(f"{executable.name}: {counts['rounds']} rounds in {time.monotonic() - started:.0f} s, {arguments.lanes} "
          f"lanes beside {arguments.busy} busy loops{on}; {hangs} hung (patience {arguments.patience:.0f} s)")
    for step, count in counts.items():
        if step not in ("rounds", "seconds", "stop"):
            print(f"  {count} at: {step}")
    if counts["rounds"] > hangs:
        print(f"  a round that did not hang took {counts['seconds'] / (counts['rounds'] - hangs):.1f} s on average")
    return 1 if hangs else 0


if __name__ == "__main__":
    sys.exit(main())
