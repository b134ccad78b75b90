"""Reads the one manifest and refuses a bad entry by name, before anything is built."""
import json
import re

from . import colours, figures
from .layout import FOLDERS, MANIFEST, WORD_TOPICS

FIGURE_TYPES = ["Star", "Circle", "Rhombus", "Triangle", "Square", "Rectangle", "Heart", "Plus"]
_ID = re.compile(r"^[A-Za-z0-9_]+$")


class ManifestError(Exception):
    pass


class Manifest:
    def __init__(self, data):
        self.rates = data["voice"]["rates"]
        self.prompts = data["prompts"]
        self.topics = data["topics"]

    def levels(self, *topics):
        for topic in topics or self.topics:
            for entry in self.topics.get(topic, []):
                yield topic, entry

    def pictures(self):
        """Every word picture the levels use, by icon name."""
        names = set()
        for topic, entry in self.levels():
            names.update(entry.get("pictures", []))
            if "picture" in entry:
                names.add(entry["picture"])
        return sorted(names)


def load(path=MANIFEST, icon_names=None):
    try:
        data = json.loads(path.read_text())
    except (OSError, json.JSONDecodeError) as error:
        raise ManifestError(f"{path.name}: {error}") from None
    problems = list(_problems(data, icon_names))
    if not problems:
        topics = data["topics"]
        problems += colours.problems(_data(colours.SOURCE), topics.get("ColorMiniGame", []))
        problems += figures.problems(_data(figures.SOURCE), topics.get("FigureMiniGame", []))
    if problems:
        raise ManifestError(f"{path.name}: " + "\n  ".join(problems))
    return Manifest(data)


def _data(path):
    try:
        return json.loads(path.read_text())
    except (OSError, json.JSONDecodeError) as error:
        raise ManifestError(f"{path.name}: {error}") from None


def _problems(data, icon_names):
    rates = data.get("voice", {}).get("rates")
    if not (isinstance(rates, list) and len(rates) == 3 and all(isinstance(r, (int, float)) and 0.3 < r < 2 for r in rates)):
        yield "voice.rates must be three speaking rates between 0.3 and 2"
    prompts = data.get("prompts")
    if not isinstance(prompts, dict) or not all(isinstance(t, str) and t.strip() for t in prompts.values()):
        yield "prompts must map each audio id to the text to say"
    topics = data.get("topics")
    if not isinstance(topics, dict):
        yield "topics is missing"
        return
    seen = {}
    for topic, entries in topics.items():
        if topic not in FOLDERS:
            yield f"unknown topic {topic!r}"
            continue
        for index, entry in enumerate(entries):
            where = f"{topic}[{index}]"
            if not isinstance(entry, dict):
                yield f"{where}: not an object"
                continue
            level = entry.get("id")
            where = f"{topic}[{index}] {level!r}"
            if not isinstance(level, str) or not _ID.match(level):
                yield f"{where}: id must be letters, digits or _"
                continue
            if level.lower() in seen:
                yield f"{where}: id already used by {seen[level.lower()]} (progress is keyed by the id alone)"
            seen[level.lower()] = where
            yield from (f"{where}: {p}" for p in _entry_problems(topic, entry, icon_names))


def _entry_problems(topic, entry, icon_names):
    if not isinstance(entry.get("word"), str) or not entry["word"].strip():
        yield "word is missing"
    wanted = list(entry.get("pictures", [])) + ([entry["picture"]] if "picture" in entry else [])
    if topic == "LetterMiniGame" or topic in WORD_TOPICS:
        if not isinstance(entry.get("picture"), str):
            yield "picture is missing"
    if topic == "FigureMiniGame" and entry["id"] not in FIGURE_TYPES:
        yield f"id must be one of {', '.join(FIGURE_TYPES)}"
    if topic == "NumberMiniGame" and not entry["id"].isdigit():
        yield "id must be the numeral"
    if topic == "LetterMiniGame" and not (len(entry["id"]) == 1 and entry["id"].isupper()):
        yield "id must be one capital letter"
    heard = entry.get("heard", [])
    if not (isinstance(heard, list) and all(isinstance(h, str) and h for h in heard)):
        yield "heard must be a list of spoken variants"
    if icon_names is not None:
        for name in wanted:
            if name not in icon_names:
                yield f"no picture named {name!r} in the picture set"
