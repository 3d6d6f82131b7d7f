/*
 * Builds lazy spline sequences and evaluates single points on a segment; the sequence's iterator
 * calls CatmullRom for each point after the first node.
 */
#include "framework/maths/Intepolator.h"

glm::vec3 Intepolator::TransformDotPosition(const engine::Transform* t) {
    return t != nullptr ? t->position() : glm::vec3(0.0f);
}

Intepolator::Sequence<glm::vec3> Intepolator::NewCatmullRom(const std::vector<glm::vec3>& points,
                                                            int slices, bool loop) {
    return Sequence<glm::vec3>(points, Identity, slices, loop);
}

glm::vec3 Intepolator::CatmullRom(const glm::vec3& previous, const glm::vec3& start,
                                  const glm::vec3& end, const glm::vec3& next, float elapsedTime,
                                  float duration) {
    // t = 0 gives start and t = 1 gives end; duration must not be zero. At t = 0.5 the weights are
    // -0.0625, 0.5625, 0.5625 and -0.0625.
    const float t = elapsedTime / duration;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return previous * (-0.5f * t3 + t2 - 0.5f * t) + start * (1.5f * t3 - 2.5f * t2 + 1.0f) +
           end * (-1.5f * t3 + 2.0f * t2 + 0.5f * t) + next * (0.5f * t3 - 0.5f * t2);
}
