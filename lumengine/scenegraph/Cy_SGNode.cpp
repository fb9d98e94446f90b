// The plain node: its defaults, the base answers of the virtual interface,
// its part of the teardown, and the element hooks.
#include "lumengine/scenegraph/Cy_SGNode.h"

#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGElement.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"

namespace lumrt {

namespace {

int SameByAddress(const Cy_SGElement* a, const Cy_SGElement* b)
{
    return a == b ? 1 : 0;
}

void ForgetElement(Cy_SGElement*) {}

Cy_SGElementHooks g_hooks{SameByAddress, ForgetElement};

const Cy_XString& EmptyText()
{
    static const Cy_XString empty;
    return empty;
}

// Stores value in field; 0 when it was there already.
int StoreChanged(int32_t& field, int32_t value)
{
    if (field == value)
        return 0;
    field = value;
    return 1;
}

}  // namespace

void CySGSetElementHooks(const Cy_SGElementHooks& hooks)
{
    if (hooks.same)
        g_hooks.same = hooks.same;
    if (hooks.dispose)
        g_hooks.dispose = hooks.dispose;
}

int CySGSameElement(const Cy_SGElement* a, const Cy_SGElement* b)
{
    if (!a || !b)
        return !a && !b ? 1 : 0;
    return g_hooks.same(a, b);
}

void CySGDisposeElement(Cy_SGElement* element)
{
    if (element)
        g_hooks.dispose(element);
}

Cy_SGNode::Cy_SGNode(_enumNodeType kind) : m_kind(kind) {}

Cy_SGNode::~Cy_SGNode()
{
    // A node deleted without Destroy (one kept by value) still leaves its
    // accessible object a husk rather than a pointer to freed memory.
    ReleaseAccessible();
}

void Cy_SGNode::ReleaseOwnHandle()
{
    Cy_ElementHandleManager::RemoveHandle(m_elementHandle);
    ReleaseAccessible();
}

void Cy_SGNode::Destroy()
{
    ReleaseOwnHandle();
    delete this;
}

void Cy_SGNode::UnLinked()
{
    m_unlinked = 1;
}

void Cy_SGNode::Linked()
{
    m_unlinked = 0;
}

void Cy_SGNode::DeleteElementHandle()
{
    // A parked node stays reachable by its handle until it is destroyed.
    if (!m_unlinked)
        Cy_ElementHandleManager::RemoveHandle(m_elementHandle);
}

void Cy_SGNode::DisposeRefElement()
{
    CySGDisposeElement(m_element);
    m_element = nullptr;
}

const Cy_XString& Cy_SGNode::GetElementId()
{
    return EmptyText();
}

int Cy_SGNode::SetElementId(const Cy_XString&)
{
    return 0;
}

Cy_SGNode* Cy_SGNode::FindFromKeyElement(const Cy_SGElement* element)
{
    return CySGSameElement(m_element, element) ? this : nullptr;
}

Cy_SGNode* Cy_SGNode::HitTestChild(const Cy_Point&, int)
{
    return nullptr;
}

int Cy_SGNode::AddChildNode(Cy_SGNode*)
{
    return -1;
}
int Cy_SGNode::InsertChildNode(Cy_SGNode*, Cy_SGNode*)
{
    return -1;
}
int Cy_SGNode::UnlinkChildNode(Cy_SGNode*)
{
    return -1;
}
int Cy_SGNode::DelChildNode(Cy_SGNode*)
{
    return -1;
}
int Cy_SGNode::BringToFront(Cy_SGNode*)
{
    return 0;
}
int Cy_SGNode::BringToPrev(Cy_SGNode*)
{
    return 0;
}
int Cy_SGNode::SendToBack(Cy_SGNode*)
{
    return 0;
}
int Cy_SGNode::SendToNext(Cy_SGNode*)
{
    return 0;
}
int Cy_SGNode::MoveToPrev(Cy_SGNode*, Cy_SGNode*)
{
    return 0;
}
int Cy_SGNode::MoveToNext(Cy_SGNode*, Cy_SGNode*)
{
    return 0;
}
int Cy_SGNode::SetChildZIndex(Cy_SGNode*, int32_t)
{
    return 0;
}
Cy_SGNodeArray* Cy_SGNode::GetChildren()
{
    return nullptr;
}
int Cy_SGNode::SetScale(int32_t)
{
    return 0;
}

void Cy_SGNode::SetBoundRect(const Cy_Rect& rect)
{
    m_bound = rect;
}
int Cy_SGNode::SetScrollOffset(int32_t, int32_t)
{
    return 0;
}
int Cy_SGNode::SetScrollableMaxSize(int32_t, int32_t)
{
    return 0;
}

const Cy_XString& Cy_SGNode::GetTooltipText()
{
    return EmptyText();
}
int32_t Cy_SGNode::GetTooltipType()
{
    return 0;
}
int Cy_SGNode::SetTooltip(const Cy_XString&, int32_t)
{
    return 0;
}

int Cy_SGNode::IsVisible()
{
    return m_visible;
}

namespace {

// Every wrapper below node takes its ancestors' visibility again, so a
// hosted window follows a container shown or hidden above it.
void UpdateWrappersBelow(Cy_SGNode* node)
{
    Cy_SGNodeArray* children = node->IsContainer() ? node->GetChildren() : nullptr;
    if (!children)
        return;
    for (int32_t i = 0; i < children->count; ++i) {
        Cy_SGNode* child = children->items[i];
        if (!child)
            continue;
        if (child->GetKind() == NODE_WRAPPER)
            static_cast<Cy_SGWrapperNode*>(child)->UpdateWrapperVisible();
        else
            UpdateWrappersBelow(child);
    }
}

}  // namespace

int Cy_SGNode::SetVisible(int32_t flag)
{
    if (!StoreChanged(m_visible, flag))
        return 0;
    UpdateWrappersBelow(this);
    return 1;
}

int Cy_SGNode::SetEnable(int32_t flag)
{
    return StoreChanged(m_enabled, flag);
}

int Cy_SGNode::SetFocus(int32_t flag)
{
    return StoreChanged(m_focused, flag);
}

int Cy_SGNode::SetOverflowClip(int32_t flag)
{
    return StoreChanged(m_overflow, flag);
}

int Cy_SGNode::MakeRenderRequest(Cy_Painter*)
{
    return 0;
}

int Cy_SGNode::PreTranslateMessage(void*)
{
    return 0;
}

void Cy_SGNode::PrepareMakeImage() {}

}  // namespace lumrt
