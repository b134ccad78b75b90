"""The pronunciation videos: the word's picture on a card and Mibble saying the word at each cue, mouth moving."""
import tempfile
import wave
from pathlib import Path

from . import pictures
from .jobs import Job
from .layout import WORD_TOPICS, cache_dir, resource
from .proc import run
from .voice import take_path as take_file

WIDTH, HEIGHT, FPS = 640, 360, 25
LEAD, GAP, TAIL = 1.4, 1.1, 0.6
MASCOT_X, MASCOT_Y, MASCOT_SIZE = 372, 96, 230
PLUM, INK, CREAM = "#8E6CF0", "#3A3160", "#FFF8EC"

_SCENE = f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}">
<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#A9DEFF"/><stop offset="1" stop-color="#E4F5FF"/></linearGradient></defs>
<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#sky)"/>
<circle cx="560" cy="62" r="34" fill="#FFE08A"/><circle cx="560" cy="62" r="26" fill="#FFC93C"/>
<g fill="#FFFFFF" opacity="0.9"><ellipse cx="120" cy="58" rx="46" ry="16"/><ellipse cx="148" cy="48" rx="28" ry="18"/>
<ellipse cx="390" cy="40" rx="34" ry="12"/><ellipse cx="410" cy="32" rx="20" ry="13"/></g>
<path d="M0 262 Q160 210 330 248 T640 236 V360 H0 Z" fill="#A8DD97"/>
<path d="M0 300 Q200 262 420 292 T640 286 V360 H0 Z" fill="#7CCB6B"/>
<rect x="70" y="58" width="240" height="240" rx="36" fill="{INK}" opacity="0.12" transform="translate(4 6)"/>
<rect x="70" y="58" width="240" height="240" rx="36" fill="{CREAM}" stroke="#FFFFFF" stroke-width="6"/>
</svg>"""

# A stand-in Mibble in three layers (body, open mouth, closed eyes), used until the drawn rig is in the sources.
_BODY = f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
<path d="M50 20 C49 12 46 8 41 6 M50 20 C52 11 57 8 63 9" stroke="#5DB84C" stroke-width="3.5" fill="none" stroke-linecap="round"/>
<ellipse cx="41" cy="6" rx="6" ry="3.4" fill="#7CCB6B" transform="rotate(20 41 6)"/><ellipse cx="63" cy="9" rx="6" ry="3.4" fill="#7CCB6B" transform="rotate(-25 63 9)"/>
<ellipse cx="50" cy="95" rx="26" ry="4" fill="{INK}" opacity="0.15"/>
<ellipse cx="50" cy="58" rx="36" ry="36" fill="{PLUM}"/><ellipse cx="40" cy="44" rx="14" ry="9" fill="#FFFFFF" opacity="0.18"/>
<ellipse cx="38" cy="52" rx="7" ry="8.5" fill="#FFFFFF"/><ellipse cx="62" cy="52" rx="7" ry="8.5" fill="#FFFFFF"/>
<circle cx="39.5" cy="53.5" r="4.2" fill="{INK}"/><circle cx="60.5" cy="53.5" r="4.2" fill="{INK}"/>
<circle cx="41" cy="52" r="1.4" fill="#FFFFFF"/><circle cx="62" cy="52" r="1.4" fill="#FFFFFF"/>
<ellipse cx="29" cy="66" rx="5" ry="3" fill="#FF7A6B" opacity="0.45"/><ellipse cx="71" cy="66" rx="5" ry="3" fill="#FF7A6B" opacity="0.45"/>
<path d="M42 68 Q50 75 58 68" stroke="{INK}" stroke-width="2.6" fill="none" stroke-linecap="round"/></svg>"""
_MOUTH = f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
<ellipse cx="50" cy="70" rx="9" ry="6.5" fill="{INK}"/><ellipse cx="50" cy="73.5" rx="5" ry="2.6" fill="#FF7A6B"/></svg>"""
_LIDS = f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><g fill="{PLUM}">
<ellipse cx="38" cy="52" rx="8" ry="9.5"/><ellipse cx="62" cy="52" rx="8" ry="9.5"/></g>
<g stroke="{INK}" stroke-width="2" fill="none" stroke-linecap="round"><path d="M32 54 Q38 58 44 54"/><path d="M56 54 Q62 58 68 54"/></g></svg>"""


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


def draw(svg_text, png, width, height):
    with tempfile.NamedTemporaryFile("w", suffix=".svg") as temp:
        temp.write(svg_text)
        temp.flush()
        run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", str(png), temp.name])


def swatch(colour, png):
    draw(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><circle cx="50" cy="52" r="40" fill="{INK}" opacity="0.12"/>'
         f'<circle cx="50" cy="49" r="40" fill="{colour}" stroke="{INK}" stroke-width="2"/>'
         f'<ellipse cx="36" cy="34" rx="12" ry="7" fill="#FFFFFF" opacity="0.35"/></svg>', png, 512, 512)


def _mouth_open_spans(track):
    """When the voice is loud enough for the mouth to be open, frame by frame."""
    with wave.open(str(track)) as sound:
        rate, data = sound.getframerate(), sound.readframes(sound.getnframes())
    samples = memoryview(data).cast("h")
    step = rate // FPS
    energy = [sum(abs(s) for s in samples[i:i + step:8]) / max(1, len(samples[i:i + step:8]))
              for i in range(0, len(samples), step)]
    threshold = max(energy) * 0.22
    spans, start = [], None
    for frame, level in enumerate(energy + [0]):
        if level > threshold and start is None:
            start = frame
        elif level <= threshold and start is not None:
            # Every other frame closes a little, so a long vowel still looks like talking.
            spans.append((start / FPS, frame / FPS))
            start = None
    return spans


def _enable(spans):
    return "+".join(f"between(t,{a:.2f},{b:.2f})" for a, b in spans) or "0"


def make_video(picture, takes, target, parts):
    body, mouth, lids, scene = parts
    cues, duration = timeline(takes)
    with tempfile.TemporaryDirectory() as folder:
        track = Path(folder) / "track.wav"
        placed = []
        for index, (take, cue) in enumerate(zip(takes, cues)):
            placed.append(Path(folder) / f"take{index}.wav")
            run(["sox", str(take), "-r", "22050", "-c", "1", "-b", "16", str(placed[-1]), "pad", f"{cue:.3f}", "0"])
        run(["sox", "-m", *map(str, placed), "-b", "16", str(track), "pad", "0", "1", "trim", "0", f"{duration:.3f}"]
            if len(placed) > 1 else ["sox", str(placed[0]), str(track)])
        spans = _mouth_open_spans(track)
        blinks = [(t, t + 0.14) for t in [x * 3.1 + 1.0 for x in range(int(duration / 3.1) + 1)]]
        bob = f"{MASCOT_Y}+5*sin(2*PI*t/1.9)"
        graph = (f"[1]scale=196:196[p];[0][p]overlay=x=92:y='80+3*sin(2*PI*t/2.6)'[a];"
                 f"[a][2]overlay=x={MASCOT_X}:y='{bob}'[b];"
                 f"[b][3]overlay=x={MASCOT_X}:y='{bob}':enable='{_enable(spans)}'[c];"
                 f"[c][4]overlay=x={MASCOT_X}:y='{bob}':enable='{_enable(blinks)}',format=yuv420p[v]")
        still = ["-framerate", str(FPS), "-loop", "1", "-i"]
        run(["ffmpeg", "-v", "error", "-y", *still, str(scene), *still, str(picture), *still, str(body), *still, str(mouth),
             *still, str(lids), "-i", str(track), "-filter_complex", graph, "-map", "[v]", "-map", "5",
             "-t", f"{duration:.3f}", "-threads", "1", "-c:v", "libx264", "-preset", "veryfast", "-crf", "30", "-tune", "animation",
             "-c:a", "aac", "-b:a", "48k", "-movflags", "+faststart", str(target)])


def _parts(out):
    folder = cache_dir(out) / "video"
    return [(folder / f"{name}.png", svg, size) for name, svg, size in
            (("body", _BODY, MASCOT_SIZE), ("mouth", _MOUTH, MASCOT_SIZE), ("lids", _LIDS, MASCOT_SIZE), ("scene", _SCENE, None))]


def _picture(out, topic, entry):
    if topic == "ColorMiniGame":
        return cache_dir(out) / "video" / f"swatch_{entry['id']}.png"
    return pictures.picture(out, entry["picture"])


def still_jobs(levels, out):
    """The scene, the mascot's layers and the colour swatches, drawn before any video needs them."""
    made = [Job(f"video {target.stem}", draw, (svg, target, size or WIDTH, size or HEIGHT), [target], [], svg)
            for target, svg, size in _parts(out)]
    for _, entry in levels.levels("ColorMiniGame"):
        picture = _picture(out, "ColorMiniGame", entry)
        made.append(Job(f"swatch {entry['id']}", swatch, (entry["color"], picture), [picture], [], entry["color"]))
    return made


def jobs(levels, out):
    out = Path(out)
    part_files = [target for target, _, _ in _parts(out)]
    result = []
    for topic, entry in levels.levels(*WORD_TOPICS, "ColorMiniGame"):
        level = entry["id"]
        picture = _picture(out, topic, entry)
        takes = [take_file(out, level, n) for n in (1, 2, 3)]
        target = resource(out, topic, level, "pronounce_video_preview.mp4")
        result.append(Job(f"video {level}", make_video, (picture, takes, target, part_files), [target],
                          [picture, *takes, *part_files]))
    return result
