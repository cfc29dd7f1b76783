#pragma once
// Two shipped fighters on the test floor exchanging combos, the player's by touch input and the computer's
// through its input record: the reference the fighting benchmarks compare against. Fighters are refilled
// before they could die, so the exchange runs as long as it is stepped.

#include "support/FighterFloor.h"

namespace benchsupport {

class FighterExchange {
public:
    static constexpr int kPressEvery = 12;  // frames between presses of each side

    explicit FighterExchange(engine::Application& app) : app_(app), floor_(app) {
        floor_.Start(floor_.ShippedLevels({"Aren_1"}), floor_.ShippedLevels({"Astra_1"}), -8, 8);
        playerHP_ = floor_.player->HP();
        npcHP_ = floor_.npc->HP();
    }

    bool Ready() const { return floor_.player->Animator() && floor_.npc->Animator(); }

    void Step() {
        if (frame_ % kPressEvery == 0) floor_.Tap("ATK");
        floor_.NpcInput().attack = frame_ % kPressEvery == kPressEvery / 2;
        app_.Tick(testsupport::FighterFloor::kFrameStep);
        dealt_ += TakeDamageAndKeepAlive(floor_.player, playerHP_) + TakeDamageAndKeepAlive(floor_.npc, npcHP_);
        ++frame_;
    }

    // Both sides landing blows shows the exchange really runs.
    double DamagePerFrame() const { return frame_ ? dealt_ / frame_ : 0; }

private:
    // Refills a fighter before it could die; returns the damage it took since the last call.
    static int TakeDamageAndKeepAlive(BaseCharacter* f, int& lastHP) {
        int taken = lastHP - f->HP();
        if (f->HP() < f->maxHP() / 4) f->SetHP(f->maxHP());
        lastHP = f->HP();
        return taken;
    }

    engine::Application& app_;
    testsupport::FighterFloor floor_;
    int playerHP_ = 0, npcHP_ = 0;
    int frame_ = 0;
    double dealt_ = 0;
};

}  // namespace benchsupport
