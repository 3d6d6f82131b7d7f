/*
 * Maps a curve type to a plain function and holds the curves, which keep no state between calls.
 * The curves that move divide by the duration, so d must not be zero, and they do not clamp t; the
 * caller has to end the run.
 */
#include "framework/animations/EaseAnimationsMath.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

EaseAnimationsMath::Function EaseAnimationsMath::GetAnimationFunction(
    EaseAnimationTypes animationType) {
    switch (animationType) {
        case EaseAnimationTypes::Nothing:
            return Nothing;
        case EaseAnimationTypes::EaseOutQuad:
            return EaseOutQuad;
        case EaseAnimationTypes::EaseOutBounce:
            return EaseOutBounce;
        case EaseAnimationTypes::EaseOutElastic:
            return EaseOutElastic;
        case EaseAnimationTypes::EaseOut:
            return EaseOut;
        case EaseAnimationTypes::EaseOutBack:
            return EaseOutBack;
        case EaseAnimationTypes::EaseNo:
            break;
    }
    return EaseNo;
}

float EaseAnimationsMath::Nothing(float, float b, float, float) {
    return b;
}

float EaseAnimationsMath::EaseNo(float t, float b, float c, float d) {
    return c * t / d + b;
}

float EaseAnimationsMath::EaseOutQuad(float t, float b, float c, float d) {
    float u = t / d;
    // Fast first, then slowing: at half the time, three quarters of the change is done.
    return -c * u * (u - 2.0f) + b;
}

// Four parabolas of equal steepness. The first reaches the end value at u = 1/2.75; the later ones
// dip to 0.75, 0.9375 and 0.984375 of the change, and the last is back at the full change when u =
// 1.
float EaseAnimationsMath::EaseOutBounce(float t, float b, float c, float d) {
    float u = t / d;
    if (u < 1.0f / 2.75f) {
        return c * 7.5625f * u * u + b;
    }
    if (u < 2.0f / 2.75f) {
        float v = u - 1.5f / 2.75f;
        return c * (7.5625f * v * v + 0.75f) + b;
    }
    if (u < 2.5f / 2.75f) {
        float v = u - 2.25f / 2.75f;
        return c * (7.5625f * v * v + 0.9375f) + b;
    }
    float v = u - 2.625f / 2.75f;
    return c * (7.5625f * v * v + 0.984375f) + b;
}

float EaseAnimationsMath::EaseOutElastic(float t, float b, float c, float d) {
    if (t == 0.0f) {
        return b;
    }
    float u = t / d;
    // The decaying sine would still be about c/2048 off here, so the end value is returned
    // directly.
    if (u == 1.0f) {
        return b + c;
    }
    float p = 0.3f * d;
    float s = p / 4.0f;
    return c * std::pow(2.0f, -10.0f * u) * std::sin((t - s) * glm::two_pi<float>() / p) + c + b;
}

float EaseAnimationsMath::EaseOut(float t, float b, float c, float d) {
    // u runs from 0 to 2, and both halves meet at b + c/2 when u is 1.
    float u = t / (d / 2.0f);
    if (u < 1.0f) {
        return c / 2.0f * u * u + b;
    }
    return -c / 2.0f * ((u - 1.0f) * (u - 3.0f) - 1.0f) + b;
}

float EaseAnimationsMath::EaseOutBack(float t, float b, float c, float d) {
    // u runs from -1 to 0; the curve peaks about 10% past the end near 58% of the time.
    float u = t / d - 1.0f;
    return c * (u * u * (2.70158f * u + 1.70158f) + 1.0f) + b;
}
