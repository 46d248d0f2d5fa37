// What stays while the lobby's pages change: the background, the top bar, the menu buttons and the ready button.
#pragma once

#include "ui/panels/top_bar.h"
#include "ui/touch_layer.h"

namespace jolvak {

/// Adds the night scene that lies behind the lobby and the run set-up.
void addLobbyBackground(Node* screen);

class LobbyFrame : public Creatable<LobbyFrame, TouchLayer> {
public:
    bool init();

    /// The page gets the touches that no button takes. The start page has the title, the others the back button.
    void frame(Layer* page, bool isStartPage);
    void refresh(CharmKind kind);

    TopBar& getTopBar() const { return *topBar; }

private:
    void addMenuButtons();

    TopBar* topBar = nullptr;
    Sprite* topTitle = nullptr;
    BtnSprite* backButton = nullptr;
    BtnSprite* readyButton = nullptr;
};

} // namespace jolvak
