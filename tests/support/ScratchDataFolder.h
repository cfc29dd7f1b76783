#pragma once
// A fresh data folder for one test, with a device identifier drawn from a machine id the test chooses. The
// engine's own tests use it as it stands; TempDataFolder also drops what the framework cached of the old one.

#include "engine/core/AppIdentity.h"
#include "engine/platform/Platform.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class ScratchDataFolder {
public:
    explicit ScratchDataFolder(const std::string& machineId = "machine-under-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / "kiclash-test-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        std::filesystem::create_directories(Data());
        setenv(Variable().c_str(), Data().c_str(), 1);
        SetMachineId(machineId);
    }
    virtual ~ScratchDataFolder() {
        unsetenv(Variable().c_str());
        engine::Platform::SetMachineIdPath("/etc/machine-id");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    // Another device: the identifier changes with the machine id.
    void SetMachineId(const std::string& machineId) {
        std::ofstream(root_ / "machine-id", std::ios::trunc) << machineId << "\n";
        engine::Platform::SetMachineIdPath((root_ / "machine-id").string());
        DeviceChanged();
    }
    std::filesystem::path Root() const { return root_; }
    std::filesystem::path Data() const { return root_ / "data"; }
    std::string File(const std::string& name) const { return (Data() / name).string(); }

    bool Exists(const std::string& name) const { return std::filesystem::exists(Data() / name); }
    std::optional<std::vector<std::uint8_t>> Read(const std::string& name) const {
        std::ifstream in(Data() / name, std::ios::binary);
        if (!in) return std::nullopt;
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream(Data() / name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void Remove(const std::string& name) const { std::filesystem::remove(Data() / name); }

protected:
    virtual void DeviceChanged() {}

private:
    static const std::string& Variable() { return engine::AppIdentity::Current().dataDirVariable; }

    std::filesystem::path root_;
};

}  // namespace testsupport
