#pragma once
// The settings popup: sound and vibration switches, and the links to the social page, the privacy and terms
// pages and a feedback e-mail. The battle reads whether the winter map is forced.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Button;
}

class SettingPopup : public Corvane::UI::BaseUIMenu {
public:
    static constexpr std::size_t kShortIdLength = 6;
    // Nothing sets it; the winter map is forced only by builds that do.
    static inline bool IsMapNoel = false;

    SettingPopup() { _UILayer = Corvane::UI::eUILayer::Popup; }

    // Entry 0 shows while the setting is on, entry 1 while it is off; both switch it.
    std::array<engine::Ref<engine::ui::Button>, 2> SoundButton, VibrationButton;
    engine::Ref<engine::ui::Button> BackButton, FanpageButton, PrivatePolicyButton, TermButton, FeedbackButton;

    void Init(const Corvane::UI::UIParams& initParams) override;
    void Pop() override;
    void HandleSafeChoice() override { Pop(); }

    void UpdateSoundUI();
    void UpdateVibrationUI();
    void ChangeSound();
    void ChangeVibration();
    void OpenMailToFeedback();
    static std::string GetShortUDID();
    // The first characters of an identifier; a shorter one whole.
    static std::string ShortId(std::string_view id) { return std::string(id.substr(0, kShortIdLength)); }
    // The feedback address with its subject and body percent-encoded, so line breaks keep the address whole.
    static std::string FeedbackAddress(std::string_view mailbox, std::string_view version, std::string_view model, std::string_view shortId);

    void Start() override;

private:
    std::vector<engine::Subscription> clicks_;
};
