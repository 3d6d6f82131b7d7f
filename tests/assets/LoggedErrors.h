// Test support: the errors the log is given while one of these lives, in order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

class LoggedErrors {
public:
    LoggedErrors()
        : _before(engine::Log::SetSink([this](engine::Log::Level level, const std::string& text) {
              if (level == engine::Log::Level::Error) {
                  errors.push_back(text);
              }
          })) {}
    ~LoggedErrors() { engine::Log::SetSink(_before); }
    LoggedErrors(const LoggedErrors&) = delete;
    LoggedErrors& operator=(const LoggedErrors&) = delete;

    std::vector<std::string> errors;

private:
    engine::Log::Sink _before;
};
