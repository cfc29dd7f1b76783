/*
 * Answers the game's questions about its device and opens links on the desktop. The identifier
 * comes from the machine-id file if that has a first line, otherwise from a random value kept
 * through DurableFile in the folder PersistentDataPath returns. OpenURL passes a link to the
 * installed opener, or to a detached xdg-open process, only after IsOpenableUrl accepts it. The
 * density, the machine-id path and the opener are plain globals without locking, so setting them
 * must not race with their use.
 */
#include "engine/platform/Platform.h"

#include "BuildInfo.h"
#include "engine/core/AppIdentity.h"
#include "engine/core/Log.h"
#include "engine/platform/DurableFile.h"

#include <SDL.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
namespace {

constexpr const char* kDeviceFile = "device-id";
constexpr std::size_t kDeviceFileLimit = 4096;
float gDpi = Platform::kDefaultDpi;
std::string gMachineIdPath = "/etc/machine-id";
// While empty, OpenURL falls back to SpawnOpener.
std::function<bool(const std::string&)> gOpener;

// Two digits per byte, high half first: 0xAF becomes "af".
std::string Hex(const unsigned char* data, std::size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

// The first erase turns " ab\n" into "ab\n"; the reverse search then stops at 'b', and base()
// points just past it. Text of spaces only ends up empty.
std::string Trimmed(std::string s) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

// A missing or unreadable file gives an empty string, which sends DeviceUniqueIdentifier to its
// fallback.
std::string ReadFirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    return Trimmed(line);
}

// The label is the key, so changing it changes the identifier on each machine that uses this path.
// SHA-256 yields 32 bytes, hence 64 hex digits.
std::string HashOfMachineId(const std::string& machineId) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    const std::string& key = AppIdentity::Current().deviceKeyLabel;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(machineId.data()), machineId.size(), digest, &len);
    return Hex(digest, len);
}

std::string StoredRandomIdentifier() {
    const std::string folder = Platform::PersistentDataPath();
    const std::string file = folder + "/" + kDeviceFile;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (DurableFile::ReadAll(file, bytes, error, kDeviceFileLimit) == DurableFile::ReadResult::Read) {
        std::string stored = Trimmed(std::string(bytes.begin(), bytes.end()));
        // 32 random bytes make 64 digits; a stored text of another length or with other characters
        // is replaced by a new identifier.
        if (stored.size() == 64 && std::all_of(stored.begin(), stored.end(), ::isxdigit)) return stored;
    }
    unsigned char random[32];
    // Without randomness the result is empty, and nothing is stored.
    if (RAND_bytes(random, sizeof random) != 1) return {};
    std::string id = Hex(random, sizeof random);
    // The save is scrambled with it: a half-written identifier would cost the player the save.
    std::string line = id + "\n";
    if (!DurableFile::Replace(folder, file, std::vector<std::uint8_t>(line.begin(), line.end()), error))
        Log::Warning("Device identifier could not be stored");
    return id;
}

bool SpawnOpener(const std::string& url) {
    // Double fork so that no child is left to reap.
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        pid_t grandchild = fork();
        if (grandchild == 0) {
            // The link travels as a single argument, so no shell interprets it. Returning here
            // means the exec failed, and _exit leaves without running the exit handlers copied
            // from the game.
            execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Success means the second fork worked; whether xdg-open started or opened the link is not
    // known here.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string Platform::PersistentDataPath() {
    const AppIdentity& app = AppIdentity::Current();
    std::string path;
    const char* dir = app.dataDirVariable.empty() ? nullptr : std::getenv(app.dataDirVariable.c_str());
    // A variable that is set but empty counts as unset.
    if (dir && *dir) {
        path = dir;
    } else if (char* pref = SDL_GetPrefPath(app.organisation.c_str(), app.application.c_str())) {
        path = pref;
        SDL_free(pref);
    } else {
        path = app.fallbackDataDir;
    }
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // With an error code create_directories reports failure instead of throwing. The path is
    // returned either way, so a folder that cannot be made shows up when a file in it is used.
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return path;
}

std::string Platform::DeviceUniqueIdentifier() {
    std::string machineId = ReadFirstLine(gMachineIdPath);
    if (!machineId.empty()) return HashOfMachineId(machineId);
    return StoredRandomIdentifier();
}

std::string Platform::Version() { return build::kVersion; }

std::string Platform::DeviceModel() {
    const char* platform = SDL_GetPlatform();
    return platform ? platform : "Desktop";
}

float Platform::ScreenDpi() { return gDpi; }
void Platform::SetScreenDpi(float dpi) { gDpi = dpi; }

bool Platform::IsOpenableUrl(std::string_view url) {
    std::string lower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    bool scheme = lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
    // Taking the bytes as unsigned keeps UTF-8 bytes from 0x80 up from looking negative and being
    // refused as control characters.
    bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    return scheme && clean;
}

bool Platform::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Link refused");
        return false;
    }
    std::string u(url);
    return gOpener ? gOpener(u) : SpawnOpener(u);
}

void Platform::SetUrlOpener(std::function<bool(const std::string&)> opener) { gOpener = std::move(opener); }

void Platform::SetMachineIdPath(std::string path) { gMachineIdPath = std::move(path); }

}  // namespace engine
