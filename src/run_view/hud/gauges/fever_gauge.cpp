/*
 * Collects fever points and shows them as a bar with medals, then uses the same bar as a countdown
 * during a dash. addFever reports that a dash is due, setTimer draws the time left, and endedFever
 * settles the points.
 */
#include "run_view/hud/gauges/fever_gauge.h"

#include "run_view/hud/parts.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

constexpr float kFull = 100;
constexpr float kPointsPerMedal = 20;

} // namespace

bool HUD_FeverNomalSprite::init() {
    setDisplayFrame("Ui_game_hud_feverbar_01.png");
    const Vec2 centre = getContentSize().centre();
    feverBar = addBar(this, "Ui_game_hud_feverbar_02.png", BarEdge::Left, centre + Vec2{18, 0});
    for (std::size_t i = 0; i < medals.size(); ++i)
        medals[i] =
            addHiddenPicture(this, fmt::format("game_ui_fever_medal_{:02}.png", i + 1), {59 + 32 * i, centre.y});
    return true;
}

bool HUD_FeverNomalSprite::addFever(float delta, bool forced) {
    isForced = forced;
    feverGauge += delta;
    feverBar->setPercentage(feverGauge);
    float needed = 0;
    for (Sprite* medal : medals) {
        // The medals come at 20, 40, 60, 80 and 100 points: 45 points show two. One that is
        // already visible does not pop in again.
        needed += kPointsPerMedal;
        if (feverGauge >= needed && !medal->isVisible())
            popIn(*medal, 0.2f);
    }
    return feverGauge >= kFull || forced;
}

void HUD_FeverNomalSprite::setTimer(float timeLeft) {
    // A forced dash on a gauge that is not full keeps its medals.
    if (feverGauge >= kFull)
        for (Sprite* medal : medals)
            medal->setVisible(false);
    feverBar->setPercentage(feverTime > 0 ? timeLeft / feverTime * 100 : 0);
}

void HUD_FeverNomalSprite::endedFever() {
    if (isForced)
        feverBar->setPercentage(feverGauge);
    else
        feverGauge = 0;
}

} // namespace jolvak
