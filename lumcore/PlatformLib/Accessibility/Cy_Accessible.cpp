// The engine side of accessible objects and the accessibility name tables
// (see Cy_Accessible.h).
#include "lumcore/PlatformLib/Accessibility/Cy_Accessible.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "platform/window/WinUser.h"

#include <array>

CY_IMPLEMENT_TYPE(Cy_Accessible, Cy_Object, "Accessible")
CY_IMPLEMENT_TYPE(Cy_AccessibleAgent, Cy_Object, "AccessibleAgent")

namespace {

struct RoleRow {
    const char* name;
    const char* defaultAction;
};

// Roles 1 to 64 in order.
constexpr std::array<RoleRow, 64> kRoles = {{
    {"TITLEBAR", ""},      {"MENUBAR", ""},        {"SCROLLBAR", ""},       {"GRIP", ""},
    {"SOUND", ""},         {"CURSOR", ""},         {"CARET", ""},           {"ALERT", ""},
    {"WINDOW", ""},        {"CLIENT", ""},         {"MENUPOPUP", ""},       {"MENUITEM", ""},
    {"TOOLTIP", ""},       {"APPLICATION", ""},    {"DOCUMENT", ""},        {"PANE", ""},
    {"CHART", ""},         {"DIALOG", ""},         {"BORDER", ""},          {"GROUPING", ""},
    {"SEPARATOR", ""},     {"TOOLBAR", ""},        {"STATUSBAR", ""},       {"TABLE", ""},
    {"COLUMNHEADER", ""},  {"ROWHEADER", ""},      {"COLUMN", ""},          {"ROW", ""},
    {"CELL", ""},          {"LINK", ""},           {"HELPBALLOON", ""},     {"CHARACTER", ""},
    {"LIST", "None"},      {"LISTITEM", "Double Click"}, {"OUTLINE", "Check"}, {"OUTLINEITEM", "Check"},
    {"PAGETAB", "Switch"}, {"PROPERTYPAGE", ""},   {"INDICATOR", ""},       {"GRAPHIC", ""},
    {"STATICTEXT", ""},    {"TEXT", ""},           {"PUSHBUTTON", "Press"}, {"CHECKBUTTON", "Check"},
    {"RADIOBUTTON", "Check"}, {"COMBOBOX", ""},    {"DROPLIST", ""},        {"PROGRESSBAR", ""},
    {"DIAL", ""},          {"HOTKEYFIELD", ""},    {"SLIDER", ""},          {"SPINBUTTON", ""},
    {"DIAGRAM", ""},       {"ANIMATION", ""},      {"EQUATION", ""},        {"BUTTONDROPDOWN", ""},
    {"BUTTONMENU", ""},    {"BUTTONDROPDOWNGRID", ""}, {"WHITESPACE", ""},  {"PAGETABLIST", ""},
    {"CLOCK", ""},         {"SPLITBUTTON", ""},    {"IPADDRESS", ""},       {"OUTLINEBUTTON", ""},
}};

// Events 1 to 23.
constexpr std::array<const char*, 23> kSystemEvents = {
    "SYSTEM_SOUND",          "SYSTEM_ALERT",          "SYSTEM_FOREGROUND",       "SYSTEM_MENUSTART",
    "SYSTEM_MENUEND",        "SYSTEM_MENUPOPUPSTART", "SYSTEM_MENUPOPUPEND",     "SYSTEM_CAPTURESTART",
    "SYSTEM_CAPTUREEND",     "SYSTEM_MOVESIZESTART",  "SYSTEM_MOVESIZEEND",      "SYSTEM_CONTEXTHELPSTART",
    "SYSTEM_CONTEXTHELPEND", "SYSTEM_DRAGDROPSTART",  "SYSTEM_DRAGDROPEND",      "SYSTEM_DIALOGSTART",
    "SYSTEM_DIALOGEND",      "SYSTEM_SCROLLINGSTART", "SYSTEM_SCROLLINGEND",     "SYSTEM_SWITCHSTART",
    "SYSTEM_SWITCHEND",      "SYSTEM_MINIMIZESTART",  "SYSTEM_MINIMIZEEND",
};

// Events 0x8000 to 0x8012.
constexpr std::array<const char*, 19> kObjectEvents = {
    "OBJECT_CREATE",          "OBJECT_DESTROY",           "OBJECT_SHOW",           "OBJECT_HIDE",
    "OBJECT_REORDER",         "OBJECT_FOCUS",             "OBJECT_SELECTION",      "OBJECT_SELECTIONADD",
    "OBJECT_SELECTIONREMOVE", "OBJECT_SELECTIONWITHIN",   "OBJECT_STATECHANGE",    "OBJECT_LOCATIONCHANGE",
    "OBJECT_NAMECHANGE",      "OBJECT_DESCRIPTIONCHANGE", "OBJECT_VALUECHANGE",    "OBJECT_PARENTCHANGE",
    "OBJECT_HELPCHANGE",      "OBJECT_DEFACTIONCHANGE",   "OBJECT_ACCELERATORCHANGE",
};

struct StateRow {
    const char* name;
    uint32_t value;
};

constexpr StateRow kStates[] = {
    {"NORMAL", 0},
    {"UNAVAILABLE", 0x1},
    {"SELECTED", 0x2},
    {"FOCUSED", 0x4},
    {"PRESSED", 0x8},
    {"CHECKED", 0x10},
    {"MIXED", 0x20},
    {"INDETERMINATE", 0x20},
    {"READONLY", 0x40},
    {"HOTTRACKED", 0x80},
    {"DEFAULT", 0x100},
    {"EXPANDED", 0x200},
    {"COLLAPSED", 0x400},
    {"BUSY", 0x800},
    {"FLOATING", 0x1000},
    {"MARQUEED", 0x2000},
    {"ANIMATED", 0x4000},
    {"INVISIBLE", 0x8000},
    {"OFFSCREEN", 0x10000},
    {"SIZEABLE", 0x20000},
    {"MOVEABLE", 0x40000},
    {"SELFVOICING", 0x80000},
    {"FOCUSABLE", 0x100000},
    {"SELECTABLE", 0x200000},
    {"LINKED", 0x400000},
    {"TRAVERSED", 0x800000},
    {"MULTISELECTABLE", 0x1000000},
    {"EXTSELECTABLE", 0x2000000},
    {"ALERT_LOW", 0x4000000},
    {"ALERT_MEDIUM", 0x8000000},
    {"ALERT_HIGH", 0x10000000},
    {"PROTECTED", 0x20000000},
    {"VALID", 0x3fffffff},
};

Cy_Accessible* Counted(Cy_Accessible* accessible)
{
    if (accessible)
        accessible->AddRef();
    return accessible;
}

}  // namespace

Cy_Accessible::Cy_Accessible(Cy_Object* object)
{
    if (object && object->IsInstanceOf(Cy_VisualObject::_TypeCode()))
        m_visualObject = static_cast<Cy_VisualObject*>(object);
}

Cy_Accessible::~Cy_Accessible()
{
    if (m_held)
        m_held->Release();
}

Cy_Component* Cy_Accessible::Component() const
{
    if (m_visualObject && m_visualObject->IsInstanceOf(Cy_Component::_TypeCode()))
        return static_cast<Cy_Component*>(m_visualObject);
    return nullptr;
}

Cy_Window* Cy_Accessible::GetOwnerWindow() const
{
    Cy_Component* component = Component();
    return component ? component->GetWindow() : nullptr;
}

Cy_Accessible* Cy_Accessible::GetParent()
{
    if (!m_visualObject)
        return nullptr;
    Cy_Object* parent = m_visualObject->GetParentObject();
    if (!parent || !parent->IsInstanceOf(Cy_VisualObject::_TypeCode()))
        return nullptr;
    return static_cast<Cy_VisualObject*>(parent)->GetAccessible();
}

int Cy_Accessible::GetChildCount() const
{
    Cy_Component* component = Component();
    const int count = component ? component->GetAccessibleChildCount() : 0;
    return count > 0 ? count : 0;
}

Cy_Accessible* Cy_Accessible::GetChild(int child)
{
    if (!m_visualObject)
        return nullptr;
    if (child == 0)
        return Counted(this);
    Cy_Component* component = Component();
    return component ? component->GetAccessibleChild(child - 1) : nullptr;
}

int Cy_Accessible::GetInfoText(int kind, int child, Cy_XString& text)
{
    Cy_Component* component = Component();
    return component ? component->GetAccessibleInfo(kind, child, text) : 0;
}

int Cy_Accessible::GetRole(int child)
{
    Cy_Component* component = Component();
    return component ? component->GetAccessibleRole(child) : 0;
}

int Cy_Accessible::GetState(int child)
{
    Cy_Component* component = Component();
    return component ? component->GetAccessibleState(child) : 0;
}

int Cy_Accessible::GetFocus()
{
    Cy_Component* component = Component();
    Cy_Component* focused = component ? component->GetFocusComponent() : nullptr;
    if (!focused)
        return -1;
    if (focused == component)
        return 0;
    const int child = component->FindAccessibleChild(focused);
    return child > 0 ? child : -1;
}

int Cy_Accessible::GetSelection(Cy_VariantArray& selection)
{
    Cy_Component* component = Component();
    return component ? component->GetAccessibleSelection(selection) : 0;
}

int Cy_Accessible::GetDefaultAction(int child, Cy_XString& text)
{
    Cy_Component* component = Component();
    if (!component)
        return 0;
    const int result = component->GetAccessibleDefaultAction(child, text);
    if (result != -2)
        return result;
    text = Cy_XString(CyAccessibleRoleDefaultAction(component->GetAccessibleRole(child)));
    return 0;
}

int Cy_Accessible::Select(int flags, int child)
{
    if (flags == 0)
        return 0;
    Cy_Component* component = Component();
    if (flags & 1) {
        if (!component)
            return 0;
        if (child != 0)
            component->AccessibleFocus(child);
        else if (component->GetFocusComponent() != static_cast<Cy_Object*>(m_visualObject))
            component->SetFocus();
        return 0;
    }
    return component ? component->AccessibleSelect(flags, child) : -2;
}

int Cy_Accessible::GetLocation(int child, int32_t& left, int32_t& top, int32_t& width, int32_t& height)
{
    Cy_Component* component = Component();
    if (!component)
        return 0;
    Cy_Rect rect{};
    const int result = component->AccessibleLocation(child, rect);
    left = rect.left;
    top = rect.top;
    width = rect.right - rect.left;
    height = rect.bottom - rect.top;
    return result;
}

Cy_Accessible* Cy_Accessible::HitTest(int x, int y, int& child)
{
    child = 0;
    Cy_Component* component = Component();
    if (!component)
        return nullptr;
    Cy_Object* canvasObject = m_visualObject->GetCanvas();
    if (canvasObject && canvasObject->IsInstanceOf(Cy_Canvas::_TypeCode())) {
        auto* canvas = static_cast<Cy_Canvas*>(canvasObject);
        Cy_Window* window = canvas->GetRootWindow();
        Cy_Canvas* root = window ? window->GetAttachedCanvas() : nullptr;
        if (!root)
            return nullptr;
        POINT point{x, y};
        if (window->GetWindowHandle())
            ScreenToClient(window->GetWindowHandle(), &point);
        Cy_Canvas* hit = root->HitTestCanvases(Cy_Point{point.x, point.y}, 1);
        Cy_Object* owner = hit ? hit->GetAttachedObject() : nullptr;
        if (!owner || !owner->IsInstanceOf(Cy_Component::_TypeCode()))
            return nullptr;
        if (owner == static_cast<Cy_Object*>(m_visualObject)) {
            child = component->AccessibleHitTest(point.x, point.y);
            if (child > 0)
                if (Cy_Accessible* item = component->GetAccessibleChild(child - 1))
                    return item;
            return Counted(this);
        }
        return static_cast<Cy_Component*>(owner)->GetAccessible();
    }
    child = component->AccessibleHitTest(x, y);
    return Counted(this);
}

int Cy_Accessible::DoDefaultAction(int child)
{
    Cy_Component* component = Component();
    if (component && component->IsEnabled() && component->IsVisible())
        return component->AccessibleDoDefaultAction(child);
    return 0;
}

// --- names -------------------------------------------------------------------------

const char* CyAccessibleRoleDefaultAction(int role)
{
    return role >= 1 && role <= 64 ? kRoles[size_t(role - 1)].defaultAction : "";
}

Cy_XString CyGetAccessibleRoleName(Cy_Accessible* accessible, int child)
{
    const int role = accessible ? accessible->GetRole(child) : 0;
    return role >= 1 && role <= 64 ? Cy_XString(kRoles[size_t(role - 1)].name) : Cy_XString();
}

Cy_XString CyGetAccessibleDefActionName(Cy_Accessible* accessible, int child)
{
    const int role = accessible ? accessible->GetRole(child) : 0;
    return Cy_XString(CyAccessibleRoleDefaultAction(role));
}

Cy_XString CyGetAccessibleEventName(uint32_t event)
{
    if (event >= 1 && event <= kSystemEvents.size())
        return Cy_XString(kSystemEvents[event - 1]);
    if (event >= 0x8000 && event < 0x8000 + kObjectEvents.size())
        return Cy_XString(kObjectEvents[event - 0x8000]);
    return Cy_XString();
}

Cy_XString CyGetAccessibleStateText(uint32_t state)
{
    Cy_XString text;
    for (const StateRow& row : kStates)
        if (row.value & state) {
            text += row.name;
            text += " ";
        }
    return text;
}
