/*
 * Derives the horizontal offset from total game time instead of summing frames, then writes it to
 * the renderer that Start looked up.
 */
#include "battle/Parallax.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void Parallax::Start() { renderer_ = gameObject()->GetComponent<engine::SpriteRenderer>(); }

void Parallax::Update() {
    offset.x = engine::Time::time() * speed;
    if (auto* renderer = renderer_.get()) renderer->textureOffset = offset;
}
