// The role, event and state name tables.
#include "lumengine/accessibility/Cy_AccessibleNames.h"

namespace lumrt {

namespace {

// A row's position is part of its meaning: FindRole indexes by role - 1, so role 43 must sit at
// index 42. Inserting, removing or reordering a row shifts the name and action of each role after
// it. The end row is for callers that walk the table through CyAccessibleRoleTable, which passes
// no count.
constexpr Cy_AccessibleRoleRow kRoles[] = {
    {1, u"", u"TITLEBAR"},           {2, u"", u"MENUBAR"},
    {3, u"", u"SCROLLBAR"},          {4, u"", u"GRIP"},
    {5, u"", u"SOUND"},              {6, u"", u"CURSOR"},
    {7, u"", u"CARET"},              {8, u"", u"ALERT"},
    {9, u"", u"WINDOW"},             {10, u"", u"CLIENT"},
    {11, u"", u"MENUPOPUP"},         {12, u"", u"MENUITEM"},
    {13, u"", u"TOOLTIP"},           {14, u"", u"APPLICATION"},
    {15, u"", u"DOCUMENT"},          {16, u"", u"PANE"},
    {17, u"", u"CHART"},             {18, u"", u"DIALOG"},
    {19, u"", u"BORDER"},            {20, u"", u"GROUPING"},
    {21, u"", u"SEPARATOR"},         {22, u"", u"TOOLBAR"},
    {23, u"", u"STATUSBAR"},         {24, u"", u"TABLE"},
    {25, u"", u"COLUMNHEADER"},      {26, u"", u"ROWHEADER"},
    {27, u"", u"COLUMN"},            {28, u"", u"ROW"},
    {29, u"", u"CELL"},              {30, u"", u"LINK"},
    {31, u"", u"HELPBALLOON"},       {32, u"", u"CHARACTER"},
    {33, u"None", u"LIST"},          {34, u"Double Click", u"LISTITEM"},
    {35, u"Check", u"OUTLINE"},      {36, u"Check", u"OUTLINEITEM"},
    {37, u"Switch", u"PAGETAB"},     {38, u"", u"PROPERTYPAGE"},
    {39, u"", u"INDICATOR"},         {40, u"", u"GRAPHIC"},
    {41, u"", u"STATICTEXT"},        {42, u"", u"TEXT"},
    {43, u"Press", u"PUSHBUTTON"},   {44, u"Check", u"CHECKBUTTON"},
    {45, u"Check", u"RADIOBUTTON"},  {46, u"", u"COMBOBOX"},
    {47, u"", u"DROPLIST"},          {48, u"", u"PROGRESSBAR"},
    {49, u"", u"DIAL"},              {50, u"", u"HOTKEYFIELD"},
    {51, u"", u"SLIDER"},            {52, u"", u"SPINBUTTON"},
    {53, u"", u"DIAGRAM"},           {54, u"", u"ANIMATION"},
    {55, u"", u"EQUATION"},          {56, u"", u"BUTTONDROPDOWN"},
    {57, u"", u"BUTTONMENU"},        {58, u"", u"BUTTONDROPDOWNGRID"},
    {59, u"", u"WHITESPACE"},        {60, u"", u"PAGETABLIST"},
    {61, u"", u"CLOCK"},             {62, u"", u"SPLITBUTTON"},
    {63, u"", u"IPADDRESS"},         {64, u"", u"OUTLINEBUTTON"},
    {-1, u"", u""},
};

// The values jump from 0x17 to 0x8000, so this table is searched row by row rather than indexed.
// New rows go before the end row, as the search stops at the first -1.
constexpr Cy_AccessibleNameRow kEvents[] = {
    {0x1, u"SYSTEM_SOUND"},
    {0x2, u"SYSTEM_ALERT"},
    {0x3, u"SYSTEM_FOREGROUND"},
    {0x4, u"SYSTEM_MENUSTART"},
    {0x5, u"SYSTEM_MENUEND"},
    {0x6, u"SYSTEM_MENUPOPUPSTART"},
    {0x7, u"SYSTEM_MENUPOPUPEND"},
    {0x8, u"SYSTEM_CAPTURESTART"},
    {0x9, u"SYSTEM_CAPTUREEND"},
    {0xA, u"SYSTEM_MOVESIZESTART"},
    {0xB, u"SYSTEM_MOVESIZEEND"},
    {0xC, u"SYSTEM_CONTEXTHELPSTART"},
    {0xD, u"SYSTEM_CONTEXTHELPEND"},
    {0xE, u"SYSTEM_DRAGDROPSTART"},
    {0xF, u"SYSTEM_DRAGDROPEND"},
    {0x10, u"SYSTEM_DIALOGSTART"},
    {0x11, u"SYSTEM_DIALOGEND"},
    {0x12, u"SYSTEM_SCROLLINGSTART"},
    {0x13, u"SYSTEM_SCROLLINGEND"},
    {0x14, u"SYSTEM_SWITCHSTART"},
    {0x15, u"SYSTEM_SWITCHEND"},
    {0x16, u"SYSTEM_MINIMIZESTART"},
    {0x17, u"SYSTEM_MINIMIZEEND"},
    {0x8000, u"OBJECT_CREATE"},
    {0x8001, u"OBJECT_DESTROY"},
    {0x8002, u"OBJECT_SHOW"},
    {0x8003, u"OBJECT_HIDE"},
    {0x8004, u"OBJECT_REORDER"},
    {0x8005, u"OBJECT_FOCUS"},
    {0x8006, u"OBJECT_SELECTION"},
    {0x8007, u"OBJECT_SELECTIONADD"},
    {0x8008, u"OBJECT_SELECTIONREMOVE"},
    {0x8009, u"OBJECT_SELECTIONWITHIN"},
    {0x800A, u"OBJECT_STATECHANGE"},
    {0x800B, u"OBJECT_LOCATIONCHANGE"},
    {0x800C, u"OBJECT_NAMECHANGE"},
    {0x800D, u"OBJECT_DESCRIPTIONCHANGE"},
    {0x800E, u"OBJECT_VALUECHANGE"},
    {0x800F, u"OBJECT_PARENTCHANGE"},
    {0x8010, u"OBJECT_HELPCHANGE"},
    {0x8011, u"OBJECT_DEFACTIONCHANGE"},
    {0x8012, u"OBJECT_ACCELERATORCHANGE"},
    {-1, u""},
};

// Rows are matched by shared bits, not by equality, so one state can pick several rows. Both rows
// of 0x20 match together, and VALID covers bits 0 to 29, which leaves HASPOPUP outside it. The
// order here is the order of the words in the state text.
constexpr Cy_AccessibleNameRow kStates[] = {
    {0, u"NORMAL"},
    {0x1, u"UNAVAILABLE"},
    {0x2, u"SELECTED"},
    {0x4, u"FOCUSED"},
    {0x8, u"PRESSED"},
    {0x10, u"CHECKED"},
    {0x20, u"MIXED"},
    {0x20, u"INDETERMINATE"},
    {0x40, u"READONLY"},
    {0x80, u"HOTTRACKED"},
    {0x100, u"DEFAULT"},
    {0x200, u"EXPANDED"},
    {0x400, u"COLLAPSED"},
    {0x800, u"BUSY"},
    {0x1000, u"FLOATING"},
    {0x2000, u"MARQUEED"},
    {0x4000, u"ANIMATED"},
    {0x8000, u"INVISIBLE"},
    {0x10000, u"OFFSCREEN"},
    {0x20000, u"SIZEABLE"},
    {0x40000, u"MOVEABLE"},
    {0x80000, u"SELFVOICING"},
    {0x100000, u"FOCUSABLE"},
    {0x200000, u"SELECTABLE"},
    {0x400000, u"LINKED"},
    {0x800000, u"TRAVERSED"},
    {0x1000000, u"MULTISELECTABLE"},
    {0x2000000, u"EXTSELECTABLE"},
    {0x4000000, u"ALERT_LOW"},
    {0x8000000, u"ALERT_MEDIUM"},
    {0x10000000, u"ALERT_HIGH"},
    {0x20000000, u"PROTECTED"},
    {0x3FFFFFFF, u"VALID"},
    {0x40000000, u"HASPOPUP"},
    {-1, u""},
};

// The limit of 64 must move together with kRoles: index 64 is the end row, which must not be
// returned as a role. Roles 0 and -1 also give null rather than an index before the table.
const Cy_AccessibleRoleRow* FindRole(int32_t role)
{
    // The rows are the roles in order, from 1.
    if (role < 1 || role > 64)
        return nullptr;
    return &kRoles[role - 1];
}

}  // namespace

// Hands out the static table itself, not a copy; callers read rows until the role is -1 and have
// nothing to release.
const Cy_AccessibleRoleRow* CyAccessibleRoleTable()
{
    return kRoles;
}

const Cy_AccessibleNameRow* CyAccessibleEventTable()
{
    return kEvents;
}

const Cy_AccessibleNameRow* CyAccessibleStateTable()
{
    return kStates;
}

// An unknown role falls back to a literal, so the result is never null and can be used as text
// directly.
const char16_t* CyAccessibleRoleName(int32_t role)
{
    const Cy_AccessibleRoleRow* row = FindRole(role);
    return row ? row->name : u"";
}

// Supplies the fallback text of Cy_Accessible::GetDefaultAction; role 37, for example, gives
// "Switch".
const char16_t* CyAccessibleRoleAction(int32_t role)
{
    const Cy_AccessibleRoleRow* row = FindRole(role);
    return row ? row->action : u"";
}

const char16_t* CyAccessibleEventName(int32_t event)
{
    // The end row is checked before the comparison, so an event of -1 finds no row. Event 0x8005
    // passes the 23 system rows and five object rows before it matches "OBJECT_FOCUS".
    for (const Cy_AccessibleNameRow* row = kEvents; row->value != -1; ++row) {
        if (row->value == event)
            return row->name;
    }
    return u"";
}

// For 0x24 the walk meets 0x4, both rows of 0x20 and then the VALID mask, giving "FOCUSED MIXED
// INDETERMINATE VALID " with its trailing space. For 0x40000000 it gives "HASPOPUP " alone.
Cy_XString CyAccessibleStateText(int32_t state)
{
    Cy_XString text;
    // Stopping at the end row matters here: its -1 has all bits set and would match any state but
    // 0.
    for (const Cy_AccessibleNameRow* row = kStates; row->value != -1; ++row) {
        // NORMAL has value 0 and so shares no bit with any state; a state of 0 therefore yields an
        // empty text, not "NORMAL ". The sign bit is in no row before the end and adds no word.
        if ((row->value & state) != 0) {
            (void)text.ConcatInPlace(row->name);
            (void)text.ConcatInPlace(u" ");
        }
    }
    return text;
}

}  // namespace lumrt
