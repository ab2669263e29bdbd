// The trick table with the player's copies and experience of each trick, and the queue of eight that they perform.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "game/data/TrickInfo.h"

namespace velmora {

// Rows of DBTrick::TrickInfoes; never null.
using TrickList = std::vector<const TrickInfo*>;

class DBTrick {
public:
    static constexpr int kTrickCount = 150;
    static constexpr int kQueueLength = 8;
    static constexpr int kOllieId = 122;    // the last of the air tricks
    static constexpr float kTopLevel = 10;  // that experience alone can reach

    DBTrick();

    // ---- The table and the levels (DBTrick.cpp) ----

    const std::vector<TrickInfo> TrickInfoes;
    std::array<int, kTrickCount> Tricks{};  // copies owned, by position
    std::array<int, kTrickCount> TrickExps{};
    std::string StrTrick;  // the two as stored
    std::string StrTrickExp;

    // Null when no row has that id.
    const TrickInfo* GetTrickInfo(int id) const;
    // The same, but -1 is the 50-50 grind.
    const TrickInfo* GetTrickNextG(int gid) const;

    // 1 to 10, its fraction the progress to the next. With `raise`, each copy beyond the first adds a level.
    float GetLv(int id, bool raise) const;
    int GetScoreByLv(int id, int lv) const;
    int GetScore(int id) const;
    void ToLvMax(int id);
    // Buys one more copy for `cost` X. When the save fails, nothing is owned or paid.
    void GetSaveTrick(int id, int cost, const Action& actSuccess, const Action& actFailed);
    int GetNumTricks() const;
    // The player still has only the three starting air tricks.
    bool IsUnknowTrick() const;

    // False, with nothing changed, unless the text has a number for every position.
    bool SetTricksByStr(std::string_view str);
    bool SetTrickExpByStr(std::string_view str);
    void setStrTrick();
    void saveStrTrickExpsByAry();

    // ---- The queue (DBTrickQueue.cpp) ----

    TrickList queueTrickA;  // empty until SetQueueTrick
    int currentQueueA = 0;  // the slot that comes next
    std::array<float, kQueueLength> queueRepeRatio{};
    std::vector<int> lvUpIds;  // the result of the last AddExp

    // From the saved choice, or else from the tricks owned.
    void SetQueueTrick();
    void SaveQueueTricks() const;
    // The trick whose turn it is; with `next`, the turn moves on. An empty slot reads as the ollie.
    const TrickInfo* GetTrickNextA(bool next);
    const TrickInfo* GetTrickNextNext() const;
    const TrickInfo* GetTrickA(int ind) const;
    void ResetTrickQuere();
    // What a slot's trick is worth so soon after its last use. Every call lets all slots recover a step; `unleash`
    // then uses this one.
    float GetRepeRatio(int ind, bool unleash);
    void ResetRepeRatio();
    int GetTotalScoreQueue() const;
    // Gives `exp` to each queued trick. Returns the ids whose whole level rose.
    std::vector<int> AddExp(int exp);

    // ---- The tricks of bots and other players (DBTrickBots.cpp). What is no number in their texts counts as 0. ----

    // Eight rows with ids drawn from [upper, under).
    TrickList GetRandomQueueTricks(int upper, int under) const;
    // Every row that the text marks, grinds too; filled up to eight with ollies.
    TrickList GetTrickQueueByStr(std::string_view str) const;
    // The levels of a bot's air tricks, in the same order; filled up to eight with 1.
    static std::vector<int> GetTrickQueueLvByStr(std::string_view str);
    // A random trick string for a bot of class 1 (G) to 8 (S).
    static std::string GetStrTricksByClass(int numC);

private:
    static constexpr std::array kStartingAirTricks{110, 114, 120};    // kick flip, pop shoveit, indy grab
    static constexpr std::array kStartingGrinds{126, 127, 128, 129};  // nose, tail and board slide, 50-50

    static bool isPosition(int id) { return id >= 0 && id < kTrickCount; }
    float expPerLevel(int id) const;
    const TrickInfo* ollie() const { return &TrickInfoes[kOllieId]; }
    void queueSavedChoice(std::string_view ids);
    void queueOwnedTricks();
};

}  // namespace velmora
