/*
 * Keeps the application's settings in the current engine state, so what a backend sets there is
 * what the game reads back. A language set that way wins over the environment variables. OpenURL
 * filters the address before the installed opener sees it. Quit just raises a flag, which stays up
 * until ResetQuit.
 */
#include "engine/core/Application.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

ApplicationState& State() {
    return EngineState::Current().application;
}

}  // namespace

// Takes the leading letters in lower case: "ru_RU.UTF-8" stops at the underscore and gives "ru".
SystemLanguage Application::LanguageOfLocale(const std::string& locale) {
    std::string code;
    for (char ch : locale) {
        if (!std::isalpha(static_cast<unsigned char>(ch))) {
            break;
        }
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    // The "C" and "POSIX" locales name no language, so they give Unknown rather than Other.
    if (code.empty() || code == "c" || code == "posix") {
        return SystemLanguage::Unknown;
    }
    if (code == "ru") {
        return SystemLanguage::Russian;
    }
    if (code == "uk") {
        return SystemLanguage::Ukrainian;
    }
    if (code == "be") {
        return SystemLanguage::Belarusian;
    }
    return code == "en" ? SystemLanguage::English : SystemLanguage::Other;
}

SystemLanguage Application::systemLanguage() {
    if (State().language != SystemLanguage::Unknown) {
        return State().language;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is not empty decides, even when it names no language: LC_ALL=C
        // gives Unknown without a look at LANG.
        if (value != nullptr && *value != '\0') {
            return LanguageOfLocale(value);
        }
    }
    return SystemLanguage::Unknown;
}

bool Application::OpenURL(const std::string& url) {
    const bool safe = url.rfind("https://", 0) == 0 && url.size() > 8 &&
                      url.find_first_of(" \t\r\n\"'`\\") == std::string::npos;
    if (!safe) {
        Log::Warning("refused to open a non-https address");
        return false;
    }
    if (const auto& opener = State().opener) {
        opener(url);
    } else {
        Log::Info("would open " + url);
    }
    // True means the address was accepted, even if it was only logged for lack of an opener.
    return true;
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    State().opener = std::move(opener);
}

void Application::SetSystemLanguage(SystemLanguage language) {
    State().language = language;
}

void Application::Quit() {
    State().quitRequested = true;
}

bool Application::quitRequested() {
    return State().quitRequested;
}

void Application::ResetQuit() {
    State().quitRequested = false;
}

const std::string& Application::persistentDataPath() {
    return State().dataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    State().dataPath = std::move(path);
}

bool Application::isMobilePlatform() {
    return State().mobile;
}

void Application::SetMobilePlatform(bool mobile) {
    State().mobile = mobile;
}

}  // namespace engine
