/*
 * Runs the hole mode's rounds from dealing the words to judging each drop. ShowRound clears the
 * table, deals several right words and one decoy, and enables the hole. CheckDrop then takes a
 * reached word off the standing list and starts the right or wrong answer task. These tasks share
 * mWordList with the dealing code: its size picks the next slot and also tells when the table is
 * finished. A finished table leads through the banner to the next round, or to victory in a won
 * challenge.
 */
#include "modes/hole/ui_hole_mode.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/tools.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"
#include "modes/hole/hole.h"
#include "modes/hole/hole_word.h"
#include "modes/hole/word_hole_model.h"
#include "modes/word_pieces.h"
#include "platform/phone/device.h"
#include "services/reports/reporter.h"

namespace lune {
namespace {

constexpr int kPointsPerTable = 10;
/// The height that each unused slot gives the words to spread out over.
constexpr float kSpareSlotHeight = 120;

constexpr float kRestAfterLastDrop = 0.5f;
constexpr float kRestBeforeHoleVictory = 0.2f;
constexpr float kRestBetweenTables = 0.5f;

constexpr float kPassBannerAside = 1100;
constexpr float kPassBannerClosedX = -1000;
constexpr float kPassBannerSlideSeconds = 0.5f;
constexpr float kPassBannerRest = 0.5f;

constexpr float kRestAfterDecoy = 0.6f;
constexpr float kRockDegrees = 1.2f;
constexpr float kRockSwingSeconds = 0.045f;
/// Four and a half swings, which end level.
constexpr float kRockSeconds = 4.5f * kRockSwingSeconds;
constexpr float kRestAfterRocking = 0.4f;

}  // namespace

REGISTER_CLASS(QZVUIHoleMode) {
    FIELD(mHole);
    FIELD(mScoreAniLabel);
    FIELD(mSlotList);
    FIELD(mShakeNode);
    FIELD(mPassNode);
    FIELD(mGuideObject);
    FIELD(mNearInfo);
    FIELD(mFarInfo);
    METHOD(OnCloseBtnClick);
}

void QZVUIHoleMode::OnInit() {
    // SetupWords keeps one slot for the decoy, so a single slot would leave no room for a right
    // word.
    QZVTools::Assert(mSlotList.size() >= 2, "The table needs slots for a right word and a decoy");
    mHole->Init(this);
}

void QZVUIHoleMode::OnOpen(const ArgList& args) {
    QZVUIModeBase::OnOpen(args);
    const bool isChallenge = mSubModeType == SubModeType::eChallenge;
    // The guide marks the rules as seen when it opens, so the flag has to be read before that.
    if (isChallenge || !QZVWordHoleModel::Inst().ReadIsGuideFinish()) {
        if (IsOpen("Level")) QZVLevelManager::Inst().QuitLevel();
        Open("HoleGuide", {isChallenge});
    }
    Reset();
    StartPlay();
    SetGuildHandVisible(true);
}

void QZVUIHoleMode::OnClose() {
    // A slide or a rocking cut short by closing would otherwise leave its node displaced for the
    // next opening.
    ParkPassBanner(kPassBannerClosedX);
    StopRocking();
    QZVUIModeBase::OnClose();
    Clear();
}

// Unlike Restart, this keeps the score: only the hearts are refilled, and the rounds begin again
// at 1.
void QZVUIHoleMode::Continue() {
    mRoundId = 1;
    mLeftHeart = HeartCount();
    StartPlay();
}

void QZVUIHoleMode::Restart() {
    QZVUIModeBase::Restart();
    Reset();
    StartPlay();
}

int QZVUIHoleMode::GetBestScore() const {
    return QZVWordHoleModel::Inst().ReadBestScore();
}

void QZVUIHoleMode::SetBestScore(int score) {
    QZVWordHoleModel::Inst().SaveBestScore(score);
}

void QZVUIHoleMode::OnTimeout() {
    mHole->Disable(true);
    QZVUIModeBase::OnTimeout();
}

void QZVUIHoleMode::Reset() {
    mScore = 0;
    mLeftHeart = HeartCount();
    // The starting round follows the player's progress through the levels, so it need not be 1.
    mRoundId = QZVWordHoleModel::Inst().GetFirstRoundByLevel(QZVLevelModel::Inst().ReadFinishLevel());
}

void QZVUIHoleMode::StartPlay() {
    UpdateScore();
    UpdateHeart();
    ShowRound();
}

void QZVUIHoleMode::ShowRound() {
    mLetterAtlasIdx = RandomLetterStyle();
    // The list has to be empty before words are dealt, because AddWord works out each slot from
    // its size.
    Clear();
    SetupWords();
    ResetProgress();
    mLimitTime = QZVWordHoleModel::Inst().GetLimitTime();
    mHole->Enable();
}

void QZVUIHoleMode::Clear() {
    mHole->Disable(true);
    // Falling words have left the list, but not their slots.
    for (const Ref<Node>& slot : mSlotList) {
        for (const Ref<HoleWord>& word : slot->GetAllInChildren<HoleWord>()) word->Clear();
    }
    mWordList.clear();
}

void QZVUIHoleMode::SetupWords() {
    const QZVWordHoleModel& model = QZVWordHoleModel::Inst();
    const int wordId = model.GetBoxWordIdByRound(mRoundId);
    std::vector<std::string> rightWords = model.GetRightWords(wordId);
    std::vector<std::string> decoys = model.GetWrongWords(wordId);
    const int slotCount = static_cast<int>(mSlotList.size());
    // A drawn count of 5 with 8 right words and 4 slots gives 3, which leaves the last slot for
    // the decoy.
    const int rightCount = std::min({model.GetWordCount(), static_cast<int>(rightWords.size()), slotCount - 1});

    mRightWordList.clear();
    for (int i = 0; i < rightCount; ++i) mRightWordList.push_back(TakeRandomWord(rightWords));
    std::vector<std::string> unplaced = mRightWordList;
    // The decoy joins the right words before the second random draw, so it can turn up in any of
    // the places.
    unplaced.push_back(TakeRandomWord(decoys));

    const int total = rightCount + 1;
    // Six slots and four words leave two spare: 2 * 120 / 4 gives a step of 60, and the words are
    // shifted by 0, -60, -120 and -180. The far slots are filled first, so the shifts spread the
    // words towards the empty near ones.
    const float step = static_cast<float>(slotCount - total) * kSpareSlotHeight / static_cast<float>(total);
    for (int i = 0; i < total; ++i) AddWord(TakeRandomWord(unplaced), static_cast<float>(-i) * step);
}

void QZVUIHoleMode::AddWord(const std::string& word, float offset) {
    // Counts down from the far end: with six slots the first word gets index 5, the second 4. The
    // word must therefore join mWordList only after its slot has been chosen.
    const Ref<Node> slot = At(mSlotList, static_cast<int>(mSlotList.size() - mWordList.size()) - 1);
    const Ref<Node> node = ObtainPiece("HoleWord", HoleWord::kFolder, slot);
    // Anywhere between the slot and its mirror image across the table's middle.
    node->SetLocalPosition(-2 * slot->LocalPosition().x * Random::Value(), offset);
    node->SetLocalScale(GetPerspectiveScale(Owner().WorldToLocal(slot->Position()).y));
    mWordList.push_back(node->Get<HoleWord>());
    mWordList.back()->Init(word, mLetterAtlasIdx);
}

float QZVUIHoleMode::GetPerspectiveScale(float y) const {
    const float nearWidth = mNearInfo.y - mNearInfo.x;
    const float farWidth = mFarInfo.y - mFarInfo.x;
    // If the near edge is 1000 wide at height 0 and the far edge 600 at height 400, a height of
    // 200 gives a width of 800 and a scale of 0.8. The two edges need different heights and the
    // near one a width above zero.
    return Lerp(nearWidth, farWidth, (y - mNearInfo.z) / (mFarInfo.z - mNearInfo.z)) / nearWidth;
}

bool QZVUIHoleMode::CheckDrop(const Rect& holeBox) {
    // Words are searched in the order they were dealt, so when the box reaches two at once the
    // farther slot's word falls and the other waits for a later call.
    const auto hit = std::ranges::find_if(mWordList, [&](const Ref<HoleWord>& word) { return word->IsHit(holeBox); });
    if (hit == mWordList.end()) return false;

    // Copied before the erase, which invalidates the iterator. The word leaves the list before it
    // is judged, so CoAnswerRight counts only the words still standing and CheckIntersect can't
    // send a falling word back to rest.
    const Ref<HoleWord> word = *hit;
    mWordList.erase(hit);
    word->Drop(mHole);
    if (std::ranges::count(mRightWordList, word->GetWord()) > 0) {
        AnswerRight(word);
    } else {
        AnswerWrong(word);
    }
    return true;
}

void QZVUIHoleMode::CheckIntersect(const Rect& holeBox) {
    for (const Ref<HoleWord>& word : mWordList) {
        if (word->IsIntersect(holeBox)) {
            word->Shake();
        } else {
            word->Idle();
        }
    }
}

void QZVUIHoleMode::StopShake() {
    for (const Ref<HoleWord>& word : mWordList) word->Idle();
}

void QZVUIHoleMode::StopRocking() {
    Tween::Stop(mShakeNode, Tween::Kind::Angle);
    // Stopping the tween can leave the node at any angle of its swing, so it is levelled by hand.
    mShakeNode->SetLocalAngle(0);
}

void QZVUIHoleMode::ParkPassBanner(float x) {
    Tween::Stop(mPassNode, Tween::Kind::Position);
    mPassNode->SetLocalPosition(x, mPassNode->LocalPosition().y);
}

Task QZVUIHoleMode::CoAnswerRight() {
    QZVAudioManager::Inst().PlaySound("HoleRight");
    // The table is dealt exactly one decoy, so a single word left after a right drop must be it.
    // With more standing, the task ends here and the hole stays in play.
    const bool onlyTheDecoyStands = mWordList.size() == 1;
    if (!onlyTheDecoyStands) co_return;

    StopShake();
    mHole->Disable(false);
    co_await Seconds(kRestAfterLastDrop);

    QZVAudioManager::Inst().PlaySound("AddScore");
    mHole->Hide();
    mScore += kPointsPerTable;
    mScoreAniLabel->SetText(std::to_string(kPointsPerTable));
    co_await CoAddScoreAnimation(mScoreAniLabel);
    // The points are already in mScore, but the shown total is refreshed only after the animation
    // has played.
    UpdateScore();

    if (IsChallengeWon()) {
        ++QZVReporter::LittleGameInfo().PassRoundCount;
        co_await Seconds(kRestBeforeHoleVictory);
        ChallengeSuccess();
    } else {
        co_await CoShowPassBanner();
        ++QZVReporter::LittleGameInfo().PassRoundCount;
        NextRound();
    }
}

Task QZVUIHoleMode::CoShowPassBanner() {
    QZVAudioManager::Inst().PlaySound("HolePass");
    const float y = mPassNode->LocalPosition().y;
    Tween::Move(mPassNode, kPassBannerSlideSeconds, {0, y, 0});
    co_await Seconds(kPassBannerSlideSeconds + kPassBannerRest);
    Tween::Move(mPassNode, kPassBannerSlideSeconds, {kPassBannerAside, y, 0});
    co_await Seconds(kPassBannerSlideSeconds);
    // Having left on the right, the banner is put back on the left so that the next slide enters
    // from there again.
    ParkPassBanner(-kPassBannerAside);
}

Task QZVUIHoleMode::CoAnswerWrong() {
    QZVAudioManager::Inst().PlaySound("littlegamewrong");
    mHole->Disable(false);
    co_await Seconds(kRestAfterDecoy);

    Device::Vibrate();
    Tween::Rotate(mShakeNode, kRockSwingSeconds, -kRockDegrees).From(kRockDegrees).PingPong();
    co_await Seconds(kRockSeconds);
    // Levels the node before the heart is taken, so whatever follows starts from a still table.
    StopRocking();

    mHole->Hide();
    ConsumeHeart(false);
    co_await Seconds(kRestAfterRocking);
    PlayOnIfHeartsLeft();
}

Task QZVUIHoleMode::CoNextRound() {
    mHole->Disable(true);
    co_await Seconds(kRestBetweenTables);
    // The round number moves on just before dealing, since SetupWords picks the word set by it.
    ++mRoundId;
    ShowRound();
}

}  // namespace lune
