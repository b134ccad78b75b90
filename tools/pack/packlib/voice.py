"""The one friendly voice: every utterance is synthesised once, in a few long-lived synthesiser processes."""
import hashlib
import re
from pathlib import Path

from . import audio
from .jobs import Job
from .layout import ASSETS, WORD_TOPICS, cache_dir, resource
from . import colours
from .manifest import ManifestError
from .proc import run

RECORDINGS = ASSETS / "voice"
NAME_GAP = 0.45   # between a letter's name and its word
TAKE_GAP = 0.6    # between the three takes of the whole pronunciation

# What a letter must sound like when said on its own: its name, never its sound.
LETTER_PHONES = {
    "A": "ey", "B": "b iy", "C": "s iy", "D": "d iy", "E": "iy", "F": "eh f", "G": "jh iy", "H": "ey ch",
    "I": "ay", "J": "jh ey", "K": "k ey", "L": "eh l", "M": "eh m", "N": "eh n", "O": "ow", "P": "p iy",
    "Q": "k y uw", "R": "aa r", "S": "eh s", "T": "t iy", "U": "y uw", "V": "v iy", "W": "d ah b ah l y uw",
    "X": "eh k s", "Y": "w ay", "Z": "z iy",
}

_SCRIPT_HEAD = """(voice_cmu_us_slt_arctic_hts)
(define base_params hts_engine_params)
(define (say text file rate)
  (set! hts_engine_params (cons (list "-r" rate) base_params))
  (let ((utt (utt.synth (eval (list 'Utterance 'Text text)))))
    (utt.save.wave utt file 'riff)
    (let ((fd (fopen (string-append file ".phones") "w")))
      (mapcar (lambda (seg) (format fd "%s " (item.name seg))) (utt.relation.items utt 'Segment))
      (fclose fd))))
"""


def slug(text):
    return re.sub(r"[^a-z0-9]+", "_", text.lower()).strip("_") or "clip"


def take_path(out, level, number):
    """The finished takes of a word, which its video speaks at its cue times."""
    return cache_dir(out) / "takes" / f"{level}.{number}.ogg"


class Utterance:
    def __init__(self, out, text, rate, take):
        self.text, self.rate, self.take = text, rate, take
        self.recording = audio.recorded(RECORDINGS, f"{slug(text)}.{take}") or audio.recorded(RECORDINGS, slug(text))
        digest = hashlib.sha256(f"{text}|{rate}".encode()).hexdigest()[:20]
        self.raw = cache_dir(out) / "voice" / f"{digest}.wav"

    @property
    def source(self):
        return self.recording or self.raw


def synthesise(script, wavs):
    for wav in wavs:
        Path(wav).parent.mkdir(parents=True, exist_ok=True)
    run(["festival", "-b", str(script)])


def _quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


class Clips:
    """Every clip of the pack, with the utterances it is made of."""

    def __init__(self, levels, out):
        self.out = Path(out)
        self.rates = levels.rates
        self._utterances = {}
        self.clips = []       # (target, [utterances], gap)
        self.audio_ids = {}   # audio id -> target
        self.letter_names = {}
        self._colours = colours.load()
        for audio_id, text in levels.prompts.items():
            self._voice_id(audio_id, f"prompt_{slug(audio_id)}", [self.say(text)])
        for topic, entry in levels.levels():
            self._level(topic, entry)

    def say(self, text, take=1):
        key = (text, self.rates[take - 1])
        if key not in self._utterances:
            self._utterances[key] = Utterance(self.out, text, self.rates[take - 1], take)
        return self._utterances[key]

    def _voice_id(self, audio_id, name, parts):
        target = self.out / "audio" / "voice" / f"{name}.ogg"
        self.clips.append((target, parts, 0))
        self.audio_ids[audio_id] = target

    def _level(self, topic, entry):
        level, word = entry["id"], entry["word"]
        place = lambda name, parts, gap=0: self.clips.append((resource(self.out, topic, level, name), parts, gap))
        if topic in WORD_TOPICS or topic == "ColorMiniGame":
            takes = [self.say(word, take) for take in (1, 2, 3)]
            for number, take in enumerate(takes, 1):
                self.clips.append((take_path(self.out, level, number), [take], 0))
        if topic in WORD_TOPICS:
            for name, take in zip(("first", "second", "third"), takes):
                place(f"pronounce_{name}_sound.ogg", [take])
            place("pronounce_all_sound.ogg", takes, TAKE_GAP)
        elif topic == "LetterMiniGame":
            name = self.say(entry.get("name", level) + ".", 2)
            self.letter_names[level] = name
            place("pronounce_first_sound.ogg", [name])
            place("pronounce_second_sound.ogg", [self.say(word)])
            place("pronounce_all_sound.ogg", [name, self.say(word)], NAME_GAP)
        elif topic == "NumberMiniGame":
            place("pronounce_first_sound.ogg", [self.say(word)])
        elif topic == "FigureMiniGame":
            place("Pronounce.ogg", [self.say(word)])
            self._voice_id(level, f"shape_{slug(level)}", [self.say(word)])
        elif topic == "ColorMiniGame":
            self._voice_id(colours.voice_id(self._colours, entry), f"color_{slug(word)}", [takes[0]])

    def utterances(self):
        return list(self._utterances.values())


def build(levels, out, runner):
    clips = Clips(levels, out)
    _synthesise_missing(clips, runner)
    _check_letter_names(clips)
    finishing = [Job(f"voice {Path(target).name}", audio.finish,
                     ([u.source for u in parts], target, audio.VOICE_PEAK_DB, gap),
                     [target], [u.source for u in parts], gap)
                 for target, parts, gap in clips.clips]
    runner.run("voice", finishing)
    return clips


def _synthesise_missing(clips, runner):
    wanted = [u for u in clips.utterances() if not u.recording]
    missing = [u for u in wanted if not (u.raw.exists() and Path(f"{u.raw}.phones").exists())]
    if not missing:
        return
    # One synthesiser per worker, each saying its share: starting one costs far more than an utterance.
    chunks = [missing[i::runner.workers] for i in range(runner.workers)]
    jobs = []
    for index, chunk in enumerate(c for c in chunks if c):
        script = cache_dir(clips.out) / "voice" / f"batch{index}.scm"
        script.parent.mkdir(parents=True, exist_ok=True)
        script.write_text(_SCRIPT_HEAD + "".join(f"(say {_quote(u.text)} {_quote(str(u.raw))} {u.rate})\n" for u in chunk))
        jobs.append(Job(f"synthesis {index + 1}", synthesise, (script, [u.raw for u in chunk]),
                        [u.raw for u in chunk], [script]))
    runner.run("speech synthesis", jobs)


def _check_letter_names(clips):
    wrong = []
    for letter, utterance in clips.letter_names.items():
        if utterance.recording:
            continue
        phones = Path(f"{utterance.raw}.phones").read_text().replace("pau", "").split()
        if " ".join(phones) != LETTER_PHONES[letter]:
            wrong.append(f"LetterMiniGame {letter!r}: said as \"{' '.join(phones)}\", not its name "
                         f"\"{LETTER_PHONES[letter]}\"; give it a \"name\" spelled as it sounds")
    if wrong:
        raise ManifestError("levels.json: " + "\n  ".join(wrong))
