"""The way from the logo into a level, for a game that is seen only by its pixels.

A `player` has three methods: `glance()` gives the colours of a coarse grid over the screen as one list of numbers,
`tap(x, y)` takes game pixels from the middle of the view, and `keep_screenshot(name)` is for people to look at.
"""

import itertools
import time
from statistics import fmean as mean

GRID = (24, 16)
PATIENCE = 90  # seconds; a busy machine with no graphics card is slow
LOGO_AT_MOST = 45  # seconds that the logo stays on a busy machine, before it gives way to the van
REST = 1  # seconds in which a screen at rest neither fades nor glides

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


def wait_for(what, condition, patience=PATIENCE):
    deadline = time.monotonic() + patience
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


def was_drawn_again(one, other):
    """The film grain is new in every frame that the game draws, so a screen drawn again differs somewhere, if only a
    little; one that the game has not drawn since is the same to the last bit."""
    return mean(a != b for a, b in zip(one, other)) > 0.2


def is_lit_steadily(glances):
    """Glances over a second. A fade changes the picture's light by a twenty-fifth of it or more in every frame that a
    machine at 60 frames a second or fewer draws, however few they are, while the things that move on a screen at
    rest sway it by less than a hundredth. So the light is steady once the game has drawn again in that second and the
    picture has grown neither brighter nor darker: a busy machine's pause in the middle of a fade is no steady light,
    and nor are a slow fade's small steps."""
    first, last = glances[0], glances[-1]
    drawn = any(was_drawn_again(one, other) for one, other in zip(glances, glances[1:]))
    return drawn and abs(mean(last) - mean(first)) < 0.015 * mean(last)


def is_at_rest(glances):
    """Neither fading nor gliding over the glances of a second."""
    return is_lit_steadily(glances) and mean(glances[-1]) > 60 and changed_share(glances[0], glances[-1]) < 0.15


def glances_for_a_second(player):
    glances = [player.glance()]
    start = time.monotonic()
    while time.monotonic() - start < REST:
        time.sleep(0.2)
        glances.append(player.glance())
    return glances


def settled_screen(player, name, unlike=None, patience=PATIENCE):
    """Waits for a screen that neither fades nor glides, and is not the one before."""
    def look_for_a_second():
        glances = glances_for_a_second(player)
        last = glances[-1]
        return is_at_rest(glances) and (unlike is None or is_another_screen(last, unlike)) and last

    screen = wait_for(f"the {name}", look_for_a_second, patience)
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
    """On a busy machine the logo, whose van drives in all the while, may go by without a second of rest, and then the
    first screen at rest is the van itself. The logo always gives way to the van, so a first screen that nothing
    follows for longer than the logo ever stays is the van."""
    first = settled_screen(player, "logo")
    try:
        return settled_screen(player, "van", unlike=first, patience=LOGO_AT_MOST)
    except AssertionError:
        if is_another_screen(player.glance(), first):
            return settled_screen(player, "van", unlike=first)
        player.keep_screenshot("van")
        return first


def walk_to_the_select(player, card=FIRST_LEVEL_CARD):
    return walk_from_the_van_to_the_select(player, walk_to_the_van(player), card)


def walk_from_the_van_to_the_select(player, van, card=FIRST_LEVEL_CARD):
    tap_away_from(player, van, ROAD_SIGN)
    road = settled_screen(player, "road", unlike=van)
    tap_away_from(player, road, card)
    return settled_screen(player, "select", unlike=road)


def start_the_level(player, select):
    tap_away_from(player, select, PLAY_BUTTON)
    def look_for_a_second():
        """The level may glide from the start, but its light is steady only once its fade is over."""
        glances = glances_for_a_second(player)
        return is_lit_steadily(glances) and mean(glances[-1]) > 100 and is_another_screen(glances[-1], select)

    wait_for("the level", look_for_a_second)
    time.sleep(1)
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
