/*
 * Checks how long effects play, which picture they end on and what the effect layer does with
 * them. Effects are added to a stage whose clock moves when a test steps or runs it, so durations
 * are counted in frames and may be about one frame off.
 */
#include "run_view/effects/effects.h"
#include "run_view/effects/game_effect_layer.h"
#include "tests/run_view/hero/hero_stage.h"

#include <set>

namespace jolvak {
namespace {

using RunEffects = rig::HeroStage;

TEST_F(RunEffects, AOneShotHidesOnItsRestFrameAndCanBePlayedAgain) {
    const std::tuple<Ref<EffectSprite>, float, const char*> cases[] = {
        {FX_Bomb::create(), 0.8f, "super_missile_explosion_01.png"},
        {Hero_Missile_Explosion::create(), 0.45f, "super_missile_explosion_01.png"},
        {FX_Change::create(), 0.65f, "transform_01.png"},
        {FX_Guard::create(), 0.35f, "item_sheild01.png"},
        {FX_Green_Explosion::create(), 0.25f, "green_explosion_01.png"},
        {FX_JumpCheck_Miss::create(), 0.5f, "game_miss_01.png"},
        {FX_JumpCheck_Good::create(), 0.6f, "game_good_01.png"},
        {FX_JumpCheck_Perfect::create(JumpCheckVariant::Glow), 0.7f, "game_Perfect_orange_01.png"},
        {Hero_dust_jump::create(), 0.2f, "jolvak_jump_smoke_01.png"},
        {Hero_dust_land::create(), 0.25f, "fever_out_dust_01.png"},
    };
    for (const auto& [sprite, seconds, restFrame] : cases) {
        SCOPED_TRACE(restFrame);
        EffectSprite* effect = stage.add(sprite.get());
        effect->show();
        // Showing an effect again while it still plays has to start its time anew. For the 0.2
        // second effect a leftover first play would hide it after about 0.1 seconds and fail the
        // wait. The second turn of the loop covers a show after hiding.
        stage.run(0.1f);
        for (int play = 0; play < 2; ++play) {
            effect->show();
            expectAfter(seconds, [&] { return !effect->isVisible(); });
            EXPECT_EQ(effect->getFrameName(), restFrame);
        }
    }
    EXPECT_TRUE(stage.heard("sound/activity_effect_01.mp3"));
}

TEST_F(RunEffects, ShowingALoopAgainRestartsOnlyAnAura) {
    auto* flame = stage.add(FX_Fever_Flame::create());
    auto* aura = stage.add(FX_Green_Charge_Level1::create());
    // Both are shown again before each of the 8 steps. The flame ignores the repeats and advances
    // to its third picture, while the aura is set back each time and stays on its first.
    for (int frame = 0; frame < 8; ++frame) {
        flame->show();
        aura->show();
        stage.step();
    }
    EXPECT_EQ(flame->getFrameName(), "fever_flame_03.png");
    EXPECT_EQ(aura->getFrameName(), "green_charge_01_01.png");

    flame->hide();
    EXPECT_FALSE(flame->isVisible());
    EXPECT_EQ(flame->numberOfRunningActions(), 0);
}

TEST_F(RunEffects, AnExhaustIgnitesOnceAndThenLoops) {
    auto* flame = stage.add(FX_Red_Flame::create());
    flame->show();
    expectAfter(0.4f, [&] { return flame->getFrameName() == "red_flame_05.png"; });

    // A replayed ignition would add pictures from before 05 to the set.
    std::set<std::string_view> seen;
    for (int frame = 0; frame < 90; ++frame) {
        stage.step();
        seen.insert(flame->getFrameName());
    }
    EXPECT_EQ(seen, (std::set<std::string_view>{"red_flame_05.png", "red_flame_06.png", "red_flame_07.png"}));
}

TEST_F(RunEffects, TheLayerDropsOnlyWhatIsLeftFarBehind) {
    auto* layer = stage.add(GameEffectLayer::create());
    const Node* trail = layer->addChild(Node::create());
    const Ref<Sprite> bursts[] = {FX_JumpCheck_Good::create(), FX_JumpCheck_Good::create()};
    for (Sprite* burst : bursts)
        layer->addFX(burst);

    layer->scrollVirtical(-5000);
    // This is the exact limit: its width plus 300 to the left keeps a burst, and one unit more,
    // below, drops it. The 5000 down does not count towards it.
    layer->scrollHorizen(-(bursts[0]->getWidth() + 300));
    EXPECT_EQ(layer->batch->getChildren().size(), 2u);
    EXPECT_EQ(bursts[1]->getPositionY(), -5000);
    // The trail was added with addChild and not addFX, so scrolling leaves it where it is.
    EXPECT_EQ(trail->getPosition(), Vec2());

    layer->scrollHorizen(-1);
    EXPECT_TRUE(layer->batch->getChildren().empty());
}

TEST_F(RunEffects, WhatGoesIntoTheLayerSharesItsTexture) {
    const engine::Texture* texture = GameEffectLayer::create()->batch->getTexture();
    for (const Effect effect : {Effect::MissBurst, Effect::GoodBurst, Effect::PerfectBurst, Effect::GreenExplosion})
        EXPECT_EQ(EffectSprite::create(effect)->getTexture(), texture);
}

} // namespace
} // namespace jolvak
