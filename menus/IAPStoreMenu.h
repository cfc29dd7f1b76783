#pragma once
// A full shop screen of advert items ("IAPStoreMenu"). Nothing opens it: the shop screen and the top-up
// popups carry the same items.

#include "menus/MiniIAPPopup.h"

class IAPStoreMenu : public MiniIAPPopup {
public:
    IAPStoreMenu() { _UILayer = Corvane::UI::eUILayer::Menu; }
};
