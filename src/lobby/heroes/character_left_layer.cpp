/*
 * Shows one hero at a time and lets the player give that hero the play or the relay role. The
 * roles are stored as item counts whose value is a hero code. Arrows and setHeroID both go through
 * showHero, which sets heroID and redraws the dots, the condition and the check buttons. An
 * arrow's move reaches the owner and the stage after a short delay, and the role buttons go
 * through assignRole, which keeps the two roles apart.
 */
#include "lobby/heroes/character_left_layer.h"

#include "lobby/heroes/character_view_sprite.h"
#include "lobby/heroes/hero_rules.h"
#include "state/dao.h"
#include "store/item_changes.h"
#include "ui/buttons/captioned_button.h"
#include "ui/layout.h"

namespace jolvak {
namespace {

constexpr float kMoveDelay = 0.2f;

} // namespace

bool CharacterLeftLayer::init(int hero, std::function<void(int)> onMove) {
    onHeroChanged = std::move(onMove);
    const Vec2 middle = winCentre() + Vec2(-236, -62);

    addPanel(this, "main_ui_statback.png", {750, 314}, 20, middle + Vec2(0, 110));
    addPicture(this, "character_ui_dais.png", middle);
    Sprite* zone = addPicture(this, "character_ui_magiczone.png", middle);
    zone->setBlend(engine::Blend::Additive);
    stage = addChildAt(CharacterViewSprite::create(hero), middle + Vec2(0, 146));
    conditionPlate = addPanel(this, "ui_btn_box_02.png", {440, 84}, 15, middle + Vec2(0, -116));
    conditionLabel =
        conditionPlate->addChildAt(StrokeString::create("", font::kText, 28, Size(410, 0), HAlign::Centre), {220, 44});

    addArrows(middle + Vec2(0, 120));
    addDots(middle + Vec2(0, -56), zone->getWidth());
    playCheck = addCheckButton("选择", 118, middle + Vec2(-96, -111), [this] { selectPlayHero(); });
    relayCheck = addCheckButton("角色接力", 182, middle + Vec2(64, -111), [this] { selectRelayHero(); });
    // Writes to the dots, the condition plate and both check buttons, so all of them must exist by
    // now.
    showHero(hero);
    return true;
}

// The arrows may pass a code just beyond either end, which showHero brings back into range.
void CharacterLeftLayer::addArrows(Vec2 middle) {
    buttons.add(addChildAt(BtnSprite::create("character_ui_btn_left.png"), middle - Vec2(190, 0)),
                [this] { changeHero(false, heroID - 1); }, {.delayed = false});
    buttons.add(addChildAt(BtnSprite::create("character_ui_btn_right.png"), middle + Vec2(190, 0)),
                [this] { changeHero(true, heroID + 1); }, {.delayed = false});
}

void CharacterLeftLayer::addDots(Vec2 middle, float width) {
    // One more step than there are heroes leaves a margin at both ends: 4 heroes over a width of
    // 500 give a step of 100 and offsets of -150, -50, 50 and 150.
    const float step = width / static_cast<float>(heroCount() + 1);
    for (int number = 1; number <= heroCount(); ++number)
        dots.push_back(addChildAt(Sprite::create(), middle + Vec2(step * static_cast<float>(number) - width / 2, 0)));
}

CharacterLeftLayer::CheckButton CharacterLeftLayer::addCheckButton(std::string_view caption, float width, Vec2 place,
                                                                   std::function<void()> action) {
    auto* button = CaptionedButton::create(caption, Size(width, 57), ButtonLook{.frame = "ui_btn_box_01.png"});
    // Moved 20 right of the middle to leave room for the box.
    button->getCaption()->setPosition(width / 2 + 20, 31);
    buttons.add(addChildAt(button, place), std::move(action), {.delayed = false, .animated = false});

    // The box and the tick are children of the button, so hiding the button hides them too.
    const Vec2 box = addPicture(button, "checkbox_box_01.png", {30, 31})->getPosition();
    Sprite* tick = addPicture(button, "pop_ui_check.png", box + Vec2(3, 3));
    tick->setScale(0.5f);
    return {button, tick};
}

void CharacterLeftLayer::changeHero(bool right, int hero) {
    // Sets the flag and tests its old value in one step; it is cleared only when the delayed part
    // has run.
    if (std::exchange(moving, true))
        return;
    // The dots and the condition change at once, while the owner and the stage follow 0.2 seconds
    // later. Both then get heroID, the code after wrapping, not the argument.
    showHero(hero);
    runAfter(kMoveDelay, [this, right] {
        onHeroChanged(heroID);
        stage->changeHero(right, heroID);
        moving = false;
    });
}

// Does not call onHeroChanged, so an owner can set the hero without hearing its own change back.
void CharacterLeftLayer::setHeroID(int hero) {
    showHero(hero);
    stage->setHeroID(heroID);
}

void CharacterLeftLayer::showHero(int hero) {
    heroID = heroAfter(hero, 0);
    for (int number = 1; Sprite * dot : dots) {
        // Dots are numbered from 1 in the order they were added, and the number is turned into a
        // hero code to compare.
        const bool isShown = item::heroCode(number++) == heroID;
        dot->setDisplayFrame(isShown ? "character_ui_slect_01.png" : "character_ui_select_02.png");
    }
    const std::string condition = heroConditionText(heroID);
    conditionLabel->setString(condition);
    // An empty text means there is no condition to show, so the plate goes as well.
    conditionPlate->setVisible(!condition.empty());
    checkSelectRelaySprite();
}

void CharacterLeftLayer::selectPlayHero() {
    if (inventory().count(item::PlayHero) != heroID)
        assignRole(item::PlayHero, item::RelayHero);
}

void CharacterLeftLayer::selectRelayHero() {
    assignRole(item::RelayHero, item::PlayHero);
}

void CharacterLeftLayer::assignRole(int role, int otherRole) {
    // Stored together, so that no restart finds one hero in both roles.
    const ItemBatch batch;
    setItemCount(role, heroID);
    // If the hero held the other role, that role moves on to the next owned hero. Giving the play
    // role to the current relay hero therefore picks a new relay hero.
    if (inventory().count(otherRole) == heroID)
        setItemCount(otherRole, nextOwnedHero(heroID));
    checkSelectRelaySprite();
}

void CharacterLeftLayer::checkSelectRelaySprite() {
    // Heroes not owned show no check buttons, so neither role is offered for them.
    const bool owned = inventory().count(heroID) > 0;
    playCheck.button->setVisible(owned);
    relayCheck.button->setVisible(owned);
    playCheck.tick->setVisible(inventory().count(item::PlayHero) == heroID);
    // With a single hero there is nobody to take over, so the relay tick stays off even if the
    // stored code matches.
    relayCheck.tick->setVisible(inventory().heroesOwned() >= 2 && inventory().count(item::RelayHero) == heroID);
}

void CharacterLeftLayer::buyHero(int hero) {
    // The player may have browsed on to another hero, whose condition and stage must stay as they
    // are.
    if (hero != heroID)
        return;
    conditionPlate->setVisible(false);
    stage->buyHero();
}

void CharacterLeftLayer::firstHeroBuy() {
    DAO::getInstance()->firstHeroBuy();
    // The ticks and buttons are read from the inventory, so they are refreshed after the DAO call.
    checkSelectRelaySprite();
}

} // namespace jolvak
