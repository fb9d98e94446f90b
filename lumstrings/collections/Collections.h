// The collections the IDE's helpers use: the arrays, lists and maps
// (CArray.h, CList.h, CMap.h). Header only. (The drop-down's item list
// that lived here is the combo box control's, lummfc/controls/CComboBox.h.)
#pragma once

#include "lumstrings/collections/CArray.h"
#include "lumstrings/collections/CList.h"
#include "lumstrings/collections/CMap.h"

#include <vector>
