"""Draws stroke files as SVG in the house style, for the contact sheets and the menu tiles."""

import html
import json
import math
import pathlib
import shutil
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
STROKES = ROOT / "assets" / "strokes"
ORDER = [chr(c) for c in range(ord("A"), ord("Z") + 1)] + [str(n) for n in range(1, 11)]

INK, CREAM, CORAL, TRACK = "#3A3160", "#FFF8EC", "#FF7A6B", "#EFE2CC"


def load(glyph):
    return json.loads((STROKES / f"{glyph}.json").read_text())


def path_data(stroke):
    segs = stroke["segments"]
    d = f"M{segs[0][0]} {segs[0][1]}"
    for s in segs:
        d += f" C{s[2]} {s[3]} {s[4]} {s[5]} {s[6]} {s[7]}"
    return d


def polyline(stroke):
    return " ".join(f"{x},{y}" for x, y in stroke["points"])


def track(doc, colour=TRACK, widen=1.4):
    w = doc["strokeWidth"] * widen
    return "".join(f'<path d="{path_data(s)}" fill="none" stroke="{colour}" stroke-width="{w}" '
                   f'stroke-linecap="round" stroke-linejoin="round"/>' for s in doc["strokes"])


def ink(doc, colour=CORAL, bolden=1.0):
    w = doc["strokeWidth"] * bolden
    return "".join(f'<polyline points="{polyline(s)}" fill="none" stroke="{colour}" stroke-width="{w}" '
                   f'stroke-linecap="round" stroke-linejoin="round"/>' for s in doc["strokes"])


def _arrow(x, y, dx, dy, size, colour):
    px, py = -dy, dx
    tip = (x + dx * size, y + dy * size)
    a = (x - dx * size * 0.4 + px * size * 0.7, y - dy * size * 0.4 + py * size * 0.7)
    b = (x - dx * size * 0.4 - px * size * 0.7, y - dy * size * 0.4 - py * size * 0.7)
    return (f'<polyline points="{a[0]:.1f},{a[1]:.1f} {tip[0]:.1f},{tip[1]:.1f} {b[0]:.1f},{b[1]:.1f}" '
            f'fill="none" stroke="{colour}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')


def order(doc):
    """Centre line, direction arrows and a numbered start dot for every stroke."""
    out, dots, marks = [], [], []
    for n, s in enumerate(doc["strokes"], 1):
        pts = s["points"]
        out.append(f'<polyline points="{polyline(s)}" fill="none" stroke="{CORAL}" stroke-width="8" '
                   f'stroke-linecap="round" stroke-linejoin="round"/>')
        for i in range(9, len(pts) - 3, 11):
            (x0, y0), (x1, y1) = pts[i - 1], pts[i + 1]
            d = math.hypot(x1 - x0, y1 - y0) or 1
            out.append(_arrow(pts[i][0], pts[i][1], (x1 - x0) / d, (y1 - y0) / d, 14, INK))
        x, y = s["start"]
        if any(math.dist((x, y), d) < 56 for d in dots):
            x, y = pts[min(7, len(pts) - 1)]
        dots.append((x, y))
        marks.append(f'<circle cx="{x}" cy="{y}" r="26" fill="{INK}"/>'
                   f'<text x="{x}" y="{y + 11}" font-family="Andika" font-weight="bold" font-size="32" '
                   f'fill="white" text-anchor="middle">{n}</text>')
        ex, ey = s["end"]
        out.append(f'<circle cx="{ex}" cy="{ey}" r="9" fill="none" stroke="{INK}" stroke-width="5"/>')
    return "".join(out + marks)


def fitted(doc, x, y, w, h, body):
    """Places glyph-unit drawing `body` centred in the rectangle (x, y, w, h)."""
    bw, bh = doc["box"]["width"], doc["box"]["height"]
    k = min(w / bw, h / bh)
    ox, oy = x + (w - bw * k) / 2, y + (h - bh * k) / 2
    return f'<g transform="translate({ox:.2f} {oy:.2f}) scale({k:.4f})">{body}</g>'


def sheet(cell_body, columns=9, cell=(300, 340)):
    cw, ch = cell
    rows = math.ceil(len(ORDER) / columns)
    parts = [f'<rect width="{columns * cw + 40}" height="{rows * ch + 40}" fill="#BDE8FF"/>']
    for i, g in enumerate(ORDER):
        x, y = 20 + (i % columns) * cw, 20 + (i // columns) * ch
        parts.append(f'<rect x="{x + 8}" y="{y + 8}" width="{cw - 16}" height="{ch - 16}" rx="28" fill="{CREAM}"/>')
        parts.append(fitted(load(g), x + 28, y + 28, cw - 56, ch - 56, cell_body(load(g))))
    return svg(columns * cw + 40, rows * ch + 40, "".join(parts))


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n'


def to_png(text, out):
    subprocess.run(["rsvg-convert", "-o", str(out)], input=text.encode(), check=True)


def sheet(items, target, cell, columns):
    """Labelled pictures in a grid, drawn as one SVG: pictures are copied beside it, where the renderer may read them."""
    width, height = cell
    with tempfile.TemporaryDirectory() as folder:
        parts = []
        for index, (label, path) in enumerate(items):
            copy = pathlib.Path(folder) / f"{index}.png"
            shutil.copyfile(path, copy)
            x, y = 12 + (index % columns) * (width + 12), 12 + (index // columns) * (height + 30)
            parts.append(f'<image x="{x}" y="{y}" width="{width}" height="{height}" href="{copy.name}"/>'
                         f'<text x="{x + width / 2}" y="{y + height + 18}">{html.escape(label)}</text>')
        rows = -(-len(items) // columns)
        page = pathlib.Path(folder) / "sheet.svg"
        page.write_text(svg(columns * (width + 12) + 12, rows * (height + 30) + 12,
                            f'<rect width="100%" height="100%" fill="{CREAM}"/><g font-family="Andika" '
                            f'font-weight="bold" font-size="13" fill="{INK}" text-anchor="middle">{"".join(parts)}</g>'))
        subprocess.run(["rsvg-convert", "-o", str(target), str(page)], check=True)
