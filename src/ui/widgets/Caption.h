// A caption in both languages, drawn as a language picture on buttons and notices.
#pragma once

#include <string>

#include "framework/GameTexts.h"

struct Caption {
    std::string en;
    std::string ru;

    // The text under `key` in both languages, placeholders filled from `params`.
    static Caption Of(const std::string& key, const GameTexts::Params& params = {});
};
