"""The word lists, and what a dish of letters can spell from them."""

import itertools
import re
import unicodedata
from collections import defaultdict
from pathlib import Path

WORDS = Path(__file__).parent / "words"
SHORTEST, LONGEST = 3, 7

# SCOWL grades its words by size: the smaller, the more common.
SCOWL_SIZES = (10, 20, 35, 40, 50, 55, 60)
SCOWL_SPELLINGS = ("english", "american", "british", "british_z", "variant_1", "british_variant_1")


def letters_of(word):
    """The key that a word shares with its anagrams."""
    return "".join(sorted(word))


def read_lines(path):
    """The lines of one of our own lists, without comments and blank lines."""
    return [line for line in path.read_text().splitlines() if line and not line.startswith("#")]


def read_words(name):
    return {word.upper() for line in read_lines(WORDS / name) for word in line.split()}


def read_scowl(folder):
    """Maps every real word that could fit a dish to the smallest SCOWL size that holds it."""
    sizes = {}
    for size, spelling in itertools.product(SCOWL_SIZES, SCOWL_SPELLINGS):
        path = folder / f"{spelling}-words.{size}"
        if not path.exists():
            continue
        # Tiles carry no accents, and a player who traces CAFE means the word with one.
        text = unicodedata.normalize("NFD", decode(path.read_bytes())).encode("ascii", "ignore").decode()
        for word in re.findall(rf"^[a-z]{{{SHORTEST},{LONGEST}}}$", text, re.MULTILINE):
            sizes.setdefault(word.upper(), size)
    if not sizes:
        raise SystemExit(f"no word lists in {folder}: install the scowl package")
    return sizes


def decode(data):
    """Debian ships the lists in UTF-8, SCOWL's own archive in Latin-1."""
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("latin-1")


class Vocabulary:
    def __init__(self, scowl_folder):
        self.size = read_scowl(scowl_folder)
        self.answers = read_words("answers.txt")
        self.offensive = read_words("offensive.txt")
        if faulty := (self.answers - self.size.keys()) | (self.answers & self.offensive):
            raise SystemExit(f"answers.txt holds unknown or offensive words: {sorted(faulty)}")
        self._anagrams = defaultdict(list)
        for word in self.size.keys() | self.offensive:
            self._anagrams[letters_of(word)].append(word)

    def spelt_by(self, tiles):
        """Every known word that the tiles spell, offensive ones included."""
        letters = letters_of(tiles)
        lengths = range(SHORTEST, len(letters) + 1)
        keys = {"".join(choice) for length in lengths for choice in itertools.combinations(letters, length)}
        return sorted(word for key in keys for word in self._anagrams.get(key, ()))

    def is_derived(self, word):
        """Whether the word is only another with an ending, like BAKED or SLOWLY."""
        for ending in ("ED", "ING", "ER", "EST", "LY"):
            stem = word.removesuffix(ending)
            if stem == word or len(stem) < 2:
                continue
            undoubled = stem[:-1] if stem[-1] == stem[-2] else stem
            if any(base in self.answers for base in (stem, stem + "E", undoubled, re.sub("I$", "Y", stem))):
                return True
        return False
