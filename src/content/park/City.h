// The city of the rooftop missions. The park's jibs are its highest roofs near the middle; the other roofs lie lower
// round them, rise again further out, and the streets are far below.
#pragma once

namespace velmora {

class Object;

inline constexpr float kStreetLevel = -31.5f;  // m: nine storeys under the park

// Its models and materials are resources, so that a picture of the city uses those of the scene.
void RegisterCity();

// Adds the buildings and the streets as children. When `isSolid`, the streets and the roofs within the world's walls
// also get colliders tagged "Ground", so that a skater who drops off the park lands on something.
void AddCity(Object& parent, bool isSolid);

}  // namespace velmora
