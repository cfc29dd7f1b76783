#pragma once
// Builds the battle scene: the match runner, the camera rig with its shake, flash and black overlay, and the
// two mirror-match indicators.

namespace engine {
class Scene;
}  // namespace engine

void BuildBattleScene(engine::Scene& scene);
