/*
 * Fills the slots of a step with pooled words and takes them away again. OnCreate reads the slots,
 * and Init puts one word in each slot in turn, the right word first; the comparison and the
 * shrinking rely on that order. Clear has to come before the next Init, which drops its old list
 * without returning the words to the pool.
 */
#include "modes/roadclean/road_clean_step.h"

#include <utility>

#include "core/object_pool.h"
#include "core/tools.h"
#include "modes/roadclean/road_clean_word.h"
#include "modes/word_pieces.h"

namespace lune {
namespace {

constexpr float kSlotHeight = 60;
/// Each word waits this much longer after its neighbour than that one did.
constexpr float kShrinkStagger = 0.05f;
constexpr float kRestAfterShrinking = 0.2f;

}  // namespace

REGISTER_CLASS(RoadCleanStep) {}

void RoadCleanStep::OnCreate() {
    mSlotList = Owner().Children();
    float top = 0;
    float bottom = 0;
    for (const Ref<Node>& slot : mSlotList) {
        top = std::max(top, slot->LocalPosition().y);
        bottom = std::min(bottom, slot->LocalPosition().y);
    }
    // Slots at 40 and -30 give 40 + 30 + 60 = 130. Both extremes start at 0, so the step's origin
    // counts even when no slot lies there.
    mStepHeight = top - bottom + kSlotHeight;
}

void RoadCleanStep::Init(const std::vector<std::string>& words, int letterStyle) {
    mWordList.clear();
    for (const std::string& word : words) {
        const Ref<Node> slot = At(mSlotList, static_cast<int>(mWordList.size()));
        mWordList.push_back(ObtainPiece("RoadCleanWord", RoadCleanWord::kFolder, slot)->Get<RoadCleanWord>());
        mWordList.back()->SetWord(word, letterStyle);
    }
}

void RoadCleanStep::Clear() {
    // The list is emptied first, so a second Clear finds nothing to recycle twice.
    for (const Ref<RoadCleanWord>& word : std::exchange(mWordList, {})) {
        word->Clear();
        QZVObjectPool::Inst().Recycle(word->GetNode());
    }
}

bool RoadCleanStep::IsRight(const std::string& word) const {
    return GetRightWord()->GetWord() == word;
}

void RoadCleanStep::DisableStep() {
    for (const Ref<RoadCleanWord>& word : mWordList) word->DisableWordCollider();
}

Task RoadCleanStep::CoStepRight() {
    QZVTools::Log("right");
    return CoShrinkWords();
}

Task RoadCleanStep::CoStepWrong() {
    QZVTools::Log("wrong");
    return CoShrinkWords();
}

Task RoadCleanStep::CoShrinkWords() {
    float gap = 0;
    float delay = 0;
    for (const Ref<RoadCleanWord>& word : mWordList) {
        gap += kShrinkStagger;
        delay += gap;
        // With four words the right one goes at once and the others after 0.15, 0.3 and 0.5
        // seconds.
        word->Disappear(word == GetRightWord() ? 0 : delay);
    }
    // The words shrink in tasks of their own, so this wait has to cover the longest delay and the
    // shrinking after it.
    co_await Seconds(delay + kRestAfterShrinking);
}

}  // namespace lune
