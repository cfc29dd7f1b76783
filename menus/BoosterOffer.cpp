/*
 * Turns the booster state in GameData into what a screen shows, and carries out the button's
 * action. LookOf picks the state, ButtonLabel words it, and the header's Use template branches on
 * the same state to arm a booster or offer a video.
 */
#include "menus/BoosterOffer.h"

#include "game/AudioManager.h"
#include "game/GameData.h"

namespace BoosterOffer {

Look LookOf(BoosterType type) {
    GameData& data = GameData::I();
    // Tested before ownership, so an enabled booster shows as Armed whatever number remains.
    if (data.IsBoosterEnabled(type)) return Look::Armed;
    return data.HasBooster(type) ? Look::Ready : Look::Watch;
}

std::string RemainLabel(BoosterType type) {
    GameData& data = GameData::I();
    return data.IsPermanentBooster(type) ? std::string() : "Remain:" + std::to_string(data.GetBoosterNum(type));
}

const char* ButtonLabel(Look look) {
    switch (look) {
        case Look::Armed: return "Enabled";
        case Look::Ready: return "Use";
        case Look::Watch: break;
    }
    return "Watch Ads For Free Booster";
}

void PlayClick() { AudioManager::I()->PlaySound(MenuSoundIndex::CLICK); }

void GrantVideoBoosters(BoosterType type) {
    // The three boosters are added before one is armed, so a player who had none has one to use.
    GameData::I().GainBooster(type, kBoostersPerVideo);
    GameData::I().UseBooster(type);
}

void Arm(BoosterType type) { GameData::I().UseBooster(type); }

}  // namespace BoosterOffer
