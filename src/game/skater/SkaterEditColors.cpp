// Prints and colours.
#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Resources.h"
#include "game/skater/Avater.h"
#include "game/skater/OutfitCatalog.h"
#include "game/skater/SkaterEdit.h"

namespace velmora {

using namespace outfit;

namespace {

constexpr int kDyedLogo = 4;  // it comes on a shirt of its own

int galaSetOf(int row, int item) {
    return OffersOf(row, item)[kGala].set;
}

// The prints that keep their own colours, over the cloth's.
bool isShaderAlphaBlend(int indMain, int indSelect, int indGala) {
    const int set = galaSetOf(indMain, indSelect);
    return (set == kShirtPrints && (indGala == 3 || indGala == 4)) ||
           (set == kPantsPrints && (indGala == 5 || indGala == 7));
}

Palette paletteOf(int row, int item, int colorIndex, int gala) {
    // Tested before the switch, so one item can change palette with its print: pants 0 use
    // kDyePalette, but with gala 5 of kPantsPrints they use kPrintPalette, where the same colour
    // number may mean another colour.
    if (isShaderAlphaBlend(row, item, gala)) return kPrintPalette;
    switch (row) {
        case kPerson: return IsHuman(item) ? kSkinPalette : colorIndex <= 4 ? kCreaturePalette : kClothPalette;
        case kFace: return kSkinPalette;
        case kHair: return kHairPalette;
        case kInner: return item == 4 || item == 5 ? kDyePalette : kClothPalette;
        case kOuter:
            if (item == 5 || item == 6) return kPrintPalette;
            return item == 0 || item == 1 || item == 7 || item == 9 ? kDyePalette : kClothPalette;
        case kPants: return item >= 0 && item <= 5 ? kDyePalette : kClothPalette;
        case kShoes: return kShoePalette;
        case kBoard: return item == 10 ? kDyePalette : kClothPalette;
        default: return kClothPalette;
    }
}

}  // namespace

// ---- Prints ----

void SkaterEdit::ChangeGala(int mainIndex, int selectIndex, int idGala) {
    WearInfo& worn = WearInfoes.at(mainIndex);
    // Returns before the grid is written, so the body's recorded tattoo isn't lost while a
    // creature is worn.
    if (mainIndex == kPerson && !isHuman()) return;

    // Pants go to kPantsPrints whatever set the item offers; other rows follow their offers, and
    // an item with none of these sets just gets the number recorded.
    switch (mainIndex == kPants ? kPantsPrints : galaSetOf(mainIndex, selectIndex)) {
        case kTattoos: changeTattoo(idGala); break;
        case kLogos: changeLogo(mainIndex, idGala); break;
        case kShirtPrints: changeCloth(mainIndex, aryMatsShirts, idGala); break;
        case kPantsPrints: changeCloth(mainIndex, aryMatsPants, idGala); break;
        case kJacketPatterns: ChangeTexture(mainIndex, fmt::format("Texture/out/out_mtp_{}", idGala)); break;
        case kLenses: ChangeTexture(mainIndex, fmt::format("Texture/eyewear/ew{}", idGala)); break;
        default: break;
    }
    worn.gala = idGala;
}

void SkaterEdit::changeTattoo(int tattoo) {
    const TexturePtr ink = tattoo == 0 ? nullptr : LoadTexture(fmt::format("Texture/tattoo/tattoo_{}", tattoo));
    if (!ink) {
        avater->RemoveItem("tattoo");
        return;
    }
    // The tattoo is a model chosen by sex and by full or partial body, so a rebuilt body needs it
    // put on again, which ReWearing does through ChangeGala.
    avater->ReplaceModel("tattoo", "tattoo_" + sexOf(kPerson) + (wearsFullBody() ? "_full" : ""));
    avater->ChangeTexture("tattoo", ink, 0);
}

void SkaterEdit::changeLogo(int row, int logo) {
    ChangeTexture(row, fmt::format("Texture/inr/logo_{}", logo), 1);
    if (row != kInner) return;
    if (logo == kDyedLogo) {
        ChangeTexture(row, "Texture/inr/tshirts_4");
    } else if (avater->GetTextureName("inr") == "tshirts_4") {
        ChangeTexture(row, "Texture/inr/tshirts_0");
    }
}

void SkaterEdit::changeCloth(int row, const std::vector<MaterialPtr>& materials, int print) {
    // A print outside the list falls back to material 0, so the list must not be empty: at(0)
    // would throw.
    avater->ChangeMaterial(NameBoxes[row], materials.at(print >= 0 && print < std::ssize(materials) ? print : 0));
}

void SkaterEdit::ChangeTexture(int mainIndex, std::string_view pathInResources, int numMat) {
    avater->ChangeTexture(NameBoxes[mainIndex], LoadTexture(pathInResources), numMat);
}

TexturePtr SkaterEdit::LoadTexture(std::string_view path) {
    return Resources::Load<const Texture>(path);
}

// ---- Colours ----

void SkaterEdit::ChangeColor(int mainIndex, int selectIndex, int colorIndex, int galaIndex, int numMat) {
    WearInfo& worn = WearInfoes.at(mainIndex);
    if (mainIndex == kPerson && !IsHuman(selectIndex)) return colorCreature(selectIndex, colorIndex);

    const Color color = getColor(mainIndex, selectIndex, colorIndex, galaIndex);
    avater->ChangeColor(NameBoxes[mainIndex], color, numMat);
    avater->ChangeColor(fmt::format("{}_hood", NameBoxes[mainIndex]), color, numMat);

    // A number too large is recorded as the default actually shown, but a negative one is recorded
    // as it came, and wearRow then skips that colour.
    if (colorIndex >= 0)
        colorIndex = colorWithin(paletteOf(mainIndex, selectIndex, colorIndex, galaIndex), mainIndex, colorIndex);
    (numMat == 1 ? worn.color2 : worn.color) = colorIndex;
}

// A creature's colours are painted into its texture.
void SkaterEdit::colorCreature(int body, int colorIndex) {
    if (colorIndex < 0 || colorIndex >= ChoiceCount(kColor, kCreaturePalette)) {
        colorIndex = OffersOf(kPerson, body)[kColor].start;
    }
    const char* hide = body == kSkeleton ? "skul" : body == kRobot ? "robo" : "bear";
    ChangeTexture(kPerson, fmt::format("Texture/persons/{}_c{}", hide, colorIndex));
    // The texture holds the colours, so the tint goes to white.
    avater->ChangeColor("person", kWhite, 0);
}

Color SkaterEdit::getColor(int indMain, int indSelect, int indOpt, int indGala) const {
    const Palette palette = paletteOf(indMain, indSelect, indOpt, indGala);
    return aryColorThms.at(palette).at(colorWithin(palette, indMain, indOpt));
}

// Cloth falls back to colour 0 and other palettes to the row's colour in kDefaultOutfit, with the
// face using the body's since both are skin. The max turns a negative default into 0. In a palette
// of 8, index 7 is kept, while 8 or -1 gives the fallback.
int SkaterEdit::colorWithin(int palette, int row, int colorIndex) const {
    if (colorIndex >= 0 && colorIndex < std::ssize(aryColorThms.at(palette))) return colorIndex;
    return palette == kClothPalette ? 0 : std::max(0, kDefaultOutfit.at(row == kFace ? kPerson : row).color);
}

// Puts back the recorded colour of slot 0 only; slot 1, such as a logo's colour, is left to the
// caller.
void SkaterEdit::recolor(int row) {
    const WearInfo worn = WearInfoes[row];
    ChangeColor(row, worn.item, worn.color, worn.gala, 0);
}

// The inner's model is swapped when an outer comes or goes, and the new one is blank.
void SkaterEdit::restoreInner() {
    const WearInfo inner = WearInfoes[kInner];
    // Print before colour: changeCloth replaces the material, and a tint put on earlier would go
    // with it.
    if (inner.gala >= 0) {
        ChangeGala(kInner, inner.item, inner.gala);
        if (galaSetOf(kInner, inner.item) == kLogos) ChangeColor(kInner, inner.item, inner.color2, inner.gala, 1);
    }
    recolor(kInner);
}

}  // namespace velmora
