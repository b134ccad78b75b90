#!/usr/bin/env python3
"""Answers the driver's commands as a healthy app would, but for the one fault named in FAKE_FAULT: a command that
never returns, virtual time that stands still, a handler left at the menu, or a sanitizer's report at exit."""
import json
import os
import sys
import time

fault = os.environ.get("FAKE_FAULT", "")
now, scene, censuses = 0.0, "Main", 0
for line in sys.stdin:
    words = line.split()
    answer = {"ok": True, "log": [], "sounds": []}
    if words[0] == "monkey":
        if fault == "hang":
            time.sleep(60)
        now += 0 if fault == "frozen" else float(words[1])
        scene = "LetterMiniGame"
    elif words[0] == "wait":
        now += float(words[1])
    elif words[0] == "open":
        scene = "LetterMiniGame"
    elif words[0] == "home":
        scene = "Main"
    elif words[0] == "levels":
        answer["levels"] = {"LetterMiniGame": ["A", "B"]}
    elif words[0] == "census":
        censuses += 1
        left = 1 if fault == "handler" and censuses > 1 else 0
        answer["census"] = {"tasks": 4, "sources": 1, "pauseHandlers": 2 + left}
    answer.update(time=now, scene=scene)
    print(json.dumps(answer), flush=True)
if fault == "leak":
    print("==1==ERROR: LeakSanitizer: detected memory leaks", file=sys.stderr)
    sys.exit(23)
