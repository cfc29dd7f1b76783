/*
 * Holds one identity for the whole process; Install overwrites it in place, so references from
 * Current see the new values.
 */
#include "engine/core/AppIdentity.h"

#include <utility>

namespace engine {
namespace {
AppIdentity& Installed() {
    static AppIdentity identity;
    return identity;
}
}  // namespace

void AppIdentity::Install(AppIdentity identity) { Installed() = std::move(identity); }

const AppIdentity& AppIdentity::Current() { return Installed(); }

}  // namespace engine
