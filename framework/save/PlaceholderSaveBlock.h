#pragma once
// A save block whose record is not built yet: it registers under its name, saves an empty record and
// starts fresh on load. Managers that keep real records implement ISaveData themselves.

#include "framework/save/ISaveData.h"
#include "framework/save/SaveGameManager.h"

namespace Corvane {

class PlaceholderSaveBlock : public ISaveData {
public:
    explicit PlaceholderSaveBlock(const char* blockName) : blockName_(blockName) {}
    nlohmann::ordered_json GetData() override { return nlohmann::ordered_json::object(); }
    void SetData(const std::string&) override {}
    void RegisterSaveData() override { SaveGameManager::I().RegisterMandatoryData(blockName_, this); }
    bool DataChanged() const override { return changed_; }
    void SetDataChanged(bool changed) override { changed_ = changed; }

private:
    const char* blockName_;
    bool changed_ = false;
};

}  // namespace Corvane
