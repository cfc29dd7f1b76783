#pragma once
// The settings popup; the battle reads whether the winter map is forced.

class SettingPopup {
public:
    static inline bool IsMapNoel = false;
};
