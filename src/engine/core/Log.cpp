/*
 * Prints each line to standard error, then offers it to the hook of the launch on the calling
 * thread. Lines from a thread without a launch are only printed.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/core/Launch.h"

namespace velmora {
namespace {

spdlog::logger& standardError() {
    // Made once, on first use; the _mt sink locks, so threads can share it.
    static spdlog::logger logger = [] {
        spdlog::logger made("velmora", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%H:%M:%S.%e %L %v");
        return made;
    }();
    return logger;
}

void print(const LogLine& line) {
    switch (line.level) {
        // The text goes in as an argument, so braces in it are not read as a format.
        case LogLevel::Info: return standardError().info("{}", line.text);
        case LogLevel::Warning: return standardError().warn("{}", line.text);
        case LogLevel::Error: return standardError().error("{}", line.text);
        case LogLevel::Exception: return standardError().error("exception in {}: {}", line.where, line.text);
    }
}

}  // namespace

void Log::Write(const LogLine& line) {
    print(line);

    // Without this flag, a listener that logs would call itself without end.
    thread_local bool insideHook = false;
    if (insideHook || !Launch::IsRunningHere()) return;
    insideHook = true;
    Hook().Emit(line);
    insideHook = false;
}

Signal<const LogLine&>& Log::Hook() {
    return Launch::Current().logged;
}

}  // namespace velmora
