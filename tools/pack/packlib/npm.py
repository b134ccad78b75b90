"""Installs the pinned picture set into a cache beside the pack and hands out its icons as SVG."""
import json

from .layout import TOOL_DIR, cache_dir, npm_dir
from .proc import run

PACKAGE = "@iconify-json/noto"


class Icons:
    def __init__(self, out, runner):
        self._json = _install(out)
        self._folder = cache_dir(out) / "icons"
        self._folder.mkdir(parents=True, exist_ok=True)
        self._digest = runner.file_hash(self._json)
        self._data = None
        index = self._folder / "names.json"
        cached = json.loads(index.read_text()) if index.exists() else {}
        if cached.get("source") != self._digest:
            cached = {"source": self._digest, "names": sorted(self._icons()["icons"]) + sorted(self._icons().get("aliases", {}))}
            index.write_text(json.dumps(cached))
        self.names = set(cached["names"])

    def svg(self, name):
        """The icon as a standalone SVG file, written again only when the set changed."""
        path = self._folder / f"{name}.svg"
        stamp = self._folder / f"{name}.source"
        if not (path.exists() and stamp.exists() and stamp.read_text() == self._digest):
            path.write_text(_svg(self._icons(), name))
            stamp.write_text(self._digest)
        return path

    def _icons(self):
        if self._data is None:
            self._data = json.loads(self._json.read_text())
        return self._data


def _install(out):
    """Installs again only when the pinned versions change."""
    target = npm_dir(out)
    wanted = (TOOL_DIR / "package.json").read_text()
    stamp = target / "package.json"
    icons = target / "node_modules" / PACKAGE / "icons.json"
    if not (icons.exists() and stamp.exists() and stamp.read_text() == wanted):
        target.mkdir(parents=True, exist_ok=True)
        stamp.write_text(wanted)
        run(["npm", "install", "--no-package-lock", "--no-save", "--no-audit", "--no-fund", "--loglevel=error"], cwd=target)
    return icons


def _svg(data, name):
    icon = data["icons"].get(name)
    if icon is None:
        icon = data["icons"][data["aliases"][name]["parent"]]
    width = icon.get("width", data.get("width", 16))
    height = icon.get("height", data.get("height", 16))
    left, top = icon.get("left", 0), icon.get("top", 0)
    # A margin around the picture leaves room for the outline of its stroke form.
    pad = width / 32
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="{left - pad} {top - pad} {width + 2 * pad} {height + 2 * pad}">{icon["body"]}</svg>\n')
