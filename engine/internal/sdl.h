// Owning pointers to SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

template <auto destroy>
struct DestroyWith {
    void operator()(auto* object) const { destroy(object); }
};

template <class T, auto destroy>
using Owned = std::unique_ptr<T, DestroyWith<destroy>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

} // namespace engine
