// The launch's font files, and sheets of the glyphs drawn from them so far. TextLayout.h is the way to use them.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/TextLayout.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace velmora {

// A character as one of the fonts has it. Lengths are in ems.
struct Glyph {
    Typeface face;
    unsigned index;
    float advance;
    float baseline;  // below the middle of its line
};

class Fonts {
public:
    static Fonts& Current();

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Throws std::runtime_error when a font is not installed.
    Glyph Find(char32_t character, Typeface face);
    // Its box is in pixels from the pen. It has no sheet when there is nothing to draw.
    const GlyphQuad& Draw(const Glyph& glyph, float emPixels, float outlinePixels);

private:
    FT_FaceRec_* open(Typeface face);
    GlyphQuad rasterise(const Glyph& glyph, int emQuarters, int outlineQuarters);
    glm::ivec2 makeRoom(glm::ivec2 size);

    FT_LibraryRec_* library_ = nullptr;
    std::array<FT_FaceRec_*, 4> faces_{};

    std::map<std::tuple<Typeface, unsigned, int, int>, GlyphQuad> drawn_;
    std::shared_ptr<Texture> sheet_;  // the one being filled, row by row
    glm::ivec2 cursor_;
    int rowHeight_ = 0;
    int sheetCount_ = 0;
};

}  // namespace velmora
