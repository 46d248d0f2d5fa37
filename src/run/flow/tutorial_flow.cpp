#include "run/flow/tutorial_flow.h"

#include "run/flow/run_flow.h"
#include "run/rules/landing_rules.h"
#include "run/stage/world_scroller.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/height/game_hero_height_layer.h"
#include "state/dao.h"

#include <algorithm>

namespace jolvak {
namespace {

struct Lesson {
    TutorialPage page;
    int step;
    /// A tap that finds the page at this phase closes it.
    int closingPhase;
};

constexpr Lesson kLessons[] = {
    {TutorialPage::Hud, 1, 1},       {TutorialPage::Timing, 2, 5},     {TutorialPage::SuperPlates, 3, 3},
    {TutorialPage::RedMode, 4, 3},   {TutorialPage::BlueMode, 5, 3},   {TutorialPage::GreenMode, 6, 2},
    {TutorialPage::CoinFever, 7, 3}, {TutorialPage::ItemPlates, 8, 1}, {TutorialPage::SpeedPlates, 9, 1},
    {TutorialPage::Traps, 10, 2},
};

const Lesson& lessonOf(TutorialPage page) {
    return *std::ranges::find(kLessons, page, &Lesson::page);
}

} // namespace

TutorialFlow::TutorialFlow(const RunLayers& runLayers, WorldScroller& worldScroller, RunFlow& runFlow)
    : layers(runLayers), layer(runLayers.tutorial), world(worldScroller), flow(runFlow),
      tutorialStep(DAO::getInstance()->getTuto()) {}

bool TutorialFlow::open(TutorialPage page) {
    if (tutorialStep[lessonOf(page).step])
        return false;
    flow.pause(PauseKind::Tutorial);
    tutorialPage = page;
    pauseTime = 0;
    isTutorialTouched = false;
    return true;
}

void TutorialFlow::introduce(PlateOption option) {
    if (isSuperPlate(option))
        open(TutorialPage::SuperPlates);
    else if (isItemPlate(option))
        open(TutorialPage::ItemPlates);
    else if (option == PlateOption::Accel || option == PlateOption::Slow)
        open(TutorialPage::SpeedPlates);
    else if (isTrap(option) || option == PlateOption::Box)
        open(TutorialPage::Traps);
}

void TutorialFlow::update(float dt) {
    pauseTime += dt;
    layer.setVisible(true);
    TutoPage& page = layer.page(tutorialPage);
    // The page speaks of the hero: its message box must not hide him, in any pose he takes while it is shown.
    const bool isShown = page.isVisible();
    page.setVisible(true);
    world.liftTo(world.lift() + layer.liftToShow(tutorialPage, layers.figure()));
    if (!isShown) {
        // The page of the heads-up display has a height tag of its own, laid where the run's would peek out under it.
        if (tutorialPage == TutorialPage::Hud) {
            hasHiddenTags = layers.heights.isVisible();
            layers.heights.setVisible(false);
        }
        return;
    }
    if (!std::exchange(isTutorialTouched, false))
        return;

    const Lesson& lesson = lessonOf(tutorialPage);
    if (page.phase() < lesson.closingPhase) {
        page.showNextPhase();
        return;
    }
    layer.hide();
    world.liftTo(0);
    if (std::exchange(hasHiddenTags, false))
        layers.heights.setVisible(true);
    flow.enter(GameState::Countdown);
    tutorialStep[lesson.step] = true;
    DAO::getInstance()->setTuto(tutorialStep);
}

void TutorialFlow::tap() {
    // A tap that was meant for the jump must not turn the page.
    constexpr float kReadingTime = 1;
    if (pauseTime >= kReadingTime)
        isTutorialTouched = true;
}

} // namespace jolvak
