// The process-wide drag state (see Cy_DragDropMgr.h).
#include "lumcore/WindowLib/Cy_DragDropMgr.h"

#include "lumbase/value/Cy_Variant.h"

Cy_DragDropMgr g_DragDropMgr;

Cy_DragDropMgr::~Cy_DragDropMgr()
{
    delete m_dragData;
    delete m_dragUserData;
}

void Cy_DragDropMgr::EnsureDragValues()
{
    if (!m_dragData)
        m_dragData = new Cy_Variant();
    if (!m_dragUserData)
        m_dragUserData = new Cy_Variant();
}

void Cy_DragDropMgr::SetDragValues(Cy_Variant* data, Cy_Variant* userData)
{
    if (data == m_dragData && userData == m_dragUserData)
        return;
    EnsureDragValues();
    // The values stay the manager's own: a handler's replacement is copied
    // in, so no record ever hands the manager storage it does not own.
    if (data && data != m_dragData)
        *m_dragData = *data;
    if (userData && userData != m_dragUserData)
        *m_dragUserData = *userData;
}

void Cy_DragDropMgr::SetDragArg(const CY_WINMSG_MOUSE_ARG& record)
{
    static_cast<CY_WINMSG_MOUSE_ARG&>(m_dragArg) = record;
    m_dragArg.size = sizeof(CY_WINMSG_DRAG_ARG);
}

void Cy_DragDropMgr::OnCanvasDestroyed(Cy_Canvas* canvas)
{
    if (!canvas)
        return;
    if (m_dragSource == canvas)
        m_dragSource = nullptr;
    if (m_dragCanvas == canvas)
        m_dragCanvas = nullptr;
    if (m_dragArg.target == canvas)
        m_dragArg.target = nullptr;
    if (m_dragArg.dragSource == canvas)
        m_dragArg.dragSource = nullptr;
}

int Cy_DragDropMgr::RegisterDragDrop(Cy_Window*)
{
    return m_initialized ? 1 : 0;
}

int Cy_DragDropMgr::RevokeDragDrop(Cy_Window*)
{
    return m_initialized ? 1 : 0;
}
