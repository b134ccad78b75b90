"""Runs the external tools, failing with the tool's own complaint."""
import subprocess


class ToolError(Exception):
    pass


def run(args, stdin=None, cwd=None):
    result = subprocess.run(args, input=stdin, cwd=cwd, capture_output=True)
    if result.returncode != 0:
        detail = (result.stderr or result.stdout).decode(errors="replace").strip().splitlines()
        raise ToolError(f"{args[0]} failed: " + (" | ".join(detail[-4:]) or f"exit {result.returncode}"))
    return result.stdout
