/*
 * Shows the hints of the current riddle when UIShowHintBoard is raised. Setup subscribes and
 * remembers the rabbit's picture, Init supplies the hints of a riddle, and Clear empties the panel
 * again. Appear reveals the first hint, restarts the dots and lets ShowBoard fill the rows and fit
 * the background. mAlreadyHintCount separates the rows that show text from the one that offers a
 * video.
 */
#include "modes/escape/hint_board.h"

#include <algorithm>
#include <cmath>

#include "core/event.h"
#include "engine/tween/tween.h"
#include "engine/widgets/controls/layout.h"
#include "engine/widgets/sprite.h"
#include "modes/escape/hint_item.h"

namespace lune {
namespace {

constexpr float kHeightWithOneHint = 486;
constexpr float kDotBeat = 0.5f;
constexpr float kDotsFadeSeconds = 0.4f;
/// How the escape atlas names a picture, as the rooms' Prop does.
constexpr const char* kEscapePicture = "esc_";

}  // namespace

REGISTER_CLASS(HintBoard) {
    FIELD(mBgSprite);
    FIELD(mHintItemList);
    FIELD(mBrainDotList);
    FIELD(mItemLayout);
    FIELD(mRabbit);
    METHOD(OnCloseBtnClick);
}

void HintBoard::Setup() {
    QZVEvent::UIShowHintBoard.Add(this, &Self::Appear);
    // Has to be read before DrawRabbit first replaces the sprite name.
    mOwnRabbit = mRabbit->SpriteName();
}

void HintBoard::Init(std::vector<std::string> hintList) {
    mHintList = std::move(hintList);
    mAlreadyHintCount = 0;
}

void HintBoard::Clear() {
    // With an empty list, Appear does nothing until the next Init.
    Init({});
    StopBrainAnimation();
    for (const Ref<HintItem>& item : mHintItemList) {
        item->Clear();
        item->Owner().SetActive(false);
    }
}

void HintBoard::DrawRabbit(const std::string& roomRabbit) {
    mRabbit->SetSpriteName(roomRabbit.empty() ? mOwnRabbit : kEscapePicture + roomRabbit);
}

void HintBoard::Appear() {
    if (mHintList.empty()) return;
    mAlreadyHintCount = std::max(mAlreadyHintCount, 1);
    Owner().SetActive(true);
    PlayBrainAnimation();
    ShowBoard();
}

void HintBoard::ShowBoard() {
    const int rowCount = static_cast<int>(mHintItemList.size());
    // One row more than the revealed hints is shown, as the offer, if there is a hint left for it.
    // With three hints, three rows and one revealed, min(2, 3, 3) gives two rows; with a single
    // hint there is no offer.
    const int shown = std::min({mAlreadyHintCount + 1, static_cast<int>(mHintList.size()), rowCount});
    for (int row = 0; row < rowCount; ++row) {
        HintItem& item = *At(mHintItemList, row);
        item.Owner().SetActive(row < shown);
        if (row < mAlreadyHintCount) {
            item.InitForHint(At(mHintList, row));
        } else {
            item.InitForAds();
        }
    }
    mItemLayout->Reposition();
    // The constant already covers the first row, so two rows add one cell height and one row adds
    // none.
    mBgSprite->SetHeight(static_cast<float>(shown - 1) * std::trunc(mItemLayout->CellSize().y) + kHeightWithOneHint);
}

void HintBoard::PlayBrainAnimation() {
    StopBrainAnimation();
    StartTask("CoPlayBrainAnimation", CoPlayBrainAnimation());
}

void HintBoard::StopBrainAnimation() {
    // The task goes first so that it starts no new fade; a fade already running has to be stopped
    // on its dot.
    StopTask("CoPlayBrainAnimation");
    for (const Ref<Sprite>& dot : mBrainDotList) {
        Tween::Stop(dot->GetNode(), Tween::Kind::Alpha);
        dot->SetAlpha(0);
    }
}

// Loops until StopBrainAnimation ends it. The dots light up one after another, half a second each,
// then fade together; the last wait of 0.5 s outlasts that fade of 0.4 s, so each round starts
// dark.
Task HintBoard::CoPlayBrainAnimation() {
    for (;;) {
        for (const Ref<Sprite>& dot : mBrainDotList) {
            Tween::Fade(dot->GetNode(), kDotBeat, 1);
            co_await Seconds(kDotBeat);
        }
        co_await Seconds(kDotBeat);
        for (const Ref<Sprite>& dot : mBrainDotList) Tween::Fade(dot->GetNode(), kDotsFadeSeconds, 0);
        co_await Seconds(kDotBeat);
    }
}

}  // namespace lune
