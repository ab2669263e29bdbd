/*
 * Compares DB::Lang with "ja" on each call, so a change of language takes effect with the next
 * text; any other value means English.
 */
#include "game/data/Language.h"

#include "game/data/DB.h"

namespace velmora {

bool IsJapanese() {
    return DB::instance().Lang == "ja";
}

std::string Localized(std::string_view english, std::string_view japanese) {
    return std::string(IsJapanese() ? japanese : english);
}

}  // namespace velmora
