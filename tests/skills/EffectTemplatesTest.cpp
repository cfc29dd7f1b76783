/*
 * Checks the registered effect templates from two sides. One test gathers every effect path named
 * in the CharacterInfo files, adds the prefabs that a default FighterEffectSpam carries, and asks
 * Resources whether each has a template. The other instantiates each path from EffectTemplatePaths
 * and ticks until the object has gone. Both rely on the fixture's constructor, which registers the
 * templates before a test body runs.
 */
#include "support/EngineFixture.h"

#include "BuildInfo.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "fighters/FighterEffectSpam.h"
#include "skills/AutoDestroyFX.h"
#include "skills/EffectTemplates.h"

#include <filesystem>
#include <regex>
#include <set>
#include <string>

namespace {

// Every effect template a fighter definition names.
std::set<std::string> EffectsNamedByFighters() {
    std::set<std::string> names;
    // Group 1 holds the path without its quotes. The match runs up to the next quote, so the text
    // is scanned as plain text and no JSON structure is needed.
    const std::regex effect(R"re("(Effects/[^"]+)")re");
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(engine::build::kAssetDir) / "CharacterInfo")) {
        auto text = engine::Resources::ReadText(entry.path());
        if (!text) continue;
        for (std::sregex_iterator it(text->begin(), text->end(), effect), end; it != end; ++it) names.insert((*it)[1].str());
    }
    return names;
}

class EffectTemplatesTest : public testsupport::EngineFixture {
protected:
    EffectTemplatesTest() { RegisterEffectTemplates(); }
};

TEST_F(EffectTemplatesTest, EveryEffectAFighterNamesIsRegistered) {
    std::set<std::string> named = EffectsNamedByFighters();
    // Files that cannot be read are skipped silently, so without this check an empty set would let
    // the loop below pass having tested nothing.
    ASSERT_FALSE(named.empty());
    for (const std::string& name : named) EXPECT_TRUE(engine::Resources::HasTemplate(name)) << name;

    FighterEffectSpam defaults;
    for (const FighterEffectItem* item : {&defaults.superAuraFx, &defaults.jumpFXPrefab, &defaults.moveFXPrefab,
                                          &defaults.smokeFXPrefab, &defaults.dashForwardFXPrefab, &defaults.dashBackFXPrefab,
                                          &defaults.groundSmash, &defaults.blockFxPrefab, &defaults.wallHitFX})
        EXPECT_TRUE(engine::Resources::HasTemplate(item->prefab)) << item->prefab;
}

TEST_F(EffectTemplatesTest, EveryTemplateDrawsAndRemovesItselfInBoundedTime) {
    // 240 frames, at 60 to the second.
    constexpr int kMostFrames = 4 * 60;  // the longest effect lives under 4 s
    for (std::string_view path : EffectTemplatePaths()) {
        SCOPED_TRACE(path);
        engine::GameObject* fx = engine::Resources::Instantiate(path);
        ASSERT_NE(fx, nullptr);
        EXPECT_NE(fx->GetComponent<AutoDestroyFX>(), nullptr);
        EXPECT_FALSE(fx->GetComponentsInChildren<engine::Renderer>().empty());
        fx->transform()->SetLocalScale(fx->transform()->localScale() * FighterEffectSpam::kSpawnScale);
        // The Ref turns false once the object is destroyed. The raw pointer must not be used after
        // the ticking starts.
        engine::Ref<engine::GameObject> alive(fx);
        EXPECT_TRUE(TickUntil([&] { return !alive; }, kMostFrames));
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
