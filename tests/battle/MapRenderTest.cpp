/*
 * Renders each registered map at the widest zoom and samples pixels from the extreme camera
 * positions, looking for the clear colour. The camera positions are derived from each map's own
 * extents, so a new map is covered as soon as its template is registered.
 */
#include "battle/MapInfo.h"
#include "battle/MapTemplates.h"
#include "engine/resources/Resources.h"
#include "../engine/render/RenderFixture.h"

#include <string>

namespace {

using rendertest::kBackground;

class MapRenderTest : public rendertest::RenderFixture {};

// At the widest zoom, with the view pushed into each corner the battle camera allows, the scenery covers the
// whole screen: no clear colour shows through.
TEST_F(MapRenderTest, SceneryCoversEveryViewTheCameraCanReach) {
    RegisterMapTemplates();
    camera->orthographicSize = 70;
    for (std::string_view path : MapTemplatePaths()) {
        SCOPED_TRACE(path);
        engine::GameObject* map = engine::Resources::Instantiate(path);
        auto* info = map->GetComponent<MapInfo>();
        float halfWidth = camera->orthographicSize * camera->aspect();
        // Puts the lower edge of the view 60 below the ground line: with ground at -40 and a half
        // height of 70 the camera stands at -30 and sees down to -100.
        float lowY = info->ground - 60 + camera->orthographicSize;
        // Here the upper edge of the view lies exactly on the sky limit.
        float highY = info->sky - camera->orthographicSize;
        const engine::Vector2 views[] = {{info->left + halfWidth, lowY}, {info->right - halfWidth, lowY},
                                         {info->left + halfWidth, highY}, {info->right - halfWidth, highY}};
        for (engine::Vector2 view : views) {
            camera->transform()->SetPosition({view.x, view.y, -30});
            Tick(2);
            // The four corners, one pixel in from the edge, and the centre. Gaps in the scenery
            // show first in the corners of an extreme view.
            for (engine::Vector2 pixel : {engine::Vector2{1, 1}, {1278, 1}, {1, 718}, {1278, 718}, {640, 360}}) {
                SCOPED_TRACE(std::to_string(view.x) + "," + std::to_string(view.y) + " at " + std::to_string(pixel.x) + "," +
                             std::to_string(pixel.y));
                // Near allows a difference of 2, so scenery painted almost in the clear colour
                // would fail here as well.
                EXPECT_FALSE(rendertest::Near(AtScreen(pixel), kBackground, 2));
            }
        }
        if (path == MapTemplatePaths().front()) {
            camera->transform()->SetPosition({0, lowY, -30});
            Tick(2);
            backend.SavePng("/tmp/kiclash-map.png");
        }
        // Removed before the next map is made, or its scenery could fill gaps in the one that
        // follows.
        engine::Destroy(map);
        Tick();
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
