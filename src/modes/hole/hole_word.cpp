/*
 * Builds a word from pooled letter pieces and runs it through shaking, falling into the hole and
 * finishing. ChangeState does the work of entering and leaving a state, while OnUpdate calls the
 * current state's function each time to advance the timer. The hole passed to ChangeState is kept,
 * because the order and manner of the letters' fall are worked out from its position and bounds.
 * Clear gives the letters and the word itself back to the pool.
 */
#include "modes/hole/hole_word.h"

#include <algorithm>

#include "core/object_pool.h"
#include "engine/base/clock.h"
#include "engine/collision/box_collider.h"
#include "engine/widgets/controls/layout.h"
#include "engine/widgets/widget.h"
#include "modes/hole/hole.h"
#include "modes/hole/hole_word_item.h"
#include "modes/word_pieces.h"

namespace lune {
namespace {

/// Added to the letters' width, and the height of a word without letters.
constexpr int kWordPadding = 50;

// These three values also set the length of the falling state in OnStateDroping.
constexpr float kLetterFallSeconds = 0.3f;
constexpr float kBetweenFallingLetters = 0.1f;
constexpr float kRestAfterFall = 0.1f;

}  // namespace

REGISTER_CLASS(HoleWord) {
    FIELD(mLayout);
    FIELD(mWidget);
    FIELD(mCollider);
    FIELD(mItemRoot);
}

void HoleWord::OnCreate() {
    mStateFunList = {{DropState::eShake, &Self::OnStateShake},
                     {DropState::eDroping, &Self::OnStateDroping},
                     {DropState::eDropFinish, &Self::OnStateDropFinish}};
}

void HoleWord::OnUpdate() {
    // eNone has no entry in the table, so looking it up with at() would throw.
    if (mCurrentState != DropState::eNone) (this->*mStateFunList.at(mCurrentState))();
}

void HoleWord::Init(const std::string& word, int letterStyle) {
    // Only forgets the pieces without recycling them, so a word used before must go through Clear
    // first.
    mItemList.clear();
    mWord = word;
    int width = kWordPadding;
    int height = kWordPadding;
    for (const char letter : word) {
        const auto item = ObtainPiece("HoleWordItem", kFolder, mItemRoot)->Get<HoleWordItem>();
        item->SetLetter({letter}, letterStyle);
        mItemList.push_back(item);
        width += item->GetWidth();
        height = item->GetHeight();
    }
    mLayout->Reposition();
    // Three letters 60 wide give (50 + 180) / 2 = 115. The height comes from the last letter
    // alone.
    mWidget->SetSize(Vec2(width / 2, height / 2));
}

void HoleWord::Clear() {
    Idle();
    // Empties the list before recycling, so the word holds no references to pieces the pool may
    // hand out again.
    for (const Ref<HoleWordItem>& item : std::exchange(mItemList, {})) {
        item->Clear();
        QZVObjectPool::Inst().Recycle(item->GetNode());
    }
    QZVObjectPool::Inst().Recycle(GetNode());
}

bool HoleWord::IsIntersect(const Rect& box) const {
    // Tests letter by letter, whereas IsHit uses the one collider of the whole word.
    return std::ranges::any_of(mItemList, [&](const Ref<HoleWordItem>& item) { return item->IsIntersect(box); });
}

bool HoleWord::IsHit(const Rect& box) const {
    return mCollider->Bounds().Overlaps(box);
}

void HoleWord::ChangeState(DropState state, const Ref<Hole>& param) {
    // Asking again for the current state must not restart its timer or its animation.
    if (state == mCurrentState) return;
    // Stored before the state is entered, as GetDropOrder reads the hole from it.
    mStateParam = param;
    if (mCurrentState == DropState::eShake) {
        for (const Ref<HoleWordItem>& item : mItemList) item->StopShake();
    }
    mCurrentState = state;
    mStateTime = 0;
    if (state == DropState::eShake) {
        for (const Ref<HoleWordItem>& item : mItemList) item->Shake();
    } else if (state == DropState::eDroping) {
        StartLettersFalling();
    }
}

void HoleWord::StartLettersFalling() {
    float turn = 0;
    for (const auto& [index, isDirectlyDrop] : GetDropOrder()) {
        // The nearest letter falls at once, the next after 0.1 seconds, the third after 0.2.
        At(mItemList, index)
            ->DropToHole(mStateParam, isDirectlyDrop, turn * kBetweenFallingLetters, kLetterFallSeconds);
        ++turn;
    }
}

std::vector<std::pair<int, bool>> HoleWord::GetDropOrder() const {
    const Vec3 hole = mStateParam->Owner().Position();
    std::vector<ItemDistance> letters;
    for (const Ref<HoleWordItem>& item : mItemList) {
        const Vec3 position = item->Owner().Position();
        // The size before the insertion is the letter's place in mItemList, which has to survive
        // the sorting by distance.
        letters.push_back({static_cast<int>(letters.size()), glm::distance(hole, position), position});
    }
    std::ranges::sort(letters, {}, &ItemDistance::Distance);

    const Rect rim = mStateParam->GetBounds();
    std::vector<std::pair<int, bool>> order;
    for (const ItemDistance& letter : letters) {
        // The flag tells DropToHole whether the letter's x lies within the hole's left and right
        // bounds, edges included.
        order.emplace_back(letter.Index, letter.Position.x >= rim.min.x && letter.Position.x <= rim.max.x);
    }
    return order;
}

void HoleWord::OnStateShake() {
    mStateTime += Time::Delta();
}

void HoleWord::OnStateDroping() {
    mStateTime += Time::Delta();
    // Five letters finish after 0.5 + 0.3 + 0.1 = 0.9 seconds. The last one starts at 0.4 and
    // lands at 0.7, so the state outlasts each fall.
    const float waiting = static_cast<float>(mItemList.size()) * kBetweenFallingLetters;
    if (mStateTime >= waiting + kLetterFallSeconds + kRestAfterFall) ChangeState(DropState::eDropFinish);
}

}  // namespace lune
