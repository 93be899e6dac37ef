"""First step of the bake: writes the sheets for the baker, the C++ names of all sprites and sounds, and the tables
of numbers that the art shares with the game.

usage: gather.py OUTPUT_FOLDER
"""

import json
import struct
import sys
from pathlib import Path

import sources


def write_if_changed(file, content):
    """An untouched file keeps everything built from it up to date."""
    file.parent.mkdir(parents=True, exist_ok=True)
    if not file.exists() or file.read_text(encoding="utf-8") != content:
        file.write_text(content, encoding="utf-8")


def write_sheets(folder, sprites):
    groups = {}
    for sprite in sprites:
        groups.setdefault(sprite.group, []).append({
            "name": sprite.name, "source": sprite.source, "size": sprite.size, "soft": sprite.soft,
            "frames": [sprite.svg(frame) for frame in range(len(sprite.frames))]})
    for stale in folder.glob("*.json"):
        if stale.stem not in groups:
            stale.unlink()
    for group, sheets in groups.items():
        write_if_changed(folder / f"{group}.json", json.dumps(sheets))


def write_names(folder, kind, header, rows, preamble=""):
    """`rows` maps each name to the members of its record. Props get no constant, so a new one recompiles nothing."""
    constants = "".join(f"extern const {kind}_data {name}_data;\ninline constexpr {kind} {name}{{{name}_data}};\n"
                        for name in rows if not name.startswith("prop_"))
    write_if_changed(folder / f"{kind}s.h", f'''// Generated from assets/.
#pragma once

#include "{header}"

namespace brindlecart {{

catalogue<{kind}> all_{kind}s();

{constants}
}}
''')
    records = "".join(f'const {kind}_data {name}_data{{"{name}", {index}, {members}}};\n'
                      for index, (name, members) in enumerate(rows.items()))
    handles = ", ".join(f"{kind}{{{name}_data}}" for name in rows)
    write_if_changed(folder / f"{kind}s.cpp", f'''// Generated from assets/.
#include "generated/{kind}s.h"

#include <array>

namespace brindlecart {{

{preamble}
{records}
catalogue<{kind}> all_{kind}s()
{{
    static constexpr std::array<{kind}, {len(rows)}> by_name{{{handles}}};
    return catalogue<{kind}>{{by_name}};
}}

}}
''')


def braced(numbers):
    return "{" + ", ".join(f"{number:g}" for number in numbers) + "}"


def write_sprite_names(folder, sprites):
    rows, advances = {}, ""
    for sprite in sprites:
        characters = "".join(f"\\x{ord(character):x}" for character in sprite.characters)
        rows[sprite.name] = (f'"{sprite.group}", {braced(sprite.size)}, {braced(sprite.origin)}, '
                             f'{braced(sprite.mask)}, {len(sprite.frames)}, U"{characters}", '
                             + (f"{sprite.name}_advances" if sprite.advances else "{}"))
        if sprite.advances:
            advances += f"constexpr double {sprite.name}_advances[]{braced(sprite.advances)};\n"
    write_names(folder, "sprite", "engine/graphics/sprite.h", rows, advances)


def shape_of(rows, table):
    """A table must be a regular array, so that C++ can hold it as one."""
    if not isinstance(rows, (list, tuple)):
        if isinstance(rows, bool) or not isinstance(rows, (int, float)):
            raise sources.SourceError(f"the table {table} holds {rows!r}, which is no number")
        return ()
    shapes = {shape_of(row, table) for row in rows}
    if not rows or len(shapes) != 1:
        raise sources.SourceError(f"the table {table} is not a regular array")
    return (len(rows),) + shapes.pop()


def braced_table(rows):
    if isinstance(rows, (list, tuple)):
        return "{" + ", ".join(map(braced_table, rows)) + "}"
    return f"{rows:g}"


def write_tables(folder, tables):
    """The numbers that the art is drawn round and that the game needs as well, so that both read one source."""
    arrays = ""
    for name, (source, rows) in tables.items():
        extents = "".join(f"[{extent}]" for extent in shape_of(rows, name))
        arrays += f"/// From {source}.\ninline constexpr double {name}{extents}{braced_table(rows)};\n\n"
    write_if_changed(folder / "art_tables.h", f'''// Generated from assets/.
#pragma once

namespace brindlecart::art_tables {{

{arrays}}}
''')


def ogg_seconds(file):
    data = file.read_bytes()
    header, last_page = data.find(b"\x01vorbis"), data.rfind(b"OggS\x00\x04")
    if header < 0 or last_page < 0:
        raise sources.SourceError(f"{file}: not a whole Ogg Vorbis file")
    return struct.unpack_from("<q", data, last_page + 6)[0] / struct.unpack_from("<I", data, header + 12)[0]


def write_sound_names(folder):
    files = sorted((sources.ASSETS / "sound").glob("*/*.ogg"), key=lambda file: file.stem)
    rows = {file.stem: f'"sound/{file.parent.name}/{file.name}", {ogg_seconds(file):.6f}' for file in files}
    write_names(folder, "sound", "engine/audio/sound.h", rows)


def main():
    output = Path(sys.argv[1])
    try:
        by_name = sources.all_sprites()
        sprites = by_name.values()
        write_if_changed(output / "icon.svg", by_name["spr_window_icon"].svg(0))
        write_sheets(output / "sheets", sprites)
        write_sprite_names(output / "generated", sprites)
        write_sound_names(output / "generated")
        write_tables(output / "generated", sources.all_tables())
    except sources.SourceError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
