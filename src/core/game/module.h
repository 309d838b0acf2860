#pragma once

#include "engine/tasks/task.h"

namespace lune {

/// A model or service that the game starts once and ticks every frame, in the order of the module registry.
class QZVIModule {
public:
    virtual ~QZVIModule() = default;

    /// Runs once at start-up, after every earlier module's has finished. An error in it stops the game.
    virtual Task OnInit() { return {}; }
    /// Undoes OnInit. Modules live as long as the process, so the game itself never calls it.
    virtual void OnUnInit() {}
    /// Runs every frame from the moment the loading board opens, which may be before OnInit.
    virtual void OnActivate() {}
};

}  // namespace lune
