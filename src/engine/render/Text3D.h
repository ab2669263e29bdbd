// Text that stands in the world, in its object's x-y plane. It reads correctly when looking along the object's +z.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace velmora {

class Text3D : public Renderer {
public:
    std::string text;
    Color color;
    float size = 0.3f;  // the height of the em square, in the object's units
    Typeface face = Typeface::Bold;
    Vec2 anchor{0.5f, 0.5f};  // the point of the block that lies at the object: (0, 0) is its bottom left corner
    float outline = 0.07f;    // ems; 0 for none
    Color outlineColor{0, 0.02f, 0.08f, 0.9f};
    bool onTop = false;  // shows through everything

    void Submit(DrawList& list) override;

private:
    void layOut();
    void addGlyphs(DrawList& list, const TextLayout& layout, Color tint) const;

    std::string laidOutText_;
    TextStyle laidOutStyle_;
    TextLayout letters_;
    TextLayout outlines_;
};

}  // namespace velmora
