"""The expressions that the three obstacles share."""

from kit import INK, PAPER, WHITE, circle, clipped, darker, ellipse, inked, path, rect, stroke, transform

from .outlines import heart

THROAT, TONGUE, BLUSH = "#7a2c4d", "#f5808f", "#ff8fa3"

MOODS = {  # eyes, mouth
    "sulky": ("sulky", "pout"), "cheeky": ("sly", "smirk"), "cross": ("cross", "frown"),
    "curious": ("open", "oh"), "pleased": ("open", "smile"), "content": ("shut", "smile"),
    "laughing": ("happy", "laugh"), "yawning": ("squeezed", "yawn"), "asleep": ("shut", "oh"),
    "startled": ("wide", "oh"), "shrieking": ("wide", "shriek"), "dizzy": ("dizzy", "wobble"),
    "hungry": ("open", "lick"), "smitten": ("hearts", "laugh"), "sad": ("sad", "frown"),
    "straining": ("squeezed", "wobble"),
}

# The lid's edge (-8 is open, 0 half shut), its slant toward the nose, the pupil's radius, the brow's slant.
OPEN_EYES = {
    "open": (-12, 0, 4, -8), "wide": (-12, 0, 2, -20), "sulky": (-2.2, 6, 4, 12), "sly": (-4.2, 0, 4, -4),
    "cross": (-3.5, 22, 3.6, 26), "sad": (-4.5, -20, 4.4, -24),
}
EYE_LINES = {"shut": "M-6 0Q0 6 6 0", "happy": "M-6 2Q0-7 6 2", "squeezed": "M-6-4L5 0L-6 4"}

MOUTH_LINES = {"smile": "M-10-1Q0 9 10-1", "frown": "M-9 4Q0-4 9 4", "flat": "M-8 2H8",
               "wobble": "M-11 2q2.7-4 5.5 0t5.5 0t5.5 0t5.5 0"}
OPEN_MOUTHS = {  # the outline, and where the tongue lies
    "oh": ("M0-2C6-2 6 9 0 9S-6-2 0-2Z", 10), "laugh": ("M-13-3Q0 1 13-3C13 18-13 18-13-3Z", 12),
    "smirk": ("M-9-1Q1 2 10-4C10 11-6 12-9-1Z", 9), "yawn": ("M0-4C14-4 14 22 0 22S-14-4 0-4Z", 20),
    "shriek": ("M0-4C12-4 20 20 10 20Q0 17-10 20C-20 20-12-4 0-4Z", 18),
}


def draw_eye(kind, side, skin, look):
    """One eye at the origin; `side` is -1 for the left of the picture."""
    if kind in EYE_LINES:
        return transform(stroke(EYE_LINES[kind], width=2.2), scale=(-side, 1))
    if kind == "hearts":
        return inked(path(heart(0, 0, 17), "#f2506e"), width=1.3)
    ball = "M0-8.5a7.5 8.5 0 0 1 0 17a7.5 8.5 0 0 1 0-17Z"
    if kind == "dizzy":
        return [inked(path(ball, WHITE)), stroke("M0 0a1.2 1.2 0 0 1 2 1a2.6 2.6 0 0 1-5-1a4 4 0 0 1 8-.5", width=1.2)]
    edge, slant, pupil, brow = OPEN_EYES[kind]
    x, y = look[0] * 2.8, look[1] * 3 + 0.8
    lid = transform(inked(rect(-14, edge - 14, 28, 14, darker(skin, 0.14))), turn=-side * slant)
    return transform(path(ball, WHITE),
                     clipped(path(ball, "#000"), circle(x, y, pupil, INK),
                             circle(x - pupil * 0.3, y - pupil * 0.25, pupil * 0.33, WHITE), lid),
                     stroke(ball), transform(stroke("M-5 0Q0-2 5 0", width=2.2), at=(0, -12.5), turn=-side * brow),
                     scale=1.15 if kind == "wide" else 1)


def draw_mouth(kind, skin, teeth):
    def fangs(y, direction):
        return teeth and inked([path(f"M{x - 2.4} {y}q.4 {6 * direction} 2.4 {6 * direction}t2.4 {-6 * direction}Z",
                                     PAPER) for x in (-6, 6)], width=1.1)

    if kind in MOUTH_LINES:
        return stroke(MOUTH_LINES[kind], width=1.9)
    if kind == "pout":
        return [fangs(1.5, -1), path("M-11 4Q0-4 11 4Q0 11-11 4Z", darker(skin, 0.16)),
                stroke("M-11 4Q0-4 11 4", width=1.9), stroke("M-4 7Q0 8.6 4 7", width=1.3)]
    if kind == "lick":
        return [inked(path("M1 3.5C1 13 11 12 8 1Z", TONGUE), width=1.3), stroke(MOUTH_LINES["smile"], width=1.9)]
    outline, tongue_y = OPEN_MOUTHS[kind]
    inside = clipped(path(outline, "#000"), ellipse(1, tongue_y, 8, 5, TONGUE), kind != "oh" and fangs(-2.5, 1))
    return [path(outline, THROAT), inside, stroke(outline)]


def face(mood, skin, eyes=None, mouth=None, look=(-1, 0), spread=10, teeth=False):
    """A face with the origin between its eyes. `eyes` and `mouth` overrule the mood's; `look` runs from -1 to 1."""
    usual_eyes, usual_mouth = MOODS[mood]
    return [[ellipse(side * (spread + 8), 11, 5, 3.2, BLUSH, opacity=0.75) for side in (-1, 1)],
            [transform(draw_eye(eyes or usual_eyes, side, skin, look), at=(side * spread, 0)) for side in (-1, 1)],
            transform(draw_mouth(mouth or usual_mouth, skin, teeth), at=(0, 15))]
