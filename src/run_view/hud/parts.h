// Small steps that the parts of the heads-up display, the hero's gauges and the run's pop-ups share.
#pragma once

#include "engine/nodes/progress_bar.h"
#include "run_view/run_types.h"
#include "ui/layout.h"

#include <span>
#include <string>
#include <vector>

namespace jolvak {

Sprite* addHiddenPicture(Node* parent, std::string_view frameName, Vec2 position = {}, int z = 0);

/// The edge at which a bar's fill stays.
enum class BarEdge { Left, Right, Bottom };

ProgressBar* addBar(Node* parent, std::string_view frameName, BarEdge edge, Vec2 position);

/// White text in a box, with a black outline two points wide.
StrokeString* addCaption(Node* parent, std::string_view text, float fontSize, Size box, HAlign align,
                         Vec2 position = {});

/// On the screen, the box of a sprite's ink, without the clear margins of its picture; a node that is no sprite
/// gives its whole box.
Rect inkedBox(const Node& node);
/// The same of the node and every shown part of it.
void addInkedBoxes(const Node& node, std::vector<Rect>& boxes);
/// The least box around all of them; empty for none.
Rect boundsOf(std::span<const Rect> boxes);
/// Around the ink of the node and of every shown part of it.
Rect inkedBounds(const Node& node);

/// Shows the node large and faint, and lets it settle to its own size in two steps of `stepTime`.
void popIn(Node& node, float stepTime);

enum class HeroMood { Calm = 1, Worried = 2, Frightened = 3 };

/// The hero's face at the end of a gauge.
std::string heroFaceFrame(CharacterNumber hero, HeroMood mood = HeroMood::Calm);

} // namespace jolvak
