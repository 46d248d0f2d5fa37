/*
 * Runs actions on one sprite in a simulated stage and checks how long they take, where they leave
 * the node and in what order their parts take effect. Time moves only when a test steps or runs
 * the stage, and a plain step is a sixtieth of a second, so expected frame counts are durations
 * times 60. Call-backs report through a shared counter, which shows whether the rest of a sequence
 * was reached.
 */
#include "engine/nodes/sprite.h"
#include "tests/support/stages/stage.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class Actions : public testing::Test {
protected:
    // Waits for all that runs on the node, earlier actions included, and gives up at 1000 frames
    // so that an endless action still returns.
    int framesToFinish(const Action& action) {
        node->runAction(action);
        int frames = 0;
        for (; node->numberOfRunningActions() > 0 && frames < 1000; ++frames)
            stage.step();
        return frames;
    }

    Action count() {
        return act::call([this] { ++calls; });
    }

    rig::Stage stage;
    Sprite* node = stage.add(Sprite::create());
    int calls = 0;
};

TEST_F(Actions, TakeAsManyFramesAsTheirDurationSays) {
    const Action tenth = act::delay(0.1f);
    // Time left over passes to the next part: two delays of 0.025 are 1.5 frames each and take 3
    // together, not 4. An action of no duration still needs one frame, and repeating one for ever
    // does not hang a step.
    const std::pair<Action, int> cases[] = {
        {act::delay(0.2f), 12},
        {act::moveBy(0, {1, 1}), 1},
        {act::animate({}, 0.1f), 1},
        {act::sequence({act::delay(0.025f), count(), act::delay(0.025f)}), 3},
        {act::spawn({tenth, act::delay(0.3f)}), 18},
        {act::repeat(tenth, 5), 30},
        {act::easeSineInOut(tenth), 6},
        {act::sequence({tenth, tenth}).withDuration(1), 60},
        {act::repeat(tenth, 4294967295), 1000},
        {act::repeatForever(count()), 1000},
    };
    for (const auto& [action, frames] : cases) {
        node->stopAllActions();
        EXPECT_EQ(framesToFinish(action), frames) << "with a duration of " << action.getDuration();
    }
}

TEST_F(Actions, MovesAddUpAndEndExactlyOnTarget) {
    const Action kept = act::moveBy(0.5f, {30, 0});
    node->runAction(kept);
    stage.run(0.25f);
    // The same action is started again half way through its first run: 15 points are done, 15 are
    // still to come and the second run adds 30.
    framesToFinish(kept);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);

    framesToFinish(act::easeOut(act::moveTo(0.37f, {0.1f, 333.3f}), 3));
    EXPECT_EQ(node->getPosition(), Vec2(0.1f, 333.3f));

    const Action there = act::sequence({act::jumpBy(0.2f, {8, 0}, 30, 2), act::rotateBy(0.1f, 45)});
    framesToFinish(act::sequence({there, there.reverse()}));
    EXPECT_NEAR(node->getPositionX(), 0.1f, 1e-3);
    EXPECT_EQ(node->getRotation(), 0);
}

TEST_F(Actions, FadesAreAbsoluteBlinkEndsVisibleAndTurnsGoTheShortWay) {
    node->setOpacity(10);
    node->setRotation(350);
    node->runAction(act::spawn({act::fadeOut(1), act::rotateTo(1, 10), act::blink(1, 3)}));
    stage.step(0.1f);
    // The fade starts from 255, not from the 10 set above: 255 * 0.9 is 229.5, cut to 229. The
    // turn takes 350 as -10 and covers a tenth of the 20 degrees to 10.
    EXPECT_EQ(node->getOpacity(), 229);
    EXPECT_NEAR(node->getRotation(), -8, 1e-3);
    EXPECT_FALSE(node->isVisible());

    stage.step(5);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, AnAnimationRestoresItsFirstFrameBeforeTheCallThatFollows) {
    stage.loadSheets({"FontRankingNumber"});
    node->setDisplayFrame("main_ui_rank_num_9.png");
    const Action animation = act::animate(frameNames("main_ui_rank_num_{}.png", 1, 3), 0.1f, act::AtEnd::RestoreFrame);
    // The action must hold its frames itself, as the cache can no longer supply them.
    frameCache().removeSpriteFrames();

    std::vector<std::string> shown;
    const auto look = [&] { shown.emplace_back(node->getFrameName().substr(17, 1)); };
    node->runAction(act::sequence({animation.reverse().withDuration(3), act::call(look)}));
    // Three frames in 3 seconds last one second each, so the looks at 0.5, 1.5 and 2.5 fall
    // mid-frame. The step after them passes the end, and the sequence's own call adds the fourth
    // entry.
    for (const float dt : {0.5f, 1.0f, 1.0f}) {
        stage.step(dt);
        look();
    }
    stage.step(1);
    EXPECT_THAT(shown, testing::ElementsAre("3", "2", "1", "9"));
}

TEST_F(Actions, ACallBackMayStopAndStartActions) {
    Node* child = node->addChild(Node::create());
    child->runAction(act::delay(1));
    // Stops the sequence it is called from and the count beside it; the move it starts waits for
    // the next step.
    const Action restart = act::call([this] {
        node->stopAllActions();
        node->runAction(act::moveBy(0, {5, 0}));
    });
    node->runAction(act::sequence({restart, count()}));
    node->runAction(count());

    stage.step();
    EXPECT_EQ(node->getPositionX(), 0);
    stage.step();
    EXPECT_EQ(node->getPositionX(), 5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(child->numberOfRunningActions(), 1);
}

TEST_F(Actions, RemovalStopsTheWholeSubtreeUnlessCleanUpIsDeclined) {
    // Keeps the node alive while it is out of the scene.
    const Ref<Node> kept = node;
    Node* child = node->addChild(Node::create());
    child->runAfter(0.1f, [this] { ++calls; });
    node->removeFromParent(false);
    stage.run(1);
    EXPECT_EQ(calls, 0);

    stage.add(node);
    stage.run(0.1f);
    EXPECT_EQ(calls, 1);

    child->runAfter(0.1f, [this] { ++calls; });
    // The plain removal cleans up, so neither the rest of this sequence nor the child's timer
    // survives being added again.
    node->runAction(act::sequence({act::call([this] { node->removeFromParent(); }), count()}));
    stage.step();
    stage.add(node);
    stage.run(1);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace engine
