// What a component tells accessibility clients through its agent: whether
// it is exposed at all, its children (the components on its canvas), its
// states, name, value, text, description and hot key, where it is on the
// screen, and how its events reach the agent (at once, or posted so that
// they arrive after the handler that raised them has finished).
//
// The "accessibility" value steers it. A component without one is exposed
// with the description level "all" and empty texts. The levels:
//
//   none  (0)  the component and its descendants are hidden
//   self  (1)  the component is exposed, its descendants are hidden and it
//              reports -1 children
//   child (2)  the component is exposed without name or description
//   all   (3)  everything is exposed
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Accessibility/Cy_Accessible.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumbase/value/Cy_Variant.h"

namespace {

constexpr int kLevelNone = 0;
constexpr int kLevelSelf = 1;
constexpr int kLevelChild = 2;

// The parents a walk up reads at most.
constexpr int kMaxAncestors = 4096;

constexpr int kStateUnavailable = 0x1;
constexpr int kStateFocused = 0x4;
constexpr int kStateInvisible = 0x8000;
constexpr int kStateFocusable = 0x100000;

// GetAccessibleInfo's kinds.
constexpr int kInfoValue = 1;
constexpr int kInfoDescription = 2;
constexpr int kInfoName = 3;
constexpr int kInfoHotKey = 6;

// A property as text; empty when it cannot be read.
Cy_XString PropertyText(const Cy_Component& component, const char* name)
{
    Cy_Variant value;
    if (component.GetProperty(Cy_XString(name), value) != 0 || value.IsEmptyOrNull())
        return Cy_XString();
    return value.ToString();
}

Cy_XString TooltipText(const Cy_Component& component)
{
    Cy_XString text;
    if (component.tooltipText)
        (void)component.tooltipText->Save(text);
    return text;
}

// The description level of the component's value; -1 without a value.
int DescLevel(Cy_Component& component)
{
    const Cy_Accessibility* value = component.GetAccessibilityValue();
    return value ? value->GetDescLevel() : -1;
}

}  // namespace

namespace {

// The component's accessibility value as GetAccessibilityValue finds it,
// through the component's remembered style answers: every focus change
// asks it of the component and each of its parents.
const Cy_Accessibility* AccessibilityOf(Cy_Component& component)
{
    const Cy_Object* value = component.ResolvedStyleValueIn(component.AccessibilityHolder(), "accessibility", 0);
    if (!CyIsStyleValueSet(value) || !value->IsInstanceOf(Cy_Accessibility::_TypeCode()))
        return nullptr;
    return static_cast<const Cy_Accessibility*>(value);
}

// What a component's own value says of it: 0 hides it; otherwise its enable
// answer, 1 without a value.
int OwnAccessibleEnable(const Cy_Accessibility* value)
{
    if (!value)
        return 1;
    if (value->GetDescLevel() == kLevelNone)
        return 0;
    return value->GetEnable();
}

}  // namespace

// Every focus change asks this, and the answer reads the "accessibility"
// value of the component and of each of its parents. It is kept as the
// style answers are kept (Cy_ComponentStyleAnswers.cpp) and stands while
// no style change reached what those lookups read: the era it was
// confirmed in stands, or else the wide era and the stamps of the
// component, its parents and their super objects are no newer; and the
// parent, super object and read-only state are those it was found with.
// A part of a value changed in place moves the wide era (set_enable,
// set_desclevel), so the kept answer goes with it.
int Cy_Component::GetAccessibleEnable()
{
    const uint64_t era = CyStyleEra();
    const Cy_Object* parent = GetParentObject();
    const Cy_Object* super = GetSuperObject();
    const int8_t readonly = CanApplyReadonlyPseudo() ? 1 : 0;
    if (m_accessibleEnableEra != 0 && parent == m_accessibleEnableParent && super == m_accessibleEnableSuper &&
        readonly == m_accessibleEnableReadonly) {
        if (era == m_accessibleEnableEra)
            return m_accessibleEnable;
        if (CyStyleWideEra() <= m_accessibleEnableEra && NewestStampInReach() <= m_accessibleEnableEra) {
            m_accessibleEnableEra = era;
            return m_accessibleEnable;
        }
    }
    const int answer = FindAccessibleEnable();
    // A lookup may itself change what the answer stands on (a first
    // lookup makes the own value): then nothing is kept.
    const bool stood = CyStyleEra() == era && GetParentObject() == parent && GetSuperObject() == super;
    m_accessibleEnableEra = stood ? era : 0;
    m_accessibleEnableParent = parent;
    m_accessibleEnableSuper = super;
    m_accessibleEnableReadonly = readonly;
    m_accessibleEnable = static_cast<int8_t>(answer);
    return answer;
}

int Cy_Component::FindAccessibleEnable()
{
    // A container hides its descendants when it is hidden itself or reads
    // only itself ("none" or "self"). One walk up the parents asks each of
    // them once; a parent chain that loops back ends the walk.
    Cy_Component* ancestor = CyObjectAs<Cy_Component>(GetParentObject());
    for (int depth = 0; ancestor && ancestor != this && depth < kMaxAncestors; ++depth) {
        const Cy_Accessibility* value = AccessibilityOf(*ancestor);
        if (OwnAccessibleEnable(value) == 0)
            return 0;
        const int level = value ? value->GetDescLevel() : -1;
        if (level == kLevelNone || level == kLevelSelf)
            return 0;
        Cy_Object* next = ancestor->GetParentObject();
        if (next == ancestor)
            break;
        ancestor = CyObjectAs<Cy_Component>(next);
    }
    return OwnAccessibleEnable(AccessibilityOf(*this));
}

void Cy_Component::SetAccessibleEnable(int enable)
{
    Cy_Accessibility* value = GetAccessibilityValue();
    if (value && value->GetDescLevel() != kLevelNone)
        (void)value->set_enable(Cy_Variant(int32_t(enable)));
}

int Cy_Component::GetAccessibleChildCount()
{
    if (DescLevel(*this) == kLevelSelf)
        return -1;
    return canvas ? canvas->GetChildCount() : 0;
}

Cy_Accessible* Cy_Component::GetAccessibleChild(int index)
{
    Cy_Canvas* child = canvas ? canvas->GetChildCanvas(index) : nullptr;
    Cy_Component* component = child ? CyObjectAs<Cy_Component>(child->GetAttachedObject()) : nullptr;
    // GetAccessible hands the caller the counted reference this operation
    // promises.
    return component ? component->GetAccessible() : nullptr;
}

int Cy_Component::FindAccessibleChild(Cy_Object* child)
{
    if (!canvas)
        return -1;
    const int count = GetAccessibleChildCount();
    for (int i = 0; i < count; ++i) {
        const Cy_Canvas* held = canvas->GetChildCanvas(i);
        if (held && held->GetAttachedObject() == child)
            return i + 1;
    }
    return -1;
}

int Cy_Component::GetAccessibleState(int)
{
    if (!canvas)
        return kStateUnavailable;
    int state = 0;
    if (focusStatus == CY_STATUS_FOCUSED)
        state |= kStateFocused;
    if (enableStatus == CY_STATUS_DISABLED)
        state |= kStateUnavailable;
    if (visibleStatus == CY_STATUS_HIDDEN)
        state |= kStateInvisible;
    if (canvas->CanAcceptFocus())
        state |= kStateFocusable;
    return state;
}

int Cy_Component::AccessibleLocation(int child, Cy_Rect& rect)
{
    if (child != 0)
        return -2;
    (void)GetCanvasRect(rect, CY_COORD_SCREEN);
    return 0;
}

int Cy_Component::GetAccessibleInfo(int kind, int child, Cy_XString& text)
{
    text.Set("");
    if (GetAccessibleEnable() == 0)
        return 0;
    switch (kind) {
    case kInfoValue: text = GetAccessibleValue(child); break;
    case kInfoDescription: text = GetAccessibleDescription(child); break;
    case kInfoName: text = GetAccessibleName(child); break;
    case kInfoHotKey: text = GetAccessibleHotKey(child); break;
    default: break;
    }
    return 0;
}

Cy_XString Cy_Component::GetAccessibleValue(int)
{
    return PropertyText(*this, "text");
}

Cy_XString Cy_Component::GetAccessibleText(int)
{
    Cy_XString text = PropertyText(*this, "tooltiptext");
    if (text.IsEmpty())
        text = PropertyText(*this, "text");
    return text;
}

Cy_XString Cy_Component::GetAccessibleName(int child)
{
    // A composite control's parts read their names from styles their
    // owner lends them: those must be current first.
    (void)RequestRefStyleChildCtrl();
    if (const Cy_Accessibility* value = GetAccessibilityValue()) {
        const int level = value->GetDescLevel();
        if (level == kLevelNone || level == kLevelChild)
            return Cy_XString();
        Cy_XString label = value->GetLabel();
        if (!label.IsEmpty())
            return label;
    }
    return GetAccessibleText(child);
}

Cy_XString Cy_Component::GetAccessibleDescription(int)
{
    if (const Cy_Accessibility* value = GetAccessibilityValue()) {
        const int level = value->GetDescLevel();
        if (level == kLevelNone || level == kLevelChild)
            return Cy_XString();
        Cy_XString description = value->GetDescription(0);
        if (!description.IsEmpty())
            return description;
    }
    return TooltipText(*this);
}

Cy_XString Cy_Component::GetAccessibleHotKey(int)
{
    Cy_XString text;
    if (hotKey)
        (void)hotKey->Save(text);
    return text;
}

void Cy_Component::NotifyEvent(uint32_t event, int childId, int flag)
{
    if (Cy_DesignMode::IsOn())
        return;
    // Every focus change comes through here: the global, the setting and
    // the agent are looked up once and handed on.
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    Cy_AppSettings* settings = Cy_AppSettingsOf(global);
    Cy_AppWindowHost* application = Cy_AppWindowHostOf(global);
    if (!settings || !application || IsInit())
        return;
    Cy_Variant enabled;
    if (settings->ReadApplicationSetting("enableaccessibility", enabled) == 0 && !enabled.IsEmptyOrNull() &&
        !enabled.ToBoolean())
        return;
    if (GetAccessibleEnable() == 0)
        return;
    Cy_Accessible* agent = MakeAccessible();
    if (!agent)
        return;
    if (flag) {
        ReportAccessibleEventTo(agent, global, event, childId);
        return;
    }
    // The window hands the notice back to MessageProc once the current
    // message has been handled.
    Cy_Window* window = application->GetEngineWindow();
    if (!window)
        return;
    Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(3);
    if (!args)
        return;
    args[0].SetObject(this, 0);
    args[1].Set(int32_t(event));
    args[2].Set(int32_t(childId));
    if (window->PostWindowMessage(CY_COMPONENT_MSG_ACCESSIBILITY, 3, args, &Cy_Canvas::ClearPostMessageArgs) != 0)
        Cy_Canvas::ClearPostMessageArgs(3, args);
}
