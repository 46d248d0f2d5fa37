// What the forms of the hero share: their box, their body, and how they report the end of an animation.
#pragma once

#include "engine/nodes/sprite.h"
#include "run_view/run_types.h"
#include "state/engine_names.h"

#include <functional>

namespace jolvak {

/// Raised when an animation ends. Whoever waits for one lowers it again.
struct HeroFlags {
    bool isDownComplete = false;
    bool isStandUpComplete = false;
    /// A change of form, a new charge level, or a phase of the giant's jump.
    bool isTransitionComplete = false;
};

/// The name of one of a hero's frames: "default" gives "cha_01_default.png".
std::string heroFrame(CharacterNumber hero, std::string_view part);

/// A hero's frames of one kind, from the first: "good" gives "cha_01_good_01.png" and on.
std::vector<std::string> heroFrames(CharacterNumber hero, std::string_view kind, int count);

/// Adds a child that waits to be shown.
template <class T>
T* addHidden(Node& parent, T* child, Vec2 position, int z) {
    child->setVisible(false);
    return parent.addChildAt(child, position, z);
}

class HeroForm : public Sprite {
public:
    Sprite* body = nullptr;

protected:
    using Flag = bool HeroFlags::*;

    /// Of every change of form and every loop of a mode.
    static constexpr float kFrameSeconds = 0.05f;

    void initForm(std::string_view bodyFrame, Vec2 bodyPosition);

    // Each of these stops what the body was doing.
    void showStill(std::string_view frameName);
    void playLoop(const Action& animation);
    template <class Form>
    void playThen(const Action& animation, void (Form::*next)()) {
        body->stopAllActions();
        body->runAction(act::sequence({animation, act::call(std::bind_front(next, static_cast<Form*>(this)))}));
    }
    /// Ends in `feverActionComplete`.
    void playTransition(const Action& animation) { playThen(animation, &HeroForm::feverActionComplete); }

    void feverActionComplete() { raise(&HeroFlags::isTransitionComplete); }
    /// On the parent, if that is a figure.
    void raise(Flag flag);
};

} // namespace jolvak
