// The application as the game sees it: the system language, opening a web page, quitting,
// the persistent data path, kept in the engine state. Backends install the hooks that do
// the real work.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class SystemLanguage { Unknown, English, Russian, Ukrainian, Belarusian, Other };

class Application {
public:
    // Desktop: from LC_ALL, LC_MESSAGES, LANG, in that order; the browser build sets it.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    // Maps a locale name such as "ru_RU.UTF-8" or "be" to a language.
    static SystemLanguage LanguageOfLocale(const std::string& locale);

    // Only https addresses are opened, by the backend's opener (never through a shell).
    static bool OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    static void Quit();
    static bool quitRequested();
    static void ResetQuit();

    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    static bool isMobilePlatform();
    static void SetMobilePlatform(bool mobile);
};

}  // namespace engine
