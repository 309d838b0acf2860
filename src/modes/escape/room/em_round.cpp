/*
 * Gives each clue of a room the riddle's id and its list index, counted from 0.
 */
#include "modes/escape/room/em_round.h"

#include "modes/escape/room/clue.h"

namespace lune {

REGISTER_CLASS(EMRound) {
    FIELD(mClueList);
    FIELD(mRabbit);
}

void EMRound::Init(int id) {
    mId = id;
    int index = 0;
    for (const Ref<Clue>& clue : mClueList) clue->Init(mId, index++);
}

}  // namespace lune
