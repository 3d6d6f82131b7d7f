/*
 * Writes the four numbers of a rectangle to the info log as one line, z as the width and w as the
 * height.
 */
#include "framework/helpers/DebugHelper.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

void DebugHelper::LogRect(const glm::vec4& rect) {
    using engine::NumberText;
    engine::Log::Info("RECT --->   x:" + NumberText::General(rect.x) +
                      "; y:" + NumberText::General(rect.y) + "   w:" + NumberText::General(rect.z) +
                      "; h:" + NumberText::General(rect.w));
}
