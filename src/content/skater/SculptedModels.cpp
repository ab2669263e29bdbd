/*
 * Builds near and far meshes with their materials for heads, headwear, creatures and the board.
 * HeadModel finds the builder by key, and each builder hands a drawing function and a list of
 * materials to sculpt. A drawing names its materials by slot number, so the order of a list must
 * match the slots that its drawing uses. SculptedTexture turns a path with a number into a painted
 * texture, and some builders call it for their starting graphic.
 */
#include "content/skater/SculptedModels.h"

#include <charconv>

#include "content/skater/board/Board.h"
#include "content/skater/creatures/Creature.h"
#include "content/skater/head/Head.h"

namespace velmora {
namespace {

// Runs the same drawing twice, for the near and the far form. Both start on the head bone, so a
// drawing for another part has to choose its own.
WearModel sculpt(const std::function<void(Sculptor&)>& draw, std::vector<MaterialPtr> materials) {
    const auto form = [&](bool far) {
        Sculptor s(Bone::Head, far);
        draw(s);
        // Gives both forms one slot for each material, even where the drawing left the last ones
        // unused.
        s.Draft().slots.resize(materials.size());
        return s.Finish();
    };
    return {form(false), form(true), materials};
}

TexturePtr texture(std::string name, std::function<Image()> paint, TextureWrap wrap = TextureWrap::Clamp) {
    return std::make_shared<Texture>(std::move(name), std::move(paint), TextureOptions{wrap});
}

MaterialPtr trim() {
    return MakeMaterial({.name = "trim", .gloss = 0.3f});
}

MaterialPtr strands() {
    return MakeMaterial({.name = "hair",
                         .color = Color::Hex(0x6a4428),
                         .texture = texture("strands", PaintHairStrands, TextureWrap::Repeat),
                         .gloss = 0.2f});
}

// The drawing runs before this returns and may refer to the request; the texture is handed its
// painter to keep, which therefore copies the two values it needs.
WearModel face(const WearRequest& r) {
    return sculpt(
        [&](Sculptor& s) { SculptFace(s, r.woman, r.item); },
        {MakeMaterial({.name = "face",
                       .color = Color::Hex(0xf0c09c),
                       .texture = texture("face", [woman = r.woman, item = r.item] { return PaintFace(woman, item); }),
                       .textureIsPrint = true,
                       .gloss = 0.15f})});
}

WearModel beard(const WearRequest& r) {
    // Just these two numbers have a model; 345 becomes kind 0 and 678 kind 1.
    if (r.item != 345 && r.item != 678) return {};
    const int kind = r.item == 678;
    // For a woman the same two items are face paint, with trim on slot 0 and the paint on slot 1.
    if (!r.woman) return sculpt([&](Sculptor& s) { SculptBeard(s, kind); }, {strands()});
    return sculpt(SculptFacePaint,
                  {trim(), MakeMaterial({.name = "face paint",
                                         .texture = texture("face paint", [kind] { return PaintFacePaint(kind); }),
                                         .blend = Blend::Alpha})});
}

WearModel hair(const WearRequest& r) {
    return sculpt([&](Sculptor& s) { SculptHair(s, r.woman, r.item, r.covered); }, {strands(), trim()});
}

WearModel hat(const WearRequest& r) {
    const int type = r.type >= 0 && r.type < kHatTypes ? r.type : 0;
    return sculpt([&](Sculptor& s) { SculptHat(s, r.item, type); }, {MakeMaterial({.name = "hat"}), trim()});
}

WearModel eyewear(const WearRequest& r) {
    return sculpt(
        [&](Sculptor& s) { SculptEyewear(s, r.item); },
        {MakeMaterial({.name = "eyewear",
                       .color = Color::Hex(0x26272d),
                       .texture = SculptedTexture("Texture/eyewear/ew0"),
                       .textureIsPrint = true,
                       .gloss = 0.6f}),
         MakeMaterial({.name = "glass", .color = Color::Hex(0xd8ecff, 0.14f), .gloss = 0.6f, .blend = Blend::Alpha})});
}

WearModel mask(const WearRequest& r) {
    return sculpt([&](Sculptor& s) { SculptMask(s, r.item); }, {MakeMaterial({.name = "mask"}), trim()});
}

struct HeadRow {
    std::string_view key;
    // Item numbers run from 0 to one below this.
    int items;
    WearModel (*build)(const WearRequest&);
};
constexpr HeadRow kHeadRows[]{
    {"face", 3, face}, {"hair", 12, hair}, {"hat", 10, hat}, {"ew", 10, eyewear}, {"maskear", 6, mask},
};

struct TextureRow {
    std::string_view prefix;
    int count;
    Image (*paint)(int);
};
// The count is exclusive: deck_0 to deck_10 exist, deck_11 does not.
constexpr TextureRow kTextureRows[]{
    {"Texture/decks/deck_", 11, PaintDeck},       {"Texture/eyewear/ew", kLensCount, PaintLens},
    {"Texture/persons/skul_c", 5, PaintSkeleton}, {"Texture/persons/robo_c", 5, PaintRobot},
    {"Texture/persons/bear_c", 5, PaintBear},
};

WearModel creatureOf(void (*draw)(Sculptor&), const std::string& firstTexture, float gloss) {
    return sculpt(draw, {MakeMaterial({.name = "creature", .texture = SculptedTexture(firstTexture), .gloss = gloss})});
}

}  // namespace

WearModel HeadModel(const WearRequest& request) {
    // Comes before the table because its item numbers are not a range from 0.
    if (request.key == "hige") return beard(request);
    for (const HeadRow& row : kHeadRows) {
        if (row.key == request.key && request.item >= 0 && request.item < row.items) return row.build(request);
    }
    return {};
}

WearModel CreatureModel(int body) {
    switch (body) {
        case 2: return creatureOf(SculptSkeleton, "Texture/persons/skul_c0", 0.2f);
        case 3: return creatureOf(SculptRobot, "Texture/persons/robo_c0", 0.55f);
        case 4: return creatureOf(SculptBear, "Texture/persons/bear_c2", 0);
        default: return {};
    }
}

WearModel BoardModel() {
    return sculpt(SculptBoard,
                  {MakeMaterial({.name = "deck", .texture = SculptedTexture("Texture/decks/deck_0"), .gloss = 0.3f}),
                   MakeMaterial({.name = "grip tape", .texture = texture("grip tape", PaintGripTape)}),
                   MakeMaterial({.name = "trucks", .gloss = 0.5f})});
}

TexturePtr SculptedTexture(const std::string& path) {
    for (const TextureRow& row : kTextureRows) {
        if (!path.starts_with(row.prefix)) continue;
        int number = -1;
        const char* end = path.data() + path.size();
        // The digits must reach the end of the path, so deck_3x fails. With no digits, or too
        // large a number, the parse also ends there but `number` stays -1, and the check below
        // turns it down.
        const bool isNumber = std::from_chars(path.data() + row.prefix.size(), end, number).ptr == end;
        if (isNumber && number >= 0 && number < row.count) {
            return texture(path.substr(path.rfind('/') + 1), [paint = row.paint, number] { return paint(number); });
        }
    }
    return nullptr;
}

}  // namespace velmora
