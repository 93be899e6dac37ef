"""Drives a headless Chromium through its DevTools pipe."""

import base64
import fcntl
import json
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

PATIENCE = 60  # seconds
FLAGS = ("--headless --remote-debugging-pipe --use-angle=swiftshader --enable-unsafe-swiftshader --no-first-run "
         "--disable-background-networking --disable-component-update --disable-sync --disable-quic "
         "--disable-dev-shm-usage --autoplay-policy=document-user-activation-required").split()


def give_pipes(commands, answers):
    """Chromium expects them as files 3 and 4."""
    out_of_the_way = [fcntl.fcntl(pipe, fcntl.F_DUPFD, 10) for pipe in (commands, answers)]
    for number, pipe in enumerate(out_of_the_way, start=3):
        os.dup2(pipe, number)


class Chromium:
    """Tabs with a profile of their own, which share its storage. Calls go to one tab at a time, the newest opened
    unless `use` says another. `events` keeps all that the tabs have reported."""

    def __init__(self, *flags):
        """`flags` go to Chromium beside its usual ones."""
        self.profile = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
        commands, self.commands = os.pipe()
        self.answers, answers = os.pipe()
        as_root = ["--no-sandbox"] if os.geteuid() == 0 else []  # it refuses to start otherwise
        self.process = subprocess.Popen(
            [shutil.which("chromium") or "chromium-browser", *FLAGS, *flags, *as_root,
             f"--user-data-dir={self.profile.name}"],
            preexec_fn=lambda: give_pipes(commands, answers), close_fds=False,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(commands)
        os.close(answers)
        self.unread, self.events, self.calls, self.attachment, self.sessions = b"", [], 0, {}, {}
        self.open_tab()

    def open_tab(self, window_of_its_own=False):
        """Gives the new tab's id. It is opened by the browser, so that it outlives the tab in use. A tab in the same
        window hides the others; one in a window of its own leaves them in sight."""
        self.attachment = {}
        self.tab = self.call("Target.createTarget", url="about:blank", newWindow=window_of_its_own)["targetId"]
        self.attachment = self.sessions[self.tab] = self.call("Target.attachToTarget", targetId=self.tab, flatten=True)
        for domain in ("Page", "Runtime", "Log", "Network"):
            self.call(f"{domain}.enable")
        return self.tab

    def use(self, tab):
        self.tab, self.attachment = tab, self.sessions[tab]

    def close_tab(self, tab):
        in_use, self.attachment = self.attachment, {}
        self.call("Target.closeTarget", targetId=tab)
        self.attachment = in_use if self.sessions.pop(tab) != in_use else {}

    def close(self):
        self.process.terminate()
        self.process.wait()
        os.close(self.commands)
        os.close(self.answers)
        self.profile.cleanup()

    def receive(self):
        while b"\0" not in self.unread:
            ready, _, _ = select.select([self.answers], [], [], PATIENCE)
            more = os.read(self.answers, 1 << 20) if ready else b""
            if not more:
                raise TimeoutError("Chromium does not answer")
            self.unread += more
        message, self.unread = self.unread.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, **params):
        return self.call_together((method, params))[0]

    def call_together(self, *calls):
        """Sends the calls at once, before the first is answered, and gives their results."""
        first = self.calls + 1
        for method, params in calls:
            self.calls += 1
            request = {"id": self.calls, "method": method, "params": params, **self.attachment}
            os.write(self.commands, json.dumps(request).encode() + b"\0")
        answers = {}
        while len(answers) < len(calls):
            message = self.receive()
            if first <= message.get("id", 0) <= self.calls:
                answers[message["id"]] = message
            else:
                self.events.append(message)
        for (method, _), number in zip(calls, range(first, self.calls + 1)):
            if "error" in answers[number]:
                raise RuntimeError(f"{method}: {answers[number]['error']}")
        return [answers[number]["result"] for number in range(first, self.calls + 1)]

    def answers_within(self, seconds, method, **params):
        """Whether the tab in use answers the call in time. A later answer goes among the events."""
        self.calls += 1
        number = self.calls
        os.write(self.commands, json.dumps({"id": number, "method": method, "params": params,
                                            **self.attachment}).encode() + b"\0")
        deadline = time.monotonic() + seconds
        while True:
            while b"\0" in self.unread:
                message, self.unread = self.unread.split(b"\0", 1)
                message = json.loads(message)
                if message.get("id") == number:
                    return True
                self.events.append(message)
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.answers], [], [], left)[0]:
                return False
            self.unread += os.read(self.answers, 1 << 20)

    def renderers(self):
        """The ids of the processes that run the pages."""
        parents, renderers = {}, set()
        for stat in Path("/proc").glob("[0-9]*/stat"):
            try:
                process = int(stat.parent.name)
                parents[process] = int(stat.read_text().rsplit(")", 1)[1].split()[1])
                if b"--type=renderer" in (stat.parent / "cmdline").read_bytes():
                    renderers.add(process)
            except (OSError, IndexError, ValueError):
                continue
        ours = lambda process: process == self.process.pid or (process in parents and ours(parents[process]))
        return [process for process in renderers if ours(parents.get(process))]

    def renderer_of(self, tab):
        """The process that runs the tab's page: the one that, stopped for a moment, keeps it from answering, twice, so
        that a page that is slow for a moment on a busy machine is not taken for a stopped one."""
        def answers_while_stopped(process):
            os.kill(process, signal.SIGSTOP)
            try:
                return self.answers_within(2, "Runtime.evaluate", expression="1")
            finally:
                os.kill(process, signal.SIGCONT)
                self.call("Runtime.evaluate", expression="1")  # once the late answer is in

        in_use = self.tab
        self.use(tab)
        try:
            for process in self.renderers():
                if not answers_while_stopped(process) and not answers_while_stopped(process):
                    return process
            raise RuntimeError("no renderer runs the tab")
        finally:
            self.use(in_use)

    def evaluate(self, script):
        result = self.call("Runtime.evaluate", expression=script, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(result["exceptionDetails"])
        return result["result"].get("value")

    def touch(self, phase, *places):
        self.call("Input.dispatchTouchEvent", type=phase, touchPoints=[{"x": x, "y": y} for x, y in places])

    def tap(self, place):
        self.touch("touchStart", place)
        self.touch("touchEnd")

    def click(self, place):
        for phase in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=phase, x=place[0], y=place[1], button="left", clickCount=1)

    def screenshot(self, file):
        file.write_bytes(base64.b64decode(self.call("Page.captureScreenshot")["data"]))

    def reported(self, method):
        """By the tab in use."""
        return [event["params"] for event in self.events
                if event.get("method") == method and event.get("sessionId") == self.attachment.get("sessionId")]

    def console(self, level):
        """What the tab's page and the browser have said at the level "error" or "warning"."""
        said = [" ".join(str(part.get("value", part.get("description"))) for part in call["args"])
                for call in self.reported("Runtime.consoleAPICalled") if call["type"] == level]
        said += [log["entry"]["text"] for log in self.reported("Log.entryAdded") if log["entry"]["level"] == level]
        return said + ([str(error) for error in self.reported("Runtime.exceptionThrown")] if level == "error" else [])
