// One placed obstacle, and the names by which the scene knows it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace velmora {

inline constexpr int kWarpGateKind = 59;
inline constexpr int kFirstSectionKind = 500;  // from here on, a jib is made of parts tagged "JibChild"
inline constexpr int kDeployIdCount = 1000;    // a name has room for three digits
inline constexpr float kHiddenHeight = -100;   // where a removed jib waits to be used again

// Material ids by slot; -1 where there is none to tell, or none to change.
enum MaterialSlot { kBankSlot, kEdgeSlot, kRailSlot, kContainerSlot };
using MaterialIds = std::array<int, 4>;
inline constexpr MaterialIds kNoMaterials{-1, -1, -1, -1};

struct Jib {
    int idPrefab = 0;  // the kind
    int idDeploy = 0;
    Vec3 pos;
    Vec3 rot;
    Vec3 sca = kOne;
    int idMatBank = 0;  // 0 in a slot that the jib does not use
    int idMatEdge = 0;
    int idMatRail = 0;
    int idMatContainer = 0;

    bool IsHidden() const { return pos.y == kHiddenHeight; }
    MaterialIds Materials() const { return {idMatBank, idMatEdge, idMatRail, idMatContainer}; }
};

// "007_043" for deploy id 7 of kind 43. A section's parts are named the same way, by their own kind.
std::string getJibName(int idd, int idp);
// -1 when the name is not of that form.
int DeployIdInName(std::string_view name);
int KindInName(std::string_view name);

}  // namespace velmora
