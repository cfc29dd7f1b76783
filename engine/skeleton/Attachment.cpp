/*
 * Takes attachment points into bone space by scaling, then rotating, then shifting, so the offset
 * stays unscaled and unrotated.
 */
#include "engine/skeleton/Attachment.h"

#include <cmath>

namespace engine::skeleton {

Vector2 AttachmentTransform::Apply(Vector2 p) const {
    float r = rotation * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    float sx = p.x * scaleX, sy = p.y * scaleY;
    return {cs * sx - sn * sy + x, sn * sx + cs * sy + y};
}

}  // namespace engine::skeleton
