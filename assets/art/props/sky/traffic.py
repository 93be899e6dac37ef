"""The bus and the car, with windows to sit behind and wheels that turn, and the car's ramp."""

from characters.pen import gleam, oval
from kit import GOLD, INK, clipped, path, prop, rect, stroke, transform
from props.sky.parts import GLASS, RAINBOW, band, glazed, tyre
from scenery import billow
from scenery.forms import slab, solid
from sky.dark_cloud import GREY

TEAL, SILVER, RED = "#5f9ea8", "#e9e9ee", "#ee2b2b"


def wheel_arches(places, y, radius):
    return [path(oval(x, y, radius), "#43364a") for x in places]


def bus():
    """Its wheels belong at x = -58 and 66, 17 above the road."""
    outline = "M-88-112H76Q94-112 97-92L101-50V-22Q101-13 92-13H-92Q-100-13-100-22V-100Q-100-112-88-112Z"
    windows = slab(-91, -100, -27, -52, 6) + slab(-21, -100, 39, -52, 6) + "M74-100H79Q89-100 91-88L94-52H74Z"
    body = solid(outline, TEAL, rect(-102, -44, 206, 34, SILVER), rect(-102, -47, 206, 5, "#3f6f7c"),
                 wheel_arches((-58, 66), -17, 21), rect(92, -39, 12, 11, GOLD, 3), rect(-103, -40, 9, 13, RED, 2),
                 stroke("M-89-38h8M-89-33h8M-89-28h8", "#77708a", 1.6))
    door = [solid(slab(45, -100, 68, -42, 3), GLASS, gleam("M49-74l14-16M50-64l14-16", 2.4, 0.8), shade=2),
            stroke("M56.5-100V-42", width=1.2)]
    return [solid(slab(-26, -121, 26, -108, 5), "#4d7f8c", shade=2), glazed(body, windows), door,
            gleam("M-88-106.5H-40", 2.4), solid(slab(88, -22, 106, -12, 4), "#77708a", shade=2),
            solid(slab(-105, -22, -86, -12, 4), "#77708a", shade=2)]


def car():
    """Its wheels belong at x = -46 and 48, 17 above the road."""
    outline = ("M-70-13C-80-15-80-36-73-48C-68-74-52-90-20-91C14-92 30-80 44-55C66-52 79-44 79-28Q80-13 70-13Z")
    windows = "M-26-83C6-86 22-76 33-52L-26-48ZM-33-82V-48L-60-50C-57-68-48-79-33-82Z"
    body = solid(outline, RED, rect(-82, -26, 164, 16, "#c81e28"), wheel_arches((-46, 48), -17, 21),
                 stroke("M-29-46V-30Q-28-20-20-19H24M36-50l1 10", "#a3161f", 1.4))
    return [glazed(body, windows), solid("M62-46Q74-43 77-34Q64-33 62-46Z", "#fff3c4", shade=1),
            solid("M-74-46Q-66-44-68-35H-77Z", "#ffa65c", shade=1), rect(-22, -42, 11, 3.4, "#ffd9d9", 1.7),
            gleam("M-64-60Q-58-80-40-86M44-50q8 1 13 3", 2.2), solid(oval(32, -52, 5.5, 4.5), RED, shade=2)]


def ramp():
    """It rises 62 in the 110 to the right of the origin."""
    outline = "M-8 3Q64 0 110-62Q116-64 116-56V3Z"
    stripes = [transform(band("M-8 3Q64 0 110-62l12-16", colour, 10), at=(3 + 5.4 * i, 3 + 6.4 * i))
               for i, colour in enumerate(RAINBOW)]
    return [path(outline, RAINBOW[-1]), clipped(path(outline, INK), stripes), stroke(outline)]


def sprites():
    yield prop("bus", "seq_bus", (-108, -124, 109, -9), bus())
    yield prop("bus_wheel", "seq_bus", (-19, -19, 19, 19), tyre(17))
    yield prop("bus_fluff", "seq_bus", (-27, -21, 27, 21), solid(billow(0, 0, 23, 17, 7, 2), GREY))
    yield prop("car", "seq_car", (-81, -94, 82, -10), car())
    yield prop("car_wheel", "seq_car", (-19, -19, 19, 19), tyre(17))
    yield prop("car_ramp", "seq_car", (-10, -65, 119, 6), ramp())
