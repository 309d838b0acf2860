#pragma once

#include "levels/logic/level_base.h"

namespace lune {

/// A level with nothing but its words.
class QZVLevelNormal : public QZVLevelBase {
    REFLECTED(QZVLevelNormal, QZVLevelBase);
};

}  // namespace lune
