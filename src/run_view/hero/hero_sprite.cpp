/*
 * Holds the hero's forms as children and passes each move to the form that plays it. Ordinary
 * moves go through showMain and the special modes through changeTo, which make their form visible
 * before the move starts. A special form stays visible until feverInReverse hides it, so that call
 * is the way back to the ordinary moves. Effects, particles, score labels and the pet hang on the
 * same figure and so travel with it.
 */
#include "run_view/hero/hero_sprite.h"

#include "run_view/hero/pet_sprite.h"
#include "run_view/hud/gauges/blue_hud.h"
#include "state/util/text.h"
#include "ui/text/fonts.h"
#include "ui/text/stroke_text.h"

namespace jolvak {
namespace {

constexpr Size kFigureSize{141, 173};
constexpr float kMiddle = kFigureSize.width / 2;
// A form is placed by its reference point, 86 by 23 in its own box, so its box starts 15.5 left of
// the figure's and level with its bottom.
constexpr Vec2 kFormPosition{kMiddle, 23};

constexpr int kBehind = 0;
constexpr int kFormZ = 1;
constexpr int kInFront = 2;

Color3 scoreColour(JumpCheck check) {
    switch (check) {
    case JumpCheck::Perfect: return {255, 135, 0};
    case JumpCheck::Good: return {80, 230, 0};
    case JumpCheck::Miss: return {210, 0, 0};
    // Bad and Excellent have no colour of their own and end up here.
    default: return engine::kWhite;
    }
}

} // namespace

bool HeroSprite::init(CharacterNumber hero) {
    characterNumber = hero;
    setContentSize(kFigureSize);
    setAnchorPoint({0.5f, 0});

    heroMain = Hero_Main::create(hero);
    // Hero_Main takes only heroes 1 to 5. Stopping here matters, because addForms builds Hero_Down
    // and Hero_Fever, which have the same range, without checking them.
    if (!heroMain)
        return false;
    addForms();
    addEffects();
    return true;
}

void HeroSprite::addForms() {
    // The normal form is the only one added visible.
    addChildAt(heroMain, kFormPosition, kFormZ);
    heroDown = addHidden(*this, Hero_Down::create(characterNumber), kFormPosition, kFormZ);
    heroFever = addHidden(*this, Hero_Fever::create(characterNumber), kFormPosition, kFormZ);
    heroRed = addHidden(*this, Hero_Red::create(), kFormPosition, kFormZ);
    heroBlue = addHidden(*this, Hero_Blue::create(), kFormPosition, kFormZ);
    blueHud = addHidden(*this, FX_Blue_HUD_Sprite::create(), {kMiddle, -60}, kFormZ);
    heroGreen = addHidden(*this, Hero_Green::create(), kFormPosition, kFormZ);
    greenGuage = addHidden(*this, Hero_Green_Guage::create(), {kFigureSize.width + 40, 80}, kFormZ);
}

void HeroSprite::addEffects() {
    fxChange = addHidden(*this, FX_Change::create(), {kMiddle, 73}, kInFront);
    fxSheild = addHidden(*this, FX_Sheild::create(), {kMiddle, 73}, kInFront);
    bigJumpFlame = addHidden(*this, FX_BigJump_Flame::create(), {kMiddle, -5}, kBehind);
    bigJumpSonic = addHidden(*this, FX_BigJump_Sonic::create(), {kMiddle, -5}, kInFront);
    missileExplosion = addHidden(*this, Hero_Missile_Explosion::create(), {0.65f * kFigureSize.width, 35}, kInFront);
    jumpCheckGood = addHidden(*this, FX_JumpCheck_Good::create(JumpCheckVariant::Glow), {kMiddle, 0}, kInFront);
    jumpCheckPerfect = addHidden(*this, FX_JumpCheck_Perfect::create(JumpCheckVariant::Glow), {kMiddle, 0}, kInFront);
}

// Hides heroDown alone. The fever, red, blue and green forms are left to feverInReverse.
Hero_Main& HeroSprite::showMain() {
    heroDown->setVisible(false);
    heroMain->setVisible(true);
    return *heroMain;
}

// Asking for the form that is already visible changes nothing, so each step of a mode can go
// through here.
template <class Form>
Form& HeroSprite::changeTo(Form* form) {
    heroMain->setVisible(false);
    form->setVisible(true);
    return *form;
}

void HeroSprite::stand() {
    showMain().stand();
}

void HeroSprite::ready() {
    showMain().ready();
}

void HeroSprite::jumpUp(JumpCheck check, float riseTime) {
    showMain().jumpUp(check, riseTime);
}

void HeroSprite::jumpDown(float fallTime) {
    showMain().jumpDown(fallTime);
}

void HeroSprite::land() {
    showMain().land();
}

void HeroSprite::miss() {
    showMain().miss();
    if (pet)
        pet->showMiss();
}

void HeroSprite::down() {
    showMain().down();
}

void HeroSprite::sliding() {
    showMain().sliding();
}

void HeroSprite::standup() {
    showMain().standUp();
    if (pet)
        pet->showStandUp();
}

void HeroSprite::feverIn() {
    // Does not make heroMain visible, so it counts on the normal form being on show already.
    heroMain->feverIn();
}

void HeroSprite::feverInReverse() {
    // All four are hidden, whichever was showing, so one call serves each mode. The list names its
    // type because the pointers are of different classes.
    for (Node* form : std::initializer_list<Node*>{heroFever, heroRed, heroBlue, heroGreen})
        form->setVisible(false);
    showMain().feverInReverse();
}

void HeroSprite::feverOutNormal() {
    changeTo(heroFever).feverOut();
}

void HeroSprite::feverNomalRun() {
    // Unlike redRun and blueRun this does not switch forms, so feverOutNormal has to come first.
    heroFever->feverRun();
}

void HeroSprite::feverOutNormalReverse() {
    changeTo(heroFever).feverOutReverse();
}

void HeroSprite::redOut() {
    changeTo(heroRed).feverOut();
}

void HeroSprite::redRun() {
    changeTo(heroRed).feverRun();
}

void HeroSprite::redOutReverse() {
    changeTo(heroRed).feverOutReverse();
}

void HeroSprite::blueOut() {
    changeTo(heroBlue).feverOut();
}

void HeroSprite::blueRun() {
    changeTo(heroBlue).feverRun();
}

void HeroSprite::blueOutReverse() {
    changeTo(heroBlue).feverOutReverse();
}

void HeroSprite::greenOut() {
    changeTo(heroGreen).feverOut();
}

void HeroSprite::greenCharge(int level) {
    changeTo(heroGreen).feverCharge(level);
}

void HeroSprite::greenJumpUp() {
    changeTo(heroGreen).feverJumpUp();
}

void HeroSprite::greenJumpDown() {
    changeTo(heroGreen).feverJumpDown();
}

void HeroSprite::greenLand() {
    changeTo(heroGreen).feverLand();
}

void HeroSprite::greenOutReverse() {
    changeTo(heroGreen).feverOutReverse();
}

void HeroSprite::startParticles(std::string_view plist, float x) {
    // smog is the system that fxBlueWindSetSpeed and fxSmogHide work on, so both reach the one
    // started last.
    smog = addChildAt(ParticleSystem::create(plist), {x, 0}, kBehind);
}

void HeroSprite::fxSlidingShow() {
    startParticles("Images/particle_sliding.plist", 0.7f * kFigureSize.width);
}

void HeroSprite::fxBigJumpShow() {
    startParticles("Images/particle_big_jump.plist", kMiddle);
}

void HeroSprite::fxSpringShow() {
    startParticles("Images/particle_spring.plist", kMiddle);
}

void HeroSprite::fxGreenBigJumpShow() {
    startParticles("Images/particle_green_jump.plist", kMiddle - 40);
}

void HeroSprite::fxBlueWindSetSpeed() {
    if (smog)
        smog->setGravity(smog->getGravity() + Vec2{-1000, 0});
}

void HeroSprite::fxSmogHide() {
    removeChild(smog);
    // Cleared so that a later fxBlueWindSetSpeed skips the removed system.
    smog = nullptr;
}

void HeroSprite::showScore(int points, JumpCheck check) {
    auto* label = StrokeString::create(StringTools::getCommaString(points), font::kText, 35, Size{300, 100},
                                       engine::HAlign::Centre, 2, engine::kBlack, engine::kOpaque);
    label->setStringColor(scoreColour(check));
    addChildAt(label, {kMiddle, 100}, kInFront);
    // The label rises by 30 in 0.2 s, fades in another 0.2 s and then goes to showScoreComplete.
    // Each call has its own label, so scores in quick succession can overlap. The callback keeps
    // plain pointers, but it runs as an action of the label, which is itself a child of this
    // figure.
    label->runAction(act::sequence(
        {act::moveBy(0.2f, {0, 30}), act::fadeOut(0.2f), act::call([this, label] { showScoreComplete(label); })}));
}

void HeroSprite::addPet(int petNumber) {
    // Numbers below 1 add no pet and leave the pointer as it was, which is why miss and standup
    // test it before use.
    if (petNumber >= 1)
        pet = addChildAt(PetSprite::create(petNumber), {kMiddle, 100}, kFormZ);
}

} // namespace jolvak
