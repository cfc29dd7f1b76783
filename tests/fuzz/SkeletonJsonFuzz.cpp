// Feeds arbitrary texts to the text skeleton reader. A text it accepts must read the same through the
// binary form the build packs it into.

#include "FuzzSetup.h"
#include "engine/skeleton/SkeletonLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzz::QuietOnce();
    using engine::skeleton::SkeletonLoader;
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    auto fromText = SkeletonLoader::FromJson(text);
    if (!fromText) return 0;
    auto fromBinary = SkeletonLoader::FromBinary(SkeletonLoader::JsonToBinary(text));
    if (!fromBinary || !(*fromText == *fromBinary)) std::abort();
    return 0;
}
