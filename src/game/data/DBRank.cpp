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
        history[k] = k < items.size() ? ParseInt(items[k]).value_or(kUnfilled) : kUnfilled;
    }
    return history;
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
    for (const int rank : parseHistory(ranks)) sum += static_cast<float>(rank < 0 ? kUnfilledRank : rank) * weight--;
    return sum / kSumOfWeights;
}

std::string DB::GetClass(std::string_view ranks) {
    struct Band {
        float atMost;
        const char* letter;
    };
    constexpr Band kBands[] = {{1.2f, "S"}, {1.5f, "A"}, {2.0f, "B"}, {2.7f, "C"},
                               {3.6f, "D"}, {4.7f, "E"}, {5.8f, "F"}};

    if (std::ranges::all_of(parseHistory(ranks), [](int rank) { return rank == kUnfilled; })) return "N";
    const float ratio = GetSumRankRatio(ranks);
    for (const Band& band : kBands) {
        if (ratio <= band.atMost) return band.letter;
    }
    return "G";
}

int DB::GetSumRank(std::string_view ranks) {
    constexpr int kLastPlace = 10;
    int sum = 0;
    for (const int rank : parseHistory(ranks)) sum = SaturatingAdd(sum, rank == kUnfilled ? kLastPlace : rank);
    return sum;
}

}  // namespace velmora
