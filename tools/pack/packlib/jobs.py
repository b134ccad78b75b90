"""Runs build steps in parallel, each only when the content of its inputs or its parameters changed."""
import hashlib
import json
import os
import sys
import time
from concurrent.futures import ProcessPoolExecutor, as_completed
from dataclasses import dataclass, field
from pathlib import Path

from .layout import CHECK_CACHE

STATE_NAME = ".build-state.json"


@dataclass
class Job:
    name: str
    action: object          # a module-level function, so that a worker process can run it
    args: tuple
    outputs: list
    inputs: list = field(default_factory=list)
    params: object = None


class Runner:
    def __init__(self, out, workers):
        self.out = Path(out)
        self.workers = workers
        self._state_path = self.out / STATE_NAME
        try:
            saved = json.loads(self._state_path.read_text())
        except (OSError, json.JSONDecodeError):
            saved = {}
        self._keys = saved.get("keys", {})
        self._files = saved.get("files", {})
        self._code = {}
        self.produced = set()
        self.failures = []

    def file_hash(self, path):
        path = Path(path)
        stat = path.stat()
        stamp = f"{stat.st_mtime_ns}:{stat.st_size}"
        known = self._files.get(str(path))
        if known and known[0] == stamp:
            return known[1]
        digest = hashlib.sha256(path.read_bytes()).hexdigest()
        self._files[str(path)] = [stamp, digest]
        return digest

    def key(self, job):
        parts = [self._module_hash(job.action.__module__), job.action.__module__, job.action.__name__, json.dumps(job.params, sort_keys=True)]
        parts += [f"{p}={self.file_hash(p)}" for p in job.inputs]
        return hashlib.sha256("\n".join(parts).encode()).hexdigest()

    def _module_hash(self, module):
        """A change to the step's own code rebuilds what it makes."""
        if module not in self._code:
            self._code[module] = hashlib.sha256(Path(sys.modules[module].__file__).read_bytes()).hexdigest()[:16]
        return self._code[module]

    def stale(self, jobs):
        result = []
        for job in jobs:
            self.produced.update(str(Path(o)) for o in job.outputs)
            job.key = self.key(job)
            if self._keys.get(str(job.outputs[0])) != job.key or not all(Path(o).exists() for o in job.outputs):
                result.append(job)
        return result

    def run(self, title, jobs):
        todo = self.stale(jobs)
        if not todo:
            return
        started = time.monotonic()
        with ProcessPoolExecutor(max_workers=self.workers) as pool:
            running = {pool.submit(_perform, job.action, job.args, job.outputs): job for job in todo}
            for done, future in enumerate(as_completed(running), 1):
                job = running[future]
                error = future.exception()
                if error:
                    self.failures.append(f"{job.name}: {error}")
                else:
                    self._keys[str(job.outputs[0])] = job.key
                _progress(title, done, len(todo), job.name)
        print(f"\r\033[K{title}: {len(todo)} done in {time.monotonic() - started:.1f} s", file=sys.stderr)
        self.save()
        if self.failures:
            raise BuildFailed(self.failures)

    def save(self):
        self.out.mkdir(parents=True, exist_ok=True)
        self._state_path.write_text(json.dumps({"keys": self._keys, "files": self._files}))

    def remove_leftovers(self):
        """Files of levels or sounds that are no longer in the sources leave the pack."""
        for path in sorted(self.out.rglob("*"), reverse=True):
            if path.is_file() and path.name not in (STATE_NAME, CHECK_CACHE) and str(path) not in self.produced:
                path.unlink()
            elif path.is_dir() and not any(path.iterdir()):
                path.rmdir()


class BuildFailed(Exception):
    def __init__(self, failures):
        super().__init__("\n  ".join(["build failed:"] + failures))


def _perform(action, args, outputs):
    for output in outputs:
        Path(output).parent.mkdir(parents=True, exist_ok=True)
    try:
        action(*args)
    except BaseException:
        for output in outputs:
            Path(output).unlink(missing_ok=True)
        raise
    missing = [str(o) for o in outputs if not Path(o).exists()]
    if missing:
        raise RuntimeError("did not write " + ", ".join(missing))


def _progress(title, done, total, name):
    if sys.stderr.isatty():
        print(f"\r\033[K{title}: [{done}/{total}] {name}", end="", file=sys.stderr, flush=True)
    elif done == total or done % 25 == 0:
        print(f"{title}: [{done}/{total}]", file=sys.stderr, flush=True)


def worker_count(requested):
    return max(1, requested or min(3, os.cpu_count() or 1))
