// A caption in both languages, drawn as a language picture on buttons and notices.
#pragma once

#include <string>

struct Caption {
    std::string en;
    std::string ru;
};
