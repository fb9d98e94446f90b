// The item rows the menu bar and the popup menu read alike. Their items
// come from an inner dataset: a dataset object, the name of a dataset of
// the owner's form, or a dataset written out in XML. Eight item columns
// are found by name (id, caption, level, enable, icon, checkbox, hotkey,
// userdata, in that order); without an id, a caption and a level column
// nothing is bound. A row's level is its level cell as a number, -1 when
// the cell cannot be read; an enable cell makes its item disabled only
// when it is not empty and reads false.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_Accessibility;
class Cy_BindExprProperty;
class Cy_Component;
class Cy_Dataset;

namespace cy_menu_items {

constexpr int kColumnCount = 8;
enum : int { kId, kCaption, kLevel, kEnable, kIcon, kCheckbox, kHotkey, kUserdata };

// The dataset source names for owner, or null: another kind of object, a
// name no dataset of the form has and a text that is no dataset in XML
// all bind nothing. result is -1 only when no XML document could be made.
Cy_ObjectPtrT<Cy_Dataset> ResolveDataset(Cy_Component& owner, const Cy_Variant& source, int32_t& result);

// The dataset's index of every named column (-1 for an empty name or a
// missing column). False, with every index -1, when the id, caption or
// level column is missing.
bool FindColumns(Cy_Dataset& dataset, const Cy_XString* names, int32_t* indexes);

// The cell text of an item column; empty without dataset, column or cell.
Cy_XString Text(const Cy_Dataset* dataset, const int32_t* indexes, int row, int column);
// The level of a row; -1 without dataset, row or cell.
int Level(const Cy_Dataset* dataset, const int32_t* indexes, int row);
int IsEnabled(const Cy_XString& enableText);

// The accessibility value of an item's row: the owner's own (held), read
// for that row when it is a bind or an expression, whose answer may be the
// value's text; else the style sheets' "itemaccessibility". Null when
// neither is one. keep holds the value read.
Cy_Accessibility* ItemAccessibility(Cy_Component& owner, Cy_BindExprProperty& held, int row, Cy_Variant& keep);

}  // namespace cy_menu_items
