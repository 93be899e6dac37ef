"""What every art generator draws with.

A generator is any module under assets/art that has

    def sprites():              yields its Sprites
    def contact_sheets(art):    (optional) yields ContactSheets to judge them by; art.place() lays a sprite down

Drawings are SVG text in game pixels, with (0, 0) at the sprite's origin and y growing downward.
"""

from .lettering import LETTER_CASES, text, text_width
from .palette import GOLD, INK, LINE, PAPER, WHITE, darker, lighter, mix
from .sprite import ContactSheet, Sprite, layer, prop
from .svg import (blurred, circle, clipped, element, ellipse, emoji, group, inked, linear, merged, path, polygon,
                  radial, rect, smooth, star, stroke, transform)
