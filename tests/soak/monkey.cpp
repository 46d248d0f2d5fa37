/*
 * Picks a random action to suit the screen that is up and, in most cases, lets the game run on for
 * a moment. One move serves the lobby, a run, the way in and a game that is ending, so reachLobby
 * needs no more than to repeat it until the lobby is there or time is up.
 */
#include "tests/soak/monkey.h"

#include "engine/base/clock.h"
#include "engine/text/edit_box.h"
#include "lobby/pets/pet_poto_sprite.h"
#include "run_view/popups/game_popup_layer.h"
#include "run_view/popups/result_popup.h"
#include "ui/buttons/buttons.h"

using namespace jolvak;

namespace rig {
namespace {

constexpr int kPatienceSeconds = 600;
/// Left to chance alone, few taps would get as far as a request.
const std::initializer_list<std::string_view> kTemptations = {"确 认", "确 认", "购 买", "购 买",
                                                              "购买",  "升 级", "体 验", "召唤宠物"};

} // namespace

Monkey::Monkey(RunGame& runGame, Dice ownDice) : game(runGame), dice(ownDice) {
    // Missed jumps, together with the life cut to 1 in moveInRun, bring a run to its end soon.
    game.bot.alwaysAim(JumpCheck::Miss);
}

void Monkey::move() {
    // This comes before the screens, since a game that is ending may still show its lobby.
    // reachLobby goes on moving in that case too.
    if (engine::director().isEnding()) {
        game.quit();
        game.launch();
    } else if (game.isInLobby()) {
        moveInLobby();
    } else if (game.isInRun()) {
        moveInRun();
    } else {
        moveOnTheWayIn();
    }
}

void Monkey::reachLobby() {
    const std::time_t limit = engine::clock::now() + kPatienceSeconds;
    while (!game.isInLobby() || engine::director().isEnding()) {
        if (engine::clock::now() > limit)
            throw std::runtime_error(game.isInRun() ? "the run does not end" : "the way into the lobby does not end");
        move();
    }
}

template <class Kind>
void Monkey::tapAny() {
    std::vector<Vec2> places;
    // Answering false to every node makes the search go through them all, and the places are
    // gathered on the way.
    game.find([&](Node& node) {
        if (dynamic_cast<Kind*>(&node))
            places.push_back(node.worldBoundingBox().centre());
        return false;
    });
    const int count = static_cast<int>(places.size());
    // The range is 2 to 64 places from the front, capped at the count. With 40 places, a throw of
    // 1 picks among the first 4 and a throw of 5 among all 40.
    game.tap(count == 0 ? anywhere() : places[dice.below(std::min(count, 2 << dice.below(6)))]);
}

void Monkey::tapAnyButton() {
    tapAny<Button>();
}

void Monkey::moveInLobby() {
    // Kinds 4 and 5 without a pet on screen join 6 to 10 in looking for a caption, and a caption
    // that is not found ends in a button tap.
    const int kind = dice.below(20);
    if (kind == 0) {
        game.pressBack();
    } else if (kind == 1) {
        const Vec2 from = anywhere();
        // The start is drawn in a statement of its own because the order in which arguments are
        // evaluated is not fixed, and the same seed must give the same drag.
        game.drag(from, anywhere());
    } else if (kind < 4) {
        game.tap(anywhere());
    } else if (kind < 6 && game.find<PetPotoSprite>()) {
        tapAny<PetPotoSprite>();
    } else if (const Node* caption = kind < 11 ? game.findText(dice.oneOf(kTemptations)) : nullptr) {
        game.tap(caption);
    } else {
        tapAnyButton();
    }
    game.run(dice.oneOf({0.0f, 0.15f, 0.35f, 0.35f}));
}

void Monkey::moveInRun() {
    if (game.state() == GameState::Result) {
        game.tap(game.layers().popups.resultPopup->confirmButton);
        game.run(0.5f);
        return;
    }
    if (game.state() == GameState::Playing && game.life() > 1)
        game.setLife(1);
    // The answer to the shop is redrawn before it opens and left alone while it is open.
    if (game.state() != GameState::OfferShop)
        game.bot.offer = dice.oneOf({Offer::None, static_cast<Offer>(dice.between(1, 3))});
    game.bot.step();
}

void Monkey::moveOnTheWayIn() {
    if (const auto* nameBox = game.find<engine::EditBox>(); nameBox && nameBox->getText().empty()) {
        game.tap(nameBox);
        game.type("Monkey");
    }
    if (dice.chance(1))
        game.pressBack();
    else
        tapAnyButton();
    game.run(0.35f);
}

Vec2 Monkey::anywhere() {
    const Size window = engine::winSize();
    return {dice.below(static_cast<int>(window.width)), dice.below(static_cast<int>(window.height))};
}

} // namespace rig
