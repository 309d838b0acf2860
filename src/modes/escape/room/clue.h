#pragma once

#include <utility>
#include <vector>

#include "core/mono.h"

namespace lune {

class Label;

/// Something in a room that a touch opens and the next one shuts. On its own it only shows its mask, and whatever lies
/// on that. While it is open, neither another such clue nor the keyboard opens.
class Clue : public QZVMono {
    REFLECTED(Clue, QZVMono);

public:
    virtual void Init(int id, int index);
    virtual void OnClueClick();

protected:
    virtual void Enter();
    virtual void Exit() { mMaskNode->SetActive(false); }

    /// Puts this clue's part of the riddle's clue text on the label, if there is a label.
    void ShowText(const Ref<Label>& label) const;
    /// The world position of `showNode`, or without one a little above the parent.
    Vec3 ZoomPoint(const Ref<Node>& showNode) const;

    /// Both hold input off while they run. The position is in the world. Once the zoom out has ended, the clue is
    /// drawn at its own depth in the room again.
    static Task CoZoomIn(Ref<Node> zoomNode, Vec3 targetPosition, Vec3 targetScale);
    Task CoZoonOut(Ref<Node> zoomNode, Vec3 targetPosition, Vec3 targetScale);

    static constexpr float kZoomSeconds = 0.3f;

    Ref<Node> mMaskNode;
    bool mCanEnter = true;
    int mUniqueId = 0;
    int mClueIndex = 0;

private:
    void BringToFrontOfRoom();
    void ReturnToPlaceInRoom();

    /// What was moved to the end of its parent so that the open clue lies over the rest of the room, and the place
    /// that it had there.
    std::vector<std::pair<Ref<Node>, int>> mFormerPlaces;
};

}  // namespace lune
