"""What the check learns about each file of a pack by opening it, remembered by content hash beside the pack,
so that checking an unchanged pack costs one read of its bytes."""
import hashlib
import json
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from . import audio
from .layout import CHECK_CACHE
from .proc import ToolError, run

VERSION = 1  # raise when what is learnt about a file changes


def _learn(path):
    suffix = path.suffix
    try:
        if suffix == ".ogg":
            peak, rms, length = audio.levels(path)
            return {"peak": peak, "rms": rms, "length": length}
        if suffix == ".mp4":
            report = json.loads(run(["ffprobe", "-v", "error", "-show_entries", "stream=codec_type:format=duration",
                                     "-of", "json", str(path)]))
            return {"streams": sorted(s["codec_type"] for s in report.get("streams", [])),
                    "length": float(report.get("format", {}).get("duration", 0))}
        if suffix == ".json":
            json.loads(path.read_text())
        return {}
    except (ToolError, AttributeError, ValueError) as error:
        return {"error": str(error).splitlines()[0]}


class Facts:
    """Learns about the files with the given suffixes; hashes every file given."""

    def __init__(self, pack, paths, suffixes):
        self._cache_path = Path(pack) / CHECK_CACHE
        try:
            saved = json.loads(self._cache_path.read_text())
            known = saved["facts"] if saved.get("version") == VERSION else {}
        except (OSError, ValueError, KeyError):
            known = {}
        self.digests = {path: hashlib.sha256(path.read_bytes()).hexdigest() for path in paths}
        digests = {path: digest for path, digest in self.digests.items() if path.suffix in suffixes}
        missing = sorted({d for d in digests.values() if d not in known})
        first = {d: p for p, d in digests.items()}
        with ThreadPoolExecutor(max_workers=8) as pool:
            for digest, found in zip(missing, pool.map(lambda d: _learn(first[d]), missing)):
                known[digest] = found
        self._by_path = {path: known[digest] for path, digest in digests.items()}
        kept = {digest: known[digest] for digest in digests.values()}
        self._cache_path.write_text(json.dumps({"version": VERSION, "facts": kept}))

    def __getitem__(self, path):
        return self._by_path[path]
