// The log. Lines go to standard error, and to the launch's hook.
#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/core/Signal.h"

namespace velmora {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string where;  // for an exception, the class and handler that it escaped from
};

class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogLevel::Info, fmt::format(format, std::forward<Args>(args)...)});
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...)});
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogLevel::Error, fmt::format(format, std::forward<Args>(args)...)});
    }

    // Safe on any thread, and with no launch running.
    static void Write(const LogLine& line);

    // Hears every line logged on the main thread during this launch, except those that a listener logs itself.
    static Signal<const LogLine&>& Hook();
};

}  // namespace velmora
