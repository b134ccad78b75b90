"""The menu tiles of letters and numerals, drawn from their tracing strokes; a letter's menu tile carries its word's picture."""
import re
import tempfile
from pathlib import Path

from .jobs import Job
from .layout import ROOT, cache_dir, resource
from .proc import run
from .strokes import SOURCE as STROKES

TILE_MAKER = ROOT / "tools" / "strokes" / "tiles"
TILE_SOURCES = [TILE_MAKER, ROOT / "tools" / "strokes" / "render.py", *sorted(STROKES.glob("*.json"))]
# The free corner of a letter tile, in tile pixels, where its word's picture goes.
CORNER = (112, 72, 120, 128)
SCALE = 2  # like all our drawings: twice the reference size


def _folder(out):
    return cache_dir(out) / "tiles"


def tile_svg(out, glyph):
    return _folder(out) / f"{glyph}.svg"


def make_tiles(folder):
    run([str(TILE_MAKER), str(folder)])


def rasterise(svg, png):
    run(["rsvg-convert", "-z", str(SCALE), "-o", str(png), str(svg)])


def compose(tile, picture_svg, png):
    """The tile with the picture fitted into its free corner, drawn as one picture so both stay sharp."""
    text = Path(tile).read_text()
    x, y, w, h = CORNER
    picture = re.sub(r"<svg\b", f'<svg x="{x}" y="{y}" width="{w}" height="{h}"', Path(picture_svg).read_text().strip(), count=1)
    head, _, _ = text.rpartition("</svg>")
    with tempfile.NamedTemporaryFile("w", suffix=".svg") as temp:
        temp.write(head + picture + "</svg>")
        temp.flush()
        rasterise(temp.name, png)


def maker_jobs(out):
    """Every glyph's tile, written in one go by the strokes' own tile maker."""
    targets = [tile_svg(out, glyph.stem) for glyph in sorted(STROKES.glob("*.json"))]
    return [Job("glyph tiles", make_tiles, (_folder(out),), targets, TILE_SOURCES)]


def jobs(levels, icons, out):
    made = []
    for topic, entry in levels.levels("LetterMiniGame", "NumberMiniGame"):
        level, tile = entry["id"], tile_svg(out, entry["id"])
        names = ("LetterIcon.png",) if topic == "LetterMiniGame" else ("NumberIcon.png", "menuIcon.png")
        for name in names:
            target = resource(out, topic, level, name)
            made.append(Job(f"{level} {name}", rasterise, (tile, target), [target], [tile], SCALE))
        if topic == "LetterMiniGame":
            picture = icons.svg(entry["picture"])
            target = resource(out, topic, level, "MenuIcon.png")
            made.append(Job(f"{level} MenuIcon.png", compose, (tile, picture, target), [target], [tile, picture], [CORNER, SCALE]))
    return made
