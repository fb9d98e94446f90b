// What list boxes and combo boxes answer alike about their items (their
// failure answers LB_ERR and CB_ERR are both -1): the item a text or an
// item data makes, the order of sorted lists, the text copied out, the
// searches, item data, and WM_DELETEITEM to the owner.
#pragma once

#include "controlwindows/ControlWindow_p.h"
#include "lummfc/controlwindows/ListItems.h"

namespace lummfc::controls {

// The list a control keeps: items without strings (owner-drawn without
// *_HASSTRINGS) hold their lParam as item data; `ctlType` is ODT_LISTBOX
// or ODT_COMBOBOX for the owner's records.
struct ListOwner {
    HWND self;
    UINT id;
    UINT ctlType;
    bool hasStrings;
    bool ownerDraw;
};

inline constexpr LRESULT kListError = -1;

ListItems::Item MakeListItem(const ListOwner& owner, LPARAM lParam);
// A sorted list's order: case-insensitive texts, or the owner's answer to
// WM_COMPAREITEM for items without strings.
ListItems::Compare ListSortOrder(const ListOwner& owner);
// The answers of *_GETTEXT (into the caller's buffer), *_GETTEXTLEN,
// *_GETITEMDATA, *_SETITEMDATA and *_FINDSTRING(EXACT).
LRESULT ListGetText(const ListOwner& owner, const ListItems& items, int index, LPARAM buffer);
LRESULT ListGetTextLength(const ListOwner& owner, const ListItems& items, int index);
LRESULT ListGetData(const ListItems& items, int index);
LRESULT ListSetData(ListItems& items, int index, LPARAM data);
LRESULT ListFind(const ListOwner& owner, const ListItems& items, int after, LPARAM what, bool exact);
// WM_DELETEITEM for an item of an owner-drawn list, or one with item data.
void TellListItemDeleted(const ListOwner& owner, const ListItems& items, int index);

}  // namespace lummfc::controls
