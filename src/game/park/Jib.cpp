/*
 * Writes and reads the fixed-width names that carry an object's two numbers.
 */
#include "game/park/Jib.h"

#include <charconv>

#include <fmt/core.h>

namespace velmora {
namespace {

int threeDigitsAt(std::string_view name, std::size_t at) {
    int number = -1;
    // The length check keeps both pointers inside the name; from_chars leaves -1 when it finds no
    // number.
    if (name.size() >= at + 3) std::from_chars(&name[at], &name[at] + 3, number);
    return number;
}

}  // namespace

std::string getJibName(int idd, int idp) {
    return fmt::format("{:03}_{:03}", idd, idp);
}

int DeployIdInName(std::string_view name) {
    return threeDigitsAt(name, 0);
}

int KindInName(std::string_view name) {
    return threeDigitsAt(name, 4);
}

}  // namespace velmora
