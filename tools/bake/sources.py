"""Finds and runs the art sources under assets/art."""

import fnmatch
import importlib
import re
import sys
import traceback
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

ASSETS = Path(__file__).resolve().parents[2] / "assets"
ART = ASSETS / "art"
sys.path.insert(0, str(ART))
sys.dont_write_bytecode = True

from kit import Sprite  # noqa: E402


class SourceError(Exception):
    pass


def source_files(folder=ART):
    return sorted(file for file in folder.rglob("*") if file.suffix in (".py", ".svg") and file.parent.name != "kit")


def load_module(file):
    return importlib.import_module(".".join(file.relative_to(ART).with_suffix("").parts))


def read_svg(file):
    """A hand-drawn sprite, named after its file.

    Its viewBox is the frame, with (0, 0) as the origin. The root may set data-group and data-mask (left, top, right,
    bottom). Children with class="frame" are its frames, and the other children are part of every frame.
    """
    root = ElementTree.fromstring(re.sub(r'\sxmlns="[^"]*"', "", file.read_text(encoding="utf-8")))
    left, top, width, height = map(float, root.attrib["viewBox"].split())

    def drawing(frame):
        return [ElementTree.tostring(child, encoding="unicode")
                for child in root if child is frame or child.get("class") != "frame"]

    frames = [child for child in root if child.get("class") == "frame"] or [None]
    mask = tuple(map(float, root.get("data-mask", "").split())) or None
    return Sprite(file.stem, root.get("data-group", "common"), (width, height), list(map(drawing, frames)),
                  origin=(-left, -top), mask=mask)


def check(sprite):
    if not re.fullmatch(r"(spr|font|prop)_[a-z0-9_]+", sprite.name):
        raise ValueError(f"{sprite.name} is no name for a sprite")
    if not sprite.frames or any(side <= 0 or side != int(side) for side in sprite.size):
        raise ValueError(f"{sprite.name} needs at least one frame and a size in whole pixels")
    rules = (line.split() for line in (ART / "frame_counts.txt").read_text().splitlines() if not line.startswith("#"))
    wanted = next((count for pattern, count in rules if fnmatch.fnmatch(sprite.name, pattern)), "any")
    if sprite.characters and wanted == "any":
        wanted = len(sprite.characters)
    if wanted != "any" and len(sprite.frames) != int(wanted):
        raise ValueError(f"{sprite.name} has {len(sprite.frames)} frames, and the game needs {wanted}")


def sprites_of(file):
    name = str(file.relative_to(ASSETS.parent))
    try:
        sprites = [read_svg(file)] if file.suffix == ".svg" else list(getattr(load_module(file), "sprites", list)())
        for sprite in sprites:
            sprite.source = name
            check(sprite)
        return sprites
    except Exception as error:
        raise SourceError(f"{traceback.format_exc()}{name}: {error}") from None


def all_tables(folder=ART):
    """The numbers that art sources share with the game, by name: each source may define `tables()`, which returns
    a dict of lists of numbers, nested as deep as it likes."""
    found = {}
    for file in source_files(folder):
        if file.suffix != ".py":
            continue
        name = str(file.relative_to(ASSETS.parent))
        try:
            tables = getattr(load_module(file), "tables", dict)()
        except Exception as error:
            raise SourceError(f"{traceback.format_exc()}{name}: {error}") from None
        for table, rows in tables.items():
            if table in found:
                raise SourceError(f"{name}: the table {table} is made in {found[table][0]} too")
            found[table] = (name, rows)
    return dict(sorted(found.items()))


def all_sprites(folder=ART):
    """Every sprite, by name."""
    found = {}
    with ProcessPoolExecutor() as pool:
        for sprites in pool.map(sprites_of, source_files(folder)):
            for sprite in sprites:
                if sprite.name in found:
                    raise SourceError(f"{sprite.source}: {sprite.name} is drawn in {found[sprite.name].source} too")
                found[sprite.name] = sprite
    return dict(sorted(found.items()))
