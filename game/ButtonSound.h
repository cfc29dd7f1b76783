#pragma once
// The sound a button makes when clicked, through the menu sound player (so the sound setting holds).
// Layouts give it as the behaviour "sound": a menu sound name, CLICK when left empty.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/SoundVocabulary.h"

class ButtonSound : public engine::Behaviour {
public:
    static constexpr const char* kBehaviour = "sound";

    MenuSoundIndex Sound = MenuSoundIndex::CLICK;

    // Makes "sound" known to the layout builder.
    static void RegisterBehaviour();

    void Awake() override;

private:
    engine::Subscription click_;
};
