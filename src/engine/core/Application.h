// The application as the game sees it: the system language, opening a web page, quitting,
// the persistent data path. Backends install the hooks that do the real work.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class SystemLanguage { Unknown, English, Russian, Ukrainian, Belarusian, Other };

class Application {
public:
    // Desktop: from LC_ALL, LC_MESSAGES, LANG, in that order; the browser build sets it.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language) { _language = language; }
    // Maps a locale name such as "ru_RU.UTF-8" or "be" to a language.
    static SystemLanguage LanguageOfLocale(const std::string& locale);

    // Only https addresses are opened, by the backend's opener (never through a shell).
    static bool OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    static void Quit() { _quitRequested = true; }
    static bool quitRequested() { return _quitRequested; }
    static void ResetQuit() { _quitRequested = false; }

    static const std::string& persistentDataPath() { return _dataPath; }
    static void SetPersistentDataPath(std::string path) { _dataPath = std::move(path); }

    static bool isMobilePlatform() { return _mobile; }
    static void SetMobilePlatform(bool mobile) { _mobile = mobile; }

private:
    static inline SystemLanguage _language = SystemLanguage::Unknown;
    static inline std::function<void(const std::string&)> _opener;
    static inline bool _quitRequested = false;
    static inline std::string _dataPath;
    static inline bool _mobile = false;
};

}  // namespace engine
