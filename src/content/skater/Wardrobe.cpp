/*
 * Answers requests for garments, prefabs and textures, and dresses a skater object in the default
 * outfit. RegisterWardrobe has to run before AddOutfit, whose deck materials come from the garment
 * family registered there. A prefab request loads the garment of the same name and wraps it in a
 * closure, which builds either a whole body with rig, board and ragdoll or a single mesh child.
 * AddOutfit instantiates the default parts under the skater and binds their renderers to the one
 * body's skeleton.
 */
#include "content/skater/Wardrobe.h"

#include <algorithm>

#include "content/skater/Garments.h"
#include "content/skater/Palettes.h"
#include "content/skater/Ragdoll.h"
#include "content/skater/SculptedModels.h"
#include "content/skater/clothes/Fabrics.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "game/skater/Avater.h"
#include "game/skater/OutfitCatalog.h"
#include "game/skater/SkaterEdit.h"
#include "game/skater/SkaterState.h"
#include "game/ui/EventReceiver.h"

namespace velmora {
namespace {

using namespace outfit;

constexpr std::string_view kWear = "Prefab/wear/";

GarmentPtr loadGarment(std::string_view name) {
    return Resources::Load<const Garment>(std::string(kWear).append(name));
}

void buildBody(Object& model, const GarmentPtr& body) {
    // The rig goes in first, since both renderers take the model as their skeleton and the ragdoll
    // is built on the same object.
    AddRig(model);
    model.AddChild("body").Add<LayeredRenderer>(body).skeleton = model;
    model.AddChild("skateboard").Add<LayeredRenderer>(loadGarment("skateboard")).skeleton = model;
    model.Add<ClipPlayer>("Clip/skater/");
    model.Add<EventReceiver>();

    Ragdoll ragdoll = AddRagdoll(model);
    SkaterState& machine = model.Add<SkaterState>();
    machine.rgdRigis = std::move(ragdoll.bodies);
    machine.rgdCols = std::move(ragdoll.colliders);
}

std::shared_ptr<const Prefab> makePrefab(std::string_view name) {
    // A body is whole in either form, and its renderer leaves out what is covered.
    const std::string_view stem = name.ends_with("_full") ? name.substr(0, name.rfind('_')) : name;
    // Garments and prefabs share one prefix and are told apart by type, so "hair_m3" and
    // "hair_m3_full" both end up with the garment "hair_m3".
    const GarmentPtr garment = loadGarment(stem);
    if (!garment) return nullptr;

    const bool isBody = std::ranges::count(SkaterEdit::namePfbPersons, stem) > 0;
    return std::make_shared<Prefab>(Prefab{std::string(name), [=](Object& model) {
                                               if (isBody) return buildBody(model, garment);
                                               model.AddChild("mesh").Add<LayeredRenderer>(garment);
                                           }});
}

// The first entry is the very material that the board's garment uses; the second is a separate
// copy, so a change to it leaves the painted one alone.
std::vector<MaterialPtr> deckMaterials() {
    const MaterialPtr painted = loadGarment("skateboard")->model.materials.front();
    Material bare = *painted;
    bare.name = "bare deck";
    return {painted, MakeMaterial(bare)};
}

void addDefaultParts(SkaterEdit& edit) {
    constexpr std::pair<Row, std::string_view> kParts[]{
        {kHair, "hair_m3"}, {kFace, "face_m1"}, {kInner, "inr_m2_m"}, {kPants, "pants_m4_m"}, {kShoes, "shoes_m0"}};
    Object& skater = edit.Owner();
    const auto add = [&](std::string_view name) -> Object& {
        return skater.GetScene().Instantiate(*Avater::LoadGoPfb(std::string(kWear).append(name)), &skater);
    };
    // Item and gala come from the part's own row but the colour index from colorRow, which lets
    // the face follow the body's colour.
    const auto show = [&](Object& model, Row row, Row colorRow) {
        for (auto* renderer : model.GetAllInChildren<SkinnedMeshRenderer>()) {
            renderer->Owner().SetLayer(skater.GetLayer());
            renderer->skeleton = edit.goPerson;
        }
        auto* first = model.GetInChildren<SkinnedMeshRenderer>();
        const WearInfo& worn = kDefaultOutfit[row];
        first->OwnMaterial().color = edit.getColor(row, worn.item, kDefaultOutfit[colorRow].color, worn.gala);
        return first;
    };

    // The body has to be in goPerson before show runs, because show hands it to the renderers as
    // their skeleton.
    edit.goPerson = add(SkaterEdit::namePfbPersons[kMan]);
    show(*edit.goPerson, kPerson, kPerson);
    for (const auto& [row, name] : kParts)
        edit.arySmrDefaults.emplace_back(show(add(name), row, row == kFace ? kPerson : row));
}

}  // namespace

void RegisterWardrobe() {
    Resources::AddFamily<const Garment>(std::string(kWear), MakeGarment);
    Resources::AddFamily<const Prefab>(std::string(kWear), makePrefab);
    for (const std::string folder : {"Texture/decks/", "Texture/eyewear/", "Texture/persons/"}) {
        // The folder is captured by value, as the loop variable is gone by the time a texture is
        // asked for.
        Resources::AddFamily<const Texture>(
            folder, [=](std::string_view rest) { return SculptedTexture(folder + std::string(rest)); });
    }
    RegisterFabrics();
}

SkaterEdit& AddOutfit(Object& skater) {
    SkaterEdit& edit = skater.Add<SkaterEdit>();
    edit.aryColorThms = OutfitPalettes();
    edit.aryMatsShirts = ShirtMaterials();
    edit.aryMatsPants = PantsMaterials();
    edit.aryMatsDeck = deckMaterials();
    addDefaultParts(edit);

    Avater& avater = skater.AddChild("attachAvaterMan").Add<Avater>();
    avater.skaterTr = skater;
    avater.skedi = edit;
    return edit;
}

}  // namespace velmora
