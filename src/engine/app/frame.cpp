#include "engine/app/frame.h"

#include "engine/assets/assets.h"
#include "engine/base/clock.h"
#include "engine/collision/box_collider.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/tasks/delayed_calls.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tween.h"

namespace lune {
namespace {

void RunFixedSteps() {
    static float owed = 0;
    for (owed += Time::Delta(); owed >= Time::kFixedDelta; owed -= Time::kFixedDelta) {
        Scene::RunFixedUpdate();
    }
}

}  // namespace

void Frame::Step(float seconds) {
    Time::Advance(seconds);
    Assets::FinishRequests();
    Input::Dispatch();

    RunFixedSteps();
    Scene::RunUpdate();
    BoxCollider::ReportContacts();

    // Tweens go before tasks, so that a task which waits a tween's length finds it finished.
    Tween::UpdateAll();
    DelayedCalls::RunDue();
    Scheduler::ResumeDue();

    Scene::RunLateUpdate();
    Scene::FreeDestroyed();
}

}  // namespace lune
