#pragma once
// Keeps every saveable block of the game in one scrambled file in the data folder.

#include "framework/Singleton.h"
#include "framework/save/ISaveData.h"

#include <string>
#include <utility>
#include <vector>

namespace Corvane {

class SaveGameManager : public Singleton<SaveGameManager> {
public:
    static constexpr const char* MANDATORY_SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
    static constexpr const char* OPTIONAL_SAVE_NAME = "nalgowuthvnapqyewngoapwvz";

    // The same name again replaces the block and keeps its place.
    void RegisterMandatoryData(const std::string& name, ISaveData* data);
    void Save(bool mandatory, bool optional, bool hasBackup);
    void Load(bool mandatory, bool optional);

    const std::vector<std::pair<std::string, ISaveData*>>& MandatoryBlocks() const { return mMandatory; }
    // Tests start from an empty registry.
    void ClearRegistries() { mMandatory.clear(); }

private:
    std::vector<std::pair<std::string, ISaveData*>> mMandatory;
};

}  // namespace Corvane
