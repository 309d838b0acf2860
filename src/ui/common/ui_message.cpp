/*
 * Shows a text for a moment and then closes itself. Each open starts CoShow, which hides the
 * background, waits out the optional delay, fits the background to the text and fades it in and
 * out.
 */
#include "ui/common/ui_message.h"

#include "engine/reflect/class_info.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace lune {
namespace {

constexpr float kPadding = 20;
constexpr float kFadeIn = 0.1f;
constexpr float kStay = 1.2f;
constexpr float kFadeOut = 1;

}  // namespace

REGISTER_CLASS(QZVUIMessage) {}

void QZVUIMessage::QuickMsg(const std::string& msg) {
    Open<QZVUIMessage>({msg});
}

void QZVUIMessage::OnInit() {
    mBgSprite = QZVGetChild<Sprite>("Bg");
    mMsgLabel = QZVGetChild<Label>("Bg/Msg");
}

void QZVUIMessage::OnOpen(const ArgList& args) {
    StartTask(CoShow(args));
}

// Takes the arguments by value, because the coroutine goes on after OnOpen has returned and its
// reference may be gone.
Task QZVUIMessage::CoShow(ArgList args) {
    const Ref<Node> bg = mBgSprite->GetNode();
    // A fade from an earlier toast could still be running and would work against the alpha set
    // next.
    Tween::Stop(bg, Tween::Kind::Alpha);
    mBgSprite->SetAlpha(0);
    if (args.Size() > 1) co_await Seconds(args.Get<float>(1));

    mMsgLabel->SetText(args.Get<std::string>(0));
    // The text must be set first, since its width decides this one: a label 180 wide gives a
    // background of 200.
    mBgSprite->SetWidth(mMsgLabel->Width() + kPadding);
    Tween::Fade(bg, kFadeIn, 1);
    // The stay is counted from the start of the fade-in, so the toast is fully visible for about
    // 1.2 - 0.1 = 1.1 seconds.
    co_await Seconds(kStay);
    Tween::Fade(bg, kFadeOut, 0).From(1);
    co_await Seconds(kFadeOut);
    Close();
}

}  // namespace lune
