// Feeds arbitrary bytes to the binary skeleton reader (after decryption, what the game reads). It may refuse
// them but never crash, however deep the bytes nest.

#include "FuzzSetup.h"
#include "engine/skeleton/SkeletonLoader.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzz::QuietOnce();
    engine::skeleton::SkeletonLoader::FromBinary(std::span<const std::uint8_t>(bytes, size));
    return 0;
}
