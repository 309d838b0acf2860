#!/usr/bin/env python3
"""Writes the level list and the chapter list. The same inputs always give the same files."""

import argparse
import json
import math
from pathlib import Path

import curve
from curve import LevelType
from puzzles import Composer, jitter
from vocabulary import Vocabulary, read_lines

HERE = Path(__file__).resolve().parent
CONFIG = HERE.parent.parent / "assets" / "config"
GAME_CONFIG = CONFIG / "GameConfigIOS"

DRESS_UNLOCKED_BY_LEVEL = 1
GUIDE_TRIGGERS_BY_LEVEL = (1, 4)
# The range of diamonds for finishing within a budget.
BUDGET_BONUS = "20,30"


def read_chapters():
    """(number of levels, name) of every chapter."""
    fields = (line.split(" ", 1) for line in read_lines(HERE / "chapters.txt"))
    return [(int(length), name) for length, name in fields]


def read_rows(list_name):
    return json.loads((GAME_CONFIG / f"{list_name}.json").read_text())


def write_rows(path, rows):
    lines = ",\n".join("  " + json.dumps(row) for row in rows)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f"[\n{lines}\n]\n")


def dress_levels():
    rows = read_rows("DressCfg")
    return {int(row["UnlockCondition"]) for row in rows if row["UnlockType"] == DRESS_UNLOCKED_BY_LEVEL}


def guide_levels():
    rows = read_rows("GuideCfg")
    return {int(row["TriggerArgs"]) for row in rows if row.get("TriggerType") in GUIDE_TRIGGERS_BY_LEVEL}


def budget(slot, answers):
    """The columns of a limited level. Only wrong words use up steps, and every answer gives some time back."""
    if slot.type == LevelType.LIMIT_STEP:
        return {"L": 4 + len(answers) // 2, "A": 1, "B": BUDGET_BONUS}
    if slot.type == LevelType.LIMIT_TIME:
        seconds = 20 + 3 * sum(map(len, answers))
        return {"M": 10 * math.ceil(seconds / 10), "B": BUDGET_BONUS}
    return {}


def level_row(slot, puzzle, previous_answers):
    row = {"I": slot.id, "C": slot.chapter, "T": int(slot.type), "Z": slot.letters - 2, "W": puzzle.dish.word}
    row |= budget(slot, puzzle.answers)
    if slot.has_reward:
        # A butterfly level starts with the previous level's answers found, so those could never pay.
        found = previous_answers if slot.type == LevelType.BUTTERFLY else ()
        choices = [word for word in puzzle.answers if len(word) > 3 and word not in found]
        row["R"] = min(choices, key=lambda word: jitter(word, "reward"))
    row["O"] = ",".join(puzzle.answers)
    if puzzle.bonus_words:
        row["U"] = ",".join(puzzle.bonus_words)
    return row


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--scowl", type=Path, default=Path("/usr/share/dict/scowl"), help="folder of the word lists")
    options = parser.parse_args()

    chapters = read_chapters()
    slots = curve.plan([length for length, _ in chapters], dress_levels(), guide_levels())
    puzzles = Composer(Vocabulary(options.scowl)).compose(slots)
    previous_answers = [()] + [puzzle.answers for puzzle in puzzles]

    write_rows(CONFIG / "LevelConfig" / "LevelCfg.json", map(level_row, slots, puzzles, previous_answers))
    write_rows(GAME_CONFIG / "CategoryCfg.json", ({"Id": i, "Desc": name} for i, (_, name) in enumerate(chapters, 1)))
    print(f"{len(slots)} levels in {len(chapters)} chapters")


if __name__ == "__main__":
    main()
