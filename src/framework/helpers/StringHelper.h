// Strings from the game's helpers: random lowercase ones, for names and filler text that only
// need to look varied, and the words of a text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class StringHelper {
public:
    // A string of min + 1 to max letters (its length drawn from [min, max), then one more).
    static std::string GetRandomString(int min, int max);
    // stringLenght + 1 random letters; empty for a negative length.
    static std::string GetRandomAnsiString(int stringLenght);
    // A lowercase letter from 'a' to 'y'.
    static char GetRandomAnsiCodeForEng();
    // The words of `text`, as its spaces, tabs and line breaks part them.
    static std::vector<std::string_view> Words(std::string_view text);
};
