// Layers sort objects for cameras, queries and collisions. An object is on exactly one; its children have their own.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace velmora {

// There are 32. The game may name further ones from 16 up: `constexpr Layer kRiders{16}`.
enum class Layer : std::uint8_t {
    Default = 0,
    TransparentFX = 1,  // drawn with the selection highlight
    NoQueries = 2,      // passed over by rays, casts and overlap tests unless they ask for it
    Front = 8,          // for a camera that draws over the screens
    Glow = 10,          // drawn with the glow effect
};

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits_ |= bit(layer);
    }

    static constexpr LayerMask AllBut(LayerMask excluded) {
        excluded.bits_ = ~excluded.bits_;
        return excluded;
    }
    static constexpr LayerMask All() { return AllBut({}); }

    constexpr bool Has(Layer layer) const { return (bits_ & bit(layer)) != 0; }
    constexpr std::uint32_t Bits() const { return bits_; }
    bool operator==(const LayerMask&) const = default;

private:
    static constexpr std::uint32_t bit(Layer layer) { return std::uint32_t{1} << static_cast<int>(layer); }

    std::uint32_t bits_ = 0;
};

}  // namespace velmora
