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
import planets  # noqa: E402
import ui  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))


INTRO = """# Art index

Every picture the game ships lives in `data/sprites/` as an SVG file, written by
`tools/art/generate_art.py` (Python 3, standard library only; run `python3 tools/art/generate_art.py`
from the repository root to rebuild all of them and this page). Edit the generator, not the SVG files.

The files use only what the built-in SVG rasteriser of SDL2_image understands: `<svg>` with `viewBox`,
`width` and `height` (equal to the viewBox size), `<g>` with transforms, basic shapes, paths and linear or
radial gradients in `<defs>`. Bounding-box gradients use percentages, because the rasteriser reads bare
numbers there as pixels. No text, `<use>`, filters, masks, clip paths or style blocks.

Sizes: world pictures are given in world units (one mine block = 1 unit = 128 px of viewBox);
interface pictures in pixels at the 1920 x 1080 reference screen. The pivot is the centre unless a row
says otherwise, as a fraction of width and height from the top left.

Notes for use:
- Blocks tile edge to edge, each with a lit upper-left and a shaded lower-right rim so the exposed
  shell reads against the earth behind it; each kind has its intact picture and its cracked stages
  (`hittedBlock[0..2]`, or `[0..3]` for the rare kinds 12 to 14, the templates named "g1+", "g2+", "g3+").
  Kind numbers follow the map generator: 0 soil, 1 stone, 2 basalt, +3 gold vein, +6 raspberyl vein,
  +9 sapphire vein, 12 to 14 geodes, then the bedrock border template.
- Characters and enemies face right; mirror them to face left.
- `effects/glow`, `particle_dot`, `particle_spark` and `smoke_puff` are white: tint them per use.
- `blocks/bedrock` has white-hot veins: each planet tints the border with its own colour. All block
  pictures are shared by the planets, which lay a pale rock tint over them; the planet's own
  `earth` (behind the unexposed cells) and `background_tile` (dug-out cells) carry its mood.
- Round buttons are a base (`ui/button_round*`) with an icon from `ui/icons/` drawn on top at 64 px.
- Bar fills are the inner part of `ui/bar_frame`, placed 12 px in from its left and top.
- Panels and buttons are nine-slice friendly: their borders are uniform.
"""


PLANET_NAMES = ["Sayen", "Eokcon", "Getkra", "Koita"]
PLANET_MOODS = [
    "black basalt with ember seams under an ash sky, in a warm smouldering light",
    "layered blue ice with frozen crystals, in a cold clear light",
    "wet soil, roots and glowing fungi under drowned moss, in a damp green light",
    "rust dust over tumbled carved stones of buried ruins, in a dusky violet light",
]

SHOTS_INTRO = """## Screenshots

How the game looks, captured headless at 1280 x 720 and kept at 960 x 540 in `docs/shots/`
(`tools/art/take_screenshots.sh BUILD_DIR` takes them again). Each planet is shown at the surface,
as the miner leaves the shelter down the elevator, and at row 30, after a dive down the shaft and a
short side tunnel: the lamp lights a few blocks, the rest of the exposed shell, the dug tunnels and
the planet's earth read in its ambient light.
"""


def shots():
    out = []
    for i, (name, mood) in enumerate(zip(PLANET_NAMES, PLANET_MOODS)):
        out.append((f"planet{i}_surface.png", f"{name} at the surface: its sky, ranges and topsoil fading into its earth"))
        out.append((f"planet{i}_row30.png", f"{name} at row 30: {mood}"))
    out.append(("tunnel_cargo.png", "Getkra, a side tunnel at row 20 with gold and raspberyl towed on spring lines"))
    out += [
        ("shelter_outside.png", "the miner standing on the drawn dome's right shoulder, in the wide shelter view (seed 1, Eokcon)"),
        ("shelter_inside.png", "the miner flown up into the room, its head against the drawn ceiling under the back wall's "
                               "lamps; the converter and the console stand on the floor"),
        ("dive.png", "Eokcon, the miner drilling straight down at y -18, with about four units of mine in view below the drill"),
        ("game_high_before.png", "a Game frame at High quality drawn the old way (scaled copies of bucketed pictures)"),
        ("game_high_after.png", "the same frame drawn by today's renderer: pictures at their size on screen, copied unscaled"),
        ("game_low_before.png", "a Game frame at Low quality drawn the old way"),
        ("game_low_after.png", "the same frame at Low drawn by today's renderer"),
        ("run_summary.png", "the game-over panel after a built-in player's long run (seed 2): the ten rows of the run summary"),
        ("tips_archive.png", "the tips archive opened from the pause panel, listing the two tips met so far"),
        ("settings.png", "the settings panel with the gamepad rumble switch, the screen-shake row and the 30/60/120 frame rate"),
        ("battle_before.png", "battle mode as it was, at the shelter's zoom: the day-1 walker still out of sight while the "
                              "turret fires at it (seed 1, Sayen)"),
        ("battle_after_sayen.png", "battle mode pulled back: the day-1 golem coming in at the left edge, above the turn "
                                   "controls (seed 3, Sayen)"),
        ("battle_after_getkra.png", "the same moment on Getkra (seed 3)"),
        ("edge_marker.png", "the shelter's view with a drone climbing out of sight on the left: its pin at the edge"),
        ("alert_countdown.png", "the alert's last seconds: the count and the pin where the attack will appear"),
        ("boss_entrance.png", "day 10: the boss bar over the day panel, the warning, the boss's pin as it comes in"),
        ("boss_fight.png", "the boss under fire beside the dome, a quarter of its bar gone (seed 1, Sayen)"),
    ]
    return out


def write_index(rows, path):
    lines = [INTRO, "| File | What it is | Intended size | Pivot |", "|---|---|---|---|"]
    for rel, what, size, pivot in sorted(rows):
        lines.append(f"| `{rel}` | {what} | {size} | {pivot} |")
    lines += ["", SHOTS_INTRO]
    for file, what in shots():
        lines.append(f"- [`shots/{file}`](shots/{file}): {what}")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    cat = Catalog(os.path.join(REPO, "data", "sprites"))
    BlockSet(cat).build()
    characters.build(cat)
    enemies.build(cat)
    effects.build(cat)
    ui.build(cat)
    planets.build(cat)
    write_index(cat.rows, os.path.join(REPO, "docs", "art.md"))
    print(f"{len(cat.rows)} pictures written")
    return cat


if __name__ == "__main__":
    main()
