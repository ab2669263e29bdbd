/*
 * Turns a jib's kind number into a prefab that can be built in a scene. A kind is either a single
 * shape from the table or a section, a list of placed singles. Loading "Prefab/jib/N" reaches
 * makePrefab, which gets its models through "Jib/N", and that second loader runs the table's entry
 * to make the draft. RegisterJibs installs both loaders, so it has to run before the first load.
 */
#include "content/jibs/JibKinds.h"

#include <map>

#include <fmt/core.h>

#include "content/jibs/Props.h"
#include "content/jibs/Rails.h"
#include "content/jibs/Ramps.h"
#include "content/jibs/Sections.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/data/TextTools.h"
#include "game/park/Jib.h"

namespace velmora {
namespace {

using enum Slope;
using enum Corner;
using enum Peak;

// Binds a shape function to its arguments without calling it, so filling the table builds no
// drafts. The two packs are deduced apart, which lets a row pass 4 where the shape takes a float.
template <class... Parameters, class... Arguments>
std::function<JibDraft()> of(JibDraft (*shape)(Parameters...), Arguments... arguments) {
    return [=] { return shape(static_cast<Parameters>(arguments)...); };
}

// clang-format off
const std::map<int, std::function<JibDraft()>> kSingles = {
    {0, of(Block, 4)},  {1, of(Block, 8)},  {2, of(Block, 12)},
    {3, of(GrindBox, 4)},  {4, of(GrindBox, 8)},

    {5, of(Ramp, Bank, 4)},           {6, of(OuterCorner, Bank, Hipped, BackRight)},  {7, of(OuterCorner, Bank, Round, BackRight)},
    {8, of(Ramp, Kicker, 4)},         {11, of(OuterCorner, Kicker, Round, BackLeft)},
    {9, of(Ramp, Transition, 4)},     {12, of(OuterCorner, Transition, Round, BackLeft)},   {14, of(BowlCorner, Transition, 9)},
    {10, of(Ramp, QuarterPipe, 4)},   {13, of(OuterCorner, QuarterPipe, Round, BackLeft)},  {15, of(BowlCorner, QuarterPipe, 9)},
                                                                                            {16, of(BowlCorner, QuarterPipe, 4)},
    {17, of(Ramp, RolledBank, 8)},    {18, of(OuterCorner, RolledBank, Round, BackLeft)},
    {19, of(Ramp, LargeQuarterPipe, 11)},
    {30, of(Ramp, Stairs, 4)},        {31, of(OuterCorner, Stairs, Hipped, BackLeft)},
    {32, of(Ramp, LongStairs, 8)},    {33, of(OuterCorner, LongStairs, Hipped, BackLeft)},
    {34, of(Ramp, GrandStairs, 12)},
    {56, of(Ramp, RollIn, 8)},        {57, of(Ramp, LongRollIn, 8)},

    {20, of(Ledge, 4)},     {21, of(Ledge, 8)},     {22, of(Ledge, 12)},     {23, of(Ledge, 16)},     {24, of(Ledge, 20)},
    {25, of(HandRail, 4)},  {26, of(HandRail, 8)},  {27, of(HandRail, 12)},  {28, of(HandRail, 16)},  {29, of(HandRail, 20)},
    {35, of(FlatBar, 4)},   {36, of(FlatBar, 8)},   {37, of(FlatBar, 12)},   {38, of(FlatBar, 16)},   {39, of(FlatBar, 20)},
    {60, of(BoostRail, 4)}, {61, of(BoostRail, 8)}, {62, of(BoostRail, 12)},
    {63, of(Wire, 10)},     {64, of(Wire, 20)},
    {40, LongRail},  {65, of(RainbowRail, 14, 1.5f)},  {66, of(RainbowRail, 18, 2.2f)},  {71, KinkedRail},

    {41, ThreeSidedBox},  {42, Planter},  {43, ManualPad},  {44, Container},  {70, PicnicTable},
    {59, WarpGate},  {67, Tree},  {68, Billboard},  {69, StreetLamp},  {72, Trampoline},  {73, FullPipe},
};
// clang-format on

std::shared_ptr<const JibModel> modelOf(int kind) {
    return Resources::Load<const JibModel>(fmt::format("Jib/{}", kind));
}

// Loads the models when the prefab is made, not when a section is placed. The returned function
// holds its own copies of the parts and shares the models, as it outlives this call.
std::function<void(Object&)> sectionBuilder(const std::vector<SectionPart>& parts) {
    std::vector<std::shared_ptr<const JibModel>> models;
    for (const SectionPart& part : parts) models.push_back(modelOf(part.kind));

    return [parts, models](Object& section) {
        Bounds bounds;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto& [kind, position, yaw, scale, pitch] = parts[i];
            Object& child = section.AddChild(getJibName(static_cast<int>(i), kind), position);
            child.tag = "JibChild";
            child.SetLocalEulerAngles({pitch, yaw, 0});
            child.SetLocalScale(scale);
            models[i]->BuildOn(child, /*isSectionPart=*/true);
            // Brings the part's box into the section's space. The rotation is read back from the
            // child, so its angles must be set before this.
            bounds.Add(models[i]->GetBounds().Transformed(Compose(position, child.LocalRotation(), scale)));
        }

        // Each side is at least 2 m about the same centre: bounds of 12 x 0.5 x 4 give a box of 12
        // x 2 x 4. It starts disabled, so nothing touches it until other code enables it.
        Collider& touch = section.Add<BoxCollider>(glm::max(bounds.Size(), 2.f), bounds.Center());
        touch.SetTrigger(true);
        touch.SetEnabled(false);
    };
}

// Text that isn't a number becomes -1, which no single uses. The result is null when the kind has
// neither a single shape nor section parts.
std::shared_ptr<const Prefab> makePrefab(std::string_view number) {
    const int kind = ParseInt(number).value_or(-1);
    std::function<void(Object&)> build;
    if (kSingles.contains(kind))
        build = [model = modelOf(kind)](Object& jib) { model->BuildOn(jib, /*isSectionPart=*/false); };
    // Comes second, so a kind found in both places is built as a section.
    if (const std::vector<SectionPart> parts = SectionParts(kind); !parts.empty()) build = sectionBuilder(parts);
    if (!build) return nullptr;

    return std::make_shared<Prefab>(Prefab{getJibName(0, kind), [build](Object& jib) {
                                               jib.tag = "Jib";
                                               build(jib);
                                           }});
}

}  // namespace

void RegisterJibs() {
    Resources::AddFamily<const Prefab>("Prefab/jib/", makePrefab);
    Resources::AddFamily<const JibModel>("Jib/", [](std::string_view kind) {
        // Throws if the text isn't a number or the kind isn't in the table, so section parts may
        // name singles only.
        return std::make_shared<JibModel>(kSingles.at(ParseInt(kind).value())());
    });
}

// Singles come first in rising order, from the map. Section kinds must follow on without a gap,
// since the count stops at the first one with no parts.
std::vector<int> JibKinds() {
    std::vector<int> kinds;
    for (const auto& [kind, shape] : kSingles) kinds.push_back(kind);
    for (int kind = kFirstSectionKind; !SectionParts(kind).empty(); ++kind) kinds.push_back(kind);
    return kinds;
}

}  // namespace velmora
