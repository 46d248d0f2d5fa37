/*
 * Builds the lobby's fixed surroundings once and then adapts them to the page and the charm kind.
 * frame hands touches on to a page and swaps the title for the back button, while refresh updates
 * the top bar and the ready button's picture. The two are independent of each other. Menu buttons
 * ask the lobby for a page, and the back and ready buttons go through the main UI.
 */
#include "lobby/frame/lobby_frame.h"

#include "engine/nodes/tile_map.h"
#include "lobby/main_ui_layer.h"
#include "ui/layout.h"

namespace jolvak {
namespace {

struct MenuButton {
    std::string_view frame;
    Page page;
    int place;
    bool shown = true;
};

// Two entries have place 2, which works because the invitations button is hidden. Showing it would
// put it on top of the hero shop's place.
constexpr MenuButton kMenu[] = {
    {"main_ui_btn_01.png", Page::More, 0},
    {"main_ui_btn_02.png", Page::Messages, 1},
    {"main_ui_btn_03.png", Page::Invitations, 2, false},
    {"main_ui_btn_04.png", Page::HeroShop, 2},
    {"main_ui_btn_05.png", Page::PetShop, 3},
    {"main_ui_btn_07.png", Page::Missions, 4},
};

std::string_view readyFrame(CharmKind kind) {
    return kind == CharmKind::Single ? "main_ui_btn_ready_01.png" : "main_ui_btn_ready_02.png";
}

} // namespace

void addLobbyBackground(Node* screen) {
    Layer* grey = screen->addChild(LayerColor::create(Color4{50, 50, 50, 255}));
    // The map is as wide as the widest screen; a narrower one shows its middle.
    auto* map = screen->addChild(engine::TileMap::create("main_ui_bgsprite.tmx"));
    map->setPosition(winCentre() - map->getContentSize().centre());
    // The grey layer is needed only where the map leaves part of it uncovered, in either
    // direction.
    grey->setVisible(map->getWidth() < grey->getWidth() || map->getHeight() < grey->getHeight());
}

bool LobbyFrame::init() {
    addLobbyBackground(this);
    // Comes first, because the title takes its height from the bar's line and the back button is
    // made by the bar.
    topBar = addChild(TopBar::create(buttons));

    topTitle = addPicture(this, "main_ui_top_title_01.png", {});
    // The picture's own width sets its distance from the left, so it is placed after it is made.
    topTitle->setPosition(0.7f * topTitle->getWidth(), topBar->getLineY());
    backButton = topBar->addBackButton("main_ui_btn_back.png");
    buttons.add(backButton, [] { mainUi().goMain(); }, {.locks = false});

    addMenuButtons();
    readyButton = addChild(BtnSprite::create(readyFrame(CharmKind::Single)));
    readyButton->setPosition(winCentre() + readyButton->getContentSize().at(0.85f, -2.9f));
    buttons.add(readyButton, [] { mainUi().runReadyBtn(); });
    return true;
}

void LobbyFrame::addMenuButtons() {
    for (const MenuButton& entry : kMenu) {
        BtnSprite* button = addChild(BtnSprite::create(entry.frame));
        const Size size = button->getContentSize();
        // Places count from the left in steps of one button width plus 4: with a width of 100,
        // places 0, 1 and 2 lie 420, 316 and 212 left of the centre.
        button->setPosition(winCentre() + size.at(-4.2f, -3) + Vec2(entry.place * (size.width + 4), 0));
        button->setVisible(entry.shown);
        buttons.add(button, [page = entry.page] { lobby().changeLayer(page); });
    }
}

// Does not add the page to the tree; it only routes touches and sets what is visible.
void LobbyFrame::frame(Layer* page, bool isStartPage) {
    passTouchesTo(page);
    topTitle->setVisible(isStartPage);
    backButton->setVisible(!isStartPage);
}

void LobbyFrame::refresh(CharmKind kind) {
    topBar->refresh(kind);
    readyButton->setDisplayFrame(readyFrame(kind));
}

} // namespace jolvak
