// The status and pseudo-class rows the components publish alike, one
// definition each. A class still owns its status and pseudo tables (the
// maps sort them in place on first use, so two classes never share one);
// it fills them from these rows, in its own order, and ends them with the
// empty row.
//
// A status row carries its status group (enable 0x157c1, focus 0x157c3,
// select 0x157c4, mouse 0x157c7), the state's value and the text the design
// tools show; a pseudo row the pseudo-class number a style selects by
// (disabled 2, focused 12, selected 14, pushed 15, mouseover 17,
// deactivate 19, readonly 20).
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"

namespace cy_status_rows {

inline constexpr _MAP_OBJSTATUS_INFO kFocused = {{CY_MAP_STATUS, "focused"}, 0x157c3, 12, 1, "focus"};
inline constexpr _MAP_OBJSTATUS_INFO kMouseOver = {{CY_MAP_STATUS, "mouseover"}, 0x157c7, 17, 1, "mouseover"};
// The name the menu, the radio and the containers give the mouse state.
inline constexpr _MAP_OBJSTATUS_INFO kMouseMove = {{CY_MAP_STATUS, "mousemove"}, 0x157c7, 17, 1, "mouseover"};
inline constexpr _MAP_OBJSTATUS_INFO kSelected = {{CY_MAP_STATUS, "selected"}, 0x157c4, 14, 1, "select"};
inline constexpr _MAP_OBJSTATUS_INFO kDisabled = {{CY_MAP_STATUS, "disabled"}, 0x157c1, 2, 1, "disable"};

// A tab page's statuses, all of its group 22.
inline constexpr _MAP_OBJSTATUS_INFO kPageEnabled = {{CY_MAP_STATUS, "enabled"}, 22, 1, 1, "enable status"};
inline constexpr _MAP_OBJSTATUS_INFO kPageDisabled = {{CY_MAP_STATUS, "disabled"}, 22, 2, 1, "disable status"};
inline constexpr _MAP_OBJSTATUS_INFO kPageFocused = {{CY_MAP_STATUS, "focused"}, 22, 12, 1, "focus status"};
inline constexpr _MAP_OBJSTATUS_INFO kPageUnfocused = {{CY_MAP_STATUS, "unfocused"}, 22, 13, 1, "unfocus status"};

// The normal state: the last row of every table.
inline constexpr _MAP_OBJSTATUS_INFO kEnd = {{CY_MAP_STATUS, ""}, 0, 0, 0, ""};

}  // namespace cy_status_rows

namespace cy_pseudo_rows {

inline constexpr _MAP_OBJPSEUDO_INFO kFocused = {{CY_MAP_PSEUDO, "focused"}, 0, 12, 1, "focused"};
inline constexpr _MAP_OBJPSEUDO_INFO kMouseOver = {{CY_MAP_PSEUDO, "mouseover"}, 0, 17, 1, "mouseover"};
inline constexpr _MAP_OBJPSEUDO_INFO kPushed = {{CY_MAP_PSEUDO, "pushed"}, 0, 15, 1, "pushed"};
inline constexpr _MAP_OBJPSEUDO_INFO kSelected = {{CY_MAP_PSEUDO, "selected"}, 0, 14, 1, "selected"};
inline constexpr _MAP_OBJPSEUDO_INFO kDisabled = {{CY_MAP_PSEUDO, "disabled"}, 0, 2, 1, "disabled"};
inline constexpr _MAP_OBJPSEUDO_INFO kDeactivate = {{CY_MAP_PSEUDO, "deactivate"}, 0, 19, 1, "deactivate"};
inline constexpr _MAP_OBJPSEUDO_INFO kReadOnly = {{CY_MAP_PSEUDO, "readonly"}, 0, 20, 1, "readonly"};

// The form's and the grid's spelling, which show the state by its verb.
inline constexpr _MAP_OBJPSEUDO_INFO kFocusVerb = {{CY_MAP_PSEUDO, "focused"}, 0, 12, 1, "focus"};
inline constexpr _MAP_OBJPSEUDO_INFO kDisableVerb = {{CY_MAP_PSEUDO, "disabled"}, 0, 2, 1, "disable"};

// A tab page's pseudo-classes, all of its group 23.
inline constexpr _MAP_OBJPSEUDO_INFO kPageDisabled = {{CY_MAP_PSEUDO, "disabled"}, 23, 2, 1, "disabled"};
inline constexpr _MAP_OBJPSEUDO_INFO kPageFocused = {{CY_MAP_PSEUDO, "focused"}, 23, 12, 1, "focused"};
inline constexpr _MAP_OBJPSEUDO_INFO kPageMouseOver = {{CY_MAP_PSEUDO, "mouseover"}, 23, 17, 1, "mouseover"};
inline constexpr _MAP_OBJPSEUDO_INFO kPageSelected = {{CY_MAP_PSEUDO, "selected"}, 23, 14, 1, "selected"};

// The normal state: the last row of every table.
inline constexpr _MAP_OBJPSEUDO_INFO kEnd = {{CY_MAP_PSEUDO, ""}, 0, 0, 0, ""};

}  // namespace cy_pseudo_rows

// The sets many classes fill their tables with, the end row included, in
// table order: _MAP_OBJSTATUS_INFO status[5] = {CY_STATUS_ROWS_...};
#define CY_STATUS_ROWS_FOCUS_MOUSE_SELECT_DISABLE                                                               \
    cy_status_rows::kFocused, cy_status_rows::kMouseOver, cy_status_rows::kSelected, cy_status_rows::kDisabled, \
        cy_status_rows::kEnd
#define CY_STATUS_ROWS_FOCUS_MOUSE_DISABLE \
    cy_status_rows::kFocused, cy_status_rows::kMouseOver, cy_status_rows::kDisabled, cy_status_rows::kEnd
#define CY_STATUS_ROWS_MOUSE_DISABLE cy_status_rows::kMouseOver, cy_status_rows::kDisabled, cy_status_rows::kEnd
#define CY_PSEUDO_ROWS_FOCUS_MOUSE_PUSH_SELECT_DISABLE                                                        \
    cy_pseudo_rows::kFocused, cy_pseudo_rows::kMouseOver, cy_pseudo_rows::kPushed, cy_pseudo_rows::kSelected, \
        cy_pseudo_rows::kDisabled, cy_pseudo_rows::kEnd
#define CY_PSEUDO_ROWS_FOCUS_MOUSE_DISABLE_READONLY                                                             \
    cy_pseudo_rows::kFocused, cy_pseudo_rows::kMouseOver, cy_pseudo_rows::kDisabled, cy_pseudo_rows::kReadOnly, \
        cy_pseudo_rows::kEnd
#define CY_PSEUDO_ROWS_FOCUS_MOUSE_PUSH_DISABLE_READONLY                                                      \
    cy_pseudo_rows::kFocused, cy_pseudo_rows::kMouseOver, cy_pseudo_rows::kPushed, cy_pseudo_rows::kDisabled, \
        cy_pseudo_rows::kReadOnly, cy_pseudo_rows::kEnd
#define CY_PSEUDO_ROWS_FOCUS_MOUSE_SELECT_DISABLE_READONLY                                                      \
    cy_pseudo_rows::kFocused, cy_pseudo_rows::kMouseOver, cy_pseudo_rows::kSelected, cy_pseudo_rows::kDisabled, \
        cy_pseudo_rows::kReadOnly, cy_pseudo_rows::kEnd
#define CY_PSEUDO_ROWS_FOCUS_MOUSE_DISABLE \
    cy_pseudo_rows::kFocused, cy_pseudo_rows::kMouseOver, cy_pseudo_rows::kDisabled, cy_pseudo_rows::kEnd
#define CY_PSEUDO_ROWS_MOUSE_DISABLE cy_pseudo_rows::kMouseOver, cy_pseudo_rows::kDisabled, cy_pseudo_rows::kEnd
#define CY_PSEUDO_ROWS_DISABLE_DEACTIVATE cy_pseudo_rows::kDisabled, cy_pseudo_rows::kDeactivate, cy_pseudo_rows::kEnd
