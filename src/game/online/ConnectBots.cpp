// Connect: the players that a battle room's bots pose as, drawn from the roster around the player's own class.
#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/modes/Bots.h"
#include "game/online/Connect.h"

namespace velmora {
namespace {

// Fills the nine slots of DB::BotStock with players for bots to pose as. A slot gets a class near
// the player's own, then a template of that class that no earlier slot holds; user name and wear
// come from the template, while the display name is drawn apart. Slots are written as they are
// drawn, so a failure leaves the earlier ones already replaced. Random::Range leaves out its upper
// bound, which the index draws rely on.
constexpr int kClassA = 7, kClassS = 8;
constexpr int kSlots = 9;

// Class N is never drawn, and nothing is above S.
int drawClass(int playerClass) {
    // The shift is -2 to 1: a player of class 5 meets 3 to 6, and one at S gets S half the time,
    // since 8 and 9 both end as 8.
    return std::clamp(playerClass + Random::Range(-2, 2), 1, kClassS);
}

// The fewer the class's letters, the likelier a bot is to go by a string of capitals; from A up it never does.
std::string drawDisplayName(int botClass, std::string_view wear) {
    constexpr int kShortestCapitals = 4, kLongestCapitals = 8;
    constexpr float kMadeUpShare = 0.7f;
    // The draw is 0 to 7, so class 1 gets capitals for six of the eight values, class 6 for one.
    if (Random::Range(0, 8) > botClass) {
        return Connect::GenRandomString(Random::Range(kShortestCapitals, kLongestCapitals + 1), /*isNoNumber=*/true);
    }
    if (Random::Value() <= kMadeUpShare) return Connect::genRandomName();

    const char body = wear.empty() ? ' ' : wear.front();
    // Wear that starts with neither 0 nor 1, empty wear included, leaves the choice to an even
    // draw.
    const bool isMale = body == '0' || (body != '1' && Random::Value() > 0.5f);
    const std::span<const std::string_view> names = isMale ? Bots::SomeMaleNames() : Bots::SomeFemaleNames();
    return std::string(names[Random::Range(0, static_cast<int>(names.size()))]);
}

}  // namespace

void Connect::AutoGetBotPlayers(const Action& actSuccess, const Action& actFailed) {
    constexpr int kDraws = 100;  // for one slot, before the room is given up
    constexpr int kSWithheldFromA = 2;

    DB& db = DB::instance();
    // A letter that is not found gives npos, which the cast turns into -1; drawClass then lifts
    // every draw to 1.
    const auto p = static_cast<int>(Bots::kClassLetters.find(DB::GetClass(db.CurrentRankHistory)));

    std::array<int, kSlots> templates, classes;
    templates.fill(-1);
    classes.fill(-1);
    int sCount = 0;
    for (int i = 0; i < kSlots; ++i) {
        int c = drawClass(p);
        if (p == kClassA && c == kClassS && ++sCount <= kSWithheldFromA) c = kClassA;

        const int n = Bots::kFilled[c];
        const auto isTaken = [&](int t) {
            for (int k = 0; k < i; ++k) {
                if (templates[k] == t && classes[k] == c) return true;
            }
            return false;
        };
        int t = Random::Range(0, n);
        // The first draw counts, so the hundredth that is still taken gives up. A player at index
        // 0 has all nine slots in class 1, which therefore needs nine templates.
        for (int draws = 1; isTaken(t); ++draws) {
            if (draws == kDraws) {
                if (actFailed) actFailed();
                return;
            }
            t = Random::Range(0, n);
        }
        templates[i] = t;
        classes[i] = c;

        const std::string_view wear = Bots::Wear(c, t);
        db.BotStock[i] = BotInfo(std::string(Bots::UserName(c, t)), drawDisplayName(c, wear), std::string(wear),
                                 DBTrick::GetStrTricksByClass(c), std::string(1, Bots::kClassLetters[c]));
    }
    if (actSuccess) actSuccess();
}

std::string Connect::genRandomName() {
    constexpr std::string_view kVowels = "AIUEO";
    constexpr std::string_view kConsonants = "BCDFGHJKLMNPQRSTVWXYZ-.";
    constexpr int kLetterConsonants = 21;  // the ones before "-" and "."
    constexpr std::string_view kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ-.";
    constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz-.";

    const auto vowel = [&] { return kVowels[Random::Range(0, static_cast<int>(kVowels.size()))]; };
    const auto consonant = [&](int of) { return kConsonants[Random::Range(0, of)]; };
    const auto lower = [&](char c) {
        const std::size_t at = kUpper.find(c);
        return at == std::string_view::npos ? c : kLower[at];
    };

    const int count = Random::Range(3, 7);
    const bool vowelFirst = Random::Value() > 0.5f;
    std::string name(1, vowelFirst ? vowel() : consonant(kLetterConsonants));
    for (int i = 1; i < count; ++i) {
        const bool isOdd = i % 2 == 1;
        // Vowels and consonants alternate from whichever came first: after a vowel, odd places
        // take consonants.
        name += isOdd == vowelFirst ? consonant(static_cast<int>(kConsonants.size())) : vowel();
    }
    // A name may end in "-" but not in ".", so three to six characters can become seven.
    if (name.back() == '.') name += consonant(kLetterConsonants);

    const float w = Random::Value();
    if (w >= 0.7f) return name;
    // About 30% stay in capitals and 10% go all lower; the rest keep the first letter and one
    // after a stop, as in "Ka.E".
    for (std::size_t i = w <= 0.1f ? 0 : 1; i < name.size(); ++i) {
        const bool followsStop = w > 0.1f && name[i - 1] == '.';  // never the last, after the append above
        if (!followsStop) name[i] = lower(name[i]);
    }
    return name;
}

}  // namespace velmora
