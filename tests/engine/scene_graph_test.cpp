/*
 * Checks the scene graph through the order in which things happen. Probes append a line for each
 * callback to a list shared by the whole test, and the stage feeds in touches, keys and frames, so
 * that comparing the list checks both what was called and when. Other tests compare geometry and
 * look-ups directly. A hook on the probe lets a test change the graph in the middle of a callback,
 * where dispatching is most easily upset.
 */
#include "engine/base/notification_centre.h"
#include "engine/platform/input.h"
#include "engine/text/edit_box.h"
#include "tests/support/stages/stage.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

/// Writes down all that happens to it.
class Probe : public Creatable<Probe, Layer> {
public:
    // Keeps a pointer to the list, which therefore has to outlive the probe.
    bool init(std::string probeName, Events& target) {
        name = std::move(probeName);
        events = &target;
        return true;
    }

    void onEnter() override {
        Layer::onEnter();
        // "enter" means directly under the running scene; a probe that lies deeper, or in a scene
        // that is not running yet, writes "enter below". The base class is called first, so the
        // node is already running when the hook is reached.
        note(director().getRunningScene() == getParent() ? "enter" : "enter below");
    }
    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        note("entered");
    }
    void ccTouchesBegan(const Touch&) override { note("began"); }
    void ccTouchesMoved(const Touch& touch) override {
        note("moved " + std::to_string(static_cast<int>(touch.location.x - touch.previousLocation.x)));
    }
    // Claims touches that start in the left 100 points. It matters once the layer takes targeted
    // touches.
    bool ccTouchBegan(const Touch& touch) override { return touch.location.x < 100; }
    void ccTouchEnded(const Touch&) override { note("claimed"); }
    void keyBackClicked() override { note("back"); }
    void update(float) override { note("update"); }

    // Runs after every event that is noted, so a hook that must act once has to check for that
    // itself.
    std::function<void()> afterEvent;

private:
    void note(const std::string& event) {
        // Written before the hook runs, so that whatever the hook sets off is listed after its
        // cause.
        events->push_back(name + " " + event);
        if (afterEvent)
            afterEvent();
    }

    std::string name;
    Events* events = nullptr;
};

class SceneGraph : public testing::Test {
protected:
    Probe* addProbe(const std::string& name) {
        Probe* probe = stage.add(Probe::create(name, events));
        // Drops the notes made on entering, so that a test starts from an empty list.
        events.clear();
        return probe;
    }

    // Declared before the stage and so destroyed after it: probes that the stage still holds may
    // write here until they are gone.
    Events events;
    rig::Stage stage;
};

TEST_F(SceneGraph, BoxesFollowAnchorScaleAndClockwiseRotation) {
    Node* node = stage.add(Node::create());
    node->setContentSize({40, 20});
    node->setPosition(100, 100);
    node->setAnchorPoint({1.5f, 0.5f});
    node->setScaleX(-2);
    node->setVisible(false);
    // Across, the node reaches from 0 to 40, less 60 for the anchor: -60 to -20. Times -2 that is
    // 120 to 40, and with the position 140 to 220. Upwards it is 100 plus or minus 10. Being
    // invisible does not empty the box.
    EXPECT_EQ(node->boundingBox(), Rect(140, 90, 80, 20));

    node->setAnchorPoint({});
    node->setScale(1);
    node->setRotation(90);
    // Turned clockwise by 90 degrees, the node's x axis points down, so (10, 0) lands at (100,
    // 90).
    EXPECT_NEAR(node->convertToWorldSpace({10, 0}).y, 90, 1e-4);
    EXPECT_NEAR(node->convertToNodeSpace({100, 90}).x, 10, 1e-4);
}

TEST_F(SceneGraph, ALayerIsPlacedByItsCornerAndScaledAboutItsCentre) {
    Layer* layer = stage.add(Layer::create());
    layer->setPosition(10, 0);
    layer->setScale(0.5f);
    // The full layer is 960 by 640 with its centre at (490, 320) after the move. Half the size
    // about that centre starts at 490 - 240 = 250 and 320 - 160 = 160.
    EXPECT_EQ(layer->boundingBox(), Rect(250, 160, 480, 320));
}

TEST_F(SceneGraph, ChildrenLieInOrderOfZThenInsertionAndAreFoundByTagAndType) {
    Node* first = stage.add(Node::create(), 1, 7);
    Node* behind = stage.add(Node::create(), -1);
    Node* second = stage.add(Layer::create(), 1);
    second->addChild(Node::create(), 0, 8);
    EXPECT_THAT(stage.scene().getChildren(), ElementsAre(behind, first, second));

    EXPECT_EQ(stage.scene().getChildByTag(7), first);
    // The tag exists, but on a plain node, so asking for a layer finds nothing.
    EXPECT_EQ(stage.scene().getChildByTag<Layer>(7), nullptr);
    // Tag 8 belongs to a grandchild, and the search covers direct children only.
    EXPECT_EQ(stage.scene().getChildByTag(8), nullptr);
}

TEST_F(SceneGraph, ASceneIsReplacedAtTheEndOfTheFrameAndItsSchedulesWaitForIt) {
    addProbe("old")->scheduleUpdate();
    const Ref<Scene> next = Scene::create();
    next->addChild(Probe::create("new", events))->scheduleUpdate();
    director().replaceScene(next);
    // Neither adding to a scene that is not running nor asking for the replacement sets off a
    // callback.
    EXPECT_THAT(events, IsEmpty());

    // The first step still updates the old scene and then swaps. The new scene's update comes with
    // the second step, not in the frame in which it entered.
    stage.step();
    stage.step();
    EXPECT_THAT(events, ElementsAre("old update", "new enter", "new entered", "new update"));
}

TEST_F(SceneGraph, AChildOfARunningParentEntersAtOnceAndOnlyOnce) {
    Probe* parent = Probe::create("parent", events);
    // The child is added while the parent is still entering. It must enter at once, and the
    // parent's walk over its children must not make it enter again. The check for children keeps
    // the hook from adding a second one at "parent entered".
    parent->afterEvent = [&] {
        if (parent->getChildren().empty())
            parent->addChild(Probe::create("child", events));
    };
    stage.add(parent);
    EXPECT_THAT(events, ElementsAre("parent enter", "child enter below", "child entered", "parent entered"));
}

TEST_F(SceneGraph, AFrameRunsTouchesThenActionsThenSchedules) {
    Probe* probe = addProbe("a");
    probe->setVisible(false);
    probe->scheduleUpdate();
    // A second request must not double the update. Hiding the probe stops neither its touches nor
    // its actions and schedules.
    probe->scheduleUpdate();
    probe->runAction(act::call([&] { events.emplace_back("action"); }));
    probe->setTouchEnabled(true);
    stage.touchDown({200, 200});
    EXPECT_THAT(events, ElementsAre("a began", "action", "a update"));
}

TEST_F(SceneGraph, ATimedScheduleGetsTheTimeSinceItsLastCallAndTheBackgroundTakesNone) {
    std::vector<float> calls;
    stage.scene().schedule(
        "tick", [&](float dt) { calls.push_back(dt); }, 0.5f);
    director().pause();
    stage.run(2);
    director().resume();
    // Neither the two paused seconds nor the 100 handed to the first step after resuming may reach
    // the schedule.
    stage.step(100);
    EXPECT_THAT(calls, IsEmpty());

    stage.run(1);
    EXPECT_THAT(calls, ElementsAre(testing::FloatNear(0.5f, 1e-4f), testing::FloatNear(0.5f, 1e-4f)));
}

TEST_F(SceneGraph, TheDirectorsTimerOutlivesTheSceneThatSetItAndMaySetAnother) {
    director().runAfter(1, [&] {
        events.emplace_back("first");
        director().runAfter(0, [&] { events.emplace_back("second"); });
    });
    // Just short of the one second, so that the scene is replaced while the timer is pending. The
    // 0.2 afterwards covers the rest and also the timer set from within the first.
    stage.run(0.9f);
    director().replaceScene(Scene::create());
    stage.step();
    EXPECT_THAT(events, IsEmpty());
    stage.run(0.2f);
    EXPECT_THAT(events, ElementsAre("first", "second"));

    director().runAfter(1, [&] { events.emplace_back("never"); });
    // Shutting down drops a timer that is still pending.
    director().shutDown();
    stage.run(2);
    EXPECT_THAT(events, ElementsAre("first", "second"));
}

TEST_F(SceneGraph, AHandlerMayRemoveItsOwnLayerAndTheNext) {
    addProbe("a")->setTouchEnabled(true);
    addProbe("b")->setTouchEnabled(true);
    auto* first = static_cast<Probe*>(stage.scene().getChildren().front().get());
    first->scheduleUpdate();
    // The scene lets go of both layers inside the first one's handler. The handler goes on using
    // its own layer, so that must stay alive until it returns. Neither the second layer's "began"
    // nor the update scheduled for the first may follow.
    first->afterEvent = [&] {
        stage.scene().removeAllChildren();
        EXPECT_FALSE(first->isRunning());
    };
    stage.tap({200, 200});
    EXPECT_THAT(events, ElementsAre("a began"));
}

TEST_F(SceneGraph, ATargetedLayerSwallowsOnlyTheTouchesThatItClaims) {
    Probe* plain = addProbe("plain");
    plain->setTouchEnabled(true);
    plain->setKeypadEnabled(true);
    // The drag starts at x = 50, so the box claims it, and the plain layer hears nothing of it
    // even when it moves past 100. The touch at 200 is not claimed and goes on to the plain layer.
    addProbe("box")->setTargetedTouchPriority(-6);

    stage.drag({50, 50}, {300, 50});
    stage.touchDown({200, 50});
    stage.touchMove({230, 50});
    stage.pressBack();
    EXPECT_THAT(events, ElementsAre("box claimed", "plain began", "plain moved 30", "plain back"));
}

TEST_F(SceneGraph, AnEditBoxTakesWholeCharactersUpToItsLimitWhileItIsBeingEdited) {
    EditBox* box =
        stage.add(EditBox::create(Size{600, 50}, Scale9Sprite::create("loading_flower.png"), "fonts/scorefont.ttf"));
    box->setPosition(winCentre());
    box->setMaxLength(3);
    // Typed before the box was tapped, so it must be ignored, as is the text typed after Return.
    stage.type("no");

    stage.tap(box);
    // Text still being composed is not part of the content. Of the four characters that follow,
    // three fit: the limit counts characters, not their three bytes each in UTF-8.
    input().composeText("jiang");
    stage.type("僵尸跳跳");
    EXPECT_EQ(box->getText(), "僵尸跳");
    input().pressBackspace();
    input().pressReturn();
    stage.type("no");
    EXPECT_EQ(box->getText(), "僵尸");
}

TEST(NotificationCentre, AnObserverRemovedDuringAPostIsNotCalled) {
    NotificationCentre centre;
    int sum = 0;
    // Observers are told apart by address, so the equal values of these two do not matter.
    const char first = 0;
    const char second = 0;
    centre.addObserver(&first, "news", [&](const std::any& payload) {
        sum += std::any_cast<int>(payload);
        centre.removeAllObservers(&second);
    });
    centre.addObserver(&second, "news", [&](const std::any&) { sum += 100; });
    // A payload of 1 under a name that nobody observes must add nothing. The second post then adds
    // 2, and the observer removed in the middle of it would make the sum 102.
    centre.postNotification("other", 1);
    centre.postNotification("news", 2);
    EXPECT_EQ(sum, 2);
}

} // namespace
} // namespace engine
