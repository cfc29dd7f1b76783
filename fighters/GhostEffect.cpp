/*
 * Leaves fading copies of a sprite behind it while the effect runs. Each update may add a copy,
 * then ages all copies, then spreads the opacity over those that remain. Spacing and lifetime
 * count updates, not seconds, so slow motion does not stretch them.
 */
#include "fighters/GhostEffect.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

#include <cmath>

namespace {
constexpr int kFramesBetweenCopies = 2;
}  // namespace

// Colour and alpha are shared, so a restart also recolours copies still alive. The spawn countdown
// is not reset.
void GhostEffect::RunGhostFx(float r, float g, float b, float a) {
    color = {r, g, b, a};
    isActive = true;
    alpha = a;
}

// Zero is the newest: with three copies it maps to index 2. A number out of range, negative
// included, gives null.
engine::SpriteRenderer* GhostEffect::copy(int newestFirst) const {
    int index = liveCopies() - 1 - newestFirst;
    return index >= 0 && index < liveCopies() ? ghosts_[static_cast<std::size_t>(index)].renderer.get() : nullptr;
}

void GhostEffect::Update() {
    // The counters run per update, so a pause must stop them here.
    if (engine::Time::timeScale() == 0) return;
    if (isActive) SpawnWhenDue();
    // Copies age out after a stop as well, so none is left behind.
    AgeCopies();
    FadeCopies();
}

// A countdown of 2 skips two updates and spawns on the third.
void GhostEffect::SpawnWhenDue() {
    if (frameSpawm > 0) {
        --frameSpawm;
        return;
    }
    frameSpawm = kFramesBetweenCopies;
    SpawnCopy();
}

void GhostEffect::SpawnCopy() {
    if (!spriteRenderer) return;
    engine::SpriteRenderer* ghost = NewCopyRenderer();
    engine::Transform* source = spriteRenderer->transform();
    ghost->sprite = spriteRenderer->sprite;
    ghost->SetSortingLayerName(spriteRenderer->sortingLayerName());
    ghost->SetSortingOrder(spriteRenderer->sortingOrder());
    engine::Vector3 scale = source->lossyScale();
    scale.x = std::fabs(scale.x);
    ghost->transform()->SetPosition(source->position());
    ghost->transform()->SetRotation(source->rotation());
    ghost->transform()->SetLocalScale(scale);
    // The size was made positive above, so the mirroring is carried by the flip instead.
    ghost->flipX = transform()->lossyScale().x < 0;
    ghosts_.push_back({ghost, destroyFrame});
}

engine::SpriteRenderer* GhostEffect::NewCopyRenderer() const {
    engine::GameObject* object = !ghostPrefabs.empty() ? engine::Resources::Instantiate(ghostPrefabs) : nullptr;
    if (!object) object = engine::CreateGameObject("Ghost");
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    return renderer ? renderer : object->AddComponent<engine::SpriteRenderer>();
}

// Ageing also runs in the update that spawned the copy: with 10 frames it is destroyed in the
// ninth update after that one.
void GhostEffect::AgeCopies() {
    std::erase_if(ghosts_, [](Ghost& g) {
        if (!g.renderer) return true;
        if (--g.framesLeft > 0) return false;
        engine::Destroy(g.renderer->gameObject());
        return true;
    });
}

// Three copies at alpha 0.9 get 0.9, 0.6 and 0.3, newest to oldest.
void GhostEffect::FadeCopies() {
    if (ghosts_.empty()) return;
    float step = alpha / static_cast<float>(ghosts_.size());
    float a = alpha;
    for (auto it = ghosts_.rbegin(); it != ghosts_.rend(); ++it, a -= step)
        if (it->renderer) it->renderer->SetColor({color.r, color.g, color.b, a});
}
