"""Where things live: the sources in the repository and the files of the built pack (docs/pack.md)."""
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
ASSETS = ROOT / "assets"
MANIFEST = ASSETS / "levels.json"
TOOL_DIR = Path(__file__).resolve().parent.parent

FONT = Path("/usr/share/fonts/truetype/andika/Andika-Bold.ttf")
# Beside the main font in the pack, it draws the letters the main font lacks (Greek, Hebrew, Arabic and more).
FALLBACK_FONT = Path("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
SOUNDFONT = Path("/usr/share/sounds/sf3/MuseScore_General.sf3")

# The packaged-resource folder and the resource names of every topic.
FOLDERS = {
    "AnimalMiniGame": "LevelAssets",
    "FruitsAndVegetablesMiniGame": "DefaultAssets",
    "HouseMiniGame": "DefaultAssets",
    "ProfessionsMiniGame": "DefaultAssets",
    "ColorMiniGame": "Colors",
    "FigureMiniGame": "Figures",
    "LetterMiniGame": "Letters",
    "NumberMiniGame": "Numbers",
}
WORD_TOPICS = ("AnimalMiniGame", "FruitsAndVegetablesMiniGame", "HouseMiniGame", "ProfessionsMiniGame")
GAME_VALUES = {
    "Recommended": 0, "AnimalMiniGame": 1, "FigureMiniGame": 2, "NumberMiniGame": 3, "LetterMiniGame": 4,
    "HouseMiniGame": 5, "FruitsAndVegetablesMiniGame": 6, "ProfessionsMiniGame": 7, "ColorMiniGame": 8,
}
WORD_FILES = ["icon.png", "stroke.png", "pronounce_first_sound.ogg", "pronounce_second_sound.ogg",
              "pronounce_third_sound.ogg", "pronounce_all_sound.ogg", "pronounce_video_preview.mp4"]
TOPIC_FILES = {
    **{topic: WORD_FILES for topic in WORD_TOPICS},
    "ColorMiniGame": ["Icon1.png", "Icon2.png", "Icon3.png", "pronounce_video_preview.mp4"],
    "FigureMiniGame": ["Pronounce.ogg"],
    "LetterMiniGame": ["LetterIcon.png", "MenuIcon.png", "Icon.png", "pronounce_first_sound.ogg",
                       "pronounce_second_sound.ogg", "pronounce_all_sound.ogg"],
    "NumberMiniGame": ["NumberIcon.png", "menuIcon.png", "pronounce_first_sound.ogg"],
}


CHECK_CACHE = ".check-cache.json"  # kept in the pack by the check; not content


def resource(out, topic, level_id, name):
    return Path(out) / "Resources" / FOLDERS[topic] / level_id / name


def cache_dir(out):
    return Path(out).resolve().parent / ".pack-cache"


def npm_dir(out):
    return Path(out).resolve().parent / ".npm-pack"
