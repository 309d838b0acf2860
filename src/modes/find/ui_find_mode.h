#pragma once

#include <string>
#include <vector>

#include "modes/find/find_mode_randomer.h"
#include "modes/ui_mode_base.h"

namespace lune {

class Grid;
class WordItem;

/// The find mode: of the words below a picture, tap those that name something in it.
class QZVUIFindMode : public QZVUIModeBase {
    REFLECTED(QZVUIFindMode, QZVUIModeBase);

public:
    void OnPauseBtnClick() { Pause(); }
    void OnWordClick(const Ref<WordItem>& item);
    /// False while a tap is being answered, and once the play is over.
    bool CanClickWord() const { return mCanClickWord; }

protected:
    void OnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

    void Continue() override;
    void Restart() override;
    void AnswerRight(const Ref<Component>& param) override;
    void AnswerWrong(const Ref<Component>& param) override;
    void NextRound() override;
    int GetBestScore() const override;
    void SetBestScore(int score) override;
    void OnTimeout() override;
    ModeType GetMode() const override { return ModeType::eFindMode; }

private:
    static constexpr int kNoPicture = -1;

    void Reset();
    /// From the first question, with full hearts.
    void BeginQuestions();

    void ShowLevel();
    void StartClock();
    void LoadPicture();
    void DestroyPicture();
    void ChooseWords();
    void ShowAnswerWord();
    void ShowPictureWord();

    /// `spriteTrans` is the object that was named, if there is one.
    Task CoAnswerRight(Ref<Node> spriteTrans);
    Task CoHighlight(Ref<Node> object);
    Task CoAnswerWrong();

    std::vector<Ref<WordItem>> mWordItemList;
    Ref<Grid> mGrid;
    Ref<Node> mPictureRoot;
    Ref<Label> mScoreAniLabel;
    Ref<Node> mRightTick;
    Ref<Node> mWrongCross;
    Ref<Label> mDescription;

    FindModeRandomer mPicRandomer;
    int mQuestionNum = 0;
    std::vector<int> mRightIdxList;           ///< The buttons found so far.
    std::vector<std::string> mRightWordList;  ///< A word for each object of the picture.
    std::vector<std::string> mWrongWordList;
    std::vector<std::string> mShowWordList;
    Ref<Node> mPicTrans;
    int mShowRightWordNum = 0;
    bool mCanClickWord = true;
    int mPicId = kNoPicture;
    TaskHandle mRightFeedback;
};

}  // namespace lune
