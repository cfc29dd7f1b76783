#pragma once
// The battle HUD as the fighters feed it.

class BattleMenu {
public:
    // left: the player's side landed the hit.
    static void OnHitCount(bool /*left*/) {}
    // The end-of-match banners that open the result popups.
    static void ActEndFight(bool /*isWin*/) {}
};
