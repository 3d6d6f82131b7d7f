// AppIcon: the game's icon drawn in code at any size, for the desktop menu, the window and the
// home screen of a phone: the hero's face at a crossing of the town maze's gold roads.
#pragma once

#include "engine/assets/Image.h"

class AppIcon {
public:
    // Rounded: a rounded tile with clear corners (desktop icons, browser tab).
    // FullBleed: the whole square painted, the art inside the central circle that every
    // launcher mask keeps (a "maskable" web icon).
    enum class Kind { Rounded, FullBleed };

    // The icon `size` x `size` pixels (size >= 1), straight-alpha RGBA.
    static engine::Image Draw(int size, Kind kind);

    // The radius of the circle a launcher may keep of a full-bleed icon, as a fraction of its
    // side: everything that matters is drawn inside it.
    static constexpr float kSafeRadius = 0.4f;
    // Rounded icons up to this size show the hero's face alone, which reads at a few pixels.
    static constexpr int kLargestSmall = 32;
};
