#include "game/data/DBJib.h"

#include <algorithm>

#include "game/data/Saturating.h"

namespace velmora {
namespace {

// A run of kinds with the same cost and stock.
struct Kinds {
    int first;
    int last;
    int cost;
    int stock;
    std::vector<float> sizes;  // m; one for each kind, or one for all
};

std::vector<Kinds> stockTable() {
    constexpr int kFree = 0;
    constexpr int kPriced = JibStockInfo::kPrice;
    constexpr int kAny = JibStockInfo::kUnlimited;
    // clang-format off
    return {
        // kinds   cost     stock  sizes
        {  0,   2, kFree,   kAny, {4, 8, 12}},          // blocks
        {  3,   4, kFree,   kAny, {4, 8}},              // grind boxes
        {  5,  13, kFree,   kAny, {4}},                 // banks, ramps and their corners
        { 14,  15, kFree,   kAny, {9}},                 // bowl corners
        { 16,  19, kFree,   kAny, {4, 8, 8, 11}},       // small bowl corner, rolled banks, large quarter pipe
        { 20,  24, kFree,   kAny, {4, 8, 12, 16, 20}},  // ledges
        { 25,  29, kFree,   kAny, {4, 8, 12, 16, 20}},  // hand rails
        { 30,  34, kFree,   kAny, {4, 4, 8, 8, 12}},    // stairs
        { 35,  39, kFree,   kAny, {4, 8, 12, 16, 20}},  // flat bars
        { 40,  41, kFree,   kAny, {34, 4}},             // long rail, three-sided box
        { 42,  43, kPriced,    5, {8}},                 // planter, manual pad
        { 44,  44, kFree,   kAny, {8}},                 // container
        { 56,  57, kFree,   kAny, {48, 56}},            // roll-ins
        { 59,  59, kPriced,    0, {2}},                 // warp gate
        { 60,  62, kPriced,    1, {4, 8, 12}},          // boost rails
        { 63,  63, kPriced,    1, {10}},                // wire
        { 64,  64, kPriced,    0, {20}},                // long wire
        { 65,  65, kPriced,    1, {14}},                // rainbow rail
        { 66,  66, kPriced,    0, {18}},                // long rainbow rail
        { 67,  67, kPriced,   10, {10}},                // tree
        { 68,  70, kPriced,    5, {10, 12, 4}},         // billboard, street lamp, picnic table
        { 71,  71, kPriced,    2, {12}},                // kinked rail
        { 72,  72, kPriced,    1, {10}},                // trampoline
        { 73,  73, kPriced,    5, {12}},                // full pipe
        { 74,  99, kFree,   kAny, {4}},                 // spare
        {500, 510, kFree,   kAny, {16, 12, 20, 32, 32, 22, 22, 18, 28, 26, 34}},  // sections
        {511, 511, kPriced,    1, {56}},                // mega ramp
        {512, 549, kFree,   kAny, {12}},                // spare sections
    };
    // clang-format on
}

}  // namespace

DBJib::DBJib() {
    for (const Kinds& run : stockTable()) {
        for (int id = run.first; id <= run.last; ++id) {
            const float size = run.sizes.at(run.sizes.size() == 1 ? 0 : id - run.first);
            defaultJibStockInfoes_.emplace_back(id, run.cost, run.stock, size);
        }
    }
}

const std::string& DBJib::GetJsonPark(int pid) const {
    switch (pid) {
        case 1: return JsonParkOther;
        case 2: return JsonParkBattle;
        case 3: return JsonParkMission;
        default: return JsonParkMy;
    }
}

const JibStockInfo* DBJib::GetStockInfo(int id) const {
    const auto row = std::ranges::find(defaultJibStockInfoes_, id, &JibStockInfo::IdPrefab);
    return row == defaultJibStockInfoes_.end() ? nullptr : &*row;
}

JibStockInfo* DBJib::find(int id) {
    return const_cast<JibStockInfo*>(GetStockInfo(id));
}

void DBJib::SetUnlock(int id, int num) {
    if (JibStockInfo* row = find(id)) row->Stock = row->Remain = num;
}

void DBJib::BuyJib(int id) {
    if (JibStockInfo* row = find(id)) row->Stock = SaturatingAdd(row->Stock, 1);
    IncrementUnlockJib(id);
}

void DBJib::DecrementUnlockJib(int id) {
    if (JibStockInfo* row = find(id)) --row->Remain;
}

void DBJib::IncrementUnlockJib(int id) {
    if (JibStockInfo* row = find(id)) row->Remain = SaturatingAdd(row->Remain, 1);
}

void DBJib::ResetDeployNum() {
    for (JibStockInfo& row : defaultJibStockInfoes_) row.Remain = row.Stock;
}

}  // namespace velmora
