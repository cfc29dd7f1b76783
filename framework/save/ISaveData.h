#pragma once
// A saveable block: hands its record over as JSON and takes its saved text back.

#include <nlohmann/json.hpp>

#include <string>

namespace Corvane {

class ISaveData {
public:
    virtual ~ISaveData() = default;
    // The block's record as JSON, fields in declaration order.
    virtual nlohmann::ordered_json GetData() = 0;
    // The empty text means nothing was saved: the block takes its defaults.
    virtual void SetData(const std::string& data) = 0;
    virtual void RegisterSaveData() = 0;
    virtual bool DataChanged() const = 0;
    virtual void SetDataChanged(bool changed) = 0;
};

}  // namespace Corvane
