"""The cat, the dog, the fox and the pig of the cards, with legs to run on."""

from kit import INK, WHITE, circle, clipped, ellipse, inked, path, prop, stroke, transform
from props.features import cheek, eyes
from props.woods.four_legs import Animal, Pose, plain_tail
from scenery import blob
from scenery.faces import THROAT, TONGUE
from scenery.forms import oval, solid
from woods.vine import SOIL, mound

BEAN = "M-29-2C-29-17-12-16 0-15C14-17 29-16 29 0C29 16 12 16 0 15C-14 17-29 14-29-2Z"


def muzzle(x, y, calling, nose=INK, size=1):
    """A nose above a two-lobed smile."""
    jaw = "M-6 6Q0 3 6 6C7 18-7 18-6 6Z"
    gape = [path(jaw, THROAT), clipped(path(jaw, INK), ellipse(0, 14, 4.6, 4.4, TONGUE)), stroke(jaw, width=1.3)]
    return transform(calling and gape, stroke("M-7 5Q-3 9 0 4Q3 9 7 5M0 1V4", width=1.4),
                     inked(path("M-3.6-2Q0-3.6 3.6-2Q3 2 0 2.4Q-3 2-3.6-2Z", nose), width=1),
                     ellipse(-1, -1.4, 1.3, 0.6, WHITE, opacity=0.7), at=(x, y), scale=size)


def pair(drawing, x=0):
    return [transform(drawing, at=(x, 0), scale=(side, 1)) for side in (-1, 1)]


def cat():
    fur, stripe = "#ffb918", "#f58a2a"
    ear = [solid("M3-17Q11-32 20-35Q26-22 22-7Z", fur, shade=2), path("M10-18Q14-26 18.5-29Q21-22 19-13Z", "#ffc9b0")]

    def head(kind, calling):
        return [pair(ear),
                solid("M0-21C16-21 25-11 25 3C25 16 13 21 0 21S-25 16-25 3C-25-11-16-21 0-21Z", fur,
                      stroke("M-4-21v7M3-21v9M10-21v7", stripe, 3), ellipse(4, 12, 12, 9, "#ffe3a0"), shade=3),
                eyes(-7, 14, -1, kind), cheek(-13, 8), muzzle(4, 6, calling, "#f5808f", 0.85),
                pair(stroke("M17 6l11-3M17 10l11 2", width=1.1), 2)]

    return Animal(fur, "#ffe3a0", BEAN, stroke("M-17-16v10M-8-16v12M1-16v10", stripe, 4.4), head,
                  plain_tail([(3, 3, 8), (-11, -5, 8), (-15, -20, 8), (-10, -32, 8), (-2, -32, 7.5)], fur),
                  neck=(25, -23), rump=(-25, -5), leg_width=11)


def dog():
    fur, patch, ears = "#ffd5b3", "#d47c58", "#8a5b52"

    def head(kind, calling):
        ear = transform(solid("M-3-2C6-7 16-2 16 10C17 24 11 29 5 26C0 22 1 8-3-2Z", ears, shade=2),
                        at=(14, -19), turn=-24 * calling)
        return [solid("M0-23C15-23 22-13 23 2C24 17 13 22 0 22S-24 17-23 2C-22-13-15-23 0-23Z", fur,
                      ellipse(11, -4, 8.5, 9.5, patch), ellipse(3, 12, 13, 10, "#ffe9d6"), shade=3),
                pair(ear), eyes(-7, 11, -3, kind), cheek(-11, 8), muzzle(3, 6, calling, size=1.2)]

    return Animal(fur, "#ffe9d6", BEAN, [ellipse(-9, -11, 12, 10, patch), circle(4, 3, 3.6, patch)], head,
                  plain_tail([(4, 3, 9), (-9, -5, 8), (-14, -21, 4)], fur), neck=(25, -23), rump=(-25, -5))


def fox():
    fur, bib, dark = "#ff6d1f", "#fff8f0", "#55505c"
    ear = solid("M4-18Q12-33 23-37Q28-22 22-6Z", fur, path("M8-30L30-24V-40Z", dark),
                path("M10-16Q14-24 19-27Q22-20 19-10Z", "#ffa82e"), shade=2)
    mask = ("M0-21C12-21 21-16 24-5Q27 4 33 9Q28 11 29 13C18 19 10 25 2 25"
            "S-16 19-28 13Q-27 11-32 9Q-26 4-24-5C-21-16-12-21 0-21Z")

    def head(kind, calling):
        return [pair(ear), solid(mask, fur, pair(path("M0 17C6 4 20 2 36 7V30H0Z", bib), 2), shade=2.4),
                eyes(-8, 13, -2, kind), muzzle(2.5, 14, calling, size=0.95)]

    brush = solid("M4 4C-14 10-34 0-34-20Q-34-32-28-41C-12-35-4-24-4-14Q-3-6 5-5Z", fur,
                  path("M-40-18L-29-22L-26-17L-21-25L-15-22L-14-29L0-34V-50H-40Z", bib), shade=3)
    return Animal(fur, dark, BEAN, ellipse(16, 10, 22, 10, bib), head, brush, neck=(25, -23), rump=(-25, -3),
                  leg_width=10)


PIG_BODY = oval(0, 0, 41, 31)


def pig():
    skin, pink = "#ffcdb5", "#f7809a"
    ear = solid("M7-20Q16-33 27-27Q29-16 21-9Z", skin, path("M13-19Q18-27 24-24Q24-18 20-14Z", "#ee5c96"), shade=1)

    def head(kind, calling):
        mouth = inked(path("M-3 15Q5 18 12 15C11 26-2 26-3 15Z", THROAT), width=1.3) if calling else \
            stroke("M-6 14Q-2 20 5 19", width=1.4)
        return [pair(ear), solid(oval(0, 0, 26, 24), skin, shade=3), eyes(-7, 15, -6, kind), cheek(-14, 6, 1.2), mouth,
                solid(oval(8, 7, 12, 8.6), pink, shade=1.6), [ellipse(x, 7, 2, 3.2, THROAT) for x in (4, 12.5)]]

    curl = "M2 2C-10 2-16-8-10-12C-4-15-2-5-10-3Q-15-3-18-8"
    return Animal(skin, pink, PIG_BODY, [], head, [stroke(curl, width=6.4), stroke(curl, skin, 3.4)],
                  neck=(29, -8), rump=(-37, -13), height=42, hips=21, leg_width=14)


def cat_props():
    puss, box = cat(), (-60, -100, 60, 4)
    yield prop("cat_run", "seq_cat", box, *puss.gallop())
    yield prop("cat_meow", "seq_cat", box, puss.draw(Pose(eyes="happy", calling=True, nod=-10)))
    yield prop("cat_crouch", "seq_cat", (-52, -90, 62, 4),
               puss.draw(Pose(((17, 0), (23, 0)), tilt=22, sink=6, eyes="keen", nod=-4)))
    rearing = {"hind": ((2, 0), (10, 0)), "tilt": -28, "sink": -2, "eyes": "keen", "wag": 14}
    yield prop("cat_bat", "seq_cat", (-52, -112, 56, 4), puss.draw(Pose(((30, 36), (14, 16)), nod=6, **rearing)),
               puss.draw(Pose(((16, 14), (30, 34)), nod=-4, **rearing)))


def dog_props():
    pup = dog()
    yield prop("dog_run", "seq_dog", (-54, -90, 62, 4), *pup.gallop(eyes="happy"))
    yield prop("dog_bark", "seq_dog", (-48, -92, 66, 4), pup.draw(Pose(wag=20)),
               pup.draw(Pose(((6, 0), (13, 0)), tilt=-7, nod=-12, calling=True, wag=-10)))
    digging = {"tilt": 24, "sink": 5, "eyes": "keen", "nod": 14}
    yield prop("dog_dig", "seq_dog", (-44, -76, 66, 6), pup.draw(Pose(((20, 2), (-8, 3)), wag=20, **digging)),
               pup.draw(Pose(((-10, 4), (24, 0)), wag=-16, **digging)))
    yield prop("dog_tug", "seq_dog", (-52, -80, 62, 4),
               pup.draw(Pose(((18, 0), (25, 0)), ((12, 0), (20, 0)), tilt=4, sink=8, eyes="squeezed", nod=-8)))
    clods = ((-11, 3, 6), (6, -9, 5), (10, 9, 4), (-5, -14, 2.6), (-2, 15, 2.6))
    yield prop("dog_clods", "seq_dog", (-20, -20, 20, 20),
               [solid(blob(x, y, size, size, seed=x), SOIL, shade=1.5) for x, y, size in clods])
    yield prop("dog_heap", "seq_dog", (-36, -18, 36, 9), mound())


def fox_props():
    reynard = fox()
    yield prop("fox_run", "seq_fox", (-74, -104, 62, 4), *reynard.gallop())
    yield prop("fox_yip", "seq_fox", (-64, -104, 62, 4), reynard.draw(Pose(wag=6)),
               reynard.draw(Pose(((16, 16), (7, 0)), tilt=-7, nod=-10, eyes="happy", calling=True)))


def pig_props():
    porker, box = pig(), (-62, -90, 62, 4)
    yield prop("pig_run", "seq_pig", box, *porker.gallop(eyes="keen"))
    yield prop("pig_paw", "seq_pig", box, porker.draw(Pose(hind=((-20, 9), (7, 0)), tilt=7, eyes="keen", nod=6)),
               porker.draw(Pose(tilt=5, eyes="keen", nod=4)))
    yield prop("pig_glad", "seq_pig", box, porker.draw(Pose(eyes="happy", calling=True, nod=-8)))


def sprites():
    for props in (cat_props, dog_props, fox_props, pig_props):
        yield from props()
