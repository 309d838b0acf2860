"""Chooses the words for the slots of the curve."""

import math
import zlib
from collections import Counter, defaultdict
from dataclasses import dataclass

from curve import LevelType
from vocabulary import letters_of

# The level report names a bonus word by one letter, a to z and A to Z.
MOST_BONUS_WORDS = 52
# Below this scale the letter cells of the answer area are hard to read.
SMALLEST_SCALE = 0.55
# The first impression is chosen by hand.
OPENING = ("CAT", "TEN", "TOP", "TEA", "NOW", "ART", "GAME", "BOAT", "STAR", "BOWL", "WARM")
# How many levels pass before an answer feels fresh again.
MEMORY = 40
# How many of the most promising dishes are worked out in full for a slot.
SHORTLIST = 60
# What it costs to ask for a word, by SCOWL size; anything rarer costs RAREST.
RARITY = {10: 0, 20: 0.5, 35: 1.2}
RAREST = 1.6


@dataclass(frozen=True)
class Dish:
    word: str
    spelt: tuple  # every real word that the tiles spell
    candidates: tuple  # those that may be answers


@dataclass(frozen=True)
class Puzzle:
    dish: Dish
    answers: tuple  # shortest first, the dish's word last
    cost: float

    @property
    def bonus_words(self):
        return sorted(set(self.dish.spelt) - set(self.answers), key=by_length)


def by_length(word):
    return len(word), word


def jitter(*key):
    """A number in [0, 1) that depends on nothing but the key, on any machine and any Python."""
    return zlib.crc32(repr(key).encode()) / 2**32


# The answer area of the level screen, and the least and largest gaps between its rows and columns.
AREA_WIDTH, AREA_HEIGHT = 670, 460
CELL, LETTER_GAP, TOP_GAP = 92, 6, 25
GAP_X, GAP_Y = (50, 150), (5, 80)


def clamp(value, bounds):
    return max(bounds[0], min(value, bounds[1]))


def grid_scale(answers):
    """The scale at which the level screen lays out these answers: the last alone on top, the others in columns."""

    def width(word):
        return (CELL + LETTER_GAP) * len(word) - LETTER_GAP

    if len(answers) < 5:
        height = CELL * len(answers) + GAP_Y[0] * (len(answers) - 2) + TOP_GAP
        return min(AREA_WIDTH / width(answers[-1]), AREA_HEIGHT / height)

    def columns(count):
        """The rows of each column, and the column widths: words come shortest first, so each is as wide as its last."""
        below = len(answers) - 1
        rows = math.ceil(below / count)
        return rows, [width(answers[min(column * rows, below) - 1]) for column in range(1, count + 1)]

    def estimate(count):
        rows, widths = columns(count)
        return min(
            AREA_WIDTH / (sum(widths) + (GAP_X[0] + LETTER_GAP) * (count - 1)),
            AREA_HEIGHT / (CELL * (rows + 1) + GAP_Y[0] * rows),
        )

    count = 2 if estimate(2) >= estimate(3) else 3
    rows, widths = columns(count)
    # Two columns share out all the room; three only what is left beyond the least gaps.
    least = (0, 0) if count == 2 else (GAP_X[0], GAP_Y[0])
    gap_x = clamp(AREA_WIDTH - sum(widths) - least[0] * (count - 1), GAP_X)
    gap_y = clamp((AREA_HEIGHT - CELL * (rows + 1) - least[1] * rows) / rows, GAP_Y)
    height = CELL * (rows + 1) + gap_y * (rows - 1) + max(2 * gap_y, TOP_GAP)
    return min(AREA_WIDTH / (sum(widths) + gap_x * (count - 1)), AREA_HEIGHT / height)


class Composer:
    """Fills slots in playing order, each with the cheapest puzzle left: common words that were not seen lately."""

    def __init__(self, vocabulary):
        self._rarity = {
            word: RARITY.get(vocabulary.size[word], RAREST) + vocabulary.is_derived(word) for word in vocabulary.answers
        }
        self._dishes = defaultdict(list)  # by number of tiles
        self._grown = defaultdict(list)  # by the letters left when one tile is taken away
        self._used_letters = set()
        self._last_seen = {}
        self._times_seen = Counter()
        for word in sorted(vocabulary.answers):
            spelt = vocabulary.spelt_by(word)
            if vocabulary.offensive.isdisjoint(spelt):
                dish = Dish(word, tuple(spelt), tuple(other for other in spelt if other in vocabulary.answers))
                self._dishes[len(word)].append(dish)
                for smaller in {letters_of(word.replace(letter, "", 1)) for letter in word}:
                    self._grown[smaller].append(dish)

    def compose(self, slots):
        puzzles = []
        for slot, following in zip(slots, slots[1:] + [None]):
            if slot.type == LevelType.BUTTERFLY:
                continue
            butterfly = following if following and following.type == LevelType.BUTTERFLY else None
            for puzzle in self._best_run(slot, butterfly):
                puzzles.append(puzzle)
                self._remember(puzzle, len(puzzles))
        return puzzles

    def _best_run(self, slot, butterfly):
        """The puzzle for a slot, chosen together with that of the butterfly level after it, if there is one."""
        runs = []
        for dish in self._promising_dishes(slot):
            puzzle = self._fill(dish, slot)
            if puzzle and butterfly:
                grown = (self._fill(larger, butterfly, puzzle.answers) for larger in self._grown[letters_of(dish.word)])
                runs += [(puzzle, sequel) for sequel in grown if sequel]
            elif puzzle:
                runs.append((puzzle,))
            if len(runs) >= SHORTLIST:
                break
        if not runs:
            raise SystemExit(f"no words left for {slot}")
        return min(runs, key=lambda run: sum(puzzle.cost for puzzle in run))

    def _promising_dishes(self, slot):
        dishes = self._dishes[slot.letters]
        if slot.id <= len(OPENING):
            return [dish for dish in dishes if dish.word == OPENING[slot.id - 1]]
        return sorted(dishes, key=lambda dish: self._dish_cost(dish, slot))

    def _dish_cost(self, dish, slot):
        # Some everyday words should be left for the jar, but not so many that finding an answer becomes a lottery.
        surplus = len(dish.candidates) / slot.answers
        return 2 * self._rarity[dish.word] + 3 * abs(surplus - 1.35) + jitter(dish.word, slot.id)

    def _answer_cost(self, word, level_id):
        since = level_id - self._last_seen.get(word, -MEMORY)
        staleness = 3 * max(0, 1 - since / MEMORY) ** 2 + 0.03 * self._times_seen[word]
        return self._rarity[word] + staleness

    def _fill(self, dish, slot, carried=()):
        """The dish's best answers for the slot, or None when it does not suit."""
        if letters_of(dish.word) in self._used_letters or len(dish.candidates) < slot.answers:
            return None
        if len(dish.spelt) - slot.answers > MOST_BONUS_WORDS:
            return None
        costs = {word: self._answer_cost(word, slot.id) for word in dish.candidates}
        answers = [*carried, dish.word]
        while len(answers) < slot.answers:
            # A length that is already well represented costs more, which gives the grid its staircase.
            lengths = Counter(map(len, answers))
            rest = (word for word in dish.candidates if word not in answers)
            answers.append(min(rest, key=lambda word: costs[word] + 0.25 * lengths[len(word)]))
        answers.sort(key=lambda word: (word == dish.word, by_length(word)))
        if grid_scale(answers) < SMALLEST_SCALE:
            return None
        fresh = [word for word in answers if word not in carried]
        threes = sum(len(word) == 3 for word in answers) / len(answers)
        cost = self._dish_cost(dish, slot) + 4 * sum(costs[word] for word in fresh) / len(fresh) + 2 * threes
        return Puzzle(dish, tuple(answers), cost)

    def _remember(self, puzzle, level_id):
        self._used_letters.add(letters_of(puzzle.dish.word))
        self._times_seen.update(puzzle.answers)
        self._last_seen.update(dict.fromkeys(puzzle.answers, level_id))
