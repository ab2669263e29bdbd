// What the park pictures are photographed in: a booth that stands in the scene for one picture, on a layer of its own,
// and is gone again before anything else is drawn or simulated.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/park/ParkJson.h"

namespace velmora {

class Camera;
class Image;
class Object;

inline constexpr Layer kBooth{21};

// The park's floor with its surroundings, as a park of the own kind has them.
void AddBoothGround(Object& booth, int floor);
// The jibs as the park places them, without the rules that a ridden park needs.
std::vector<Object*> AddBoothPark(Object& booth, const std::optional<JibListForJson>& park);
// The booth's camera, which sees only the booth; aim it before the photograph.
Camera& AddBoothCamera(Object& booth);
// Lit from the sun at that heading, and gone again afterwards.
Image PhotographBooth(Object& booth, Camera& camera, float sunHeading, int width, int height);

}  // namespace velmora
