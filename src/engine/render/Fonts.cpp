/*
 * Finds a character in a typeface, draws its glyph once for each size and outline, and packs the
 * result into shared texture sheets. Find settles the face and index, and Draw looks these up in a
 * cache and calls rasterise on a miss. Rasterise gets its place from makeRoom, which may start a
 * new sheet. Faces are opened at first use and stay open as long as the Fonts object.
 */
#include "engine/render/Fonts.h"

#include <stdexcept>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "engine/core/Launch.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace velmora {
namespace {

constexpr int kSheetSide = 512;  // pixels
constexpr int kMostSheets = 32;
constexpr int kPadding = 2;  // pixels round a glyph, so that its neighbours don't show when it is drawn smaller

struct FontName {
    const char* family;
    int weight;
    float baseline;  // ems below the middle of a line: capitals, or an icon, then sit in that middle
};

// By Typeface.
constexpr FontName kFonts[] = {
    {"M PLUS 1", FC_WEIGHT_MEDIUM, 0.37f},
    {"M PLUS 1", FC_WEIGHT_BOLD, 0.37f},
    {"M PLUS 1", FC_WEIGHT_BLACK, 0.37f},
    {"Material Icons", FC_WEIGHT_REGULAR, 0.5f},
};

// Fontconfig answers with the nearest font it has, even one of another family, so the family of
// the match is compared before its file is taken. The comparison is by prefix, so a longer family
// name that begins the same way passes too.
std::string locate(const FontName& font) {
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler settingsAreKept;  // fontconfig holds them by offsets, which look like leaks
#endif
    using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;
    const Pattern wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, font.family, FC_WEIGHT, FcTypeInteger, font.weight, nullptr),
        FcPatternDestroy);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);

    const auto property = [&match](const char* name) {
        FcChar8* value = nullptr;
        // The string belongs to the pattern, so it is copied out before the pattern is destroyed.
        return std::string(match && FcPatternGetString(match.get(), name, 0, &value) == FcResultMatch
                               ? reinterpret_cast<char*>(value)
                               : "");
    };
    return property(FC_FAMILY).starts_with(font.family) ? property(FC_FILE) : "";
}

}  // namespace

Fonts& Fonts::Current() {
    return Launch::Current().Service<Fonts>();
}

Fonts::Fonts() {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
}

Fonts::~Fonts() {
    // This also closes the faces that were opened from the library, so they are not released one
    // by one.
    FT_Done_FreeType(library_);
}

FT_Face Fonts::open(Typeface face) {
    FT_Face& opened = faces_[static_cast<int>(face)];
    const FontName& font = kFonts[static_cast<int>(face)];
    if (!opened && FT_New_Face(library_, locate(font).c_str(), 0, &opened) != 0) {
        throw std::runtime_error(std::string("the font ") + font.family + " is not installed");
    }
    return opened;
}

// Index 0 means that the font lacks the character. The icon font is tried next, and after that the
// first font's question mark. A character missing from a text font therefore needs the icon font
// to be installed as well.
Glyph Fonts::Find(char32_t character, Typeface face) {
    constexpr char32_t kStarIcon = 0xe838;
    unsigned index = FT_Get_Char_Index(open(face), character);
    if (index == 0 && face != Typeface::Icons) {
        const unsigned icon = FT_Get_Char_Index(open(Typeface::Icons), character == U'★' ? kStarIcon : character);
        index = icon != 0 ? icon : FT_Get_Char_Index(open(face), U'?');
        // From here on the advance and baseline must come from the icon font too: its baseline is
        // 0.5 em, not 0.37.
        if (icon != 0) face = Typeface::Icons;
    }

    FT_Fixed advance = 0;
    // Unscaled advances are in font units: 500 in a font with 1000 units to the em gives 0.5 em,
    // whatever size is set on the face.
    FT_Get_Advance(open(face), index, FT_LOAD_NO_SCALE, &advance);
    return {face, index, static_cast<float>(advance) / open(face)->units_per_EM,
            kFonts[static_cast<int>(face)].baseline};
}

// The reference holds until a later call empties the cache; mere additions to a map don't move its
// entries.
const GlyphQuad& Fonts::Draw(const Glyph& glyph, float emPixels, float outlinePixels) {
    // Text that is on show keeps its own sheets alive, so starting afresh costs only the drawing again.
    if (sheetCount_ > kMostSheets) {
        drawn_.clear();
        // One, not zero, because the sheet now being filled stays in use.
        sheetCount_ = 1;
    }

    // Sizes are rounded to quarter pixels, so that nearly equal ones share a drawing: 12.2 and
    // 12.3 both become 49 quarters, or 12.25 pixels. The least is 4 quarters, one pixel.
    const int em = std::max(RoundToInt(emPixels * 4), 4);
    const int outline = RoundToInt(outlinePixels * 4);
    const auto [entry, isNew] = drawn_.try_emplace({glyph.face, glyph.index, em, outline});
    // Glyphs with nothing to draw are kept too, as quads without a sheet, and so aren't tried
    // again each time.
    if (isNew) entry->second = rasterise(glyph, em, outline);
    return entry->second;
}

GlyphQuad Fonts::rasterise(const Glyph& glyph, int emQuarters, int outlineQuarters) {
    constexpr int kQuarter = 16;  // of FreeType's 64ths of a pixel
    FT_Face face = open(glyph.face);
    // At 72 dots per inch a point is a pixel, so 49 quarters become 784 64ths, which is 12.25
    // pixels.
    FT_Set_Char_Size(face, 0, emQuarters * kQuarter, 72, 72);
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const int growth = outlineQuarters * kQuarter;
    // Emboldening widens the shape to the right and upwards only. For an outline of 1 pixel it
    // grows by 2, and the shift of 1 back leaves 1 on every side.
    FT_Outline_Embolden(&face->glyph->outline, 2 * growth);
    FT_Outline_Translate(&face->glyph->outline, -growth, -growth);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const glm::ivec2 ink(bitmap.width, bitmap.rows);
    const glm::ivec2 size = ink + 2 * kPadding;
    // A space has no ink. Turning down what exceeds a sheet lets makeRoom count on a fresh sheet
    // being big enough.
    if (ink.x == 0 || size.x > kSheetSide || size.y > kSheetSide) return {};

    // Must come before Edit, since it may replace sheet_.
    const glm::ivec2 corner = makeRoom(size);
    Image& image = sheet_->Edit();
    for (int y = 0; y < ink.y; ++y) {
        for (int x = 0; x < ink.x; ++x)
            image.At(corner.x + kPadding + x, corner.y + kPadding + y).a = bitmap.buffer[y * bitmap.pitch + x];
    }

    // The box has y upwards from the baseline. Ink of 6 by 9 with left 1 and top 9 gives a box
    // from (-1, -2) to (9, 11), padding included.
    const Vec2 bottomLeft(face->glyph->bitmap_left - kPadding, face->glyph->bitmap_top - ink.y - kPadding);
    return {{bottomLeft, bottomLeft + Vec2(size)},
            Vec2(corner.x, corner.y + size.y) / float{kSheetSide},
            Vec2(corner.x + size.x, corner.y) / float{kSheetSide},
            sheet_};
}

glm::ivec2 Fonts::makeRoom(glm::ivec2 size) {
    // The next row starts below the tallest glyph of this one. With the cursor at (500, 0) and a
    // row height of 20, a glyph 14 wide would reach 514, so it goes to (0, 20).
    if (cursor_.x + size.x > kSheetSide) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
    if (!sheet_ || cursor_.y + size.y > kSheetSide) {
        // Quads already drawn share ownership of the old sheet, so letting go of it here doesn't
        // take it from them.
        sheet_ = std::make_shared<Texture>("glyphs", Image(kSheetSide, kSheetSide, {255, 255, 255, 0}),
                                           TextureOptions{.wrap = TextureWrap::Clamp, .isCoverage = true});
        cursor_ = {};
        rowHeight_ = 0;
        ++sheetCount_;
    }
    rowHeight_ = std::max(rowHeight_, size.y);
    return std::exchange(cursor_, {cursor_.x + size.x, cursor_.y});
}

}  // namespace velmora
