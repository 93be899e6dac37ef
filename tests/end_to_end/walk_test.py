"""The walk's own eye for a screen at rest, on glances such as a busy machine gives it: frames that come seldom, a fade
that stands still between them, and film grain that is new in every frame."""

import itertools
import random
import time
import unittest
from unittest import mock

import walk

COLUMNS, ROWS = walk.GRID
PICTURE = [random.Random(0).randrange(40, 250) for _ in range(COLUMNS * ROWS * 3)]


def frame(number, light=1.0, moved=0.0):
    """The picture as the game draws it in one frame: at a share of its light, with that frame's grain, and with a
    share of it, such as a cloud or a bird, somewhere else."""
    grain = random.Random(number)
    elsewhere = int(moved * len(PICTURE))
    return [min(255, max(0, round((255 - value if i < elsewhere else value) * light) + grain.randint(-4, 4)))
            for i, value in enumerate(PICTURE)]


class Walk(unittest.TestCase):
    def test_a_screen_is_at_rest_only_once_its_light_has_stopped_changing_in_frames_drawn_since(self):
        cases = {
            "a screen at rest": ([frame(n) for n in range(6)], True),
            "a screen at rest where something moves": ([frame(n, moved=0.01 * n) for n in range(6)], True),
            "a slow fade that stands still between frames": ([frame(1, 0.6)] * 6, False),
            "a whole picture that the game has not drawn again": ([frame(1)] * 6, False),
            "a fade's last frame in the second": ([frame(1, 0.96)] * 3 + [frame(2)] * 3, False),
            "a fade that has begun to darken": ([frame(1)] * 3 + [frame(2, 0.96)] * 3, False),
            "a fade in small steps": ([frame(n, 0.8 + 0.04 * n) for n in range(6)], False),
            "a dark screen": ([frame(n, 0.3) for n in range(6)], False),
        }
        for name, (glances, at_rest) in cases.items():
            with self.subTest(name):
                self.assertEqual(walk.is_at_rest(glances), at_rest)


class Screens:
    """A player whose screen shows each picture in turn for its seconds, drawn again in every glance."""

    def __init__(self, *shown):
        self.shown, self.start, self.drawn = shown, time.monotonic(), itertools.count()

    def glance(self):
        elapsed = time.monotonic() - self.start
        for seconds, picture in self.shown:
            if elapsed < seconds or picture is self.shown[-1][1]:
                return picture(next(self.drawn))
            elapsed -= seconds

    def keep_screenshot(self, name):
        pass


LOGO = frame
VAN = lambda number: frame(number, moved=0.5)


@mock.patch.multiple(walk, REST=0.4, LOGO_AT_MOST=2)
class WalkToTheVan(unittest.TestCase):
    def test_the_van_is_the_screen_after_the_logo(self):
        self.assertFalse(walk.is_another_screen(walk.walk_to_the_van(Screens((1.5, LOGO), (0, VAN))), VAN(0)))

    def test_a_logo_that_went_by_unseen_leaves_the_van_as_the_first_screen_at_rest(self):
        self.assertFalse(walk.is_another_screen(walk.walk_to_the_van(Screens((0, VAN))), VAN(0)))


if __name__ == "__main__":
    unittest.main()
