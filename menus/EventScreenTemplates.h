#pragma once
// Registers the winter event's screens.

namespace EventScreenTemplates {
void Register();
}
