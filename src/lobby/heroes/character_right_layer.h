// The hero shop's right half: what a hero can do, and its trial, purchase and upgrade.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

class StrokeNumber;
class StrokeText;

class CharacterRightLayer : public Creatable<CharacterRightLayer, TouchLayer> {
public:
    bool init(int hero);

    /// Shows the buy page or the upgrade page, whichever fits the hero.
    void changeHero(int hero);
    /// Redraws nothing.
    void setHeroID(int hero) { heroID = hero; }

    void buyPage();
    void upGradePage();

    virtual void buyHero();
    void upgradeAbility(int hero);

private:
    void addBuyControls();
    void addUpgradeControls();
    CaptionedButton* addButton(Node* parent, std::string_view caption, std::string_view look, Size size, Vec2 place,
                               std::function<void()> action);
    void showPage(bool owned);

    int heroID = 0;
    Node* frame = nullptr;
    Scale9Sprite* sideBox = nullptr;
    Sprite* sidePicture = nullptr;
    StrokeText* nameLabel = nullptr;
    StrokeText* abilityLabel = nullptr;
    StrokeText* distanceLabel = nullptr;

    Node* buyControls = nullptr;
    Node* offer = nullptr; ///< the price and the buy button
    Sprite* currencyIcon = nullptr;
    StrokeNumber* priceNumber = nullptr;
    Node* trialButton = nullptr;

    Node* upgradeControls = nullptr;
    Node* nextLevel = nullptr; ///< the cost and the upgrade button
    ProgressBar* levelBar = nullptr;
    StrokeText* levelLabel = nullptr;
    StrokeNumber* costNumber = nullptr;
    Sprite* maxMark = nullptr;
};

} // namespace jolvak
