// Random lowercase strings, for names and filler text that only need to look varied.
#pragma once

#include <string>

class StringHelper {
public:
    // A string of min + 1 to max letters (its length drawn from [min, max), then one more).
    static std::string GetRandomString(int min, int max);
    // stringLenght + 1 random letters; empty for a negative length.
    static std::string GetRandomAnsiString(int stringLenght);
    // A lowercase letter from 'a' to 'y'.
    static char GetRandomAnsiCodeForEng();
};
