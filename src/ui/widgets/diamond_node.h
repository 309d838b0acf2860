#pragma once

#include "core/mono.h"

namespace lune {

class Label;
class Skeleton;

/// The diamond counter. It follows the wallet while it is enabled.
class DiamondNode : public QZVMono {
    REFLECTED(DiamondNode, QZVMono);

public:
    /// A `finalDiamond` of 0 stands for the wallet's balance.
    void UpdateDiamond(bool withAnimation, int finalDiamond = 0);
    void OnDiamondChange(int preNum, int curNum);
    void ResetDiamondLabel();
    /// Where flying diamonds land, in the world.
    Vec3 GetDiamondPosition() const { return mDiamondSpriteNode->Position(); }
    void OnAddBtnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Task CoDiamondAnimation(int diamondNum);

    Ref<Label> mDiamondLabel;
    Ref<Skeleton> mLightAnim;
    Ref<Node> mDiamondSpriteNode;
    TaskHandle mBump;
};

}  // namespace lune
