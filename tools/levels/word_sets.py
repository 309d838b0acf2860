#!/usr/bin/env python3
"""Writes the word sets of the hole and road modes, and the boxes that hold them, from words/misspellings.txt."""

import json
import random
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "assets/config/WordHoleConfig"
SCOWL = Path("/usr/share/dict/scowl")

WORDS_PER_SET = 4
SETS_PER_TIER = 48


def read_tiers():
    """Each tier's (word, misspelling) pairs."""
    tiers = []
    for line in (HERE / "words/misspellings.txt").read_text().splitlines():
        if line.startswith("["):
            tiers.append([])
        elif line and not line.startswith("#"):
            tiers[-1] += [tuple(pair.split(":")) for pair in line.split()]
    return tiers


def read_dictionary(pattern):
    return {word.lower() for path in SCOWL.glob(pattern) for word in path.read_text("latin-1").split()}


def find_faults(pairs):
    """A player must never lose to a rare word or a name, so a misspelling may be in no list of any size or dialect."""
    common = read_dictionary("english-words.[123]?")
    known = read_dictionary("*")
    for word, misspelling in pairs:
        if not re.fullmatch("[a-z]{3,7}:[a-z]{3,7}", f"{word}:{misspelling}"):
            yield f"{word}:{misspelling} is not three to seven letters each"
        if word not in common:
            yield f"{word} is not a common word in every dialect"
        if misspelling in known:
            yield f"{word}:{misspelling} is a word"


def deal_sets(pairs, chance):
    """Deals the tier like a pack of cards, so that all its words turn up about equally often."""
    pack = []
    for _ in range(SETS_PER_TIER):
        if len(pack) < WORDS_PER_SET:
            pack = chance.sample(pairs, len(pairs))
        words, misspellings = zip(*(pack.pop() for _ in range(WORDS_PER_SET)))
        yield {"R": ",".join(words), "W": ",".join(misspellings)}


def write_list(name, rows):
    lines = ",\n".join("  " + json.dumps(row) for row in rows)
    (OUTPUT / f"{name}.json").write_text(f"[\n{lines}\n]\n")


def main():
    tiers = read_tiers()
    if faults := list(find_faults(pair for tier in tiers for pair in tier)):
        sys.exit("\n".join(faults))
    chance = random.Random(1)
    write_list("HoleWordCfg", [row for tier in tiers for row in deal_sets(tier, chance)])
    write_list("BoxCountCfg", [{"Min": i * SETS_PER_TIER + 1, "Max": (i + 1) * SETS_PER_TIER} for i in range(len(tiers))])


if __name__ == "__main__":
    main()
