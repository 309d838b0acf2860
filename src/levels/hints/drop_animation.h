#pragma once

#include "core/mono.h"

namespace lune {

class Label;
class Skeleton;
class Sprite;

/// The diamond that a hint or pick-up button may drop: it hops out of the button and flies to the counter.
class DropAnimation : public QZVMono {
    REFLECTED(DropAnimation, QZVMono);

public:
    void HideDiamondNode();
    void PlayLuckyAni();
    /// The callback runs once: when the diamond lands, or as soon as it is clear that it never will.
    void PlayDropAni(int dropDiamond, Callback callback);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Task CoDropAni(Callback callback);
    Task CoFly();

    Ref<Skeleton> mAnimation1;
    Ref<Skeleton> mAnimation2;
    Ref<Node> mDropDiamondNode;
    Ref<Sprite> mDropDiamondLight;
    Ref<Label> mDropDiamondLabel;
    int mDefaultTrack = 0;
    Vec3 mDropDiamondOrgPos{0};
};

}  // namespace lune
