// Scene-graph commands: the units of work that script, window and worker
// code hand to the pre-render thread, which alone changes the scene graphs
// and draws into and presents the windows' back buffers.
//
// A command names its target window (its receiver), the node it acts on
// (null for window-level commands, the parent for tree edits) and a delay
// type by which the pre-render loop drops superseded work: 1 a refresh of
// the window's dirty rectangle, 2 a resize of its back buffer, 10 the
// window's destroy hand-shake, 0 anything else. Execute runs the command
// and destroys it; the loop relies on that. Each class's static
// ExecuteCommand performs the same change at once on the calling thread.
//
// Every command is one block of the runtime's shared heap (CyMemAlloc),
// taken through the command records' pool by the family's operator new and
// given back through its operator delete, so any library of the runtime
// may make one and the pre-render thread free it (or CyMemFree, after the
// destructor).
// Every class has its destructor out of line as its first virtual: the
// virtual tables are emitted here once, and exported with the class.
// A command counts its receiver window while it lives (Cy_SGReceiverRefs),
// and carries the link its queue threads it by.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/prerender/Cy_CommandList.h"
#include "lumv8base/core/Cy_SingleEvent.h"

#include <cstddef>
#include <cstdint>
#include <new>

namespace lumrt {

class Cy_Window;
class Cy_SceneGraph;
class Cy_SGNode;

class LUMRT_API Cy_SGCommand {
public:
    explicit Cy_SGCommand(Cy_Window* receiver = nullptr, Cy_SGNode* node = nullptr);
    virtual ~Cy_SGCommand();
    Cy_SGCommand(const Cy_SGCommand&) = delete;
    Cy_SGCommand& operator=(const Cy_SGCommand&) = delete;

    // Performs the command and destroys it; the base only destroys it.
    virtual int Execute();
    virtual int DelayType();
    virtual Cy_Window* GetReceiver();
    // 1 when the command has a target window.
    virtual int IsExistReceiver();

    // 1 when the target window has begun to close. The pre-render loop
    // learns of windows only through their commands, so it asks here.
    int IsReceiverClosing();
    Cy_SGNode* GetNode() const { return m_node; }

    // Hands the command to the pre-render manager (its Request): 0 queued,
    // -1 without receiver (the command stays the caller's).
    static int RequestToPreRander(Cy_SGCommand* command);

    static void* operator new(size_t size);
    static void* operator new(size_t size, const std::nothrow_t&) noexcept;
    // Sized: the virtual destructor passes the size of the command's own
    // class, which the pool files the block under.
    static void operator delete(void* block, size_t size) noexcept;
    // A constructor that throws after a nothrow new: the block goes back to
    // the heap.
    static void operator delete(void* block, const std::nothrow_t&) noexcept;

    // What the pre-render queues link the command by while it is queued:
    // a request allocates nothing besides the command itself.
    Cy_CommandNodeT<Cy_SGCommand> queueNode{this, nullptr};

protected:
    Cy_Window* m_receiver;
    Cy_SGNode* m_node;
};

// Renders the target window's accumulated dirty rectangle through its
// scene graph.
class LUMRT_API Cy_SGCMD_RefreshDirtyRect : public Cy_SGCommand {
public:
    explicit Cy_SGCMD_RefreshDirtyRect(Cy_SceneGraph* graph);
    ~Cy_SGCMD_RefreshDirtyRect() override;
    int Execute() override;
    int DelayType() override { return 1; }
    static int ExecuteCommand(Cy_SceneGraph* graph);

private:
    Cy_SceneGraph* m_graph;
};

// Paints a given rectangle, dirty or not, leaving the dirty rectangle.
class LUMRT_API Cy_SGCMD_Refresh : public Cy_SGCommand {
public:
    Cy_SGCMD_Refresh(Cy_SceneGraph* graph, const Cy_Rect& rect);
    ~Cy_SGCMD_Refresh() override;
    int Execute() override;
    static int ExecuteCommand(Cy_SceneGraph* graph, const Cy_Rect& rect);

private:
    Cy_SceneGraph* m_graph;
    Cy_Rect m_rect;
};

// Resizes the target window's back buffer, attaches its painter again and
// renders the whole window.
class LUMRT_API Cy_SGCMD_ResizeWindowImageBitmap : public Cy_SGCommand {
public:
    Cy_SGCMD_ResizeWindowImageBitmap(Cy_SceneGraph* graph, int32_t width, int32_t height);
    ~Cy_SGCMD_ResizeWindowImageBitmap() override;
    int Execute() override;
    int DelayType() override { return 2; }
    // -1 without a painter, else 0.
    static int ExecuteCommand(Cy_Window* window, Cy_SceneGraph* graph, int32_t width, int32_t height);

private:
    Cy_SceneGraph* m_graph;
    int32_t m_width;
    int32_t m_height;
};

// The window's destroy hand-shake: the loop purges the window's commands
// and signals the event; the requester, waiting for it, destroys the
// command itself.
class LUMRT_API Cy_SGCMD_DestroyWindow : public Cy_SGCommand {
public:
    explicit Cy_SGCMD_DestroyWindow(Cy_Window* window);
    ~Cy_SGCMD_DestroyWindow() override;
    int DelayType() override { return 10; }
    virtual Cy_SingleEvent* GetDestroyEvent() { return &m_destroyEvent; }
    static int ExecuteCommand(Cy_Window*) { return 0; }

private:
    Cy_SingleEvent m_destroyEvent;
};

// Presents the target window's back buffer: the paint rectangle of an
// ordinary window, the whole buffer of a layered one.
class LUMRT_API Cy_SGCMD_DrawWindowImageBitmap : public Cy_SGCommand {
public:
    Cy_SGCMD_DrawWindowImageBitmap(Cy_Window* window, const Cy_Rect& paint);
    ~Cy_SGCMD_DrawWindowImageBitmap() override;
    int Execute() override;
    // -1 without a painter, else 0.
    static int ExecuteCommand(Cy_Window* window, const Cy_Rect& paint);

private:
    Cy_Rect m_paint;
};

// Kept for the interface; does nothing and answers -1.
class LUMRT_API Cy_SGCMD_GetWindowBitmap : public Cy_SGCommand {
public:
    explicit Cy_SGCMD_GetWindowBitmap(Cy_Window* window) : Cy_SGCommand(window) {}
    ~Cy_SGCMD_GetWindowBitmap() override;
    int Execute() override;
    static int ExecuteCommand(Cy_Window*) { return -1; }
};

}  // namespace lumrt
