// Decides whether a chat line may be shown: whole words and parts of words that a player must not see, and a few that
// are caught however they are spelled out with blanks or symbols between their letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

class WordFilter : public Component {
public:
    static constexpr int kMaxNumbers = 6;  // digits across messages before a player seems to be passing on a number

    WordFilter();

    // True when tx must not be shown.
    bool IsBadWord(std::string_view tx);
    // Adds the digits of tx to CntUseNumber, and tells whether the count is now above kMaxNumbers.
    bool IsOverNumber(std::string_view tx);

    int CntUseNumber = 0;

private:
    std::string str;               // the text under test
    std::vector<std::string> ary;  // its words

    const std::vector<std::string> badWords;            // flag a word that contains one
    const std::vector<std::string> badWordsSingle;      // flag a word that is one
    const std::vector<std::string> unconditionalWords;  // flag a text that contains one once blanks and symbols are out
    const std::vector<std::string> strNumbers;          // the digits, then their English names
};

// The lists themselves (WordLists.cpp), lower case.
namespace word_lists {
extern const std::vector<std::string_view> kParts;
extern const std::vector<std::string_view> kWholeWords;
extern const std::vector<std::string_view> kAnySpelling;
}  // namespace word_lists

}  // namespace velmora
