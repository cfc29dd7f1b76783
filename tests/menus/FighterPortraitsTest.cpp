/*
 * Checks generated fighter pictures by reading single pixels back from their textures. A test
 * builds a record in code, asks FighterPortraits for the full picture and the avatar, and finds
 * each texture in UiTextures under the name the sprite carries. One test covers a fighter whose
 * definition loads, the other the plain disc used when it does not.
 */
#include "support/EngineFixture.h"

#include "engine/ui/UiTextures.h"
#include "game/ConfigFighter.h"
#include "menus/FighterPortraits.h"

#include <cmath>

namespace {

using engine::ui::UiTextures;

class FighterPortraitsTest : public testsupport::EngineFixture {
protected:
    // The texture registry is shared, so it is emptied to keep a picture from one test out of the
    // next.
    ~FighterPortraitsTest() override { UiTextures::Clear(); }

    static ConfigFighterRecord Record(int id, const char* levels) {
        ConfigFighterRecord record;
        record.id = id;
        record.name = "Test";
        record.level_data = levels;
        record.BackgroundColor = {0.2f, 0.4f, 0.8f, 1};
        return record;
    }
    // Fractions run from 0 to 1 over the last valid index: in a texture 101 wide, 0.5 reads column
    // 50 and 1 reads column 100.
    static engine::Color32 Pixel(const engine::ui::UiSprite& sprite, engine::Vector2 fraction) {
        auto texture = UiTextures::Find(sprite.texture);
        if (!texture) return {};
        return texture->GetPixel(static_cast<int>(std::floor(fraction.x * static_cast<float>(texture->width() - 1))),
                                 static_cast<int>(std::floor(fraction.y * static_cast<float>(texture->height() - 1))));
    }
};

TEST_F(FighterPortraitsTest, DrawsTheFighterFromItsSkeletonOnAClearGroundOnce) {
    ConfigFighterRecord record = Record(900, "Aren_1,Aren_2");
    auto full = FighterPortraits::AvatarFull(record);
    auto avatar = FighterPortraits::Avatar(record);
    EXPECT_EQ(full.texture, "Portrait/Full/900");
    EXPECT_EQ(avatar.texture, "Portrait/Avatar/900");
    EXPECT_EQ(full.size, FighterPortraits::kFullSize);

    engine::Vector2 neck = FighterPortraits::FullPivot(record);
    EXPECT_GT(neck.y, 0.6f);
    EXPECT_LT(neck.y, 0.95f);
    EXPECT_EQ(Pixel(full, neck).a, 255) << "the body is drawn at the neck";
    bool feet = false;
    // Scans a row near the bottom, since where the feet stand across the width is not fixed.
    for (float x = 0; x <= 1; x += 0.02f) feet = feet || Pixel(full, {x, 0.03f}).a == 255;
    EXPECT_TRUE(feet) << "the feet stand on the bottom edge";
    for (engine::Vector2 corner : {engine::Vector2{0, 0}, engine::Vector2{1, 1}}) {
        EXPECT_EQ(Pixel(full, corner).a, 0);
        EXPECT_EQ(Pixel(avatar, corner).a, 0);
    }
    EXPECT_EQ(Pixel(avatar, {0.5f, 0.6f}).a, 255) << "the head fills the avatar's middle";

    auto first = UiTextures::Find(full.texture);
    FighterPortraits::AvatarFull(record);
    // Compares the texture object itself, so drawing an equal picture again would fail.
    EXPECT_EQ(UiTextures::Find(full.texture), first) << "made once";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FighterPortraitsTest, AFighterWhoseDefinitionDoesNotLoadGetsADiscInItsColour) {
    ConfigFighterRecord record = Record(901, "NoSuchFighter_1");
    auto full = FighterPortraits::AvatarFull(record);
    EXPECT_EQ(full.size.x, full.size.y) << "a round picture is square";
    EXPECT_EQ(Pixel(full, {0.5f, 0.5f}), engine::Color32::From(record.BackgroundColor));
    EXPECT_EQ(Pixel(FighterPortraits::Avatar(record), {0.02f, 0.02f}).a, 0);
    EXPECT_FALSE(warnings.empty());
}

}  // namespace
