"""Every hero's animations, blink layer and portrait."""

from characters.cast import CAST
from characters.pen import hinged
from characters.poses import ANIMATIONS, Pose
from kit import ContactSheet, Sprite, rect, transform

FRAME, FEET = (88, 90), (44, 84)
BACKDROP = "#bfe3e0"


def animation(hero, name):
    top = hero.head_place(Pose())[1] - 15
    return Sprite(f"spr_{hero.name}_{name}", "hero_happy" if name == "happy" else f"hero_{hero.name}", FRAME,
                  [hero.draw(pose) for pose in ANIMATIONS[name]], origin=FEET, mask=(-14, top, 14, 0))


def portrait(hero):
    pose = Pose(mouth="laugh", sway=4)
    bust = hinged(0, 0, -5, hinged(-0.5, 12, 0, hero.collar(pose)), hero.head(pose))
    name = "peng" if hero.name == "penguin" else hero.name
    return Sprite(f"spr_portrait_{name}", "rewards", (50, 50),
                  [transform(bust, at=hero.portrait_shift, scale=hero.portrait_scale)])


def sprites():
    for hero in CAST:
        yield from (animation(hero, name) for name in ANIMATIONS)
        yield Sprite(f"spr_{hero.name}_blink", f"hero_{hero.name}", (48, 40), [hero.eyelids()])
        yield portrait(hero)


def grid(name, rows, cell, feet):
    """A contact sheet of drawings in rows, each with its origin at `feet` in its cell."""
    size = (cell[0] * max(map(len, rows)), cell[1] * len(rows))
    cells = [transform(drawing, at=(column * cell[0] + feet[0], row * cell[1] + feet[1]))
             for row, drawings in enumerate(rows) for column, drawing in enumerate(drawings)]
    return ContactSheet(name, size, [rect(0, 0, *size, BACKDROP), cells])


def frames_of(art, hero, names):
    return [art.place(f"spr_{hero.name}_{name}", 0, 0, frame)
            for name in names for frame in range(len(ANIMATIONS[name]))]


def blinking(art, hero):
    for name in ("idle", "run", "jump_up"):
        for frame, pose in enumerate(ANIMATIONS[name]):
            x, y = hero.anchor(pose)
            yield [art.place(f"spr_{hero.name}_{name}", 0, 0, frame),
                   art.place(f"spr_{hero.name}_blink", x + hero.blink[0], y + hero.blink[1])]


def contact_sheets(art):
    pages = {"moving": ("run", "jump_up", "jump_down", "land"), "greeting": ("idle", "wave", "go"),
             "joy": ("happy", "dance"), "finishing": ("happy_run", "transition")}
    for page, names in pages.items():
        yield grid(f"heroes_{page}", [frames_of(art, hero, names) for hero in CAST], (64, 80), (32, 76))
    yield grid("heroes_blinking", [list(blinking(art, hero)) for hero in CAST], (64, 80), (32, 76))
    portraits = [art.place(name, 0, -40) for name in art if name.startswith("spr_portrait_")]
    line_up = [[art.place(f"spr_{hero.name}_{name}", 0, 0) for hero in CAST] for name in ("idle", "happy")]
    yield grid("heroes_line_up", line_up + [portraits], (64, 80), (32, 76))
