"""The monkey's runner calls each fault by its name and gives the line that runs the seed again:
python3 -m unittest discover tests/monkey."""
import os
import subprocess
import sys
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
RUNNER = HERE.parents[1] / "tools" / "monkey"


def run(fault):
    env = {**os.environ, "FAKE_FAULT": fault}
    return subprocess.run([sys.executable, str(RUNNER), "--seed", "7", "--place", "LetterMiniGame", "--seconds", "30",
                           "--watchdog", "2", "--drive", str(HERE / "fake_drive.py")],
                          env=env, capture_output=True, text=True, timeout=60)


class Verdicts(unittest.TestCase):
    def test_each_fault_fails_its_seed_and_a_healthy_run_passes(self):
        for fault, said in [("", None), ("hang", "hang: 'monkey 15' gave no answer"),
                            ("frozen", "hang: virtual time stood"), ("handler", "left over at the menu: pauseHandlers 3 > 2"),
                            ("leak", "the app ended with status 23")]:
            with self.subTest(fault=fault or "none"):
                result = run(fault)
                if said is None:
                    self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                    self.assertIn("ok   seed 7 in LetterMiniGame", result.stdout)
                    continue
                self.assertEqual(result.returncode, 1)
                self.assertIn(said, result.stdout)
                self.assertIn("again: tools/monkey --seed 7 --place LetterMiniGame", result.stdout)


if __name__ == "__main__":
    unittest.main()
