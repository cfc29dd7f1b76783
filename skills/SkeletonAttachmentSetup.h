#pragma once
// Gives an effect skeleton its default look when it starts: every slot cleared, then each entry
// "ignored/slot/attachment" shown.

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

class SkeletonAttachmentSetup : public engine::Behaviour {
public:
    std::vector<std::string> AttachmentConfigs;

    void SetupDefaultAttachment();

    void Start() override { SetupDefaultAttachment(); }
};
