/*
 * Reads the link settings from JSON, opens addresses and builds the store page's address. A
 * missing or non-string field is read as empty text rather than raising an error, and Open later
 * refuses it because empty text matches neither accepted scheme.
 */
#include "menus/Links.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <memory>

void from_json(const nlohmann::json& j, Links& links) {
    auto text = [&j](const char* key) { return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string(); };
    links.Fanpage = text("Fanpage");
    links.PrivacyPolicy = text("PrivacyPolicy");
    links.TermsOfUse = text("TermsOfUse");
    links.FeedbackMail = text("FeedbackMail");
    links.StoreHost = text("StoreHost");
    links.PackageId = text("PackageId");
}

const Links& Links::Current() {
    static const Links none;
    std::shared_ptr<Links> loaded = engine::Resources::Load<Links>(kPath);
    return loaded ? *loaded : none;
}

bool Links::Open(std::string_view what, const std::string& address) {
    bool safe = address.starts_with("https://") || address.starts_with("mailto:");
    if (!safe || !engine::Platform::IsOpenableUrl(address)) {
        engine::Log::Warning("Link not opened, bad address: {}", what);
        return false;
    }
    return engine::Platform::OpenURL(address);
}

std::string Links::Encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes keep values above 127 from turning negative, which isalnum and the kHex index
    // both need. A space, 0x20, becomes "%20".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string Links::StorePage() const { return StoreHost + "/store/apps/details?id=" + Encode(PackageId); }
