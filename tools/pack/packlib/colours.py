"""The colour scenes' data: the manifest names a colour level (`color_red`), the scenes file its colour (`red`).

The colour, its pictures and its stage colours live only in the scenes file; the manifest's word joins the two.
"""
import json
from pathlib import Path

from .jobs import Job
from .layout import ASSETS, resource
from .pictures import copy
from .proc import run

SOURCE = ASSETS / "art" / "colors" / "colors.json"
PICTURE_SIZE = 512


def load(path=SOURCE):
    return json.loads(Path(path).read_text())


def scene_level(data, entry):
    """The scenes file's level of a manifest colour entry."""
    return next(level for level in data["levels"] if level["level"] == entry["word"])


def rgb(data, entry):
    return data["colors"][entry["word"]]["rgb"]


def resolved_scene(data, scene):
    """A scene as the game draws it: pictures by pack path, each object's pure colour and spoken name."""
    return {"Base": f"art/colors/{scene['base']}",
            "Objects": [{"Object": o["object"], "Picture": f"art/colors/objects/{o['object']}",
                         "Color": data["colors"][o["color"]]["rgb"], "ColorName": data["colors"][o["color"]]["colorName"],
                         "Position": o["position"], "Size": o["size"]} for o in scene["objects"]]}


def voice_id(data, entry):
    """The audio id of the spoken colour name, as the scenes file names it."""
    return data["colors"][entry["word"]]["colorName"]


def problems(data, entries):
    """Where the manifest's colour levels and the scenes file disagree."""
    words = [e.get("word") for e in entries]
    scenes = [level.get("level") for level in data.get("levels", [])]
    for entry in entries:
        if entry.get("word") not in scenes:
            yield f"ColorMiniGame {entry.get('id')!r}: no level {entry.get('word')!r} in colors.json"
        elif entry.get("word") not in data.get("colors", {}):
            yield f"ColorMiniGame {entry.get('id')!r}: no colour {entry.get('word')!r} in colors.json"
    for level in scenes:
        if level not in words:
            yield f"colors.json level {level!r} has no ColorMiniGame level in the manifest"
    for level in data.get("levels", []):
        if len(level.get("icons", [])) != 3:
            yield f"colors.json level {level.get('level')!r} must name three icons"


def rasterise(svg, png):
    run(["rsvg-convert", "-w", str(PICTURE_SIZE), "-h", str(PICTURE_SIZE), "-a", "-o", str(png), str(svg)])


def jobs(levels, out):
    """The scenes file itself, and each colour level's three pictures as Icon1..3."""
    data = load()
    target = Path(out) / "colors" / "colors.json"
    made = [Job("colour scenes", copy, (SOURCE, target), [target], [SOURCE])]
    for topic, entry in levels.levels("ColorMiniGame"):
        for number, icon in enumerate(scene_level(data, entry)["icons"], 1):
            svg = SOURCE.parent / f"{icon}.svg"
            png = resource(out, topic, entry["id"], f"Icon{number}.png")
            made.append(Job(f"{entry['id']} Icon{number}", rasterise, (svg, png), [png], [svg], PICTURE_SIZE))
    return made
