#pragma once
// Shared set-up of the sound player tests: a fresh profile and resource cache, and the profile's two
// sound settings switched directly.

#include "support/EngineFixture.h"

#include "engine/resources/Resources.h"
#include "game/GameData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace audiotest {

inline void SetSettings(bool sound, bool music) {
    GameData::I().SetData(nlohmann::json{{"SoundStatus", sound}, {"MusicStatus", music}}.dump());
}

class AudioFixture : public testsupport::EngineFixture {
protected:
    AudioFixture() {
        GameData::I().ResetForTests();
        engine::Resources::ClearCache();
    }
    ~AudioFixture() override { GameData::I().ResetForTests(); }

    long Logged(const std::string& text) const {
        auto has = [&text](const std::string& line) { return line.find(text) != std::string::npos; };
        return std::count_if(errors.begin(), errors.end(), has) + std::count_if(warnings.begin(), warnings.end(), has);
    }
};

}  // namespace audiotest
