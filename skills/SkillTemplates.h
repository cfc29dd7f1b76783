#pragma once
// The code-built special-move templates ("Skills/..."): each carries one skill component, its colliders on the
// shared skill layer and its look drawn from shapes and particles.

#include <string_view>
#include <vector>

// Registers every skill template with the resources; doing it again replaces them with the same.
void RegisterSkillTemplates();

// The paths RegisterSkillTemplates registers.
const std::vector<std::string_view>& SkillTemplatePaths();
