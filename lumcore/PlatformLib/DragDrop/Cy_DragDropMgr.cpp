// The process-wide drag state (see Cy_DragDropMgr.h).
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"

#include "lumbase/value/Cy_Variant.h"
#include "platform/window/Clipboard.h"

#include <string>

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

void Cy_DragDropMgr::SetDragDataObject(Cy_DragDataObject* object)
{
    m_dataObject = object;
    ResetDragHover();
}

int Cy_DragDropMgr::DoDragDrop(Cy_Canvas* canvas, Cy_DragDataObject* data, Cy_ImageObject*, int)
{
    if (!m_initialized || m_dragMode != CY_DRAGMODE_NONE || !data || !canvas)
        return 0;
    // The system drag loop itself belongs to the host's OLE; once that is
    // open the drag runs between these two state changes.
    m_dragMode = CY_DRAGMODE_SYSTEM;
    m_dataObject = data;
    m_dragCanvas = canvas;
    ResetDragHover();
    ReleaseFileDropNames();

    ResetDragHover();
    ReleaseFileDropNames();
    m_dragCanvas = nullptr;
    m_dataObject = nullptr;
    m_dragMode = CY_DRAGMODE_NONE;
    return 0;
}

int Cy_DragDropMgr::Dropped(void*)
{
    m_dragMode = CY_DRAGMODE_NONE;
    m_dataObject = nullptr;
    m_dragCanvas = nullptr;
    ResetDragHover();
    ReleaseFileDropNames();
    return 0;
}

int Cy_DragDropMgr::SetDragHover(const Cy_Point& point, int)
{
    if (m_hoverCount >= 0 && point.x == m_hoverX && point.y == m_hoverY) {
        if (m_hoverCount < 1000)
            ++m_hoverCount;
        return m_hoverCount;
    }
    m_hoverX = point.x;
    m_hoverY = point.y;
    m_hoverCount = 0;
    return 0;
}

void Cy_DragDropMgr::ResetDragHover()
{
    m_hoverX = m_hoverY = -99999;
    m_hoverCount = -1;
}

unsigned Cy_DragDropMgr::RegisterFormats(const char* name)
{
    if (!name)
        return 0;
    std::u16string wide;
    for (const char* c = name; *c; ++c)
        wide.push_back(char16_t(uint8_t(*c)));
    return RegisterClipboardFormatW(wide.c_str());
}

Cy_XString Cy_DragDropMgr::GetFileDropName(int index) const
{
    if (index < 0 || index >= GetFileDropCount())
        return Cy_XString();
    return m_fileDropNames.GetAt(index).ToString();
}

int Cy_DragDropMgr::SetFileDropCount(int count)
{
    if (!m_fileDropNames.Create())
        return 0;
    if (m_fileDropNames.GetCount() < count && !m_fileDropNames.SetSize(count))
        return m_fileDropNames.GetCount();
    return m_fileDropNames.GetCount();
}

int Cy_DragDropMgr::AddFileDropName(const Cy_XString& name)
{
    Cy_Variant value;
    value.Set(name);
    return m_fileDropNames.Add(value);
}
