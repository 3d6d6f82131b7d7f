// The assets the renderer and the mixer draw and play, by name: sprite makers, meshes, sound
// makers and the pose hook, which may draw an animated model as several moving parts. The engine
// names no asset of its own: the program fills one registry at start and hands it to its renderer
// and mixer, which keep a reference to it. Captions ("text:<utf8>") are drawn from the font; any
// other name nothing makes is logged as an error naming its kind and the name (once per name) and
// falls back to a plain rounded rectangle, a cube or silence, so a misspelt name shows at once.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/MeshData.h"
#include "engine/assets/NameTable.h"
#include "engine/assets/SoundData.h"
#include "engine/assets/Sprite.h"

namespace engine {

class Animator;
class Font;

class AssetRegistry {
public:
    static constexpr const char* kTextPrefix = "text:";

    using SpriteMaker = NameTable<Sprite>::Maker;
    using SoundMaker = NameTable<SoundData>::Maker;
    // One piece of a posed model: a mesh drawn at an offset in the model's own space.
    struct PosedPart {
        std::string mesh;
        glm::mat4 offset{1.0f};
    };
    using PosedParts = std::vector<PosedPart>;
    // The parts that draw model `mesh` under an enabled animator now (none hides it);
    // `seconds` is the game clock's time.
    using PoseHook =
        std::function<PosedParts(const std::string& mesh, const Animator& animator, float seconds)>;

    // Starts with the plain shapes "cube", "sphere" and "plane" among the meshes.
    AssetRegistry();

    void AddSprite(const std::string& name, SpriteMaker maker) { _sprites.Add(name, maker); }
    void AddSpritePrefix(const std::string& prefix, SpriteMaker maker) {
        _sprites.AddPrefix(prefix, maker);
    }
    // The picture for `name`; `font` draws captions (null or not loaded: an empty caption).
    Sprite MakeSprite(const std::string& name, const Font* font) const;
    // The names given to AddSprite, in order (prefixes and captions are not listed).
    std::vector<std::string> SpriteNames() const { return _sprites.Names(); }

    // A later mesh of the same name replaces the earlier one.
    void AddMesh(const std::string& name, MeshData mesh) { _meshes[name] = std::move(mesh); }
    // The mesh of that name, or null (quietly: for makers that build on other meshes).
    const MeshData* FindMesh(const std::string& name) const;
    // The mesh of that name; an unknown name gets the cube and an error.
    const MeshData& Mesh(const std::string& name) const;
    std::vector<std::string> MeshNames() const;

    void SetPose(PoseHook hook) { _pose = std::move(hook); }
    // The whole mesh at rest when no hook is set.
    PosedParts PoseOf(const std::string& mesh, const Animator& animator, float seconds) const;

    void AddSound(const std::string& name, SoundMaker maker) { _sounds.Add(name, maker); }
    void AddSoundPrefix(const std::string& prefix, SoundMaker maker) {
        _sounds.AddPrefix(prefix, maker);
    }
    // The sound for a clip name; no samples (and an error) when nothing makes it.
    SoundData MakeSound(const std::string& clipName) const;
    std::vector<std::string> SoundNames() const { return _sounds.Names(); }

private:
    // Logs that no `kind` is named `name`, the first time that name is asked for.
    void ReportUnknown(const char* kind, const std::string& name, const char* fallback) const;

    NameTable<Sprite> _sprites;
    NameTable<SoundData> _sounds;
    std::map<std::string, MeshData> _meshes;
    PoseHook _pose;
    mutable std::set<std::string> _reported;  // "<kind>:<name>" of every unknown name logged
};

}  // namespace engine
