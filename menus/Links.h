#pragma once
// The game's outside addresses, from assets/Config/Links.json: its social page, privacy and terms pages,
// the feedback mailbox and the app store's page.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

struct Links {
    std::string Fanpage;
    std::string PrivacyPolicy;
    std::string TermsOfUse;
    std::string FeedbackMail;
    std::string StoreHost;
    std::string PackageId;

    static constexpr const char* kPath = "Config/Links";
    // The shipped file; empty addresses when it is missing (each link then logs and opens nothing).
    static const Links& Current();
    // Opens an https or mailto address; a bad or empty one is logged and nothing opens.
    static bool Open(std::string_view what, const std::string& address);
    // Percent-encodes everything but unreserved characters, so text can go into an address.
    static std::string Encode(std::string_view text);
    // The store's details page of the app.
    std::string StorePage() const;
};

void from_json(const nlohmann::json& j, Links& links);
