"""The shape of the journey: each level's chapter, type, dish size and number of answers, before any word is chosen."""

from dataclasses import dataclass
from enum import IntEnum

MOST_ANSWERS = 15


class LevelType(IntEnum):
    NORMAL = 1
    BUTTERFLY = 2
    LIMIT_TIME = 3
    LIMIT_STEP = 4


@dataclass
class Slot:
    id: int
    chapter: int
    type: LevelType = LevelType.NORMAL
    letters: int = 0
    answers: int = 0
    has_reward: bool = False


# (level id, value) points with straight lines between them.
LETTERS_CURVE = (
    (1, 3), (6, 3.2), (7, 3.8), (28, 4.2), (45, 4.9), (120, 5.2), (220, 5.8), (365, 6.1), (650, 6.7), (1000, 7),
)
ANSWERS_CURVE = ((1, 2), (2, 2), (3, 3), (10, 3), (30, 4), (60, 5), (150, 6.5), (365, 9), (700, 11.5), (1000, 13))
# The first level at which an ordinary dish may have that many tiles.
FIRST_WITH_LETTERS = {3: 1, 4: 7, 5: 30, 6: 110, 7: 366}
# The answers that a dish of each size can carry without scraping the barrel.
ANSWER_RANGE = {3: (2, 3), 4: (3, 5), 5: (4, 8), 6: (6, 12), 7: (8, MOST_ANSWERS)}
# Effort over every ten levels, from -1 (a breather) to 1 (a test). Chapters open on a breather and close on a test.
RHYTHM = (-1, -0.3, 0.3, -0.6, 0.7, -0.8, 0, 0.5, -0.4, 1)

# The debug board jumps to these levels to show each dish.
FIXED_LETTERS = {3: 3, 16: 4, 47: 5, 334: 6, 366: 7}
# Old saves unlock dresses at 8 and 20, and the debug board unlocks up to 368.
NEVER_BUTTERFLY = {8, 20, 368}

# (first id, spacing): the first of each lies far enough from the others to be learnt by itself.
BUTTERFLY_BEAT = (13, 10)
LIMIT_STEP_BEAT = (18, 20)
LIMIT_TIME_BEAT = (27, 20)
REWARD_BEAT = (9, 5)


def interpolate(curve, level_id):
    for (x0, y0), (x1, y1) in zip(curve, curve[1:]):
        if level_id <= x1:
            return y0 + (y1 - y0) * (level_id - x0) / (x1 - x0)
    return curve[-1][1]


def plan(chapter_lengths, dress_levels, guide_levels):
    """The slots of all levels. Guides need ordinary levels, and a dress must not hang on one that can be skipped."""
    chapters = [chapter for chapter, length in enumerate(chapter_lengths, 1) for _ in range(length)]
    slots = [Slot(level_id, chapter) for level_id, chapter in enumerate(chapters, 1)]
    assign_types(slots, dress_levels, guide_levels)
    for slot in slots:
        assign_size(slot)
    for before, slot in zip(slots, slots[1:]):
        if slot.type == LevelType.BUTTERFLY:
            assign_butterfly_size(before, slot)
    first, spacing = REWARD_BEAT
    for slot in slots[first - 1 :: spacing]:
        slot.has_reward = True
    return slots


def assign_types(slots, dress_levels, guide_levels):
    def place(level_type, beat, fits):
        """Gives the type to the first free and fitting level on or after each beat."""
        first, spacing = beat
        for start in range(first - 1, len(slots), spacing):
            for slot in slots[start : start + spacing]:
                if slot.type == LevelType.NORMAL and slot.id not in guide_levels and fits(slot):
                    slot.type = level_type
                    break

    def fits_butterfly(slot):
        if slot.id in NEVER_BUTTERFLY | dress_levels or slot.id == len(slots):
            return False
        before, after = slots[slot.id - 2], slots[slot.id]
        resizable = not FIXED_LETTERS.keys() & {before.id, slot.id}
        return resizable and before.chapter == after.chapter and before.type != LevelType.BUTTERFLY

    def fits_clock(slot):
        # A side-mode invitation covers the levels whose shown number ends in 6 and would run down their clock.
        shown = sum(other.type != LevelType.BUTTERFLY for other in slots[: slot.id])
        return shown % 10 != 6

    place(LevelType.BUTTERFLY, BUTTERFLY_BEAT, fits_butterfly)
    place(LevelType.LIMIT_STEP, LIMIT_STEP_BEAT, lambda slot: True)
    place(LevelType.LIMIT_TIME, LIMIT_TIME_BEAT, fits_clock)


def largest_dish(level_id):
    return max(letters for letters, first in FIRST_WITH_LETTERS.items() if first <= level_id)


def assign_size(slot):
    # A budget is pressure enough: such levels are never the hard ones too.
    effort = RHYTHM[(slot.id - 1) % len(RHYTHM)]
    if slot.type in (LevelType.LIMIT_TIME, LevelType.LIMIT_STEP):
        effort = min(effort, -0.3)
    swing = min(slot.id / 60, 1)
    letters = round(interpolate(LETTERS_CURVE, slot.id) + 0.7 * swing * effort)
    slot.letters = FIXED_LETTERS.get(slot.id, min(letters, largest_dish(slot.id)))
    slot.answers = fit_answers(interpolate(ANSWERS_CURVE, slot.id) * (1 + 0.2 * effort), slot.letters)


def assign_butterfly_size(before, slot):
    """A butterfly level adds one tile and a few answers, so the level before it must leave room for both."""
    before.letters = min(before.letters, max(largest_dish(slot.id) - 1, 4))
    new_answers = 3 if slot.id < 150 else 4 if slot.id < 500 else 5
    before.answers = fit_answers(min(before.answers - 1, MOST_ANSWERS - new_answers), before.letters)
    slot.letters = before.letters + 1
    slot.answers = before.answers + new_answers


def fit_answers(wanted, letters):
    fewest, most = ANSWER_RANGE[letters]
    return max(fewest, min(round(wanted), most))
