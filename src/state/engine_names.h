// The engine's everyday names, which game code uses unqualified. Their definitions are in the engine's headers.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Action;
class Label;
class Layer;
class LayerColor;
class Node;
class ParticleSystem;
class ProgressBar;
class Scale9Sprite;
class Scene;
class Sprite;
class SpriteBatchNode;
struct Touch;

namespace act {}

} // namespace engine

namespace jolvak {

namespace act = engine::act;

using engine::Action;
using engine::Color3;
using engine::Color4;
using engine::Creatable;
using engine::Label;
using engine::Layer;
using engine::LayerColor;
using engine::Node;
using engine::ParticleSystem;
using engine::ProgressBar;
using engine::Rect;
using engine::Ref;
using engine::Scale9Sprite;
using engine::Scene;
using engine::Size;
using engine::Sprite;
using engine::SpriteBatchNode;
using engine::Touch;
using engine::Vec2;

} // namespace jolvak
