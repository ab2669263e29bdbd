// One slot of the park editor's add board: a kind's picture with how many are left, its size, or its price.
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Label;
class Thumbnail;
struct JibStockInfo;

class UIParkJibAddThm : public Component {
public:
    // ---- Set by the scene ----

    Handle<Thumbnail> imgThm;
    Handle<Object> goCoin;  // the price mark
    Handle<Label> txCoinNum, txHaveNum;

    // ---- Shown ----

    int id = -1;  // the kind
    int numCost = 0;
    int numMax = 0;  // the stock; JibStockInfo::kUnlimited for a kind that never runs out
    int numLast = 0;
    float numSize = 0;  // m

    void SetNum(const JibStockInfo& jsi);
    void showNum();
};

}  // namespace velmora
