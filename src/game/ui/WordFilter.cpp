#include "game/ui/WordFilter.h"

#include <algorithm>

#include "engine/core/Utf8.h"

namespace velmora {
namespace {

constexpr std::size_t kShortest = 3;  // characters; shorter texts and words are never judged

// In UTF-16 units, as the lengths of the rules are counted.
std::size_t length(std::string_view text) {
    std::size_t units = 0;
    for (const char32_t c : DecodeUtf8(text)) units += c > 0xffff ? 2 : 1;
    return units;
}

char32_t lower(char32_t c) {
    const auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    if (in(U'A', U'Z') || (in(0xc0, 0xde) && c != 0xd7)) return c + 0x20;  // Latin, and Latin-1 but for ×
    if (in(0xff21, 0xff3a)) return c + 0x20;                               // full-width Latin
    if (in(0x391, 0x3a9) && c != 0x3a2) return c + 0x20;                   // Greek
    if (in(0x410, 0x42f)) return c + 0x20;                                 // Cyrillic
    if (in(0x400, 0x40f)) return c + 0x50;
    if (in(0x100, 0x17f) && c % 2 == 0 && c != 0x130 && c != 0x138) return c + 1;  // Latin Extended-A, in pairs
    return c;
}

std::string toLower(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::ranges::transform(characters, characters.begin(), lower);
    return EncodeUtf8(characters);
}

bool containsAny(std::string_view text, const std::vector<std::string>& parts) {
    return std::ranges::any_of(parts, [text](const std::string& part) { return text.find(part) != text.npos; });
}

std::vector<std::string> copy(const std::vector<std::string_view>& list) {
    return {list.begin(), list.end()};
}

}  // namespace

WordFilter::WordFilter()
    : badWords(copy(word_lists::kParts)),
      badWordsSingle(copy(word_lists::kWholeWords)),
      unconditionalWords(copy(word_lists::kAnySpelling)),
      strNumbers{"0",    "1",   "2",   "3",     "4",    "5",    "6",   "7",     "8",     "9",
                 "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"} {}

bool WordFilter::IsBadWord(std::string_view tx) {
    if (length(tx) < kShortest) return false;

    // Word by word: a word that contains a part, or is a whole word.
    str = toLower(tx);
    ary.clear();
    for (std::size_t start = 0;;) {
        const std::size_t blank = str.find(' ', start);
        ary.push_back(str.substr(start, blank - start));
        if (blank == str.npos) break;
        start = blank + 1;
    }
    for (const std::string& word : ary) {
        if (length(word) < kShortest) continue;
        if (containsAny(word, badWords) || std::ranges::find(badWordsSingle, word) != badWordsSingle.end()) return true;
    }

    // The whole text with its letters pulled together.
    str = tx;
    std::erase_if(str, [](char c) { return std::string_view(" *-_|#!").find(c) != std::string_view::npos; });
    str = toLower(str);
    if (length(str) < kShortest) return false;
    return containsAny(str, unconditionalWords);
}

bool WordFilter::IsOverNumber(std::string_view tx) {
    int total = 0;
    for (const std::string& number : strNumbers) {
        // Only the digits are one character long, so only they can match one.
        if (number.size() == 1) total += static_cast<int>(std::ranges::count(tx, number[0]));
        if (total > kMaxNumbers) break;
    }
    if (total == 0) return false;
    CntUseNumber += total;
    return CntUseNumber > kMaxNumbers;
}

}  // namespace velmora
