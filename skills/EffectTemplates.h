#pragma once
// The battle's code-built effect templates ("Effects/..."): hit sparks, move flashes, auras, dust and trails,
// drawn from shapes and particles. Every one removes itself after its lifetime.

#include <string_view>
#include <vector>

// Registers every effect template with the resources; doing it again replaces them with the same.
void RegisterEffectTemplates();

// The paths RegisterEffectTemplates registers.
const std::vector<std::string_view>& EffectTemplatePaths();
