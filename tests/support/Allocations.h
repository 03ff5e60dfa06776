#pragma once

#include <cstddef>

namespace Testing {

/// How many times this thread has called `new` so far.
std::size_t AllocationCount();

}  // namespace Testing
