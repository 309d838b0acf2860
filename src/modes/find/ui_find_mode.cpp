// The course of a play, and the judging of taps.

#include "modes/find/ui_find_mode.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "engine/base/scope_exit.h"
#include "engine/base/text.h"
#include "engine/tween/tween.h"
#include "engine/widgets/controls/layout.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "levels/play/level_manager.h"
#include "modes/find/find_mode_model.h"
#include "modes/find/word_item.h"
#include "services/reports/reporter.h"

namespace lune {
namespace {

constexpr int kPointsPerQuestion = 10;
constexpr float kTickFadeSeconds = 0.15f;
constexpr float kCrossFadeSeconds = 0.1f;
constexpr float kHighlightSeconds = 0.7f;
constexpr float kHighlightGrowth = 1.3f;
constexpr float kWrongFeedbackSeconds = 1.1f;

void FadeIn(const Ref<Node>& mark, float seconds) {
    mark->SetActive(true);
    Tween::Fade(mark, seconds, 1).From(0);
}

}  // namespace

REGISTER_CLASS(QZVUIFindMode) {
    FIELD(mWordItemList);
    FIELD(mGrid);
    FIELD(mPictureRoot);
    FIELD(mScoreAniLabel);
    FIELD(mRightTick);
    FIELD(mWrongCross);
    FIELD(mDescription);
    METHOD(OnPauseBtnClick);
}

void QZVUIFindMode::OnInit() {
    int index = 0;
    // The index is the button's place in the list. ShowAnswerWord uses it to pick the button's
    // word, and mRightIdxList to remember which buttons were found.
    for (const Ref<WordItem>& item : mWordItemList) item->Setup(this, index++);
}

void QZVUIFindMode::OnOpen(const ArgList& args) {
    QZVUIModeBase::OnOpen(args);
    // Comes before BeginQuestions, which displays the score and draws the first picture from the
    // new cycle.
    Reset();
    BeginQuestions();
    QZVFindModeModel::Inst().IncFindModeEnterCntToday(mSubModeType);

    if (mSubModeType != SubModeType::eChallenge) return;
    if (IsOpen("Level")) QZVLevelManager::Inst().QuitLevel();
    Open("ChallengeGuide");
}

void QZVUIFindMode::OnClose() {
    QZVUIModeBase::OnClose();
    StopCountdown();
    DestroyPicture();
    // The first draw of the next opening then has no previous picture to avoid.
    mPicId = kNoPicture;
    Close("ChallengeGuide");
}

void QZVUIFindMode::Reset() {
    mPicRandomer.Reset();
    mScore = 0;
}

// Leaves the score and the picture cycle alone, so Continue goes on with both while the questions
// start again from the first row. OnOpen and Restart call Reset beforehand to clear them.
void QZVUIFindMode::BeginQuestions() {
    mQuestionNum = 0;
    mLeftHeart = HeartCount();
    UpdateScore();
    UpdateHeart();
    ShowLevel();
}

void QZVUIFindMode::Continue() {
    BeginQuestions();
}

void QZVUIFindMode::Restart() {
    QZVUIModeBase::Restart();
    Reset();
    BeginQuestions();
}

void QZVUIFindMode::NextRound() {
    ++mQuestionNum;
    ShowLevel();
}

int QZVUIFindMode::GetBestScore() const {
    return QZVFindModeModel::Inst().ReadBestScore();
}

void QZVUIFindMode::SetBestScore(int score) {
    QZVFindModeModel::Inst().SaveBestScore(score);
}

void QZVUIFindMode::OnWordClick(const Ref<WordItem>& item) {
    // A second tap on a found button would add its index again and count twice towards completing
    // the question.
    if (!mCanClickWord || std::ranges::count(mRightIdxList, item->GetIndex()) > 0) return;
    // The tap is compared with the words of all the picture's objects, not just those drawn for
    // the buttons. GetWord returns capitals, so "cat" in the list has to be raised to "CAT" to
    // match.
    if (std::ranges::any_of(mRightWordList,
                            [&](const std::string& word) { return ToUpper(word) == item->GetWord(); })) {
        // Recorded first, because CoAnswerRight counts this list to see whether the question is
        // complete.
        mRightIdxList.push_back(item->GetIndex());
        AnswerRight(item);
    } else {
        AnswerWrong(item);
    }
}

void QZVUIFindMode::AnswerRight(const Ref<Component>& param) {
    const Ref<WordItem> item = param.As<WordItem>();
    QZVAudioManager::Inst().PlaySound("AnswerRight");
    item->OnAnswerRight();

    const std::vector<Ref<Node>> objects = mPicTrans->Children();
    // ShowPictureWord named each object after its word, so the name leads from the button to the
    // object. Hidden objects have no word and are passed over. If none matches, an empty reference
    // goes on and the highlight is skipped.
    const auto named = std::ranges::find_if(objects, [&](const Ref<Node>& object) {
        return object->IsActiveSelf() && ToUpper(object->Name()) == item->GetWord();
    });
    mRightFeedback = StartTask(CoAnswerRight(named == objects.end() ? Ref<Node>() : *named));
}

// Locks the words while the feedback runs. With two words to find, the first tap highlights its
// object and frees the words again. The second stops the clock, shows the tick, adds 10 points and
// moves on; the words then stay locked until ShowLevel has set up the next question.
Task QZVUIFindMode::CoAnswerRight(Ref<Node> spriteTrans) {
    mCanClickWord = false;
    const bool isComplete = std::ssize(mRightIdxList) == mShowRightWordNum;
    if (isComplete) {
        // Stopped before the animations, so that time spent on them cannot lose a question already
        // answered.
        StopCountdown();
        FadeIn(mRightTick, kTickFadeSeconds);
    }
    if (spriteTrans) co_await CoHighlight(spriteTrans);
    if (!isComplete) {
        mCanClickWord = true;
        co_return;
    }

    QZVAudioManager::Inst().PlaySound("AddScore");
    mScore += kPointsPerQuestion;
    co_await CoAddScoreAnimation(mScoreAniLabel);
    UpdateScore();
    ++QZVReporter::LittleGameInfo().PassRoundCount;
    mRightTick->SetActive(false);
    if (IsChallengeWon()) {
        ChallengeSuccess();
    } else {
        NextRound();
    }
}

Task QZVUIFindMode::CoHighlight(Ref<Node> object) {
    const Ref<Node> copy = Node::Instantiate(object, mPicTrans);
    // Runs when the coroutine's frame is destroyed, so the copy goes even if OnTimeout stops the
    // feedback halfway.
    const ScopeExit vanish([copy] {
        if (copy) copy->Destroy();
    });
    const Ref<Sprite> sprite = copy->Get<Sprite>();
    std::string found = sprite->SpriteName();
    // ShowPictureWord gives sprites names ending in "_1"; replacing the last character selects the
    // one ending in "_2".
    found.back() = '2';
    sprite->SetSpriteName(found);
    // The growth to 1.3 times the size takes as long as the wait below, so the copy disappears
    // just as it reaches full size.
    Tween::Scale(copy, kHighlightSeconds, copy->LocalScale() * kHighlightGrowth);
    co_await Seconds(kHighlightSeconds);
}

void QZVUIFindMode::AnswerWrong(const Ref<Component>& param) {
    QZVAudioManager::Inst().PlaySound("littlegamewrong");
    param.As<WordItem>()->OnAnswerWrong();
    // Stopped at once, so that the clock cannot also run out during the 1.1 seconds of feedback.
    StopCountdown();
    StartTask(CoAnswerWrong());
}

Task QZVUIFindMode::CoAnswerWrong() {
    // Not set back here: the words become free again when ShowLevel sets up a question.
    mCanClickWord = false;
    ConsumeHeart(false);
    FadeIn(mWrongCross, kCrossFadeSeconds);
    co_await Seconds(kWrongFeedbackSeconds);

    mWrongCross->SetActive(false);
    PlayOnIfHeartsLeft();
}

void QZVUIFindMode::OnTimeout() {
    // Left to finish, a right tap's feedback would free the words of a question that is lost.
    StopTask(mRightFeedback);
    // Time can run out while no tap is being answered, when the words are still free.
    mCanClickWord = false;
    QZVUIModeBase::OnTimeout();
}

}  // namespace lune
