/*
 * Runs the settings popup: sound and vibration switches, links to web pages and a prefilled
 * feedback mail. Start wires the buttons, and Init draws both switches from the stored settings.
 * Each switch is a pair of buttons with one visible, and a toggle writes GameData before redrawing
 * from it, so the stored value decides what is shown.
 */
#include "menus/SettingPopup.h"

#include "engine/core/GameObject.h"
#include "engine/input/Haptics.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "game/AudioManager.h"
#include "game/GameData.h"
#include "menus/Links.h"

#include <functional>

namespace {

void Play(MenuSoundIndex sound) { AudioManager::I()->PlaySound(sound); }

// Slot 0 shows while the setting is on and slot 1 while it is off.
void ShowPair(const std::array<engine::Ref<engine::ui::Button>, 2>& pair, bool on) {
    if (pair[0]) pair[0]->gameObject()->SetActive(on);
    if (pair[1]) pair[1]->gameObject()->SetActive(!on);
}

}  // namespace

void SettingPopup::Start() {
    auto wire = [this](const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
        if (button) clicks_.push_back(button->onClick_.Subscribe(std::move(action)));
    };
    // Both buttons of a pair run the same toggle, since only the visible one can be clicked.
    for (const auto& button : SoundButton) wire(button, [this] { ChangeSound(); });
    for (const auto& button : VibrationButton) wire(button, [this] { ChangeVibration(); });
    wire(BackButton, [this] { Pop(); });
    // The link buttons sound their own click.
    auto link = [](const char* what, std::string Links::*address) {
        // The member pointer is resolved at the click, so the address comes from the Links current
        // at that moment.
        return [what, address] { Links::Open(what, Links::Current().*address); };
    };
    wire(FanpageButton, link("fan page", &Links::Fanpage));
    wire(PrivatePolicyButton, link("privacy policy", &Links::PrivacyPolicy));
    wire(TermButton, link("terms of use", &Links::TermsOfUse));
    wire(FeedbackButton, [this] { OpenMailToFeedback(); });
}

void SettingPopup::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    UpdateSoundUI();
    UpdateVibrationUI();
}

void SettingPopup::Pop() {
    BaseUIMenu::Pop();
    Play(MenuSoundIndex::BACK);
}

void SettingPopup::UpdateSoundUI() { ShowPair(SoundButton, GameData::I().GetSoundStatus()); }
void SettingPopup::UpdateVibrationUI() { ShowPair(VibrationButton, GameData::I().GetVibrationStatus()); }

void SettingPopup::ChangeSound() {
    GameData& data = GameData::I();
    data.SetSoundStatus(!data.GetSoundStatus());
    // Tested after the flip, so turning sound on is confirmed by a click and turning it off stays
    // silent.
    if (data.GetSoundStatus()) Play(MenuSoundIndex::CLICK);
    UpdateSoundUI();
}

void SettingPopup::ChangeVibration() {
    GameData& data = GameData::I();
    data.SetVibrationStatus(!data.GetVibrationStatus());
    // Likewise, only switching on gives a light tap.
    if (data.GetVibrationStatus()) engine::Haptics::LightImpact();
    UpdateVibrationUI();
}

std::string SettingPopup::GetShortUDID() { return ShortId(engine::Platform::DeviceUniqueIdentifier()); }

std::string SettingPopup::FeedbackAddress(std::string_view mailbox, std::string_view version, std::string_view model, std::string_view shortId) {
    std::string body = "Feedback Version " + std::string(version) + "...\n\n\n\n";
    body += "-------------------------------\n";
    body += "We'd love to know how we make Korvantis better. \n\n";
    body += "-------------------------------\n";
    body += "Sent from " + std::string(model) + "\n";
    body += "Id: " + std::string(shortId);
    // Both texts are encoded because their spaces, line breaks and brackets cannot stand raw in a
    // mailto query.
    return "mailto:" + std::string(mailbox) + "?subject=" + Links::Encode("[FB] Feedback User") + "&body=" + Links::Encode(body);
}

void SettingPopup::OpenMailToFeedback() {
    const std::string& mailbox = Links::Current().FeedbackMail;
    // Without a mailbox the address stays empty, instead of a mailto with no recipient.
    std::string address = mailbox.empty() ? std::string() : FeedbackAddress(mailbox, engine::Platform::Version(), engine::Platform::DeviceModel(), GetShortUDID());
    Links::Open("feedback mail", address);
}
