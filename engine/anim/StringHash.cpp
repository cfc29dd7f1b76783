/*
 * Hashes a name byte by byte in unsigned arithmetic, which wraps on overflow, and returns the same
 * bits as an int.
 */
#include "engine/anim/StringHash.h"

#include <bit>
#include <cstdint>

namespace engine {

int StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return std::bit_cast<int>(hash);
}

}  // namespace engine
