/*
 * Turns drags into a heading and the heading into movement of the road, and passes contacts with
 * words to the mode's controller. Each frame OnUpdate runs the state machine, which moves the
 * scene in RunState and lets it rest in IdleState. Init has to come before Enable or Disable,
 * because both change the state of the machine that Init creates.
 */
#include "modes/roadclean/hero.h"

#include <limits>

#include "engine/animation/skeleton.h"
#include "engine/base/clock.h"
#include "engine/collision/box_collider.h"
#include "engine/input/event_listener.h"
#include "modes/roadclean/endless_scene.h"
#include "modes/roadclean/road_clean_step.h"
#include "modes/roadclean/road_clean_word.h"
#include "modes/roadclean/ui_road_clean.h"

namespace lune {
namespace {

constexpr float kTurnDegreesPerSecond = 100;
constexpr float kSharpestHeading = 40;

}  // namespace

REGISTER_CLASS(Hero) {
    FIELD(MoveSpeed);
    FIELD(mMovingScene);
    FIELD(mTouchArea);
    FIELD(mFigure);
}

void Hero::Init(const Ref<QZVUIRoadClean>& cleanModeCtrl) {
    mCleanModeCtrl = cleanModeCtrl;
    Owner().Get<BoxCollider>()->onTriggerEnter.Add(this, &Self::OnContact);
    InitFsm();
}

void Hero::InitFsm() {
    mFsm = std::make_unique<FSM>();
    mFsm->AddState(std::make_shared<IdleState>(*this));
    mFsm->AddState(std::make_shared<RunState>(*this));
}

void Hero::Enable() {
    auto& onDrag = EventListener::Of(mTouchArea).onDrag;
    // Removed first, so that a second Enable without a Disable does not leave two handlers.
    onDrag.Remove(this, &Self::OnTurn);
    onDrag.Add(this, &Self::OnTurn);
    ChangeState(HeroState::eRun);
    mFigure->Play(0, "run", true);
}

void Hero::Disable() {
    ChangeState(HeroState::eIdle);
    EventListener::Of(mTouchArea).onDrag.Remove(this, &Self::OnTurn);
    mFigure->Play(0, "idle", true);
}

void Hero::OnUpdate() {
    if (mFsm) mFsm->Update();
}

void Hero::MoveScene(Vec3 delta) {
    mMovingScene->Move(delta);
    mMovingScene->DrawTrack(Owner().Position());
}

void Hero::OnTurn(Ref<Node> /*go*/, Vec2 delta) {
    // copysign gives a zero a sign too, so without this a purely vertical drag would turn the
    // runner.
    if (std::abs(delta.x) <= std::numeric_limits<float>::denorm_min()) return;
    // The finger pulls the road: a drag to the right turns the runner left, so that the road slides to the right.
    const float turn = std::copysign(Time::Delta() * kTurnDegreesPerSecond, delta.x);
    // Brings the angle to -180..180 before the clamp: 350 becomes -10, where an unchanged 350
    // would jump to 40.
    const float heading = std::remainder(Owner().LocalAngle(), 360.0f);
    Owner().SetLocalAngle(std::clamp(heading + turn, -kSharpestHeading, kSharpestHeading));
}

void Hero::OnContact(Ref<BoxCollider> other) {
    const auto step = other->Owner().GetInParents<RoadCleanStep>();
    const auto word = other->Owner().GetInParents<RoadCleanWord>();
    // A collider that is not part of a word on a step is ignored.
    if (step && word) mCleanModeCtrl->Check(step, word);
}

void RunState::Update(const ArgList& args) {
    StateTemplate::Update(args);
    Move(mOwner.MoveSpeed * Time::Delta());
}

void RunState::Move(float distance) {
    const float heading = mOwner.Owner().LocalAngle() * kRadiansPerDegree;
    // Angle 0 points up and a positive angle leans left. At 30 degrees this is (-0.5, 0.87), so a
    // distance of 4 moves the road by (2, -3.46).
    const Vec3 ahead(-std::sin(heading), std::cos(heading), 0);
    mOwner.MoveScene(-ahead * distance);
}

}  // namespace lune
