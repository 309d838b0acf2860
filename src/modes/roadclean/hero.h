#pragma once

#include <memory>

#include "core/mono.h"
#include "core/util/fsm.h"

namespace lune {

class BoxCollider;
class EndlessScene;
class QZVUIRoadClean;
class Skeleton;

enum class HeroState { eIdle = 0, eRun = 1 };

/// The runner. It stays in place on the screen and moves the road against its heading, which sideways drags turn.
class Hero : public QZVMono {
    REFLECTED(Hero, QZVMono);

public:
    /// Road units a second.
    float MoveSpeed = 200;

    void Init(const Ref<QZVUIRoadClean>& cleanModeCtrl);
    /// Runs, and can be steered.
    void Enable();
    void Disable();
    void ChangeState(HeroState state) { mFsm->ChangeState(static_cast<int>(state)); }

    /// Scrolls the road, and sweeps it where the runner then stands.
    void MoveScene(Vec3 delta);

protected:
    void OnUpdate() override;

private:
    void InitFsm();
    void OnTurn(Ref<Node> go, Vec2 delta);
    void OnContact(Ref<BoxCollider> other);

    Ref<EndlessScene> mMovingScene;
    Ref<Node> mTouchArea;
    Ref<Skeleton> mFigure;
    std::unique_ptr<FSM> mFsm;
    Ref<QZVUIRoadClean> mCleanModeCtrl;
};

/// The runner stands still.
class IdleState : public StateTemplate<Hero> {
public:
    explicit IdleState(Hero& hero) : StateTemplate(hero, static_cast<int>(HeroState::eIdle)) {}
};

/// The runner advances along its heading.
class RunState : public StateTemplate<Hero> {
public:
    explicit RunState(Hero& hero) : StateTemplate(hero, static_cast<int>(HeroState::eRun)) {}

    void Update(const ArgList& args) override;

private:
    void Move(float distance);
};

}  // namespace lune
