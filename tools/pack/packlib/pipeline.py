"""The order of the build: what each step needs is made by an earlier one; the built manifest comes last."""
from pathlib import Path

from . import colours, configs, figures, manifest, pictures, sounds, strokes, tiles, video, voice
from .jobs import Job, Runner, worker_count
from .layout import FALLBACK_FONT, FONT
from .npm import Icons
from .packfile import write_pack_file


def build(out, jobs):
    out = Path(out)
    out.mkdir(parents=True, exist_ok=True)
    runner = Runner(out, worker_count(jobs))
    (out / "pack.json").unlink(missing_ok=True)
    icons = Icons(out, runner)
    levels = manifest.load(icon_names=icons.names)
    runner.run("glyph tiles", tiles.maker_jobs(out))
    runner.run("pictures", pictures.raster_jobs(levels, icons, out) + pictures.art_jobs(out) + tiles.jobs(levels, icons, out)
               + colours.jobs(levels, out))
    runner.run("level pictures", pictures.copy_jobs(levels, out) + strokes.jobs(out) + figures.jobs(out) + font_jobs(out))
    voice.build(levels, out, runner)
    runner.run("music and effects", sounds.jobs(out))
    runner.run("video stills", video.still_jobs(levels, out))
    runner.run("videos", video.jobs(levels, out))
    runner.run("configuration", configs.jobs(levels, out))
    runner.remove_leftovers()
    runner.save()
    write_pack_file(levels, out)


def font_jobs(out):
    target = out / "fonts" / FONT.name
    fallback = out / "fonts" / FALLBACK_FONT.name
    return [Job("font", pictures.copy, (FONT, target), [target], [FONT]),
            Job("fallback font", pictures.copy, (FALLBACK_FONT, fallback), [fallback], [FALLBACK_FONT])]
