// The nodes' accessibility: what a node answers its accessible object, the
// script's settings, the lazily made object and the node's events with
// their trace lines for the IDE. Containers add their children.
#include "lumengine/accessibility/Cy_AccessibleNames.h"
#include "lumengine/accessibility/Cy_OleAcc.h"
#include "lumengine/accessibility/Cy_WinAccessible.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/window/Cy_Window.h"

#include <new>

namespace lumrt {

namespace {

constexpr int32_t kInfoValue = 1;
constexpr int32_t kInfoDescription = 2;
constexpr int32_t kInfoName = 3;
constexpr int32_t kInfoHotKey = 6;
constexpr int32_t kTraceLevel = 3;

// "accessibility {event='...' ...}" as the IDE's trace window shows it.
Cy_XString TraceLine(Cy_SGNode& node, Cy_Accessible* object, int32_t event, int32_t child)
{
    Cy_XString line;
    if (child == 0) {
        line.Set(u"accessibility {");
    } else {
        // The child's index; a wrap past the least id is harmless here.
        const auto index = static_cast<int32_t>(static_cast<uint32_t>(child) - 1u);
        (void)line.Format(u"accessibility child index = %d {", index);
    }
    const Cy_XString parts[] = {
        Cy_XString(u"event='"),
        Cy_XString(CyAccessibleEventName(event)),
        Cy_XString(u"' name='"),
        node.GetAccessibleName(child),
        Cy_XString(u"' role='"),
        Cy_XString(object ? CyAccessibleRoleName(node.GetAccessibleRole(child)) : u""),
        Cy_XString(u"' value='"),
        node.GetAccessibleValue(child),
        Cy_XString(u"' description='"),
        node.GetAccessibleDescription(child),
        Cy_XString(u"' state='"),
        CyAccessibleStateText(node.GetAccessibleState(child)),
        Cy_XString(u"'}"),
    };
    for (const Cy_XString& part : parts)
        (void)line.ConcatInPlace(part);
    return line;
}

}  // namespace

// --- the queries ------------------------------------------------------------------------

int32_t Cy_SGNode::GetAccessibleRole(int32_t)
{
    return m_accRole;
}

int32_t Cy_SGNode::GetAccessibleEnable()
{
    return m_accEnabled;
}

Cy_XString Cy_SGNode::GetAccessibleLabel(int32_t)
{
    return Cy_XString();
}

Cy_XString Cy_SGNode::GetAccessibleDescription(int32_t)
{
    return m_accDescription;
}

int32_t Cy_SGNode::GetAccessibleState(int32_t)
{
    int32_t state = m_accState;
    if (m_focused == 1)
        state |= STATE_SYSTEM_FOCUSED;
    if (m_enabled == 0)
        state |= STATE_SYSTEM_UNAVAILABLE;
    if (m_visible == 0)
        state |= STATE_SYSTEM_INVISIBLE;
    return state;
}

Cy_XString Cy_SGNode::GetAccessibleValue(int32_t)
{
    return m_accValue;
}

Cy_XString Cy_SGNode::GetAccessibleHotKey(int32_t)
{
    return m_accHotKey;
}

Cy_XString Cy_SGNode::GetAccessibleText(int32_t)
{
    return Cy_XString();
}

Cy_XString Cy_SGNode::GetAccessibleName(int32_t)
{
    return m_accLabel;
}

int Cy_SGNode::GetAccessibleInfo(int32_t kind, int32_t child, Cy_XString& text)
{
    text.Empty();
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

int Cy_SGNode::GetAccessibleDefaultAction(int32_t, Cy_XString&)
{
    return -2;
}

int Cy_SGNode::GetAccessibleSelection(Cy_ArrayT<int32_t>*)
{
    return -2;
}

int32_t Cy_SGNode::GetAccessibleChildCount()
{
    if (m_accDescriptionLevel == 1)
        return -1;
    Cy_SGNodeArray* children = GetChildren();
    return children ? children->count : 0;
}

Cy_Accessible* Cy_SGNode::GetAccessibleChild(int32_t)
{
    return nullptr;
}

Cy_SGNode* Cy_SGNode::GetAccessibleParent()
{
    if (!m_accessible)
        return nullptr;
    Cy_Accessible* parent = m_accessible->GetParentAccessible();
    return parent ? parent->GetNode() : nullptr;
}

int32_t Cy_SGNode::FindAccessibleChild(Cy_SGNode*)
{
    return -1;
}

int Cy_SGNode::AccessibleHitTest(int32_t, int32_t)
{
    return 0;
}

int Cy_SGNode::AccessibleSelect(int32_t, int32_t)
{
    return -2;
}

int Cy_SGNode::AccessibleFocus(int32_t)
{
    return -2;
}

int Cy_SGNode::AccessibleDoDefaultAction(int32_t)
{
    return -2;
}

int Cy_SGNode::AccessibleLocation(int32_t, Cy_Rect& rect)
{
    rect = {};
    GetRealBoundRect(rect, 0);
    return 0;
}

Cy_Accessible* Cy_SGContainerBaseNode::GetAccessibleChild(int32_t index)
{
    Cy_SGNode* child = GetChild(index);
    return child ? child->GetAccessible() : nullptr;
}

int32_t Cy_SGContainerBaseNode::FindAccessibleChild(Cy_SGNode* node)
{
    const int32_t count = GetAccessibleChildCount();
    for (int32_t i = 0; i < count && i < m_children.count; ++i) {
        if (m_children.items[i] == node)
            return i + 1;
    }
    return -1;
}

// --- the script's settings --------------------------------------------------------------

int Cy_SGNode::SetAccessibileRole(int32_t role)
{
    m_accRole = role;
    return 0;
}

int Cy_SGNode::SetAccessibileEnable(int32_t flag)
{
    m_accEnabled = flag;
    return 0;
}

int Cy_SGNode::SetAccessibileDescLevel(int32_t level)
{
    m_accDescriptionLevel = level;
    return 0;
}

int Cy_SGNode::SetAccessibileLabel(const Cy_XString& text)
{
    m_accLabel = text;
    return 0;
}

int Cy_SGNode::SetAccessibileDescription(const Cy_XString& text)
{
    m_accDescription = text;
    return 0;
}

int Cy_SGNode::SetAccessibileValue(const Cy_XString& text)
{
    m_accValue = text;
    return 0;
}

int Cy_SGNode::SetAccessibileHotKey(const Cy_XString& text)
{
    m_accHotKey = text;
    return 0;
}

int Cy_SGNode::SetAccessibileState(int32_t bits, int32_t on)
{
    if (on == 1)
        m_accState |= bits;
    else
        m_accState &= ~bits;
    return 0;
}

// --- the object and the events ----------------------------------------------------------

bool Cy_SGNode::IsAccessibilityOff() const
{
    Cy_PlatformGlobal* global = m_window ? m_window->GetPlatformGlobal() : nullptr;
    return global && global->m_accessibilityEnabled == 0;
}

Cy_Accessible* Cy_SGNode::GetAccessible()
{
    if (IsAccessibilityOff())
        return nullptr;
    if (!m_accessible)
        m_accessible = new (std::nothrow) Cy_WinAccessible(this);
    return m_accessible;
}

void Cy_SGNode::ReleaseAccessible()
{
    Cy_Accessible* object = m_accessible;
    m_accessible = nullptr;
    if (auto* served = dynamic_cast<Cy_WinAccessible*>(object))
        served->ReleaseFromNode();
    else
        delete object;
}

int Cy_SGNode::ProcessNotifyEvent(int32_t event, int32_t childId)
{
    // Switched off since the event was posted: nothing is heard or traced.
    if (IsAccessibilityOff())
        return 0;
    Cy_Accessible* object = GetAccessible();
    Cy_PlatformGlobal* global = m_window ? m_window->GetPlatformGlobal() : nullptr;
    if (global && global->m_ideWindow) {
        Cy_XString line = TraceLine(*this, object, event, childId);
        (void)global->TraceMessage(line, kTraceLevel);
    }
    if (object)
        (void)object->NotifyEvent(event, childId);
    return 0;
}

}  // namespace lumrt
