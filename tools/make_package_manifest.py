#!/usr/bin/env python3
"""Writes the manifest of the asset packages shipped with the game:
assets/GameRes/PackageManifest.json, one entry per file below assets/GameRes.

Run by hand after adding or changing a package file, and commit the result:
    python3 tools/make_package_manifest.py [--version N]

A location is the file's path without its extension ("UI/Skill/10001"). Its type is kept from
the manifest already there; a new .png becomes a sprite and a new .bytes a model (write
"texture" by hand for images that raw images show). The version stays as it was (1 at first)
unless --version is given. An update server's manifest has the same form (see
src/platform/packages/PackageManifest.h), with "file" naming the file below the server's address.
Standard library only.
"""

import argparse
import hashlib
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "GameRes")
MANIFEST = os.path.join(ROOT, "PackageManifest.json")
DEFAULT_TYPES = {".png": "sprite", ".bytes": "model"}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--version", type=int)
    args = parser.parse_args()

    old = {"version": 1, "assets": []}
    if os.path.exists(MANIFEST):
        with open(MANIFEST, encoding="utf-8") as f:
            old = json.load(f)
    types = {a["location"]: a["type"] for a in old.get("assets", [])}

    assets = []
    for folder, _, names in os.walk(ROOT):
        for name in names:
            path = os.path.join(folder, name)
            if os.path.abspath(path) == os.path.abspath(MANIFEST):
                continue
            file = os.path.relpath(path, ROOT).replace(os.sep, "/")
            location, ext = os.path.splitext(file)
            kind = types.get(location, DEFAULT_TYPES.get(ext.lower()))
            if kind is None:
                print("skipped (no type for %s files): %s" % (ext, file))
                continue
            with open(path, "rb") as f:
                data = f.read()
            assets.append({"location": location, "type": kind, "file": file, "size": len(data),
                           "sha256": hashlib.sha256(data).hexdigest()})
    assets.sort(key=lambda a: a["location"].lower())

    version = args.version if args.version is not None else old.get("version", 1)
    os.makedirs(ROOT, exist_ok=True)
    with open(MANIFEST, "w", encoding="utf-8") as f:
        json.dump({"version": version, "assets": assets}, f, ensure_ascii=False, indent=2)
        f.write("\n")
    print("%d entries, version %d: %s" % (len(assets), version, os.path.relpath(MANIFEST)))


if __name__ == "__main__":
    main()
