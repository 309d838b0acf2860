#pragma once

#include <vector>

#include "core/game/module.h"
#include "core/mono.h"

namespace lune {

/// Starts the modules, ticks them every frame, and answers the application's pausing, focus and quitting.
class QZVGame : public QZVMono {
    REFLECTED(QZVGame, QZVMono);

public:
    /// Boots the game on the node. A second call is an error.
    static Ref<QZVGame> Work(const Ref<Node>& attachTo);
    /// Whether the start-up is over.
    static bool IsUnderWay();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool pauseStatus) override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;

private:
    Task CoStartUp();
    Task CoLoadGame();
    void StartGame();
    void HandleHomeRecover();

    static inline Ref<QZVGame> mInst;

    std::vector<QZVIModule*> mPreloadModules;
    std::vector<QZVIModule*> mModules;
    bool mActivate = false;
};

}  // namespace lune
