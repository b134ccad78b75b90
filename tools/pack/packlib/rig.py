"""Mibble's rig, posed by the same code as the art preview, so the videos and the preview can never disagree."""
import importlib.machinery
import importlib.util
import json

from .layout import ASSETS, ROOT

PREVIEW = ROOT / "tools" / "art" / "mibble-preview"
_loader = importlib.machinery.SourceFileLoader("mibble_preview", str(PREVIEW))
_spec = importlib.util.spec_from_loader("mibble_preview", _loader)
_preview = importlib.util.module_from_spec(_spec)
_loader.exec_module(_preview)


def load_rig():
    return json.loads((ASSETS / "art" / "mibble" / "rig.json").read_text())


def margin():
    """Room around the rig's frame for raised arms and jumps: left, top, right, bottom."""
    return _preview.MARGIN


def frame_svg(rig, clip, time, held):
    """The rig at `time` into `clip`, with the tracks in `held` (part -> property -> keys) laid over it."""
    tracks = {part: dict(props) for part, props in rig["clips"][clip]["tracks"].items()}
    for part, props in held.items():
        tracks.setdefault(part, {}).update(props)
    posed = dict(rig, clips={**rig["clips"], "_posed": {"tracks": tracks}})
    return _preview.frame_svg(posed, "_posed", time, 0, {})
