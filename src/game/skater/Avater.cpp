/*
 * Keeps one model for each part key of a skater and changes its look. A swap loads the prefab,
 * destroys the old part, creates the new one under skaterTr and registers its renderer with the
 * SKINS of SkaterEdit; material, texture and colour changes then find the part through that
 * registry. The model names are kept beside it in currentModels_, and the variants worn under a
 * hat or an outer are derived from them by suffix.
 */
#include "game/skater/Avater.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "game/skater/SkaterEdit.h"

namespace velmora {
namespace {

constexpr std::string_view kUnderHat = "_uh", kUnderOuter = "_in";

}  // namespace

void Avater::onCreate() {
    if (!skedi) skedi = Owner().GetInParents<SkaterEdit>();
}

// Under a hat "hair_m3" becomes "hair_m3_uh", while "hat_m9" and "hat_w9" leave it as it is.
// Putting on a hat does not touch the hair already worn; that takes a call of ChangeHairUh.
void Avater::ReplaceModel(const std::string& key, std::string name) {
    const std::string hat = CurrentModel("hat");
    const bool hatCoversHair = !hat.empty() && hat != "hat_m9" && hat != "hat_w9";
    if (key == "hair" && hatCoversHair && !name.ends_with(kUnderHat)) name += kUnderHat;
    if (key == "inr" && !CurrentModel("out").empty() && !name.ends_with(kUnderOuter)) name += kUnderOuter;

    const auto prefab = LoadGoPfb("Prefab/wear/" + name);
    if (!prefab) return Log::Warning("There is no outfit model '{}'", name);

    // Only now that the prefab is there may the old part go; destroyed earlier, a missing model
    // would leave the skater without the part.
    destroyPart(key);
    Object& model = Owner().GetScene().Instantiate(*prefab, skaterTr);
    model.SetLayerWithChildren(skaterTr->GetLayer());
    skins().ChangeParts(key, *model.GetInChildren<SkinnedMeshRenderer>());
    currentModels_[key] = std::move(name);
}

bool Avater::ChangeHairUh(bool isuh) {
    return changeSuffix("hair", kUnderHat, isuh);
}

bool Avater::ChangeInrIn(bool isin) {
    return changeSuffix("inr", kUnderOuter, isin);
}

bool Avater::RemoveItem(const std::string& key) {
    if (currentModels_.erase(key) == 0 || !destroyPart(key)) return false;
    // The hat's entry is already erased here, and has to be: ReplaceModel looks it up again and
    // would put "_uh" straight back on the hair. The same holds for the outer and "_in".
    if (key == "hat") ChangeHairUh(false);
    if (key == "out") ChangeInrIn(false);
    return true;
}

void Avater::ChangeMaterial(std::string_view key, MaterialPtr material) {
    if (SkinnedMeshRenderer* part = skins().Find(key)) part->materials.at(0) = std::move(material);
}

void Avater::ChangeTexture(std::string_view key, TexturePtr texture, int numMat) {
    if (Material* material = ownMaterial(key, numMat)) material->texture = std::move(texture);
}

// The body is tinted in slot 0 whatever numMat says, and a human one passes its colour on to the
// face. Hair is tinted first, because SyncHigeColor reads the colour back from the hair's first
// slot.
void Avater::ChangeColor(std::string_view key, Color color, int numMat) {
    const Outfit& grid = skedi->WearInfoes;
    tint(key, color, key == "person" ? 0 : numMat);
    if (key == "person" && outfit::IsHuman(grid[outfit::kPerson].item)) tint("face", color, 0);
    if (key == "hair" && grid[outfit::kFace].item > 2) SyncHigeColor();
}

void Avater::SyncHigeColor() {
    if (const SkinnedMeshRenderer* hair = skins().Find("hair")) tint("hige", hair->materials.at(0)->color, 0);
}

std::string Avater::GetTextureName(std::string_view key) const {
    const SkinnedMeshRenderer* part = skins().Find(key);
    return part && part->materials.at(0)->texture ? part->materials[0]->texture->Name() : "";
}

std::string Avater::CurrentModel(std::string_view key) const {
    const auto found = currentModels_.find(key);
    return found == currentModels_.end() ? "" : found->second;
}

std::shared_ptr<const Prefab> Avater::LoadGoPfb(std::string_view path) {
    return Resources::Load<const Prefab>(path);
}

SKINS& Avater::skins() const {
    return skedi->GetSkins();
}

Material* Avater::ownMaterial(std::string_view key, int numMat) {
    SkinnedMeshRenderer* part = skins().Find(key);
    return part && numMat >= 0 && numMat < std::ssize(part->materials) ? &part->OwnMaterial(numMat) : nullptr;
}

// A tint leaves glass as clear as it was.
void Avater::tint(std::string_view key, Color color, int numMat) {
    if (Material* material = ownMaterial(key, numMat)) material->color = color.WithAlpha(material->color.a);
}

// With "_uh", "hair_m3_uh" and false give "hair_m3", while true changes nothing, as the name
// already ends so.
bool Avater::changeSuffix(const std::string& key, std::string_view suffix, bool isWanted) {
    const std::string name = CurrentModel(key);
    if (name.empty() || name.ends_with(suffix) == isWanted) return false;
    ReplaceModel(key, isWanted ? name + std::string(suffix) : name.substr(0, name.size() - suffix.size()));
    return true;
}

// Answers whether the key was registered.
bool Avater::destroyPart(const std::string& key) {
    // Extracting takes the entry out of the registry before its object is destroyed, so no lookup
    // can find the dead renderer. The renderer sits on a child object, hence the parent is
    // destroyed.
    const auto part = skins().DicSMRs.extract(key);
    if (!part) return false;
    if (part.mapped()) {
        part.mapped()->Owner().Parent()->Destroy();
    } else {
        Log::Warning("DicSMRs contains key '{}' but the value is null. Skipping Destroy call.", key);
    }
    return true;
}

}  // namespace velmora
