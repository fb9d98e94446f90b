// The collections the IDE's helpers use: the arrays, lists and maps
// (CArray.h, CList.h, CMap.h). Header only. (The drop-down's item list
// that lived here is the combo box control's, lummfc/controls/CComboBox.h.)
#pragma once

#include "lummfc/collections/CArray.h"
#include "lummfc/collections/CList.h"
#include "lummfc/collections/CMap.h"

#include <vector>
