/*
 * Works in LateUpdate, so the pinned world axes win over movement made during Update.
 */
#include "fighters/ConsistentPosition.h"

#include "engine/core/Transform.h"

void ConsistentPosition::LateUpdate() {
    engine::Vector3 p = transform()->position();
    if (XConsistent) p.x = Position.x;
    if (YConsistent) p.y = Position.y;
    if (ZConsistent) p.z = Position.z;
    transform()->SetPosition(p);
}
