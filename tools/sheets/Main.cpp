// velmora-sheets NAME FILE.png [FILTER]: renders a contact sheet of some of the game's content, for looking it over.
#include <fmt/core.h>

#include "Studio.h"

int main(int argc, char** argv) try {
    using namespace velmora;
    const auto sheet = argc >= 3 ? Sheet::All().find(argv[1]) : Sheet::All().end();
    if (sheet == Sheet::All().end()) {
        fmt::print(stderr, "usage: velmora-sheets NAME FILE.png [FILTER]\nThe sheets:\n");
        for (const auto& [name, make] : Sheet::All()) fmt::print(stderr, "  {}\n", name);
        return 2;
    }

    Studio studio;
    if (argc > 3) studio.filter = argv[3];
    sheet->second(studio);
    ReplaceFile(argv[2], studio.Sheet().EncodePng());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "velmora-sheets: {}\n", error.what());
    return 1;
}
