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
    Task CoPrivateDefOpen();

    /// The upper cover, then the lower.
    std::vector<Ref<Node>> mCoverList;
};

}  // namespace lune
