#pragma once
// A fresh data folder for one test (ScratchDataFolder) that also drops what the framework cached of the device.

#include "framework/Utility.h"
#include "support/ScratchDataFolder.h"

#include <string>

namespace testsupport {

class TempDataFolder : public ScratchDataFolder {
public:
    explicit TempDataFolder(const std::string& machineId = "machine-under-test") : ScratchDataFolder(machineId) {
        Corvane::Utility::ClearCaches();
    }
    ~TempDataFolder() override { Corvane::Utility::ClearCaches(); }

protected:
    void DeviceChanged() override { Corvane::Utility::ClearCaches(); }
};

}  // namespace testsupport
