#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace lune {

class QZVAnswerArea;

/// For each word, the indexes of the letters that the player picked.
using PickFlags = std::map<std::string, std::set<int>>;

/// One letter of a word. The default value stands for "nothing to reveal".
struct QZVHintWord {
    int Index = 0;
    std::string Word;

    bool IsAvailabel() const { return Index != 0 || !Word.empty(); }
    /// Whether every letter from this one on has been picked, or there is none.
    bool IsOver(const PickFlags& picks) const { return !QZVHintWord(*this).CopyWithCheck(picks).IsAvailabel(); }
    /// Moves on past any picked letters, and returns the letter reached.
    QZVHintWord CopyWithCheck(const PickFlags& picks);
};

/// Chooses the letter that a hint reveals: the unsolved answers take turns, each from left to right.
class QZVHintHelper {
public:
    explicit QZVHintHelper(const QZVAnswerArea& answerArea) : mAnswerArea(&answerArea) {}

    void Clear() { *this = QZVHintHelper(*mAnswerArea); }
    /// Has the next hint reveal this letter, out of turn.
    void SetCurrentPick(const std::string& word, int letterIdx);
    bool HasTips(const std::string& word) const { return mTipsWord.contains(word); }
    bool CanTips() const { return FindNextWord() >= 0; }
    QZVHintWord GetTips();

    int Index = 0;                      ///< Whose turn it is.
    std::vector<QZVHintWord> WordList;  ///< The next letter of each answer.

private:
    /// The first word from `Index` on that has something to reveal, or -1.
    int FindNextWord() const;
    QZVHintWord TakePick();
    QZVHintWord TakeTurn();

    const QZVAnswerArea* mAnswerArea;
    std::set<std::string> mTipsWord;
    PickFlags mPickFlag;
    std::string mPickWord;
    int mPickLetterIdx = -1;
};

}  // namespace lune
