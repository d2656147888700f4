#!/usr/bin/env python3
"""Writes every shipped SVG picture into data/sprites/ and the index into docs/art.md.

Run from anywhere: python3 tools/art/generate_art.py
The output is deterministic (seeded), so re-running only changes what the code changed.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

from blocks import BlockSet  # noqa: E402
from catalog import Catalog  # noqa: E402
import characters  # noqa: E402
import effects  # noqa: E402
import enemies  # noqa: E402
import ui  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))


def main():
    cat = Catalog(os.path.join(REPO, "data", "sprites"))
    BlockSet(cat).build()
    characters.build(cat)
    enemies.build(cat)
    effects.build(cat)
    ui.build(cat)
    print(f"{len(cat.rows)} pictures written")
    return cat


if __name__ == "__main__":
    main()
