// Key codes of the keyboard keys the game reads; values follow the common engine numbering
// (the back key is 27, Escape).
#pragma once

namespace engine {

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Minus = 45,
    Equals = 61,
    A = 97,
    C = 99,
    D = 100,
    E = 101,
    F = 102,
    G = 103,
    I = 105,
    M = 109,
    N = 110,
    O = 111,
    P = 112,
    Q = 113,
    S = 115,
    T = 116,
    V = 118,
    W = 119,
    X = 120,
    Y = 121,
    Z = 122,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    F11 = 292,
    RightShift = 303,
    LeftShift = 304,
    // Mouse buttons, so replays and bindings can treat them like keys.
    Mouse0 = 323,
};

}  // namespace engine
