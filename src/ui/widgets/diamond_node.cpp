/*
 * Keeps a label in step with the player's diamonds. Enabling writes the balance at once and then
 * listens for changes; a change starts a bump task that writes the new number halfway through.
 * Each update first stops the bump before it, so two of them do not write to the label in turn.
 * Disabling stops both the listening and the bump.
 */
#include "ui/widgets/diamond_node.h"

#include "core/event.h"
#include "core/player_data.h"
#include "engine/animation/skeleton.h"
#include "engine/reflect/class_info.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "ui/framework/ui_manager.h"
#include "ui/widgets/counter_bump.h"

namespace lune {
namespace {

// Starting and stopping go by this name, so both must use the same one.
constexpr std::string_view kBumpTask = "CoDiamondAnimation";

}  // namespace

REGISTER_CLASS(DiamondNode) {
    FIELD(mDiamondLabel);
    FIELD(mLightAnim);
    FIELD(mDiamondSpriteNode);
    METHOD(OnAddBtnClick);
}

void DiamondNode::OnEnable() {
    UpdateDiamond(false);
    QZVEvent::DiamondChangeEvent.Add(this, &DiamondNode::OnDiamondChange);
}

void DiamondNode::OnDisable() {
    QZVEvent::DiamondChangeEvent.Remove(this, &DiamondNode::OnDiamondChange);
    StopTask(kBumpTask);
}

void DiamondNode::UpdateDiamond(bool withAnimation, int finalDiamond) {
    if (finalDiamond == 0) finalDiamond = QZVPlayerData::Inst().mDiamond;
    ResetDiamondLabel();
    if (mLightAnim) mLightAnim->Owner().SetActive(false);
    if (withAnimation) {
        mBump = StartTask(kBumpTask, CoDiamondAnimation(finalDiamond));
    } else {
        mDiamondLabel->SetText(std::to_string(finalDiamond));
    }
}

// With 400 on the label and a bump on its way to 425, a change back to 400 must start a new bump,
// or the old one would still write 425.
void DiamondNode::OnDiamondChange(int /*preNum*/, int curNum) {
    // A running bump has yet to write its own number, which is out of date now even if the label agrees.
    if (TryParseInt(mDiamondLabel->Text()) != curNum || mBump.IsRunning()) UpdateDiamond(true, curNum);
}

// A bump stopped midway leaves the label part faded and part scaled. The tweens are stopped before
// the values are set, as a running one would overwrite them.
void DiamondNode::ResetDiamondLabel() {
    StopTask(kBumpTask);
    Tween::Stop(mDiamondLabel->GetNode(), Tween::Kind::Alpha);
    Tween::Stop(mDiamondLabel->GetNode(), Tween::Kind::Scale);
    mDiamondLabel->Owner().SetLocalScale(1);
    mDiamondLabel->SetAlpha(1);
}

void DiamondNode::OnAddBtnClick() {
    Boards().OpenUI("Recharge");
}

// The number is captured by value, so this bump writes the number it was started for, whatever the
// wallet holds by then.
Task DiamondNode::CoDiamondAnimation(int diamondNum) {
    return PlayCounterBump(mDiamondLabel->GetNode(), mLightAnim, BumpPace::Quick,
                           [this, diamondNum] { mDiamondLabel->SetText(std::to_string(diamondNum)); });
}

}  // namespace lune
