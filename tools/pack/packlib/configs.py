"""The configuration files the app reads, made from the manifest and the hand-written sources in assets/config."""
import json
from pathlib import Path

from . import colours, sounds, video
from .jobs import Job
from .layout import ASSETS, FOLDERS, GAME_VALUES, MANIFEST, WORD_TOPICS

from .voice import Clips

SOURCES = ASSETS / "config"
VERSION = 1  # the content version the packaged content belongs to
DOWNLOADABLE = WORD_TOPICS + ("ColorMiniGame",)


def _write(path, value):
    Path(path).write_text(json.dumps(value, indent=1, ensure_ascii=False) + "\n")


def _load(name):
    return json.loads((SOURCES / name).read_text())


def _levels():
    from . import manifest
    return manifest.load()


def remote_defaults(target, take_files):
    levels = _levels()
    defaults = _load("remote_defaults.json")
    level_lists = [{"GameType": GAME_VALUES[topic], "Levels": [e["id"] for e in entries]}
                   for topic, entries in levels.topics.items()]
    defaults["assetsVersionKey"] = VERSION
    defaults["miniGameLevelDataSet"] = level_lists
    defaults["miniGameLevelContentSet"] = level_lists
    defaults["buildDefaultAssetsData"] = [
        {"GameType": GAME_VALUES[topic], "BuildInCount": len(entries), "ResourcesFolder": FOLDERS[topic],
         "RemoteAssetsFolder": topic, "Updatable": False}
        for topic, entries in levels.topics.items()]
    defaults["speechValidationVariants"] = [
        {"LevelId": e["id"], "WordsVariationsSet": e.get("heard", [e["word"]])} for _, e in levels.levels(*WORD_TOPICS)]
    defaults["speechVideosTimingData"] = [
        {"Level": level, "Timings": [round(t, 3) for t in video.timeline(files)[0]]} for level, files in take_files.items()]
    _write(target, defaults)


def default_assets(target):
    levels = _levels()
    keys = [f"{e['id']}_{topic}" for topic, e in levels.levels(*DOWNLOADABLE)]
    _write(target, {"defaultAssets": keys, "assetKey": VERSION})


def menu(target):
    levels = _levels()
    config = _load("menu.json")
    scenes = colours.load()
    config["ColorDictionary"] = [{"Level": e["id"], "Color": colours.rgb(scenes, e)} for _, e in levels.levels("ColorMiniGame")]
    _write(target, config)


def colour_stages(target):
    """Each colour level's colour, stage colours and two scenes, keyed by level id, with every colour resolved."""
    levels, scenes = _levels(), colours.load()
    stages = [{"Level": e["id"], "Color": colours.rgb(scenes, e),
               "StageColors": [{"Stage": stage, "Color": colour} for stage, colour in
                               colours.scene_level(scenes, e)["stageColors"].items()],
               "BackgroundPrefabs": [colours.resolved_scene(scenes, scene)
                                     for scene in colours.scene_level(scenes, e)["scenes"]]}
              for _, e in levels.levels("ColorMiniGame")]
    _write(target, {"StagesColors": stages})


def audio_config(target, voice_ids, out):
    settings = _load("audio.json")
    volumes, loops = settings["volumes"], set(settings["loop"])
    entries = {}

    def add(audio_id, clip, group):
        entries[audio_id] = {"clip": clip, "volume": volumes[group], "group": group, "loop": audio_id in loops}

    for audio_id, path in voice_ids.items():
        add(audio_id, str(Path(path).relative_to(out)), "voice")
    for source in sounds.sources():
        group = "music" if source.parent == sounds.MUSIC else "sfx"
        add(source.stem, str(sounds.clip_path(out, source).relative_to(out)), group)
    for audio_id, group in settings["clipless"].items():
        add(audio_id, None, group)
    _write(target, entries)


def jobs(levels, out):
    out = Path(out)
    clips = Clips(levels, out)
    take_files = {level: [video.take_file(out, level, n) for n in (1, 2, 3)] for level in video.levels_with_video(levels)}
    takes = [f for files in take_files.values() for f in files]
    config = out / "config"
    return [
        Job("remote defaults", remote_defaults, (config / "remote_defaults.json", take_files),
            [config / "remote_defaults.json"], [MANIFEST, SOURCES / "remote_defaults.json"] + takes),
        Job("packaged assets", default_assets, (config / "default_assets.json",), [config / "default_assets.json"], [MANIFEST]),
        Job("menu", menu, (config / "menu.json",), [config / "menu.json"], [MANIFEST, SOURCES / "menu.json", colours.SOURCE]),
        Job("colour stages", colour_stages, (config / "color_stages.json",), [config / "color_stages.json"], [MANIFEST, colours.SOURCE]),
        Job("audio configuration", audio_config, (out / "audio" / "config.json", clips.audio_ids, out),
            [out / "audio" / "config.json"], [MANIFEST, SOURCES / "audio.json"] + sounds.sources(),
            sorted(f"{audio_id}={path}" for audio_id, path in clips.audio_ids.items())),
    ]
