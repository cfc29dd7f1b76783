// Feeds arbitrary texts to the four data-table readers the way the resource loader does: they may refuse
// them or drop rows but never crash.

#include "FuzzSetup.h"
#include "engine/resources/Resources.h"
#include "game/ConfigAI.h"
#include "game/ConfigBattleMap.h"
#include "game/ConfigDailyMission.h"
#include "game/ConfigFighter.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

namespace {

template <typename Table>
void Read(const nlohmann::json& json) {
    try {
        Table table = json.get<Table>();
        for (const auto& record : table.records) (void)table.GetRecord(record.id);
    } catch (const std::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzz::QuietOnce();
    auto json = engine::Resources::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes), size), "fuzz");
    if (!json) return 0;
    Read<ConfigFighter>(*json);
    Read<ConfigAI>(*json);
    Read<ConfigBattleMap>(*json);
    Read<ConfigDailyMission>(*json);
    return 0;
}
