"""White glows, which the game tints and fades."""

from kit import WHITE, Sprite, blurred, rect
from scenery import glow


def sprites():
    for size in (128, 256):
        yield Sprite(f"spr_omni_light_{size}", "common", (size, size), [glow(0, 0, size / 2, WHITE, 1)], soft=True)
    yield Sprite("spr_rectangle_light_256", "common", (256, 256), [blurred(14, rect(-66, -58, 132, 116, WHITE, 20))],
                 soft=True)
