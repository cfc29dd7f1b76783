// Feeds arbitrary save texts to the dictionary decoder and the profile loader. Neither may crash, and a
// profile written back must load to the same record.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/Utility.h"
#include "framework/save/SaveGameManager.h"
#include "game/FighterTableView.h"
#include "game/GameData.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Order counts only in that all of this precedes the first input. The application is static so
// that it stays alive between inputs.
void Setup() {
    engine::Log::SetConsoleEnabled(false);
    static engine::Application app;
    Corvane::Utility::SetClockForTests([] { return *Corvane::DateTime::FromParts(2024, 1, 1); });
    FighterTableView::SetCurrent(std::make_shared<FighterTableList>(std::vector<FighterTableView::Entry>{
        {0, 0, 0}, {1, 500, 0}, {2, 0, 0}, {3, 20, 1}, {4, 3, 2}, {5, 10, 4}, {6, 5, 7}}));
}

// The profile is a single shared object, so it is reset first; otherwise values from the previous
// text could leak into the result.
std::string LoadedRecord(const std::string& text) {
    GameData& data = GameData::I();
    data.ResetForTests();
    data.SetData(text);
    return data.GetData().dump();
}

void CheckProfile(const std::string& text) {
    std::string once = LoadedRecord(text);
    // Compares the second load with the first and not with the raw text, which the loader may have
    // changed. Aborting is what makes the fuzzer report the input.
    if (LoadedRecord(once) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // The comma expression runs Setup once, on the first call.
    static bool ready = (Setup(), true);
    (void)ready;
    std::string text(reinterpret_cast<const char*>(bytes), size);
    if (auto dictionary = Corvane::SaveGameManager::DecodeDictionary(text))
        for (const auto& [name, value] : dictionary->entries)
            if (name == "SaveGameData") CheckProfile(value);
    // The raw text is also tried as a profile, whether or not it decoded.
    CheckProfile(text);
    return 0;
}
