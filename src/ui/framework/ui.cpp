/*
 * Gives boards their shared services: opening and closing go through the board manager, and the
 * helpers attach handlers and sounds to nodes. Clicks come in two kinds, each with its own way to
 * be removed. Those bound by method name run when the press animation has finished and are
 * recorded in mClickDelegateDic, while plain handlers go to the node's event listener.
 */
#include "ui/framework/ui.h"

#include "core/tools.h"
#include "engine/input/event_listener.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/controls/click_sound.h"
#include "engine/widgets/controls/press_animation.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

void SetSound(const Ref<Node>& go, const std::string& name, ClickSound::Trigger trigger) {
    // An empty name adds no sound and leaves an earlier clip as it is. Otherwise kDefaultSound
    // gives "Audios/Button", and a name such as "Coin" gives "Audios/Coin".
    if (name.empty()) return;
    const Ref<ClickSound> sound = go->GetOrAdd<ClickSound>();
    sound->SetClip("Audios/" + (name == QZVUI::kDefaultSound ? "Button" : name));
    sound->SetTrigger(trigger);
}

}  // namespace

REGISTER_CLASS(QZVUI) {}

void QZVUI::Open(const std::string& uiName, const ArgList& args) {
    Boards().OpenUI(uiName, args);
}

void QZVUI::Close(const std::string& uiName) {
    // An empty name stands for this board itself.
    Boards().CloseUI(uiName.empty() ? mUIName : uiName);
}

bool QZVUI::IsOpen(const std::string& uiName) {
    return Boards().IsOpen(uiName);
}

Ref<Node> QZVUI::BindButton(std::string_view path, const std::string& clickFunName, const ArgList& args) {
    Ref<Node> button = QZVGetChild(path);
    // A path that finds no node is passed over without an assertion, so the caller gets an empty
    // reference and must allow for it.
    if (button) AddOnClickWithAnimation(button, clickFunName, args);
    return button;
}

void QZVUI::AddOnClickWithAnimation(const Ref<Node>& go, const std::string& clickFunName, const ArgList& args) {
    AddOnClickWithAnimationAndSound(go, clickFunName, kDefaultSound, args);
}

void QZVUI::AddOnClickWithAnimationAndSound(const Ref<Node>& go, const std::string& clickFunName,
                                            const std::string& soundName, const ArgList& args) {
    const Ref<PressAnimation> animation = go->Get<PressAnimation>();
    QZVTools::Assert(static_cast<bool>(animation), "{0} must have a press animation", go->Path());
    // The method is looked up while binding, so a misspelt or unregistered name shows up here and
    // not at the first press.
    QZVTools::Assert(Class().FindMethod(clickFunName), "{0} has no method {1}", Class().Name(), clickFunName);

    // The node's instance id is the key, which allows one named binding per node; it has to be
    // removed before another is made. The stored call is kept because the same value is needed to
    // remove it from onFinished.
    const auto [binding, isNew] = mClickDelegateDic.try_emplace(go->InstanceId(), NamedCall{this, clickFunName, args});
    QZVTools::Assert(isNew, "{0} is bound already", go->Path());
    animation->onFinished.Add(binding->second);
    SetSound(go, soundName, ClickSound::Trigger::Click);
}

void QZVUI::DelOnClickWithAnimation(const Ref<Node>& go) {
    // Taking the entry out of the map keeps the call alive for the removal below and frees the
    // node for a new binding. For a node that was never bound, the result is empty and nothing
    // happens.
    if (const auto binding = mClickDelegateDic.extract(go->InstanceId())) {
        go->Get<PressAnimation>()->onFinished.Remove(binding.mapped());
    }
}

void QZVUI::AddOnClick(const Ref<Node>& go, ClickHandler callBack, const std::string& sound) {
    EventListener::Of(go).onClick.Add(std::move(callBack));
    SetSound(go, sound, ClickSound::Trigger::Click);
}

void QZVUI::DelOnClick(const Ref<Node>& go, const ClickHandler& callback) {
    EventListener::Of(go).onClick.Remove(callback);
    // The sound component stays on the node with an empty clip, and a later SetSound finds it
    // again and gives it a new one.
    if (const Ref<ClickSound> sound = go->Get<ClickSound>()) sound->SetClip("");
}

void QZVUI::AddOnHover(const Ref<Node>& go, StateHandler callback) {
    EventListener::Of(go).onHover.Add(std::move(callback));
}

void QZVUI::DelOnHover(const Ref<Node>& go, const StateHandler& callback) {
    EventListener::Of(go).onHover.Remove(callback);
}

void QZVUI::AddOnPress(const Ref<Node>& go, StateHandler callback, const std::string& sound) {
    EventListener::Of(go).onPress.Add(std::move(callback));
    // The sound is triggered by the press itself, whereas the click helpers above set it to the
    // click.
    SetSound(go, sound, ClickSound::Trigger::Press);
}

void QZVUI::DelOnPress(const Ref<Node>& go, const StateHandler& callback) {
    EventListener::Of(go).onPress.Remove(callback);
}

}  // namespace lune
