// The accessible object's base: construction and the forwarding queries,
// each of which asks the node (see Cy_Accessible.h).
#include "lumengine/accessibility/Cy_Accessible.h"

#include "lumengine/accessibility/Cy_AccessibleNames.h"
#include "lumengine/accessibility/Cy_OleAcc.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"
#include "lumengine/window/Cy_Window.h"

#include <algorithm>
#include <limits>

namespace lumrt {

namespace {

// Info kinds of GetAccessibleInfo.
constexpr int32_t kInfoValue = 1;
constexpr int32_t kInfoDescription = 2;
constexpr int32_t kInfoName = 3;
constexpr int32_t kInfoHelp = 5;
constexpr int32_t kInfoShortcut = 6;

// Clamps instead of wrapping when a 64-bit result doesn't fit: 3000000000 becomes 2147483647, and
// values already in range pass through unchanged.
int32_t Saturate(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
}

}  // namespace

Cy_Accessible::Cy_Accessible() = default;

Cy_Accessible::Cy_Accessible(Cy_SGNode* node) : m_node(node) {}

Cy_Accessible::~Cy_Accessible() = default;

// The out pointer is cleared even though nothing is handed out, so a caller that ignores the
// result can't go on to use a stale pointer.
int Cy_Accessible::GetAccessibleInterface(HWND, void** out)
{
    if (out)
        *out = nullptr;
    return 0;
}

int Cy_Accessible::NotifyEvent(int32_t, int32_t)
{
    return 0;
}

Cy_Accessible* Cy_Accessible::GetParentAccessible()
{
    // The walk follows scene-graph parents, so a missing node and a node at the top of its tree
    // both end here with null.
    Cy_SGNode* parent = m_node ? m_node->GetParent() : nullptr;
    if (!parent)
        return nullptr;
    // A control standing alone (made but never placed) has no tree above.
    if (parent->GetKind() == NODE_CONTROL && !parent->GetWindow() && !parent->GetParent())
        return nullptr;
    return parent->GetAccessible();
}

int32_t Cy_Accessible::GetChildCount()
{
    // A negative count from the node is raised to 0, so callers can loop up to the result without
    // checking its sign.
    return m_node ? std::max(m_node->GetAccessibleChildCount(), 0) : 0;
}

Cy_Accessible* Cy_Accessible::GetChild(int32_t id)
{
    if (id == 0)
        return this;
    // Id 0 was answered above even without a node; only child ids need one. Ids are one-based and
    // the node's indexes zero-based, so id 3 asks for index 2. No upper limit is applied here: an
    // id past the count reaches the node as it is.
    if (!m_node || id < 0)
        return nullptr;
    return m_node->GetAccessibleChild(id - 1);
}

// Shared path of the five text queries, which differ only in the kind number passed on to the
// node. The text is emptied first, so whatever the caller's string held before is gone even when
// no node fills it. The node's own result is dropped and the answer is 0 either way.
int Cy_Accessible::InfoText(int32_t kind, int32_t id, Cy_XString& text)
{
    text.Empty();
    if (m_node)
        (void)m_node->GetAccessibleInfo(kind, id, text);
    return 0;
}

int Cy_Accessible::GetName(int32_t id, Cy_XString& text)
{
    return InfoText(kInfoName, id, text);
}

int Cy_Accessible::GetValue(int32_t id, Cy_XString& text)
{
    return InfoText(kInfoValue, id, text);
}

int Cy_Accessible::GetDescription(int32_t id, Cy_XString& text)
{
    return InfoText(kInfoDescription, id, text);
}

int Cy_Accessible::GetHelp(int32_t id, Cy_XString& text)
{
    return InfoText(kInfoHelp, id, text);
}

int Cy_Accessible::GetKeyboardShortcut(int32_t id, Cy_XString& text)
{
    return InfoText(kInfoShortcut, id, text);
}

int Cy_Accessible::GetRole(int32_t id, int32_t& role)
{
    role = m_node ? m_node->GetAccessibleRole(id) : 0;
    return 0;
}

int Cy_Accessible::GetState(int32_t id, int32_t& state)
{
    state = m_node ? m_node->GetAccessibleState(id) : 0;
    return 0;
}

// Unlike the text queries, this clears nothing itself: without a node the array keeps what the
// caller put in it.
int Cy_Accessible::GetSelection(Cy_ArrayT<int32_t>& selection)
{
    if (m_node)
        (void)m_node->GetAccessibleSelection(&selection);
    return 0;
}

int Cy_Accessible::GetDefaultAction(int32_t id, Cy_XString& text)
{
    text.Empty();
    if (!m_node)
        return 0;
    const int answer = m_node->GetAccessibleDefaultAction(id, text);
    // An answer of -2 is the node's sign that the role's action should be used; any other answer
    // goes back to the caller with the text the node left.
    if (answer != -2)
        return answer;
    // The role is asked for the same id, so a child gets its own role's action: a child of role 43
    // reads "Press".
    text.Set(CyAccessibleRoleAction(m_node->GetAccessibleRole(id)));
    return 0;
}

int Cy_Accessible::Select(int32_t flags, int32_t id)
{
    if (flags == SELFLAG_NONE)
        return 0;
    // The focus bit is tested before the selection bits and ends the call, so flags 0x3 move the
    // focus and never reach AccessibleSelect. Id 0 asks nothing of the node and still answers 0.
    if (flags & SELFLAG_TAKEFOCUS) {
        if (id != 0 && m_node)
            (void)m_node->AccessibleFocus(id);
        return 0;
    }
    return m_node ? m_node->AccessibleSelect(flags, id) : -2;
}

int Cy_Accessible::Location(int32_t id, int32_t& x, int32_t& y, int32_t& width, int32_t& height)
{
    x = y = width = height = 0;
    if (!m_node)
        return 0;
    Cy_Rect rect{};
    (void)m_node->AccessibleLocation(id, rect);
    // Only the top left corner is converted to screen coordinates; the size is taken from the
    // node's rectangle as it stands. Without a window the corner keeps the node's own coordinates.
    Cy_Point corner{rect.left, rect.top};
    if (Cy_Window* window = m_node->GetWindow())
        (void)window->ClientToScreen(corner);
    x = corner.x;
    y = corner.y;
    // Widened before subtracting, since the difference of two 32-bit edges can overflow: left
    // -2000000000 and right 2000000000 give 4000000000, which is then clamped to 2147483647.
    width = Saturate(int64_t(rect.right) - rect.left);
    height = Saturate(int64_t(rect.bottom) - rect.top);
    return 0;
}

int Cy_Accessible::DoDefaultAction(int32_t id)
{
    // A disabled or invisible node is left alone, and the caller gets the same 0 as when the
    // action was passed on.
    if (m_node && m_node->GetEnabled() != 0 && m_node->IsVisible() != 0)
        (void)m_node->AccessibleDoDefaultAction(id);
    return 0;
}

Cy_Accessible* Cy_Accessible::HitTest(int32_t x, int32_t y, int32_t& childId)
{
    childId = 0;
    Cy_Window* window = m_node ? m_node->GetWindow() : nullptr;
    if (!window)
        return nullptr;
    // The scene is searched in the window's client coordinates, so the screen point is converted
    // in a local copy first.
    Cy_Point point{x, y};
    (void)window->ScreenToClient(point);
    Cy_SGNode* hit = window->scene.HitTestNode(window->scene.GetRoot(), point, false);
    return hit ? hit->GetAccessible() : nullptr;
}

// The child id is left as the caller set it; HelpTopic likewise leaves its file and topic
// untouched.
int Cy_Accessible::Focus(int32_t&)
{
    return 0;
}

int Cy_Accessible::HelpTopic(Cy_XString&, int32_t, int32_t&)
{
    return 0;
}

}  // namespace lumrt
