/*
 * Chooses the letter for the next hint. GetTips prefers a letter set by SetCurrentPick and
 * otherwise serves the next unsolved answer in turn. Picked letters are kept in mPickFlag, so that
 * later turns skip them.
 */
#include "levels/answers/hint_helper.h"

#include <utility>

#include "levels/answers/answer_area.h"

namespace lune {

// Changes this object too: from Index 1 with letters 1 and 2 picked, Index becomes 3, and a
// three-letter word then gives the default value.
QZVHintWord QZVHintWord::CopyWithCheck(const PickFlags& picks) {
    if (const auto picked = picks.find(Word); picked != picks.end()) {
        while (picked->second.contains(Index)) ++Index;
    }
    return Index < std::ssize(Word) ? *this : QZVHintWord{};
}

void QZVHintHelper::SetCurrentPick(const std::string& word, int letterIdx) {
    mPickWord = word;
    mPickLetterIdx = letterIdx;
}

int QZVHintHelper::FindNextWord() const {
    const auto count = static_cast<int>(WordList.size());
    for (int i = 0; i < count; ++i) {
        // Wraps round: with 4 words and Index 3 the order is 3, 0, 1, 2.
        const int candidate = (Index + i) % count;
        if (!mAnswerArea->IsAnswerCorrect(candidate) && !At(WordList, candidate).IsOver(mPickFlag)) return candidate;
    }
    return -1;
}

QZVHintWord QZVHintHelper::GetTips() {
    if (!CanTips()) return {};
    QZVHintWord result = mPickWord.empty() ? TakeTurn() : TakePick();
    mTipsWord.insert(result.Word);
    return result;
}

QZVHintWord QZVHintHelper::TakePick() {
    mPickFlag[mPickWord].insert(mPickLetterIdx);
    // Emptying the pick sends the following hint back to the turns.
    return {std::exchange(mPickLetterIdx, -1), std::exchange(mPickWord, {})};
}

QZVHintWord QZVHintHelper::TakeTurn() {
    // Not -1 here, since GetTips has checked CanTips.
    const int turn = FindNextWord();
    Index = (turn + 1) % static_cast<int>(WordList.size());
    QZVHintWord& next = At(WordList, turn);
    QZVHintWord result = next.CopyWithCheck(mPickFlag);
    // CopyWithCheck has already moved next past picked letters, so this lands one after the letter
    // returned.
    ++next.Index;
    return result;
}

}  // namespace lune
