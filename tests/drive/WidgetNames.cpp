/*
 * Works out the names by which widgets on the current screens are addressed, and looks widgets up
 * by them. Both public functions walk the shown widgets and compute each owner's name afresh
 * through nameOf, so nothing is cached and a name holds only as long as the screen stays as it is.
 * An empty name marks an object that cannot be addressed by itself.
 */
#include "drive/WidgetNames.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/widgets/Screens.h"
#include "engine/widgets/ScrollView.h"

namespace velmora {
namespace {

bool isNamedAfterAField(const Object& object) {
    return object.name.find('.') != std::string::npos;
}

// Empty for a widget that is only a part of another.
std::string nameOf(const Object& object) {
    // A leading dot makes the name relative: ".icon" under "UIOtherPark.goContentNew[0]" becomes
    // "UIOtherPark.goContentNew[0].icon".
    if (object.name.starts_with('.')) return nameOf(*object.Parent()) + object.name;
    if (isNamedAfterAField(object)) return object.name;

    const Object* list = object.Parent();
    if (!list || !isNamedAfterAField(*list) || !list->Get<GridLayout>()) return "";
    std::vector<Object*> rows = list->Children();
    // Inactive rows are dropped before counting, so with the first of three rows inactive the
    // second is [0].
    std::erase_if(rows, [](const Object* row) { return !row->IsActive(); });
    return fmt::format("{}[{}]", list->name, std::ranges::find(rows, &object) - rows.begin());
}

}  // namespace

const Object* FindShownWidget(const std::string& name) {
    const Object* found = nullptr;
    Screens::Current().ForEachShown([&](const Widget& widget, const WidgetFrame&) {
        if (nameOf(widget.Owner()) == name) found = &widget.Owner();
    });
    return found;
}

std::vector<std::string> TouchableWidgets() {
    std::vector<std::string> names;
    Screens::Current().ForEachShown([&](const Widget& widget, const WidgetFrame&) {
        std::string name = nameOf(widget.Owner());
        if (!name.empty() && Screens::Current().CanTouch(widget.Owner())) names.push_back(std::move(name));
    });
    return names;
}

}  // namespace velmora
