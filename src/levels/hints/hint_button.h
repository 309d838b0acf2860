#pragma once

#include <string>
#include <vector>

#include "core/mono.h"
#include "levels/catalogue/hint_data.h"

namespace lune {

class Button;
class DropAnimation;
class Label;
class Skeleton;
class Sprite;

/// Dresses the hint button for the kind of player, and shows its price and any reduction.
class HintButton : public QZVMono {
    REFLECTED(HintButton, QZVMono);

public:
    /// Forgets the price last shown, so that the next one is not celebrated as a change.
    void ResetLastHintDiamond() { mPreHintDiamond = 0; }
    /// The style and the price.
    void Refresh(bool withAni);
    void RefreshDiamond(bool withAni);
    /// Flashes the light and swaps the label's text with a bounce. Either may be empty.
    static Task UpdateDiamondAction(Ref<Skeleton> lightAni, Ref<Label> label, std::string text);

protected:
    void OnCreate() override;

    virtual void NormalStyle();
    virtual void VipStyle();
    virtual bool IsUseBefore() const;
    virtual HintPrice GetPrice() const;
    virtual int GetPriceWithoutDiscount() const;
    virtual int GetUsedCountInLevel() const;

    /// Shows one kind of player's price group, face and icon. False when the button wore that face already.
    bool Wear(bool isVip, const std::string& icon);

private:
    /// A full price, which stands aside, smaller and struck out, while the reduced one of its group holds the place
    /// beside the diamond.
    struct FullPrice {
        Ref<Node> label;
        Ref<Node> reducedGroup;
        Vec3 rest;

        void Place() const;
    };

    void ShowPriceGroup(bool isVip);
    /// These return the label of the reduced price, or nothing when the full price holds.
    Ref<Label> ShowVipPrice(const HintPrice& price);
    Ref<Label> ShowNormalPrice(const HintPrice& price);

    Ref<Button> mButton;
    Ref<Sprite> mHintBgSprite, mHintIconSprite;
    Ref<Skeleton> mHintLightAni;
    Ref<DropAnimation> mDropAnimation;

    // For a player who has never paid.
    Ref<Node> mHintNodeObj, mHintUsedObj, mHintUnusedObj, mHintNewCount;
    Ref<Label> mHintDiamondLabel, mHintDiamondUsedLabel, mLabelHintNewCount;
    Ref<Skeleton> mHintDiscountLine;

    // For a paying player.
    Ref<Node> mHintVipNodeObj, mVipHintNewCount;
    Ref<Label> mVipHintDiamondLabel, mVipLabelHintNewCount;
    Ref<Skeleton> mVipHintDiscountLine;

    Vec3 mVipHintOrgPos{0};
    int mPreHintDiamond = 0;
    std::vector<FullPrice> mFullPrices;
};

}  // namespace lune
