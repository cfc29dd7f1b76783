#pragma once
// Registers the story map, its mission nodes and the rest-lock popup.

namespace StoryScreenTemplates {
void Register();
}
