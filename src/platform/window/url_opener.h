#pragma once

#include <string>
#include <string_view>

namespace lune {

/// Hands a link to the desktop's opener program and tells whether there was one to take it. False when no such
/// program is on the search path, or it could not be started.
bool OpenOnDesktop(const std::string& url);

/// The first file called `program` that the user may run, in the folders of a colon-separated list such as PATH;
/// empty when there is none.
std::string FindProgram(std::string_view program, std::string_view folders);

}  // namespace lune
