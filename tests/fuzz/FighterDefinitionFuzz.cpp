// Feeds arbitrary texts to the fighter-definition reader the way the resource loader does: it may refuse
// them but never crash.

#include "FuzzSetup.h"
#include "engine/resources/Resources.h"
#include "fighters/CharacterInfo.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzz::QuietOnce();
    auto json = engine::Resources::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes), size), "fuzz");
    if (!json) return 0;
    try {
        json->get<CharacterInfo>();
    } catch (const std::exception&) {
    }
    return 0;
}
