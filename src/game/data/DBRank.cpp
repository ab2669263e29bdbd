// DB: the last ten battle ranks, and the class letter that they earn.
#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/DB.h"
#include "game/data/Saturating.h"
#include "game/data/TextTools.h"

namespace velmora {
namespace {

constexpr int kUnfilled = -1;

using History = std::array<int, DB::kRankHistoryLength>;

History parseHistory(std::string_view text) {
    const std::vector<std::string> items = Split(text, ',');
    History history;
    for (std::size_t k = 0; k < history.size(); ++k) {
        // Items past the tenth are ignored, which UpdRankHistory relies on to drop the oldest
        // rank.
        history[k] = k < items.size() ? ParseInt(items[k]).value_or(kUnfilled) : kUnfilled;
    }
    return history;
}

bool isUnplayed(std::string_view text) {
    return std::ranges::all_of(parseHistory(text), [](int rank) { return rank == kUnfilled; });
}

// The mean ranks that make a class.
struct Band {
    // The upper end, itself included. The width reaches down to the previous band's end, so B
    // covers 1.5 to 2.0.
    float atMost;
    float width;
    const char* letter;
};

const Band& bandOf(float ratio) {
    static constexpr Band kBands[] = {{1.2f, 0.2f, "S"}, {1.5f, 0.3f, "A"}, {2.0f, 0.5f, "B"}, {2.7f, 0.7f, "C"},
                                      {3.6f, 0.9f, "D"}, {4.7f, 1.1f, "E"}, {5.8f, 1.1f, "F"}, {10.f, 4.2f, "G"}};
    // The rows must stay in ascending order, as the first match wins. The search leaves out the
    // last row and returns it when nothing matches, so even a ratio above 10 gets G.
    return *std::find_if(std::begin(kBands), std::end(kBands) - 1,
                         [ratio](const Band& band) { return ratio <= band.atMost; });
}

}  // namespace

void DB::UpdRankHistory(int newrank) {
    const std::string longer = fmt::format("{},{}", newrank, CurrentRankHistory);
    if (OnDebug) Log::Info("rank history: {}", longer);
    CurrentRankHistory = IntListText(parseHistory(longer));
}

int DB::GetLastRank() const {
    return parseHistory(CurrentRankHistory).front();
}

// The newest rank weighs 10 and the oldest 1.
float DB::GetSumRankRatio(std::string_view ranks) {
    constexpr int kUnfilledRank = 7;  // poor, so that a class has to be earned over several battles
    constexpr float kSumOfWeights = 55;

    float sum = 0;
    float weight = kRankHistoryLength;
    // A single win in an otherwise unfilled history gives (1 * 10 + 7 * 45) / 55 = 5.9, class G; a
    // second win brings it to 4.9, class F.
    for (const int rank : parseHistory(ranks)) sum += static_cast<float>(rank < 0 ? kUnfilledRank : rank) * weight--;
    return sum / kSumOfWeights;
}

std::string DB::GetClass(std::string_view ranks) {
    return isUnplayed(ranks) ? "N" : bandOf(GetSumRankRatio(ranks)).letter;
}

int DB::GetClassPercent(std::string_view ranks) {
    if (isUnplayed(ranks)) return 0;
    const float ratio = GetSumRankRatio(ranks);
    const Band& band = bandOf(ratio);
    // A ratio of 1.8 is in B, and (2.0 - 1.8) / 0.5 makes 40. Ten first places would reach 100,
    // which the clamp holds at 99.
    return std::clamp(RoundToInt((band.atMost - ratio) / band.width * 100), 0, 99);
}

int DB::GetSumRank(std::string_view ranks) {
    constexpr int kLastPlace = 10;
    int sum = 0;
    // An unfilled place costs 10 here, not the 7 of GetSumRankRatio: three wins and seven unfilled
    // places sum to 73.
    for (const int rank : parseHistory(ranks)) sum = SaturatingAdd(sum, rank == kUnfilled ? kLastPlace : rank);
    return sum;
}

}  // namespace velmora
