"""Plays the built site in a headless Chromium, with real touch events, against a server on this machine.

usage: browser_test.py SITE_FOLDER [TEST_NAME ...]
"""

import functools
import http.server
import ipaddress
import itertools
import json
import os
import signal
import subprocess
import sys
import threading
import time
import unittest
from pathlib import Path
from statistics import fmean as mean

import walk
from chromium import Chromium

SITE = Path(sys.argv.pop(1)).resolve()
SLOT = "brindlecart/ss0.json"
RENEWALS_TO_SEE = 3  # seconds in which a tab renews or loses the lease more than once
ASLEEP = 6  # seconds that a tablet sleeps, longer than a lease lasts
MESSAGE = "document.getElementById('message')?.innerText"
NOTICE = "!document.getElementById('notice').hidden && document.getElementById('notice').innerText"

# The page's width and height, the screen pixels to each of its own, and the height of the view that the game fits.
TABLET = (1024, 768, 1, 406)
PHONE = (800, 360, 2, 320)

CROCODILE_ON_THE_TABLET = (-125, -140)
PRIVACY_LINK = (-212, -170)  # game pixels from the middle of the view, in the settings on the tablet

# Devices that a hand rests on: the page's width and height, the screen pixels to each of its own, and the view that
# the game fits to those pixels, upright as held.
UPRIGHT_TABLET = (768, 1024, 1, (540, 410))
UPRIGHT_PHONE = (390, 844, 2, (540, 410))
TABLET_ON_ITS_SIDE_AT_2 = (1024, 768, 2, (540, 406))
UPRIGHT_PHONE_AT_3 = (390, 844, 3, (540, 410))
PALM = (-230, 180)  # game pixels from the middle of the view: low on the left, where a hand holds the tablet

GLANCE = """(async () => {
    const shot = await createImageBitmap(await (await fetch("data:image/jpeg;base64,%s")).blob());
    const grid = new OffscreenCanvas(%d, %d).getContext("2d");
    grid.drawImage(shot, 0, 0, grid.canvas.width, grid.canvas.height);
    return [...grid.getImageData(0, 0, grid.canvas.width, grid.canvas.height).data].filter((_, i) => i %% 4 < 3);
})()"""

GLANCE_AT_THE_PICTURE = """(async () => {
    const shot = await createImageBitmap(await (await fetch("data:image/jpeg;base64,%s")).blob());
    const [left, top, width, height] = [%f, %f, %f, %f].map((share, i) => share * (i %% 2 ? shot.height : shot.width));
    const grid = new OffscreenCanvas(%d, %d).getContext("2d");
    grid.drawImage(shot, left, top, width, height, 0, 0, grid.canvas.width, grid.canvas.height);
    return [...grid.getImageData(0, 0, grid.canvas.width, grid.canvas.height).data].filter((_, i) => i %% 4 < 3);
})()"""

WATCH_THE_SOUND = """
    const PlainContext = AudioContext;
    AudioContext = class extends PlainContext {
        constructor(...options) { super(...options); window.sound = this; }
        get destination() { return (this.ear ??= this.createAnalyser()); }
        get loudness() {
            const samples = new Float32Array(this.ear.fftSize);
            this.ear.getFloatTimeDomainData(samples);
            return Math.max(...samples);
        }
    };"""

COUNT_THE_FINGERS = """
    window.fingers_on_the_glass = 0;
    for (const phase of ["touchstart", "touchend", "touchcancel"])
        addEventListener(phase, event => fingers_on_the_glass = event.touches.length, {capture: true});"""

WATCH_THE_OPENING = """
    const plainOpen = open;
    open = (...how) => (window.opened_in = [window.event?.type ?? "a frame", fingers_on_the_glass], plainOpen(...how));"""

WATCH_THE_WHEEL = """
    window.wheel_shown = [];
    new MutationObserver(() => {
        if (document.getElementById("waiting")?.hidden === false)
            wheel_shown.push(Math.round(performance.now() / 100) / 10);
    }).observe(document, {subtree: true, attributes: true, attributeFilter: ["hidden"]});"""

REFUSE_TO_STORE = """
    window.storage_refuses = "";
    const plainSetItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (...what) {
        if (storage_refuses) throw new DOMException("refused", storage_refuses);
        return plainSetItem.apply(this, what);
    };"""

GOLD_COLUMNS = """(async () => {
    const shot = await createImageBitmap(await (await fetch("data:image/png;base64,%s")).blob());
    const box = new OffscreenCanvas(%d, %d).getContext("2d");
    box.drawImage(shot, -%d, -%d);
    const {data, width} = box.getImageData(0, 0, box.canvas.width, box.canvas.height);
    const columns = new Set();
    for (let i = 0; i < data.length; i += 4)
        if (data[i] > 200 && data[i + 1] > 150 && data[i + 1] < 225 && data[i + 2] < 110) columns.add(i / 4 %% width);
    return [...columns];
})()"""

# A site whose data the browser blocks: every look at its storage throws.
REFUSE_EVERYTHING = """
    Object.defineProperty(window, "localStorage", {
        get() { throw new DOMException("Access is denied for this document.", "SecurityError"); },
    });"""

# What a Swedish game has stored, in a browser that asks for US English; planted before the game's first start.
SWEDISH_GAME = """
    if (location.protocol === "http:" && !localStorage.getItem("brindlecart/ud.json"))
        localStorage.setItem("brindlecart/ud.json", '{"loc": "sv", "lang_setting": 2}\\0');"""

# A slot whose road has come to the gallery, planted before the game's first start.
AT_THE_READING_FOLDER = f"""
    if (location.protocol === "http:" && !localStorage.getItem("{SLOT}"))
        localStorage.setItem("{SLOT}", {json.dumps(walk.SLOT_AT_THE_READING_FOLDER)});"""
GALLERY_DECK = "read_1_deck_en"  # the game speaks the English of a browser that asks for nothing else

LINE_OF_PIXELS = """(async () => {
    const shot = await createImageBitmap(await (await fetch("data:image/png;base64,%s")).blob());
    const line = new OffscreenCanvas(%d, 1).getContext("2d");
    line.drawImage(shot, -%d, -%d);
    return [...line.getImageData(0, 0, line.canvas.width, 1).data].filter((_, i) => i %% 4 < 3);
})()"""

# Every write and removal of the site's storage, with the moment of it by the tab's own clock.
WATCH_THE_WRITES = """
    window.writes = [];
    for (const change of ["setItem", "removeItem"]) {
        const plainChange = Storage.prototype[change];
        Storage.prototype[change] = function (key, ...rest) {
            writes.push([performance.now(), key]);
            return plainChange.call(this, key, ...rest);
        };
    }"""

# The moments at which a timer of a second has run, by the tab's own clock: a hidden tab's run less often.
COUNT_THE_SECONDS = """
    window.seconds_counted = [];
    setInterval(() => seconds_counted.push(performance.now()), 1000);"""
# A hidden page's timers wait for a wake-up once a minute, after a grace of 10 s where the browser's own is longer.
# This Chromium's, for a page that has loaded, is a minute whatever the flag says.
HIDDEN_TIMERS_ONCE_A_MINUTE = "--enable-features=IntensiveWakeUpThrottling:grace_period_seconds/10"

LEASE_TIMELINES = (Path(__file__).parent / "lease_timelines.js").read_text()

PLUG_IN_A_PAD = """
    window.pad = {id: "made up", index: 0, connected: true, mapping: "standard", timestamp: 0, axes: [0, 0, 0, 0],
                  buttons: Array.from({length: 17}, () => ({pressed: false, value: 0}))};
    navigator.getGamepads = () => [pad];"""
PRESS_START = "pad.buttons[9] = {pressed: true, value: 1}"


class PageFingers(walk.Fingers):
    """Several fingers at once through the DevTools protocol."""

    def __init__(self, page):
        super().__init__()
        self.page, self.down = page, {}

    def send(self, phase, points):
        self.page.browser.call("Input.dispatchTouchEvent", type=phase,
                               touchPoints=[{"x": x, "y": y, "id": finger} for finger, (x, y) in points.items()])
        self.page.wait_until(f"fingers_on_the_glass == {len(self.down)}")
        time.sleep(walk.FINGER_STEP)

    def on_page(self, place):
        return (self.page.width / 2 + place[0] * self.page.scale, self.page.height / 2 + place[1] * self.page.scale)

    def put(self, finger, place):
        self.down[finger] = self.on_page(place)
        self.send("touchStart", self.down)

    def move(self, finger, place):
        self.down[finger] = self.on_page(place)
        self.send("touchMove", self.down)

    def lift(self, finger, _place=None):
        """This Chromium lifts the fingers that an end lists."""
        self.send("touchEnd", {finger: self.down.pop(finger)})


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *_):
        pass


class QuietServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        """A page that is closed or moves on cuts its downloads short, which is no fault of the site."""
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def own_network_address():
    """An address of this machine that another one on its network would use, or None."""
    listed = subprocess.run(["hostname", "-I"], capture_output=True, text=True).stdout.split()
    return next((address for address in listed
                 if ipaddress.ip_address(address).version == 4 and not ipaddress.ip_address(address).is_loopback), None)


def chromium_started_with(*flags):
    """For a test whose browser needs more than the usual flags."""
    def mark(test):
        test.chromium_flags = flags
        return test
    return mark


class Browser(unittest.TestCase):
    def setUp(self):
        self.serve("127.0.0.1")
        self.browser = Chromium(*getattr(getattr(self, self._testMethodName), "chromium_flags", ()))
        self.addCleanup(self.browser.close)
        self.press = self.browser.tap

    def serve(self, host):
        server = QuietServer((host, 0), functools.partial(QuietHandler, directory=SITE))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        self.address = f"http://{host}:{server.server_port}/"

    def open(self, device, first_script=""):
        self.width, self.height, density, view_height = device
        self.scale = self.height / view_height
        self.browser.call("Emulation.setDeviceMetricsOverride", width=self.width, height=self.height,
                          deviceScaleFactor=density, mobile=True)
        self.browser.call("Emulation.setTouchEmulationEnabled", enabled=True)
        self.browser.call("Page.addScriptToEvaluateOnNewDocument", source=first_script)
        self.browser.call("Page.navigate", url=self.address)

    def wait_until(self, script):
        return walk.wait_for(script, lambda: self.browser.evaluate(script))

    def wait_for_the_game(self):
        self.wait_until("document.getElementById('curtain')?.hidden")

    def glance(self):
        shot = self.browser.call("Page.captureScreenshot", format="jpeg", optimizeForSpeed=True)["data"]
        return self.browser.evaluate(GLANCE % (shot, *walk.GRID))

    def glance_at_the_picture(self, view):
        """Leaves the bars beside or above the picture out."""
        width, height = view[0] * self.scale / self.width, view[1] * self.scale / self.height
        shot = self.browser.call("Page.captureScreenshot", format="jpeg", optimizeForSpeed=True)["data"]
        return self.browser.evaluate(GLANCE_AT_THE_PICTURE % (shot, (1 - width) / 2, (1 - height) / 2, width, height,
                                                              *walk.GRID))

    def on_page(self, place):
        """Game pixels from the middle of the view, in the page's pixels."""
        return self.width / 2 + place[0] * self.scale, self.height / 2 + place[1] * self.scale

    def tap(self, x, y):
        self.press(self.on_page((x, y)))

    def press_escape(self):
        self.press_key("Escape")

    def press_key(self, key):
        self.browser.call_together(*self.key_strokes(key))

    @staticmethod
    def key_strokes(key):
        codes = {"ArrowRight": 39, "ArrowDown": 40}
        return [("Input.dispatchKeyEvent", {"type": phase, "key": key, "code": key,
                                            "windowsVirtualKeyCode": codes.get(key, 0)})
                for phase in ("keyDown", "keyUp")]

    def open_the_settings(self, screen):
        self.press_escape()
        walk.wait_for("the settings", lambda: walk.is_another_screen(self.glance(), screen))

    def change_the_letters(self, screen, close=True):
        """Opens the settings over the screen and changes the letters, two rows below the language that they open on.
        The game saves the settings as they close."""
        self.open_the_settings(screen)
        time.sleep(0.5)  # they take keys once they are up
        for key in ("ArrowDown", "ArrowDown", "ArrowRight"):
            self.press_key(key)
            time.sleep(0.1)  # a key to a frame
        if close:
            self.press_escape()

    def settings(self):
        return json.loads((self.stored("brindlecart/ud.json") or "{}").rstrip("\0"))

    def slot(self):
        return json.loads(self.stored(SLOT).rstrip("\0"))

    def from_another_machine(self):
        """Serves the site at this machine's own address, as a tablet on the home network sees it: a page served so,
        by plain HTTP, has no Web Locks, and its tabs keep a lease in the site's storage instead."""
        address = own_network_address()
        if address is None:
            self.skipTest("this machine has no address on a network")
        self.serve(address)

    def sleep_and_wake(self, *renderers, apart=0.0):
        """Stops the renderers as a tablet that sleeps does, for longer than a lease lasts, and wakes them in the order
        given, `apart` seconds one after the other. Gives the moment at which the last one woke."""
        for renderer in renderers:
            os.kill(renderer, signal.SIGSTOP)
        try:
            time.sleep(ASLEEP)
        finally:
            for number, renderer in enumerate(renderers):
                if number:
                    time.sleep(apart)
                os.kill(renderer, signal.SIGCONT)
        return time.monotonic()

    def saved_within(self, what, is_saved, seconds=20):
        """A save that waits until the tab is sure that the game is its own lands in a moment, or never."""
        try:
            walk.wait_for(what, is_saved, patience=seconds)
        except AssertionError as error:
            raise AssertionError(f"{error}; the page says {self.browser.evaluate(NOTICE)!r}") from None

    def keep_screenshot(self, name):
        (SITE.parent / "screenshots").mkdir(exist_ok=True)
        self.browser.screenshot(SITE.parent / f"screenshots/{self._testMethodName}-{name}.png")

    def stored(self, name):
        return self.browser.evaluate(f"localStorage.getItem('{name}')")

    def test_tablet(self):
        self.open(TABLET, WATCH_THE_SOUND)
        self.wait_for_the_game()
        fresh_slot = self.stored(SLOT)
        self.assertEqual(self.browser.evaluate("sound.state"), "suspended")
        select = walk.walk_to_the_select(self)
        self.tap(*CROCODILE_ON_THE_TABLET)
        time.sleep(1)
        walk.start_the_level(self, select)
        self.wait_until("sound.state == 'running' && sound.loudness > 0.01")
        played_slot = self.stored(SLOT)
        self.assertNotEqual(played_slot, fresh_slot)

        self.browser.touch("touchStart", (500, 600))
        self.browser.touch("touchMove", (300, 100))
        self.browser.touch("touchEnd")
        self.assertEqual(self.browser.evaluate("[scrollY, visualViewport.scale, String(getSelection())]"), [0, 1, ""])

        self.browser.evaluate("document.getElementById('curtain').remove()")
        self.browser.call("Page.reload")
        self.wait_for_the_game()
        self.assertEqual(self.stored(SLOT), played_slot, "start-up reads the slot and writes it back")

        self.assertEqual(self.browser.console("error"), [])
        asked_for = [sent["request"]["url"] for sent in self.browser.reported("Network.requestWillBeSent")]
        self.assertEqual([url for url in asked_for if not url.startswith((self.address, "data:"))], [])
        self.assertLessEqual(sum(file.stat().st_size for file in SITE.iterdir()), 30 << 20)

    def play_with_a_resting_hand(self, device):
        """A hand that rests on the screen from the first moment leaves the other fingers to play."""
        width, height, density, view = device
        self.open(device[:3] + (view[1],), WATCH_THE_SOUND + COUNT_THE_FINGERS)
        self.scale = min(width / view[0], height / view[1])
        self.wait_for_the_game()
        self.assertEqual(self.browser.evaluate("[canvas.width, canvas.height]"), [width * density, height * density])
        fingers = PageFingers(self)
        self.glance = lambda: self.glance_at_the_picture(view)
        fingers.put(fingers.palm, PALM)
        self.tap = fingers.tap
        walk.play_with_a_resting_hand(self, fingers, view)
        self.assertEqual(self.browser.evaluate("[scrollY, visualViewport.scale, String(getSelection())]"), [0, 1, ""])
        self.assertEqual(self.browser.console("error"), [])

    def test_upright_tablet_with_a_resting_hand(self):
        self.play_with_a_resting_hand(UPRIGHT_TABLET)

    def test_upright_phone_with_a_resting_hand(self):
        self.play_with_a_resting_hand(UPRIGHT_PHONE)

    def test_tablet_on_its_side_with_a_resting_hand(self):
        self.play_with_a_resting_hand(TABLET_ON_ITS_SIDE_AT_2)

    def test_swedish_phone_that_is_put_away(self):
        self.browser.call("Emulation.setUserAgentOverride", userAgent="phone", acceptLanguage="sv-SE")
        self.open(PHONE, WATCH_THE_SOUND)
        self.wait_for_the_game()
        select = walk.walk_to_the_select(self)
        self.assertIn('"sv"', self.stored("brindlecart/ud.json"))
        self.assertEqual(self.browser.evaluate("[canvas.width, canvas.height]"), [1600, 720])

        self.wait_until("sound.state == 'running'")
        self.browser.call("Target.createTarget", url="about:blank")
        self.wait_until("document.hidden && sound.state == 'suspended'")
        time.sleep(1)
        self.browser.call("Page.bringToFront")
        self.wait_until("sound.state == 'running'")
        self.assertFalse(walk.is_another_screen(self.glance(), select))
        self.assertEqual(self.browser.console("error"), [])

    def test_mouse_and_refused_storage(self):
        self.press = self.browser.click
        self.open(TABLET, "Object.defineProperty(window, 'localStorage', {get() { throw new Error('not here'); }})")
        self.wait_for_the_game()
        walk.start_the_level(self, walk.walk_to_the_select(self))
        self.assertIn("not here", " ".join(self.browser.console("warning")))

    def test_a_second_tab_waits_until_the_first_is_closed(self):
        """The game is Swedish in a browser that asks for US English, and the waiting page says so in Swedish."""
        message = "document.getElementById('message')?.innerText"
        self.browser.call("Emulation.setUserAgentOverride", userAgent="tablet", acceptLanguage="en-US")
        self.open(TABLET, SWEDISH_GAME)
        self.wait_for_the_game()
        walk.start_the_level(self, walk.walk_to_the_select(self))
        first = self.browser.tab

        self.browser.open_tab()
        self.open(TABLET)
        self.assertIn("öppet i en annan flik", self.wait_until(message))
        time.sleep(3)
        self.keep_screenshot("waiting")
        self.assertFalse(self.browser.evaluate("document.getElementById('curtain').hidden"))
        second = self.browser.tab

        self.browser.use(first)
        saves = lambda: json.loads(self.stored(SLOT).rstrip("\0"))["attempts"]
        self.assertLess(saves(), 50)
        self.browser.evaluate(f"""localStorage.setItem('{SLOT}', localStorage.getItem('{SLOT}')
            .replace(/"attempts": *\\d+/, '"attempts": 50'))""")
        self.assertEqual(saves(), 50, "the first tab has saved since the second one opened")
        self.browser.close_tab(first)

        self.browser.use(second)
        self.wait_for_the_game()
        self.assertEqual(saves(), 50, "start-up reads what the first tab saved")
        walk.start_the_level(self, walk.walk_to_the_select(self))
        self.assertGreater(saves(), 50, "the second tab saves")
        self.assertTrue(self.browser.evaluate("document.getElementById('notice').hidden"))
        self.assertEqual(self.browser.console("error"), [])

    def test_from_another_machine_two_tabs_take_turns(self):
        """Served by plain HTTP to the home network, the page has no lock for the game, which its tabs take in turn. The
        first wins a card in the gallery, and the second starts with it: in the slot, and on the road."""
        self.from_another_machine()
        slot = self.slot
        self.open(TABLET, AT_THE_READING_FOLDER)
        self.wait_for_the_game()
        self.assertEqual(self.browser.evaluate("[isSecureContext, 'locks' in navigator]"), [False, False])
        van = walk.walk_to_the_van(self)
        walk.tap_away_from(self, van, walk.ROAD_SIGN)
        road = walk.settled_screen(self, "road", unlike=van)
        self.assertEqual(self.cards_on_the_road(), 3, "the gallery's first deck")
        walk.tap_away_from(self, road, walk.GALLERY_CARD)
        select = walk.settled_screen(self, "select", unlike=road)
        first = self.browser.tab

        self.browser.open_tab()
        self.open(TABLET)
        self.assertIn("open in another tab", self.wait_until(MESSAGE))
        second = self.browser.tab

        self.browser.use(first)
        self.browser.call("Page.bringToFront")
        before = slot()["attempts"]
        walk.start_the_level(self, select)
        walk.win_the_gallerys_card(self, lambda: len(slot().get(GALLERY_DECK, {}).get("words", [])) == 4)
        self.keep_screenshot("reward")
        walk.wait_for("the level end's save", lambda: slot()["attempts"] > before + 2)
        time.sleep(5)  # longer than a lease that is not renewed lasts
        self.assertEqual(slot()["attempts"], before + 3, "the first tab saves the level's start, the card and the end")
        won_in_the_first = self.stored(SLOT)
        self.browser.use(second)
        self.assertFalse(self.browser.evaluate("document.getElementById('curtain').hidden"), "the second still waits")
        self.browser.close_tab(first)

        self.browser.call("Page.bringToFront")
        self.wait_for_the_game()
        self.assertEqual(self.stored(SLOT), won_in_the_first, "start-up reads what the first tab saved")
        van = walk.walk_to_the_van(self)
        walk.tap_away_from(self, van, walk.ROAD_SIGN)
        road = walk.settled_screen(self, "road with the new card", unlike=van)
        self.assertEqual(self.cards_on_the_road(), 4, "the card won in the first tab")
        walk.tap_away_from(self, road, walk.GALLERY_CARD)
        walk.start_the_level(self, walk.settled_screen(self, "select", unlike=road))
        self.assertGreater(slot()["attempts"], before + 3, "the second tab saves")
        self.assertTrue(self.browser.evaluate("document.getElementById('notice').hidden"))
        self.assertEqual(self.browser.console("error"), [])

    def test_from_another_machine_a_tab_that_wakes_after_another_took_the_game_gives_it_up(self):
        """The system stops the renderer of a tab in the background for 12 s, and the tab that waited takes the game
        meanwhile. On waking, the stopped one writes nothing and says that it no longer saves; the one in front goes on
        saving, wins a card in the gallery, and a new tab finds it once both are closed."""
        self.from_another_machine()
        slot = self.slot
        self.open(TABLET, AT_THE_READING_FOLDER + WATCH_THE_WRITES)
        self.wait_for_the_game()
        self.assertEqual(self.browser.evaluate("'locks' in navigator"), False)
        first = self.browser.tab
        renderer = self.browser.renderer_of(first)

        self.browser.open_tab()
        self.open(TABLET)
        self.assertIn("open in another tab", self.wait_until(MESSAGE))
        second = self.browser.tab
        self.browser.call("Page.bringToFront")
        self.browser.use(first)
        stopped_at = self.browser.evaluate("performance.now()")
        os.kill(renderer, signal.SIGSTOP)
        stopped = time.monotonic()
        try:
            self.browser.use(second)
            self.wait_for_the_game()
            time.sleep(max(0, stopped + 12 - time.monotonic()))
        finally:
            os.kill(renderer, signal.SIGCONT)
        print(f"\nthe first tab was stopped for {time.monotonic() - stopped:.1f} s", file=sys.stderr)

        time.sleep(RENEWALS_TO_SEE)
        self.assertTrue(self.browser.evaluate("document.getElementById('notice').hidden"), "the front tab saves")
        self.assertEqual(self.browser.evaluate("Module.standing()"), "holds")
        self.browser.use(first)
        self.assertIn("no longer saves", self.wait_until(NOTICE))
        self.assertEqual(self.browser.evaluate("Module.standing()"), "lost")
        self.assertIn("Another tab has taken the game", " ".join(self.browser.console("warning")))
        self.browser.call("Page.bringToFront")  # as the family looks at it
        walk.settled_screen(self, "woken")
        self.browser.use(second)
        self.browser.call("Page.bringToFront")

        van = walk.settled_screen(self, "van")
        walk.tap_away_from(self, van, walk.ROAD_SIGN)
        road = walk.settled_screen(self, "road", unlike=van)
        walk.tap_away_from(self, road, walk.GALLERY_CARD)
        walk.start_the_level(self, walk.settled_screen(self, "select", unlike=road))
        walk.win_the_gallerys_card(self, lambda: len(slot().get(GALLERY_DECK, {}).get("words", [])) == 4)
        self.keep_screenshot("reward")
        self.assertTrue(self.browser.evaluate("document.getElementById('notice').hidden"))
        self.assertEqual(self.browser.evaluate("Module.standing()"), "holds")
        self.assertEqual(self.browser.console("error"), [])

        self.browser.use(first)
        self.assertEqual(self.browser.evaluate(f"writes.filter(([when]) => when > {stopped_at} + 1000)"), [],
                         "the woken tab wrote nothing")
        self.browser.close_tab(first)
        self.browser.close_tab(second)
        self.browser.open_tab()
        self.open(TABLET, "HTMLCanvasElement.prototype.getContext = () => null")
        self.wait_until(MESSAGE)
        self.assertEqual(len(slot()[GALLERY_DECK]["words"]), 4, "the card is kept")

    @chromium_started_with(HIDDEN_TIMERS_ONCE_A_MINUTE)
    def test_from_another_machine_the_one_tab_hidden_for_minutes_plays_on(self):
        """The one tab of the game stays behind another page until its timers have run four times, a minute apart: a
        wait of under a second that begins at one of them ends only at the next, and the first may come so soon after
        the timers before it that nothing has waited yet. Nothing is said of another tab, and looked at again, the tab
        goes on saving: the card won in the gallery is kept."""
        self.from_another_machine()
        self.open(TABLET, AT_THE_READING_FOLDER + COUNT_THE_SECONDS)
        self.wait_for_the_game()
        select = walk.walk_to_the_select(self, walk.GALLERY_CARD)
        game = self.browser.tab
        hidden_at = self.browser.evaluate("performance.now()")
        self.browser.open_tab()
        self.browser.use(game)
        self.assertTrue(self.browser.evaluate("document.hidden"))
        hidden = time.monotonic()
        minutes_apart = f"""(() => {{
            const counted = seconds_counted.filter((moment) => moment > {hidden_at});
            return counted.slice(1).filter((moment, i) => moment - counted[i] > 50000).length;
        }})()"""
        while self.browser.evaluate(minutes_apart) < 3:
            self.assertLess(time.monotonic() - hidden, 400, "the hidden tab's timers run once a minute")
            self.assertFalse(self.browser.evaluate(NOTICE),
                             f"hidden for {time.monotonic() - hidden:.0f} s, the tab says nothing of another")
            time.sleep(1)
        print(f"\nthe tab was hidden for {time.monotonic() - hidden:.0f} s", file=sys.stderr)

        self.browser.call("Page.bringToFront")
        self.wait_until("!document.hidden")
        time.sleep(RENEWALS_TO_SEE)
        self.assertFalse(self.browser.evaluate(NOTICE), "the tab says nothing of another")
        before = self.slot()["attempts"]
        walk.start_the_level(self, select)
        self.saved_within("the level's start", lambda: self.slot()["attempts"] > before)
        walk.win_the_gallerys_card(self, lambda: len(self.slot().get(GALLERY_DECK, {}).get("words", [])) == 4)
        self.keep_screenshot("reward")
        self.assertFalse(self.browser.evaluate(NOTICE))
        self.assertEqual(self.browser.console("error"), [])

    def test_from_another_machine_the_one_tab_saves_what_is_asked_for_as_it_wakes(self):
        """The tablet sleeps for longer than the lease lasts, with a save to come: a setting that is changed, and then
        the settings are closed the moment it wakes; or the play button, which is tapped the moment it wakes. Each is
        saved, nothing is said of another tab, and the tab goes on saving: the settings changed after it are saved."""
        self.from_another_machine()
        for due in ("the settings", "the level"):
            with self.subTest(due=due):
                self.browser.call("Page.navigate", url="about:blank")
                self.browser.call("Storage.clearDataForOrigin", origin=self.address.rstrip("/"), storageTypes="all")
                self.open(TABLET, AT_THE_READING_FOLDER)
                self.wait_for_the_game()
                renderer = self.browser.renderer_of(self.browser.tab)
                van = walk.walk_to_the_van(self)
                if due == "the settings":
                    self.change_the_letters(van, close=False)
                    letters = self.settings()["font_setting"]
                    at_once = self.key_strokes("Escape")
                    is_saved = lambda: self.settings()["font_setting"] != letters
                else:
                    walk.walk_from_the_van_to_the_select(self, van, walk.GALLERY_CARD)
                    attempts = self.slot()["attempts"]
                    place = self.on_page(walk.PLAY_BUTTON)
                    at_once = [("Input.dispatchTouchEvent", {"type": "touchStart",
                                                             "touchPoints": [{"x": place[0], "y": place[1]}]}),
                               ("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})]
                    is_saved = lambda: self.slot()["attempts"] > attempts

                woke = self.sleep_and_wake(renderer)
                self.browser.call_together(*at_once)  # sent within a millisecond of waking
                taken = time.monotonic() - woke
                print(f"\n{due}: taken in {1000 * taken:.0f} ms after waking", file=sys.stderr)
                self.assertLess(taken, 0.5, "the page had it the moment that it woke")
                self.saved_within(due, is_saved)
                time.sleep(RENEWALS_TO_SEE)
                self.assertFalse(self.browser.evaluate(NOTICE), "the tab says nothing of another")

                letters = self.settings()["font_setting"]
                self.change_the_letters(self.glance())
                self.saved_within("the settings after", lambda: self.settings()["font_setting"] != letters)
                self.assertFalse(self.browser.evaluate(NOTICE))
                self.assertEqual(self.browser.console("error"), [])

    def test_from_another_machine_two_tabs_that_wake_together_leave_the_game_in_front(self):
        """A computer sleeps with the game in a window in front and a second tab waiting in a window behind it, both in
        sight, so that neither's timers wait for the other's, and wakes them milliseconds apart, either first. The
        front one keeps the game and its saves, and the one behind waits or says that it does not save, but writes
        nothing."""
        self.from_another_machine()
        self.open(TABLET, WATCH_THE_WRITES)
        self.wait_for_the_game()
        van = walk.walk_to_the_van(self)
        front = self.browser.tab
        self.browser.open_tab(window_of_its_own=True)
        self.open(TABLET, WATCH_THE_WRITES)
        self.assertIn("open in another tab", self.wait_until(MESSAGE))
        behind = self.browser.tab
        self.browser.use(front)
        self.browser.call("Page.bringToFront")
        renderers = {tab: self.browser.renderer_of(tab) for tab in (front, behind)}
        self.assertNotEqual(*renderers.values(), "each tab is stopped and woken on its own")

        for apart, first in itertools.product((0, 0.005, 0.05, 0.2, 0.4), (front, behind)):
            woken = f"woken {'front' if first == front else 'behind'} first, {1000 * apart:.0f} ms apart"
            order = (first, behind if first == front else front)
            self.sleep_and_wake(*(renderers[tab] for tab in order), apart=apart)
            time.sleep(RENEWALS_TO_SEE)
            self.browser.use(front)
            self.assertFalse(self.browser.evaluate(NOTICE), f"{woken}: the front tab says nothing of another")
            letters = self.settings()["font_setting"]
            self.change_the_letters(van)
            self.saved_within(f"{woken}: the front tab's settings",
                              lambda: self.settings()["font_setting"] != letters, seconds=10)
            van = walk.settled_screen(self, "van again")
            self.browser.use(behind)
            self.assertTrue(self.browser.evaluate("!document.getElementById('curtain').hidden || "
                                                  "!document.getElementById('notice').hidden"),
                            f"{woken}: the tab behind waits, or says that it does not save")
            self.assertEqual(self.browser.evaluate("writes"), [], f"{woken}: the tab behind writes nothing")
        self.browser.use(front)
        self.assertEqual(self.browser.console("error"), [])

    def test_the_leases_timelines(self):
        """The lease of loader.js on a made-up machine, whose tabs hear of another's writes a moment late, and a tab
        that was stopped only after its overdue timers have run."""
        self.open(TABLET, "HTMLCanvasElement.prototype.getContext = () => null")
        self.wait_until("document.getElementById('message')?.innerText")
        self.browser.evaluate(LEASE_TIMELINES)
        has_it = {"started": True, "saves": True, "notice": None}
        waits = {"started": False, "waits": True, "notice": None}
        lost = {"saves": False, "notice": "otherTab", "wrote": 0, "answered": False}
        saved = {"saves": True, "saved": "landed", "notice": None}
        for timeline, how, expected in (
                ("twoTabsOnALeaseThatRanOut", {"apart": 400}, {"first": has_it, "second": waits, "agreed": True}),
                # Both write at the same moment, and storage keeps the later write for every tab.
                ("twoTabsOnALeaseThatRanOut", {"apart": 0}, {"first": waits, "second": has_it, "agreed": True}),
                ("aClockSetBack", {"holderLives": False}, {"next": has_it}),
                ("aClockSetBack", {"holderLives": True}, {"holder": has_it, "next": waits}),
                ("aStoppedTabWakes", {"stopFor": 12000, "another": True, "askedAtOnce": False},
                 {"woken": lost, "waiting": has_it, "lease": "waiting"}),
                ("aStoppedTabWakes", {"stopFor": 12000, "another": True, "askedAtOnce": True},
                 {"woken": {**lost, "saved": "turned away"}, "waiting": has_it, "lease": "waiting"}),
                ("aStoppedTabWakes", {"stopFor": 3000, "another": True, "askedAtOnce": True},
                 {"woken": saved, "waiting": waits, "lease": "stopped"}),
                # Alone, it keeps the game, and the save that the game asked for on waking lands.
                ("aStoppedTabWakes", {"stopFor": 12000, "another": False, "askedAtOnce": False},
                 {"woken": {"saves": True, "notice": None}, "lease": "stopped"}),
                ("aStoppedTabWakes", {"stopFor": 12000, "another": False, "askedAtOnce": True},
                 {"woken": saved, "lease": "stopped"}),
                ("aHiddenTab", {"hiddenFor": 420000, "anotherOpens": False}, {"hidden": saved, "lease": "hidden"}),
                ("aHiddenTab", {"hiddenFor": 420000, "anotherOpens": True},
                 {"hidden": saved, "other": waits, "lease": "hidden"}),
                # The game's frames end the wait by the clock.
                ("aHiddenTab", {"hiddenFor": 420000, "anotherOpens": False, "timersStayLate": True},
                 {"hidden": saved, "lease": "hidden"}),
                ("twoTabsWakeTogether", {"stopFor": 6000, "first": "front"},
                 {"front": saved, "behind": {**waits, "wrote": 0}, "lease": "front"}),
                ("twoTabsWakeTogether", {"stopFor": 6000, "first": "behind"},
                 {"front": saved, "behind": {**waits, "wrote": 0}, "lease": "front"}),
                ("twoTabsWakeTogether", {"stopFor": 6000, "first": "behind", "bothInSight": True},
                 {"front": saved, "behind": {**waits, "wrote": 0}, "lease": "front"}),
                ("aTabClosedWhileItTakesTheGame", {}, {"tookIt": True, "next": has_it})):
            with self.subTest(timeline=timeline, **how):
                seen = self.browser.evaluate(f"leaseTimelines.{timeline}({json.dumps(how)})")
                if timeline == "aTabClosedWhileItTakesTheGame":
                    self.assertLess(seen["startedAfter"], 1000, "the lease that it wrote was given up")
                self.assertEqual({name: {key: seen[name][key] for key in value} if isinstance(value, dict)
                                  else seen[name] for name, value in expected.items()}, expected)

    def cards_on_the_road(self):
        left, right, height = walk.GALLERY_PIPS
        on_page = lambda x, y: (round(self.width / 2 + x * self.scale), round(self.height / 2 + y * self.scale))
        (start, top), (end, _) = on_page(left, height), on_page(right, height)
        shot = self.browser.call("Page.captureScreenshot", format="png")["data"]
        return walk.cards_in_a_line(self.browser.evaluate(LINE_OF_PIXELS % (shot, end - start, start, top)))

    def test_without_the_lock_a_tab_never_saves_over_what_another_tab_has_saved(self):
        """Another tab that saved, or took the game while this one was frozen, is met before this tab writes anything,
        its previous copies too. The notice speaks the game's language, and follows it when the settings change it."""
        notice = "!document.getElementById('notice').hidden && document.getElementById('notice').innerText"
        another_tabs = '{"attempts": 7, "character": 2}\0'
        for other_tab_has, meddle in (
                ("saved", f"localStorage.setItem('{SLOT}', {json.dumps(another_tabs)})"),
                ("taken the game", "localStorage.setItem('brindlecart-tab', "
                                   "JSON.stringify({tab: 'another', until: Date.now() + LEASE_LASTS}))")):
            with self.subTest(other_tab_has=other_tab_has):
                self.browser.call("Page.navigate", url="about:blank")
                self.browser.call("Storage.clearDataForOrigin", origin=self.address.rstrip("/"), storageTypes="all")
                self.browser.call("Emulation.setUserAgentOverride", userAgent="old", acceptLanguage="sv-SE")
                self.open(TABLET, "delete Navigator.prototype.locks")
                self.wait_for_the_game()
                select = walk.walk_to_the_select(self)
                self.browser.evaluate(meddle)
                stored = {name: self.stored(name) for name in (SLOT, SLOT + ".previous")}
                walk.start_the_level(self, select)
                self.assertEqual({name: self.stored(name) for name in stored}, stored, "nothing is written")
                said = self.browser.console("error") + self.browser.console("warning")
                self.assertIn("open in another tab", " ".join(said))
                self.assertIn("i en annan flik, så den här fliken sparar inte längre", self.wait_until(notice))
                self.keep_screenshot(f"{other_tab_has}-notice")

        self.press_escape()
        time.sleep(1)
        self.press_key("ArrowRight")  # the settings open on the language, which comes round to English next
        walk.wait_for("the notice in English", lambda: "reload this one" in self.browser.evaluate(notice))
        self.keep_screenshot("notice in English")

    def gold_columns(self, box):
        """The columns of a box of the page, in its own pixels, in which the gold of the trouble mark shows."""
        left, top, right, bottom = box
        shot = self.browser.call("Page.captureScreenshot", format="png")["data"]
        return self.browser.evaluate(GOLD_COLUMNS % (shot, right - left, bottom - top, left, top))

    def test_storage_that_refuses_a_write_is_shown_and_saving_goes_on(self):
        """On the tablet, the mark sits at the cog's upper right, and the settings' line starts with it."""
        cog_mark, line = (872, 28, 892, 48), (40, 140, 520, 185)
        saves = lambda: json.loads(self.stored(SLOT).rstrip("\0"))["attempts"]
        line_starts = {}
        for refusal in ("QuotaExceededError", "SecurityError"):
            with self.subTest(refusal=refusal):
                self.open(TABLET, REFUSE_TO_STORE)
                self.wait_for_the_game()
                select = walk.walk_to_the_select(self)
                self.assertFalse(self.gold_columns(cog_mark))
                before = saves()
                self.browser.evaluate(f"storage_refuses = '{refusal}'")
                walk.start_the_level(self, select)
                walk.wait_for("the mark on the cog", lambda: len(self.gold_columns(cog_mark)) > 5)
                self.assertEqual(saves(), before, "the level's start was not saved")
                self.press_escape()
                walk.wait_for("the line in the settings", lambda: self.gold_columns(line))
                time.sleep(1)
                self.keep_screenshot(f"{refusal}-says why")
                line_starts[refusal] = min(self.gold_columns(line))

                self.browser.evaluate("storage_refuses = ''")
                self.press_escape()
                walk.wait_for("the mark to go once the settings are saved", lambda: not self.gold_columns(cog_mark))
        full, refused = line_starts.values()
        self.assertGreater(full - refused, 20, "a full store and a refusal are told apart, in lines of other lengths")

        # Where the site's data is blocked, no file can be named: the browser will not store progress, as for a refusal.
        self.open(TABLET, REFUSE_EVERYTHING)
        self.wait_for_the_game()
        walk.start_the_level(self, walk.walk_to_the_select(self))
        walk.wait_for("the mark on the cog", lambda: len(self.gold_columns(cog_mark)) > 5)
        self.press_escape()
        a_line_of_either_height = line[:3] + (line[3] + 35,)
        walk.wait_for("the line in the settings", lambda: self.gold_columns(a_line_of_either_height))
        time.sleep(1)
        self.keep_screenshot("blocked-says why")
        self.assertLessEqual(abs(min(self.gold_columns(a_line_of_either_height)) - refused), 1,
                             "the line of a refused write")

    def test_a_key_opens_the_settings_and_a_pad_closes_them(self):
        self.open(TABLET, PLUG_IN_A_PAD)
        self.wait_for_the_game()
        van = walk.walk_to_the_van(self)
        self.press_escape()
        walk.wait_for("the settings", lambda: walk.is_another_screen(self.glance(), van))
        time.sleep(2)
        self.keep_screenshot("settings")
        self.browser.evaluate(PRESS_START)
        walk.wait_for("the van", lambda: not walk.is_another_screen(self.glance(), van))

    def test_the_privacy_link_opens_its_page_under_a_finger_long_after_the_last_touch(self):
        """A browser lets a page open only soon after the player's last touch; here that is long ago."""
        self.open(TABLET, COUNT_THE_FINGERS + WATCH_THE_OPENING)
        self.wait_for_the_game()
        van = walk.walk_to_the_van(self)
        pages = lambda: [target["url"] for target in self.browser.call("Target.getTargets")["targetInfos"]
                         if target["type"] == "page" and "privacy" in target["url"]]
        for quick in (False, True):  # the game sees the finger down, or a tap that has lifted by its next frame
            with self.subTest(quick=quick):
                self.press_escape()
                walk.wait_for("the settings", lambda: walk.is_another_screen(self.glance(), van))
                time.sleep(8)
                place = self.width / 2 + PRIVACY_LINK[0] * self.scale, self.height / 2 + PRIVACY_LINK[1] * self.scale
                tap = [("Input.dispatchTouchEvent", {"type": phase, "touchPoints": points})
                       for phase, points in (("touchStart", [{"x": place[0], "y": place[1]}]), ("touchEnd", []))]
                if quick:
                    self.browser.call_together(*tap)
                else:
                    self.browser.call(tap[0][0], **tap[0][1])
                    time.sleep(0.3)
                    self.browser.call(tap[1][0], **tap[1][1])
                opened = walk.wait_for("the privacy page", pages)
                self.assertEqual(self.browser.evaluate("opened_in"), ["a frame" if quick else "touchend", 0])
                self.assertTrue(opened[0].endswith("/the-brindlecart-privacy-policy/"), opened)
                for target in self.browser.call("Target.getTargets")["targetInfos"]:
                    if "privacy" in target["url"]:
                        self.browser.call("Target.closeTarget", targetId=target["targetId"])
                self.browser.call("Page.bringToFront")
                walk.settled_screen(self, "van again", unlike=None)
                self.assertFalse(walk.is_another_screen(self.glance(), van), "the settings close after the link")

    def test_the_privacy_link_opens_when_its_finger_lifts_while_a_palm_rests(self):
        """The palm is down and still throughout, and another finger taps the link, slowly or quickly."""
        self.open(TABLET, COUNT_THE_FINGERS + WATCH_THE_OPENING)
        self.wait_for_the_game()
        van = walk.walk_to_the_van(self)
        on_page = lambda place, finger: {"x": self.width / 2 + place[0] * self.scale,
                                         "y": self.height / 2 + place[1] * self.scale, "id": finger}
        palm, link = on_page(PALM, 0), on_page(PRIVACY_LINK, 1)
        self.browser.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[palm])
        self.wait_until("fingers_on_the_glass == 1")
        time.sleep(1)  # the hand has settled before the settings are asked for
        pages = lambda: [target for target in self.browser.call("Target.getTargets")["targetInfos"]
                         if target["type"] == "page" and "privacy" in target["url"]]
        for quick in (False, True):
            with self.subTest(quick=quick):
                self.press_escape()
                walk.wait_for("the settings", lambda: walk.is_another_screen(self.glance(), van))
                time.sleep(1)
                tap = [("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [palm, link]}),
                       ("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": [link]})]
                if quick:
                    self.browser.call_together(*tap)
                else:
                    self.browser.call(tap[0][0], **tap[0][1])
                    time.sleep(0.3)
                    self.assertEqual(pages(), [], "no page opens while the tapping finger is down")
                    self.browser.call(tap[1][0], **tap[1][1])
                opened = walk.wait_for("the privacy page", pages)
                self.assertEqual(self.browser.evaluate("opened_in"), ["a frame" if quick else "touchend", 1],
                                 "it opens while the palm still rests")
                self.assertTrue(opened[0]["url"].endswith("/the-brindlecart-privacy-policy/"), opened)
                for target in opened:
                    self.browser.call("Target.closeTarget", targetId=target["targetId"])
                self.browser.call("Page.bringToFront")
                walk.settled_screen(self, "van again", unlike=None)
                self.assertFalse(walk.is_another_screen(self.glance(), van), "the settings close after the link")
        self.browser.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[palm])
        time.sleep(1)
        self.assertEqual(pages(), [], "the palm's lifting opens nothing more")

    def test_plain_messages(self):
        message = "document.getElementById('message')?.innerText"
        self.browser.call("Network.setBlockedURLs", urls=["*.wasm*"])
        self.open(PHONE)
        self.assertIn("could not be loaded", self.wait_until(message))
        self.keep_screenshot("no-data")

        self.open(PHONE, "HTMLCanvasElement.prototype.getContext = () => null")
        self.wait_until(f"{message}.includes('WebGL 2')")

    def test_no_webgl_says_what_to_do(self):
        for language, advice in (("en-GB", "another browser"), ("sv-SE", "annan webbläsare")):
            self.browser.call("Emulation.setUserAgentOverride", userAgent="old", acceptLanguage=language)
            self.open(TABLET, "HTMLCanvasElement.prototype.getContext = () => null")
            self.wait_until(f"document.getElementById('message')?.innerText.includes('{advice}')")
            self.keep_screenshot(language)

    def test_a_first_visit_speaks_the_browsers_english(self):
        agent = self.browser.evaluate("navigator.userAgent")
        for language, lang_setting in (("en-US", 1), ("en-GB", 0), ("en", 0), ("en-US,sv", 1), ("sv,en-US", 2)):
            with self.subTest(language=language):
                self.browser.call("Page.navigate", url="about:blank")
                self.browser.call("Storage.clearDataForOrigin", origin=self.address.rstrip("/"), storageTypes="all")
                self.browser.call("Emulation.setUserAgentOverride", userAgent=agent, acceptLanguage=language)
                self.open(TABLET)
                self.wait_for_the_game()
                settings = json.loads(self.stored("brindlecart/ud.json").rstrip("\0"))
                self.assertEqual((settings["lang_setting"], settings["loc"]),
                                 (lang_setting, "sv" if lang_setting == 2 else "en"))
        self.browser.call("Emulation.setUserAgentOverride", userAgent=agent, acceptLanguage="en-US")
        self.browser.call("Page.reload")
        self.wait_for_the_game()
        self.assertIn('"lang_setting":2', self.stored("brindlecart/ud.json"), "the stored settings decide")

    def test_privacy_pages_lie_beside_the_game(self):
        """With the icons that the pages ask for; the first visit fetches the game's once."""
        self.browser.call("Network.setCacheDisabled", cacheDisabled=True)
        self.open(TABLET)
        self.wait_for_the_game()
        time.sleep(1)  # the browser asks for the tab's icon once the page is in
        self.assertEqual(self.asked_for(), ["icon.png"])
        tab_icon = self.browser.evaluate("document.querySelector('link[rel=icon]').href")
        self.assertTrue(tab_icon.startswith("data:image/png"), "the tab has the game's icon")
        self.browser.events.clear()
        for page, words in (("the-brindlecart-privacy-policy/", "collects nothing"),
                            ("the-brindlecart-integritetspolicy/", "samlar inte in")):
            self.browser.call("Page.navigate", url=self.address + page)
            self.wait_until(f"document.body?.innerText.includes('{words}')")
            time.sleep(1)
        self.assertEqual(set(self.asked_for()), {"icon.png"})
        answers = {got["response"]["status"] for got in self.browser.reported("Network.responseReceived")}
        self.assertEqual(answers, {200})

    def asked_for(self, like="icon"):
        """The names of the site's files that the page has asked for, of those that hold `like`, in the order asked."""
        self.browser.evaluate("1")  # so that what the tab has reported is all in
        return [sent["request"]["url"].removeprefix(self.address)
                for sent in self.browser.reported("Network.requestWillBeSent")
                if like in sent["request"]["url"] and sent["request"]["url"].startswith(self.address)]

    def test_a_scene_waits_with_a_turning_wheel_for_art_that_is_late(self):
        wheel = "document.getElementById('waiting')?.hidden"
        self.browser.call("Network.setBlockedURLs", urls=["*art-hub@*"])
        self.open(TABLET)
        self.wait_until(f"{wheel} === false")
        self.keep_screenshot("waiting")
        self.browser.call("Network.setBlockedURLs", urls=[])
        self.wait_until(wheel)
        walk.settled_screen(self, "van")
        self.assertIn("asked for again", " ".join(self.browser.console("warning")))

    def test_a_level_waits_with_a_turning_wheel_for_words_that_are_late(self):
        wheel = "document.getElementById('waiting')?.hidden"
        self.browser.call("Network.setBlockedURLs", urls=["*audio_group_level-*"])
        self.open(TABLET)
        self.wait_for_the_game()
        select = walk.walk_to_the_select(self)
        walk.tap_away_from(self, select, walk.PLAY_BUTTON)
        self.wait_until(f"{wheel} === false")
        time.sleep(2)  # the level's art is here by now
        self.assertFalse(self.browser.evaluate(wheel))
        self.assertLess(mean(self.glance()), 10, "the level waits in black")
        self.keep_screenshot("waiting")
        self.browser.call("Network.setBlockedURLs", urls=[])
        self.wait_until(wheel)
        walk.wait_for("the level", lambda: mean(glance := self.glance()) > 100 and walk.is_another_screen(glance, select))
        self.assertIn("asked for again", " ".join(self.browser.console("warning")))

    def first_visit_on_a_slow_line(self, device):
        """A benchmark: it reports when a first visit at 10 Mbit/s and 40 ms has the hub at rest, what it has fetched by
        then, and whether the turning wheel showed on the way, as it does when a scene's art is late."""
        megabit = 1e6 / 8
        self.browser.call("Network.setCacheDisabled", cacheDisabled=True)
        self.browser.call("Network.emulateNetworkConditions", offline=False, latency=40,
                          downloadThroughput=10 * megabit, uploadThroughput=10 * megabit)
        width, height, density, view = device
        began = time.monotonic()
        self.open(device[:3] + (view[1],), WATCH_THE_WHEEL)
        self.scale = min(width / view[0], height / view[1])
        self.glance = lambda: self.glance_at_the_picture(view)
        self.wait_for_the_game()
        van = walk.walk_to_the_van(self)
        to_the_hub = time.monotonic() - began
        before_the_hub = self.fetched_by(to_the_hub)
        plain = sum(size for name, (_, _, size) in before_the_hub.items() if name.startswith("art-") and "@1." in name)
        art = [f"{name.split('.')[0]} {asked:.1f}-{come:.1f}"
               for name, (asked, come, _) in sorted(before_the_hub.items(), key=lambda file: file[1])
               if name.startswith("art-")]
        print(f"\nfirst visit of {width}x{height} at {density}x, 10 Mbit/s: the hub at rest by {to_the_hub:.1f} s, "
              f"{sum(size for _, _, size in before_the_hub.values()) / 1e6:.2f} MB on the wire by then, "
              f"{plain / 1e3:.0f} KB of it plain art; the wheel shown at {self.browser.evaluate('wheel_shown')} s; "
              f"the art by then, asked for and come in seconds: {', '.join(art)}", file=sys.stderr)
        walk.tap_away_from(self, van, walk.ROAD_SIGN)
        self.assertEqual(self.browser.console("error"), [])

    def test_first_visit_of_a_phone_on_a_slow_line(self):
        self.first_visit_on_a_slow_line(UPRIGHT_PHONE_AT_3)

    def test_first_visit_of_a_tablet_on_a_slow_line(self):
        self.first_visit_on_a_slow_line(TABLET_ON_ITS_SIDE_AT_2)

    def test_first_visit_of_a_plain_tablet_on_a_slow_line(self):
        self.first_visit_on_a_slow_line(TABLET[:3] + ((540, TABLET[3]),))

    def test_a_level_on_a_slow_line_shows_once_its_words_are_here(self):
        """A benchmark: it reports how long the level takes to show after the tap that starts it, at 3 Mbit/s and 60 ms.
        Its first word is heard, so its recordings have come before it shows."""
        megabit = 1e6 / 8
        self.browser.call("Network.setCacheDisabled", cacheDisabled=True)
        self.browser.call("Network.emulateNetworkConditions", offline=False, latency=60,
                          downloadThroughput=3 * megabit, uploadThroughput=3 * megabit)
        self.open(TABLET)
        self.wait_for_the_game()
        select = walk.walk_to_the_select(self)
        tapped = time.monotonic()
        walk.tap_away_from(self, select, walk.PLAY_BUTTON)
        walk.wait_for("the level", lambda: mean(glance := self.glance()) > 100 and walk.is_another_screen(glance, select))
        shown = time.monotonic()
        sent = {asked["requestId"]: asked["request"]["url"].rsplit("/", 1)[-1]
                for asked in self.browser.reported("Network.requestWillBeSent")}
        words = {request for request, name in sent.items() if name.startswith("audio_group_level-")}
        arrived = {done["requestId"] for done in self.browser.reported("Network.loadingFinished")}
        self.keep_screenshot("level")
        print(f"\nthrottled level: it shows {shown - tapped:.1f} s after the tap, with the recordings of "
              f"{sorted(sent[request].split('.')[0] for request in words & arrived)} here", file=sys.stderr)
        self.assertTrue(words, "the level's recordings were asked for before it showed")
        self.assertLessEqual(words, arrived, "the level's recordings were here before it showed")
        self.assertEqual(self.browser.console("error"), [])

    def fetched_by(self, seconds):
        """The site's files that had come by then, counted from the first request and by the browser's clock, with the
        moments that each was asked for and came, and its bytes on the wire."""
        sent = {asked["requestId"]: asked for asked in self.browser.reported("Network.requestWillBeSent")
                if asked["request"]["url"].startswith(self.address)}
        began = min(asked["timestamp"] for asked in sent.values())
        return {sent[done["requestId"]]["request"]["url"].rsplit("/", 1)[-1]:
                (sent[done["requestId"]]["timestamp"] - began, done["timestamp"] - began, done["encodedDataLength"])
                for done in self.browser.reported("Network.loadingFinished")
                if done["requestId"] in sent and done["timestamp"] - began <= seconds}

if __name__ == "__main__":
    unittest.main()
