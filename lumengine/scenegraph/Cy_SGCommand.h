// Scene-graph commands: the units of work that window and script code hand
// to the pre-render thread, which alone draws into and presents the
// windows' back buffers.
//
// A command names its target window (its receiver) and a delay type by
// which the pre-render loop drops superseded work: 1 a refresh of the
// window's dirty rectangle, 2 a resize of its back buffer, 10 the window's
// destroy hand-shake, 0 anything else. Execute runs the command and
// destroys it; the loop relies on that. Commands are made with new and
// destroyed through the virtual destructor, from any library of the
// runtime.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumv8base/core/Cy_SingleEvent.h"

#include <cstdint>

namespace lumrt {

class Cy_Window;
class Cy_SceneGraph;

class LUMRT_API Cy_SGCommand {
public:
    explicit Cy_SGCommand(Cy_Window* receiver = nullptr) : m_receiver(receiver) {}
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

    // Hands the command to the pre-render manager (its Request).
    static int RequestToPreRander(Cy_SGCommand* command);

protected:
    Cy_Window* m_receiver;
};

// Renders the target window's accumulated dirty rectangle through its
// scene graph.
class LUMRT_API Cy_SGCMD_RefreshDirtyRect : public Cy_SGCommand {
public:
    explicit Cy_SGCMD_RefreshDirtyRect(Cy_SceneGraph* graph);
    int Execute() override;
    int DelayType() override { return 1; }

private:
    Cy_SceneGraph* m_graph;
};

// Resizes the target window's back buffer, attaches its painter again and
// renders the whole window.
class LUMRT_API Cy_SGCMD_ResizeWindowImageBitmap : public Cy_SGCommand {
public:
    Cy_SGCMD_ResizeWindowImageBitmap(Cy_SceneGraph* graph, int32_t width, int32_t height);
    int Execute() override;
    int DelayType() override { return 2; }
    // -1 without a painter, else 0.
    int ExecuteCommand(Cy_Window* window, int32_t width, int32_t height);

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
    int DelayType() override { return 10; }
    Cy_SingleEvent* GetDestroyEvent() { return &m_destroyEvent; }

private:
    Cy_SingleEvent m_destroyEvent;
};

// Presents the target window's back buffer: the paint rectangle of an
// ordinary window, the whole buffer of a layered one.
class LUMRT_API Cy_SGCMD_DrawWindowImageBitmap : public Cy_SGCommand {
public:
    Cy_SGCMD_DrawWindowImageBitmap(Cy_Window* window, const Cy_Rect& paint);
    int Execute() override;

private:
    Cy_Rect m_paint;
};

}  // namespace lumrt
