/*
 * Runs a level whose dish grows out of the previous level's dish by one letter, and which pays for
 * butterflies on the first pass. SetupWord starts a coroutine that shows the old letters, fades in
 * the new one, gathers copies of the tiles on it and spreads them over the new places, and then
 * lets the base class lay the real dish. The copies live in mCloneList, whose order matches the
 * old tile indices. The butterfly count is kept in the answer area, on a label and in the record
 * for resuming.
 */
#include "levels/logic/level_butterfly.h"

#include <algorithm>

#include "core/data_recorder.h"
#include "core/tools.h"
#include "economy/store/recharge_model.h"
#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "levels/answers/answer.h"
#include "levels/answers/answer_area_butterfly.h"
#include "levels/catalogue/level_model.h"
#include "levels/logic/letter_skin.h"
#include "levels/logic/shuffles.h"
#include "levels/play/last_play_level_status.h"
#include "ui/framework/ui_manager.h"
#include "ui/guide/guide_model.h"

namespace lune {
namespace {

constexpr float kOldDishSeconds = 1.2f;
constexpr float kNewLetterSeconds = 0.8f;
constexpr float kTileMoveSeconds = 0.2f;

}  // namespace

REGISTER_CLASS(QZVLevelButterfly) {}

void QZVLevelButterfly::OnInit(const Ref<QZVUILevel>& levelUI) {
    mButterflyCntObj = QZVGetChild("SpecialLevel");
    mButterflyCntLabel = QZVGetChild<Label>("SpecialLevel/Count");
    mQuestBtn = QZVGetChild("Right/BtnQuest");
    mDressBtn = QZVGetChild("Right/DressBtn");
    mVipNode = QZVGetChild("Right/Vip");
    QZVLevelBase::OnInit(levelUI);
}

void QZVLevelButterfly::AttachAnswerArea() {
    mButterflyArea = QZVGetChild<QZVAnswerAreaButterfly>("AnswerArea");
    // Both members hold the same object: the base class works through mAnswerArea, and the
    // butterfly calls here need the derived type.
    mAnswerArea = mButterflyArea;
    mAnswerArea->Setup(this);
}

void QZVLevelButterfly::OnEnter(const ArgList& args) {
    // The answer area lets go when its grid is in place.
    HoldInput(true);
    // These buttons make room for the level's own display. OnExit must bring them back, the VIP
    // node only for a VIP player.
    for (const Ref<Node>& node : {mQuestBtn, mDressBtn, mVipNode}) node->SetActive(false);
    UpdateButterflyCount(0);
    QZVLevelBase::OnEnter(args);
    mSkipBtn->SetActive(true);
    // A level finished before pays nothing for butterflies, so the counter is hidden on a replay.
    mButterflyCntObj->SetActive(!QZVLevelModel::Inst().IsLevelFinished(mLevelId));
}

void QZVLevelButterfly::OnExit() {
    mQuestBtn->SetActive(true);
    mDressBtn->SetActive(true);
    mVipNode->SetActive(QZVRechargeModel::Inst().isVipPlayer());
    QZVLevelBase::OnExit();
    mButterflyCntObj->SetActive(false);
    DestroyCloneObj();
}

const AnswerData& QZVLevelButterfly::PreviousLevel() const {
    return QZVLevelModel::Inst().GetLevel(Level().PreLevel);
}

void QZVLevelButterfly::SetPreLevelAnswer() {
    for (const std::string& word : PreviousLevel().AnswerList) fillBaseWord(word);
}

void QZVLevelButterfly::fillBaseWord(const std::string& word) {
    // The previous level may hold answers that this one lacks, and those are skipped. The rest go
    // straight into mPlayerAnswers, without the sound, streak and resume record that OnFinishWord
    // would bring.
    if (std::ranges::count(Level().AnswerList, word) == 0) return;
    mPlayerAnswers.push_back(word);
    mButterflyArea->SetBaseAnswer(word);
}

// Finds the letter of this word that has no partner in the old one. With "TONE" before and "STONE"
// now, S is left unmatched with -1, so the result is "S". The assertion guards the rule that the
// words differ in length by exactly one.
std::string QZVLevelButterfly::GetDiffAlphabet() const {
    const std::string& word = Level().Word;
    QZVTools::Assert(word.size() == PreviousLevel().Word.size() + 1);
    const std::vector<int> places = MatchLetters(word, PreviousLevel().Word);
    return ToUpper(word.substr(static_cast<std::size_t>(std::ranges::find(places, -1) - places.begin()), 1));
}

void QZVLevelButterfly::SetupWord() {
    // Hints stay off while the dish is changing; CoChangeDish turns them on again when the real
    // tiles are in place.
    mIsHintBtnEnable = false;
    StartTask(CoChangeDish());
}

// The waits add up to 1.2 + 0.8 + 0.2 + 0.2 = 2.4 seconds. Each one matches the stage started
// before it, so a changed tween length needs the same change here.
Task QZVLevelButterfly::CoChangeDish() {
    // Removes copies left from an earlier run, as the indices in mCloneList must start from zero.
    DestroyCloneObj();
    LayLetters(PreviousLevel().Id);
    const Ref<Node> oldGroup = TilesOf(PreviousLevel().Word).front()->Parent();
    co_await Seconds(kOldDishSeconds);
    ShowNewLetter(*oldGroup);
    co_await Seconds(kNewLetterSeconds);
    GatherOldTiles(*oldGroup);
    co_await Seconds(kTileMoveSeconds);
    SpreadOntoNewDish();
    co_await Seconds(kTileMoveSeconds);

    // The base setup waits until the tiles have spread, because SpreadOntoNewDish still needs the
    // old letters in mAlphabetList.
    QZVLevelBase::SetupWord();
    // The same rule as at the end of the dish's entry: a guide that holds the tiles keeps them.
    EnableAlphabetPress((mGuideId == 0 || GuideId::IsFirstLevel(mGuideId)) && !mIsLevelFinished);
    mIsHintBtnEnable = true;
    // The copies go last, once the real tiles stand in the same places, so the dish is not bare in
    // between.
    DestroyCloneObj();
}

void QZVLevelButterfly::ShowNewLetter(const Node& oldGroup) {
    mSpecialWordObjClone = Node::Instantiate(mSpecialWordObj, mSpecialWordObj->Parent());
    mSpecialWordObjClone->SetActive(true);
    mSpecialWordObjClone->SetLocalScale(mBaseLetterScale * oldGroup.LocalScale());
    const Ref<Sprite> sprite = mSpecialWordObjClone->Get<Sprite>();
    sprite->SetSpriteName(LetterSprite(CurrentLetterSkin(), GetDiffAlphabet().front()));
    sprite->SizeToPicture();
    Tween::Fade(mSpecialWordObjClone, kNewLetterSeconds, 1).From(0);
}

// Copies are moved instead of the tiles, since the old group is hidden at the end. Keeping the
// world pose on the change of parent stops them from jumping.
void QZVLevelButterfly::GatherOldTiles(Node& oldGroup) {
    for (const Ref<Node>& tile : oldGroup.Children()) {
        const Ref<Node> copy = Node::Instantiate(tile, tile->Parent());
        copy->SetParent(mSpecialWordObj->Parent(), Keep::WorldPose);
        Tween::MoveInWorld(copy, kTileMoveSeconds, mSpecialWordObjClone->Position());
        mCloneList.push_back(copy);
    }
    // The new letter is added after the old tiles, so the index of an old tile is also its index
    // in the list.
    mCloneList.push_back(mSpecialWordObjClone);
    oldGroup.SetActive(false);
}

void QZVLevelButterfly::SpreadOntoNewDish() {
    // The letters of the old dish are still the ones on record.
    const std::vector<int> oldPlaces = MatchLetters(LetterOrderOf(mLevelId), mAlphabetList);
    for (int i = 0; i < std::ssize(oldPlaces); ++i) {
        const Ref<Node>& copy = At(oldPlaces, i) < 0 ? mSpecialWordObjClone : At(mCloneList, At(oldPlaces, i));
        const Node& tile = *At(DishTiles(), i);
        copy->SetLocalAngle(tile.LocalAngle());
        copy->SetLocalScale(mBaseLetterScale * tile.Parent()->LocalScale());
        Tween::MoveInWorld(copy, kTileMoveSeconds, tile.Position());
    }
}

void QZVLevelButterfly::DestroyCloneObj() {
    // Until GatherOldTiles has run, the new letter's copy is held by its member alone, so it is
    // added here to be destroyed as well. It may be null if no change of dish has begun, hence the
    // check in the loop.
    mCloneList.push_back(mSpecialWordObjClone);
    for (const Ref<Node>& copy : mCloneList) {
        if (copy) copy->Destroy();
    }
    mCloneList.clear();
}

void QZVLevelButterfly::UpdateButterflyCount(int count) {
    mButterflyCntLabel->SetText(std::to_string(count));
}

void QZVLevelButterfly::SetButterflyCount(int count) {
    UpdateButterflyCount(count);
    LastPlayLevelStatus::Inst().updateParam(count);
}

// The count goes to the label and to the answer area, which GetBonus reads. It is not written
// back, as it has just come from the record.
void QZVLevelButterfly::recoveryByLastPlay() {
    const int count = LastPlayLevelStatus::Inst().mParam;
    UpdateButterflyCount(count);
    mButterflyArea->SetButterflyCount(count);
}

void QZVLevelButterfly::forceResetButterfly() {
    mButterflyArea->forceResetButterfly();
}

// Three butterflies at a SpecialDiamond of 5 pay 15. An unfinished level or a repeated pass pays
// 0.
int QZVLevelButterfly::GetBonus() const {
    return mIsLevelFinished && mIsFirstPass ? mButterflyArea->GetButterflyCount() * Level().SpecialDiamond : 0;
}

void QZVLevelButterfly::OnNextStep(int step) {
    QZVLevelBase::OnNextStep(step);
    if (mGuideId != GuideId::eSpecialLevel) return;
    const StepData& data = At(QZVGuideModel::Inst().GetGuideData(mGuideId).StepList, step);
    const Ref<Answer> row = mAnswerArea->GetAnswer(mButterflyArea->GetButterflyWord());
    // Only a step whose hollow is marked "Dynamic" needs a hole placed at run time, and there must
    // be a row for the butterfly word to measure.
    if (data.HolType == HollowType::eNone || data.Hollows != "Dynamic" || !row) return;

    // A row has no widget, so the overlay reads the size of the hole from this note.
    const Vec2 size = row->GetWrapSize();
    // The size is cut to whole numbers and joined by a comma, so 120.6 by 48.2 is noted as
    // "120,48". It must be written before the guide is called below.
    row->QZVAddComponent<QZVDataRecorder>()->mData =
        fmt::format("{0},{1}", static_cast<int>(size.x), static_cast<int>(size.y));
    Boards().CallUIMethod("Guide", "RawSetRectangleHollow",
                          {"Level", "AnswerArea/AnswerRoot/" + row->GetAnswer(), Pivot::Center});
}

}  // namespace lune
