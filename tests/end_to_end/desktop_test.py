"""Plays the real executables in a real window, under Xvfb and with pointer events from xdotool.

usage: desktop_test.py BUILD_FOLDER [TEST_NAME ...]
"""

import json
import os
import shutil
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
WIDTH, HEIGHT, SCALE = 1280, 720, 2
SILENT = "brindlecart: there is no sound device, so the game is silent"


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"".join(b"\0" + row for row in rows), 1)) + chunk(b"IEND", b""))


PALM = (-300, 160)  # game pixels from the middle, low on the left


class Fingers:
    """Writes the lines that the game's finger script reads, in game pixels from the middle of the window."""

    palm = 1

    def __init__(self, script):
        self.script = script
        self.next_id = 2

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

    def new(self):
        self.next_id += 1
        return self.next_id

    def tap(self, x, y):
        finger = self.new()
        self.put(finger, (x, y))
        self.lift(finger, (x, y))


class Desktop(unittest.TestCase):
    def setUp(self):
        self.home = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.home)
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.home), "LANG": "sv_SE.UTF-8",
                            "XDG_DATA_HOME": str(self.home / "data"), "ALSOFT_DRIVERS": "null",
                            "LSAN_OPTIONS": f"suppressions={OTHERS_LEAKS}:print_suppressions=0"}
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
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True)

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

    def test_touch_build_with_a_resting_hand(self):
        """Fingers go through SDL's own queue as the events of a touch screen, which Xvfb cannot have."""
        self.open_display()
        script = self.home / "fingers"
        script.touch()
        self.environment["BRINDLECART_FINGER_SCRIPT"] = str(script)
        game = self.start([BUILD / "brindlecart_touch"], stderr=subprocess.PIPE)
        fingers = Fingers(script)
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
