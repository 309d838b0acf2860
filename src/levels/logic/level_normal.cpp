/*
 * Registers a level type that adds no behaviour to its base.
 */
#include "levels/logic/level_normal.h"

#include "engine/reflect/class_info.h"

namespace lune {

REGISTER_CLASS(QZVLevelNormal) {}

}  // namespace lune
