#include "game/ui/UIParkJibAddThm.h"

#include <fmt/core.h>

#include "engine/widgets/Label.h"
#include "game/data/DBJib.h"

namespace velmora {

void UIParkJibAddThm::SetNum(const JibStockInfo& jsi) {
    id = jsi.IdPrefab;
    numCost = jsi.Cost;
    numMax = jsi.Stock;
    numLast = jsi.Remain;
    numSize = jsi.Size;
    showNum();
}

// A kind that never runs out tells its size instead, in grey, as it is no count.
void UIParkJibAddThm::showNum() {
    constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
    const bool isLeft = numLast != 0;
    goCoin->SetActive(!isLeft);
    txHaveNum->Owner().SetActive(isLeft);
    if (!isLeft) {
        txCoinNum->text = std::to_string(numCost);
        return;
    }
    const bool isUnlimited = numMax == JibStockInfo::kUnlimited;
    txHaveNum->text = isUnlimited ? fmt::format("{} m", numSize) : fmt::format("{} / {}", numLast, numMax);
    txHaveNum->color = isUnlimited ? kGrey : kWhite;
}

}  // namespace velmora
