"""Contact sheets of a spelling world, as the road and the memory level lay it out."""

from kit import ContactSheet, clipped, rect, transform

VIEWS = ((640, 360), (700, 410), (480, 270))
ROAD_GROUND, MEMORY_GROUND = 74, 80  # below the view's centre
LIFT, SHAKE = 100, 60  # by which a cut-scene may raise the view, and a shake may lower it


def world_sheets(art, name, background, back, front, obstacle, level_end):
    """`back` names the layers behind the actors; `front` gives the others their drop in the memory level."""
    def view(size, ground, travelled, actors=(), in_memory=False):
        width, height = size
        middle = height / 2
        return clipped(rect(0, 0, width, height, "#000"), art.place(background, width / 2, middle),
                       [art.tile(layer, middle + ground, width, travelled * (i + 2)) for i, layer in enumerate(back)],
                       [art.place(actor, width / 2 + x, middle + ground) for actor, x in actors if actor in art],
                       [art.tile(layer, middle + (drop if in_memory else ground), width, travelled * (i + 7))
                        for i, (layer, drop) in enumerate(front.items())])

    puzzle = (("spr_bear_idle", -179), (obstacle, 201))
    large, small = VIEWS[1:]
    others = [view(large, ROAD_GROUND, 130, ((level_end, 120), ("spr_bear_idle", 0))),
              transform(view(large, ROAD_GROUND + LIFT, 210, puzzle), at=(704, 0)),
              transform(view(small, ROAD_GROUND, 330, puzzle), at=(110, 484)),
              transform(view(large, MEMORY_GROUND, 60, in_memory=True), at=(704, 414))]
    yield ContactSheet(f"{name}_shaken", large, [view(large, ROAD_GROUND - SHAKE, 90, ((level_end, 0),))])
    yield ContactSheet(name, VIEWS[0], [view(VIEWS[0], ROAD_GROUND, 0, puzzle)])
    yield ContactSheet(f"{name}_views", (1404, 824), others)


def pose_sheet(name, drawings, backdrop, cell=(150, 170), columns=6):
    """Drawings that stand on the ground, in rows."""
    size = (cell[0] * columns, cell[1] * -(-len(drawings) // columns))
    placed = [transform(drawing, at=((i % columns + 0.5) * cell[0], (i // columns + 1) * cell[1] - 12))
              for i, drawing in enumerate(drawings)]
    return ContactSheet(name, size, [rect(0, 0, *size, backdrop), placed])
