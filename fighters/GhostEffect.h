#pragma once
// A sprite's after-image trail: while running, copies of the sprite are left behind every third frame and
// fade from the newest to the oldest, each gone after a few frames.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}

class GhostEffect : public engine::Behaviour {
public:
    std::string ghostPrefabs;  // template of a copy; empty: a bare sprite object
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // the sprite copied
    engine::Color color{255, 255, 255, 100};  // as authored, not scaled to 0..1
    bool isActive = false;
    float alpha = 0;
    int destroyFrame = 10;

    void RunGhostFx(float r, float g, float b, float a);
    void StopGhostFx() { isActive = false; }
    int liveCopies() const { return static_cast<int>(ghosts_.size()); }
    engine::SpriteRenderer* copy(int newestFirst) const;

    void Update() override;

private:
    struct Ghost {
        engine::Ref<engine::SpriteRenderer> renderer;
        int framesLeft = 0;
    };
    void SpawnWhenDue();
    void SpawnCopy();
    engine::SpriteRenderer* NewCopyRenderer() const;
    void AgeCopies();
    void FadeCopies();

    std::vector<Ghost> ghosts_;  // oldest first
    int frameSpawm = 2;
};
