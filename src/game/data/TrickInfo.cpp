/*
 * Builds the trick table from a compact list and gives a trick its two-letter tag. kTricks leaves
 * out the nollies, the spare places and the coffin tricks; MakeTrickTable copies its rows in
 * order, puts a nollie twin before each flip and appends the rest. The list leaves exactly one id
 * free before every FLIP row and none elsewhere, which is why position and id agree from 0 to 147.
 * An edit to the list has to keep that pattern, or all later rows shift away from their ids.
 */
#include "game/data/TrickInfo.h"

namespace velmora {
namespace {

using enum TrickInfo::TrickType;

// The constant form of a TrickInfo. Plain pointers to literals let the whole list be constexpr,
// and MakeTrickTable copies them into strings. The rows are filled by position, so the order of
// these fields has to match the columns of kTricks; swapping the two texts would still compile.
struct Row {
    // Rises by one from row to row, or by two where the next row is a FLIP, whose nollie takes the
    // id between: after GRAB 2 comes FLIP 4, and 3 is the nollie.
    int id;
    int star;
    // The list uses FLIP, GRAB, ONEFOOT and GRIND only. NOLLIE rows are made from FLIP rows, and
    // OTHER belongs to the two coffin rows added at the end.
    TrickInfo::TrickType type;
    // Does not follow from the stars, so both are stored: a one-star grab gives 50, a one-star
    // grind 200 to 400.
    int score;
    // Not unique in the finished table: a nollie has the name of its flip, and the spare places
    // repeat that of 128. Only the id tells rows apart.
    const char* name;
    // Can't be worked out from the name, as "QUAD HEEL FLIP" goes with "HeelFlipQuad". Tricks may
    // share a clip: "GrindTail_NoseUp" serves 130, 132 and 137.
    const char* clip;
};

// Every flip has a nollie twin, alike in all else, whose id is one lower.
// clang-format off
constexpr Row kTricks[] = {
    // id star type  score  name                      clip
    {  1, 5, FLIP,    800, "360 FORWARD FLIP",       "DragonFlip"},
    {  2, 5, GRAB,    800, "SUPER DUDE",             "SuperDude"},
    {  4, 4, FLIP,    600, "FORWARD FLIP",           "ForwardFlip"},
    {  6, 4, FLIP,    700, "FRONT FOOT IMPOSSIBLE",  "FrontFootImpossible"},
    {  8, 4, FLIP,    700, "360 DOUBLE FLIP",        "360DoubleFlip"},
    {  9, 4, ONEFOOT, 650, "AIR WALK",               "AirWalk"},
    { 10, 4, ONEFOOT, 650, "TAIL WALK",              "TailWalk"},
    { 11, 4, GRAB,    650, "NO FOOT",                "NoFoot"},
    { 12, 4, GRAB,    650, "CHRIST AIR",             "ChristAir"},
    { 13, 4, GRAB,    650, "ROCKET AIR",             "RocketAir"},
    { 15, 3, FLIP,    500, "IMPOSSIBLE",             "Impossible"},
    { 17, 3, FLIP,    500, "MONSTER FLIP",           "MonsterFlip"},
    { 19, 3, FLIP,    500, "NIGHTMARE FLIP",         "NightmareFlip"},
    { 21, 3, FLIP,    500, "360 FLIP",               "360Flip"},
    { 23, 3, FLIP,    500, "360 INWARD HEEL FLIP",   "360InwardHeelFlip"},
    { 25, 3, FLIP,    500, "360 HARD FLIP",          "360HardFlip"},
    { 27, 3, FLIP,    500, "LASER FLIP",             "LaserFlip"},
    { 29, 3, FLIP,    500, "POP SHOVEIT UNDER FLIP", "PopShoveitUnderFlip"},
    { 31, 3, FLIP,    500, "QUAD HEEL FLIP",         "HeelFlipQuad"},
    { 33, 3, FLIP,    500, "QUAD KICK FLIP",         "KickFlipQuad"},
    { 34, 3, ONEFOOT, 450, "FS ONE FOOT",            "OneFootFS"},
    { 35, 3, ONEFOOT, 450, "JUDO",                   "Judo"},
    { 36, 3, ONEFOOT, 450, "JUDO NOSE GRAB",         "JudoNoseGrab"},
    { 37, 3, ONEFOOT, 450, "DOG PISS",               "DogPiss"},
    { 38, 3, ONEFOOT, 450, "BENIHANA",               "Benihana"},
    { 39, 3, GRAB,    450, "CRAIL TO TAIL",          "CrailToTail"},
    { 40, 3, GRAB,    450, "STALE TO INDY",          "StailToIndy"},
    { 41, 3, GRAB,    450, "SEATBELT TO NOSE",       "SeatbeltToNose"},
    { 42, 3, GRAB,    450, "MUTE TO MELON",          "MuteToMelon"},
    { 43, 3, GRAB,    400, "CRAIL",                  "Crail"},
    { 44, 3, GRAB,    400, "SEATBELT",               "Seatbelt"},
    { 45, 3, GRAB,    400, "CROSS BONE",             "CrossBone"},
    { 46, 3, GRAB,    400, "METHOD",                 "Method"},
    { 47, 3, GRAB,    400, "TWEAK",                  "Tweak"},
    { 48, 3, GRAB,    400, "SHIFTY INDY",            "ShiftyIndy"},
    { 49, 3, GRAB,    400, "SHIFTY STALE",           "ShiftyStale"},
    { 50, 3, GRAB,    400, "SHIFTY MUTE",            "ShiftyMute"},
    { 51, 3, GRAB,    400, "SHIFTY MELON",           "ShiftyMelon"},
    { 52, 3, GRAB,    400, "SHIFTY NOSE",            "ShiftyNose"},
    { 53, 3, GRAB,    400, "SHIFTY TAIL",            "ShiftyTail"},
    { 55, 2, FLIP,    300, "INWARD HEEL FLIP",       "InwardHeelFlip"},
    { 57, 2, FLIP,    300, "FINGER TAIL FLIP",       "FingerFlipTail"},
    { 59, 2, FLIP,    300, "FINGER FLIP",            "FingerFlip"},
    { 61, 2, FLIP,    300, "HEEL FLIP DARK CATCH",   "HeelFlipDarkCatch"},
    { 63, 2, FLIP,    300, "KICK FLIP DARK CATCH",   "KickFlipDarkCatch"},
    { 65, 2, FLIP,    300, "UNDER HEEL FLIP",        "UnderHeelFlip"},
    { 67, 2, FLIP,    300, "UNDER FLIP",             "UnderFlip"},
    { 69, 2, FLIP,    300, "HOSPITAL FLIP",          "HospitalFlip"},
    { 71, 2, FLIP,    300, "HARD FLIP",              "HardFlip"},
    { 73, 2, FLIP,    300, "VARIAL HEEL FLIP",       "VarialHeelFlip"},
    { 75, 2, FLIP,    300, "VARIAL KICK FLIP",       "VarialKickFlip"},
    { 77, 2, FLIP,    300, "TRIPLE HEEL FLIP",       "HeelFlipTriple"},
    { 79, 2, FLIP,    300, "TRIPLE KICK FLIP",       "KickFlipTriple"},
    { 81, 2, FLIP,    300, "DOUBLE HEEL FLIP",       "HeelFlipDouble"},
    { 83, 2, FLIP,    300, "DOUBLE KICK FLIP",       "KickFlipDouble"},
    { 84, 2, ONEFOOT, 250, "MADONNA",                "Madonna"},
    { 85, 2, ONEFOOT, 250, "ONE FOOT TAIL GRAB",     "OneFootTailGrab"},
    { 86, 2, ONEFOOT, 250, "ONE FOOT",               "OneFoot"},
    { 87, 2, ONEFOOT, 250, "BACK FOOT",              "BackFoot"},
    { 88, 2, ONEFOOT, 250, "FRONT FOOT",             "FrontFoot"},
    { 89, 2, GRAB,    250, "CANNONBALL",             "Cannonball"},
    { 90, 2, GRAB,    250, "DOUBLE GRAB",            "DoubleGrab"},
    { 91, 2, GRAB,    250, "INDY NOSE BONE",         "IndyNoseBone"},
    { 92, 2, GRAB,    250, "INDY TAIL BONE",         "IndyTailBone"},
    { 93, 2, GRAB,    250, "INDY TUCK KNEE",         "IndyTuckKnee"},
    { 94, 2, GRAB,    250, "STALE NOSE BONE",        "StaleNoseBone"},
    { 95, 2, GRAB,    250, "STALE TAIL BONE",        "StaleTailBone"},
    { 96, 2, GRAB,    250, "STALE TUCK KNEE",        "StaleTuckKnee"},
    { 97, 2, GRAB,    250, "MUTE NOSE BONE",         "MuteNoseBone"},
    { 98, 2, GRAB,    250, "MUTE TAIL BONE",         "MuteTailBone"},
    { 99, 2, GRAB,    250, "MUTE TUCK KNEE",         "MuteTuckKnee"},
    {100, 2, GRAB,    250, "MELON NOSE BONE",        "MelonNoseBone"},
    {101, 2, GRAB,    250, "MELON TAIL BONE",        "MelonTailBone"},
    {102, 2, GRAB,    250, "MELON TUCK KNEE",        "MelonTuckKnee"},
    {104, 1, FLIP,    150, "FS 360 POP SHOVEIT",     "PopShoveitFS360"},
    {106, 1, FLIP,    150, "360 POP SHOVEIT",        "PopShoveit360"},
    {108, 1, FLIP,    100, "HEEL FLIP",              "HeelFlip"},
    {110, 1, FLIP,    100, "KICK FLIP",              "KickFlip"},
    {112, 1, FLIP,     50, "FS POP SHOVEIT",         "PopShoveitFS"},
    {114, 1, FLIP,     50, "POP SHOVEIT",            "PopShoveit"},
    {115, 1, GRAB,     50, "NOSE GRAB",              "NoseGrab"},
    {116, 1, GRAB,     50, "TAIL GRAB",              "TailGrab"},
    {117, 1, GRAB,     50, "MELON GRAB",             "Melon"},
    {118, 1, GRAB,     50, "MUTE GRAB",              "Mute"},
    {119, 1, GRAB,     50, "STALEFISH GRAB",         "Stalefish"},
    {120, 1, GRAB,     50, "INDY GRAB",              "Indy"},
    {122, 1, FLIP,     20, "OLLIE",                  "Ollie"},
    {123, 5, GRIND,   600, "CASPER SLIDE",           "GrindCasper"},
    {124, 5, GRIND,   550, "PRIMO SLIDE",            "GrindPrimo"},
    {125, 4, GRIND,   500, "DARK SLIDE",             "GrindDark"},
    {126, 3, GRIND,   400, "NOSE SLIDE",             "GrindNose"},
    {127, 3, GRIND,   400, "TAIL SLIDE",             "GrindTail"},
    {128, 1, GRIND,   200, "BOARD SLIDE",            "Grind"},
    {129, 1, GRIND,   200, "50-50 GRIND",            "Grind"},
    {130, 1, GRIND,   400, "TAIL BLUNT",             "GrindTail_NoseUp"},
    {131, 1, GRIND,   400, "NOSE BLUNT",             "GrindNose_TailUp"},
    {132, 1, GRIND,   400, "SALAD / SUSKI  GRIND",   "GrindTail_NoseUp"},
    {133, 1, GRIND,   400, "FEEBLE / SMITH  GRIND",  "GrindTail_NoseDown"},
    {134, 1, GRIND,   400, "K GRIND",                "GrindNose_TailUp"},
    {135, 1, GRIND,   400, "WILLY GRIND",            "GrindNose_TailDown"},
    {136, 1, GRIND,   300, "NOSE GRIND",             "GrindNose_TailUp"},
    {137, 1, GRIND,   300, "5-0 GRIND",              "GrindTail_NoseUp"},
};
// clang-format on

}  // namespace

std::string TrickInfo::GetTypeText() const {
    switch (Type) {
        case GRAB: return "GR";
        case ONEFOOT: return "OF";
        case NOLLIE: return "NL";
        case GRIND: return "GS";
        // FLIP and OTHER both end here, so the coffin tricks carry the same tag as the flips. A
        // new type would get it too until it has a case of its own.
        default: return "FL";
    }
}

// Each call builds a separate table with its own strings, so a pointer into one table never equals
// a pointer into another. Growing the returned vector may move its rows and leave earlier pointers
// dangling.
std::vector<TrickInfo> MakeTrickTable() {
    std::vector<TrickInfo> table;
    for (const Row& row : kTricks) {
        // The twin goes in first because its id is the lower one. The first row, FLIP 1, thus
        // becomes NOLLIE 0 at position 0 and FLIP 1 at position 1, and GRAB 2 then lands at
        // position 2.
        if (row.type == FLIP) table.push_back({row.id - 1, row.star, NOLLIE, row.score, row.name, row.clip});
        table.push_back({row.id, row.star, row.type, row.score, row.name, row.clip});
    }
    // Spare places, which keep the stored lists at their length.
    for (int id = 138; id <= 147; ++id) table.push_back({id, 1, FLIP, 200, "BOARD SLIDE", "Grind"});
    // The list ends at 137 and the spare places fill 138 to 147, one place each and without twins
    // though they are FLIP rows. These two therefore land at positions 148 and 149, and their ids
    // can't serve as an index.
    table.push_back({998, 1, OTHER, 50, "COFFIN GRIND/SLIDE", "coffin"});
    table.push_back({999, 1, OTHER, 50, "COFFIN JUMP", "coffin"});
    return table;
}

}  // namespace velmora
