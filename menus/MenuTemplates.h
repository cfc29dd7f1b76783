#pragma once
// Registers the screen and popup templates under "UI/" + identifier.

void RegisterMenuTemplates();
