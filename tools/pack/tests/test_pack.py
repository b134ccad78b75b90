"""The pack's own rules: python3 -m unittest discover tools/pack/tests (the check tests need a built pack in
MIBBLE_PACK, or build/dev/pack)."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import wave
import zlib
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(TOOLS))

from packlib import colours, png, video  # noqa: E402

PACK = Path(os.environ.get("MIBBLE_PACK", TOOLS.parents[1] / "build" / "dev" / "pack"))


class MibbleInVideos(unittest.TestCase):
    def test_mouth_follows_the_loudness_table(self):
        table = [[0.0, "smile"], [0.08, "small"], [0.25, "oh"], [0.45, "ah"]]
        for level, mouth in [(0.0, "smile"), (0.079, "smile"), (0.08, "small"), (0.3, "oh"), (0.45, "ah"), (1.0, "ah")]:
            self.assertEqual(video.mouth_at(table, level), mouth, level)

    def test_blinks_are_brief_spaced_and_the_same_on_every_build(self):
        shut = video.blink_frames("cat", 500, [2.5, 5.0])
        self.assertEqual(shut, video.blink_frames("cat", 500, [2.5, 5.0]))
        starts = sorted(f for f in shut if f - 1 not in shut)
        self.assertGreater(len(starts), 3)
        self.assertTrue(all(2.5 * video.FPS - 1 <= b - a <= 5.0 * video.FPS + 1 for a, b in zip(starts, starts[1:])))

    def test_loudness_is_quiet_in_a_pause_and_full_in_the_word(self):
        with tempfile.TemporaryDirectory() as folder:
            track = Path(folder) / "t.wav"
            subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", "-b", "16", str(track),
                            "synth", "1", "sine", "300", "pad", "1", "0"], check=True)
            levels = video.loudness(track)
        self.assertLess(max(levels[:video.FPS - 1]), 0.01)
        self.assertGreater(min(levels[video.FPS + 1:-1]), 0.9)


class ColourLevels(unittest.TestCase):
    DATA = {"colors": {"red": {"rgb": "#E53935", "colorName": "red"}},
            "levels": [{"level": "red", "icons": ["a", "b", "c"]}]}

    def test_manifest_and_scenes_must_agree_both_ways(self):
        cases = [
            ([{"id": "color_red", "word": "red"}], []),
            ([{"id": "color_red", "word": "red"}, {"id": "color_blue", "word": "blue"}], ["'color_blue': no level 'blue'"]),
            ([], ["level 'red' has no ColorMiniGame level"]),
        ]
        for entries, expected in cases:
            found = list(colours.problems(self.DATA, entries))
            self.assertEqual(len(found), len(expected), found)
            for fragment, line in zip(expected, found):
                self.assertIn(fragment, line)


class TrimmedLayers(unittest.TestCase):
    @staticmethod
    def _write(path, rows, colour=png.RGBA):
        """A picture 3 pixels wide from its rows of alpha, each row given the filter of its index (0 to 4)."""
        channels = 4 if colour == png.RGBA else 3
        raw = b"".join(bytes([i % 5]) + bytes([0, 0, 0, alpha][-channels:] * 3) for i, alpha in enumerate(rows))
        header = png.struct.pack(">IIBBBBB", 3, len(rows), 8, colour, 0, 0, 0)
        path.write_bytes(png.SIGNATURE + png._chunk(b"IHDR", header) + png._chunk(b"IDAT", zlib.compress(raw)) + png._chunk(b"IEND", b""))
        return raw

    def test_cuts_an_even_number_of_empty_rows_and_keeps_the_rest_byte_for_byte(self):
        # (alpha of each row, rows cut): two empty rows stay above the paint; an odd count leaves one more.
        cases = [([0] * 8 + [255] * 2, 6), ([0] * 7 + [9] * 3, 4), ([0, 0, 0, 255], 0), ([255] + [0] * 9, 0), ([0] * 5, 0)]
        with tempfile.TemporaryDirectory() as folder:
            for rows, cut in cases:
                path = Path(folder) / "layer.png"
                raw = self._write(path, rows)
                self.assertEqual(png.trim_top(path), cut, rows)
                chunks = dict(png._chunks(path.read_bytes()))
                self.assertEqual(png.struct.unpack(">I", chunks[b"IHDR"][4:8])[0], len(rows) - cut)
                self.assertEqual(zlib.decompress(chunks[b"IDAT"]), raw[cut * 13:], rows)

    def test_leaves_a_picture_without_transparency_alone(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "sky.png"
            self._write(path, [0] * 8 + [255] * 2, colour=2)
            before = path.read_bytes()
            self.assertEqual(png.trim_top(path), 0)
            self.assertEqual(path.read_bytes(), before)


@unittest.skipUnless((PACK / "pack.json").exists(), "no built pack")
class CheckNamesEveryFault(unittest.TestCase):
    def test_a_broken_copy_of_the_pack_fails_with_one_line_per_fault(self):
        with tempfile.TemporaryDirectory() as folder:
            pack = Path(folder) / "pack"
            shutil.copytree(PACK, pack)
            self.assertEqual(self._check(pack).returncode, 0)
            (pack / "Resources/Letters/B/MenuIcon.png").unlink()
            (pack / "mibble/mouth-oh.png").unlink()
            subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", str(pack / "Resources/Numbers/2/pronounce_first_sound.ogg"),
                            "trim", "0", "1"], check=True)
            subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", str(pack / "audio/sfx/wrong.ogg"),
                            "synth", "1", "sine", "440", "gain", "3"], check=True, capture_output=True)
            movie = pack / "Resources/LevelAssets/cat/pronounce_video_preview.mp4"
            movie.write_bytes(movie.read_bytes()[:3000])
            (pack / "strokes/C.json").write_text('{"glyph": "C", "strokes": []}')
            (pack / "colors/colors.json").write_text('{"colors": {}, "levels": []}')
            (pack / "Resources/LevelAssets/dog/icon.png").write_bytes(b"not a picture")
            report = self._check(pack).stderr
        for expected in ["'B' has no MenuIcon.png", "mibble/mouth-oh.png is missing", "Numbers/2/pronounce_first_sound.ogg is silent",
                         "sfx/wrong.ogg clips", "cat/pronounce_video_preview.mp4 is not a video", "strokes/C.json: has no strokes",
                         "'color_red': no level 'red'", "dog/icon.png changed since the build"]:
            self.assertIn(expected, report)

    def _check(self, pack):
        return subprocess.run([str(TOOLS / "check"), "--pack", str(pack)], capture_output=True, text=True)


if __name__ == "__main__":
    unittest.main()
