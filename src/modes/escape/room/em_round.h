#pragma once

#include <string>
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

    /// The rabbit who lives in the room, "girl" or "boy", standing or drawn in its furniture; empty when none does.
    const std::string& Rabbit() const { return mRabbit; }

private:
    std::vector<Ref<Clue>> mClueList;
    std::string mRabbit;
    int mId = 0;
};

}  // namespace lune
