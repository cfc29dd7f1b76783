/*
 * Builds battle maps in code from a table of styles. RegisterMapTemplates hands the resources one
 * builder per table row; when a builder runs, BuildMap creates a root object, hangs the scenery
 * layers under it and then adds a MapInfo that receives the row's extents, the ground object and
 * the spawn points. Sizes and positions derive from the row, so a new map needs only a new row.
 */
#include "battle/MapTemplates.h"

#include "battle/MapInfo.h"
#include "battle/MovingCloud.h"
#include "battle/MovingForgeGround.h"
#include "battle/Parallax.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureFactory.h"
#include "engine/resources/Resources.h"

#include <cstdint>
#include <string>

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kBackground = "Background";
constexpr float kGroundDepth = 80;   // the ground strip reaches this far below the ground line
// Map1 is playable from -320 to 320, so its scenery spans -620 to 620, a width of 1240.
constexpr float kMargin = 300;       // scenery runs past the playable ends so zoomed-out views stay covered
constexpr float kSpawnShare = 0.3f;  // spawn points sit this share of the way to each end

// One map's look and extents. Left must be below right and ground below sky, since widths and
// heights are taken as plain differences. The path has to view text that lives as long as the
// program, because MapTemplatePaths gives the views out.
struct MapStyle {
    std::string_view path;
    float left, right, ground, sky;
    Color skyLow, skyHigh;
    Color haze;
    Color far, near;
    Color groundTop, groundBottom;
    Color cloud;
    float farPeak, nearPeak;  // hill heights above the ground line
    std::uint32_t seed;
};

// Built on the first call and kept until the program ends. The registered builders hold references
// to these rows, so the table must stay constant and must be returned by reference.
const std::vector<MapStyle>& Styles() {
    static const std::vector<MapStyle> styles{
        {.path = "Map/Map1", .left = -320, .right = 320, .ground = -40, .sky = 120,
         .skyLow = {0.62f, 0.84f, 1}, .skyHigh = {0.18f, 0.45f, 0.86f}, .haze = {1, 1, 1, 0.25f}, .far = {0.35f, 0.55f, 0.62f},
         .near = {0.26f, 0.6f, 0.3f}, .groundTop = {0.36f, 0.7f, 0.28f}, .groundBottom = {0.3f, 0.2f, 0.12f}, .cloud = {1, 1, 1, 1},
         .farPeak = 110, .nearPeak = 45, .seed = 11},
        {.path = "Map/Map2", .left = -360, .right = 360, .ground = -40, .sky = 125,
         .skyLow = {1, 0.86f, 0.6f}, .skyHigh = {0.95f, 0.55f, 0.3f}, .haze = {1, 0.9f, 0.7f, 0.3f}, .far = {0.75f, 0.52f, 0.35f},
         .near = {0.66f, 0.45f, 0.28f}, .groundTop = {0.9f, 0.75f, 0.48f}, .groundBottom = {0.55f, 0.38f, 0.2f}, .cloud = {1, 0.95f, 0.88f, 1},
         .farPeak = 90, .nearPeak = 35, .seed = 22},
        {.path = "Map/Map3", .left = -300, .right = 300, .ground = -50, .sky = 130,
         .skyLow = {0.78f, 0.74f, 1}, .skyHigh = {0.38f, 0.3f, 0.75f}, .haze = {1, 1, 1, 0.35f}, .far = {0.6f, 0.58f, 0.82f},
         .near = {0.82f, 0.74f, 0.55f}, .groundTop = {0.92f, 0.88f, 0.8f}, .groundBottom = {0.5f, 0.45f, 0.4f}, .cloud = {1, 1, 1, 1},
         .farPeak = 120, .nearPeak = 55, .seed = 33},
        {.path = "Map/Map4", .left = -340, .right = 340, .ground = -40, .sky = 110,
         .skyLow = {0.55f, 0.12f, 0.08f}, .skyHigh = {0.12f, 0.05f, 0.08f}, .haze = {1, 0.5f, 0.2f, 0.25f}, .far = {0.3f, 0.12f, 0.1f},
         .near = {0.2f, 0.1f, 0.09f}, .groundTop = {0.35f, 0.2f, 0.16f}, .groundBottom = {0.9f, 0.3f, 0.05f}, .cloud = {0.4f, 0.35f, 0.35f, 1},
         .farPeak = 100, .nearPeak = 40, .seed = 44},
        // The grassland in winter.
        {.path = "Map/Map5", .left = -320, .right = 320, .ground = -40, .sky = 120,
         .skyLow = {0.86f, 0.92f, 1}, .skyHigh = {0.5f, 0.62f, 0.8f}, .haze = {1, 1, 1, 0.4f}, .far = {0.7f, 0.78f, 0.88f},
         .near = {0.85f, 0.9f, 0.96f}, .groundTop = {0.97f, 0.98f, 1}, .groundBottom = {0.6f, 0.66f, 0.75f}, .cloud = {0.95f, 0.97f, 1, 1},
         .farPeak = 110, .nearPeak = 45, .seed = 55},
        // The same peaks on a festive winter night, for the winter event and the settings' choice.
        {.path = "Map/Map5_noel", .left = -320, .right = 320, .ground = -40, .sky = 120,
         .skyLow = {0.32f, 0.22f, 0.5f}, .skyHigh = {0.05f, 0.06f, 0.2f}, .haze = {1, 0.85f, 0.9f, 0.3f}, .far = {0.25f, 0.3f, 0.48f},
         .near = {0.78f, 0.84f, 0.95f}, .groundTop = {0.98f, 0.98f, 1}, .groundBottom = {0.55f, 0.6f, 0.75f}, .cloud = {0.9f, 0.9f, 1, 1},
         .farPeak = 110, .nearPeak = 45, .seed = 66},
    };
    return styles;
}

// The position is local to the parent, so a whole map moves with its root.
engine::GameObject* Child(engine::Transform* parent, const char* name, Vector3 at) {
    engine::GameObject* child = engine::CreateGameObject(name, parent);
    child->transform()->SetLocalPosition(at);
    return child;
}

engine::ShapeRenderer* AddShape(engine::GameObject* object, ShapeKind kind, Vector2 size, Color color, int order) {
    auto* shape = object->AddComponent<engine::ShapeRenderer>();
    shape->kind_ = kind;
    shape->size_ = size;
    shape->SetColor(color);
    shape->SetSortingLayerName(kBackground);
    shape->SetSortingOrder(order);
    return shape;
}

// Stretches a texture of whatever size to the wanted world size through the object's scale, so
// children added to this object would be stretched too.
engine::SpriteRenderer* AddSprite(engine::GameObject* object, std::shared_ptr<const engine::Texture> texture,
                                  Vector2 pivot, Vector2 worldSize, int order) {
    // At one pixel per unit the sprite's world size equals its pixel size. The 8 by 32 ground
    // texture shown at 1240 by 80 therefore gets a scale of 155 by 2.5.
    auto sprite = engine::Sprite::Create(std::move(texture), pivot, 1);
    Vector2 pixels = sprite->worldSize();
    object->transform()->SetLocalScale({worldSize.x / pixels.x, worldSize.y / pixels.y, 1});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->SetSortingLayerName(kBackground);
    renderer->SetSortingOrder(order);
    return renderer;
}

float SceneryWidth(const MapStyle& s) { return s.right - s.left + 2 * kMargin; }
float CentreX(const MapStyle& s) { return (s.left + s.right) / 2; }

void AddSky(engine::Transform* root, const MapStyle& s) {
    // The margin is added above and below: sky 120 and ground -40 give 160 + 600 = 760.
    float height = s.sky - s.ground + 2 * kMargin;
    auto* sky = AddShape(Child(root, "Sky", {CentreX(s), (s.sky + s.ground) / 2, 10}), ShapeKind::Rectangle,
                         {SceneryWidth(s), height}, Color::White(), 0);
    sky->fill_ = engine::ShapeFill::LinearGradient;
    sky->gradientFrom_ = s.skyLow;
    sky->gradientTo_ = s.skyHigh;
}

void AddHaze(engine::Transform* root, const MapStyle& s) {
    engine::GameObject* haze = Child(root, "Haze", {CentreX(s), s.sky - 20, 9});
    // The noise runs from fully transparent white to the haze colour, whose own alpha limits how
    // dense the haze gets. This is the one place that uses the style's seed.
    auto texture = engine::TextureFactory::Noise(128, 32, s.seed, 16, Color{1, 1, 1, 0}, s.haze);
    AddSprite(haze, std::move(texture), {0.5f, 0.5f}, {SceneryWidth(s), 60}, 1);
    haze->AddComponent<Parallax>()->speed = 0.02f;
}

// A hill line as a polygon: peaks alternate in height so neighbouring maps look apart.
void AddHills(engine::Transform* root, const MapStyle& s, const char* name, float peak, Color color, int order,
              Vector3 follow, float z) {
    // The object sits on the ground line at the map's centre, so the points below are offsets from
    // there and y 0 is the ground.
    engine::GameObject* hills = Child(root, name, {CentreX(s), s.ground, z});
    auto* shape = AddShape(hills, ShapeKind::Polygon, {1, 1}, color, order);
    float width = SceneryWidth(s);
    constexpr int kPeaks = 7;
    shape->points_.push_back({-width / 2, 0});
    // Fifteen points for seven peaks: even steps are valleys, odd steps are peaks, and the line
    // starts and ends in a valley.
    for (int i = 0; i <= kPeaks * 2; ++i) {
        float x = -width / 2 + width * static_cast<float>(i) / (kPeaks * 2);
        // With a peak of 110 the valleys lie at 38.5 and the peaks take turns at 110 (i = 1, 5, 9,
        // 13) and 77 (i = 3, 7, 11).
        float y = i % 2 == 0 ? peak * 0.35f : peak * (i % 4 == 1 ? 1.0f : 0.7f);
        shape->points_.push_back({x, y});
    }
    // Together with the first point this brings the outline back to the ground line, which closes
    // the shape along its base.
    shape->points_.push_back({width / 2, 0});
    auto* mover = hills->AddComponent<MovingForgeGround>();
    mover->MovingPercent = follow;
}

void AddCloud(engine::Transform* root, const MapStyle& s, const char* name, float x, float y, float seconds) {
    engine::GameObject* cloud = Child(root, name, {x, y, 8});
    // Three ellipses 26 wide and 14 apart overlap by 12 and form one cloud 54 wide, with the
    // middle puff raised by 4.
    for (float dx : {-14.0f, 0.0f, 14.0f}) {
        engine::GameObject* puff = Child(cloud->transform(), "Puff", {dx, dx == 0 ? 4.0f : 0.0f, 0});
        AddShape(puff, ShapeKind::Ellipse, {26, 16}, s.cloud, 2);
    }
    // The target hangs under the map root and not under the cloud, otherwise it would travel along
    // with it. It lies half a margin past the playable end, at 470 for a right end of 320, still
    // inside the scenery.
    engine::GameObject* end = Child(root, "CloudEnd", {s.right + kMargin / 2, y, 8});
    auto* mover = cloud->AddComponent<MovingCloud>();
    mover->TargetPoint = end->transform();
    mover->MovingTime = seconds;
}

engine::GameObject* AddGround(engine::Transform* root, const MapStyle& s) {
    engine::GameObject* ground = Child(root, "MapGround", {CentreX(s), s.ground, 5});
    auto texture = engine::TextureFactory::LinearGradient(8, 32, s.groundBottom, s.groundTop);
    // The pivot at the top centre puts the strip's upper edge on the ground line and lets it hang
    // down by kGroundDepth. MapInfo measures that lower edge to extend its bounds, so a change of
    // pivot or depth changes the map's bounds as well.
    AddSprite(ground, std::move(texture), {0.5f, 1}, {SceneryWidth(s), kGroundDepth}, 5);
    return ground;
}

// Layers are added from back to front. The sorting order rises from 0 for the sky to 5 for the
// ground while z falls from 10 to 5, and a new layer should keep both in step.
engine::GameObject* BuildMap(engine::Transform* parent, const MapStyle& s) {
    // Keeps what follows the first slash: "Map/Map5_noel" becomes "Map5_noel". Without a slash,
    // npos + 1 wraps to 0 and the whole path is the name.
    std::string name(s.path.substr(s.path.find('/') + 1));
    engine::GameObject* root = engine::CreateGameObject(name, parent);
    engine::Transform* t = root->transform();
    AddSky(t, s);
    AddHaze(t, s);
    // The far hills take a larger share of the camera's movement than the near ones, 0.7 against
    // 0.35 sideways, so they shift less across the view and look more distant.
    AddHills(t, s, "Far", s.farPeak, s.far, 3, {0.7f, 0.5f, 0}, 7);
    AddCloud(t, s, "Cloud1", s.left * 0.5f, s.sky - 30, 40);
    AddCloud(t, s, "Cloud2", s.right * 0.6f, s.sky - 55, 55);
    AddHills(t, s, "Near", s.nearPeak, s.near, 4, {0.35f, 0.2f, 0}, 6);
    engine::GameObject* ground = AddGround(t, s);
    // The fields are filled in after the component is added; MapInfo's Start computes the bounds
    // from them again and sizes the colliders.
    auto* info = root->AddComponent<MapInfo>();
    info->left = s.left;
    info->right = s.right;
    info->ground = s.ground;
    info->sky = s.sky;
    info->MapGround = ground;
    // Measured from x 0: ends at -320 and 320 put the fighters at -96 and 96, on the ground line.
    info->p1SpawmPoint = Child(t, "P1Spawn", {s.left * kSpawnShare, s.ground, 0})->transform();
    info->p2SpawmPoint = Child(t, "P2Spawn", {s.right * kSpawnShare, s.ground, 0})->transform();
    return root;
}

}  // namespace

void RegisterMapTemplates() {
    // Capturing by reference works because the rows live in the static table; a copy made by the
    // loop would be gone when the builder runs.
    for (const MapStyle& style : Styles())
        engine::Resources::RegisterTemplate(std::string(style.path),
                                            [&style](engine::Transform* parent) { return BuildMap(parent, style); });
}

// Derived from the same table as the registration, so the two lists cannot drift apart.
const std::vector<std::string_view>& MapTemplatePaths() {
    static const std::vector<std::string_view> paths = engine::PathsOf(Styles());
    return paths;
}
