#include "services/sdk/LocalAnalyticsSdks.h"

#include <fmt/format.h>

#include <random>

namespace Corvane::Sdk {

void LocalAttributionSdk::Start(const std::string&, const std::string&) {
    std::random_device device;
    installId_ = fmt::format("local-{:08x}{:08x}", device(), device());
}

void LocalAttributionSdk::SendEvent(const std::string& name, const EventParams& params) {
    log_->Append(kBackend, name, params);
}

void LocalAppEventsSdk::Init(std::function<void()> done) {
    // Set before done runs, so a callback that asks IsInitialized gets true.
    initialized_ = true;
    if (done) done();
}

void LocalAppEventsSdk::ActivateApp() {}

}  // namespace Corvane::Sdk
