// The command base (its heap, its counted receiver, its defaults) and the
// window-level commands: refresh, repaint of a rectangle, back-buffer
// resize, destroy hand-shake and presentation.
#include "lumengine/scenegraph/Cy_SGCommand.h"

#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/prerender/Cy_CommandPool.h"
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/scenegraph/Cy_SGReceiverRefs.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"
#include "lumengine/window/Cy_Window.h"
#include "lummem/CyMem.h"

namespace lumrt {

void* Cy_SGCommand::operator new(size_t size)
{
    if (void* block = CyCommandPoolAlloc(size))
        return block;
    throw std::bad_alloc();
}

void* Cy_SGCommand::operator new(size_t size, const std::nothrow_t&) noexcept
{
    return CyCommandPoolAlloc(size);
}

void Cy_SGCommand::operator delete(void* block, size_t size) noexcept
{
    CyCommandPoolFree(block, size);
}

void Cy_SGCommand::operator delete(void* block, const std::nothrow_t&) noexcept
{
    CyMemFree(block);
}

Cy_SGCommand::Cy_SGCommand(Cy_Window* receiver, Cy_SGNode* node) : m_receiver(receiver), m_node(node)
{
    CySGRetainReceiver(m_receiver);
}

Cy_SGCommand::~Cy_SGCommand()
{
    CySGReleaseReceiver(m_receiver);
}

int Cy_SGCommand::Execute()
{
    delete this;
    return 0;
}

int Cy_SGCommand::DelayType()
{
    return 0;
}

Cy_Window* Cy_SGCommand::GetReceiver()
{
    return m_receiver;
}

int Cy_SGCommand::IsExistReceiver()
{
    return GetReceiver() ? 1 : 0;
}

int Cy_SGCommand::IsReceiverClosing()
{
    Cy_Window* window = GetReceiver();
    return window && window->closing.load() ? 1 : 0;
}

int Cy_SGCommand::RequestToPreRander(Cy_SGCommand* command)
{
    return Cy_PreRenderManager::GetManager()->Request(command);
}

Cy_SGCMD_RefreshDirtyRect::Cy_SGCMD_RefreshDirtyRect(Cy_SceneGraph* graph)
    : Cy_SGCommand(graph ? graph->GetWindow() : nullptr), m_graph(graph)
{
}

Cy_SGCMD_RefreshDirtyRect::~Cy_SGCMD_RefreshDirtyRect() = default;

int Cy_SGCMD_RefreshDirtyRect::ExecuteCommand(Cy_SceneGraph* graph)
{
    return graph ? graph->PreRenderDirtyRect() : -1;
}

int Cy_SGCMD_RefreshDirtyRect::Execute()
{
    const int result = ExecuteCommand(m_graph);
    delete this;
    return result;
}

Cy_SGCMD_Refresh::Cy_SGCMD_Refresh(Cy_SceneGraph* graph, const Cy_Rect& rect)
    : Cy_SGCommand(graph ? graph->GetWindow() : nullptr), m_graph(graph), m_rect(rect)
{
}

Cy_SGCMD_Refresh::~Cy_SGCMD_Refresh() = default;

int Cy_SGCMD_Refresh::ExecuteCommand(Cy_SceneGraph* graph, const Cy_Rect& rect)
{
    return graph ? graph->RenderRect(rect) : -1;
}

int Cy_SGCMD_Refresh::Execute()
{
    const int result = ExecuteCommand(m_graph, m_rect);
    delete this;
    return result;
}

Cy_SGCMD_ResizeWindowImageBitmap::Cy_SGCMD_ResizeWindowImageBitmap(Cy_SceneGraph* graph, int32_t width,
                                                                   int32_t height)
    : Cy_SGCommand(graph ? graph->GetWindow() : nullptr), m_graph(graph), m_width(width), m_height(height)
{
}

Cy_SGCMD_ResizeWindowImageBitmap::~Cy_SGCMD_ResizeWindowImageBitmap() = default;

int Cy_SGCMD_ResizeWindowImageBitmap::Execute()
{
    const int result = ExecuteCommand(GetReceiver(), m_graph, m_width, m_height);
    delete this;
    return result;
}

int Cy_SGCMD_ResizeWindowImageBitmap::ExecuteCommand(Cy_Window* window, Cy_SceneGraph* graph, int32_t width,
                                                     int32_t height)
{
    if (!window || !window->painter)
        return -1;
    window->backBuffer.Resize(width, height);
    // The bits moved: the painter is attached again over the whole client
    // area, cleared to what the window shows through. (Without pixels, a
    // size of nothing, the attach refuses and the render draws nothing.)
    const Cy_Rect client = CySGSizeRect(width, height);
    const Cy_Colorref clear = window->layered ? Cy_Colorref{0, 0, 0, 0} : Cy_Colorref{255, 255, 255, 0};
    window->painter->AttachWindowBitmap(&window->backBuffer, &client, clear, window->layered ? 1 : 0);
    if (graph) {
        graph->SetSceneSize(width, height);
        graph->ExpendDirtyRect(client);
        graph->PreRenderDirtyRect();
    }
    return 0;
}

Cy_SGCMD_DestroyWindow::Cy_SGCMD_DestroyWindow(Cy_Window* window) : Cy_SGCommand(window)
{
    m_destroyEvent.Create();
}

Cy_SGCMD_DestroyWindow::~Cy_SGCMD_DestroyWindow() = default;

Cy_SGCMD_DrawWindowImageBitmap::Cy_SGCMD_DrawWindowImageBitmap(Cy_Window* window, const Cy_Rect& paint)
    : Cy_SGCommand(window), m_paint(paint)
{
}

Cy_SGCMD_DrawWindowImageBitmap::~Cy_SGCMD_DrawWindowImageBitmap() = default;

int Cy_SGCMD_DrawWindowImageBitmap::ExecuteCommand(Cy_Window* window, const Cy_Rect& paint)
{
    if (!window || !window->painter)
        return -1;
    if (window->layered)
        window->backBuffer.DrawLayeredWnd(window->hwnd, paint);
    else
        window->backBuffer.Draw(window->hwnd, paint);
    return 0;
}

int Cy_SGCMD_DrawWindowImageBitmap::Execute()
{
    const int result = ExecuteCommand(GetReceiver(), m_paint);
    delete this;
    return result;
}

Cy_SGCMD_GetWindowBitmap::~Cy_SGCMD_GetWindowBitmap() = default;

int Cy_SGCMD_GetWindowBitmap::Execute()
{
    delete this;
    return -1;
}

}  // namespace lumrt
