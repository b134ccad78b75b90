"""The built manifest, written last: its presence tells the app that the pack is complete."""
import hashlib
import json
from pathlib import Path

from .jobs import STATE_NAME
from .layout import CHECK_CACHE, FOLDERS, GAME_VALUES


def write_pack_file(levels, out):
    out = Path(out)
    files = {}
    for path in sorted(out.rglob("*")):
        if path.is_file() and path.name not in (STATE_NAME, CHECK_CACHE, "pack.json"):
            files[str(path.relative_to(out))] = hashlib.sha256(path.read_bytes()).hexdigest()
    topics = [{"game": topic, "gameType": GAME_VALUES[topic], "folder": FOLDERS[topic],
               "levels": [entry["id"] for entry in entries]}
              for topic, entries in levels.topics.items()]
    body = json.dumps({"version": 1, "topics": topics, "files": files}, indent=1)
    temporary = out / "pack.json.tmp"
    temporary.write_text(body)
    temporary.replace(out / "pack.json")
