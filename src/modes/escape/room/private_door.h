#pragma once

#include <vector>

#include "modes/escape/room/door.h"

namespace lune {

/// A secret door behind two pieces of furniture, which slide away. With any other number it opens like a plain door.
class PrivateDoor : public Door {
    REFLECTED(PrivateDoor, Door);

public:
    int CoverCount() const { return static_cast<int>(mCoverList.size()); }

protected:
    void Open() override { StartTask(CoPrivateDefOpen()); }

private:
    /// Moves what hangs higher than the covers' feet before the door in the drawing order, so that they slide over it.
    void PutBehindCovers();
    Task CoPrivateDefOpen();

    /// The upper cover, then the lower.
    std::vector<Ref<Node>> mCoverList;
};

}  // namespace lune
