#pragma once

#include <vector>

namespace lune {

class QZVIModule;

/// The modules that start before the loading board opens, in their order.
std::vector<QZVIModule*> PreloadModules();

/// All the others. The order is binding: a module's start-up may read any module before it.
std::vector<QZVIModule*> GameModules();

}  // namespace lune
