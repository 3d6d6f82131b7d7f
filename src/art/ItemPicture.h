// The pictures of the inventory items, one per item of the world's list: what the title says
// (a fish, a helmet, the farm's key with a barn on its tag...), used in the inventory, the
// give and take effect and wherever an item is shown.
#pragma once

#include "engine/assets/Image.h"

namespace art {

class ItemPicture {
public:
    static constexpr int kCount = 17;

    // Item `index`'s picture; an index outside 0..kCount-1 draws the generic gift box.
    static engine::Image Draw(int index);
    // The gift box that stands for an item with no picture of its own.
    static engine::Image Generic();
};

}  // namespace art
