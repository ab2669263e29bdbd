// DB: the scene's skaters and bots, spawn points and the shape of the screen.
#include <algorithm>
#include <set>

#include <malloc.h>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/data/NewPlayer.h"
#include "game/data/TextTools.h"
#include "game/modes/SkaterAI.h"
#include "game/online/Connect.h"
#include "game/skater/Skater.h"

namespace velmora {

// The mode's numeric value is the index, so the names have to stand in the order of the enum's
// values.
std::string_view DB::NameOf(GameMode mode) {
    constexpr std::string_view kNames[] = {"MYPARK", "OTHERPARK", "BATTLE", "MISSIONPARK", "TOLL"};
    return kNames[static_cast<int>(mode)];
}

// Matches by address, so only the very object that a skater belongs to finds it. Entries of the
// list may be null and are passed over; null comes back when nobody owns the object.
Skater* DB::GetSkater(const Object& go) const {
    for (Skater* skater : Skaters) {
        if (skater && &skater->Owner() == &go) return skater;
    }
    return nullptr;
}

void DB::RemoveBots() {
    const auto isBot = [](const Skater* skater) { return skater && skater->IsAi; };
    for (Skater* skater : Skaters) {
        if (isBot(skater)) skater->Owner().Destroy();
    }
    // Null entries do not count as bots, so they keep their places in the list.
    std::erase_if(Skaters, isBot);
}

std::string DB::GetStrBotStock() const {
    std::vector<std::string> records;
    for (const BotInfo& bot : BotStock) records.push_back(bot.Text());
    return Join(records, '/');
}

bool DB::SetBotStockByStr(std::string_view str) {
    const std::vector<std::string> records = Split(str, '/');
    std::vector<BotInfo> bots;
    for (const std::string& record : records) {
        if (std::optional<BotInfo> bot = BotInfo::Parse(record)) bots.push_back(std::move(*bot));
    }
    // Both counts are needed: the first refuses missing or surplus records, the second those that
    // do not parse. BotStock is untouched until both hold, so a bad text never leaves it half
    // replaced.
    if (records.size() != BotStock.size() || bots.size() != BotStock.size()) {
        Log::Warning("the room's bot stock is not {} whole records", BotStock.size());
        return false;
    }
    Log::Info("bot stock: {}", records.front());
    std::ranges::move(bots, BotStock.begin());
    return true;
}

// With an empty name this takes the first stock bot whose name no bot in the scene bears;
// otherwise it looks that name up. When nothing fits, it makes up a class G bot with the given
// name, the legacy outfit and the player's own trick string.
BotInfo DB::GetBot(std::string_view uname) const {
    std::set<std::string> inUse;
    ForEachBot([&inUse](SkaterAI& bot) { inUse.insert(bot.botInfo.UserName); });

    for (const BotInfo& bot : BotStock) {
        if (bot.UserName.empty()) continue;
        if (uname.empty() ? !inUse.contains(bot.UserName) : bot.UserName == uname) return bot;
    }
    if (uname.empty()) Log::Warning("Error : No BotInfo");
    return {std::string(uname), "", std::string(kLegacyDefaultWear), dbTrick->StrTrick, "G"};
}

// A battle is centred on the origin and ignores cx and cz. A draw of 0.25 gives 0.25 * 60 - 30 =
// -15 there, and 0.25 * 100 - 50 = -25 from the centre in the other modes, which also start twice
// as high.
Vec3 DB::GetRandomPosition(float cx, float cz) const {
    const bool inBattle = gameMode == GameMode::BATTLE;
    const float side = inBattle ? 60 : 100;  // m
    const float x = Random::Value() * side - side / 2;
    const float z = Random::Value() * side - side / 2;
    return inBattle ? Vec3(x, 8, z) : Vec3(x + cx, 16, z + cz);
}

void DB::SetWarps(std::vector<Vec3> positions) {
    WarpPositions = std::move(positions);
}

bool DB::IsIgnorePark() const {
    return StrIgnoreVisit.find(CurrentParkOwnerName) != std::string::npos;
}

void DB::CheckScreenRatio() {
    const auto width = static_cast<float>(Device::Current().screenWidth);
    const auto height = static_cast<float>(Device::Current().screenHeight);
    // Only a change of width by more than one pixel gets past this line, so repeated calls cost
    // little.
    if (std::abs(width - saveScreenWidth_) <= 1) return;

    Log::Info(" CheckScreenRatio: {} / {}", width, height);
    saveScreenWidth_ = width;
    // 2400 x 1080 gives 2.22 and is wide, 1024 x 768 gives 1.33 and is a pad, and 1920 x 1080
    // gives 1.78 and is neither.
    IsWide = width / height >= 2.0f;
    IsPad = width / height < 1.4f;
    if (IsWide) WideMargin = 150;
}

void DB::ReportMenu(bool addCntEx) {
    if (addCntEx) ++cntEx;
    connect->ReportTimeToMenu(cntEx, timeToMenu);
}

void DB::ShowMemotyProfiler() {
    constexpr std::size_t kMegabyte = 1'000'000;
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps on their own lie outside the arena, so hblkhd is added to both the
    // used and the reserved figure. The divisions drop the remainder: 2,900,000 bytes show as 2.
    Log::Info("MEM_Al/RS/UN: {} / {} / {}", (heap.uordblks + heap.hblkhd) / kMegabyte,
              (heap.arena + heap.hblkhd) / kMegabyte, heap.fordblks / kMegabyte);
}

}  // namespace velmora
