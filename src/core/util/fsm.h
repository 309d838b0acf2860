#pragma once

#include <map>
#include <memory>

#include "engine/reflect/args.h"

namespace lune {

/// What a state machine tells its states.
class IState {
public:
    virtual ~IState() = default;

    virtual void Enter(const ArgList& args) = 0;
    virtual void Exit(const ArgList& args) = 0;
    virtual void Update(const ArgList& args) = 0;
};

/// A state, known by its id, that does nothing until its hooks are overridden.
class StateBase : public IState {
public:
    explicit StateBase(int stateId) : mId(stateId) {}

    int Id() const { return mId; }
    bool Equals(const StateBase* other) const { return other && other->mId == mId; }

    void Enter(const ArgList&) override {}
    void Exit(const ArgList&) override {}
    void Update(const ArgList&) override {}

private:
    int mId;
};

/// A state that drives the object which owns its machine.
template <typename T>
class StateTemplate : public StateBase {
public:
    StateTemplate(T& owner, int stateId) : StateBase(stateId), mOwner(owner) {}

protected:
    T& mOwner;
};

/// A finite-state machine. Its owner calls Update every frame.
class FSM {
public:
    /// Keeps the first state of each id.
    void AddState(std::shared_ptr<StateBase> state);
    void RemoveState(const StateBase& state);
    /// Does nothing for an unknown id or the current one.
    void ChangeState(int stateId);
    void Update();
    /// Forgets every state, without leaving the current one.
    void Clear();

    StateBase* PreviousState() const { return mPreviousState.get(); }
    StateBase* CurrentState() const { return mCurrentState.get(); }
    /// Seconds since the current state was entered.
    float StateTime() const { return mStateTime; }

private:
    std::map<int, std::shared_ptr<StateBase>> mStateDic;
    std::shared_ptr<StateBase> mPreviousState;
    std::shared_ptr<StateBase> mCurrentState;
    float mStateTime = 0;
};

}  // namespace lune
