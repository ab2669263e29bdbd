// The answer to `state`.
#include "drive/Driver.h"
#include "drive/WidgetNames.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Screens.h"

namespace velmora {

nlohmann::json DescribeGame() {
    return {{"scene", Scene::Current().Name()},
            {"texts", Screens::Current().VisibleTexts()},
            {"widgets", TouchableWidgets()}};
}

}  // namespace velmora
