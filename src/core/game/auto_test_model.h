#pragma once

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// The switch for automated runs, which keeps challenges, sign-in and card rewards from interrupting a level.
class QZVAutoTestModel : public QZVIModule, public Singleton<QZVAutoTestModel> {
public:
    bool isAutoTestEnable() const { return mIsAutoTest; }
    void setTestEnable(bool enable) { mIsAutoTest = enable; }
    int getCurAutoTestTimeIdx() const { return mAutoTestTimeIdx; }
    void setCurAutoTestTimeIdx(int idx) { mAutoTestTimeIdx = idx; }

private:
    bool mIsAutoTest = false;
    int mAutoTestTimeIdx = -1;
};

}  // namespace lune
