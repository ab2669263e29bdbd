#include "game/skater/GrindTricks.h"

namespace velmora {
namespace {

constexpr int kBoardSlide = 128;
constexpr int kFiftyFifty = 129;

// The tricks that are done on one end of the board.
struct EndTricks {
    Skater::Manual manual;  // the one that stands on this end
    int grind;              // in that manual: along the rail,
    int crooked;            // at an angle,
    int blunt;              // and square to it
    int slide;              // level
    int dipped;             // in the other manual
};

constexpr EndTricks kTail{Skater::kTailManual, 137, 132, 130, 127, 133};
constexpr EndTricks kNose{Skater::kNoseManual, 136, 134, 131, 126, 135};

}  // namespace

int GrindTrickOf(const BoardOnRail& board) {
    const bool isLevel = board.manual == Skater::kNoManual;
    const EndTricks& stoodOn = board.manual == Skater::kTailManual ? kTail : kNose;
    const int propped = board.across > 0.9f ? stoodOn.blunt : stoodOn.crooked;

    if (board.across <= 0.25f) return isLevel ? kFiftyFifty : stoodOn.grind;
    if (board.offCenter <= 0.2f) return isLevel ? kBoardSlide : propped;
    if (board.nose.onRail == board.tail.onRail) return kBoardSlide;

    const EndTricks& touching = board.tail.onRail ? kTail : kNose;
    const BoardEnd& otherEnd = board.tail.onRail ? board.nose : board.tail;
    if (board.manual == touching.manual) return propped;
    if (otherEnd.onObstacle) return kBoardSlide;
    return isLevel || board.across > 0.95f ? touching.slide : touching.dipped;
}

}  // namespace velmora
