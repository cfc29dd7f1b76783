/*
 * Turns a layout's "sound" entry into a component that listens to the button on its own element
 * and plays a menu sound on click.
 */
#include "game/ButtonSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/ui/UiBehaviours.h"
#include "game/AudioManager.h"
#include "game/SoundRecords.h"

#include <nlohmann/json.hpp>

void ButtonSound::RegisterBehaviour() {
    Corvane::UI::UiBehaviours::Register(kBehaviour, [](engine::GameObject* element, const nlohmann::json& fields, const std::string& where) {
        auto* sound = element->AddComponent<ButtonSound>();
        // Fields that are not a string, such as an empty object, leave CLICK in place.
        if (!fields.is_string()) return;
        try {
            sound->Sound = fields.get<MenuSoundIndex>();
        } catch (const std::exception&) {
            engine::Log::Error("{} has a wrong sound", where);
        }
    });
}

void ButtonSound::Awake() {
    auto* button = GetComponent<engine::ui::Button>();
    if (!button) return;
    // Sound is read at the click, not here, so a value written after AddComponent still counts.
    click_ = button->onClick_.Subscribe([this] { AudioManager::I()->PlaySound(Sound); });
}
