// Cost of the save file: a full profile written (with backup) and read back, with all six blocks registered.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/Utility.h"
#include "framework/save/SaveGameManager.h"
#include "game/FighterTableView.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/GlobalInfo.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Times writing and reading one filled profile, which both benchmarks share through Setup(). Its
// first call builds a SaveSetup: a temporary data folder, a fighter table, the registered save
// blocks, the filled GameData and one initial save. That save gives BM_LoadProfile something to
// read even when it runs alone. The folder is removed when the program ends.
constexpr int kFighters = 80;

std::shared_ptr<FighterTableView> FullTable() {
    std::vector<FighterTableView::Entry> entries;
    for (int id = 0; id < kFighters; ++id) entries.push_back({id, (id % 5) * 100, id % 8});
    return std::make_shared<FighterTableList>(std::move(entries));
}

// Every fighter asked about and most owned, adverts watched, story stars and counters set.
void FillProfile() {
    GameData& data = GameData::I();
    data.SetData("");
    for (int id = 0; id < kFighters; ++id) {
        // Of the 80 ids, 27 are multiples of 3 and are not unlocked here, which leaves 53 unlocks.
        // Every fourth id gets advert progress, so 12 has progress and no unlock while 4 has both.
        if (id % 3) data.UnlockFighter(id, FighterUnlockReason::GOLD, "bench");
        if (id % 4 == 0) data.AddAdsUnlockProgress(id, "bench");
    }
    data.AddSoftCurrency(123456);
    data.AddHardCurrency(789);
    data.GainBooster(BoosterType::POWER, 999999);
    data.GainBooster(BoosterType::KI, 12);
    int missions = static_cast<int>(GlobalInfo::I()->GetConfigStoryMode()->Data.size());
    data.SetStoryModeProgress(missions);
    for (int m = 0; m < missions; ++m) data.SetStoryMissionRank(m, 3);
    data.UseFreeGold(3600);
    data.UseFreeCasino(600);
}

struct SaveSetup {
    std::filesystem::path folder;
    engine::Application app;

    SaveSetup() {
        engine::Log::SetConsoleEnabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "kiclash-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer.
        folder = mkdtemp(pattern.data());
        setenv("KICLASH_DATA_DIR", folder.c_str(), 1);
        Corvane::Utility::ClearCaches();
        FighterTableView::SetCurrent(FullTable());
        GameManager::RegisterSaveBlocks();
        FillProfile();
        Corvane::SaveGameManager::I().Save(true, true, true);
    }
    ~SaveSetup() {
        // The error_code overload reports failure without throwing, which a destructor must not
        // let out.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

SaveSetup& Setup() {
    static SaveSetup setup;
    return setup;
}

void BM_SaveProfile(benchmark::State& state) {
    Setup();
    for (auto _ : state) {
        // Set before every save so that no iteration depends on the state the one before left
        // behind.
        GameData::I().SetDataChanged(true);
        Corvane::SaveGameManager::I().Save(true, true, true);
    }
}

void BM_LoadProfile(benchmark::State& state) {
    Setup();
    for (auto _ : state) Corvane::SaveGameManager::I().Load(true, true);
}

}  // namespace

BENCHMARK(BM_SaveProfile)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true)->DisplayAggregatesOnly(true);
BENCHMARK(BM_LoadProfile)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true)->DisplayAggregatesOnly(true);
BENCHMARK_MAIN();
