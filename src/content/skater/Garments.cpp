/*
 * Turns a model's name into its meshes, materials and covering. Names that stand for a whole
 * thing, such as a body, the board or a tattoo, are matched first, and only the rest are taken
 * apart as clothes or head parts. Skin, tattoos and clothes share sew(), which draws a near and a
 * distant mesh with the same routine. A failure on the way gives a Garment without a mesh, and
 * MakeGarment turns that into null.
 */
#include "content/skater/Garments.h"

#include <algorithm>
#include <optional>

#include "content/skater/SculptedModels.h"
#include "content/skater/clothes/Fabrics.h"
#include "game/data/TextTools.h"
#include "game/skater/OutfitCatalog.h"
#include "game/skater/SkaterEdit.h"

namespace velmora {
namespace {

using namespace outfit;

// "out_w3_l_tp2_hood" gives the key "out", a woman's cut, item 3, size 2, type 2 and a hood. The
// words after the second may come in any order, but one unknown word refuses the whole name.
std::optional<WearRequest> parseName(std::string_view name) {
    const std::vector<std::string> words = Split(name, '_');
    if (words.size() < 2 || !(words[1].starts_with('m') || words[1].starts_with('w'))) return {};
    const std::optional<int> item = ParseInt(words[1].substr(1));
    if (!item || *item < 0) return {};

    WearRequest request{words[0], words[1][0] == 'w', *item};
    for (const std::string& word : std::span(words).subspan(2)) {
        if (word == "s" || word == "m" || word == "l") {
            // The place in "sml" is the size: s is 0, m is 1, l is 2.
            request.size = static_cast<int>(std::string_view("sml").find(word));
        } else if (word == "uh" || word == "in") {
            request.covered = true;
        } else if (word == "hood") {
            request.hood = true;
        } else if (const auto type = word.starts_with("tp") ? ParseInt(word.substr(2)) : std::nullopt) {
            request.type = *type;
        } else {
            return {};
        }
    }
    return request;
}

// Runs draw twice, first for the near mesh and then for the distant one. The coverage of the
// second run is the one kept, so draw should return the same for both.
Garment sew(bool woman, std::vector<MaterialPtr> materials, const std::function<Coverage(Tailor&)>& draw) {
    Garment garment;
    const auto form = [&](bool far, std::vector<Place>& places) {
        Tailor tailor(woman, far);
        garment.coverage = draw(tailor);
        places = tailor.Places();
        // Gives each mesh one slot for every material, even where the drawing used fewer, so that
        // slots and materials stay paired.
        tailor.Draft().slots.resize(materials.size());
        return tailor.Finish();
    };
    garment.model = {form(false, garment.places), form(true, garment.distantPlaces), materials};
    return garment;
}

// For what lies on the body itself: its coverage is empty, so it never hides another garment.
Garment bare(bool woman, std::vector<MaterialPtr> materials, void (*draw)(Tailor&)) {
    return sew(woman, std::move(materials), [draw](Tailor& tailor) {
        draw(tailor);
        return Coverage{};
    });
}

Garment body(int kind) {
    // Creatures come without places, so clothes never cut anything from their meshes.
    if (!IsHuman(kind)) return {CreatureModel(kind)};
    return bare(kind == kWoman,
                {MakeMaterial({.name = "skin", .color = Color::Hex(0xf0c09c), .gloss = 0.15f}),
                 MakeMaterial({.name = "underwear", .color = Color::Hex(0x34363f)})},
                SewBody);
}

Garment part(const WearRequest& request) {
    constexpr std::pair<Row, Coverage (*)(Tailor&, const WearRequest&)> kSewn[]{
        {kInner, SewTop}, {kOuter, SewTop}, {kPants, SewPants}, {kSocks, SewSocks}, {kShoes, SewShoes}};

    for (const auto& [row, draw] : kSewn) {
        if (SkaterEdit::NameBoxes[row] != request.key) continue;
        // A known row with too high an item ends here, and doesn't fall through to the head parts.
        if (request.item >= kItemCounts[row]) return {};
        // A hood replaces the row's own routine. Capturing the request by reference is fine, as
        // sew() is done with the function before it returns.
        return sew(request.woman, ClothMaterials(request),
                   [&request, draw = request.hood ? SewHood : draw](Tailor& tailor) { return draw(tailor, request); });
    }
    // Hair and hats are marked so that a hood bends them inwards instead of cutting triangles
    // away.
    return {.model = HeadModel(request), .goesInHood = request.key == "hair" || request.key == "hat"};
}

Garment named(std::string_view name) {
    const auto& bodies = SkaterEdit::namePfbPersons;
    if (const auto kind = std::ranges::find(bodies, name); kind != bodies.end()) {
        // The position in the list of body names is the kind, so the order of that list matters.
        return body(static_cast<int>(kind - bodies.begin()));
    }
    if (name == "skateboard") return {BoardModel()};
    if (name == "tattoo_m" || name == "tattoo_w") {
        return bare(name.back() == 'w', {MakeMaterial({.name = "tattoo", .blend = Blend::Alpha})}, SewTattoo);
    }
    const std::optional<WearRequest> request = parseName(name);
    return request ? part(*request) : Garment{};
}

}  // namespace

GarmentPtr MakeGarment(std::string_view name) {
    Garment garment = named(name);
    return garment.model.mesh ? std::make_shared<const Garment>(std::move(garment)) : nullptr;
}

}  // namespace velmora
