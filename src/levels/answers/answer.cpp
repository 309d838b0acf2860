/*
 * Shows one word as a row of pooled letter cells and runs effects along it. Init() obtains the
 * cells and Clear() recycles them, so a Clear() belongs between two calls of Init(), or the new
 * cells would join the old ones in the list. Effects that report their end share one countdown
 * from AfterAllCells().
 */
#include "levels/answers/answer.h"

#include <algorithm>

#include "core/object_pool.h"
#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "levels/answers/letter.h"
#include "levels/logic/node_effects.h"

namespace lune {
namespace {

constexpr float kSecondsBetweenCells = 0.1f;
constexpr const char* kShakeTask = "Shake";

// Staggers an effect from the first cell on: cell 3 starts after 0.3 seconds.
float DelayOf(int cell) {
    return kSecondsBetweenCells * static_cast<float>(cell);
}

}  // namespace

REGISTER_CLASS(Answer) {}

void Answer::Init(const std::string& word, float letterGap, int index) {
    IsCorrect = false;
    mAnswer = word;
    mLetterGap = letterGap;
    mIndex = index;
    Owner().SetName(word);

    // The cells get capitals while mAnswer keeps the word as given, which is why the methods that
    // show letters convert it again.
    for (const char letter : ToUpper(word)) {
        const Ref<Node> cell = QZVObjectPool::Inst().Obtain("Letter", "Level");
        SetParent(cell, GetNode(), true);
        mLetterList.emplace_back(cell->Get<Letter>())->Init(letter);
    }
    // Centres the row on the node, given that a cell's position is its middle. Three cells of 100
    // with gaps of 10 are 320 wide, so they stand at -110, 0 and 110.
    float x = (Letter::mSize.x - GetAnswerWidth()) / 2;
    for (const Ref<Letter>& cell : mLetterList) {
        cell->SetPosition({x, 0, 0});
        x += Letter::mSize.x + mLetterGap;
    }
}

void Answer::Clear() {
    IsCorrect = false;
    mAnswer.clear();
    for (const Ref<Letter>& cell : mLetterList) {
        cell->Clear();
        QZVObjectPool::Inst().Recycle(cell->GetNode());
    }
    mLetterList.clear();
    StopTask(kShakeTask);
}

// The callback returns false to end the walk early.
void Answer::TraverseLetter(const OnTraverseCallback& callback) const {
    for (int i = 0; i < Length(); ++i) {
        if (!callback(GetLetter(i)->GetNode(), {GetLetter(i), i})) return;
    }
}

// Also true when there are no cells.
bool Answer::IsAllFill() const {
    return std::ranges::none_of(mLetterList, [](const Ref<Letter>& cell) { return cell->IsEmpty(); });
}

float Answer::GetAnswerWidth() const {
    // Counts a gap for every cell and takes the last one off again.
    return (Letter::mSize.x + mLetterGap) * static_cast<float>(Length()) - mLetterGap;
}

Vec2 Answer::GetWrapSize() const {
    // Applies the node's own scale and its parent's, but none from further up.
    return Vec2(GetAnswerWidth(), Letter::mSize.y) * Vec2(Owner().Parent()->LocalScale() * Owner().LocalScale());
}

LevelAniFinishCallback Answer::AfterAllCells(LevelAniFinishCallback callback) const {
    // Copies of the returned function share the one counter, so the callback runs when the last
    // cell reports. Each cell must report exactly once. With no cells nobody reports, and the
    // callback does not run.
    return [waiting = std::make_shared<int>(Length()), callback = std::move(callback)] {
        if (--*waiting == 0 && callback) callback();
    };
}

void Answer::ShowAnswer(bool withAnimation, LevelAniFinishCallback callback) {
    const LevelAniFinishCallback cellDone = AfterAllCells(std::move(callback));
    const std::string letters = ToUpper(mAnswer);
    for (int i = 0; i < Length(); ++i) {
        if (withAnimation) {
            GetLetter(i)->SetLetter(At(letters, i), DelayOf(i), cellDone);
        } else {
            GetLetter(i)->RawSetLetter(At(letters, i), 1, cellDone);
        }
    }
}

void Answer::ShowHintLetter(int index, bool withAnim) {
    const std::string letters = ToUpper(mAnswer);
    // The index must be one of a cell, as it is not checked here.
    GetLetter(index)->Hint(At(letters, index), withAnim);
}

void Answer::ChangeSkin(int skinId) {
    for (const Ref<Letter>& cell : mLetterList) cell->ChangeSkin(skinId);
}

void Answer::Blink() {
    for (const Ref<Letter>& cell : mLetterList) cell->BlinkFrame();
}

void Answer::Shake() {
    // Ends a shake that is still under way, so that two do not move the node at once.
    StopTask(kShakeTask);
    StartTask(kShakeTask, ShakeSideways(GetNode()));
}

void Answer::ShowRewardDiamond() {
    for (const Ref<Letter>& cell : mLetterList) cell->ShowRewardDiamond();
}

void Answer::HideRewardDiamondAtIndex(int index) {
    if (index >= 0 && index < Length()) GetLetter(index)->HideRewardDiamond();
}

void Answer::ShowReward(LevelAniFinishCallback callback) {
    const LevelAniFinishCallback landed = AfterAllCells(std::move(callback));
    for (int i = 0; i < Length(); ++i) GetLetter(i)->ShowRewardAnimation(DelayOf(i), landed);
}

}  // namespace lune
