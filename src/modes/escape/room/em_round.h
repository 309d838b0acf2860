#pragma once

#include <vector>

#include "core/mono.h"

namespace lune {

class Clue;

/// The root of a riddle's room.
class EMRound : public QZVMono {
    REFLECTED(EMRound, QZVMono);

public:
    /// Tells each clue the riddle's id and its own place in the list, which is that of its text.
    void Init(int id);
    void Clear() { mId = 0; }

private:
    std::vector<Ref<Clue>> mClueList;
    int mId = 0;
};

}  // namespace lune
