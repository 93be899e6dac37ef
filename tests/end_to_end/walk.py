"""The way from the logo into a level, for a game that is seen only by its pixels.

A `player` has three methods: `glance()` gives the colours of a coarse grid over the screen as one list of numbers,
`tap(x, y)` takes game pixels from the middle of the view, and `keep_screenshot(name)` is for people to look at.
"""

import itertools
import time
from statistics import fmean as mean

GRID = (24, 16)
PATIENCE = 90  # seconds; a busy machine with no graphics card is slow

ROAD_SIGN = (200, -40)  # beside the level cards, should a second tap come after the glide
FIRST_LEVEL_CARD = (-128, 0)
GALLERY_CARD = (-64, 0)  # the first of the reading folder's two level cards
PLAY_BUTTON = (176, 100)
PAINTINGS = [(-61, 0), (9, 0), (79, 0)]  # where each wall's three hang, once the hero has stopped before it
SLOT_AT_THE_READING_FOLDER = '{"level_folder_num": 2}\0'  # a slot whose road shows the gallery's card
# A line through the pips under the gallery's card on the road, one pip for each card that its deck may hold: where it
# starts, where it ends, and its height.
GALLERY_PIPS = (-114, -14, 78)
FINGER_STEP = 0.05  # seconds between one finger's events, a few frames


def wait_for(what, condition):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.05)
    return result


def changed_share(one, other):
    """Film grain is no change."""
    return mean(abs(a - b) > 10 for a, b in zip(one, other))


def is_another_screen(one, other):
    return changed_share(one, other) > 0.3


def is_at_rest(before, after):
    return mean(after) > 60 and changed_share(before, after) < 0.15


def settled_screen(player, name, unlike=None):
    """Waits for a screen that neither fades nor glides, and is not the one before."""
    def look_twice():
        first = player.glance()
        time.sleep(0.4)
        second = player.glance()
        return is_at_rest(first, second) and (unlike is None or is_another_screen(second, unlike)) and second

    screen = wait_for(f"the {name}", look_twice)
    player.keep_screenshot(name)
    return screen


def tap_away_from(player, screen, place):
    """Buttons wake a moment after they appear, so this tries again until something comes of it."""
    def tap_and_look():
        player.tap(*place)
        time.sleep(0.7)
        return is_another_screen(player.glance(), screen)

    wait_for(f"a tap at {place} to lead somewhere", tap_and_look)


def walk_to_the_van(player):
    logo = settled_screen(player, "logo")
    return settled_screen(player, "van", unlike=logo)


def walk_to_the_select(player, card=FIRST_LEVEL_CARD):
    van = walk_to_the_van(player)
    tap_away_from(player, van, ROAD_SIGN)
    road = settled_screen(player, "road", unlike=van)
    tap_away_from(player, road, card)
    return settled_screen(player, "select", unlike=road)


def start_the_level(player, select):
    tap_away_from(player, select, PLAY_BUTTON)
    wait_for("the level", lambda: mean(glance := player.glance()) > 100 and is_another_screen(glance, select))
    time.sleep(2)
    player.keep_screenshot("level")


def win_the_gallerys_card(player, is_saved):
    """In the gallery, taps the paintings in turn until one of them is the named one and `is_saved()` tells that its
    reward, a card for the deck, has been saved."""
    paintings = itertools.cycle(PAINTINGS)

    def tap_and_look():
        player.tap(*next(paintings))
        time.sleep(0.25)
        return is_saved()

    wait_for("the reward to be saved", tap_and_look)


def cards_in_a_line(pixels):
    """The cards of the gallery's deck, from the red, green and blue along its `GALLERY_PIPS`. The pip of a card is pink
    round a white star, which have as much blue as green; the empty pips and the gaps between have some 30 less."""
    pink_or_white = "".join("x" if blue > green - 8 else " " for green, blue in zip(pixels[1::3], pixels[2::3]))
    return sum(len(pip) > 3 for pip in pink_or_white.split())  # a speck of grain is no pip


class Fingers:
    """Several fingers on a screen, in game pixels from the middle of the view. A kind of screen gives `put`, `move`
    and `lift`; the palm is the first finger, and each later one has a number of its own."""

    palm = 1

    def __init__(self):
        self.next_id = self.palm

    def new(self):
        self.next_id += 1
        return self.next_id

    def tap(self, x, y):
        finger = self.new()
        self.put(finger, (x, y))
        self.lift(finger, (x, y))


def play_with_a_resting_hand(player, fingers, view):
    """With a palm already down, taps its way into a level and slides the house to leave it, while another finger
    comes down in the middle of the slide. `view` is the view's width and height in game pixels; `fingers` are
    `Fingers`."""
    van = walk_to_the_van(player)
    tap_away_from(player, van, ROAD_SIGN)
    road = settled_screen(player, "road", unlike=van)
    tap_away_from(player, road, FIRST_LEVEL_CARD)
    start_the_level(player, settled_screen(player, "select", unlike=road))

    width, height = view
    house = (width / 2 - 45, 32 - height / 2)
    slider = fingers.new()
    fingers.put(slider, house)
    for step in range(1, 13):
        fingers.move(slider, (house[0] - step * (width - 60) / 12, house[1]))
        if step == 4:
            fingers.put(fingers.new(), (0, height / 4))  # it must not take the slide over
    fingers.lift(slider, (house[0] - (width - 60), house[1]))
    wait_for("the road again", lambda: not is_another_screen(player.glance(), road))
    player.keep_screenshot("road again")
