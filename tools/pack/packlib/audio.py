"""Shared sound finishing: every clip leaves as mono 44.1 kHz Ogg Vorbis, trimmed and levelled alike."""
import re
import subprocess
from pathlib import Path

from .proc import run

VOICE_PEAK_DB = -2.0   # the voice sits above the music
EFFECT_PEAK_DB = -6.0
MUSIC_PEAK_DB = -9.0
# Trims both ends and softens them, so that a clip starts at once and never ends in a click.
_TRIM = ["silence", "1", "0.01", "0.4%", "reverse", "silence", "1", "0.01", "0.4%", "fade", "t", "0.02", "reverse"]


def finish(sources, target, peak_db, gap=0.0, trim=True):
    """Joins the sources (with a pause between them), trims silence so the clip starts at once, and levels it."""
    sources = [str(s) for s in sources]
    effects = (_TRIM if trim else []) + ["fade", "t", "0.004", "norm", str(peak_db), "rate", "44100"]
    if len(sources) == 1:
        run(["sox", sources[0], "-c", "1", "-C", "4", str(target)] + effects)
        return
    padded = []
    for index, source in enumerate(sources):
        padded += [source] if index == 0 else ["|sox -n -r 32000 -c 1 -p trim 0 %s" % gap, source]
    run(["sox", *[p for p in _as_pipes(padded)], "-c", "1", "-C", "4", str(target)] + effects)


def _as_pipes(items):
    # Inputs of differing rates are brought to one before joining.
    for item in items:
        yield item if item.startswith("|") else f"|sox {item} -r 32000 -c 1 -p"


def levels(path):
    """Peak and RMS level in dBFS and the length in seconds."""
    report = subprocess.run(["sox", str(path), "-n", "stats"], capture_output=True).stderr.decode()
    peak = float(re.search(r"Pk lev dB\s+(-?[\d.]+|-inf)", report).group(1))
    rms = float(re.search(r"RMS lev dB\s+(-?[\d.]+|-inf)", report).group(1))
    length = float(re.search(r"Length s\s+([\d.]+)", report).group(1))
    return peak, rms, length


def recorded(folder, stem):
    """A recording placed beside the manifest replaces the synthesised clip."""
    for suffix in (".wav", ".flac", ".ogg"):
        candidate = Path(folder) / f"{stem}{suffix}"
        if candidate.exists():
            return candidate
    return None
