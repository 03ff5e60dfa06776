#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t count = 0;

}  // namespace

std::size_t Testing::AllocationCount() {
    return count;
}

// The address sanitizer brings its own, which check more; under it nothing is counted.
#if !__has_feature(address_sanitizer)

void* operator new(std::size_t size) {
    ++count;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

#endif
