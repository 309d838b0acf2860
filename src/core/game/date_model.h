#pragma once

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// Runs the daily resets when the date moves on while the game is running.
///
/// A day that passed between two runs is not noticed here: counters that must survive a restart save their own date.
class QZVDateModel : public QZVIModule, public Singleton<QZVDateModel> {
public:
    /// The first call only notes the date. A clock that was set back changes nothing.
    void checkDateCheck();

private:
    void handleDateChange();

    int mTodayDate = -1;
};

}  // namespace lune
