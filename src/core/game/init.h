#pragma once

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// The first module. It records this start in the usage statistics, which the others ask about installs and updates.
class QZVInit : public QZVIModule, public Singleton<QZVInit> {
public:
    Task OnInit() override;
};

}  // namespace lune
