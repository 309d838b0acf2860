/*
 * Draws the hint button with its price, in one style for paying players and another for the rest.
 * Refresh picks the style and then RefreshDiamond fills in the prices: the full one and, where it
 * applies, a reduced one beside it. ShowVipPrice and ShowNormalPrice return the label of the
 * reduced price, or null if the full price stands alone, and the rest of the layout follows from
 * that. The last price shown is remembered, so that a change can be celebrated.
 */
#include "levels/hints/hint_button.h"

#include "economy/premium/premium_model.h"
#include "economy/store/recharge_model.h"
#include "engine/animation/skeleton.h"
#include "engine/base/scope_exit.h"
#include "engine/reflect/class_info.h"
#include "engine/tween/tween.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "levels/catalogue/level_model.h"
#include "levels/hints/drop_animation.h"
#include "levels/play/level_manager.h"
#include "ui/widgets/counter_bump.h"

namespace lune {
namespace {

/// Centres a paying player's price when no reduced one stands beside it.
constexpr Vec3 kLonePriceShift{14, 0, 0};

}  // namespace

REGISTER_CLASS(HintButton) {
    FIELD(mButton);
    FIELD(mHintBgSprite);
    FIELD(mHintIconSprite);
    FIELD(mHintLightAni);
    FIELD(mDropAnimation);
    FIELD(mHintNodeObj);
    FIELD(mHintUsedObj);
    FIELD(mHintUnusedObj);
    FIELD(mHintNewCount);
    FIELD(mHintDiamondLabel);
    FIELD(mHintDiamondUsedLabel);
    FIELD(mLabelHintNewCount);
    FIELD(mHintDiscountLine);
    FIELD(mHintVipNodeObj);
    FIELD(mVipHintNewCount);
    FIELD(mVipHintDiamondLabel);
    FIELD(mVipLabelHintNewCount);
    FIELD(mVipHintDiscountLine);
}

void HintButton::OnCreate() {
    mVipHintOrgPos = mHintVipNodeObj->LocalPosition();
    for (const auto& [price, reduced] :
         {std::pair{mHintDiamondLabel, mHintNewCount}, std::pair{mHintDiamondUsedLabel, mHintNewCount},
          std::pair{mVipHintDiamondLabel, mVipHintNewCount}}) {
        // Place moves and scales these labels, so their resting positions are taken down first.
        // The used and unused labels share one reduced group, as only one of them is active at a
        // time.
        mFullPrices.push_back({price->GetNode(), reduced, price->Owner().LocalPosition()});
    }
}

void HintButton::Refresh(bool withAni) {
    if (QZVRechargeModel::Inst().isVipPlayer()) {
        VipStyle();
    } else {
        NormalStyle();
    }
    RefreshDiamond(withAni);
}

void HintButton::NormalStyle() {
    // The icon is resized only when Wear has really changed the picture.
    if (Wear(false, "TipsIcon")) mHintIconSprite->SizeToPicture();
}

void HintButton::VipStyle() {
    if (Wear(true, "V")) mHintIconSprite->SizeToPicture();
}

bool HintButton::Wear(bool isVip, const std::string& icon) {
    ShowPriceGroup(isVip);
    const char* face = isVip ? "VipButtonBg" : "Button1";
    // The button's current picture serves as the record of the style, so repeated refreshes stop
    // here. The price group has been switched by then in either case.
    if (mButton->NormalSprite() == face) return false;
    mButton->SetNormalSprite(face);
    mHintBgSprite->SizeToPicture();
    mHintIconSprite->SetSpriteName(icon);
    return true;
}

void HintButton::ShowPriceGroup(bool isVip) {
    mHintNodeObj->SetActive(!isVip);
    mHintVipNodeObj->SetActive(isVip);
}

void HintButton::RefreshDiamond(bool withAni) {
    const bool isVip = QZVRechargeModel::Inst().isVipPlayer();
    const HintPrice price = GetPrice();
    const std::string finalPrice = std::to_string(price.discountPrice);
    ShowPriceGroup(isVip);
    const Ref<Label> reduced = isVip ? ShowVipPrice(price) : ShowNormalPrice(price);
    mVipHintNewCount->SetActive(isVip && reduced);
    // A null label means no reduced price, and the paying player's group moves 14 units to the
    // right to look centred.
    mHintVipNodeObj->SetLocalPosition(mVipHintOrgPos + (reduced ? Vec3(0) : kLonePriceShift));
    // Has to come after the reduced groups were switched on or off, because Place reads their
    // active state.
    for (const FullPrice& full : mFullPrices) full.Place();

    // An unchanged text is left alone, so a refresh does not replay the bump without reason.
    if (reduced && reduced->Text() != finalPrice) {
        if (withAni && Owner().IsActive()) {
            StartTask(UpdateDiamondAction(mHintLightAni, reduced, finalPrice));
        } else {
            reduced->SetText(finalPrice);
        }
    }

    // 0 stands for no price shown yet, so the first refresh stays quiet. Going from 5 to 4 plays
    // the lucky animation and, with a reduced price on show, strikes out the full one; a rise in
    // price does the same.
    const int previousPrice = std::exchange(mPreHintDiamond, price.discountPrice);
    if (previousPrice == 0 || previousPrice == price.discountPrice) return;
    mDropAnimation->PlayLuckyAni();
    const Ref<Skeleton>& strike = isVip ? mVipHintDiscountLine : mHintDiscountLine;
    if (reduced && strike && strike->HasData()) strike->Play(0, "DZ", false);
}

void HintButton::FullPrice::Place() const {
    // The reduced price and the full one are siblings, so the place kept for the full one is in their parent's units.
    const Ref<Node> aside = reducedGroup->Require("Aside");
    const bool isAside = reducedGroup->IsActiveSelf();
    // With the reduced group hidden, the label returns to its place from OnCreate and to full
    // scale, which undoes an earlier move aside.
    label->SetLocalPosition(isAside ? reducedGroup->LocalPosition() + aside->LocalPosition() : rest);
    label->SetLocalScale(isAside ? aside->LocalScale() : Vec3(1));
}

Ref<Label> HintButton::ShowVipPrice(const HintPrice& price) {
    mVipHintDiamondLabel->SetText(std::to_string(GetPriceWithoutDiscount()));
    // A paying player sees a reduced price with a valid premium or after the first hint in the
    // level.
    if (QZVPremiumModel::Inst().isPremiumValid() || GetUsedCountInLevel() > 0) return mVipLabelHintNewCount;
    // The hidden label is kept up to date, so that when it next appears, the text comparison in
    // RefreshDiamond starts from the current price.
    mVipLabelHintNewCount->SetText(std::to_string(price.discountPrice));
    return {};
}

Ref<Label> HintButton::ShowNormalPrice(const HintPrice& price) {
    const bool isUsed = IsUseBefore();
    mHintUsedObj->SetActive(isUsed);
    // Which label carries the full price depends on whether the player has ever used a hint, not
    // on the count in this level.
    mHintUnusedObj->SetActive(!isUsed);
    (isUsed ? mHintDiamondUsedLabel : mHintDiamondLabel)->SetText(std::to_string(price.orgPrice));

    const bool isReduced = QZVPremiumModel::Inst().isPremiumValid();
    mHintNewCount->SetActive(isReduced);
    return isReduced ? mLabelHintNewCount : nullptr;
}

// The parameters are taken by value because the task outlives the call that starts it, and a
// reference to the caller's text would dangle.
Task HintButton::UpdateDiamondAction(Ref<Skeleton> lightAni, Ref<Label> label, std::string text) {
    const Ref<Node> node = label ? label->GetNode() : nullptr;
    // Stopped halfway, the label would stay faded out.
    const ScopeExit settle([&] {
        if (!label) return;
        Tween::StopAll(node);
        node->SetLocalScale(1);
        label->SetAlpha(1);
    });
    // Capturing by reference works because the bump is awaited here, which keeps label and text
    // alive in this task until it is done.
    const Callback rewrite = [&] { label->SetText(text); };
    co_await PlayCounterBump(node, lightAni, BumpPace::Quick, rewrite);
}

bool HintButton::IsUseBefore() const {
    return QZVLevelModel::Inst().ReadHasUseHint();
}

HintPrice HintButton::GetPrice() const {
    return QZVLevelManager::Inst().GetHintDiamond(GetUsedCountInLevel());
}

// The base price from the config, before premium, discount or the number of hints used has any
// effect.
int HintButton::GetPriceWithoutDiscount() const {
    return QZVLevelModel::Inst().mHintDiamond;
}

int HintButton::GetUsedCountInLevel() const {
    return QZVLevelModel::Inst().mHintCountInLevel;
}

}  // namespace lune
