// The park editor's pictures, photographed on first use: each jib kind, "Thumbnail/jib/NNN", each jib material on a
// swatch, "Thumbnail/finish/N", and each floor on a tile, "Thumbnail/floor/N".
#pragma once

namespace velmora {

void RegisterEditorPictures();

}  // namespace velmora
