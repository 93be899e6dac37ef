"""Plays the real executables in a real window, under Xvfb and with pointer events from xdotool.

usage: desktop_test.py BUILD_FOLDER [TEST_NAME ...]
"""

import json
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib
from pathlib import Path

import walk

BUILD = Path(sys.argv.pop(1)).resolve()
OTHERS_LEAKS = Path(__file__).resolve().parents[1] / "support/others_leaks.txt"
# Under the sanitizers, the leak checker stops every thread when the game exits. Its own tracer has been seen to crash
# when the game is stopped this early in its start; then nothing was checked, and the run is worth one more.
LEAK_CHECKER_FAULT = "LeakSanitizer has encountered a fatal error"
WIDTH, HEIGHT, SCALE = 1280, 720, 2
SILENT = "brindlecart: there is no sound device, so the game is silent"
NOTICE_IN_SWEDISH = ("The Brindlecart är redan öppet",
                     "Det här fönstret öppnas när det andra spelet stängs, med allt som har vunnits.")
NOTICE_IN_ENGLISH = ("The Brindlecart is already open",
                     "This one opens when the other game is closed, with everything that has been won.")


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"".join(b"\0" + row for row in rows), 1)) + chunk(b"IEND", b""))


PALM = (-300, 160)  # game pixels from the middle, low on the left


class ScriptedFingers(walk.Fingers):
    """Writes the lines that the game's finger script reads."""

    def __init__(self, script):
        super().__init__()
        self.script = script

    def send(self, kind, finger, place):
        x, y = (WIDTH / 2 + place[0] * SCALE) / WIDTH, (HEIGHT / 2 + place[1] * SCALE) / HEIGHT
        with self.script.open("a") as lines:
            lines.write(f"{kind} {finger} {x:.5f} {y:.5f}\n")
        time.sleep(walk.FINGER_STEP)

    def put(self, finger, place):
        self.send("down", finger, place)

    def move(self, finger, place):
        self.send("move", finger, place)

    def lift(self, finger, place=(0, 0)):
        self.send("up", finger, place)


class PrivateMounts:
    """A mount namespace of the test's own, held open by a sleeping process, so that the saves can lie on a small or a
    read-only file system that vanishes with the test. Root needs nothing more; anyone else needs user namespaces."""

    def __init__(self, test):
        self.as_owner = [] if os.geteuid() == 0 else ["--user", "--map-root-user"]
        try:
            self.keeper = subprocess.Popen(["unshare", *self.as_owner, "--mount", "--propagation", "private", "sleep",
                                            "infinity"], stderr=subprocess.PIPE)
        except FileNotFoundError:
            test.skipTest("unshare is not installed, so no file system can be mounted for the saves")
        test.addCleanup(self.keeper.communicate)
        test.addCleanup(self.keeper.kill)
        ours = os.readlink("/proc/self/ns/mnt")

        def has_its_own():
            try:
                return os.readlink(f"/proc/{self.keeper.pid}/ns/mnt") != ours
            except OSError:  # it has just ended
                return False

        while self.keeper.poll() is None and not has_its_own():
            time.sleep(0.01)
        if self.keeper.poll() is not None:
            test.skipTest("neither root nor allowed user namespaces, so no file system can be mounted for the saves: "
                          + self.keeper.stderr.read().decode().strip())

    def inside(self):
        """The start of a command that runs in the namespace."""
        entry = ["--user", "--preserve-credentials"] if self.as_owner else []
        return ["nsenter", "--target", str(self.keeper.pid), "--mount", *entry, "--"]

    def run(self, *command):
        subprocess.run([*self.inside(), *command], check=True)

    def path(self, outside):
        """Where the test itself reaches a path as the namespace sees it."""
        return Path(f"/proc/{self.keeper.pid}/root{outside}")


class Desktop(unittest.TestCase):
    def setUp(self):
        self.home = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.home)
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.home), "LANG": "sv_SE.UTF-8",
                            "XDG_DATA_HOME": str(self.home / "data"), "ALSOFT_DRIVERS": "null",
                            "LSAN_OPTIONS": f"suppressions={OTHERS_LEAKS}:print_suppressions=0",
                            "ASAN_OPTIONS": "intercept_tls_get_addr=0"}  # the sanitize test preset says why
        self.saves = self.home / "data/brindlecart"

    def start(self, command, **options):
        process = subprocess.Popen(command, env=self.environment, cwd="/", text=True, **options)
        self.addCleanup(process.__exit__, None, None, None)
        self.addCleanup(process.terminate)
        return process

    def open_display(self, *options):
        server = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nocursor",
                             "-fbdir", self.home, *options], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = f":{int(server.stdout.readline())}"

    def xdotool(self, *words):
        """What xdotool prints, such as the windows that it found."""
        return subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True, stdout=subprocess.PIPE,
                              text=True).stdout

    def rows(self):
        """The screen as red, green and blue. Xvfb keeps it at the end of a file, blue first and four bytes a pixel."""
        stored = (self.home / "Xvfb_screen0").read_bytes()[-WIDTH * HEIGHT * 4:]
        pixels = bytearray(WIDTH * HEIGHT * 3)
        for channel in range(3):
            pixels[channel::3] = stored[2 - channel::4]
        return [pixels[start:start + WIDTH * 3] for start in range(0, len(pixels), WIDTH * 3)]

    def glance(self):
        columns, rows = walk.GRID
        return [value for row in self.rows()[::HEIGHT // rows] for x in range(0, WIDTH, WIDTH // columns)
                for value in row[x * 3:x * 3 + 3]]

    def tap(self, x, y):
        self.xdotool("mousemove", WIDTH // 2 + x * SCALE, HEIGHT // 2 + y * SCALE, "click", 1)

    def keep_screenshot(self, name):
        (BUILD / "screenshots").mkdir(exist_ok=True)
        (BUILD / f"screenshots/{self._testMethodName}-{name}.png").write_bytes(png(self.rows()))

    def play_into_a_level_and_leave(self, executable):
        """Gives what the game said on the way."""
        self.open_display()
        game = self.start([executable], stderr=subprocess.PIPE)
        select = walk.walk_to_the_select(self)
        self.assertEqual(json.loads((self.saves / "ud.json").read_text().rstrip("\0"))["loc"], "sv")

        (self.saves / "ss0.json").unlink()
        walk.start_the_level(self, select)
        self.assertTrue((self.saves / "ss0.json").exists(), "starting a level saves the slot")

        self.xdotool("key", "F1")
        _, said = game.communicate(timeout=walk.PATIENCE)
        self.assertEqual(game.returncode, 0, said)
        return said.splitlines()

    def install(self):
        subprocess.run(["cmake", "--install", BUILD, "--prefix", self.home], stdout=subprocess.DEVNULL, check=True)
        return self.home / "bin/brindlecart"

    def assert_refuses(self, executable, cause):
        game = self.start([executable], stderr=subprocess.PIPE)
        _, said = game.communicate(timeout=walk.PATIENCE)
        self.assertEqual(game.returncode, 1, said)
        self.assertRegex(said, rf"\Abrindlecart: .*{cause}.*\n\Z")

    def test_installed_game(self):
        self.assertEqual(self.play_into_a_level_and_leave(self.install()), [])

    def test_touch_build_without_sound(self):
        self.environment["ALSOFT_DRIVERS"] = "nothing"
        self.assertEqual(self.play_into_a_level_and_leave(BUILD / "brindlecart_touch"), [SILENT])

    def slot_on_disk(self):
        return json.loads((self.saves / "ss0.json").read_text().rstrip("\0"))

    def test_quitting_right_after_a_reward_keeps_it(self):
        """The gallery, whose paintings can be tapped in turn until the named one is hit. What the folder holds the
        moment the card is on disk is what a power cut then would leave; each save counts one more attempt, so the level
        end's own save when it is over is seen to come after it."""
        self.saves.mkdir(parents=True)
        (self.saves / "ss0.json").write_text(walk.SLOT_AT_THE_READING_FOLDER)
        self.open_display()
        game = self.start([BUILD / "brindlecart"], stderr=subprocess.PIPE)
        walk.start_the_level(self, walk.walk_to_the_select(self, walk.GALLERY_CARD))
        at_the_start = self.slot_on_disk()["attempts"]
        walk.win_the_gallerys_card(
            self, lambda: len(self.slot_on_disk().get("read_1_deck_se", {}).get("words", [])) == 4)
        cut_off = Path(self.home, "cut off")
        shutil.copytree(self.saves, cut_off)
        self.assertEqual(json.loads((cut_off / "ss0.json").read_text().rstrip("\0"))["attempts"], at_the_start + 1)
        self.keep_screenshot("reward")
        walk.wait_for("the level end to be over", lambda: self.slot_on_disk()["attempts"] > at_the_start + 1)
        self.assertEqual(self.slot_on_disk()["attempts"], at_the_start + 2)
        self.xdotool("key", "F1")
        _, said = game.communicate(timeout=walk.PATIENCE)
        self.assertEqual((game.returncode, said), (0, ""))

        shutil.rmtree(self.saves)
        shutil.move(cut_off, self.saves)
        game = self.start([BUILD / "brindlecart"], stderr=subprocess.PIPE)
        van = walk.walk_to_the_van(self)
        walk.tap_away_from(self, van, walk.ROAD_SIGN)
        walk.settled_screen(self, "road with the new card", unlike=van)
        self.assertEqual(len(self.slot_on_disk()["read_1_deck_se"]["words"]), 4)
        self.assertEqual(self.cards_on_the_road(), 4, "the road shows the new card")
        self.xdotool("key", "F1")
        game.communicate(timeout=walk.PATIENCE)

    def cards_on_the_road(self):
        left, right, height = walk.GALLERY_PIPS
        row = self.rows()[HEIGHT // 2 + height * SCALE]
        return walk.cards_in_a_line(row[(WIDTH // 2 + left * SCALE) * 3:(WIDTH // 2 + right * SCALE) * 3])

    def test_a_second_game_on_the_same_saves_waits_for_the_first(self):
        """Its notice is whole, and in the language of the first game's settings, Swedish here, where the locale can
        write Swedish letters, else in English. The Swedish
        locale is made for the test, and kept away where it is not to be found. A waiting game that is ended takes its
        notice with it, whether its button was pressed or not; the last one starts by itself once the first is closed,
        and its notice goes. The display is kept between its clients, which come and go."""
        self.open_display("-noreset")
        first = self.start([BUILD / "brindlecart"], stderr=subprocess.PIPE)
        walk.walk_to_the_van(self)
        kept = {path.name: path.read_bytes() for path in self.saves.iterdir()}

        locales, nowhere = self.home / "locales", self.home / "no locales"
        locales.mkdir()
        nowhere.mkdir()
        subprocess.run(["localedef", "-i", "sv_SE", "-f", "UTF-8", locales / "sv_SE.UTF-8"], check=True)
        surroundings = [({"LANG": "sv_SE.UTF-8", "LOCPATH": str(nowhere)}, NOTICE_IN_ENGLISH),
                        ({"LANG": "C.UTF-8"}, NOTICE_IN_SWEDISH),  # the settings' language, over the system's
                        ({"LANG": "C", "LANGUAGE": "sv"}, NOTICE_IN_ENGLISH),
                        ({"LANG": "C.UTF-8", "LANGUAGE": "sv"}, NOTICE_IN_SWEDISH),
                        ({"LANG": "sv_SE.UTF-8", "LOCPATH": str(locales)}, NOTICE_IN_SWEDISH)]
        plain = dict(self.environment)
        for number, (variables, (title, text)) in enumerate(surroundings):
            with self.subTest(**variables):
                self.environment = plain | variables
                second = self.start([BUILD / "brindlecart"], stderr=subprocess.PIPE)
                self.environment = plain
                self.assertTrue(select.select([second.stderr], [], [], walk.PATIENCE)[0], "the second says nothing")
                self.assertRegex(second.stderr.readline(),
                                 rf"\Abrindlecart: the game is already running with the progress in {self.saves}, so "
                                 rf"this one waits until that one is closed\n\Z")
                notices = walk.wait_for("the notice", self.notices)
                self.assertEqual([name for _, name in notices], [title])
                window = notices[0][0]
                time.sleep(1)
                self.keep_screenshot(f"notice-{number}")
                # The window is as wide as its text, which takes more than 5 pixels a letter when it is whole.
                width = int(self.xdotool("getwindowgeometry", "--shell", window).split("WIDTH=")[1].split()[0])
                self.assertGreater(width, 5 * len(text), "the notice's text is cut short")
                if number == 0:
                    self.xdotool("key", "--window", window, "Return")
                    walk.wait_for("the notice to go at its button", lambda: not self.notices())
                if variables is not surroundings[-1][0]:
                    second.terminate()
                    second.communicate(timeout=walk.PATIENCE)
                    self.assertEqual(second.returncode, -signal.SIGTERM)
                    walk.wait_for("the ended game's notice to go", lambda: not self.notices())
        time.sleep(3)
        self.assertEqual({path.name: path.read_bytes() for path in self.saves.iterdir()}, kept)
        self.assertTrue(self.notices(), "the notice went while the other game was open")

        self.xdotool("key", "F1")
        _, said = first.communicate(timeout=walk.PATIENCE)
        self.assertEqual((first.returncode, said), (0, ""))
        walk.wait_for("the notice to go by itself", lambda: not self.notices())
        walk.walk_to_the_van(self)
        self.xdotool("key", "F1")
        _, said = second.communicate(timeout=walk.PATIENCE)
        self.assertEqual((second.returncode, said), (0, ""))
        for path in self.saves.iterdir():
            self.assertRegex(path.name, r"\A(ud|ss[012]|input_system)\.json(\.previous)?\Z")

    def test_a_pipe_in_the_place_of_the_settings_keeps_no_waiting_game_from_its_notice(self):
        """The waiting game looks for the language of the first one's settings, and leaves alone what is no file."""
        self.open_display()
        self.start([BUILD / "brindlecart"])
        walk.walk_to_the_van(self)
        for name in ("ud.json", "ud.json.previous"):
            (self.saves / name).unlink(missing_ok=True)
        os.mkfifo(self.saves / "ud.json")
        self.start([BUILD / "brindlecart"], stderr=subprocess.DEVNULL)
        notices = walk.wait_for("the notice", self.notices)
        self.assertIn(notices[0][1], (NOTICE_IN_SWEDISH[0], NOTICE_IN_ENGLISH[0]))

    def test_a_slot_that_is_missing_or_cannot_be_used_goes_on_from_its_previous_copy(self):
        """A file too large to read, a hand edit that gives a member the wrong type, and a file that is gone, as when a
        grown-up removed it. Each bad one is kept aside untouched, the friends and hats won by the previous copy are in
        play, and the saves that follow never put the bad file or the start values in the previous copy's place."""
        self.open_display("-noreset")
        won = [0, 1, 2, 3, 9, 17, 30]
        previous = json.dumps({"attempts": 5, "unlocked": {"char_hats": won}}) + "\0"
        cases = {"too large": b"{" + b" " * (16 << 20) + b"}", "wrong type": b'{"unlocked": 5, "attempts": 40}\0',
                 "missing": None}
        for case, bad in cases.items():
            with self.subTest(case):
                shutil.rmtree(self.saves, ignore_errors=True)
                self.saves.mkdir(parents=True)
                if bad is not None:
                    (self.saves / "ss0.json").write_bytes(bad)
                (self.saves / "ss0.json.previous").write_text(previous)
                game = self.start([BUILD / "brindlecart"], stderr=subprocess.PIPE)
                select = walk.walk_to_the_select(self)
                self.assertEqual((self.slot_on_disk()["attempts"], self.slot_on_disk()["unlocked"]["char_hats"]),
                                 (5, won))
                walk.start_the_level(self, select)
                walk.wait_for("the level's save", lambda: self.slot_on_disk()["attempts"] == 6)
                self.xdotool("key", "F1")
                _, said = game.communicate(timeout=walk.PATIENCE)
                self.assertEqual(game.returncode, 0, said)
                if bad is None:
                    self.assertEqual(said, f"brindlecart: {self.saves}/ss0.json is missing, so the game goes on from "
                                           f"its previous copy, {self.saves}/ss0.json.previous\n")
                else:
                    self.assertIn(f"brindlecart: {self.saves}/ss0.json is damaged and is kept as "
                                  f"{self.saves}/ss0.json.damaged\n", said)
                    self.assertEqual((self.saves / "ss0.json.damaged").read_bytes(), bad)
                self.assertEqual(self.slot_on_disk()["unlocked"]["char_hats"], won)
                kept = json.loads((self.saves / "ss0.json.previous").read_text().rstrip("\0"))
                self.assertEqual((kept["attempts"], kept["unlocked"]["char_hats"]), (5, won))

    def notices(self):
        """The windows and names of the second game's notices. xdotool cannot read a name that is given as UTF-8. A
        window that goes while the windows are listed makes the listing fail, and then they are listed again."""
        for tries_left in reversed(range(20)):
            listing = subprocess.run(["xwininfo", "-root", "-children"], env=self.environment | {"LC_ALL": "C.UTF-8"},
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            if listing.returncode == 0 or not tries_left:
                break
            time.sleep(0.05)
        self.assertEqual(listing.returncode, 0, listing.stderr)
        return re.findall(r'^\s*(0x[0-9a-f]+) "(The Brindlecart .+)":', listing.stdout, re.MULTILINE)

    def start_and_stop_at_once(self, folder, settings=None):
        """Starts the game afresh, or on the settings given, stops it as soon as it has saved its files, and gives what
        it said."""
        for made in (self.home / ".local", self.home / "data"):
            shutil.rmtree(made, ignore_errors=True)
        if settings is not None:
            folder.mkdir(parents=True)
            (folder / "ud.json").write_text(json.dumps(settings) + "\0")
        game = self.start([BUILD / "brindlecart"], stderr=subprocess.PIPE)
        walk.wait_for("the saved slots", (folder / "ss2.json").exists)
        game.terminate()
        return game.communicate(timeout=walk.PATIENCE)[1]

    def view_share(self, box, looks):
        """The share of the pixels in a box of the 640 x 360 view that look so."""
        left, top, right, bottom = (SCALE * edge for edge in box)
        rows = self.rows()[top:bottom]
        pixels = [row[x * 3:x * 3 + 3] for row in rows for x in range(left, right)]
        return sum(map(looks, pixels)) / len(pixels)

    def cog_is_marked(self):
        """The gold badge at the cog's upper right, which in a level lies left of the house."""
        def gold(rgb):
            return rgb[0] > 200 and 150 < rgb[1] < 225 and rgb[2] < 110

        return self.view_share((563, 18, 570, 25), gold) > 0.5

    def says_why_above_the_rows(self):
        """Above the first row of the settings, where nothing else is drawn, white letters stand out of the dark."""
        return self.view_share((150, 38, 490, 74), lambda rgb: min(rgb) > 190) > 0.02

    def shows_the_swedish_flag(self):
        """The language row's value: of the three flags, only the Swedish one has a yellow cross."""
        def yellow(rgb):
            return rgb[0] > 200 and rgb[1] > 170 and rgb[2] < 90

        return self.view_share((380, 80, 414, 102), yellow) > 0.1

    def open_settings(self):
        self.xdotool("key", "Escape")
        walk.wait_for("the settings over the darkened game", lambda: walk.mean(self.glance()) < 40)
        time.sleep(0.5)

    def saving_fails_and_goes_on(self, mounts, break_the_saves, mend_the_saves, cause):
        """Plays into a level, where the start's save fails; the cog is marked and the settings say why. Once the saves
        are mended, closing the settings after a change of language saves the slot, and the mark goes."""
        self.open_display()
        game = self.start([*mounts.inside(), BUILD / "brindlecart"], stderr=subprocess.PIPE)
        select = walk.walk_to_the_select(self)
        slot = mounts.path(self.saves / "ss0.json")
        attempts_before = json.loads(slot.read_text().rstrip("\0"))["attempts"]
        self.assertFalse(self.cog_is_marked())

        break_the_saves()
        walk.start_the_level(self, select)
        self.assertEqual(json.loads(slot.read_text().rstrip("\0"))["attempts"], attempts_before)
        walk.wait_for("the mark on the cog", self.cog_is_marked)
        self.keep_screenshot("marked")
        self.open_settings()
        self.assertTrue(self.says_why_above_the_rows())
        self.keep_screenshot("says why")

        mend_the_saves()
        self.assertTrue(self.shows_the_swedish_flag())
        self.xdotool("key", "Right")
        walk.wait_for("the language to change", lambda: not self.shows_the_swedish_flag())  # before it closes
        self.xdotool("key", "Escape")
        walk.wait_for("the slot to be saved",
                      lambda: json.loads(slot.read_text().rstrip("\0"))["attempts"] == attempts_before + 2)
        time.sleep(1)
        walk.settled_screen(self, "saved")  # the level has started again in the new language
        self.assertFalse(self.cog_is_marked())
        self.open_settings()
        self.assertFalse(self.says_why_above_the_rows())
        self.keep_screenshot("nothing to say")

        self.xdotool("key", "F1")
        _, said = game.communicate(timeout=walk.PATIENCE)
        self.assertEqual(game.returncode, 0, said)
        self.assertTrue(said, "the failure is not in the log")
        for line in said.splitlines():
            self.assertRegex(line, rf"\Abrindlecart: cannot save {self.saves}/.*: {cause}\Z")

    def test_a_full_disk_is_shown_and_saving_goes_on(self):
        mounts = PrivateMounts(self)
        self.saves.mkdir(parents=True)
        mounts.run("mount", "-t", "tmpfs", "-o", "size=1m", "brindlecart-saves", self.saves)
        filler = mounts.path(self.saves / "filler")

        def fill():
            with filler.open("wb", buffering=0) as written:
                with self.assertRaises(OSError):
                    while True:
                        written.write(bytes(4096))

        self.saving_fails_and_goes_on(mounts, fill, filler.unlink, "No space left on device")

    def test_a_read_only_folder_is_shown_and_saving_goes_on(self):
        mounts = PrivateMounts(self)
        self.saves.mkdir(parents=True)
        mounts.run("mount", "--bind", self.saves, self.saves)
        self.saving_fails_and_goes_on(mounts, lambda: mounts.run("mount", "-o", "remount,bind,ro", self.saves),
                                      lambda: mounts.run("mount", "-o", "remount,bind,rw", self.saves),
                                      "Read-only file system")

    def close_settings(self):
        """Closing them saves the settings, and with them each file whose last save met a trouble."""
        self.xdotool("key", "Escape")
        walk.wait_for("the game to go on", lambda: walk.mean(self.glance()) > 60)
        time.sleep(1)

    def into_the_level(self, *command):
        """Starts the game and plays until the level's start has saved, or tried to."""
        self.open_display()
        game = self.start([*command, BUILD / "brindlecart"], stderr=subprocess.PIPE)
        walk.start_the_level(self, walk.walk_to_the_select(self))
        return game

    def quit(self, game):
        """Gives what the game said."""
        self.xdotool("key", "F1")
        _, said = game.communicate(timeout=walk.PATIENCE)
        self.assertEqual(game.returncode, 0, said)
        return said

    def test_a_save_folder_that_could_not_be_made_at_the_start_is_made_and_taken_by_a_later_save(self):
        """A file lies where the folder is to be made. Once a grown-up has taken it away, the next save makes the
        folder, saves each file there, and holds it against a second game."""
        self.saves.parent.mkdir(parents=True)
        self.saves.write_text("in the way")
        game = self.into_the_level()
        self.the_settings_say_why()

        self.saves.unlink()
        self.close_settings()
        names = {"ud.json", "input_system.json", "ss0.json", "ss1.json", "ss2.json"}
        walk.wait_for("the files in the new folder", lambda: {path.name for path in self.saves.iterdir()} == names)
        self.assertEqual(self.slot_on_disk()["attempts"], 1, "the level's start, saved at last")
        walk.wait_for("the mark to go", lambda: not self.cog_is_marked())

        second = self.start([BUILD / "brindlecart"], stderr=subprocess.PIPE)
        self.assertTrue(select.select([second.stderr], [], [], walk.PATIENCE)[0], "the second says nothing")
        self.assertIn("the game is already running with the progress in", second.stderr.readline())
        second.kill()
        second.communicate(timeout=walk.PATIENCE)
        said = self.quit(game).splitlines()
        self.assertTrue(said)
        self.assertEqual(said[0], f"brindlecart: cannot keep other copies of the game away from {self.saves}: "
                                  f"Not a directory")
        for line in said[1:]:
            self.assertRegex(line, rf"\Abrindlecart: cannot save {self.saves}/.*: Not a directory\Z")

    def test_a_save_folder_taken_away_while_the_game_runs_is_never_written_blind(self):
        """A grown-up moves the folder away: the next save makes a new one, which the game holds against a second game,
        and the moved one keeps what it had. Then a copy of it is put back in the folder's place: the game saves
        nothing more there, and the settings say that its folder was replaced."""
        game = self.into_the_level()
        attempts = self.slot_on_disk()["attempts"]
        moved, taken = self.home / "moved", self.home / "taken"
        self.saves.rename(moved)
        kept = self.files_in(moved)
        self.assertIn("ss0.json.previous", kept)

        self.open_settings()
        self.xdotool("key", "Right")
        walk.wait_for("the language to change", lambda: not self.shows_the_swedish_flag())
        self.xdotool("key", "Escape")
        walk.wait_for("the slot to be saved in a new folder", lambda: (self.saves / "ss0.json").exists())
        walk.wait_for("the level's start, saved again", lambda: self.slot_on_disk()["attempts"] == attempts + 1)
        self.assertEqual(json.loads((self.saves / "ud.json").read_text().rstrip("\0"))["loc"], "en")
        self.assertEqual(self.files_in(moved), kept, "the moved folder is not written")
        walk.settled_screen(self, "saved")
        self.assertFalse(self.cog_is_marked())

        second = self.start([BUILD / "brindlecart"], stderr=subprocess.PIPE)
        self.assertTrue(select.select([second.stderr], [], [], walk.PATIENCE)[0], "the second says nothing")
        self.assertIn("the game is already running with the progress in", second.stderr.readline())
        second.kill()
        second.communicate(timeout=walk.PATIENCE)
        walk.wait_for("the killed game's notice to go", lambda: not self.notices())

        self.saves.rename(taken)
        shutil.copytree(moved, self.saves)
        self.open_settings()
        self.close_settings()
        self.the_settings_say_why()
        self.assertEqual(self.files_in(self.saves), kept, "the copy put back is not written")
        self.assertEqual(self.quit(game).splitlines(), [
            f"brindlecart: {self.saves} is no longer the save folder that the game opened",
            f"brindlecart: {self.saves} is no longer the save folder that the game opened",
            f"brindlecart: another folder has been put in the place of {self.saves}, or the one that was moved away put "
            f"back, so this one saves nothing more there"])

    def the_settings_say_why(self):
        """Once the cog is marked, the settings show the saving line above their rows."""
        walk.wait_for("the mark on the cog", self.cog_is_marked)
        self.open_settings()
        self.assertTrue(self.says_why_above_the_rows())
        self.keep_screenshot("says why")

    def change_the_language_and_play_on(self, is_saved=None):
        """Closing the settings after a change of language, between Swedish and British English, starts the level
        again, which saves the slot."""
        self.open_settings()
        flag = self.shows_the_swedish_flag()
        self.xdotool("key", "Right" if flag else "Left")
        walk.wait_for("the language to change", lambda: self.shows_the_swedish_flag() != flag)
        self.xdotool("key", "Escape")
        if is_saved:
            walk.wait_for("the level's start to be saved", is_saved)
        walk.settled_screen(self, "played on")

    def test_a_copy_put_back_into_the_folder_while_the_game_runs_is_not_saved_over(self):
        """As `cp -a kept/. brindlecart/` does, which keeps the folder itself: the game writes none of the files that
        the copy changed, nor their previous copies, says so in the settings, and plays on; started again, it goes on
        from the copy."""
        game = self.into_the_level()
        kept = self.home / "kept"
        subprocess.run(["cp", "-a", self.saves, kept], check=True)
        attempts = self.slot_on_disk()["attempts"]
        self.change_the_language_and_play_on(lambda: self.slot_on_disk()["attempts"] == attempts + 1)
        self.assertFalse(self.cog_is_marked())

        subprocess.run(["cp", "-a", f"{kept}/.", self.saves], check=True)
        put_back = self.files_in(self.saves)
        self.assertEqual({name: put_back.get(name) for name in self.files_in(kept)}, self.files_in(kept))
        self.change_the_language_and_play_on()
        self.the_settings_say_why()
        self.assertEqual(self.files_in(self.saves), put_back, "the copy put back is not written")
        said = self.quit(game).splitlines()
        self.assertEqual(self.files_in(self.saves), put_back)
        self.assertEqual(sorted(said), [
            f"brindlecart: {self.saves}/{name} has been changed or put back by hand since the game last read or saved "
            f"it, so the game saves nothing more over it or over its previous copy" for name in ("ss0.json", "ud.json")])

        game = self.start([BUILD / "brindlecart"], stderr=subprocess.PIPE)
        walk.start_the_level(self, walk.walk_to_the_select(self))
        walk.wait_for("the level's start to be saved", lambda: self.slot_on_disk()["attempts"] == attempts + 1)
        self.assertFalse(self.cog_is_marked())
        self.assertEqual(self.quit(game), "")

    def wait_behind(self, game_options=None):
        """Starts a second game, which waits with its notice in sight."""
        second = self.start([BUILD / "brindlecart"], stderr=subprocess.PIPE, **(game_options or {}))
        self.assertTrue(select.select([second.stderr], [], [], walk.PATIENCE)[0], "the second says nothing")
        self.assertIn("the game is already running with the progress in", second.stderr.readline())
        walk.wait_for("the notice", self.notices)
        return second

    def test_a_waiting_game_is_let_in_only_once_no_game_uses_the_folder_at_its_path(self):
        """A grown-up moves the folder away while a second game waits: the first game goes on in a new folder, which it
        takes before it lets go of the moved one, so the second goes on waiting until the first is closed, and then
        starts with what the first saved in the new one. A waiting game that was started with the hang-up signal
        blocked, as a launcher may leave it, still takes its notice with it when it is killed."""
        first = self.into_the_level()
        blocked = self.wait_behind({"preexec_fn": lambda: signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGHUP})})
        blocked.kill()
        blocked.communicate(timeout=walk.PATIENCE)
        walk.wait_for("the killed game's notice to go", lambda: not self.notices())

        second = self.wait_behind()
        moved = self.home / "moved"
        self.saves.rename(moved)
        kept = self.files_in(moved)
        attempts = self.slot_on_disk_in(moved)["attempts"]
        self.change_the_language_and_play_on(
            lambda: (self.saves / "ss0.json").exists() and self.slot_on_disk()["attempts"] == attempts + 1)
        time.sleep(3)
        self.assertTrue(self.notices(), "the second game was let in beside the first")
        self.assertIsNone(second.poll())
        self.assertEqual(self.files_in(moved), kept)
        in_the_new_folder = self.files_in(self.saves)
        self.assertEqual(json.loads(in_the_new_folder["ud.json"].decode().rstrip("\0"))["loc"], "en")

        self.assertEqual(self.quit(first).splitlines(),
                         [f"brindlecart: {self.saves} is no longer the save folder that the game opened"])
        walk.wait_for("the notice to go by itself", lambda: not self.notices())
        walk.start_the_level(self, walk.walk_to_the_select(self))
        walk.wait_for("the second game's save", lambda: self.slot_on_disk()["attempts"] == attempts + 2)
        self.assertFalse(self.cog_is_marked())
        self.assertEqual(json.loads((self.saves / "ud.json").read_text().rstrip("\0"))["loc"], "en")
        self.assertEqual(self.files_in(moved), kept)
        self.xdotool("key", "F1")
        _, said = second.communicate(timeout=walk.PATIENCE)
        self.assertEqual((second.returncode, said), (0, ""))

    def slot_on_disk_in(self, folder):
        return json.loads((folder / "ss0.json").read_text().rstrip("\0"))

    @staticmethod
    def files_in(folder):
        return {path.name: path.read_bytes() for path in folder.iterdir()}

    def test_a_slot_damaged_with_its_previous_copy_starts_anew_and_the_settings_say_so_all_along(self):
        self.saves.mkdir(parents=True)
        (self.saves / "ss0.json").write_text('{"unlocked": 5, "attempts": 40}\0')
        (self.saves / "ss0.json.previous").write_text('{"attempts": 39')
        game = self.into_the_level()
        self.assertEqual(self.slot_on_disk()["attempts"], 1, "a slot that starts anew")
        self.the_settings_say_why()
        self.close_settings()
        time.sleep(1)
        self.assertTrue(self.cog_is_marked(), "the saves that got through since do not take it away")
        said = self.quit(game)
        self.assertEqual((self.saves / "ss0.json.damaged").read_text(), '{"unlocked": 5, "attempts": 40}\0')
        self.assertEqual((self.saves / "ss0.json.previous.damaged").read_text(), '{"attempts": 39')
        self.assertIn(f"{self.saves}/ss0.json.previous is damaged and is kept as "
                      f"{self.saves}/ss0.json.previous.damaged\n", said)

    def test_a_trouble_that_one_file_met_stays_while_another_saves(self):
        """The slot's file is a mount point, which no save can rename a new file onto, while the settings beside it
        save. The mark stays until the slot has saved, which the next save of the settings tries again."""
        mounts = PrivateMounts(self)
        self.saves.mkdir(parents=True)
        (self.saves / "ss0.json").write_text("{}\0")
        mounts.run("mount", "--bind", self.saves / "ss0.json", self.saves / "ss0.json")
        game = self.into_the_level(*mounts.inside())
        walk.wait_for("the mark on the cog", self.cog_is_marked)
        settings_saved = (self.saves / "ud.json").stat().st_mtime_ns
        self.open_settings()
        self.close_settings()
        self.assertGreater((self.saves / "ud.json").stat().st_mtime_ns, settings_saved, "the settings saved")
        self.assertTrue(self.cog_is_marked(), "the slot did not")
        self.keep_screenshot("still marked")

        mounts.run("umount", self.saves / "ss0.json")
        self.open_settings()
        self.close_settings()
        walk.wait_for("the mark to go", lambda: not self.cog_is_marked())
        self.assertEqual(self.slot_on_disk()["attempts"], 1, "the level's start, saved at last")
        for line in self.quit(game).splitlines():
            self.assertRegex(line, rf"\Abrindlecart: cannot save {self.saves}/ss0.json: Device or resource busy\Z")

    def test_the_language_and_the_save_folder_follow_the_surroundings(self):
        """This machine has no locale but C installed, which the game needs not: it reads the settings' names."""
        self.open_display("-noreset")
        share = self.home / ".local/share/brindlecart"
        english, us_english, swedish = 0, 1, 2
        cases = [
            ({"LANG": "en_US.UTF-8", "LC_ALL": "sv_SE.UTF-8"}, swedish, share),
            ({"LANG": "en_US.UTF-8", "LC_MESSAGES": "sv_SE.UTF-8"}, swedish, share),
            ({"LANG": "en_US.UTF-8", "LANGUAGE": "sv:en"}, swedish, share),
            ({"LANG": "sv_SE.UTF-8", "LC_ALL": "en_GB.UTF-8"}, english, share),
            ({"LANG": "C", "LANGUAGE": "sv"}, english, share),
            ({"LANG": "en_US.UTF-8"}, us_english, share),
            ({"LANG": "sv_SE.UTF-8", "LANGUAGE": "en_US:en"}, us_english, share),
            ({"LANG": "en_US.UTF-8", "LANGUAGE": "en_GB:en_US"}, english, share),
            ({"LANG": "en_US.UTF-8", "LANGUAGE": "en"}, english, share),
            ({"LANG": "C", "LANGUAGE": "en_US"}, english, share),
            ({"LANG": "sv_SE.UTF-8", "XDG_DATA_HOME": str(self.home / "data")}, swedish, self.saves),
            ({"LANG": "sv_SE.UTF-8", "XDG_DATA_HOME": ""}, swedish, share),
            ({"LANG": "sv_SE.UTF-8", "XDG_DATA_HOME": "data"}, swedish, share),
        ]
        plain = {name: value for name, value in self.environment.items() if name not in ("LANG", "XDG_DATA_HOME")}

        def first_settings(variables, folder, settings=None):
            self.environment = plain | variables
            said = self.start_and_stop_at_once(folder, settings)
            if LEAK_CHECKER_FAULT in said:
                said = self.start_and_stop_at_once(folder, settings)
            self.assertEqual(said, "")
            return json.loads((folder / "ud.json").read_text().rstrip("\0"))

        for variables, language, folder in cases:
            with self.subTest(**variables):
                settings = first_settings(variables, folder)
                self.assertEqual((settings["lang_setting"], settings["loc"]),
                                 (language, "sv" if language == swedish else "en"))
                self.assertEqual(sorted(path.name for path in self.home.iterdir() if path.name[0] != "X"),
                                 [folder.relative_to(self.home).parts[0]])
        for language, loc in ((english, "en"), (swedish, "sv")):
            with self.subTest("the stored settings decide", lang_setting=language):
                settings = first_settings({"LANG": "en_US.UTF-8"}, share, {"lang_setting": language, "loc": loc})
                self.assertEqual((settings["lang_setting"], settings["loc"]), (language, loc))

    def test_touch_build_with_a_resting_hand(self):
        """Fingers go through SDL's own queue as the events of a touch screen, which Xvfb cannot have."""
        self.open_display()
        script = self.home / "fingers"
        script.touch()
        self.environment["BRINDLECART_FINGER_SCRIPT"] = str(script)
        game = self.start([BUILD / "brindlecart_touch"], stderr=subprocess.PIPE)
        fingers = ScriptedFingers(script)
        self.tap = fingers.tap
        fingers.put(fingers.palm, PALM)

        walk.play_with_a_resting_hand(self, fingers, (WIDTH // SCALE, HEIGHT // SCALE))

        self.xdotool("key", "F1")
        _, said = game.communicate(timeout=walk.PATIENCE)
        self.assertEqual(game.returncode, 0, said)

    def test_bad_surroundings(self):
        executable = self.install()
        self.environment["SDL_VIDEODRIVER"] = "wayland,x11,offscreen"  # never this machine's own console
        self.assert_refuses(executable, "no display")

        self.open_display("-noreset")
        self.environment["MESA_GLES_VERSION_OVERRIDE"] = "2.0"
        self.assert_refuses(executable, "OpenGL ES 3.0")
        del self.environment["MESA_GLES_VERSION_OVERRIDE"]

        data = self.home / "share/brindlecart"
        (data / "art/common@1-0-0.band").write_text("damaged")
        self.assert_refuses(executable, "common@1-0-0.band is damaged")
        (data / "loc.json").unlink()
        self.assert_refuses(executable, "loc.json")


if __name__ == "__main__":
    unittest.main()
