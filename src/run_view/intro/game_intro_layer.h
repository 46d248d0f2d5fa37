// The scene before the first run: the picture story, then the hero's escape from the sleeping priest.
#pragma once

#include "engine/nodes/layer.h"
#include "state/engine_names.h"

namespace jolvak {

class HeroShadowSprite;
class IntroHero1;
class StoryTellingLayer;

class GameIntroLayer : public Creatable<GameIntroLayer, Layer> {
public:
    static Scene* scene();
    bool init();

    /// Starts the animated scene, which cannot be skipped.
    void showIntro();
    /// On to the run, by way of the loading scene.
    void changeScene();

    void onEnter() override;
    void onExit() override;
    void ccTouchesEnded(const Touch& touch) override;

private:
    void addHeroes(Node* batch);
    void wakeHero();
    void startHopping();
    void hop();
    void fly(float dt);
    /// Pixels per second, in the air.
    float forwardSpeed() const;
    void land();
    void castShadow();
    void wakePursuer();
    void startChase();

    Sprite* standingHero = nullptr;
    Sprite* standingShadow = nullptr;
    Sprite* pursuer = nullptr;
    Sprite* textBox = nullptr;
    Sprite* bell = nullptr;
    Sprite* charmWind = nullptr;
    Sprite* dropCharm = nullptr;
    IntroHero1* heroFigure = nullptr;
    HeroShadowSprite* movingShadow = nullptr;
    StoryTellingLayer* storyLayer = nullptr;

    int hopCount = 0;
    float riseSpeed = 0; ///< pixels per second
    bool isFalling = false;
};

} // namespace jolvak
