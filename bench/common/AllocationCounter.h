#pragma once
// Counts the heap allocations of the program (every operator new), so a benchmark can report how many a frame
// makes. Linked into the benchmarks that ask for it; the count is not thread-exact, which the frames do not need.

#include <cstdint>

namespace benchsupport {

std::uint64_t AllocationCount();

}  // namespace benchsupport
