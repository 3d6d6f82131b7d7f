/*
 * Walks the objects of a scene, lets each component that implements IRequiredRefs name its
 * references, and turns the null ones into readable lines. Report logs those lines and reduces
 * them to a yes or no.
 */
#include "framework/scene/RequiredRefs.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/scene/IRequiredRefs.h"

RequiredRefs& RequiredRefs::Need(const void* ref, const char* field) {
    if (ref == nullptr) {
        // Only the pointer is stored, so the name must outlive this collector; a string literal
        // does.
        _missing.push_back(field);
    }
    return *this;
}

std::vector<std::string> RequiredRefs::MissingIn(const engine::Scene& scene) {
    std::vector<std::string> lines;
    for (const auto& object : scene.objects()) {
        if (object->destroyed()) {
            continue;
        }
        for (const auto& component : object->components()) {
            AddMissingOf(*component, lines);
        }
    }
    return lines;
}

void RequiredRefs::AddMissingOf(const engine::Component& component,
                                std::vector<std::string>& lines) {
    // Component and IRequiredRefs are separate bases, so only a run-time cast can tell whether
    // this component has both.
    const auto* owner = dynamic_cast<const IRequiredRefs*>(&component);
    if (owner == nullptr) {
        return;
    }
    // A fresh collector per component keeps one owner's missing fields out of another's lines.
    RequiredRefs refs;
    owner->ListRequiredRefs(refs);
    for (const char* field : refs._missing) {
        lines.push_back(component.TypeName() + " on '" + component.gameObject().name() +
                        "': " + field + " is not set");
    }
}

bool RequiredRefs::Report(const engine::Scene& scene) {
    const std::vector<std::string> lines = MissingIn(scene);
    for (const std::string& line : lines) {
        engine::Log::Error("Scene '" + scene.name() + "': " + line);
    }
    return lines.empty();
}
