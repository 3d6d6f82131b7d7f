#include "framework/helpers/DebugHelper.h"

#include <sstream>

#include "engine/core/Log.h"

void DebugHelper::LogRect(const glm::vec4& rect) {
    std::ostringstream line;
    line << "RECT --->   x:" << rect.x << "; y:" << rect.y << "   w:" << rect.z << "; h:" << rect.w;
    engine::Log::Info(line.str());
}
