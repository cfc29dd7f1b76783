#pragma once
// The game's menu scene with its tables loaded on a fresh profile: the first launch's policy popup is open
// and the start-up waits on it, so nothing else opens meanwhile.

#include "support/GameFixture.h"

#include "engine/ui/UiTextures.h"
#include "framework/ui/CanvasManager.h"
#include "game/ConfigDataManager.h"

namespace testsupport {

class MenuSceneFixture : public GameFixture {
protected:
    ~MenuSceneFixture() override { engine::ui::UiTextures::Clear(); }

    void SetUp() override {
        StartGame();
        ASSERT_TRUE(TickUntil(
            [] { return ConfigDataManager::I()->InitDone() && Corvane::UI::CanvasManager::I()->IsOpen("Popup/PolicyPopup"); }, 600));
    }
};

}  // namespace testsupport
