#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/mono.h"
#include "levels/answers/answer_rows.h"
#include "levels/answers/hint_helper.h"
#include "levels/logic/level_callback.h"

namespace lune {

class QZVAnswerLayout;
class QZVLevelAnimation;
class QZVLevelBase;

/// The nodes "State1", "State2"... below a character's food node, from the first bite to the full bowl.
std::vector<Ref<Node>> FindFoodStates(Node& food);

/// The grid of answers of the level in play: it fills the rows, reveals hinted letters, pays the reward word and
/// serves the food at the end. Whatever names a word without a row does nothing.
class QZVAnswerArea : public QZVMono {
    REFLECTED(QZVAnswerArea, QZVMono);

public:
    virtual void Setup(const Ref<QZVLevelBase>& levelLogic);
    /// Takes [level id].
    virtual void OnEnter(const ArgList& args);
    virtual void OnExit();
    /// Fills the word's row, and calls back when that animation ends.
    virtual void SetAnswer(const std::string& word, LevelAniFinishCallback callback);
    /// Reveals one letter; false when none is left.
    virtual bool ShowTips(bool withAnim);
    virtual void BlinkUnfinishAnswer();

    /// Fills the row at once, and pays nothing.
    void RawSetAnswer(const std::string& word);
    /// Reveals the letter "word,index".
    void ShowHintPick(const std::string& hintInfo);
    void ShakeExistAnswer(const std::string& word);
    void ChangeLetterSkin(int skinId);
    /// Sends the food to the characters, and calls back at once.
    void OnLevelFinish(const Callback& callback);
    /// Shows the food for that share of the answers; a negative share stands for the one found so far.
    void UpdateFood(float duration, float percent);
    void Clear();

    Ref<Answer> GetAnswer(const std::string& word) const;
    const AnswerRows& GetAllAnswer() const;
    bool IsAnswerCorrect(int index) const;
    /// The index of the first unsolved row, or -1.
    int GetUnfinishAnswer() const;
    int GetUnfinishCount() const;
    bool IsHintOver() const { return !mHintHelper.CanTips(); }

    QZVHintWord mCurHintWord;  ///< The letter revealed last.

protected:
    void PlayHintBurst(Vec3 worldPosition);

    Ref<QZVAnswerLayout> mLayout;
    Ref<QZVLevelBase> mLevelLogic;
    int mLevelId = 0;
    bool mShowRewardWord = true;
    QZVHintHelper mHintHelper{*this};
    std::map<std::string, std::string> mAlreadyHintChar;  ///< For each word, its letters in the order revealed.

private:
    bool IsUnpaidRewardWord(const std::string& word) const;
    void ShowRewardWord();
    void PayRewardWord(Answer& row);
    void MoveParticle(const Ref<Node>& parent, Vec3 from, Vec3 to, float duration);

    Ref<QZVLevelAnimation> mLevelAnimation;
    Ref<Node> mMoveParticle, mFlyPosTrans;
    Ref<Node> mBoyFood, mGirlFood;
    std::vector<Ref<Node>> mTibboBoyFood, mTibboGirlFood;
    bool mIsFinishRewardWord = false;
};

/// The answer area of every level type but the butterfly level.
class QZVAnswerAreaNormal : public QZVAnswerArea {
    REFLECTED(QZVAnswerAreaNormal, QZVAnswerArea);
};

}  // namespace lune
