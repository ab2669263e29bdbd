/*
 * Passes at most one logged error per launch to the online connection, and only in about one
 * launch in a hundred. Install creates the hook as a service of the launch, and its constructor
 * subscribes to the log.
 */
#include "game/modes/ErrorHook.h"

#include "engine/core/Launch.h"
#include "engine/core/Log.h"
#include "game/data/DB.h"
#include "game/online/Connect.h"

namespace velmora {

void ErrorHook::Install() {
    DB::instance();  // first, so that it outlasts the hook
    Launch::Current().Service<ErrorHook>();
}

ErrorHook::ErrorHook() {
    Log::Hook().Add(this, &ErrorHook::HandleErrorLog);
}

void ErrorHook::HandleErrorLog(const LogLine& line) {
    constexpr float kKeptQuiet = 0.99f;  // of launches; the rest are sample enough
    const bool isError = line.level == LogLevel::Error || line.level == LogLevel::Exception;
    if (!isError || line.text.find("Screen position out of view frustum") != std::string::npos) return;
    // The flag is set before the draw, so a launch that loses it ignores later errors too.
    if (std::exchange(isReported_, true) || Random::Value() < kKeptQuiet) return;

    const DB& db = DB::instance();
    if (db.connect) db.connect->ErrorReport(line.text, line.where, DB::NameOf(db.gameMode));
}

}  // namespace velmora
