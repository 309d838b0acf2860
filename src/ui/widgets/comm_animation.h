#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/args.h"
#include "engine/tasks/task.h"

namespace lune {

class Node;
class ProgressBar;

/// The animations that boards share. They belong to no board, and so run on when the one that began them closes.
class QZVCommAnimation {
public:
    QZVCommAnimation() = delete;

    /// The wobbling pop-in. A second one on the same node replaces the first.
    static void CommAppearanceAni(const Ref<Node>& go);

    /// One fill of a bar. A fill that does not rise ends at once.
    static void ProgressAnimaton(const Ref<ProgressBar>& progressBar, float from, float to, float duration,
                                 Callback finishCallback = {});
    /// Several fills in a row, sharing the duration.
    static void ProgressAnimation(const Ref<ProgressBar>& progressBar, std::vector<float> fromList,
                                  std::vector<float> toList, float duration, Callback finishCallback = {});

    /// One hop of a tier number while its disc throbs, ending with the number at rest on `numOrgPos`, in the units of
    /// its parent, and both at their own size.
    static void VipNumIdleAni(const Ref<Node>& numObj, Vec3 numOrgPos, const Ref<Node>& bgObj);

    /// Flies a copy of `targetObj` along a curve between two world positions. The curve bends towards `from` plus
    /// `ctrlPtOffset`, which is in the units of the target's parent.
    static void CollectEffect(const Ref<Node>& targetObj, Vec3 from, Vec3 to, float duration, Vec3 ctrlPtOffset,
                              Callback callback = {});
    /// The same flight for the caller to await. If that task is stopped, the copy vanishes.
    static Task CollectEffect2(const Ref<Node>& targetObj, Vec3 from, Vec3 to, float duration, Vec3 ctrlPtOffset);
};

}  // namespace lune
