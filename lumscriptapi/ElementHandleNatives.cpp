// The element-handle natives of creation and the tree: nodes made for a
// window, registered under a handle drawn from their address, given ids,
// and linked into, out of and removed from the tree by commands queued to
// the pre-render thread.
//
// A node's state, as these natives drive it:
//   created    registered, in no tree (drawn nowhere);
//   linked     __appendElementHandle or __insertElementHandle;
//   unlinked   __unlinkElementHandle: parked in the holder of unlinked
//              nodes, handle kept, may be linked again;
//   destroyed  __destroyElementHandle: a linked node's handles leave the
//              map at once; an unlinked node keeps its entries until the
//              pre-render thread frees it, but no native reaches it from
//              the call on (see Conventions/Cy_NativeTargets.h).
// The flags changed at once (linked state, element references, handle
// entries) change here on the script thread before the command is posted.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumscriptapi/Entry/Cy_NativeFamilies.h"

#include "lumengine/scenegraph/Cy_SGCanvasNode.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGInputNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/scenegraph/Cy_SGNodeCommands.h"
#include "lumengine/scenegraph/Cy_SGScriptElement.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/sync/CriticalSection.h"

#include <new>
#include <utility>

namespace lumrt {

namespace {

constexpr int kCreateArguments = 6;

int32_t Wrapping(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Registers the node and sets what every create native gives it; the
// handle, or 0 (the node is deleted again) when the map takes no entry.
int32_t RegisterElementNode(const Cy_NativeArgs& args, Cy_SGNode* node)
{
    const int32_t handle = CyRegisterElementNode(node);
    if (!handle) {
        delete node;
        return 0;
    }
    const int32_t left = CyArgInt(args, 2);
    const int32_t top = CyArgInt(args, 3);
    const int32_t width = CyArgInt(args, 4);
    const int32_t height = CyArgInt(args, 5);
    // Negative sizes count as 0 before the rectangle is ordered, so it
    // never turns over.
    const Cy_Rect bound{left, top, Wrapping(left, width < 0 ? 0 : width), Wrapping(top, height < 0 ? 0 : height)};
    v8::Local<v8::Value> element = args[0];
    node->SetElement(element->IsObject() ? CySGMakeElement(element) : nullptr);
    node->SetBoundRect(CySGNormalize(bound));
    node->SetElementHandle(handle);
    node->SetWindow(CyFindWindow(CyArgInt(args, 1)));
    return handle;
}

template <class Node>
void CreatePlain(const Cy_NativeArgs& args)
{
    if (args.Length() < kCreateArguments)
        return;
    Cy_SGNode* node = new (std::nothrow) Node;
    if (!node)
        return;
    if (const int32_t handle = RegisterElementNode(args, node))
        CyResultInt(args, handle);
}

// The scene graph of the node's window, which every tree command names
// as its receiver; null for a node bound to no window.
Cy_SceneGraph* GraphOf(Cy_SGNode* node)
{
    Cy_Window* window = node->GetWindow();
    return window ? &window->scene : nullptr;
}

// The pre-render thread edits a window's tree under its graph's lock (a
// child array may grow and move meanwhile), so a walk of a node's subtree
// from here, marking it linked or unlinked or letting its handles go,
// holds that lock too. A node bound to no window is in no tree.
template <class Walk>
void WalkSubtree(Cy_SGNode* node, Walk walk)
{
    if (Cy_SceneGraph* graph = GraphOf(node)) {
        plat::CriticalSectionLock lock(graph->GetLock());
        walk();
        return;
    }
    walk();
}

// Queues the command; one the queue refuses (no receiver window) stays
// ours and goes.
void Post(Cy_SGCommand* command)
{
    if (command && Cy_SGCommand::RequestToPreRander(command) != 0)
        delete command;
}

// The delete of a node: the scene graph's own delete frees only a node
// that its parent or the holder of unlinked nodes holds, so a node never
// appended would stay allocated for good. This runs behind every command
// queued before it (an append of the node among them) and, when nothing
// holds the node by then, frees it itself. Dropped unexecuted (its window
// closing purges it), it still frees a node nothing holds: the window's
// teardown frees only what its scene holds.
class Cy_SGCMD_DestroyElementNode : public Cy_SGNodeCommand {
public:
    Cy_SGCMD_DestroyElementNode(Cy_SceneGraph* graph, Cy_SGNode* parent, Cy_SGNode* child)
        : Cy_SGNodeCommand(graph, parent), m_child(child)
    {
    }
    ~Cy_SGCMD_DestroyElementNode() override
    {
        if (!m_ran && !m_child->GetParent())
            m_child->Destroy();
    }
    int Execute() override
    {
        m_ran = true;
        if (m_child->GetParent())
            return Finish(Cy_SGCMD_DelNode::ExecuteCommand(m_graph, m_node, m_child));
        m_child->Destroy();
        return Finish(0);
    }

private:
    Cy_SGNode* m_child;
    bool m_ran = false;
};

// Records every node of the subtree that keeps its handle after a destroy
// (those unlinked), so no native reaches them while the pre-render thread
// frees them.
void ForgetSubtree(Cy_SGNode* node)
{
    if (node->IsUnlinked() && node->GetElementHandle())
        CyForgetDestroyedElementNode(node->GetElementHandle(), node);
    if (!node->IsContainer())
        return;
    if (Cy_SGNodeArray* children = node->GetChildren())
        for (int32_t i = 0; i < children->count; ++i)
            if (children->items[i])
                ForgetSubtree(children->items[i]);
}

}  // namespace

void CyNative_createElementHandle(const Cy_NativeArgs& args)
{
    CreatePlain<Cy_SGNode>(args);
}

void CyNative_createTextElementHandle(const Cy_NativeArgs& args)
{
    CreatePlain<Cy_SGTextNode>(args);
}

void CyNative_createContainerElementHandle(const Cy_NativeArgs& args)
{
    CreatePlain<Cy_SGContainerNode>(args);
}

void CyNative_createScrollableContainerElementHandle(const Cy_NativeArgs& args)
{
    CreatePlain<Cy_SGScrollableContainerNode>(args);
}

// The three control natives make the same node.
void CyNative_createControlElementHandle(const Cy_NativeArgs& args)
{
    CreatePlain<Cy_SGControlNode>(args);
}

void CyNative_createScrollableControlElementHandle(const Cy_NativeArgs& args)
{
    CreatePlain<Cy_SGControlNode>(args);
}

void CyNative_createSimpleControlElementHandle(const Cy_NativeArgs& args)
{
    CreatePlain<Cy_SGControlNode>(args);
}

void CyNative_createTableElementHandle(const Cy_NativeArgs& args)
{
    CreatePlain<Cy_SGTableControlNode>(args);
}

void CyNative_createImageElementHandle(const Cy_NativeArgs& args)
{
    if (args.Length() < kCreateArguments)
        return;
    auto* node = new (std::nothrow) Cy_SGImageNode;
    if (!node)
        return;
    const int32_t handle = RegisterElementNode(args, node);
    if (!handle)
        return;
    if (args.Length() > kCreateArguments)
        node->SetStretch(CyArgFlag(args, 6));
    CyResultInt(args, handle);
}

void CyNative_createInputElementHandle(const Cy_NativeArgs& args)
{
    if (args.Length() < kCreateArguments)
        return;
    auto* node = new (std::nothrow) Cy_SGInputNode;
    if (!node)
        return;
    const int32_t handle = RegisterElementNode(args, node);
    if (!handle)
        return;
    Cy_InputContext& context = node->Context();
    context.SetClientRect(CyArgInt(args, 4), CyArgInt(args, 5));
    context.SetUseMultiline(CyArgFlag(args, 6) ? 1 : 0);
    context.InitIMEController();
    context.SetMaskEdit(CyArgFlag(args, 7) ? 1 : 0);
    CyResultInt(args, handle);
}

void CyNative_createCanvasElementHandle(const Cy_NativeArgs& args)
{
    if (args.Length() < kCreateArguments)
        return;
    auto* node = new (std::nothrow) Cy_SGCanvasNode;
    if (!node)
        return;
    // The canvas buffer takes the sizes as given, before registration.
    node->Init(CyArgInt(args, 4), CyArgInt(args, 5));
    if (const int32_t handle = RegisterElementNode(args, node))
        CyResultInt(args, handle);
}

void CyNative_setElementHandleId(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = args.Length() < 2 ? nullptr : CyFindElementNode(CyArgInt(args, 0));
    if (!node || node->GetKind() != NODE_CONTROL) {
        CyResultFlag(args, false);
        return;
    }
    node->SetElementId(CyArgText(args, 1));
    CyResultFlag(args, true);
}

void CyNative_appendElementHandle(const Cy_NativeArgs& args)
{
    if (args.Length() < 2) {
        CyResultFlag(args, false);
        return;
    }
    // An unregistered parent is no error: the root takes the child.
    Cy_SGNode* parent = CyFindElementNode(CyArgInt(args, 0));
    Cy_SGNode* child = CyFindElementNode(CyArgInt(args, 1));
    if (!child) {
        CyResultFlag(args, false);
        return;
    }
    WalkSubtree(child, [child] { child->Linked(); });
    Post(new (std::nothrow) Cy_SGCMD_AddNode(GraphOf(child), parent, child));
    CyResultFlag(args, true);
}

void CyNative_insertElementHandle(const Cy_NativeArgs& args)
{
    Cy_SGNode* parent = CyFindElementNode(CyArgInt(args, 0));
    Cy_SGNode* child = CyFindElementNode(CyArgInt(args, 1));
    Cy_SGNode* before = CyFindElementNode(CyArgInt(args, 2));
    if (!child) {
        CyResultFlag(args, false);
        return;
    }
    WalkSubtree(child, [child] { child->Linked(); });
    Post(new (std::nothrow) Cy_SGCMD_InsertNode(GraphOf(child), parent, child, before));
    CyResultFlag(args, true);
}

void CyNative_unlinkElementHandle(const Cy_NativeArgs& args)
{
    Cy_SGNode* parent = CyFindElementNode(CyArgInt(args, 0));
    Cy_SGNode* child = CyFindElementNode(CyArgInt(args, 1));
    if (!child) {
        CyResultFlag(args, false);
        return;
    }
    WalkSubtree(child, [child] { child->UnLinked(); });
    Post(new (std::nothrow) Cy_SGCMD_UnlinkNode(GraphOf(child), parent, child));
    CyResultFlag(args, true);
}

void CyNative_destroyElementHandle(const Cy_NativeArgs& args)
{
    Cy_SGNode* parent = CyFindElementNode(CyArgInt(args, 0));
    Cy_SGNode* child = CyFindElementNode(CyArgInt(args, 1));
    if (!child) {
        CyResultFlag(args, false);
        return;
    }
    Cy_SceneGraph* graph = GraphOf(child);
    WalkSubtree(child, [child, graph] {
        child->DisposeRefElement();
        child->DeleteElementHandle();
        if (graph)
            ForgetSubtree(child);
    });
    if (!graph) {
        // Bound to no window, the node was never in a tree and no command
        // can name it: it goes now.
        child->Destroy();
        CyResultFlag(args, true);
        return;
    }
    auto* command = new (std::nothrow) Cy_SGCMD_DestroyElementNode(graph, parent, child);
    if (command && Cy_SGCommand::RequestToPreRander(command) != 0) {
        // A closing window refuses it: the window's teardown frees what
        // its scene holds, the command a node nothing holds.
        delete command;
    }
    CyResultFlag(args, true);
}

}  // namespace lumrt
