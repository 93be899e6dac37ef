"""Every hat's worn layers and its icon."""

from characters import face
from characters.cast import CAST
from characters.heroes import grid
from characters.pen import CREAM, dots, form, hinged
from characters.poses import ANIMATIONS, HEAD_TILTS
from characters.rig import HEAD_FROM_ANCHOR, ROUND_HEAD
from hats.designs import HATS
from kit import INK, Sprite, transform

ICON_SIZE, ICON_FILL, MOST_ICON_SCALE = 46, 42, 1.15
LAYER_PAIRS = {"wave": "wave", "happy_run": "wave", "go": "go", "dance": "dance"}  # other animations use "idle"
TILT_ROOM = 7  # how far a leaning hat may swing out of its box


def worn_layer(name, hat, drawing, tilts):
    left, top, right, bottom = hat.box
    size = (right - left + 2 * TILT_ROOM, bottom - top + 2 * TILT_ROOM)
    origin = (TILT_ROOM - left - HEAD_FROM_ANCHOR[0], TILT_ROOM - top - HEAD_FROM_ANCHOR[1])
    if not drawing:
        return Sprite(name, "hats", (2, 2), [""])
    return Sprite(name, "hats", size, [hinged(*HEAD_FROM_ANCHOR, tilt, drawing) for tilt in tilts], origin=origin)


def hat_stand():
    return [form(ROUND_HEAD, CREAM, face.cheeks()), dots([(-2, 2), (10, 2)], 1.8, INK),
            hinged(4, 7, 0, face.mouth("smile"))]


def icon(name, hat):
    left, top, right, bottom = hat.box
    scale = min(ICON_FILL / max(right - left, bottom - top), MOST_ICON_SCALE)
    centred = transform(hat.back, hat_stand() if hat.on_stand else None, hat.front,
                        at=(-(left + right) / 2, -(top + bottom) / 2))
    upright = transform(centred, scale=(scale, -scale if hat.upside_down else scale))
    return Sprite(f"spr_hat_icon_{name}", "rewards", (ICON_SIZE, ICON_SIZE), [upright])


def sprites():
    for name, hat in HATS.items():
        yield icon(name, hat)
        for pair, tilts in HEAD_TILTS.items():
            yield worn_layer(f"spr_hat_{name}_{pair}_top", hat, hat.front, tilts)
            yield worn_layer(f"spr_hat_{name}_{pair}_bot", hat, hat.back, tilts)


def wearing(art, hero, hat, animation, frame, facing=1):
    """A hero in a hat, put together from the finished sprites as the game does it."""
    x, y = hero.anchor(ANIMATIONS[animation][frame])
    below, above = (art.place(f"spr_hat_{hat}_{LAYER_PAIRS.get(animation, 'idle')}_{layer}", x * facing, y, frame,
                              scale=(facing, 1)) for layer in ("bot", "top"))
    return [below, art.place(f"spr_{hero.name}_{animation}", 0, 0, frame, scale=(facing, 1)), above]


def contact_sheets(art):
    names, cell, feet = list(HATS), (72, 108), (36, 104)
    yield grid("hats_icons", [[art.place(f"spr_hat_icon_{hat}", 0, 0) for hat in names[first:first + 8]]
                              for first in range(0, len(names), 8)], (50, 50), (25, 25))
    moments = [(animation, frame) for animation, poses in ANIMATIONS.items() for frame in range(len(poses))]
    for page in range(4):
        hats = names[6 * page:6 * page + 6]
        yield grid(f"hats_{page}", [[wearing(art, hero, hat, "idle", 0) for hero in CAST]
                                    + [art.place(f"spr_hat_icon_{hat}", 0, -40)] for hat in hats], cell, feet)
        yield grid(f"hats_mirrored_{page}", [
            [wearing(art, hero, hat, *moments[(8 * row + column) % len(moments)], -1)
             for column, hero in enumerate(CAST)]
            for row, hat in enumerate(hats)], cell, feet)
