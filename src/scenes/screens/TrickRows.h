// The look of the widgets that show one trick.
#pragma once

namespace velmora {

class UITrickBar;
class UITrickBox;
class Widget;

// Each turns an empty widget into one. A slot is about 250 by 160; a row is 110 high and at least 500 wide.
UITrickBox& MakeTrickBox(Widget& slot);
UITrickBar& MakeTrickBar(Widget& row);
// The same row, narrower, for two columns in one panel: about 380 by 100.
UITrickBar& MakeTrickChip(Widget& row);

// The prefabs of the rows that lists make at run time.
void RegisterTrickRows();

}  // namespace velmora
