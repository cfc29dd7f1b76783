/*
 * Turns keyed timelines into values at a given time. Each Sample overload finds the key at or
 * before that time by binary search, which needs the keys sorted by time. Bone and colour values
 * then move toward the next key by the share that the earlier key's curve gives. Attachment and
 * draw-order keys have no in-between, so they come back as pointers into the caller's keys and
 * last only while those stay unchanged.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>

namespace engine::skeleton {
namespace {

// One coordinate of a cubic Bezier with its ends fixed at 0 and 1: p1 = 0, p2 = 1, s = 0.5 gives
// 0.375 + 0.125 = 0.5.
float Bezier(float p1, float p2, float s) {
    float u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

// Index of the last key at or before time, or -1 when time is before the first key.
template <typename Key>
int KeyIndexAt(const std::vector<Key>& keys, float time) {
    // Of keys at the same time the last wins: keys at 0, 1 and 1 sampled at 1 give index 2.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& k) { return t < k.time; });
    return static_cast<int>(after - keys.begin()) - 1;
}

// Share of the way from key i to key i + 1 at time, eased by key i's curve.
template <typename Key>
float EasedShare(const std::vector<Key>& keys, int i, float time) {
    const Key& a = keys[static_cast<std::size_t>(i)];
    const Key& b = keys[static_cast<std::size_t>(i) + 1];
    float span = b.time - a.time;
    float t = span > 0 ? Mathf::Clamp01((time - a.time) / span) : 1.0f;
    return a.curve.Ease(t);
}

// EasedShare reads key i + 1 unchecked, so callers must ask this first.
template <typename Key>
bool HasNext(const std::vector<Key>& keys, int i) {
    return static_cast<std::size_t>(i) + 1 < keys.size();
}

}  // namespace

float Curve::Ease(float t) const {
    switch (type) {
    case Type::Linear: return t;
    case Type::Stepped: return t >= 1 ? 1.0f : 0.0f;
    case Type::Bezier: break;
    }
    // x(s) rises monotonically for control x in [0, 1]; bisection is exact enough and cannot diverge.
    float lo = 0, hi = 1;
    // 24 halvings narrow s to about 6e-8, close to what a float can tell apart near 1.
    for (int i = 0; i < 24; ++i) {
        float mid = (lo + hi) / 2;
        (Bezier(cx1, cx2, mid) < t ? lo : hi) = mid;
    }
    return Bezier(cy1, cy2, (lo + hi) / 2);
}

std::optional<Vector2> Sample(const BoneTimeline& timeline, float time) {
    int i = KeyIndexAt(timeline.keys, time);
    if (i < 0) return std::nullopt;
    const BoneKey& a = timeline.keys[static_cast<std::size_t>(i)];
    if (!HasNext(timeline.keys, i)) return Vector2{a.x, a.y};
    const BoneKey& b = timeline.keys[static_cast<std::size_t>(i) + 1];
    float s = EasedShare(timeline.keys, i, time);
    return Vector2{Mathf::LerpUnclamped(a.x, b.x, s), Mathf::LerpUnclamped(a.y, b.y, s)};
}

std::optional<Color> Sample(const ColorTimeline& timeline, float time) {
    int i = KeyIndexAt(timeline.keys, time);
    if (i < 0) return std::nullopt;
    const Color& a = timeline.keys[static_cast<std::size_t>(i)].color;
    if (!HasNext(timeline.keys, i)) return a;
    const Color& b = timeline.keys[static_cast<std::size_t>(i) + 1].color;
    float s = EasedShare(timeline.keys, i, time);
    return Color{Mathf::LerpUnclamped(a.r, b.r, s), Mathf::LerpUnclamped(a.g, b.g, s),
                 Mathf::LerpUnclamped(a.b, b.b, s), Mathf::LerpUnclamped(a.a, b.a, s)};
}

const AttachmentKey* Sample(const AttachmentTimeline& timeline, float time) {
    int i = KeyIndexAt(timeline.keys, time);
    return i < 0 ? nullptr : &timeline.keys[static_cast<std::size_t>(i)];
}

const DrawOrderKey* Sample(const std::vector<DrawOrderKey>& keys, float time) {
    int i = KeyIndexAt(keys, time);
    return i < 0 ? nullptr : &keys[static_cast<std::size_t>(i)];
}

}  // namespace engine::skeleton
