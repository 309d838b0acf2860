/*
 * Decides how a modal page ends, from the pointer or from passing time. Press shrinks the button
 * under the pointer and remembers it, and Release decides only if the pointer is still on that
 * button. Advance runs the countdown and accepts at its end. Both ways write mOutcome, which the
 * caller reads through Outcome().
 */
#include "platform/sheets/sheet.h"

#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/reflect/class_info.h"
#include "engine/render/texture.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture_widget.h"

namespace lune {
namespace {

constexpr float kPressedScale = 0.94f;

}  // namespace

REGISTER_CLASS(Sheet) {
    FIELD(mAccept);
    FIELD(mDecline);
    FIELD(mDetail);
    FIELD(mPicture);
    FIELD(mCountdown);
    FIELD(mProgress);
    FIELD(mSeconds);
}

void Sheet::SetDetail(const std::string& text) {
    if (!mDetail) return;
    mDetail->SetTagsEnabled(false);
    mDetail->SetText(text);
}

void Sheet::SetPicture(const std::string& file) {
    if (!mPicture) throw Error("This sheet has no frame for a picture");
    // The picture is decoded only when it is drawn, so its absence is caught here.
    if (!Files::Exists(file)) throw Error(fmt::format("The picture {} is missing", file));
    mPicture->SetTexture(Texture::FromFile("Picture", file, mPicture->Size()));
}

void Sheet::Advance(float seconds) {
    if (!IsCountingDown()) return;
    // The clamp stops the label at 0 and the bar at full. With mSeconds 5 and 3.2 elapsed, the
    // label rounds 1.8 up to 2 and the bar fills to 0.64.
    mElapsed = std::min(mElapsed + seconds, mSeconds);
    mCountdown->SetText(std::to_string(std::lround(std::ceil(mSeconds - mElapsed))));
    mProgress->SetFillAmount(mElapsed / mSeconds);
    if (mElapsed >= mSeconds) mOutcome = true;
}

void Sheet::Press(Vec2 point) {
    // An earlier press is undone first; otherwise mRestScale could be read from a button already
    // shrunk, and 0.94 would become 0.8836.
    CancelPress();
    mPressed = ButtonAt(point);
    if (!mPressed) return;
    mRestScale = mPressed->LocalScale();
    mPressed->SetLocalScale(mRestScale * kPressedScale);
}

void Sheet::Release(Vec2 point) {
    // Copied before CancelPress clears mPressed.
    const Ref<Node> pressed = mPressed;
    CancelPress();
    if (pressed && pressed == ButtonAt(point)) mOutcome = pressed == mAccept;
}

void Sheet::CancelPress() {
    if (const Ref<Node> pressed = std::exchange(mPressed, nullptr)) pressed->SetLocalScale(mRestScale);
}

bool Sheet::IsButton(const Node& node) const {
    return &node == mAccept.Get() || &node == mDecline.Get();
}

Ref<Node> Sheet::ButtonAt(Vec2 point) const {
    for (const Ref<Node>& button : {mAccept, mDecline}) {
        if (button && button->GetInChildren<Widget>()->WorldRect().Contains(point)) return button;
    }
    return {};
}

}  // namespace lune
