"""The monster in parts, which moves_cave.scene puts together. Whole frames for its acting would not fit in memory."""

from cave.monster import ARMS, FUR, draw_arm, draw_body, draw_feet, draw_horns, draw_nose, draw_tail
from kit import INK, ellipse, prop, transform
from scenery.faces import BLUSH, draw_eye, draw_mouth

from props.cave.common import SHARED

SHOULDERS = {"left": (-38, -50), "right": (35, -50)}
TAIL_ROOT = (40, -12)
STRIDES = 6

EYES = {  # the kind, and where they look
    "sulky": ("sulky", (-1, 0)), "open": ("open", (-1, 0)), "up": ("open", (-0.3, -1.3)), "down": ("open", (-0.8, 1)),
    "back": ("open", (1.1, 0.5)), "wide": ("wide", (-0.4, 0)), "sly": ("sly", (-1, 0)), "shut": ("shut", (0, 0)),
    "happy": ("happy", (0, 0)), "squeezed": ("squeezed", (0, 0)), "dizzy": ("dizzy", (0, 0)),
    "hearts": ("hearts", (0, 0)),
}
MOUTHS = ("pout", "oh", "smile", "laugh", "yawn", "shriek", "wobble", "lick", "smirk")


def on_face(*drawing):
    return transform(*drawing, at=(-9, -73), scale=1.15)


def arm(pose, side, joints):
    """Its origin is the shoulder, so that it can wave."""
    shoulder_x, shoulder_y = SHOULDERS[side]
    across = [x - shoulder_x for x, _ in joints]
    down = [y - shoulder_y for _, y in joints]
    box = (min(across) - 11, min(down) - 11, max(across) + 11, max(down) + 11)
    drawing = transform(draw_arm(joints, FUR), at=(-shoulder_x, -shoulder_y))
    return prop(f"monster_{side}_{pose}", SHARED, box, drawing)


def sprites():
    cheeks = on_face([ellipse(x, 11, 5, 3.2, BLUSH, opacity=0.75) for x in (-19, 19)])
    tail = transform(draw_tail(0, FUR), at=(-TAIL_ROOT[0], -TAIL_ROOT[1]))
    yield prop("monster_body", SHARED, (-56, -120, 57, 0), [draw_horns(), draw_body(FUR), cheeks])
    yield prop("monster_shadow", SHARED, (-57, -6, 57, 8), ellipse(0, 1, 56, 6, INK, opacity=0.22))
    yield prop("monster_tail", SHARED, (-8, -35, 29, 10), tail)
    yield prop("monster_feet", SHARED, (-41, -14, 38, 4), draw_feet(0.3, None, FUR))
    yield prop("monster_steps", SHARED, (-52, -26, 50, 8), *(draw_feet(0, -i / STRIDES, FUR) for i in range(STRIDES)))
    for name, (kind, look) in EYES.items():
        pair = [transform(draw_eye(kind, side, FUR, look), at=(side * 11, 0)) for side in (-1, 1)]
        yield prop(f"monster_eyes_{name}", SHARED, (-35, -95, 17, -59), on_face(pair))
    for kind in MOUTHS:
        mouth = on_face(transform(draw_mouth(kind, FUR, teeth=True), at=(0, 15)))
        yield prop(f"monster_mouth_{kind}", SHARED, (-29, -68, 11, -28), [mouth, draw_nose(FUR)])
    for pose, pair in ARMS.items():
        yield from (arm(pose, side, joints) for side, joints in zip(SHOULDERS, pair))
