// The settings page of the more menu.
#pragma once

#include "lobby/more/more_page.h"

namespace jolvak {

/// Shows on or off; the page flips it.
class Toggle : public Creatable<Toggle, BtnSprite> {
public:
    bool init(bool isOn);

    bool isOn() const { return checkMark->isVisible(); }
    void setOn(bool on);

private:
    Sprite* checkMark = nullptr;
};

/// Two of its switches and all its buttons but the web page's and OK are built hidden.
class SetUpLayer : public Creatable<SetUpLayer, MorePage> {
public:
    bool init();

    // Both go back to the title. Neither tells the game server or clears the local store.
    static void runLogOut();
    static void secession();

private:
    void addBoxes();
    void addToggles();
    void addButtons();
};

} // namespace jolvak
