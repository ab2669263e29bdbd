// Every key that the game persists. docs/save-data.md gives their values; saves rely on the spellings.
#pragma once

#include <string_view>

namespace velmora::SaveKey {

// ---- Encrypted: ZDatabase::WriteEnc ----
inline constexpr std::string_view kUserId = "U";
inline constexpr std::string_view kPassword = "D";
inline constexpr std::string_view kCoin = "COIN";
inline constexpr std::string_view kFreeX = "FREE_X";
inline constexpr std::string_view kChargedX = "CHARGED_X";
inline constexpr std::string_view kEx = "EX";
inline constexpr std::string_view kSlot = "SLOT";
// Rewritten alone when a change of outfit costs nothing, and together with kUnlockWear when an old
// save is converted.
inline constexpr std::string_view kWear = "WEAR";
inline constexpr std::string_view kUnlockWear = "UNLOCK_WEAR";
inline constexpr std::string_view kUnlockJib = "UNLOCK_JIB";
inline constexpr std::string_view kTrick = "TRICK";
// One number for each position of the trick table; DBTrick rewrites the whole list whenever
// experience is added.
inline constexpr std::string_view kTrickExp = "TRICK_EXP";
inline constexpr std::string_view kRankHistory = "RANK_HISTORY";
inline constexpr std::string_view kMissionRecord = "MISSION_RECORD";
inline constexpr std::string_view kLastLoginDate = "LAST_LOGIN_DATE";
// The moment of the last release. Its mere presence tells DB::IsParkClose that the park is not
// closed, so writing it has an effect beyond the 24-hour wait.
inline constexpr std::string_view kLastRelease = "LAST_RELEASE";
// When the last exchange was made; it blocks the next one for 22 hours.
inline constexpr std::string_view kExRecover = "EX_RECOVER";
// The battles in the current window. It goes with kBattleRecover: the first battle writes both
// together.
inline constexpr std::string_view kCountBattle = "COUNT_BATTLE";
// The moment of the first battle in the window, not of the latest.
inline constexpr std::string_view kBattleRecover = "CB_RECOVER";
inline constexpr std::string_view kParkMove = "PARK_MOVE";
inline constexpr std::string_view kGrantUnmarked = "GRANT_UNMARKED";

// ---- Plain: ZDatabase::Write ----
inline constexpr std::string_view kLoginCount = "LOGIN_COUNT";
inline constexpr std::string_view kNumVisitor = "NUM_VISITOR";

// ---- Player settings: Prefs ----
inline constexpr std::string_view kDisplayName = "DISPLAY_NAME";
inline constexpr std::string_view kLanguage = "Language";
inline constexpr std::string_view kSound = "Sound";
inline constexpr std::string_view kBot = "Bot";
inline constexpr std::string_view kFps = "Fps";
inline constexpr std::string_view kMultiplayer = "Multiplayer";
inline constexpr std::string_view kAutoManual = "AutoManual";
inline constexpr std::string_view kDontShowManual = "DontShowManual";
inline constexpr std::string_view kNumAsk = "NumAsk";
inline constexpr std::string_view kParkOpen = "ParkOpen";
// A 17-digit number from TimeStamp, in UTC, kept as text.
inline constexpr std::string_view kLastGetViews = "VT";
inline constexpr std::string_view kVideo = "Video";
// The ids of the queued tricks, separated by commas. Fewer than eight count as damage, and without
// this key the queue is built from the tricks owned.
inline constexpr std::string_view kQueueTrick = "QueueTrick";
inline constexpr std::string_view kLastReleaseVideoId = "LastReleaseVideoID";
inline constexpr std::string_view kLoadOpenAdDate = "LoadOaDate";
inline constexpr std::string_view kLastUtc = "lastUtc";

}  // namespace velmora::SaveKey
