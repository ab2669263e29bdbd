#include "game/replay/ReplaySummary.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/data/TrickInfo.h"

namespace velmora {
namespace {

constexpr int kSmoothAfter = 100;  // frames; a smooth landing at the very start may be the end of a line not shown

int airLevel(int id) {
    constexpr std::array kPlain{110, 114, 120, 122};
    if (id < 54) return 3;
    if (id <= 102) return 2;
    if (id <= 122 && std::ranges::find(kPlain, id) == kPlain.end()) return 1;
    return 0;
}

bool isShowyGrind(int id) {
    return id >= 123 && id != 128 && id != 129 && id != 999;
}

// The label a clip gives the line, or none when it only goes on with the last one.
const char* labelOf(std::string_view clip) {
    if (clip == "Running2") return "Run";
    for (const char* named : {"Push", "RunJump", "Manual", "NoseManual", "Coffin"})
        if (clip == named) return named;
    return nullptr;
}

}  // namespace

ReplaySummary Summarise(int frames, const std::vector<int>& f_mots, const std::vector<std::string>& mots,
                        const std::vector<int>& f_tricks, const std::vector<int>& tricks,
                        const std::vector<int>& f_smoothes, const std::vector<int>& smoothes,
                        const std::function<const TrickInfo*(int)>& trickOf, const ReplaySummary::Player& player) {
    ReplaySummary summary;
    std::size_t m = 0, t = 0, s = 0;
    int air = 0, grind = 0, smooth = 0;
    std::string label, previous;
    // Each cursor stays on the last entry of its list once there.
    const auto next = [](std::size_t& cursor, std::size_t size) { cursor = std::min(cursor + 1, size - 1); };
    for (int i = 0; i < frames; ++i) {
        if (m < f_mots.size() && f_mots[m] == i) {
            if (const char* named = labelOf(mots[m])) label = named;
            next(m, f_mots.size());
        }
        if (t < f_tricks.size() && f_tricks[t] == i) {
            if (const TrickInfo* trick = trickOf(tricks[t])) {
                label = (trick->Type == TrickInfo::TrickType::NOLLIE ? "NOLLIE " : "") + trick->Name;
                air = std::max(air, airLevel(tricks[t]));
                if (isShowyGrind(tricks[t])) grind = 2;
            }
            next(t, f_tricks.size());
        }
        // Passed over, an early landing would otherwise hold the cursor and hide every later one.
        if (s < f_smoothes.size() && f_smoothes[s] == i) {
            if (i > kSmoothAfter) smooth = std::max(smooth, smoothes[s]);
            next(s, f_smoothes.size());
        }
        if (label != previous) summary.detail += label + " - ";
        previous = label;
    }
    if (summary.detail.size() >= 4) summary.detail.resize(summary.detail.size() - 3);

    int outfit = player.wearIsDefault ? 1 : player.wearIsUnlocked ? 3 : 2;
    if (player.inVisitedPark || player.parkMoves > 50) outfit += 2;
    summary.customLevel = outfit + grind + air + smooth + (player.loginCount > 10 ? 1 : 0);
    return summary;
}

}  // namespace velmora
