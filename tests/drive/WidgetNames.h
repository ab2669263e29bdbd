// The names by which commands address widgets.
//
// A scene names a widget's object after the field that holds it: "UITerms.btnAccept", "UIMissionPark.btns[3]". A row
// that is made at run time goes by its list's name and its place among the rows that are active:
// "UIOtherPark.goContentNew[0]".
#pragma once

#include <string>
#include <vector>

namespace velmora {

class Object;

// Null when no widget of that name is on the screen.
const Object* FindShownWidget(const std::string& name);

// Every name that `tap` would accept now.
std::vector<std::string> TouchableWidgets();

}  // namespace velmora
