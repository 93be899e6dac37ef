"""The drum with its sticks, and the piano with the keys that it lends for a stair."""

from characters.pen import gleam, oval, tube
from kit import INK, WHITE, ellipse, merged, path, prop, rect, stroke
from pictures.words import picture
from scenery.forms import slab, solid

HOOP, WOOD = "#a5d6e6", "#c4823f"


def drum():
    """It stands on the origin, and the middle of its skin is 62 above."""
    def hoop(y):
        return solid(f"M-58 {y}A58 15 0 0 0 58 {y}v8A58 15 0 0 1-58 {y + 8}Z", HOOP, shade=2)

    lugs = [[tube(f"M{x} {y - 16}v32", HOOP, 2.6, 1.1), solid(slab(x - 3.5, y - 7, x + 3.5, y + 7, 3), WHITE, shade=1)]
            for x, y in ((-44, -29), (-16, -24), (16, -24), (44, -29))]
    return [solid("M-55-60V-14A55 15 0 0 0 55-14V-60Z", "#ee4238", gleam("M-31-36v20", 5, 0.3), shade=8), lugs,
            hoop(-18), hoop(-62), solid(oval(0, -62, 58, 16), HOOP, shade=1),
            solid(oval(0, -62, 52, 12.5), "#ffd08a", ellipse(0, -59, 49, 11, "#fff6e0"), shade=0)]


def drumstick():
    """Held at the origin, it points right."""
    return [merged(path("M0-3.6L56-2V2L0 3.6A3.6 3.6 0 0 1 0-3.6Z", WOOD), ellipse(60, 0, 7, 5, WOOD)),
            gleam("M2-1.2L40-.6M58-2h3", 1.3)]


def key():
    """The origin is the middle of its top. It is white, so that a script can light it in any colour."""
    return [solid(slab(-21, 0, 21, 15, 3), WHITE, rect(-22, 11, 44, 5, "#d9d2e6"), shade=1),
            path(slab(-21, 0, 3, 7, 2), INK), stroke("M-17 2.6H-2", "#8d86a0", 1.1)]


def note():
    return merged(ellipse(-4, 8, 6.5, 5, WHITE), path("M-.5 8V-14H2.5C4-8 14-8 11 2C10-4 6-5 2.5-6V8Z", WHITE),
                  width=1.4)


def sprites():
    yield prop("drum", "seq_drum", (-61, -81, 61, 8), drum())
    yield prop("drum_stick", "seq_drum", (-6, -8, 70, 8), drumstick())
    yield prop("piano", "seq_piano", (-66, -122, 66, 4), picture("piano", 0, -57, 128))
    yield prop("piano_key", "seq_piano", (-23, -2, 23, 17), key())
    yield prop("piano_note", "seq_piano", (-13, -17, 15, 16), note())
