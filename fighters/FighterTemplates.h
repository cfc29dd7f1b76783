#pragma once
// The two fighter templates, built in code: the player's fighter on the "PLAYER" layer and the computer's on
// "NPC", each with its body (hurt box, physics capsule), attack box, shadow and after-image.

namespace engine {
class GameObject;
}

class FighterTemplates {
public:
    static constexpr const char* Player = "Characters/PLAYER";
    static constexpr const char* Npc = "Characters/NPC";

    // Body size of every fighter: the rig stands 36 units tall at fighter scale, its root 17 above the feet.
    static constexpr float BodyWidth = 12;
    static constexpr float BodyHeight = 34;
    static constexpr float AttackBoxHeight = 20;
    static constexpr float ShadowScale = 1;

    static void Register();
    // The white glow over a fighter's skeleton: sprites named "... white tex", clear and off until a special
    // move fades them in.
    static void AddWhiteGlow(engine::GameObject* skeleton);
};
