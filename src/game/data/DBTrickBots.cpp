// DBTrick: the trick strings in which the tricks of bots and other players travel.
#include <algorithm>

#include "engine/core/Random.h"
#include "game/data/DBTrick.h"
#include "game/data/TextTools.h"

namespace velmora {
namespace {

using Marks = std::array<int, DBTrick::kTrickCount>;

constexpr int kClassG = 1;
constexpr int kClassF = 2;
constexpr int kClassE = 3;

// How a bot picks its tricks, walking down the table from the hardest.
struct Taste {
    // The walk starts here, so a weaker class never meets the harder rows above.
    int firstPosition;
    // The probability that a row is taken; at 1 no number is drawn for it.
    float chance;
    // Both bounds of the level are inclusive.
    int lowestLevel;
    int highestLevel;
};

// clang-format off
constexpr Taste kTastesFromClassE[] = {
    {81, 0.1f,  1, 10},  // E
    {31, 0.1f,  5, 10},  // D
    { 3, 0.1f, 10, 10},  // C
    { 0, 0.2f, 10, 10},  // B
    { 0, 0.4f, 10, 15},  // A
    { 0, 1.0f, 10, 20},  // S
};
// clang-format on

void pickTricks(const Taste& taste, Marks& levels) {
    // Stops after eight picks or past the ollie, whichever comes first, so the result can hold
    // fewer than eight. Class S takes positions 0 to 7 outright, while class E has 42 rows at one
    // in ten and averages about four.
    int picked = 0;
    for (int i = taste.firstPosition; i <= DBTrick::kOllieId && picked < DBTrick::kQueueLength; ++i) {
        if (taste.chance < 1 && Random::Value() >= taste.chance) continue;
        // Range leaves out its upper end, hence the + 1.
        levels[i] = Random::Range(taste.lowestLevel, taste.highestLevel + 1);
        ++picked;
    }
}

// Positions that a short text does not reach stay 0, and items beyond the table are ignored.
Marks parseMarks(std::string_view text) {
    const std::vector<std::string> items = Split(text, ',');
    Marks marks{};
    for (std::size_t i = 0; i < std::min(items.size(), marks.size()); ++i) marks[i] = ParseInt(items[i]).value_or(0);
    return marks;
}

}  // namespace

TrickList DBTrick::GetRandomQueueTricks(int upper, int under) const {
    TrickList tricks;
    for (int slot = 0; slot < kQueueLength; ++slot) {
        // The draws are independent, so a trick can come up more than once; an id without a row
        // becomes the ollie.
        const TrickInfo* trick = GetTrickInfo(Random::Range(upper, under));
        tricks.push_back(trick ? trick : ollie());
    }
    return tricks;
}

TrickList DBTrick::GetTrickQueueByStr(std::string_view str) const {
    const Marks marks = parseMarks(str);
    TrickList tricks;
    for (int position = 0; position < kTrickCount; ++position) {
        if (marks[position] >= 1) tricks.push_back(&TrickInfoes[position]);
    }
    // This only ever lengthens the list: a text that marks more than eight tricks keeps them all.
    if (tricks.size() < kQueueLength) tricks.resize(kQueueLength, ollie());
    return tricks;
}

std::vector<int> DBTrick::GetTrickQueueLvByStr(std::string_view str) {
    const Marks marks = parseMarks(str);
    std::vector<int> levels;
    // Stopping at the ollie leaves out the grinds. They come later in the table, so the levels
    // still line up with the first entries of GetTrickQueueByStr, and the filler of 1 suits its
    // added ollies.
    for (int position = 0; position <= kOllieId; ++position) {
        if (marks[position] >= 1) levels.push_back(marks[position]);
    }
    if (levels.size() < kQueueLength) levels.resize(kQueueLength, 1);
    return levels;
}

// A class outside 1 to 8 passes every branch and gets the four starting grinds alone.
std::string DBTrick::GetStrTricksByClass(int numC) {
    Marks levels{};
    if (numC == kClassG) {
        levels[kOllieId] = 1;
    } else if (numC == kClassF) {
        // Levels 1 to 4, as the upper end is left out.
        for (const int id : kStartingAirTricks) levels[id] = Random::Range(1, 5);
    } else if (numC >= kClassE && numC < kClassE + std::ssize(kTastesFromClassE)) {
        // Class 5 (C) reads row 5 - 3 = 2. The condition above keeps the index inside the table.
        pickTricks(kTastesFromClassE[numC - kClassE], levels);
    }
    levels[kOllieId] = std::min(levels[kOllieId], 1);  // the ollie has no levels
    for (const int id : kStartingGrinds) levels[id] = 1;
    return IntListText(levels);
}

}  // namespace velmora
