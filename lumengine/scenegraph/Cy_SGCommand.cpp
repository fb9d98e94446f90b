// The scene-graph commands: the base's defaults and the four commands of
// the drawing road (refresh, resize, destroy, present).
#include "lumengine/scenegraph/Cy_SGCommand.h"

#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"
#include "lumengine/window/Cy_Window.h"

namespace lumrt {

Cy_SGCommand::~Cy_SGCommand() = default;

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

int Cy_SGCMD_RefreshDirtyRect::Execute()
{
    const int result = m_graph ? m_graph->PreRenderDirtyRect() : -1;
    delete this;
    return result;
}

Cy_SGCMD_ResizeWindowImageBitmap::Cy_SGCMD_ResizeWindowImageBitmap(Cy_SceneGraph* graph, int32_t width,
                                                                   int32_t height)
    : Cy_SGCommand(graph ? graph->GetWindow() : nullptr), m_graph(graph), m_width(width), m_height(height)
{
}

int Cy_SGCMD_ResizeWindowImageBitmap::Execute()
{
    const int result = ExecuteCommand(GetReceiver(), m_width, m_height);
    delete this;
    return result;
}

int Cy_SGCMD_ResizeWindowImageBitmap::ExecuteCommand(Cy_Window* window, int32_t width, int32_t height)
{
    if (!window || !window->painter)
        return -1;
    window->backBuffer.Resize(width, height);
    // The bits moved: the painter is attached again over the whole client
    // area, cleared to what the window shows through. (Without pixels, a
    // size of nothing, the attach refuses and the render draws nothing.)
    const Cy_Rect client{0, 0, width, height};
    const Cy_Colorref clear = window->layered ? Cy_Colorref{0, 0, 0, 0} : Cy_Colorref{255, 255, 255, 0};
    window->painter->AttachWindowBitmap(&window->backBuffer, &client, clear, window->layered ? 1 : 0);
    if (m_graph) {
        m_graph->SetSceneSize(width, height);
        m_graph->AddDirtyRect(client);
        m_graph->PreRenderDirtyRect();
    }
    return 0;
}

Cy_SGCMD_DestroyWindow::Cy_SGCMD_DestroyWindow(Cy_Window* window) : Cy_SGCommand(window)
{
    m_destroyEvent.Create();
}

Cy_SGCMD_DrawWindowImageBitmap::Cy_SGCMD_DrawWindowImageBitmap(Cy_Window* window, const Cy_Rect& paint)
    : Cy_SGCommand(window), m_paint(paint)
{
}

int Cy_SGCMD_DrawWindowImageBitmap::Execute()
{
    Cy_Window* window = GetReceiver();
    int result = -1;
    if (window && window->painter) {
        if (window->layered)
            window->backBuffer.DrawLayeredWnd(window->hwnd, m_paint);
        else
            window->backBuffer.Draw(window->hwnd, m_paint);
        result = 0;
    }
    delete this;
    return result;
}

}  // namespace lumrt
