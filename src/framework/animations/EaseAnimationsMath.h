// The easing curves a value animation can follow (Robert Penner's equations), each as
// f(t, b, c, d): elapsed time, start value, change (end - start) and duration.
#pragma once

#include <cstdint>

enum class EaseAnimationTypes : std::int32_t {
    Nothing = 0,
    EaseNo = 1,
    EaseOutQuad = 2,
    EaseOutBounce = 3,
    EaseOutElastic = 4,
    EaseOut = 5,
    EaseOutBack = 6,
};

class EaseAnimationsMath {
public:
    using Function = float (*)(float t, float b, float c, float d);

    // The curve of a type; linear for any code outside the enumeration.
    static Function GetAnimationFunction(EaseAnimationTypes animationType);

    // Stays at the start value.
    static float Nothing(float t, float b, float c, float d);
    // Linear.
    static float EaseNo(float t, float b, float c, float d);
    static float EaseOutQuad(float t, float b, float c, float d);
    static float EaseOutBounce(float t, float b, float c, float d);
    static float EaseOutElastic(float t, float b, float c, float d);
    // Quadratic ease-in-out.
    static float EaseOut(float t, float b, float c, float d);
    // Overshoots the end a little before settling on it.
    static float EaseOutBack(float t, float b, float c, float d);
};
