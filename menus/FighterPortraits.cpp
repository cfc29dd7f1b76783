/*
 * Draws a fighter's two menu pictures from its skeleton and hands them out as sprites that refer
 * to registered textures by name. Each public call goes through EnsureMade, which returns at once
 * when both textures are registered and otherwise poses the skeleton, builds one mesh and
 * rasterises it twice with different frames. If any step fails, both pictures become discs. The
 * size and neck point of the full picture are kept beside the textures in Layouts, keyed by
 * fighter id.
 */
#include "menus/FighterPortraits.h"

#include "engine/core/Log.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/render/TextureFactory.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonMesh.h"
#include "engine/ui/UiTextures.h"
#include "fighters/CharacterInfo.h"
#include "framework/anim/SkeletonAssetLoader.h"
#include "game/ConfigDataManager.h"
#include "game/ConfigFighter.h"
#include "game/GameConfig.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace FighterPortraits {

namespace {

using engine::Color32;
using engine::Vector2;
using engine::ui::Rect;
using engine::ui::UiSprite;
using engine::ui::UiTextures;
using engine::skeleton::Skeleton;

// The two factors multiply: the 240 by 400 full picture becomes a 480 by 800 texture, averaged
// down from a drawing of 960 by 1600.
constexpr int kTexelsPerPixel = 2;  // texture pixels per logical pixel
constexpr int kSupersample = 2;     // drawn pixels per texture pixel, averaged for smooth edges
constexpr const char* kPose = "idle";
constexpr float kPoseTime = 0.25f;

// What the full-body texture's user needs besides its name; the disc is square.
struct FullLayout {
    // A fraction of the picture, with y counted from the bottom edge.
    Vector2 pivot{0.5f, 0.5f};
    Vector2 size = kFullSize;
};

// Reading with [] adds a default entry for an unknown id, so callers run EnsureMade first to get
// the real one.
std::map<int, FullLayout>& Layouts() {
    static std::map<int, FullLayout> layouts;
    return layouts;
}

// The one place that builds the key: registering, the check in EnsureMade and the sprites must all
// agree on it.
std::string TextureName(const char* kind, const ConfigFighterRecord& record) {
    return std::string("Portrait/") + kind + "/" + std::to_string(record.id);
}

// The fighter as its first power level looks, standing in its idle pose; null when any part does not load.
std::unique_ptr<Skeleton> PosedSkeleton(const ConfigFighterRecord& record) {
    auto levels = record.GetLevelData();
    if (levels.empty()) return nullptr;
    auto info = engine::Resources::Load<CharacterInfo>(GameConfig::FighterConfigPath(levels.front()));
    if (!info) return nullptr;
    auto data = Corvane::Anim::SkeletonAssetLoader::Load(info->animatorController);
    if (!data) return nullptr;

    auto skeleton = std::make_unique<Skeleton>(data);
    skeleton->SetToSetupPose();
    // A skeleton without this animation stays in its setup pose instead of failing.
    if (data->FindAnimation(kPose)) {
        engine::skeleton::AnimationState state(data);
        state.SetAnimation(0, kPose, true);
        state.Update(kPoseTime);
        state.Apply(*skeleton);
    }
    // As the fighter set-up does it: every slot cleared, then the configured attachments.
    for (const auto& slot : data->slots) skeleton->SetAttachment(slot.name, "");
    for (const auto& config : info->attachmentConfigs) {
        // The parts are split at slashes: the first is skipped, the second is the slot, the third
        // the attachment, and the rest is dropped. "a/hand/fist/b" puts "fist" on "hand". An entry
        // with fewer than two slashes is passed over.
        auto first = config.find('/');
        auto second = first == std::string::npos ? first : config.find('/', first + 1);
        if (second == std::string::npos) continue;
        auto third = config.find('/', second + 1);
        skeleton->SetAttachment(config.substr(first + 1, second - first - 1),
                                config.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1));
    }
    // Has to follow the pose and the attachments, because the mesh and the bone positions read
    // afterwards depend on the world transforms.
    skeleton->UpdateWorldTransform();
    return skeleton;
}

Rect MeshBounds(const engine::skeleton::SkeletonMesh& mesh) {
    std::vector<Vector2> points;
    points.reserve(mesh.vertices_.size());
    for (const auto& v : mesh.vertices_) points.push_back({v.position.x, v.position.y});
    return Rect::Bounds(points);
}

// Draws the mesh's part inside the frame (skeleton units) onto a transparent texture of that many pixels.
std::shared_ptr<const engine::Texture> Rasterise(const engine::skeleton::SkeletonMesh& mesh, Rect frame, engine::PixelSize pixels,
                                                 const std::string& name) {
    const int drawnW = pixels.width * kSupersample, drawnH = pixels.height * kSupersample;
    engine::OffscreenRenderBackend backend({drawnW, drawnH});
    // A backend that draws nothing would give an empty picture; null makes the caller fall back to
    // the disc.
    if (!backend.DrawsAnything()) return nullptr;

    std::vector<engine::Vertex> vertices;
    vertices.reserve(mesh.vertices_.size());
    for (const auto& v : mesh.vertices_) {
        // Maps skeleton units to drawn pixels and turns y over, since rows count down from the top
        // here. In a frame 400 high from y 0, drawn 1600 high, y 400 lands on row 0 and y 100 on
        // row 1200.
        float px = (v.position.x - frame.x) / frame.width * static_cast<float>(drawnW);
        float py = (1 - (v.position.y - frame.y) / frame.height) * static_cast<float>(drawnH);
        vertices.push_back({{px, py}, Color32::From(v.color), v.uv});
    }
    std::vector<int> indices(mesh.indices_.begin(), mesh.indices_.end());
    backend.BeginFrame();
    backend.Clear({0, 0, 0, 0});
    backend.DrawTriangles(nullptr, engine::BlendMode::Alpha, vertices, indices);
    backend.EndFrame();

    // Box filter with alpha weights, so transparent black does not darken the edges.
    std::vector<Color32> out(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
    constexpr int kSamples = kSupersample * kSupersample;
    for (int row = 0; row < pixels.height; ++row)
        for (int x = 0; x < pixels.width; ++x) {
            // Colours are summed times their alpha and divided by the alpha sum. One opaque white
            // sample among three clear ones gives 255 for each colour and an alpha of 255 / 4 =
            // 63. The largest sum, 4 * 255 * 255 = 260100, fits an int.
            int r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSupersample; ++sy)
                for (int sx = 0; sx < kSupersample; ++sx) {
                    // ReadPixel counts rows from the bottom, the texture from the top.
                    Color32 c = backend.ReadPixel(x * kSupersample + sx, drawnH - 1 - (row * kSupersample + sy));
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            Color32& o = out[static_cast<std::size_t>(row) * static_cast<std::size_t>(pixels.width) + static_cast<std::size_t>(x)];
            // The check also keeps a fully clear block from dividing by zero.
            if (a > 0) o = {static_cast<std::uint8_t>(r / a), static_cast<std::uint8_t>(g / a), static_cast<std::uint8_t>(b / a),
                            static_cast<std::uint8_t>(a / kSamples)};
            else o = {0, 0, 0, 0};
        }
    return engine::Texture::Create(pixels.width, pixels.height, std::move(out), name);
}

engine::PixelSize TexelsOf(Vector2 size) {
    return {static_cast<int>(size.x) * kTexelsPerPixel, static_cast<int>(size.y) * kTexelsPerPixel};
}

// Full body: the whole figure with a small margin, feet on the bottom edge, widened or heightened to the
// picture's shape.
Rect FullFrame(Rect body) {
    // The larger of the two heights wins, so the figure fits both ways. At an aspect of 0.6, a
    // body 200 by 380 gives a height of 395.2 from its own height, while one 300 by 300 gives 520
    // from its width.
    float aspect = kFullSize.x / kFullSize.y;
    float height = std::max(body.height * 1.04f, body.width * 1.04f / aspect);
    float width = height * aspect;
    return {body.center().x - width / 2, body.y - height * 0.01f, width, height};
}

// Head and shoulders: a square below the top of the figure, centred on the head.
Rect AvatarFrame(Rect body, Vector2 head) {
    // For a figure 400 high the square is 160 wide and reaches from 8 above the top to 152 below
    // it.
    float side = body.height * 0.4f;
    return {head.x - side / 2, body.yMax() + body.height * 0.02f - side, side, side};
}

// Both pictures of a fighter at once: they share the posed skeleton.
bool Render(const ConfigFighterRecord& record) {
    auto skeleton = PosedSkeleton(record);
    if (!skeleton) return false;
    engine::skeleton::SkeletonMesh mesh;
    mesh.Build(*skeleton, 0);
    if (mesh.indices_.empty()) return false;
    Rect body = MeshBounds(mesh);
    const auto* headBone = skeleton->FindBone("head");
    const auto* neckBone = skeleton->FindBone("neck");
    // Without a head bone the avatar centres on the body, and without a neck bone the neck is
    // taken at three quarters of the height.
    Vector2 head = headBone ? headBone->WorldPosition() : body.center();
    Vector2 neck = neckBone ? neckBone->WorldPosition() : Vector2{body.center().x, body.y + body.height * 0.75f};

    Rect full = FullFrame(body);
    auto fullTexture = Rasterise(mesh, full, TexelsOf(kFullSize), TextureName("Full", record));
    auto avatarTexture = Rasterise(mesh, AvatarFrame(body, head), TexelsOf(kAvatarSize), TextureName("Avatar", record));
    // Nothing is registered until both pictures exist, so a failure leaves no half-made pair
    // behind.
    if (!fullTexture || !avatarTexture) return false;
    UiTextures::Register(TextureName("Full", record), fullTexture);
    UiTextures::Register(TextureName("Avatar", record), avatarTexture);
    // The neck becomes a fraction of the frame: 300 above the bottom of a frame 400 high is 0.75.
    Layouts()[record.id] = {{(neck.x - full.x) / full.width, (neck.y - full.y) / full.height}, kFullSize};
    return true;
}

// A disc in the fighter's card colour stands in when the skeleton does not load.
void RegisterDisc(const ConfigFighterRecord& record, const char* kind, Vector2 size) {
    // The shorter side sets the diameter, so the full picture's disc is 480 texels across, not
    // 800.
    int diameter = static_cast<int>(std::min(size.x, size.y)) * kTexelsPerPixel;
    UiTextures::Register(TextureName(kind, record), engine::TextureFactory::Circle(diameter, record.BackgroundColor, 0.1f));
}

void EnsureMade(const ConfigFighterRecord& record) {
    // Discs count as made too, so a fighter that failed to load is not tried again while they stay
    // registered.
    if (UiTextures::IsRegistered(TextureName("Full", record)) && UiTextures::IsRegistered(TextureName("Avatar", record))) return;
    if (Render(record)) return;
    engine::Log::Warning("Fighter picture drawn as a disc: {}", record.name);
    RegisterDisc(record, "Full", kFullSize);
    RegisterDisc(record, "Avatar", kAvatarSize);
    // The disc is square, so its size is 240 by 240; the usual 240 by 400 would stretch it.
    Layouts()[record.id] = {{0.5f, 0.5f}, {kFullSize.x, kFullSize.x}};
}

UiSprite SpriteOf(const ConfigFighterRecord& record, const char* kind, Vector2 size) {
    EnsureMade(record);
    UiSprite sprite;
    sprite.texture = TextureName(kind, record);
    sprite.size = size;
    return sprite;
}

}  // namespace

UiSprite Avatar(const ConfigFighterRecord& record) { return SpriteOf(record, "Avatar", kAvatarSize); }
UiSprite AvatarFull(const ConfigFighterRecord& record) {
    // Needed before the size is read: the argument is worked out before SpriteOf makes the
    // pictures, and a disc's size differs from the default.
    EnsureMade(record);
    return SpriteOf(record, "Full", Layouts()[record.id].size);
}

Vector2 FullPivot(const ConfigFighterRecord& record) {
    EnsureMade(record);
    return Layouts()[record.id].pivot;
}

}  // namespace FighterPortraits

bool FighterPortraits::ShowAvatarFull(engine::ui::Image* image, int id) {
    const auto& table = ConfigDataManager::configFighter;
    const ConfigFighterRecord* record = table ? table->GetRecord(id) : nullptr;
    // Covers both an absent table and an unknown id. A known id returns true even when there is no
    // image to fill.
    if (!record) return false;
    if (image) image->sprite = AvatarFull(*record);
    return true;
}
