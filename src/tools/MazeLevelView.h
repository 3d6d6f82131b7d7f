// Shows a level file's entries in the maze builder: road cells as the builder's pictures, and
// every other entry as its kind's look in the kind registry says (one of the builder's own
// pieces, or the game's meshes), so the whole town is seen while it is edited.
#pragma once

#include <string>

namespace engine {
class GameObject;
}
class ObjectBuilderScript;

class MazeLevelView {
public:
    // Builds the objects for every entry of `builder.Level`, under the builder's placers, or
    // under `others` for entries the builder does not make.
    static void Show(ObjectBuilderScript& builder, engine::GameObject& others);
    // The picture template and turn that lay a road cell with these exits ("UR"); the
    // template path is empty when no picture does.
    struct Picture {
        std::string pref;
        float yaw = 0.0f;
    };
    static Picture PictureFor(const ObjectBuilderScript& builder, const std::string& exits);
};
