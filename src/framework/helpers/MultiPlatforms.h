// Facts about the platform the game runs on, as the framework reports them.
#pragma once

#include <string>

#include "framework/GameLanguages.h"

class MultiPlatforms {
public:
    std::string GetDeviceName() const;
    GameLanguages GetDeviceLanguage() const;

private:
    std::string GetDeviceNameDo() const;
    GameLanguages GetDeviceLanguageDo() const;
};
