#pragma once
// The battle HUD as the fighters feed it.

class BattleMenu {
public:
    // left: the player's side landed the hit.
    static void OnHitCount(bool /*left*/) {}
};
