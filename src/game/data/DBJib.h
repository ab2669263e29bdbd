// How many jibs of each kind the player owns and has left to place, and the park texts that can be deployed.
#pragma once

#include <string>
#include <vector>

namespace velmora {

struct JibStockInfo {
    static constexpr int kUnlimited = 999;
    static constexpr int kPrice = 10;  // X; the same for every kind that is sold

    JibStockInfo(int id, int cost, int stock, float size)
        : IdPrefab(id), Cost(cost > 0 ? kPrice : 0), Stock(stock), Remain(stock), Size(size) {}

    int IdPrefab;  // the jib kind
    int Cost;      // of one more; 0 for a free kind
    int Stock;
    int Remain;  // not yet placed in the park on screen
    float Size;  // m
};

class DBJib {
public:
    DBJib();

    std::string JsonParkMy;
    std::string JsonParkOther;
    std::string JsonParkBattle;
    std::string JsonParkMission;

    // `pid` as in DB::ParkID.
    const std::string& GetJsonPark(int pid) const;

    // Null for a kind without a row. Kinds come from saves and park files, so the four below ignore such a kind.
    const JibStockInfo* GetStockInfo(int id) const;
    void SetUnlock(int id, int num);
    void BuyJib(int id);
    // One was placed in the park, or taken out of it.
    void DecrementUnlockJib(int id);
    void IncrementUnlockJib(int id);
    void ResetDeployNum();

private:
    JibStockInfo* find(int id);

    std::vector<JibStockInfo> defaultJibStockInfoes_;
};

}  // namespace velmora
