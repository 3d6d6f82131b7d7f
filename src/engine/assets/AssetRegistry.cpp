#include "engine/assets/AssetRegistry.h"

#include "engine/assets/Caption.h"
#include "engine/assets/Panel.h"
#include "engine/core/Log.h"

namespace engine {

AssetRegistry::AssetRegistry() {
    const glm::vec4 white(1.0f);
    _meshes["cube"] = MeshData().Box({0, 0, 0}, {1, 1, 1}, white);
    _meshes["sphere"] = MeshData().Sphere({0, 0, 0}, 0.5f, white, 6, 10);
    _meshes["plane"] = MeshData().Quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f},
                                       {0.5f, 0, -0.5f}, white);
}

Sprite AssetRegistry::MakeSprite(const std::string& name, const Font* font) const {
    const std::string text(kTextPrefix);
    // The caption prefix is tested before the table, so "text:Hi" draws "Hi" even if a maker were
    // added under that name.
    if (name.compare(0, text.size(), text) == 0) {
        return {Caption::Draw(name.substr(text.size()), font), 0};
    }
    if (auto made = _sprites.Make(name)) {
        return std::move(*made);
    }
    ReportUnknown("sprite", name, "a plain panel");
    return Panel::Make(12.0f, false);
}

const MeshData* AssetRegistry::FindMesh(const std::string& name) const {
    auto it = _meshes.find(name);
    return it != _meshes.end() ? &it->second : nullptr;
}

const MeshData& AssetRegistry::Mesh(const std::string& name) const {
    if (const MeshData* mesh = FindMesh(name)) {
        return *mesh;
    }
    ReportUnknown("mesh", name, "a cube");
    // The constructor adds the cube and later meshes can replace it but not remove it, so at()
    // finds it.
    return _meshes.at("cube");
}

std::vector<std::string> AssetRegistry::MeshNames() const {
    std::vector<std::string> names;
    for (const auto& [name, mesh] : _meshes) {
        names.push_back(name);
    }
    return names;
}

AssetRegistry::PosedParts AssetRegistry::PoseOf(const std::string& mesh, const Animator& animator,
                                                float seconds) const {
    return _pose ? _pose(mesh, animator, seconds) : PosedParts{{mesh, glm::mat4(1.0f)}};
}

SoundData AssetRegistry::MakeSound(const std::string& clipName) const {
    if (auto made = _sounds.Make(clipName)) {
        return std::move(*made);
    }
    ReportUnknown("sound", clipName, "silence");
    return {};
}

void AssetRegistry::ReportUnknown(const char* kind, const std::string& name,
                                  const char* fallback) const {
    // The second value of insert is true just for a new key; with the kind in the key, a mesh and
    // a sound of one name are logged separately.
    if (_reported.insert(std::string(kind) + ":" + name).second) {
        Log::Error("assets: no " + std::string(kind) + " named \"" + name + "\"; using " +
                   fallback);
    }
}

}  // namespace engine
