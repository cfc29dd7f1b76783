/*
 * Cuts the mesh batches into runs of one depth and texture, sorts them back to front and copies
 * them into the draw list. Draw rebuilds mesh_ and runs_ when the frame count has changed; further
 * draws in that frame reuse both, so a pose changed in between does not show until the next
 * rebuild.
 */
#include "engine/skeleton/SkeletonRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureAsset.h"

#include <algorithm>

namespace engine::skeleton {

SkeletonAnimation* SkeletonRenderer::Animation() {
    if (!animation_) animation_ = GetComponent<SkeletonAnimation>();
    return animation_.get();
}

void SkeletonRenderer::Draw(RenderContext& context) {
    SkeletonAnimation* animation = Animation();
    if (!animation || !animation->skeleton()) return;
    // Several cameras draw the same frame: one build serves them all.
    if (builtFrame_ != Time::frameCount()) Rebuild(*animation->skeleton(), animation->zSpacing);

    Affine2D toScreen = LocalToScreen(context);
    Color tint = GetColor();
    for (const Run& run : runs_) {
        // Rebases mesh-wide indices to the place Begin returned. If that is 100 and the run starts
        // at mesh vertex 40, base is 60 and mesh index 42 becomes 102.
        int base = context.draw.Begin(run.texture, blendMode()) - static_cast<int>(run.firstVertex);
        for (std::uint32_t i = run.firstVertex; i <= run.lastVertex; ++i) {
            const SkeletonVertex& v = mesh_.vertices_[i];
            context.draw.AddVertex(toScreen.Apply({v.position.x, v.position.y}), Color32::From(v.color * tint),
                                   run.texture ? v.uv : Vector2{});
        }
        for (std::size_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
            const auto* t = &mesh_.indices_[i];
            auto at = [base](std::uint32_t index) { return base + static_cast<int>(index); };
            context.draw.AddTriangle(at(t[0]), at(t[1]), at(t[2]));
        }
    }
}

void SkeletonRenderer::Rebuild(const Skeleton& skeleton, float zSpacing) {
    mesh_.Build(skeleton, zSpacing);
    runs_.clear();
    for (const SkeletonMeshBatch& batch : mesh_.batches_) AddRuns(batch);
    // Back to front: higher depth first. Usually already so (every depth equal, or zSpacing < 0 with no
    // extra offsets), which the check keeps free.
    auto behind = [](const Run& a, const Run& b) { return a.z != b.z ? a.z > b.z : a.place < b.place; };
    if (!std::is_sorted(runs_.begin(), runs_.end(), behind)) std::sort(runs_.begin(), runs_.end(), behind);
    builtFrame_ = Time::frameCount();
}

void SkeletonRenderer::AddRuns(const SkeletonMeshBatch& batch) {
    const Texture* texture = TextureFor(batch.texture);
    for (std::size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
        const auto* t = &mesh_.indices_[i];
        // The corners of a triangle come from one slot and share its depth, so the first one
        // stands for all three.
        float z = mesh_.vertices_[t[0]].position.z;
        auto [lo, hi] = std::minmax({t[0], t[1], t[2]});
        // A batch may span several slots of different depth, so it is cut wherever z changes;
        // otherwise those slots could not be sorted apart.
        if (runs_.empty() || runs_.back().z != z || runs_.back().texture != texture) {
            runs_.push_back({z, runs_.size(), texture, i, 0, lo, hi});
        }
        Run& run = runs_.back();
        run.indexCount += 3;
        run.firstVertex = std::min(run.firstVertex, lo);
        run.lastVertex = std::max(run.lastVertex, hi);
    }
}

const Texture* SkeletonRenderer::TextureFor(const std::string& path) {
    if (path.empty()) return nullptr;
    for (const auto& [name, texture] : textures_)
        if (name == path) return texture.get();
    auto texture = Resources::Load<const Texture>(path);
    if (!texture) texture = Texture::Placeholder();  // the load logged why
    // The placeholder is stored under the failing path too, so the load is not retried at each
    // rebuild. The entry also holds the ownership that keeps the raw texture pointers in runs_
    // valid.
    textures_.emplace_back(path, texture);
    return texture.get();
}

}  // namespace engine::skeleton
