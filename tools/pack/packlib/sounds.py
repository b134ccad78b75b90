"""Music and effects from our own note files (through the soundfont) and sox recipes; the file name is the audio id."""
import tempfile
from pathlib import Path

from . import audio, tunes
from .jobs import Job
from .layout import ASSETS, SOUNDFONT
from .proc import run

MUSIC, EFFECTS = ASSETS / "music", ASSETS / "sfx"


def play_tune(source, target, peak_db, trim):
    with tempfile.TemporaryDirectory() as folder:
        midi, wav = Path(folder) / "tune.mid", Path(folder) / "tune.wav"
        midi.write_bytes(tunes.to_midi(Path(source).read_text()))
        run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", "44100", "-F", str(wav), str(SOUNDFONT), str(midi)])
        audio.finish([wav], target, peak_db, trim=trim)


def play_recipe(source, target, peak_db):
    """A .sox file holds the effect chain that `sox -n` turns into the sound."""
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder) / "effect.wav"
        run(["sox", "-n", "-r", "44100", "-c", "1", str(wav)] + Path(source).read_text().split())
        audio.finish([wav], target, peak_db)


def clip_path(out, source):
    group = "music" if source.parent == MUSIC else "sfx"
    return Path(out) / "audio" / group / f"{source.stem}.ogg"


def sources():
    return sorted(MUSIC.glob("*.tune")) + sorted(EFFECTS.glob("*.tune")) + sorted(EFFECTS.glob("*.sox"))


def jobs(out):
    result = []
    for source in sources():
        target = clip_path(out, source)
        if source.suffix == ".sox":
            result.append(Job(f"effect {source.stem}", play_recipe, (source, target, audio.EFFECT_PEAK_DB), [target], [source, SOUNDFONT]))
        else:
            music = source.parent == MUSIC
            peak = audio.MUSIC_PEAK_DB if music else audio.EFFECT_PEAK_DB
            # Music keeps its lead-in; an effect must start at once.
            result.append(Job(f"tune {source.stem}", play_tune, (source, target, peak, not music), [target], [source, SOUNDFONT]))
    return result
