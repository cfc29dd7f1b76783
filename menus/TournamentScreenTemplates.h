#pragma once
// Registers the tournament bracket screen.

namespace TournamentScreenTemplates {
void Register();
}
