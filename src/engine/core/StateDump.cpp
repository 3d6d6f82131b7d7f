/*
 * Builds a JSON snapshot by walking the scene from its roots down, then calling each registered
 * section, and writes it as text. Sections live in the engine state and are called at capture
 * time, so whatever they refer to must outlive their registration.
 */
#include "engine/core/StateDump.h"

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/WholeFile.h"

namespace engine {
namespace {

nlohmann::json Vec(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

// Recurses through the children, inactive ones included. The "components" and "children" keys are
// created by the first push_back, so they are missing when there are none.
nlohmann::json Describe(const GameObject& o) {
    nlohmann::json out{{"name", o.name()},
                       {"tag", o.tag()},
                       {"layer", o.layer()},
                       {"active", o.activeSelf()},
                       {"position", Vec(o.transform().position())},
                       {"euler", Vec(o.transform().eulerAngles())}};
    for (const auto& c : o.components()) {
        nlohmann::json component{{"type", c->TypeName()}, {"enabled", c->enabled()}};
        // The component writes into the same JSON value, after type and enabled are set, so it can
        // add to them or replace them.
        c->Describe(component);
        out["components"].push_back(std::move(component));
    }
    for (const Transform* child : o.transform().children()) {
        out["children"].push_back(Describe(child->gameObject()));
    }
    return out;
}

}  // namespace

std::map<std::string, StateDump::Section>& StateDump::Sections() {
    return EngineState::Current().dump.sections;
}

void StateDump::AddSection(const std::string& name, Section section) {
    Sections()[name] = std::move(section);
}

void StateDump::ClearSections() {
    Sections().clear();
}

// With no scene, the "scene" and "objects" keys are left out, while an empty scene still gets an
// empty "objects" array.
nlohmann::json StateDump::Capture(const Scene* scene) {
    nlohmann::json out{{"frame", Time::frameCount()}, {"time", Time::time()}};
    if (scene != nullptr) {
        out["scene"] = {{"name", scene->name()}, {"index", scene->buildIndex()}};
        out["objects"] = nlohmann::json::array();
        for (const GameObject* root : scene->Roots()) {
            out["objects"].push_back(Describe(*root));
        }
    }
    for (const auto& [name, section] : Sections()) {
        try {
            // Sections share the top level with the keys above, so one named "time" or "objects"
            // would replace that entry. One that throws leaves an error entry and the rest still
            // run.
            out[name] = section();
        } catch (const std::exception& e) {
            out[name] = {{"error", e.what()}};
        }
    }
    return out;
}

bool StateDump::Write(const std::filesystem::path& file, const Scene* scene) {
    // Indents by one space and substitutes invalid UTF-8, which would otherwise make dump() throw.
    const std::string text =
        Capture(scene).dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!WholeFile::Write(file, text)) {
        Log::Error("cannot write the state dump to " + file.string());
        return false;
    }
    return true;
}

}  // namespace engine
