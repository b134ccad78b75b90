"""Our own small note format, written out as a standard MIDI file.

A tune file holds `tempo BPM`, then one or more `voice NAME program N volume V` (or `voice NAME drums volume V`)
lines, each followed by notes: `E5:1` (pitch and beats), chords `C4+E4+G4:2`, rests `r:1`, drum keys `70:0.5`.
Bar lines `|` and text after a lone `#` are for the reader.
"""
import re
import struct

TICKS = 480
_PITCH = re.compile(r"^([A-G])([#b]?)(-?\d)$")
_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class TuneError(Exception):
    pass


def parse(text):
    tempo, voices = 100, []
    for number, line in enumerate(text.splitlines(), 1):
        words = re.sub(r"(^|\s)#.*", "", line).replace("|", " ").split()
        if not words:
            continue
        try:
            if words[0] == "tempo":
                tempo = float(words[1])
            elif words[0] == "voice":
                settings = dict(zip(words[2::2], words[3::2]))
                drums = words[2] == "drums"
                if drums:
                    settings = dict(zip(words[3::2], words[4::2]))
                voices.append({"name": words[1], "drums": drums, "program": int(settings.get("program", 0)),
                               "volume": int(settings.get("volume", 100)), "notes": []})
            else:
                if not voices:
                    raise TuneError("notes before the first voice")
                voices[-1]["notes"] += [_note(word) for word in words]
        except (TuneError, ValueError, IndexError) as error:
            raise TuneError(f"line {number}: {error or line.strip()}") from None
    if not voices:
        raise TuneError("no voices")
    return tempo, voices


def _note(word):
    pitches, _, beats = word.partition(":")
    if not beats:
        raise TuneError(f"{word!r} has no length")
    keys = [] if pitches == "r" else [_key(p) for p in pitches.split("+")]
    return keys, float(beats)


def _key(pitch):
    if pitch.isdigit():
        return int(pitch)
    match = _PITCH.match(pitch)
    if not match:
        raise TuneError(f"{pitch!r} is not a pitch")
    letter, accidental, octave = match.groups()
    return 12 * (int(octave) + 1) + _STEPS[letter] + {"#": 1, "b": -1, "": 0}[accidental]


def to_midi(text):
    tempo, voices = parse(text)
    tracks = [_track([_meta(0x51, struct.pack(">I", int(60_000_000 / tempo))[1:])])]
    melodic = iter(c for c in range(16) if c != 9)
    for voice in voices:
        channel = 9 if voice["drums"] else next(melodic)
        events = [] if voice["drums"] else [(0, bytes([0xC0 | channel, voice["program"]]))]
        events.append((0, bytes([0xB0 | channel, 7, voice["volume"]])))
        for keys, beats in voice["notes"]:
            length = int(beats * TICKS)
            # Notes end a little early, so repeated notes are heard as two.
            sounding = max(1, length - TICKS // 32)
            for key in keys:
                events.append((0, bytes([0x90 | channel, key, 96])))
            for index, key in enumerate(keys):
                events.append((sounding if index == 0 else 0, bytes([0x80 | channel, key, 0])))
            events.append((length - sounding if keys else length, None))
        tracks.append(_track(_merge_rests(events)))
    return b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS) + b"".join(tracks)


def _merge_rests(events):
    """Rests carry their time to the next real event."""
    result, carried = [], 0
    for delta, data in events:
        carried += delta
        if data is not None:
            result.append(_event(carried, data))
            carried = 0
    if carried:
        result.append(_event(carried, b"\xff\x01\x00"))
    return result


def _track(events):
    body = b"".join(events) + _event(0, b"\xff\x2f\x00")
    return b"MTrk" + struct.pack(">I", len(body)) + body


def _meta(kind, data):
    return _event(0, bytes([0xFF, kind, len(data)]) + data)


def _event(delta, data):
    return _varlen(delta) + data


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))
