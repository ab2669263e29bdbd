// The open sea of the water missions, with islands and a coast far off to tell distance by.
#pragma once

namespace velmora {

class Object;

inline constexpr float kSeaLevel = -1.2f;  // m; the skater's splash and respawn heights are set against it

// The water's waves are a resource, so that a picture of the sea uses the scene's.
void RegisterSea();

// Adds the water and the land round it as children. The water has no collider: a skater falls through it.
void AddSea(Object& parent);

}  // namespace velmora
