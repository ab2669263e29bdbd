// The featured parks' pictures, "Texture/pick/pp_<owner id>": each a photograph of the owner's park, taken from above
// and to one side when the picture is first loaded.
#pragma once

namespace velmora {

void RegisterPickPictures();

}  // namespace velmora
