/*
 * Runs one state at a time out of a map of shared states. ChangeState looks up the next one there,
 * so a state has to be added first, while Update works on the current pointer alone.
 */
#include "core/util/fsm.h"

#include <utility>

#include "core/tools.h"
#include "engine/base/clock.h"

namespace lune {

void FSM::AddState(std::shared_ptr<StateBase> state) {
    const int id = state->Id();
    if (!mStateDic.try_emplace(id, std::move(state)).second) {
        QZVTools::LogWarning("FSM:AddState already has state : {0}", id);
    }
}

// If the current state is removed, it keeps running, since mCurrentState shares its ownership.
void FSM::RemoveState(const StateBase& state) {
    const int id = state.Id();
    if (mStateDic.erase(id) == 0) QZVTools::LogWarning("FSM:RemoveState can't find state: {0}", id);
}

// The hooks are called through copies of the pointers, since a state may change or clear the machine that runs it.

void FSM::ChangeState(int stateId) {
    const auto found = mStateDic.find(stateId);
    if (found == mStateDic.end() || found->second->Equals(CurrentState())) return;

    const std::shared_ptr<StateBase> next = found->second;
    // Exit still sees the old state as current; Enter already sees the new one, with its time at
    // 0.
    if (const std::shared_ptr<StateBase> current = mCurrentState) current->Exit({});
    mPreviousState = std::exchange(mCurrentState, next);
    mStateTime = 0;
    next->Enter({});
}

void FSM::Update() {
    if (const std::shared_ptr<StateBase> current = mCurrentState) {
        mStateTime += Time::Delta();
        current->Update({});
    }
}

void FSM::Clear() {
    mStateDic.clear();
    mPreviousState.reset();
    mCurrentState.reset();
}

}  // namespace lune
