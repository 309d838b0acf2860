/*
 * Builds a word from pooled letter tiles and shrinks it away when asked. SetWord prepares a node
 * that may have been used before, and Clear hands the tiles back and stops a waiting or running
 * shrink, so that the node can serve again.
 */
#include "modes/roadclean/road_clean_word.h"

#include <utility>

#include "core/object_pool.h"
#include "engine/tween/tween.h"
#include "engine/widgets/controls/layout.h"
#include "modes/roadclean/road_clean_word_letter.h"
#include "modes/word_pieces.h"

namespace lune {
namespace {

constexpr float kRoadWordScale = 0.5f;
constexpr Vec3 kShrunkScale{0.1f, 0.1f, 0};
constexpr float kShrinkSeconds = 0.1f;

}  // namespace

REGISTER_CLASS(RoadCleanWord) {
    FIELD(mLayout);
}

void RoadCleanWord::SetWord(const std::string& word, int letterStyle) {
    // A word that has disappeared leaves its node at the shrunken scale.
    Owner().SetLocalScale(kRoadWordScale);
    mWord = word;
    mLetterList.clear();
    for (const char letter : word) {
        mLetterList.push_back(ObtainPiece("RoadCleanWordLetter", kFolder, GetNode())->Get<RoadCleanWordLetter>());
        mLetterList.back()->SetLetter({letter}, letterStyle);
    }
    mLayout->Reposition();
}

void RoadCleanWord::Clear() {
    for (const Ref<RoadCleanWordLetter>& letter : std::exchange(mLetterList, {})) {
        letter->Clear();
        QZVObjectPool::Inst().Recycle(letter->GetNode());
    }
    // A shrink that is still waiting out its delay would otherwise start on the next word.
    StopAllTasks();
    // Left to run, it would shrink the word that is next made of this node.
    Tween::Stop(GetNode(), Tween::Kind::Scale);
}

void RoadCleanWord::DisableWordCollider() {
    for (const Ref<RoadCleanWordLetter>& letter : mLetterList) letter->DisableCollider();
}

void RoadCleanWord::EnableWordCollider() {
    for (const Ref<RoadCleanWordLetter>& letter : mLetterList) letter->EnableCollider();
}

Task RoadCleanWord::CoDisappear(float delay) {
    if (delay > 0) co_await Seconds(delay);
    // The task ends as the tween starts, so whoever waits for the word to be gone has to add the
    // shrinking time.
    Tween::Scale(GetNode(), kShrinkSeconds, kShrunkScale);
}

}  // namespace lune
