#include "content/Content.h"

namespace velmora {

void RegisterContent() {}

}  // namespace velmora
