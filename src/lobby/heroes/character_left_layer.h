// The hero shop's left half: browsing the heroes, and choosing who runs and who takes over in a relay.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

class CharacterViewSprite;
class StrokeString;

class CharacterLeftLayer : public Creatable<CharacterLeftLayer, TouchLayer> {
public:
    /// `onMove` hears the hero that an arrow has led to.
    bool init(int hero, std::function<void(int)> onMove);

    /// Ignored while the last move is under way. The code wraps round.
    void changeHero(bool right, int hero);
    /// Shows a hero with no move.
    void setHeroID(int hero);

    void selectPlayHero();
    void selectRelayHero();
    void checkSelectRelaySprite();

    void buyHero(int hero);
    void firstHeroBuy();

private:
    struct CheckButton {
        Node* button = nullptr;
        Sprite* tick = nullptr;
    };

    void addArrows(Vec2 middle);
    void addDots(Vec2 middle, float width);
    CheckButton addCheckButton(std::string_view caption, float width, Vec2 place, std::function<void()> action);
    void showHero(int hero);
    void assignRole(int role, int otherRole);

    std::function<void(int)> onHeroChanged;
    int heroID = 0;
    bool moving = false;
    CharacterViewSprite* stage = nullptr;
    std::vector<Sprite*> dots;
    Node* conditionPlate = nullptr;
    StrokeString* conditionLabel = nullptr;
    CheckButton playCheck;
    CheckButton relayCheck;
};

} // namespace jolvak
