"""Packs the game's data folder and program into the site, in parcels that the page fetches as the game needs them.

usage: pack.py DATA_FOLDER PROGRAM_FOLDER SITE_FOLDER

Each parcel is named after its content, so a browser may keep it for as long as it likes, and a changed parcel has a
new name. A parcel that gzip makes smaller lies beside it gzipped as well, for the browsers that can unpack it.
"""

import gzip
import hashlib
import json
import shutil
import sys
from pathlib import Path

LANGUAGES = ("se", "en", "enus")  # the endings of the recordings of each language
WORTH_GZIP = 0.9  # of the plain size


def parcels_of(data):
    """The files of each parcel, by the parcel's name, as paths in the data folder."""
    parcels = {}
    claimed = set()

    def put(parcel, path):
        parcels.setdefault(parcel, []).append(path)
        claimed.add(path)

    # An atlas travels whole in one parcel: the game takes its index's arrival to mean that all of it is there.
    for index in sorted((data / "art").glob("*.json")):
        listed = json.loads(index.read_text())
        for page in listed["pages"]:
            for band in page["bands"]:
                put(f"art-{index.stem}", f"art/{band}")
        put(f"art-{index.stem}", f"art/{index.name}")

    recordings = {path.stem: path.relative_to(data).as_posix() for path in data.glob("sound/*/*.ogg")}
    for group, members in json.loads((data / "sound/audio.json").read_text())["groups"].items():
        for member in members:
            ending = member.rsplit("_", 1)[-1]
            put(f"{group}-{ending}" if ending in LANGUAGES else group, recordings[member])
    for name, path in recordings.items():
        if path not in claimed:
            put("sound-" + Path(path).parent.name, path)

    # The rest is small, and the game reads it all at its start.
    privacy = data / "privacy"
    for path in sorted(p for p in data.rglob("*") if p.is_file()):
        if path.relative_to(data).as_posix() not in claimed and path.name != "icon.png" and privacy not in path.parents:
            put("start", path.relative_to(data).as_posix())
    return parcels


def write_parcel(site, name, content, suffix=""):
    """Returns the parcel's entry in the list of parcels."""
    stored = f"{name}.{hashlib.sha256(content).hexdigest()[:16]}{suffix}"
    (site / stored).write_bytes(content)
    entry = {"file": stored, "size": len(content)}
    packed = gzip.compress(content, 9, mtime=0)
    if len(packed) < WORTH_GZIP * len(content):
        (site / (stored + ".gz")).write_bytes(packed)
        entry["gzip"] = stored + ".gz"
        entry["gzip_size"] = len(packed)
    return entry


def remove_old_parcels(site):
    listed = site / "site.json"
    if not listed.exists():
        return
    listing = json.loads(listed.read_text())
    for entry in [*listing["parcels"].values(), listing["brindlecart.js"], listing["brindlecart.wasm"]]:
        for stored in (entry["file"], entry.get("gzip")):
            if stored:
                (site / stored).unlink(missing_ok=True)


def main(data, program, site):
    remove_old_parcels(site)
    listing = {"parcels": {}, "files": {}, "scenes": {}}
    for name, paths in sorted(parcels_of(data).items()):
        content = bytearray()
        for path in paths:
            piece = (data / path).read_bytes()
            listing["files"][path] = [name, len(content), len(piece)]
            content += piece
        listing["parcels"][name] = write_parcel(site, name, bytes(content))
    for scene in sorted(data.glob("scenes/*.json")):
        layout = json.loads(scene.read_text())
        listing["scenes"][scene.stem] = {"art": layout.get("art", []), "magnified": layout.get("magnified_art", [])}
    for part, suffix in (("brindlecart.js", ".js"), ("brindlecart.wasm", ".wasm")):
        listing[part] = write_parcel(site, Path(part).stem, (program / part).read_bytes(), suffix)
    # The privacy pages lie beside the game's, where its link opens them.
    shutil.copytree(data / "privacy", site, dirs_exist_ok=True)
    listed = json.dumps(listing, separators=(",", ":")).encode()
    (site / "site.json").write_bytes(listed)
    (site / "site.json.gz").write_bytes(gzip.compress(listed, 9, mtime=0))


if __name__ == "__main__":
    main(*(Path(argument) for argument in sys.argv[1:]))
