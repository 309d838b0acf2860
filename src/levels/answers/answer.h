#pragma once

#include <string>
#include <vector>

#include "core/mono.h"
#include "levels/logic/level_callback.h"

namespace lune {

class Letter;

/// The row of letter cells for one answer.
class Answer : public QZVMono {
    REFLECTED(Answer, QZVMono);

public:
    /// Names the row's node after the word, by which the tutorial finds it, and takes its cells from the pool.
    void Init(const std::string& word, float letterGap, int index);
    void Clear();

    const std::string& GetAnswer() const { return mAnswer; }
    /// The word's position in the answer list.
    int GetIndex() const { return mIndex; }
    const Ref<Letter>& GetLetter(int index) const { return At(mLetterList, index); }
    const std::vector<Ref<Letter>>& Letters() const { return mLetterList; }
    /// Calls back with each cell's node and [cell, index], until the callback answers false.
    void TraverseLetter(const OnTraverseCallback& callback) const;
    bool IsAllFill() const;
    float GetAnswerWidth() const;
    /// The row's size at the scale of the grid.
    Vec2 GetWrapSize() const;

    /// The callback comes when every cell is done; without animation, before this returns.
    void ShowAnswer(bool withAnimation, LevelAniFinishCallback callback = {});
    void ShowHintLetter(int index, bool withAnim);
    void ChangeSkin(int skinId);
    void Blink();
    void Shake();

    void ShowRewardDiamond();
    /// An index outside the row is ignored.
    void HideRewardDiamondAtIndex(int index);
    /// Flies the diamonds to the counter, and calls back when the last has landed.
    void ShowReward(LevelAniFinishCallback callback);

    bool IsCorrect = false;

private:
    int Length() const { return static_cast<int>(mLetterList.size()); }
    /// A callback for every cell to call once; the last call runs `callback`.
    LevelAniFinishCallback AfterAllCells(LevelAniFinishCallback callback) const;

    float mLetterGap = 0;
    std::string mAnswer;
    int mIndex = -1;
    std::vector<Ref<Letter>> mLetterList;
};

}  // namespace lune
