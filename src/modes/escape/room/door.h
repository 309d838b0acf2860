#pragma once

#include "core/mono.h"

namespace lune {

class Sprite;
class Widget;

/// A room's door. It rattles when it is touched, and opens on EMOpenTheDoor.
class Door : public QZVMono {
    REFLECTED(Door, QZVMono);

public:
    void OnCloseDoorClick() { Shake(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void Open();

    Ref<Node> mOpenNode;

private:
    void Shake();
    Task CoShake();

    Ref<Sprite> mDoorFrame;
    Ref<Node> mCloseNode;
    Ref<Widget> mLockTipsSprite;
    Vec3 mCloseDoorOriginalPosition{0};
};

}  // namespace lune
