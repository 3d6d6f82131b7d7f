/*
 * Each public getter forwards to its private counterpart, which returns a fixed value without
 * querying the device.
 */
#include "framework/helpers/MultiPlatforms.h"

std::string MultiPlatforms::GetDeviceName() const {
    return GetDeviceNameDo();
}

GameLanguages MultiPlatforms::GetDeviceLanguage() const {
    return GetDeviceLanguageDo();
}

std::string MultiPlatforms::GetDeviceNameDo() const {
    return "Android";
}

GameLanguages MultiPlatforms::GetDeviceLanguageDo() const {
    return GameLanguages::English;
}
