"""What a generator hands to the baker."""

from dataclasses import dataclass

from .svg import flatten, transform, with_definitions


@dataclass
class Sprite:
    """One sheet of equally large frames.

    `spr_` and `font_` names become constants in the code; `prop_` names are for cut-scenes, which find them by name.
    """

    name: str
    group: str  # the atlas pages that it shares; a scene loads whole groups
    size: tuple  # of a frame, in whole game pixels
    frames: list  # one drawing each
    origin: tuple = None  # from the frame's top left; its centre by default
    mask: tuple = None  # left, top, right, bottom from the origin; the whole frame by default
    soft: bool = False  # a glow or a plain sky, which gains nothing from the higher density
    characters: str = ""  # in a font, what each frame shows
    advances: list = ()  # in a proportional font, each glyph's width; its origin is then the pen, at the line's top
    source: str = ""

    def __post_init__(self):
        width, height = self.size
        if self.origin is None:
            self.origin = (width / 2, height / 2)
        if self.mask is None:
            self.mask = (-self.origin[0], -self.origin[1], width - self.origin[0], height - self.origin[1])
        self.frames = [with_definitions(flatten(frame)) for frame in self.frames]

    def svg(self, frame):
        """The frame as an <svg> element that covers its own box."""
        (width, height), (left, top) = self.size, self.origin
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="{-left} {-top} {width} {height}">{self.frames[frame % len(self.frames)]}</svg>')


def layer(name, group, period, top, bottom, frames, **options):
    """Scenery that repeats every `period` pixels, drawn from x = 0 to `period` and from y = `top` to `bottom`.

    What hangs over one end comes back at the other. The extra column is the pixel by which the game overlaps tiles.
    """
    wrapped = [[transform(drawing, at=(shift, 0)) for shift in (-period, 0, period)]
               for drawing in map(flatten, frames)]
    return Sprite(name, group, (period + 1, bottom - top), wrapped, origin=(0, -top), **options)


@dataclass
class ContactSheet:
    """A picture to judge art by, with (0, 0) at its top left."""

    name: str
    size: tuple
    drawing: list


def prop(name, group, box, *frames):
    """A cut-scene's prop. `box` is its frame's left, top, right and bottom, from the origin."""
    left, top, right, bottom = box
    return Sprite(f"prop_{name}", group, (right - left, bottom - top), frames, origin=(-left, -top))
