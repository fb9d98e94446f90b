// The tree, z-order and geometry commands: the shape every node operation
// shares (refuse, lock, change, grow the dirty rectangle) applied to each.
#include "lumengine/scenegraph/Cy_SGNodeCommands.h"

#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"

namespace lumrt {

namespace {

// Grows the graph's dirty rectangle by the node's real bound rectangle
// with its update extents (shadow, overflowing children).
// Every caller holds the graph's lock.
void Dirty(Cy_SceneGraph* graph, Cy_SGNode* node)
{
    Cy_Rect real;
    node->GetRealBoundRect(real, 1);
    graph->ExpendDirtyRectHeld(real);
}

// The parent a tree or z-order edit works on: the given one, else the
// root; null when the given one has no child list.
Cy_SGNode* EditParent(Cy_SceneGraph* graph, Cy_SGNode* parent)
{
    if (!parent)
        return graph->GetRoot();
    return parent->IsContainer() ? parent : nullptr;
}

// Expects a child its parent has already released. UnLinked is called only when the pool accepts
// the child (0), so the notice always matches a real move.
void ParkInPool(Cy_SceneGraph* graph, Cy_SGNode* child)
{
    if (graph->GetUnlinkedPool()->AddChildNode(child) == 0)
        child->UnLinked();
}

// Takes the child out of the unlinked pool when it lies there.
void TakeFromPool(Cy_SceneGraph* graph, Cy_SGNode* child)
{
    // A child whose parent is some other node, or none, is left alone. The && keeps Linked from
    // being called unless the pool really gave the child up.
    Cy_SGNode* pool = graph->GetUnlinkedPool();
    if (child->GetParent() == pool && pool->UnlinkChildNode(child) == 0)
        child->Linked();
}

// Shared body of the add and insert commands; before is looked at only when insert is true. It
// answers -1 for a null graph, a null child or a parent without a child list, and 0 in every other
// case, even when the target turns the child down.
int AddOrInsert(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child, Cy_SGNode* before, bool insert)
{
    if (!graph || !child)
        return -1;
    // The null checks come first because the lock itself belongs to the graph. From here to the
    // return, the root, the pool and the child lists are used under it.
    plat::CriticalSectionLock lock(graph->GetLock());
    Cy_SGNode* target = EditParent(graph, parent);
    if (!target)
        return -1;
    // Refused before anything moves: the child stays where it was.
    if (insert && (!target->GetChildren() || target->GetChildren()->IndexOf(before) < 0 || before == child))
        return 0;
    // TakeFromPool decides by the child's present parent, so it has to run before the add gives
    // the child a new one.
    TakeFromPool(graph, child);
    const int added = insert ? target->InsertChildNode(child, before) : target->AddChildNode(child);
    // Dirtied after the add, since the window rectangle is worked out through the new parents. A
    // child that was turned down has no new place to repaint.
    if (added == 0)
        Dirty(graph, child);
    return 0;
}

}  // namespace

// A null graph is accepted here and gives a null receiver window; the refusal comes later, when
// ExecuteCommand answers -1.
Cy_SGNodeCommand::Cy_SGNodeCommand(Cy_SceneGraph* graph, Cy_SGNode* node)
    : Cy_SGCommand(graph ? graph->GetWindow() : nullptr, node), m_graph(graph)
{
}

Cy_SGNodeCommand::~Cy_SGNodeCommand() = default;

// The argument is worked out before the call, so the operation is over and its lock released when
// the command goes. Commands must therefore come from new, and an Execute may touch no member
// after Finish. The result is a by-value parameter and outlives the object.
int Cy_SGNodeCommand::Finish(int result)
{
    delete this;
    return result;
}

// Tree edits.

Cy_SGCMD_AddNode::Cy_SGCMD_AddNode(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child)
    : Cy_SGNodeCommand(graph, parent), m_child(child)
{
}
Cy_SGCMD_AddNode::~Cy_SGCMD_AddNode() = default;

// Static, so the edit can also run directly, without a command object; Execute passes the stored
// arguments to the same function.
int Cy_SGCMD_AddNode::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child)
{
    return AddOrInsert(graph, parent, child, nullptr, false);
}

// The command no longer exists when this returns, so the caller must drop its pointer.
int Cy_SGCMD_AddNode::Execute()
{
    return Finish(ExecuteCommand(m_graph, m_node, m_child));
}

Cy_SGCMD_InsertNode::Cy_SGCMD_InsertNode(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child,
                                         Cy_SGNode* before)
    : Cy_SGNodeCommand(graph, parent), m_child(child), m_before(before)
{
}
Cy_SGCMD_InsertNode::~Cy_SGCMD_InsertNode() = default;

// The child goes in relative to before, which must already be a child of the target and differ
// from child; otherwise the answer is 0 and nothing moves.
int Cy_SGCMD_InsertNode::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child,
                                        Cy_SGNode* before)
{
    return AddOrInsert(graph, parent, child, before, true);
}

int Cy_SGCMD_InsertNode::Execute()
{
    return Finish(ExecuteCommand(m_graph, m_node, m_child, m_before));
}

Cy_SGCMD_UnlinkNode::Cy_SGCMD_UnlinkNode(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child)
    : Cy_SGNodeCommand(graph, parent), m_child(child)
{
}
Cy_SGCMD_UnlinkNode::~Cy_SGCMD_UnlinkNode() = default;

// An unlinked child is not destroyed: it moves to the graph's unlinked pool, from which a later
// add or insert takes it back.
int Cy_SGCMD_UnlinkNode::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child)
{
    if (!graph || !child)
        return -1;
    plat::CriticalSectionLock lock(graph->GetLock());
    // Must come before the unlink: the rectangle is found by walking up the child's parents, and
    // that chain is cut afterwards.
    Dirty(graph, child);
    Cy_SGNode* target = EditParent(graph, parent);
    if (!target)
        return -1;
    // Without the second test, a child unlinked from the pool itself would be put straight back
    // into it.
    if (target->UnlinkChildNode(child) == 0 && target != graph->GetUnlinkedPool())
        ParkInPool(graph, child);
    return 0;
}

int Cy_SGCMD_UnlinkNode::Execute()
{
    return Finish(ExecuteCommand(m_graph, m_node, m_child));
}

Cy_SGCMD_DelNode::Cy_SGCMD_DelNode(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child)
    : Cy_SGNodeCommand(graph, parent), m_child(child)
{
}
Cy_SGCMD_DelNode::~Cy_SGCMD_DelNode() = default;

int Cy_SGCMD_DelNode::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child)
{
    if (!graph || !child)
        return -1;
    plat::CriticalSectionLock lock(graph->GetLock());
    // The child is measured while it still has its parents; nothing here reads it after the
    // delete.
    Dirty(graph, child);
    Cy_SGNode* target = EditParent(graph, parent);
    if (!target)
        return -1;
    // A child that was unlinked earlier lies in the pool, not under the given parent, so a -1 from
    // the target leads to a second try there.
    if (target->DelChildNode(child) == -1)
        graph->GetUnlinkedPool()->DelChildNode(child);
    return 0;
}

int Cy_SGCMD_DelNode::Execute()
{
    return Finish(ExecuteCommand(m_graph, m_node, m_child));
}

// Z order.

int CySGExecuteZOrder(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGZMove move, Cy_SGNode* child,
                      Cy_SGNode* reference, int32_t z)
{
    // Only these two moves place the child relative to another node, so only they need reference.
    // The others ignore it, and z counts for SetZIndex alone.
    const bool paired = move == Cy_SGZMove::MoveToPrev || move == Cy_SGZMove::MoveToNext;
    if (!graph || !child || (paired && !reference))
        return -1;
    plat::CriticalSectionLock lock(graph->GetLock());
    // A node without a child list answers 0 through its base moves.
    Cy_SGNode* target = parent ? parent : graph->GetRoot();
    // Stays 0 for a move value outside the switch, which then changes nothing and dirties nothing.
    int changed = 0;
    switch (move) {
    case Cy_SGZMove::BringToFront: changed = target->BringToFront(child); break;
    case Cy_SGZMove::BringToPrev: changed = target->BringToPrev(child); break;
    case Cy_SGZMove::SendToBack: changed = target->SendToBack(child); break;
    case Cy_SGZMove::SendToNext: changed = target->SendToNext(child); break;
    case Cy_SGZMove::MoveToPrev: changed = target->MoveToPrev(child, reference); break;
    case Cy_SGZMove::MoveToNext: changed = target->MoveToNext(child, reference); break;
    case Cy_SGZMove::SetZIndex: changed = target->SetChildZIndex(child, z); break;
    }
    // One call is enough, unlike in the geometry commands: restacking leaves the child's rectangle
    // where it was.
    if (changed)
        Dirty(graph, child);
    return 0;
}

Cy_SGZOrderCommand::Cy_SGZOrderCommand(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGZMove move,
                                       Cy_SGNode* child, Cy_SGNode* reference, int32_t z)
    : Cy_SGNodeCommand(graph, parent), m_move(move), m_child(child), m_reference(reference), m_z(z)
{
}
Cy_SGZOrderCommand::~Cy_SGZOrderCommand() = default;

// Serves every z-order class; the move stored by the constructor picks the operation.
int Cy_SGZOrderCommand::Execute()
{
    return Finish(CySGExecuteZOrder(m_graph, m_node, m_move, m_child, m_reference, m_z));
}

// The header only declares these destructors, so each z-order class needs its definition here. A
// new move also needs an enum value and a case in CySGExecuteZOrder.
Cy_SGCMD_BringToFront::~Cy_SGCMD_BringToFront() = default;
Cy_SGCMD_BringToPrev::~Cy_SGCMD_BringToPrev() = default;
Cy_SGCMD_SendToBack::~Cy_SGCMD_SendToBack() = default;
Cy_SGCMD_SendToNext::~Cy_SGCMD_SendToNext() = default;
Cy_SGCMD_MoveToPrev::~Cy_SGCMD_MoveToPrev() = default;
Cy_SGCMD_MoveToNext::~Cy_SGCMD_MoveToNext() = default;
Cy_SGCMD_SetZIndex::~Cy_SGCMD_SetZIndex() = default;

// Geometry.

namespace {

// Moves the node to rect (normalised), dirtying old and new places, when
// it differs from the present one.
int MoveNode(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_Rect& rect, bool resize)
{
    // The old place has to be recorded before the rectangle changes, or the area the node leaves
    // would not be repainted.
    Dirty(graph, node);
    node->SetBoundRect(CySGNormalize(rect));
    // The kind test is what makes the cast valid. A plain move passes resize as false, since the
    // shadow's size does not change. The rebuild comes before the second Dirty, which measures the
    // node with its shadow.
    if (resize && node->GetKind() == NODE_CONTROL)
        static_cast<Cy_SGControlNode*>(node)->RebuildShadow();
    Dirty(graph, node);
    return 0;
}

// Adds in 64 bits, so 2000000000 + 2000000000 gives 4000000000 instead of overflowing; Edge then
// brings it back into range.
int64_t Far(int32_t a, int32_t b)
{
    return static_cast<int64_t>(a) + b;
}

// Clamps to the nearest 32-bit limit, so an edge too far out stops there instead of wrapping to
// the other side.
int32_t Edge(int64_t v)
{
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}

}  // namespace

Cy_SGCMD_SetArea::Cy_SGCMD_SetArea(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_Rect& rect)
    : Cy_SGNodeCommand(graph, node), m_rect(rect)
{
}
Cy_SGCMD_SetArea::~Cy_SGCMD_SetArea() = default;

int Cy_SGCMD_SetArea::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_Rect& rect)
{
    if (!graph || !node)
        return -1;
    plat::CriticalSectionLock lock(graph->GetLock());
    // Setting the same area again asks for no repaint.
    if (node->GetBoundRect() == rect)
        return 0;
    Dirty(graph, node);
    // The rectangle is passed on as given, without the edge swap that MoveNode applies.
    node->SetBoundRect(rect);
    Dirty(graph, node);
    return 0;
}

int Cy_SGCMD_SetArea::Execute()
{
    return Finish(ExecuteCommand(m_graph, m_node, m_rect));
}

Cy_SGCMD_SetPosition::Cy_SGCMD_SetPosition(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t x, int32_t y)
    : Cy_SGNodeCommand(graph, node), m_x(x), m_y(y)
{
}
Cy_SGCMD_SetPosition::~Cy_SGCMD_SetPosition() = default;

int Cy_SGCMD_SetPosition::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t x, int32_t y)
{
    if (!graph || !node)
        return -1;
    plat::CriticalSectionLock lock(graph->GetLock());
    const Cy_Rect b = node->GetBoundRect();
    if (b.left == x && b.top == y)
        return 0;
    // The size is taken in 64 bits because the edges may lie further apart than 32 bits can hold.
    // With {10, 20, 110, 70} moved to 50, 60, width 100 and height 50 are kept and the result is
    // {50, 60, 150, 110}.
    const int64_t width = static_cast<int64_t>(b.right) - b.left;
    const int64_t height = static_cast<int64_t>(b.bottom) - b.top;
    return MoveNode(graph, node, {x, y, Edge(x + width), Edge(y + height)}, false);
}

int Cy_SGCMD_SetPosition::Execute()
{
    return Finish(ExecuteCommand(m_graph, m_node, m_x, m_y));
}

Cy_SGCMD_SetSize::Cy_SGCMD_SetSize(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t width, int32_t height)
    : Cy_SGNodeCommand(graph, node), m_width(width), m_height(height)
{
}
Cy_SGCMD_SetSize::~Cy_SGCMD_SetSize() = default;

int Cy_SGCMD_SetSize::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t width, int32_t height)
{
    if (!graph || !node)
        return -1;
    plat::CriticalSectionLock lock(graph->GetLock());
    const Cy_Rect b = node->GetBoundRect();
    if (static_cast<int64_t>(b.right) - b.left == width && static_cast<int64_t>(b.bottom) - b.top == height)
        return 0;
    // The top-left corner is held and the far edges move. A negative size is allowed: left 100
    // with width -30 gives a right edge of 70, which MoveNode normalises to left 70, right 100.
    return MoveNode(graph, node, {b.left, b.top, Edge(Far(b.left, width)), Edge(Far(b.top, height))}, true);
}

int Cy_SGCMD_SetSize::Execute()
{
    return Finish(ExecuteCommand(m_graph, m_node, m_width, m_height));
}

}  // namespace lumrt
