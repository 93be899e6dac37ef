"""The book and the top hat of the cards, and what they turn the vine into."""

from kit import GOLD, PAPER, WHITE, circle, ellipse, inked, lighter, merged, path, prop, rect, star, stroke, transform
from props.features import cheek, eyes
from scenery.faces import face
from scenery.forms import oval, slab, solid
from woods.vine import GREEN, PETAL, vine, vine_leaf

BINDING, FELT = "#ee4038", "#4a4652"


def half_book(*print_):
    """The right half of the open book, with the foot of its spine on the origin."""
    page = "M0-10Q16-22 40-19T82-18V-130Q60-134 40-135T0-126Z"
    return [solid("M0-122H86Q91-122 91-117V-5Q91 0 86 0H12Q6 5 0 4Z", BINDING, shade=2),
            inked(path("M0-4Q16-12 40-9T86-8V-122L82-130H0Z", "#b4d5e2"), width=1.2), path(page, "#fffdf6"),
            path("M0-10Q5-14 11-16V-132Q5-130 0-126Z", "#e2e6ee"), stroke(page), print_]


def writing():
    rhythms = ("22 6 30", "10 6 26 6", "34 6 8 6", "16 6")
    return [stroke(f"M15 {-116 + 13 * row}Q40 {-122 + 13 * row} 73 {-116 + 13 * row}", "#a9a6b4", 3,
                   stroke_dasharray=rhythms[row % 4]) for row in range(7)]


def illustration():
    return [rect(12, -122, 63, 94, "#cdeefb", 6), path("M12-42Q44-52 75-42V-34Q75-28 69-28H18Q12-28 12-34Z", "#9bd873"),
            circle(65, -112, 6, GOLD), transform(vine(0.27, "laughing", arms=1), at=(43, -35), scale=0.61)]


def cover():
    return [inked(rect(4, -130, 84, 128, PAPER, 3)),
            solid(slab(0, -136, 91, -6, 6), BINDING, rect(0, -136, 13, 130, "#c22f35"),
                  stroke("M0-120H13M0-112H13M0-30H13M0-22H13", GOLD, 2.4)),
            rect(22, -124, 58, 106, "none", 5, stroke=GOLD, stroke_width=2),
            inked(star(51, -84, 20, 10, GOLD), width=1.2), stroke("M34-50H68M40-39H62", GOLD, 4)]


def top_hat():
    """The origin is the middle of its opening."""
    crown = "M-40-14C-38-50-41-80-47-104H47C41-80 38-50 40-14Q0 2-40-14Z"
    brim = "M0-22C30-22 44-36 58-34C76-30 72 10 0 10S-76-30-58-34C-44-36-30-22 0-22Z"
    return [solid(brim, FELT, path("M-58-27C-66-20-50 0 0 1S66-20 58-27Q0-10-58-27Z", "#2f2b38"), shade=2),
            solid(crown, FELT, path("M-42-38Q0-26 42-38V0H-42Z", "#d9354a"),
                  path("M-31-104Q-24-60-26 0H-14Q-13-60-16-104Z", WHITE, opacity=0.24), shade=10),
            inked(ellipse(0, -104, 47, 8, lighter(FELT, 0.2)))]


def upturned_hat():
    """Seen from its open side, but lying as the hat does, so that one can stand in for the other in mid-turn."""
    crown = "M-40 0C-38 40-41 70-47 96Q0 112 47 96C41 70 38 40 40 0Z"
    return transform(solid(crown, FELT, path("M-42 0H42V34Q0 48-42 34Z", "#d9354a"),
                           path("M-31 110Q-24 60-26 0H-14Q-13 60-16 110Z", WHITE, opacity=0.24), shade=10),
                     solid(oval(0, 6, 66, 17), lighter(FELT, 0.14), shade=3), inked(ellipse(0, 5, 38, 10, "#241c2c")),
                     turn=180)


def wand():
    return inked(rect(-3, -58, 6, 58, FELT, 2), rect(-3, -58, 6, 13, WHITE, 2))


def rabbit():
    ears = [transform(solid(oval(0, -17, 6.5, 18), WHITE, ellipse(0, -16, 3, 12, "#ffc0cf"), shade=1.5),
                      at=(side * 8, -30), turn=side * 13) for side in (-1, 1)]
    paws = [solid(oval(side * 14, 0, 6.5, 5), WHITE, shade=1) for side in (-1, 1)]
    return [ears, solid("M-15 0Q-16-16 0-16T15 0Q0 2-15 0Z", WHITE, shade=2), paws,
            solid(oval(0, -20, 20, 17), WHITE, shade=2),
            eyes(-8, 8, -22, "open", 0.8), cheek(-13, -15, 0.8), cheek(13, -15, 0.8),
            inked(rect(-2.4, -13, 4.8, 5, WHITE, 1), width=1), stroke("M-5-14Q-2-11 0-15Q2-11 5-14", width=1.2),
            ellipse(0, -17, 2.4, 1.7, PETAL)]


def daisy():
    heart = "#ffd94a"
    petals = [transform(ellipse(0, -19, 7, 10, PETAL), ellipse(0, -20, 2.4, 5, lighter(PETAL, 0.45), stroke="none"),
                        turn=40 * i) for i in range(9)]
    return [vine_leaf(0, -4, 22, -62), vine_leaf(0, -6, 22, 60), merged(path("M-2 0Q-5-20-2-40H2Q0-20 3 0Z", GREEN)),
            transform(inked(petals), solid(oval(0, 0, 16), heart, shade=2),
                      transform(face("laughing", heart), at=(0, -3), scale=0.52), at=(0, -52))]


def sprites():
    half = (-2, -138, 93, 7)
    yield prop("book_half", "seq_book", half, half_book(writing()))
    yield prop("book_picture", "seq_book", half, half_book(illustration()))
    yield prop("book_cover", "seq_book", half, cover())
    yield prop("top_hat", "seq_hat", (-70, -114, 70, 12), top_hat())
    yield prop("top_hat_upturned", "seq_hat", (-68, -106, 68, 13), upturned_hat())
    yield prop("hat_wand", "seq_hat", (-5, -60, 5, 2), wand())
    yield prop("hat_rabbit", "seq_hat", (-23, -67, 23, 7), rabbit())
    yield prop("hat_daisy", "seq_hat", (-32, -84, 32, 3), daisy())
