// The hero as the player sees him: every form, the effects that play on him, his score labels and his pet.
#pragma once

#include "engine/nodes/particle_system.h"
#include "run_view/hero/flying_forms.h"
#include "run_view/hero/hero_gauges.h"
#include "run_view/hero/hero_green.h"
#include "run_view/hero/hero_main.h"

namespace jolvak {

class FX_Blue_HUD_Sprite;
class PetSprite;

/// Positioned by the feet. It keeps no game state: the run calls it on each event and polls its `HeroFlags`.
class HeroSprite : public Creatable<HeroSprite, Sprite>, public HeroFlags {
public:
    /// False for a hero that does not exist.
    bool init(CharacterNumber hero);

    // Moves of the normal form.

    void stand();
    void ready();
    void jumpUp(JumpCheck check, float riseTime);
    void jumpDown(float fallTime);
    void land();
    void miss();
    /// Raises `isDownComplete`.
    void down();
    void sliding();
    /// Raises `isStandUpComplete`.
    void standup();
    // The hero keeps the look of his miss while the parachute carries him.
    void parachuteUp(float /*riseTime*/) {}
    void parachuteDown() {}

    // A mode is `feverIn`, the form's "out", its run, its "out reverse" and `feverInReverse`. Every step but the run
    // raises `isTransitionComplete` once.

    void feverIn();
    void feverInReverse();

    void feverOutNormal();
    void feverNomalRun();
    void feverOutNormalReverse();

    void redOut();
    void redRun();
    void redOutReverse();

    void blueOut();
    void blueRun();
    void blueOutReverse();

    void greenOut();
    void greenCharge(int level);
    void greenJumpUp();
    void greenJumpDown();
    void greenLand();
    void greenOutReverse();

    // Particles. Each new system becomes `smog`; one that was there before stays on the figure.

    void fxSlidingShow();
    void fxBigJumpShow();
    void fxSpringShow();
    void fxGreenBigJumpShow();
    /// The booster has no particles of its own.
    void fxBlueWindShow() {}
    /// Pulls `smog` further to the left with every call.
    void fxBlueWindSetSpeed();
    void fxSmogHide();

    void showScore(int points, JumpCheck check);
    /// Nothing for a number below 1.
    void addPet(int petNumber);

    CharacterNumber characterNumber = 0;

    Hero_Main* heroMain = nullptr;
    Hero_Down* heroDown = nullptr;
    Hero_Fever* heroFever = nullptr;
    Hero_Red* heroRed = nullptr;
    Hero_Blue* heroBlue = nullptr;
    Hero_Green* heroGreen = nullptr;

    FX_Blue_HUD_Sprite* blueHud = nullptr;
    Hero_Green_Guage* greenGuage = nullptr;

    FX_Change* fxChange = nullptr;
    FX_Sheild* fxSheild = nullptr;
    FX_BigJump_Flame* bigJumpFlame = nullptr;
    FX_BigJump_Sonic* bigJumpSonic = nullptr;
    Hero_Missile_Explosion* missileExplosion = nullptr;
    FX_JumpCheck_Good* jumpCheckGood = nullptr;
    FX_JumpCheck_Perfect* jumpCheckPerfect = nullptr;

    // Null until there is one.
    PetSprite* pet = nullptr;
    ParticleSystem* smog = nullptr;

private:
    void addForms();
    void addEffects();
    void showScoreComplete(Node* label) { removeChild(label); }
    Hero_Main& showMain();
    template <class Form>
    Form& changeTo(Form* form);
    void startParticles(std::string_view plist, float x);
};

} // namespace jolvak
