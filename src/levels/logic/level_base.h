#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/mono.h"
#include "levels/answers/answer_rows.h"
#include "levels/logic/draw_state.h"
#include "levels/logic/level_callback.h"
#include "levels/play/exit_level_reason.h"

namespace lune {

class BoxCollider;
class Clips;
class Label;
class Panel;
class Polyline;
class QZVAnswerArea;
class QZVCameraController;
class QZVLevelAnimation;
class QZVUILevel;
class Skeleton;
class Sprite;
class Texture;
class Widget;
struct AnswerData;
struct DressData;

/// Where the traced line is drawn: over everything, or among the widgets that the UI camera shows.
enum class LineRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

/// The rules of one level in play: it lays the letters on the dish, turns the finger's path into a word, judges the
/// word and sees the level to its end. The level screen holds one for each level type and enables one at a time.
///
/// Each section below is implemented in the file that it names.
class QZVLevelBase : public QZVMono {
    REFLECTED(QZVLevelBase, QZVMono);

public:
    using Tiles = std::vector<Ref<Node>>;

    /// What ShowTips answers.
    enum HintResult : int { kHintBought = 0, kAllFound = -1, kTooFewDiamonds = -2, kNothingToReveal = -3 };

    /// How near the finger must come to a tile, in world units for a tile group of scale 1.
    static constexpr float kHitRadius = 0.068f;

    // Entering and leaving: level_base.cpp.

    virtual void OnInit(const Ref<QZVUILevel>& levelUI);
    virtual void OnUnInit();
    /// Takes [level id].
    virtual void OnEnter(const ArgList& args);
    virtual void OnExit();

    void SetBtnsVisible(bool visible);
    void HideFood();
    /// Switches the UI's input off or on again. Leaving the level lets go of it too.
    void HoldInput(bool hold);
    void ChangeLetterSkin(const DressData& data);
    bool isHintEnable() const { return mIsHintBtnEnable; }
    const AnswerRows& GetAllAnswer() const;
    /// The record of the level in play.
    const AnswerData& Level() const;
    const std::vector<std::string>& PlayerAnswers() const { return mPlayerAnswers; }

    // Tracing: level_base_trace.cpp.

    /// Entering eDrawing takes [first tile].
    void ChangeState(DrawState state, const ArgList& args = {});
    /// The word traced so far.
    std::string GetPlayerAnswer() const;
    /// A switch, not a count. Switched off, it also drops a word that is half traced.
    void EnableAlphabetPress(bool enable);
    /// Whether a press on a tile would start a word now.
    bool CanStartTrace() const;
    void SetLineConvas(LineRenderMode mode);
    /// A negative dress number stands for the letter dress being worn.
    static Color getLetterLineColor(int dressNum = -1);
    static Color GetHintBgColor(int dressNum = -1);
    void RefreshLineColor(const DressData& data);

    // Judging words: level_base_words.cpp.

    /// Takes an answer that was not found before. False for any other word, and for one the tutorial does not want yet.
    bool HandleAnswer(const std::string& word);

    // Completion: level_base_finish.cpp.

    bool IsLevelFinish() const;
    /// Saves the progress and the diamonds in one transaction.
    void OnFinishLevelWithoutAnimation();
    int CalculateDiamonds() const;
    /// Plays the closing animations, and then opens the level-complete board.
    void DoFinishLevel();
    void ReportLevelInfo(ExitLevelReason reason);

    // The dish: level_base_dish.cpp.

    /// The tiles of the level's word, by index, and the letter on each.
    const Tiles& DishTiles() const;
    const std::string& DishLetters() const { return mAlphabetList; }
    /// A length of 0 or less stands for every tile group.
    void EnableWordObject(bool show, int length);
    void UpdateAlphabetLabel(int levelId);
    /// Draws and stores a new order of the level's letters.
    static std::string RandomAlphabetOrder(int levelId);
    void ReorderAlphabet(int levelId, bool withoutAni);
    /// Refused while a line is drawn or fading.
    bool Shuffle(int levelId);

    // The jar, the tip and the buttons: level_base_effects.cpp.

    void ClearBottleAni();
    Task StartJumpAni(Ref<Clips> ani, Ref<Node> light);
    void StopJumpAni(const Ref<Clips>& ani, const Ref<Node>& light, bool withClickAni);
    void PlayDressJumpAni();
    void PlayMoreLuckAnim();

    // Hints: level_base_hints.cpp.

    /// Buys a hint, and answers with a HintResult. Only kHintBought costs anything.
    int ShowTips();
    /// Reveals the letter "word,index" that was bought on the pick board.
    void OnHintPick(const std::string& hintInfo);
    void CheckHintPass();

    // The tutorial: level_base_guide.cpp.

    virtual void OnStartGuide(int guideId);
    virtual void OnNextStep(int step);
    virtual void OnStepFinish(int step);
    virtual void OnGuideFinish();

    Ref<Clips> mTipsBtnAni, mWatchAdsBtnAni, mGiftBtnAni, mDressBtnAni, mMoreLuckBtnAni, mQuestBtnAni;
    Ref<Node> mTipsLight, mWatchAdsLight, mGiftLight, mDressLight, mMoreLuckLight, mQuestLight;
    bool mIsHintBtnEnable = true;

protected:
    static constexpr Vec3 mBaseLetterScale{0.684f};

    // What the level types change.

    virtual void AttachAnswerArea();
    virtual void SetupWord();
    virtual void OnAnswerExist(const std::string& word);
    virtual void OnExtraWordExist();
    virtual void OnExtraWord(const std::string& word);
    virtual void OnAnswerIncorrect();
    virtual void OnFinishLevel();
    /// The callback runs when the answer's row has been filled.
    virtual void OnFinishWord(const std::string& word, LevelAniFinishCallback callback);
    /// The diamonds that the level type adds to a first pass.
    virtual int GetBonus() const { return 0; }
    /// Fills in the answers of a half-played level.
    virtual void AutoFillWord();
    /// Takes up the type's own counter from a half-played level.
    virtual void recoveryByLastPlay() {}

    void OnUpdate() override;

    /// Lays the level's letters on the tiles of their length.
    void LayLetters(int levelId);
    /// The stored order of the level's letters; a new one when none is stored that fits its word.
    static std::string LetterOrderOf(int levelId);
    const Tiles& TilesOf(const std::string& word) const;

    int mLevelId = 0;
    int mGuideId = 0;  ///< 0 when no tutorial runs.
    bool mIsLevelFinished = false;
    bool mIsFirstPass = false;
    bool mIsRecoveryLastPlayParam = false;
    std::vector<std::string> mPlayerAnswers;  ///< In finding order.
    std::string mAlphabetList;                ///< The letter on each tile.
    std::map<int, Ref<Node>> mWordObjectDic;  ///< The tile group for each word length.
    Ref<QZVAnswerArea> mAnswerArea;
    Ref<Node> mSpecialWordObj;
    Ref<Node> mSkipBtn;

private:
    using StateFun = void (QZVLevelBase::*)();

    static constexpr float mFadeinTime = 0.2f;
    static constexpr float mFadeoutTime = 0.3f;
    static constexpr float mLineMaxAlpha = 0.75f;

    void FindScene();
    void ResetVisit();
    void fiilWord(const std::string& word, LevelAniFinishCallback callback);

    void CreateLine();
    void DestroyLine();
    void OnAlphabetPress(const Ref<Node>& tile, bool pressed);
    void OnStateIdle() {}
    void OnStateDrawing();
    void OnStateFadeout();
    void OnStateGuide() {}
    void ResetDreawState();
    void TouchTileAt(Vec3 finger);
    void AppendTile(int index);
    void DrawLineTo(Vec3 finger);
    void SetTraceColors(const Color& line, const Color& preview);
    void UpdateHint();

    void CheckWord();
    void CountTowardsTips(int length);
    void TryShowExcitement();

    void FinishIfSolved();
    void OnAnswerAnimationEnd(const std::string& word);

    void FindTiles();
    void RestoreTiles();
    Task CoShuffle(int levelId);
    void LetterSelected(const Ref<Node>& tile);
    static void LetterReleased(const Ref<Node>& tile);
    void WordRepeat();
    void WordError();
    void WordRight();

    void FindButtons();
    void ShowJarAtRest();
    Task CoExtraAni();
    void ExtraWordParticle(const Ref<Node>& parent, Vec3 from, Vec3 to, float duration);
    static Task CoBottleShake(Ref<Node> jarGroup);
    void TryShowTip(const std::string& text);
    Task CoPlayRepeatTipsAni(std::string text);
    static Task CoStopJumpAni(Ref<Clips> ani, Ref<Node> light, bool withClickAni);

    void ClearGuideMarks();
    void DestoryLinePoint();
    void DrawDots(const Node& from, const Node& to);
    Task CoHandAnimation(Tiles targets);

    Ref<QZVUILevel> mLevelUI;
    Ref<QZVLevelAnimation> mAnimation;
    Ref<QZVCameraController> mCamCtrl;
    Ref<Widget> mBigBg;
    Ref<Node> mTopObj, mLeftObj, mRightObj;
    std::vector<Ref<Node>> mTibbo1Food, mTibbo2Food;
    bool mHoldsInput = false;

    // The dish.
    std::map<int, Tiles> mAlphabetObjectDic;
    std::vector<std::pair<Ref<Node>, Vec3>> mTileHomes;
    std::vector<Ref<BoxCollider>> mColliders;
    Tiles mPressableTiles;

    // The trace.
    DrawState mDrawState = DrawState::eIdle;
    std::map<DrawState, StateFun> mStateFun;
    bool mCanChangeState = true;
    std::vector<int> mDrawOrder;  ///< The traced tiles' indexes.
    std::vector<Vec3> mLinePos;   ///< Their places in the world.
    Color mLineColor;
    float mFadePassTime = 0;
    float mHolePassTime = 0;  ///< How long the released line has been held at full colour.
    Ref<Node> mLineCanvas, mLineComponent;
    Ref<Polyline> mLine;
    std::shared_ptr<Texture> mLineTex;
    Ref<Panel> mLinePanel;
    Ref<Sprite> mLineRenderQueWidget;
    Ref<Sprite> mHintBg;  ///< The "hint" here is the preview of the traced word.
    std::vector<Ref<Sprite>> mHintLetterList;

    // The words of this visit.
    std::vector<int> mAnswerLength;
    const std::vector<std::string>* mExtraWordList = nullptr;  ///< The level model's own list.
    std::vector<std::string> mAnswerAnimationRecorder;         ///< Answers whose rows are still being filled.
    int mContinueCorrectCount = 0;
    int mContinueWrongCount = 0;
    int mAccuContinueWrongCount = 0;
    int mContinueNotMatchLengthCount = 0;
    int mContinuousClickSingleCount = 0;
    int mWrongCount = 0;
    int mHintCountToday = 0;
    int mDiamonds = 0;
    bool mIsHintFillWord = false;

    // The jar, the tip and the buttons.
    Ref<Node> mExtraObj, mBottle, mExtraWordParticle;
    Ref<Skeleton> mBottleAni;
    Ref<Node> mRepeatTipsObj;
    Ref<Label> mRepeatTipsLabel;
    Vec3 mRepeatTipOrgPos{0};
    bool mCanPlayRepeatTipsAni = true;
    Ref<Node> mTipsBtn, mWatchAdsBtn, mGiftBtn;

    // The tutorial's hand and dots.
    Ref<Node> mGuideHand, mLinePoint, mLinePointTrans;
    std::vector<Ref<Node>> mLinePointList;
    TaskHandle mHandAnimationCo;
};

}  // namespace lune
