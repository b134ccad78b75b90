"""The pronunciation videos: Mibble beside the word's picture on a card in the meadow, saying the word at each cue.

Mibble is drawn from its rig: the default clip sways it, blinks come at the rig's intervals, and the mouth follows
the voice's loudness through the rig's table. Each distinct pose is drawn once and shared by every video.
"""
import math
import random
import re
import tempfile
import wave
from pathlib import Path

from . import colours, pictures
from .jobs import Job
from .layout import ASSETS, ROOT, WORD_TOPICS, cache_dir, resource
from .proc import run
from . import rig as rig_module
from .rig import frame_svg, load_rig, margin
from .voice import take_path as take_file

WIDTH, HEIGHT, FPS = 854, 480, 25
LEAD, GAP, TAIL = 1.4, 1.1, 0.6
INK, CREAM = "#3A3160", "#FFF8EC"
K = HEIGHT / 720  # video pixels per reference pixel
REF_WIDTH = WIDTH / K
# In reference pixels: the card's top left and scale, the picture's box on it, Mibble's foot and size. Both stay
# inside the middle of the frame that a 4:3 screen keeps, the card clear of the home button's corner.
CARD_X, CARD_Y, CARD_SCALE = REF_WIDTH / 2 - 340, 140, 1.45
PICTURE_SIZE = 330
MIBBLE_FOOT_X, MIBBLE_GROUND, MIBBLE_SCALE = REF_WIDTH / 2 + 270, 660, 1.08

SCENE_PREVIEW = ROOT / "tools" / "art" / "scene-preview"
RIG_SOURCES = [rig_module.PREVIEW, Path(rig_module.__file__), ASSETS / "art" / "mibble" / "rig.json", *sorted((ASSETS / "art" / "mibble").glob("*.svg"))]
SCENE_SOURCES = [ASSETS / "art" / "backgrounds" / "meadow.json", *sorted((ASSETS / "art" / "backgrounds").rglob("*.svg")),
                 ASSETS / "art" / "ui" / "card-frame.svg", ASSETS / "art" / "ui" / "card-inset.svg", SCENE_PREVIEW]


def levels_with_video(levels):
    return [e["id"] for _, e in levels.levels(*WORD_TOPICS, "ColorMiniGame")]


def _length(path):
    return float(run(["soxi", "-D", str(path)]).decode())


def timeline(take_files):
    """The cue times (when each take starts) and the length of the video."""
    cues, time = [], LEAD
    lengths = [_length(f) for f in take_files]
    for length in lengths:
        cues.append(time)
        time += length + GAP
    return cues, cues[-1] + max(lengths[-1] + TAIL, cues[-1] - cues[-2])


def draw(svg_text, png, width=None, height=None):
    size = (["-w", str(width)] if width else []) + (["-h", str(height)] if height else [])
    with tempfile.NamedTemporaryFile("w", suffix=".svg") as temp:
        temp.write(svg_text)
        temp.flush()
        run(["rsvg-convert", *size, "-o", str(png), temp.name])


def swatch(colour, png):
    draw(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><circle cx="50" cy="52" r="40" fill="{INK}" opacity="0.12"/>'
         f'<circle cx="50" cy="49" r="40" fill="{colour}" stroke="{INK}" stroke-width="2"/>'
         f'<ellipse cx="36" cy="34" rx="12" ry="7" fill="#FFFFFF" opacity="0.35"/></svg>', png, 512, 512)


def _inner(svg_text):
    return re.sub(r"^.*?<svg[^>]*>|</svg>\s*$", "", svg_text, flags=re.S)


def draw_scene(png):
    """The meadow as the engine lays it out at the video's size, with the empty card on it."""
    with tempfile.TemporaryDirectory() as folder:
        scene = Path(folder) / "scene.svg"
        run([str(SCENE_PREVIEW), "meadow", "--size", f"{WIDTH}x{HEIGHT}", "-o", str(scene)])
        text = scene.read_text()
    frame = _inner((ASSETS / "art" / "ui" / "card-frame.svg").read_text())
    inset = _inner((ASSETS / "art" / "ui" / "card-inset.svg").read_text()).replace("#FFFFFF", CREAM)
    card = (f'<g transform="translate({CARD_X:.1f} {CARD_Y}) scale({CARD_SCALE})">{frame}'
            f'<g transform="translate(20 22)">{inset}</g></g>')
    head, _, _ = text.rpartition("</svg>")
    draw(head + card + "</svg>", png)


# A pose is the default clip's frame, eyes open or shut, and one mouth of the loudness table.
def _rig_poses():
    rig = load_rig()
    default = rig["clips"][rig["default"]]
    frames = round(default["length"] * FPS)
    mouths = [name for _, name in rig["speech"]["loudness"]]
    return rig, frames, mouths


def pose_path(poses, phase, mouth, shut):
    return Path(poses) / f"{phase:03d}-{mouth}-{'shut' if shut else 'open'}.png"


def _pose_size():
    scale = K * MIBBLE_SCALE
    rig = load_rig()
    left, top, right, bottom = margin()
    return (round((rig["frame"]["width"] + left + right) * scale / 2) * 2,
            round((rig["frame"]["height"] + top + bottom) * scale / 2) * 2)


def draw_poses(phase, targets):
    """Every mouth and both eye states of one frame of the default clip."""
    rig, _, mouths = _rig_poses()
    blink = rig["clips"][rig["blink"]["clip"]]
    mouth_part = rig["speech"]["part"]
    width, height = _pose_size()
    left, top, right, bottom = margin()
    box_w, box_h = rig["frame"]["width"] + left + right, rig["frame"]["height"] + top + bottom
    for (mouth, shut), target in zip(((m, s) for m in mouths for s in (False, True)), targets):
        held = {mouth_part: {"sprite": [[0, mouth]]}}
        if shut:
            held.update({part: {prop: [[0, keys[0][1]]] for prop, keys in tracks.items()}
                         for part, tracks in blink["tracks"].items()})
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {box_w} {box_h}" width="{width}" height="{height}">'
               f'{frame_svg(rig, rig["default"], phase / FPS, held)}</svg>')
        draw(svg, target)


def pose_jobs(out):
    _, frames, mouths = _rig_poses()
    result = []
    for phase in range(frames):
        targets = [pose_path(_folder(out) / "mibble", phase, m, s) for m in mouths for s in (False, True)]
        result.append(Job(f"mibble pose {phase}", draw_poses, (phase, targets), targets, RIG_SOURCES, [WIDTH, HEIGHT]))
    return result


def loudness(track):
    """The voice's loudness frame by frame, 0..1 of the loudest frame."""
    with wave.open(str(track)) as sound:
        rate, data = sound.getframerate(), sound.readframes(sound.getnframes())
    samples = memoryview(data).cast("h")
    step = rate // FPS
    energy = []
    for start in range(0, len(samples), step):
        window = samples[start:start + step:4]
        energy.append(math.sqrt(sum(s * s for s in window) / max(1, len(window))))
    loudest = max(energy) or 1
    return [e / loudest for e in energy]


def mouth_at(table, level):
    chosen = table[0][1]
    for threshold, name in table:
        if level >= threshold:
            chosen = name
    return chosen


def blink_frames(level_id, count, every):
    """Frames with the eyes shut: a blink at a random interval, the same for a level on every build."""
    chance = random.Random(level_id)
    shut, time = set(), chance.uniform(*every) / 2
    while time * FPS < count:
        shut.update(range(round(time * FPS), round(time * FPS) + 4))
        time += chance.uniform(*every)
    return shut


def make_video(level_id, picture, takes, target, scene, poses):
    cues, duration = timeline(takes)
    rig, phases, _ = _rig_poses()
    table = rig["speech"]["loudness"]
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        track = folder / "track.wav"
        placed = []
        for index, (take, cue) in enumerate(zip(takes, cues)):
            placed.append(folder / f"take{index}.wav")
            run(["sox", str(take), "-r", "22050", "-c", "1", "-b", "16", str(placed[-1]), "pad", f"{cue:.3f}", "0"])
        run(["sox", "-m", *map(str, placed), "-b", "16", str(track), "pad", "0", "1", "trim", "0", f"{duration:.3f}"]
            if len(placed) > 1 else ["sox", str(placed[0]), str(track)])
        levels = loudness(track)
        count = math.ceil(duration * FPS)
        shut = blink_frames(level_id, count, rig["blink"]["every"])
        frames = folder / "mibble"
        frames.mkdir()
        for frame in range(count):
            level = levels[frame] if frame < len(levels) else 0.0
            pose = pose_path(poses, frame % phases, mouth_at(table, level), frame in shut)
            (frames / f"{frame:05d}.png").symlink_to(pose)
        width, height = _pose_size()
        left, top, _, _ = margin()
        origin_x, origin_y = load_rig()["frame"]["origin"]
        scale = K * MIBBLE_SCALE
        mibble_x = round(MIBBLE_FOOT_X * K - (left + origin_x) * scale)
        mibble_y = round(MIBBLE_GROUND * K - (top + origin_y) * scale)
        size = round(PICTURE_SIZE * K)
        picture_x = round((CARD_X + 150 * CARD_SCALE) * K - size / 2)
        picture_y = round((CARD_Y + 152 * CARD_SCALE) * K - size / 2)
        # The stills are decoded once and repeated; Mibble's frames set the clock and the end.
        graph = (f"[0]loop=loop=-1:size=1[s];[1]scale={size}:{size},loop=loop=-1:size=1[p];"
                 f"[s][p]overlay=x={picture_x}:y='{picture_y}+4*sin(2*PI*t/2.6)'[a];"
                 f"[a][2]overlay=x={mibble_x}:y={mibble_y}:shortest=1,format=yuv420p[v]")
        still = ["-framerate", str(FPS), "-i"]
        run(["ffmpeg", "-v", "error", "-y", *still, str(scene), *still, str(picture),
             "-framerate", str(FPS), "-i", str(frames / "%05d.png"), "-i", str(track),
             "-filter_complex", graph, "-map", "[v]", "-map", "3", "-t", f"{duration:.3f}", "-threads", "1",
             "-c:v", "libx264", "-preset", "veryfast", "-crf", "28", "-tune", "animation",
             "-c:a", "aac", "-b:a", "48k", "-movflags", "+faststart", str(target)])


def _folder(out):
    return cache_dir(out) / "video"


def _picture(out, topic, entry):
    if topic == "ColorMiniGame":
        return _folder(out) / f"swatch_{entry['id']}.png"
    return pictures.picture(out, entry["picture"])


def still_jobs(levels, out):
    """The scene, Mibble's poses and the colour swatches, drawn before any video needs them."""
    scene = _folder(out) / "scene.png"
    made = [Job("video scene", draw_scene, (scene,), [scene], SCENE_SOURCES, [WIDTH, HEIGHT])] + pose_jobs(out)
    scenes = colours.load()
    for _, entry in levels.levels("ColorMiniGame"):
        picture, rgb = _picture(out, "ColorMiniGame", entry), colours.rgb(scenes, entry)
        made.append(Job(f"swatch {entry['id']}", swatch, (rgb, picture), [picture], [], rgb))
    return made


def jobs(levels, out):
    out = Path(out)
    scene, poses = _folder(out) / "scene.png", _folder(out) / "mibble"
    result = []
    for topic, entry in levels.levels(*WORD_TOPICS, "ColorMiniGame"):
        level = entry["id"]
        picture = _picture(out, topic, entry)
        takes = [take_file(out, level, n) for n in (1, 2, 3)]
        target = resource(out, topic, level, "pronounce_video_preview.mp4")
        result.append(Job(f"video {level}", make_video, (level, picture, takes, target, scene, poses), [target],
                          [picture, *takes, scene, *RIG_SOURCES]))
    return result
