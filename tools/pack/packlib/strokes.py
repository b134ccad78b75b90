"""Checks and copies the tracing strokes of each letter and numeral."""
import json
import shutil
from pathlib import Path

from .jobs import Job
from .layout import ASSETS

SOURCE = ASSETS / "strokes"


def problems(glyph_file):
    """What is wrong with one stroke file, so that a bad one stops the build by name."""
    try:
        data = json.loads(Path(glyph_file).read_text())
    except json.JSONDecodeError as error:
        return [f"not JSON: {error}"]
    found = []
    if data.get("glyph") != Path(glyph_file).stem:
        found.append(f"glyph {data.get('glyph')!r} does not match the file name")
    strokes = data.get("strokes")
    if not isinstance(strokes, list) or not strokes:
        return found + ["has no strokes"]
    for index, stroke in enumerate(strokes):
        points = stroke.get("points") if isinstance(stroke, dict) else None
        if not (isinstance(points, list) and len(points) >= 2 and all(len(p) == 2 for p in points)):
            found.append(f"stroke {index + 1} needs at least two points")
    return found


def checked_copy(source, target):
    found = problems(source)
    if found:
        raise ValueError("; ".join(found))
    shutil.copyfile(source, target)


def jobs(out):
    return [Job(f"strokes {glyph.stem}", checked_copy, (glyph, Path(out) / "strokes" / glyph.name),
                [Path(out) / "strokes" / glyph.name], [glyph])
            for glyph in sorted(SOURCE.glob("*.json"))]
