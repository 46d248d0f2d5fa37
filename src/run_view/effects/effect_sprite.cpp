/*
 * Plays any of the run's short frame animations from one table, so that a new effect is a new row
 * and not a new class body. `init` looks up the row, sets frame, scale and anchor, and builds the
 * action once; `show` runs that stored action as often as needed. A one-shot ends in `finish`,
 * which hides it, while loops go on until `hide`. Nothing plays before the first `show`, although
 * the sprite is already visible.
 */
#include "run_view/effects/effect_sprite.h"

#include <fmt/core.h>

#include <algorithm>

namespace jolvak {
namespace {

enum class Playback {
    Once,
    Loop,
    Restart, ///< a loop that every `show` starts over
};
using enum Playback;

struct Details {
    std::string_view leadIn = {}; ///< frames played once before the loop
    int firstFrame = 1;
    std::optional<float> anchorX = {}; ///< in points of the first frame; its middle by default
    std::optional<float> anchorY = {};
    float frameSeconds = 0.05f;
    float scale = 1;
};

// One row per effect. `init` uses the row it finds without a test for none, so every `Effect` must
// have one.
struct EffectInfo {
    Effect effect;
    Playback playback;
    const char* pattern;
    // A repeated digit holds its frame longer: at 0.05 s a step, "1122" shows frames 1 and 2 for
    // 0.1 s each. Being single digits, the numbers end at 9.
    std::string_view frames; ///< one digit, the frame's number, for each step
    Details details = {};
};

// Shared by the two glows: twice the size, and each step twice as long as the default.
constexpr Details kGlow{.anchorY = 90, .frameSeconds = 0.1f, .scale = 2};

// clang-format off
constexpr EffectInfo kEffects[] = {
    {Effect::BigJumpFlame,   Loop,    "game_bigJump_flame_{:02}.png",      "1234"},
    {Effect::BigJumpSonic,   Loop,    "game_bigJump_sonic_{:02}.png",      "1234"},
    {Effect::BoostFlame,     Loop,    "blue_acc_flame_{:02}.png",          "12345678"},
    {Effect::BoostSonic,     Loop,    "blue_acc_sonic_{:02}.png",          "12345678345678"},
    {Effect::CruiseFlame,    Loop,    "blue_ready_flame_{:02}.png",        "1234"},
    {Effect::CruiseSonic,    Loop,    "blue_ready_sonic_{:02}.png",        "11122233444"},
    {Effect::FeverFlame,     Loop,    "fever_flame_{:02}.png",             "1234"},
    {Effect::FeverSonic,     Loop,    "fever_sonic_{:02}.png",             "1234"},
    {Effect::ItemFeverFlame, Loop,    "item_fever_flame_{:02}.png",        "12345678"},
    {Effect::ItemFeverSonic, Loop,    "item_fever_sonic_{:02}.png",        "12345678"},
    {Effect::Charge1,        Restart, "green_charge_01_{:02}.png",         "12345"},
    {Effect::Charge2,        Restart, "green_charge_02_{:02}.png",         "1234"},
    {Effect::Charge3,        Restart, "green_charge_03_{:02}.png",         "123"},
    {Effect::RedFlame,       Restart, "red_flame_{:02}.png",               "556677", {.leadIn = "11223344"}},
    {Effect::MissileFlame,   Restart, "super_missile_fire{:02}.png",       "5566", {.leadIn = "1122334"}},
    {Effect::Bomb,           Once,    "super_missile_explosion_{:02}.png", "1122334455667788"},
    {Effect::MissileHit,     Once,    "super_missile_explosion_{:02}.png", "123456788"},
    {Effect::Change,         Once,    "transform_{:02}.png",               "1122233344455"},
    {Effect::Shield,         Once,    "item_sheild{:02}.png",              "1234567"},
    {Effect::GreenLand,      Once,    "green_land_{:02}.png",              "12345"},
    {Effect::GreenExplosion, Once,    "green_explosion_{:02}.png",         "12345",
        {.firstFrame = 3, .anchorX = 245, .anchorY = 80}},
    {Effect::MissBurst,      Once,    "game_miss_{:02}.png",               "1122233344", {.anchorY = 44}},
    {Effect::GoodBurst,      Once,    "game_good_{:02}.png",               "111223334455", {.anchorY = 38}},
    {Effect::PerfectBurst,   Once,    "game_perfect_{:02}.png",            "111223334455", {.anchorY = 36}},
    {Effect::GoodGlow,       Once,    "game_good_green_{:02}.png",         "1234567", kGlow},
    {Effect::PerfectGlow,    Once,    "game_Perfect_orange_{:02}.png",     "1234567", kGlow},
    {Effect::JumpDust,       Once,    "jolvak_jump_smoke_{:02}.png",       "1234", {.anchorX = 113, .anchorY = 42}},
    {Effect::LandDust,       Once,    "fever_out_dust_{:02}.png",          "12345", {.anchorX = 134, .anchorY = 51}},
};
// clang-format on

std::string frameName(const EffectInfo& info, int number) {
    // The pattern comes from the table at run time, so it is wrapped in `fmt::runtime` to pass
    // fmt's compile-time check. Number 3 in "green_land_{:02}.png" gives "green_land_03.png".
    return fmt::format(fmt::runtime(info.pattern), number);
}

Action animation(const EffectInfo& info, std::string_view digits) {
    std::vector<std::string> names;
    for (const char digit : digits)
        names.push_back(frameName(info, digit - '0'));
    return act::animate(names, info.details.frameSeconds);
}

} // namespace

bool EffectSprite::init(Effect effect) {
    const EffectInfo& info = *std::ranges::find(kEffects, effect, &EffectInfo::effect);
    const Details& details = info.details;

    // The frame has to be set before the anchor is worked out, as the content size comes from it.
    setDisplayFrame(frameName(info, details.firstFrame));
    setScale(details.scale);
    // Without a frame there is no size to divide by, so the anchor is left as it was.
    if (getDisplayFrame()) {
        const Vec2 centre = getContentSize().centre();
        // The table gives anchors in points, the sprite wants fractions: an `anchorY` of 80 on a
        // frame 200 high becomes 0.4.
        setAnchorPoint(
            {details.anchorX.value_or(centre.x) / getWidth(), details.anchorY.value_or(centre.y) / getHeight()});
    }
    // The rest frame is number 1 for every effect, even where `firstFrame` names another to
    // measure the anchor on.
    restFrame = engine::frameCache().spriteFrameByName(frameName(info, 1));
    restarts = info.playback != Loop;

    const Action frames = animation(info, info.frames);
    if (info.playback == Once) {
        // `finish` is virtual, so a derived effect can add its own ending to a one-shot.
        play = act::sequence({frames, act::call([this] { finish(); })});
    } else if (details.leadIn.empty()) {
        play = act::repeatForever(frames);
    } else {
        // An endless repeat has no end to fit into a sequence, so the lead-in closes with a call
        // that starts the loop as an action of its own. For `RedFlame` that is 8 steps of 0.05 s,
        // or 0.4 s, before the loop takes over.
        const auto startLoop = [this, frames] { runAction(act::repeatForever(frames)); };
        play = act::sequence({animation(info, details.leadIn), act::call(startLoop)});
    }
    return true;
}

void EffectSprite::show() {
    setVisible(true);
    // Only a plain loop can return here, and only while it runs. After `hide` no action is left,
    // so it starts from its first step again.
    if (!restarts && numberOfRunningActions() > 0)
        return;
    // This also ends a loop that a lead-in started, which would otherwise run beside the new play.
    stopAllActions();
    // The action first runs in the next frame; until then the last play's picture must not show.
    setDisplayFrame(restFrame);
    runAction(play);
}

void EffectSprite::hide() {
    // Unlike `finish`, this leaves the last picture in place; `show` puts the rest frame back
    // before the sprite plays again.
    stopAllActions();
    setVisible(false);
}

void EffectSprite::finish() {
    setDisplayFrame(restFrame);
    setVisible(false);
}

} // namespace jolvak
