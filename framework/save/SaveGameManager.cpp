#include "framework/save/SaveGameManager.h"

namespace Corvane {

void SaveGameManager::RegisterMandatoryData(const std::string& name, ISaveData* data) {
    for (auto& [key, block] : mMandatory)
        if (key == name) {
            block = data;
            return;
        }
    mMandatory.emplace_back(name, data);
}

// Until the save file lands: blocks start fresh and nothing is written.
void SaveGameManager::Save(bool mandatory, bool, bool) {
    if (!mandatory) return;
    for (auto& [key, block] : mMandatory) block->SetDataChanged(false);
}

void SaveGameManager::Load(bool mandatory, bool) {
    if (!mandatory) return;
    for (auto& [key, block] : mMandatory) block->SetData("");
}

}  // namespace Corvane
