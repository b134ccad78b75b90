"""The shapes' data (faces, colliders, cards), checked against the manifest's figure levels and copied."""
from pathlib import Path

from .jobs import Job
from .layout import ASSETS
from .pictures import copy

SOURCE = ASSETS / "art" / "figures" / "figures.json"


def problems(data, entries):
    shapes = data.get("figures", {})
    for entry in entries:
        if entry.get("id") not in shapes:
            yield f"FigureMiniGame {entry.get('id')!r}: no shape of that name in figures.json"
    for name, shape in shapes.items():
        if not shape.get("collider"):
            yield f"figures.json {name!r} has no collider"


def jobs(out):
    target = Path(out) / "figures" / "figures.json"
    return [Job("shapes", copy, (SOURCE, target), [target], [SOURCE])]
