// The child list, its z-order moves and the containers' part of the
// teardown and of the hit test.
#include "lumengine/scenegraph/Cy_SGContainerNode.h"

#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lummem/CyMem.h"

#include <algorithm>
#include <cstring>

namespace lumrt {

// Keeps a container's children as an array of pointers whose order is the z order, and passes
// teardown, linking and lookups down the tree. Tree edits change two things together, the array
// and the child's parent pointer, so go through InsertChildNode and UnlinkChildNode and not the
// array alone. The z-order moves turn siblings into indices and end in MoveChild, which also
// adjusts the z index. Insert and RemoveAt trust their index, so callers must get it from IndexOf
// or count.
bool Cy_SGNodeArray::Insert(int32_t index, Cy_SGNode* node)
{
    if (count == capacity) {
        // Capacity goes 0, 4, 8, 16, so a run of appends seldom reallocates.
        const int32_t grown = capacity ? capacity * 2 : 4;
        // The result goes to a separate pointer so that items still names the old block when no
        // memory is left.
        auto* fresh = static_cast<Cy_SGNode**>(CyMemRealloc(items, sizeof(Cy_SGNode*) * grown));
        if (!fresh)
            return false;
        items = fresh;
        capacity = grown;
    }
    std::memmove(items + index + 1, items + index, sizeof(Cy_SGNode*) * (count - index));
    items[index] = node;
    ++count;
    return true;
}

void Cy_SGNodeArray::RemoveAt(int32_t index)
{
    // The slots behind index close up by one. The block keeps its capacity, and the node itself is
    // not touched.
    std::memmove(items + index, items + index + 1, sizeof(Cy_SGNode*) * (count - index - 1));
    --count;
}

int32_t Cy_SGNodeArray::IndexOf(const Cy_SGNode* node) const
{
    // Testing node in the loop condition makes null give -1, which lets callers pass a null child
    // without a check of their own.
    for (int32_t i = 0; node && i < count; ++i) {
        if (items[i] == node)
            return i;
    }
    return -1;
}

bool Cy_SGNodeArray::Move(int32_t from, int32_t to)
{
    if (from < 0 || to < 0 || from >= count || to >= count)
        return false;
    Cy_SGNode* node = items[from];
    // The items between the two places shift by one towards the gap. With A B C D, moving 0 to 2
    // gives B C A D, and moving 3 to 1 gives A D B C.
    if (from < to)
        std::memmove(items + from, items + from + 1, sizeof(Cy_SGNode*) * (to - from));
    else
        std::memmove(items + to + 1, items + to, sizeof(Cy_SGNode*) * (from - to));
    items[to] = node;
    return true;
}

void Cy_SGNodeArray::Free()
{
    CyMemFree(items);
    // Destroy frees the array in DestroyChildren and the destructor calls Free again; the cleared
    // pointer keeps the block from being released twice.
    items = nullptr;
    capacity = count = 0;
}

Cy_SGContainerBaseNode::~Cy_SGContainerBaseNode()
{
    m_children.Free();
}
Cy_SGContainerNode::~Cy_SGContainerNode() = default;
Cy_SGScrollableContainerNode::~Cy_SGScrollableContainerNode() = default;

void Cy_SGContainerBaseNode::DestroyChildren()
{
    // Destroy of a child never reaches back into this list: the parent is
    // cleared first.
    for (int32_t i = 0; i < m_children.count; ++i) {
        Cy_SGNode* child = m_children.items[i];
        child->SetParent(nullptr);
        child->Destroy();
    }
    m_children.Free();
}

// The node must come from new and must not be used afterwards. Children go first, while this
// container is still whole.
void Cy_SGContainerBaseNode::Destroy()
{
    DestroyChildren();
    ReleaseOwnHandle();
    delete this;
}

// Children are told before the container does its own part; Linked, DeleteElementHandle and
// DisposeRefElement follow the same order.
void Cy_SGContainerBaseNode::UnLinked()
{
    for (int32_t i = 0; i < m_children.count; ++i)
        m_children.items[i]->UnLinked();
    Cy_SGNode::UnLinked();
}

void Cy_SGContainerBaseNode::Linked()
{
    for (int32_t i = 0; i < m_children.count; ++i)
        m_children.items[i]->Linked();
    Cy_SGNode::Linked();
}

void Cy_SGContainerBaseNode::DeleteElementHandle()
{
    for (int32_t i = 0; i < m_children.count; ++i)
        m_children.items[i]->DeleteElementHandle();
    Cy_SGNode::DeleteElementHandle();
}

void Cy_SGContainerBaseNode::DisposeRefElement()
{
    for (int32_t i = 0; i < m_children.count; ++i)
        m_children.items[i]->DisposeRefElement();
    Cy_SGNode::DisposeRefElement();
}

// Searches depth first, this node before its children, and returns the first match.
Cy_SGNode* Cy_SGContainerBaseNode::FindFromKeyElement(const Cy_SGElement* element)
{
    if (Cy_SGNode* self = Cy_SGNode::FindFromKeyElement(element))
        return self;
    for (int32_t i = 0; i < m_children.count; ++i) {
        if (Cy_SGNode* found = m_children.items[i]->FindFromKeyElement(element))
            return found;
    }
    return nullptr;
}

// Finds a direct child under the point, counting hits from the front: n of 0 is the topmost, 1 the
// one beneath it. Design mode lets invisible nodes be hit too.
Cy_SGNode* Cy_SGContainerBaseNode::HitTestChild(const Cy_Point& point, int n)
{
    const bool design = Cy_PlatformGlobal::GetDesignMode() != 0;
    if (!IsVisible() && !design)
        return nullptr;
    for (int32_t i = m_children.count - 1; i >= 0; --i) {
        Cy_SGNode* child = m_children.items[i];
        if (!child->IsVisible() && !design)
            continue;
        if (!child->GetElement())
            continue;
        Cy_Rect real;
        child->GetRealBoundRect(real, 0);
        // n drops only on a hit, since the right side is not evaluated when the point lies
        // outside.
        if (CySGContains(real, point) && n-- == 0)
            return child;
    }
    return nullptr;
}

namespace {

// Whether node is candidate or one of its ancestors: adopting it would
// make a ring.
bool IsSelfOrAncestor(const Cy_SGNode* node, const Cy_SGNode* candidate)
{
    for (const Cy_SGNode* n = candidate; n; n = n->GetParent()) {
        if (n == node)
            return true;
    }
    return false;
}

}  // namespace

int Cy_SGContainerBaseNode::AddChildNode(Cy_SGNode* child)
{
    return InsertChildNode(child, nullptr);
}

int Cy_SGContainerBaseNode::InsertChildNode(Cy_SGNode* child, Cy_SGNode* before)
{
    // These checks come before the child leaves its old parent, so a refused call changes nothing.
    if (!child || IsSelfOrAncestor(child, this))
        return -1;
    if (before && (before == child || m_children.IndexOf(before) < 0))
        return -1;
    // A node is in one child list only: it leaves the one it is in.
    if (Cy_SGNode* old = child->GetParent())
        old->UnlinkChildNode(child);
    // The index is looked up after the unlink, which may have shifted this same list. With A B C,
    // putting A before C leaves B C, finds C at 1 and gives B A C; the earlier index 2 would put A
    // last.
    const int32_t index = before ? m_children.IndexOf(before) : m_children.count;
    if (!m_children.Insert(index, child))
        return -1;
    child->SetParent(this);
    return 0;
}

// The child stays alive without a parent, and the caller now has charge of it.
int Cy_SGContainerBaseNode::UnlinkChildNode(Cy_SGNode* child)
{
    const int32_t index = m_children.IndexOf(child);
    if (index < 0)
        return -1;
    m_children.RemoveAt(index);
    child->SetParent(nullptr);
    return 0;
}

int Cy_SGContainerBaseNode::DelChildNode(Cy_SGNode* child)
{
    // Unlinking first proves that the node is a child here and clears its parent before it
    // destroys itself.
    if (UnlinkChildNode(child) != 0)
        return -1;
    child->Destroy();
    return 0;
}

int Cy_SGContainerBaseNode::MoveChild(int32_t from, int32_t to)
{
    if (from < 0 || to < 0 || from >= m_children.count || to >= m_children.count)
        return 0;
    // Must precede Move, after which the target slot holds the child itself. Taking the sibling's
    // z index keeps a sorted list sorted: 1 2 3 with the first moved last becomes 2 3 3.
    m_children.items[from]->SetZIndex(m_children.items[to]->GetZIndex());
    m_children.Move(from, to);
    return 1;
}

int Cy_SGContainerBaseNode::BringToFront(Cy_SGNode* child)
{
    const int32_t i = m_children.IndexOf(child);
    return i < 0 ? 0 : MoveChild(i, m_children.count - 1);
}

// One step towards the front is one index up; a child already last gives 0.
int Cy_SGContainerBaseNode::BringToPrev(Cy_SGNode* child)
{
    const int32_t i = m_children.IndexOf(child);
    return i < 0 || i == m_children.count - 1 ? 0 : MoveChild(i, i + 1);
}

int Cy_SGContainerBaseNode::SendToBack(Cy_SGNode* child)
{
    const int32_t i = m_children.IndexOf(child);
    return i <= 0 ? 0 : MoveChild(i, 0);
}

int Cy_SGContainerBaseNode::SendToNext(Cy_SGNode* child)
{
    const int32_t i = m_children.IndexOf(child);
    return i <= 0 ? 0 : MoveChild(i, i - 1);
}

// Places the child directly in front of reference. From A B C D, A against C moves 0 to 2 and
// gives B C A D, because taking A out shifts C down by one; D against A moves 3 to 1.
int Cy_SGContainerBaseNode::MoveToPrev(Cy_SGNode* child, Cy_SGNode* reference)
{
    const int32_t c = m_children.IndexOf(child);
    const int32_t r = m_children.IndexOf(reference);
    if (c < 0 || r < 0)
        return 0;
    if (c == r || c == r + 1)
        return 1;
    if (c < r)
        return MoveChild(c, r);
    return r + 1 >= m_children.count ? 1 : MoveChild(c, r + 1);
}

int Cy_SGContainerBaseNode::MoveToNext(Cy_SGNode* child, Cy_SGNode* reference)
{
    const int32_t c = m_children.IndexOf(child);
    const int32_t r = m_children.IndexOf(reference);
    if (c < 0 || r < 0)
        return 0;
    if (c == r)
        return 1;
    // Places the child directly behind reference. Taking out a child that stood before it shifts
    // reference down by one, hence r - 1: A against C in A B C D gives B A C D.
    return MoveChild(c, c < r ? r - 1 : r);
}

int Cy_SGContainerBaseNode::SetChildZIndex(Cy_SGNode* child, int32_t z)
{
    if (!child)
        return 0;
    child->SetZIndex(z);
    // Ascending order puts the highest z index last, where it is painted on top.
    std::sort(m_children.items, m_children.items + m_children.count,
              [](const Cy_SGNode* a, const Cy_SGNode* b) { return a->GetZIndex() < b->GetZIndex(); });
    return 1;
}

int Cy_SGContainerBaseNode::SetScale(int32_t percent)
{
    // Clamped before the comparison, so a negative percent on a scale of 0 counts as no change.
    percent = std::max(percent, 0);
    if (percent == m_scale)
        return 0;
    m_scale = percent;
    return 1;
}

void Cy_SGContainerBaseNode::PrepareMakeImage()
{
    for (int32_t i = 0; i < m_children.count; ++i)
        m_children.items[i]->PrepareMakeImage();
}

Cy_SGNode* Cy_SGContainerBaseNode::GetChild(int32_t index)
{
    return index < 0 || index >= m_children.count ? nullptr : m_children.items[index];
}

// The offset is stored as given, with no limit taken from the maximum size.
int Cy_SGScrollableContainerNode::SetScrollOffset(int32_t x, int32_t y)
{
    if (m_scrollX == x && m_scrollY == y)
        return 0;
    m_scrollX = x;
    m_scrollY = y;
    return 1;
}

int Cy_SGScrollableContainerNode::SetScrollableMaxSize(int32_t width, int32_t height)
{
    if (m_maxWidth == width && m_maxHeight == height)
        return 0;
    m_maxWidth = width;
    m_maxHeight = height;
    return 1;
}

}  // namespace lumrt
