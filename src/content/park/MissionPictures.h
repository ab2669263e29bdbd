// The mission list's pictures, "Texture/mission/mis_0" to "mis_19". Each is a photograph of the mission's own park in
// its setting, taken from behind its start when the picture is first loaded.
#pragma once

namespace velmora {

void RegisterMissionPictures();

}  // namespace velmora
