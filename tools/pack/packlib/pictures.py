"""Word pictures and their stroke forms, and our own art."""
import re
import shutil
import tempfile
from pathlib import Path

from .jobs import Job
from .layout import ASSETS, cache_dir, resource
from .png import trim_top
from .proc import run

SIZE = 512  # sharp at the largest card size of a 2560x1440 screen
INK, PLUM_TINT = "#3A3160", "#CFC4F5"

# The stroke form: the picture's silhouette in a soft tint with an ink outline.
_STROKE_FILTER = f"""<defs><filter id="stroke" x="-10%" y="-10%" width="120%" height="120%">
<feMorphology in="SourceAlpha" operator="dilate" radius="{{r}}" result="grown"/>
<feFlood flood-color="{INK}"/><feComposite in2="grown" operator="in" result="outline"/>
<feFlood flood-color="{PLUM_TINT}"/><feComposite in2="SourceAlpha" operator="in" result="inside"/>
<feMerge><feMergeNode in="outline"/><feMergeNode in="inside"/></feMerge></filter></defs>"""


def rasterise(svg, png, size):
    run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(png), str(svg)])


def rasterise_stroke(svg, png, size):
    text = Path(svg).read_text()
    head, body = re.match(r"(<svg[^>]*>)(.*)</svg>", text, re.S).groups()
    width = float(re.search(r'viewBox="[-\d.]+ [-\d.]+ ([\d.]+)', head).group(1))
    wrapped = f'{head}{_STROKE_FILTER.format(r=width / 64)}<g filter="url(#stroke)">{body}</g></svg>'
    with tempfile.NamedTemporaryFile("w", suffix=".svg") as temp:
        temp.write(wrapped)
        temp.flush()
        rasterise(temp.name, png, size)


def rasterise_art(svg, png):
    # Art is drawn in 1280x720 reference pixels; twice that is sharp on a 2560x1440 screen.
    run(["rsvg-convert", "-z", "2", "-o", str(png), str(svg)])
    if "backgrounds" in Path(svg).parts:
        # The backdrops are the largest pictures the app decodes at its start: stored unfiltered, they decode in less
        # than half the time. A backdrop lays its layers and props from their bottom edge, and most of a layer is
        # sky above its hills.
        unfiltered = Path(png).with_suffix(".unfiltered.png")
        run(["ffmpeg", "-v", "error", "-y", "-i", str(png), "-pred", "none", "-compression_level", "9", str(unfiltered)])
        unfiltered.replace(png)
        trim_top(png)


def copy(source, target):
    shutil.copyfile(source, target)


def raster_jobs(manifest, icons, out):
    """Each picture is drawn once into the cache; the pack's copies come from there."""
    cache = cache_dir(out) / "pictures"
    jobs = []
    for name in manifest.pictures():
        svg = icons.svg(name)
        jobs.append(Job(f"picture {name}", rasterise, (svg, cache / f"{name}.png", SIZE), [cache / f"{name}.png"], [svg], SIZE))
        jobs.append(Job(f"stroke {name}", rasterise_stroke, (svg, cache / f"{name}.stroke.png", SIZE),
                        [cache / f"{name}.stroke.png"], [svg], SIZE))
    return jobs


def picture(out, name, stroke=False):
    return cache_dir(out) / "pictures" / (f"{name}.stroke.png" if stroke else f"{name}.png")


def copy_jobs(manifest, out):
    jobs = []

    def place(topic, level, target_name, source):
        target = resource(out, topic, level, target_name)
        jobs.append(Job(f"{level} {target_name}", copy, (source, target), [target], [source]))

    for topic, entry in manifest.levels():
        level = entry["id"]
        if topic == "LetterMiniGame":
            place(topic, level, "Icon.png", picture(out, entry["picture"]))
        elif "picture" in entry:
            place(topic, level, "icon.png", picture(out, entry["picture"]))
            place(topic, level, "stroke.png", picture(out, entry["picture"], stroke=True))
    return jobs


def art_jobs(out):
    """Every SVG drawn under assets/art, whatever exists yet; the mascot's parts go to mibble/."""
    jobs = []
    art = ASSETS / "art"
    for svg in sorted(art.rglob("*.svg")):
        relative = svg.relative_to(art).with_suffix(".png")
        target = (Path(out) / "mibble" / relative.relative_to("mibble")) if relative.parts[0] == "mibble" \
            else Path(out) / "art" / relative
        jobs.append(Job(f"art {relative}", rasterise_art, (svg, target), [target], [svg]))
    # The backdrop scenes name their layers and props; the app lays them out from these files.
    for scene in sorted((art / "backgrounds").glob("*.json")):
        target = Path(out) / "art" / "backgrounds" / scene.name
        jobs.append(Job(f"backdrop {scene.stem}", copy, (scene, target), [target], [scene]))
    rig = art / "mibble" / "rig.json"
    if rig.exists():
        jobs.append(Job("mibble rig", copy, (rig, Path(out) / "mibble" / "rig.json"), [Path(out) / "mibble" / "rig.json"], [rig]))
    return jobs
