// The two ways in which an outfit is made up rather than read: from the oldest form, and at random.
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "game/data/TextTools.h"
#include "game/skater/Outfit.h"

namespace velmora {
namespace {

using namespace outfit;

// Both ends are possible.
int draw(int from, int to) {
    return Random::Range(from, to + 1);
}

// Small for a draw of 0 to 9 up to `smallTo`, medium up to `mediumTo`, else large.
int drawOfThree(int smallTo, int mediumTo) {
    // With (1, 6), 0 and 1 give small, 2 to 6 medium and 7 to 9 large: 20, 50 and 30 percent.
    const int drawn = draw(0, 9);
    return drawn <= smallTo ? 0 : drawn <= mediumTo ? 1 : 2;
}

void drawShoes(Outfit& grid) {
    grid[kShoes].item = draw(0, 5);
    grid[kShoes].color = draw(0, 3);
    // A 3 means a second draw over twelve colours, so three pairs in four have color 0, 1 or 2
    // from the first draw.
    if (grid[kShoes].color == 3) grid[kShoes].color = draw(0, 11);
}

// Only short pants show them.
void drawSocks(Outfit& grid, int chancesInTen) {
    if (grid[kPants].item > 2) return;
    const int drawn = draw(0, 9);
    // The same draw also picks the colour range. With 3 chances, 0 gives any of 24 colours, 1 and
    // 2 give one of the first three, and the rest give no socks.
    if (drawn >= chancesInTen) return;
    grid[kSocks].item = draw(0, 3);
    grid[kSocks].color = draw(0, drawn == 0 ? 23 : 2);
}

// ---- The oldest form ----

class OldOutfit {
public:
    // Writes straight into the caller's grid, which is why a conversion that throws leaves its
    // finished part there.
    OldOutfit(std::vector<int> values, bool isRandom, Outfit& grid)
        : values_(std::move(values)), isRandom_(isRandom), grid_(grid) {}

    // Throws std::out_of_range on reaching for a value that the list is too short for.
    void Convert() {
        grid_[kBoard].item = value(Field::Deck);
        grid_[kPerson].item = value(Field::Body);
        if (value(Field::Body) >= 2) return convertCreature();

        setColor(kPerson, kSkinColors, Field::Skin);
        convertHead();
        convertInner();
        convertOuter();
        convertPants();
        // The pants must be converted by now, because drawSocks looks at their item.
        if (isRandom_) {
            drawShoes(grid_);
            drawSocks(grid_, 3);
        }
    }

private:
    // clang-format off
    enum class Field {
        // The order is the position of each value in the text, from Body at 0 to BeanieType at 16.
        Body, Head, Outer, Inner, Pants, Unused, Deck, Skin,
        HatColor, HairColor, OuterColor, InnerColor, PantsColor, OuterType, InnerCut, CapType, BeanieType,
    };
    // clang-format on

    using Colors = std::array<int, 10>;
    // In these tables the position is the old code and the entry is the new palette index: skin
    // code 0 becomes 5.
    static constexpr Colors kSkinColors{5, 4, 2, 1, 0, 7, 6, 11, 10, 8};
    static constexpr Colors kHairColors{3, 5, 6, 7, 8, 2, 18, 23, 22, 20};
    static constexpr Colors kClothColors{0, 1, 2, 19, 10, 7, 16, 13, 4, 22};

    // The bounds check of at() is what ends the conversion of a short list.
    int value(Field field) const { return values_.at(static_cast<std::size_t>(field)); }

    void setColor(Row row, const Colors& colors, Field field) {
        // A code outside the table leaves the default outfit's colour.
        if (const int code = value(field); code >= 0 && code < std::ssize(colors)) grid_[row].color = colors[code];
    }

    void convertCreature() {
        // The old form numbers these two the other way round: 2 becomes kRobot, 3, and 3 becomes
        // kSkeleton, 2. Higher codes stay as they are.
        if (value(Field::Body) == 2) grid_[kPerson].item = kRobot;
        if (value(Field::Body) == 3) grid_[kPerson].item = kSkeleton;
        grid_[kPerson].color = value(Field::Skin);
        // These are the rows that the default outfit fills for a human, apart from the board.
        for (const Row row : {kFace, kHair, kInner, kPants, kShoes}) grid_[row].item = kNone;
    }

    void convertHead() {
        constexpr int kHairs[]{0, 1, 3, 5, 11, 10, 3, 3, 3, 3};
        constexpr int kFirstHat = 6;
        constexpr int kHats[]{0, 1, 2, 4};

        const int head = value(Field::Head);
        // Codes 0 to 5 are hair alone, and 6 to 9 are a hat over hair 3. Code 8 gives hat 2, with
        // its type from BeanieType. A negative code is stored as it is, so -1 means no hair.
        if (head < std::ssize(kHairs)) grid_[kHair].item = head < 0 ? head : kHairs[head];
        if (head >= kFirstHat && head < std::ssize(kHairs)) {
            WearInfo& hat = grid_[kHat];
            hat.item = kHats[head - kFirstHat];
            if (hat.item <= 2) hat.type = value(hat.item == 2 ? Field::BeanieType : Field::CapType);
        }
        setColor(kHair, kHairColors, Field::HairColor);
        if (head >= kFirstHat) setColor(kHat, kClothColors, Field::HatColor);
    }

    void convertInner() {
        WearInfo& inner = grid_[kInner];
        setColor(kInner, kClothColors, Field::InnerColor);
        inner.size = isRandom_ ? draw(1, 2) : 1;
        if (value(Field::Inner) == 0) {
            inner.item = 1;
            inner.gala = inner.color2 = kNone;
            return;
        }
        inner.item = value(Field::InnerCut) == 2 ? 3 : 2;
        // Has to follow the size set above, since this cut is large even when sizes are random.
        if (value(Field::InnerCut) == 1) inner.size = 2;
        // Prints move down by one: code 1 is gala 0, and a negative code becomes kNone.
        inner.gala = std::max(value(Field::Inner), 0) - 1;
        inner.color2 = 5;
    }

    void convertOuter() {
        WearInfo& outer = grid_[kOuter];
        outer.size = isRandom_ ? draw(0, 2) : 1;
        const int code = value(Field::Outer);
        // Codes 7, 8 and 9 become items 0, 1 and 3. Lower codes leave the item at none.
        if (code == 7 || code == 8) {
            outer.item = code - 7;
            outer.type = value(Field::OuterType);
            outer.gala = 1;
        } else if (code == 9) {
            outer.item = 3;
            const int type = value(Field::OuterType);
            outer.type = type == kNone ? 0 : type == 2 ? 3 : type;
        }
        if (code >= 7) setColor(kOuter, kClothColors, Field::OuterColor);
    }

    void convertPants() {
        WearInfo& pants = grid_[kPants];
        pants.size = isRandom_ ? draw(0, 2) : 1;
        const int code = value(Field::Pants);
        // 0 becomes item 1, 1 becomes 2, and 2 or more becomes 4. A negative code keeps the
        // default pants.
        if (code >= 0) pants.item = code <= 1 ? code + 1 : 4;
        // Overrides the size drawn above.
        if (code == 0 || code == 3) pants.size = 2;
        setColor(kPants, kClothColors, Field::PantsColor);
    }

    std::vector<int> values_;
    bool isRandom_;
    Outfit& grid_;
};

// ---- A bot's outfit ----

constexpr int kBlack = 5;  // in the palettes of cloth

bool isAnyOf(int value, std::initializer_list<int> values) {
    return std::ranges::count(values, value) > 0;
}

void drawHead(Outfit& grid, int kind) {
    if (isAnyOf(kind, {2, 3, 7, 8})) grid[kPerson].color = draw(1, 3);
    if (isAnyOf(kind, {4, 9})) grid[kPerson].color = draw(0, 11);
    // Face and body must match in skin colour, so this comes after the body's draw.
    grid[kFace].color = grid[kPerson].color;

    if (isAnyOf(kind, {0, 5})) {
        WearInfo& hat = grid[kHat];
        hat.item = draw(0, 9);
        hat.color = draw(0, 49);
        // Draws 24 to 49 fall back to 2, which therefore comes up 27 times in 50.
        if (hat.color > 23) hat.color = 2;
        if (hat.item <= 2) hat.type = 0;
    }
    grid[kHair].item = draw(0, 11);
    grid[kHair].color = draw(0, 79);
    // Seven draws in ten land above 23 and are drawn again from 3 to 8.
    if (grid[kHair].color > 23) grid[kHair].color = draw(3, 8);
}

void drawInner(WearInfo& inner) {
    inner.item = draw(0, 6);
    // Item 2 thus has three chances in seven.
    if (isAnyOf(inner.item, {4, 5})) inner.item = 2;
    const int shade = draw(0, 9);
    // Four in ten get color 0, two in ten black, and four in ten any of the 24.
    inner.color = shade <= 3 ? 0 : shade <= 5 ? kBlack : draw(0, 23);
    if (inner.item == 2) {
        inner.gala = draw(0, 14);
        // 8 to 14 count as 0, so 8 draws in 15 give the first logo.
        if (inner.gala > 7) inner.gala = 0;
        if (inner.color == 0 && inner.gala > 0) inner.color2 = draw(2, 23);
    }
    inner.size = drawOfThree(1, 6);
    // The catalogue offers no size for item 0.
    if (inner.item == 0) inner.size = kNone;
    if (inner.item == 6) inner.type = 0;
}

void drawOuter(WearInfo& outer, bool overHoodie) {
    outer.item = overHoodie ? draw(6, 8) : draw(1, 9);
    // The catalogue has no options for item 8, so its other cells are left alone.
    if (outer.item == 8) return;
    outer.size = drawOfThree(2, 6);
    outer.color = draw(0, 9) <= 2 ? kBlack : draw(0, 23);
    if (outer.item == 2) return;
    outer.type = drawOfThree(0, 2);
    // Item 6 has only types 0 and 1, so the 2 that drawOfThree gives most often becomes 1.
    if (outer.item == 6 && outer.type == 2) outer.type = 1;
}

void drawPants(WearInfo& pants) {
    pants.item = draw(0, 7);
    pants.size = drawOfThree(1, 5);
    // Shades 7 to 9 keep the colour that the grid already had.
    if (const int shade = draw(0, 9); shade <= 6) pants.color = shade <= 2 ? kBlack : draw(0, 23);
}

void drawTattoo(Outfit& grid) {
    const bool showsLegs = grid[kPants].item <= 1 && grid[kSocks].item == 0;
    const bool showsArms = grid[kOuter].item == 0 && grid[kInner].item <= 2;
    if (!showsLegs && !showsArms) return;
    const int tattoo = draw(0, 19);
    // 16 draws in 20 give tattoo 0, and 1 to 4 get one each.
    grid[kPerson].gala = tattoo < 5 ? tattoo : 0;
}

}  // namespace

bool ConvertOldOutfit(std::string_view text, bool isRandom, Outfit& grid) {
    grid = kDefaultOutfit;
    std::optional<std::vector<int>> values = ParseIntList(text);
    if (!values) return false;
    try {
        // A missing value matters only when it is reached: a creature needs just the first eight.
        OldOutfit(std::move(*values), isRandom, grid).Convert();
        return true;
    } catch (const std::out_of_range&) {
        return false;
    }
}

void DrawRandomOutfit(Outfit& grid) {
    const int kind = draw(0, 14);
    // Kinds 0 to 5 are men, 6 to 11 women, and 12 to 14 become bodies 2 to 4, which skip the
    // clothes.
    if (kind >= 12) {
        WearInfo& body = grid[kPerson];
        body.item = kind - 10;
        body.color = draw(0, 4);
        if (body.item == kSkeleton && body.color == 2) body.color = 0;
        grid[kBoard].item = draw(0, 9);
        return;
    }

    grid[kPerson].item = kind <= 5 ? kMan : kWoman;
    drawHead(grid, kind);
    drawInner(grid[kInner]);
    // The order matters from here: the outer layer depends on the inner item, the socks on the
    // pants, and the tattoo on all four.
    drawOuter(grid[kOuter], grid[kInner].item == 6);
    drawPants(grid[kPants]);
    drawShoes(grid);
    grid[kBoard].item = draw(0, 9);
    drawSocks(grid, 2);
    if (draw(0, 9) == 0) grid[kEyewear].item = draw(0, 9);
    // May overwrite the first draw. Together they give eyewear to 28 percent: 1 - 0.9 * 0.8.
    if (draw(0, 9) <= 1) grid[kEyewear].item = draw(0, 5);
    if (isAnyOf(kind, {0, 1, 5, 6})) drawTattoo(grid);
}

}  // namespace velmora
