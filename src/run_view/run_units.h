// The measures that the run and its presentation share. Lengths are pixels unless a name says metres.
#pragma once

namespace jolvak {

inline constexpr float kPixelsPerMetre = 160;
/// The height of the first floor's ground, and where on the screen any floor's ground lies.
inline constexpr float kGroundY = 70;
/// The figure climbs the screen up to here; beyond it the world scrolls instead.
inline constexpr float kCruiseY = 320;
/// How far left of the window's centre a hero enters.
inline constexpr float kEntryLeftOfCentre = 280;
/// Floors count from 1.
inline constexpr int kTopFloor = 4;

/// How far from the plate's height a tap may be, at a zone scale of 1.
inline constexpr float kPerfectWindow = 32;
inline constexpr float kGoodWindow = 112;

constexpr float metresAboveGround(float height) {
    return (height - kGroundY) / kPixelsPerMetre;
}

} // namespace jolvak
