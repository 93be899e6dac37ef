"""Shapes that several worlds share. They have no ink line; wrap one in `merged` or `inked` to give it one.

Whatever grows stands on its (x, y). A `seed` picks one of many shapes, and always the same one.
"""

from .festive import BUNTING, PODIUM_TOP, bunting, flag_pole, podium_sprite, rosette, sparkle, winners_arch
from .land import Wave, cloud, grass_edge, pebble, scatter, spaced, stacked_layer
from .outlines import along, billow, blob, glow, heart, polar, shaded, tapered
from .plants import bush, fern, fir, flower, foliage, leaf, mushroom, tree, trunk, tuft
