#pragma once

#include <string>

namespace lune {

/// Says why the program ends, on standard error. A message box says it too when the game itself has given up, or when
/// nobody is reading standard error, as after a start from a menu.
void ShowFatalError(const std::string& message);

}  // namespace lune
