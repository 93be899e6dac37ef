"""The visitors in the hall behind the walls: paled by distance, and all delighted."""

from kit import INK, PAPER, WHITE, circle, ellipse, layer, mix, rect, stroke, transform
from scenery.forms import form, oval

HAZE = "#cfc0dc"


def pale(colour):
    return mix(colour, HAZE, 0.15)


def part(outline, colour, *markings):
    return form(outline, pale(colour), markings, shade=2.5, edge=0)


def pair(drawing):
    return [drawing, transform(drawing, scale=(-1, 1))]


def face(y, fur, muzzle=PAPER):
    dark = pale(INK)
    return [part(oval(0, y, 13, 11.5), fur), ellipse(0, y + 4.5, 6, 4.4, pale(muzzle)),
            ellipse(0, y + 2.4, 1.9, 1.3, dark),
            stroke(f"M-2.6 {y + 5.2}q2.6 2.6 5.2 0", dark, 0.8),
            pair([circle(5.4, y - 1.5, 1.5, dark), circle(5, y - 2, 0.5, WHITE),
                  circle(9, y + 3, 2, "#f5a3a8", opacity=0.7)])]


def body(fur, coat, waving=False):
    hand = (19, -40) if waving else (14, -15)
    return [ellipse(1, 0, 15, 2.5, INK, opacity=0.12),
            pair([rect(2, -12, 5, 11, pale(fur)), ellipse(5.5, -1.5, 4.6, 2.2, pale("#6b5670"))]),
            stroke(f"M7-29Q15-27 {hand[0]} {hand[1]}M-7-29Q-15-27-14-15", pale(coat), 5), circle(*hand, 2.8, pale(fur)),
            circle(-14, -14, 2.8, pale(fur)), part("M-8-35H8Q13-22 13-9Q0-6-13-9Q-13-22-8-35Z", coat),
            [circle(0, y, 1.1, PAPER) for y in (-26, -20, -14)]]


def rabbit(coat, waving=False):
    fur = "#ffffff"
    ear = transform(part(oval(0, -12, 4.4, 13), fur, ellipse(0, -11, 2, 9, "#f7c1cb")), at=(5, -51), turn=10)
    return [body(fur, coat, waving), pair(ear), face(-44, fur)]


def mouse(coat, waving=False):
    fur = "#a99fb8"
    return [stroke("M-10-10q-16 2-14-12", pale("#f2a9b8"), 1.4), body(fur, coat, waving),
            pair(part(oval(12, -55, 8), fur, circle(12, -55, 5, "#f7c1cb"))), face(-44, fur)]


def giraffe():
    fur = "#f5bd4f"
    patches = [circle(x, y, 2.8, pale("#c9803c")) for x, y in ((-3, -44), (3, -53), (-2, -62), (3, -70))]
    return [part("M-6-30L-4.5-80H4.5L6-30Z", fur, patches), body(fur, "#3fa7b0"),
            rect(-8, -38, 16, 5, pale("#ef5f5a"), 2.5),
            pair([stroke("M4-94l1.5-8", pale("#c9803c"), 2.2), circle(5.6, -103, 2.3, pale("#8f5636")),
                  ellipse(15, -91, 5.5, 2.8, pale(fur))]), face(-85, fur)]


def elephant():
    fur = "#8fa9d4"
    return [body(fur, "#9b6fd6", waving=True),
            pair(part(oval(15, -44, 9.5, 12), fur, ellipse(15, -44, 6, 8, "#e6c3d6"))),
            face(-44, fur, fur), stroke("M0-42V-34q0 7 7 4", pale("#7f99c6"), 5.5),
            part("M-7-54v-9h14v9h4v2.5h-22v-2.5Z", "#5a4a70", rect(-7, -57, 14, 2.5, "#ef8f8a"))]


def lion():
    mane = [circle(x, y - 44, 7, pale("#cf7440")) for x, y in
            ((0, -13), (9, -10), (14, -2), (12, 7), (5, 12), (-5, 12), (-12, 7), (-14, -2), (-9, -10))]
    spectacles = pair(circle(5.4, -45.5, 4, "none", stroke=pale(INK), stroke_width=0.7))
    return [body("#f2bb6b", "#4fa58b"), mane, face(-44, "#f2bb6b"), spectacles]


def with_balloon(visitor, colour):
    return [stroke("M19-40Q25-60 22-84", pale("#6b5670"), 0.7), part(oval(22, -98, 12, 14), colour), visitor]


def sprites():
    crowd = [(30, 1.15, giraffe()), (72, 0.75, with_balloon(mouse("#f2b84b", waving=True), "#ef5f5a")),
             (128, 1.3, elephant()),
             (188, 1.0, rabbit("#ef5f5a")), (216, 0.66, rabbit("#6db7e3", waving=True)), (280, 1.2, lion()),
             (330, 0.95, mouse("#e0607a")), (384, 0.78, with_balloon(rabbit("#9b6fd6", waving=True), "#3fb6b0")),
             (440, 1.05, mouse("#4fa58b", waving=True)), (478, 0.7, lion())]
    drawing = [transform(visitor, at=(x, -22 - i % 2 * 4), scale=size) for i, (x, size, visitor) in enumerate(crowd)]
    yield layer("spr_artgal_audience", "artgal", 512, -148, -17, [drawing])
