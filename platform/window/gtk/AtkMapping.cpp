// Accessible roles and states as ATK's (see AtkMapping_p.h).
#include "window/gtk/AtkMapping_p.h"

#include <iterator>

namespace plat_gtk {

namespace {

static_assert(ATK_STATE_LAST_DEFINED < 64, "the state bits fit in 64");

// ATK's role for each ROLE_SYSTEM_* number 1..64, in that order.
constexpr AtkRole kRoles[] = {
    ATK_ROLE_TITLE_BAR,      // 1 title bar
    ATK_ROLE_MENU_BAR,       // 2 menu bar
    ATK_ROLE_SCROLL_BAR,     // 3 scroll bar
    ATK_ROLE_UNKNOWN,        // 4 grip
    ATK_ROLE_UNKNOWN,        // 5 sound
    ATK_ROLE_UNKNOWN,        // 6 cursor
    ATK_ROLE_UNKNOWN,        // 7 caret
    ATK_ROLE_ALERT,          // 8 alert
    ATK_ROLE_WINDOW,         // 9 window
    ATK_ROLE_PANEL,          // 10 client
    ATK_ROLE_MENU,           // 11 menu popup
    ATK_ROLE_MENU_ITEM,      // 12 menu item
    ATK_ROLE_TOOL_TIP,       // 13 tooltip
    ATK_ROLE_FRAME,          // 14 application (its main window)
    ATK_ROLE_DOCUMENT_FRAME, // 15 document
    ATK_ROLE_PANEL,          // 16 pane
    ATK_ROLE_CHART,          // 17 chart
    ATK_ROLE_DIALOG,         // 18 dialog
    ATK_ROLE_UNKNOWN,        // 19 border
    ATK_ROLE_GROUPING,       // 20 grouping
    ATK_ROLE_SEPARATOR,      // 21 separator
    ATK_ROLE_TOOL_BAR,       // 22 tool bar
    ATK_ROLE_STATUSBAR,      // 23 status bar
    ATK_ROLE_TABLE,          // 24 table
    ATK_ROLE_COLUMN_HEADER,  // 25 column header
    ATK_ROLE_ROW_HEADER,     // 26 row header
    ATK_ROLE_UNKNOWN,        // 27 column
    ATK_ROLE_TABLE_ROW,      // 28 row
    ATK_ROLE_TABLE_CELL,     // 29 cell
    ATK_ROLE_LINK,           // 30 link
    ATK_ROLE_TOOL_TIP,       // 31 help balloon
    ATK_ROLE_UNKNOWN,        // 32 character
    ATK_ROLE_LIST,           // 33 list
    ATK_ROLE_LIST_ITEM,      // 34 list item
    ATK_ROLE_TREE,           // 35 outline
    ATK_ROLE_TREE_ITEM,      // 36 outline item
    ATK_ROLE_PAGE_TAB,       // 37 page tab
    ATK_ROLE_PANEL,          // 38 property page
    ATK_ROLE_UNKNOWN,        // 39 indicator
    ATK_ROLE_IMAGE,          // 40 graphic
    ATK_ROLE_LABEL,          // 41 static text
    ATK_ROLE_ENTRY,          // 42 text
    ATK_ROLE_PUSH_BUTTON,    // 43 push button
    ATK_ROLE_CHECK_BOX,      // 44 check button
    ATK_ROLE_RADIO_BUTTON,   // 45 radio button
    ATK_ROLE_COMBO_BOX,      // 46 combo box
    ATK_ROLE_COMBO_BOX,      // 47 drop-down list
    ATK_ROLE_PROGRESS_BAR,   // 48 progress bar
    ATK_ROLE_DIAL,           // 49 dial
    ATK_ROLE_UNKNOWN,        // 50 hot-key field
    ATK_ROLE_SLIDER,         // 51 slider
    ATK_ROLE_SPIN_BUTTON,    // 52 spin button
    ATK_ROLE_UNKNOWN,        // 53 diagram
    ATK_ROLE_ANIMATION,      // 54 animation
    ATK_ROLE_MATH,           // 55 equation
    ATK_ROLE_PUSH_BUTTON,    // 56 drop-down button
    ATK_ROLE_PUSH_BUTTON,    // 57 menu button
    ATK_ROLE_PUSH_BUTTON,    // 58 grid drop-down button
    ATK_ROLE_FILLER,         // 59 white space
    ATK_ROLE_PAGE_TAB_LIST,  // 60 page tab list
    ATK_ROLE_UNKNOWN,        // 61 clock
    ATK_ROLE_PUSH_BUTTON,    // 62 split button
    ATK_ROLE_ENTRY,          // 63 IP address
    ATK_ROLE_PUSH_BUTTON,    // 64 outline button
};
static_assert(std::size(kRoles) == 64);

struct StateRow {
    uint32_t bit;
    AtkStateType type;
};

// The states that follow one bit each.
constexpr StateRow kStates[] = {
    {kStateSelected, ATK_STATE_SELECTED},
    {kStateFocused, ATK_STATE_FOCUSED},
    {kStatePressed, ATK_STATE_PRESSED},
    {kStateChecked, ATK_STATE_CHECKED},
    {kStateMixed, ATK_STATE_INDETERMINATE},
    {kStateReadOnly, ATK_STATE_READ_ONLY},
    {kStateDefault, ATK_STATE_DEFAULT},
    {kStateExpanded, ATK_STATE_EXPANDED},
    {kStateExpanded, ATK_STATE_EXPANDABLE},
    {kStateCollapsed, ATK_STATE_EXPANDABLE},
    {kStateCollapsed, ATK_STATE_COLLAPSED},
    {kStateBusy, ATK_STATE_BUSY},
    {kStateAnimated, ATK_STATE_ANIMATED},
    {kStateSizeable, ATK_STATE_RESIZABLE},
    {kStateFocusable, ATK_STATE_FOCUSABLE},
    {kStateSelectable, ATK_STATE_SELECTABLE},
    {kStateTraversed, ATK_STATE_VISITED},
    {kStateMultiSelectable, ATK_STATE_MULTISELECTABLE},
    {kStateExtSelectable, ATK_STATE_MULTISELECTABLE},
    {kStateHasPopup, ATK_STATE_HAS_POPUP},
};

bool IsTextField(AtkRole role)
{
    return role == ATK_ROLE_ENTRY || role == ATK_ROLE_PASSWORD_TEXT;
}

}  // namespace

AtkRole AtkRoleOf(int32_t role, uint32_t state)
{
    if (role < 1 || role > int32_t(std::size(kRoles)))
        return ATK_ROLE_UNKNOWN;
    const AtkRole mapped = kRoles[role - 1];
    if (mapped == ATK_ROLE_ENTRY && (state & kStateProtected))
        return ATK_ROLE_PASSWORD_TEXT;
    return mapped;
}

uint64_t AtkStatesOf(AtkRole role, uint32_t state)
{
    uint64_t out = 0;
    // Windows names what is missing (unavailable, invisible); ATK what is
    // there.
    if (!(state & kStateUnavailable))
        out |= AtkStateBit(ATK_STATE_ENABLED) | AtkStateBit(ATK_STATE_SENSITIVE);
    if (!(state & kStateInvisible)) {
        out |= AtkStateBit(ATK_STATE_VISIBLE);
        if (!(state & kStateOffscreen))
            out |= AtkStateBit(ATK_STATE_SHOWING);
    }
    for (const StateRow& row : kStates)
        if (state & row.bit)
            out |= AtkStateBit(row.type);
    // A text field takes typing unless it says otherwise.
    if (IsTextField(role) && !(state & (kStateReadOnly | kStateUnavailable)))
        out |= AtkStateBit(ATK_STATE_EDITABLE);
    return out;
}

}  // namespace plat_gtk
