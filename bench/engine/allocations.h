#pragma once

#include <cstdint>

namespace lune {

/// How many times the program has called operator new so far.
std::int64_t AllocationCount();

}  // namespace lune
