// The process-wide drag state (see Cy_DragDropMgr.h).
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDataObject.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DropTarget.h"
#include "lumcore/PlatformLib/DragDrop/Cy_IDataObject.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Clipboard.h"

#include <map>
#include <new>
#include <string>

// Keeps the state of a running drag that windows and drop targets share. A window registers its
// drop target here; DoDragDrop then runs a system drag and blocks until it ends, while drop
// targets read the mode, data object and canvas back from inside that loop. The mode tells whose
// drag it is, so every road that starts a drag must set it and clear it again. Canvases and the
// data object are plain pointers the manager does not own, whereas the two drag values are its
// own.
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
    // The copy above brings in the mouse record's own size, so the size of the larger drag record
    // is put back. The drag fields behind the pointer part keep their values.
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

namespace {

// The drop target of each registered window (the window's slot).
std::map<Cy_Window*, Cy_DropTarget*>& DropTargets()
{
    static auto* targets = new std::map<Cy_Window*, Cy_DropTarget*>;  // outlives the windows' statics
    return *targets;
}

}  // namespace

int Cy_DragDropMgr::RegisterDragDrop(Cy_Window* window)
{
    if (!m_initialized || !window || !window->GetWindowHandle())
        return 0;
    // Registering the same window again answers 1 and keeps the first target.
    auto& targets = DropTargets();
    if (targets.count(window))
        return 1;
    Cy_DropTarget* target = new (std::nothrow) Cy_DropTarget(window);
    if (!target)
        return 0;
    if (FAILED(::RegisterDragDrop(window->GetWindowHandle(), target))) {
        target->Release();
        return 0;
    }
    try {
        // The map keeps the reference the target was created with; the system takes its own. If
        // the map cannot grow, both are undone, so no target stays registered that RevokeDragDrop
        // could not find.
        targets[window] = target;
    } catch (const std::bad_alloc&) {
        (void)::RevokeDragDrop(window->GetWindowHandle());
        target->Release();
        return 0;
    }
    return 1;
}

int Cy_DragDropMgr::RevokeDragDrop(Cy_Window* window)
{
    // A window registered while the road was open is let go after it
    // closed too.
    if (!window)
        return 0;
    auto& targets = DropTargets();
    const auto found = targets.find(window);
    if (found == targets.end())
        return 0;
    Cy_DropTarget* target = found->second;
    targets.erase(found);
    // Detached first, so that a target the system still holds after the release below no longer
    // points to the window.
    target->Detach();
    (void)::RevokeDragDrop(window->GetWindowHandle());
    target->Release();
    return 1;
}

void Cy_DragDropMgr::SetDragDataObject(Cy_DragDataObject* object)
{
    m_dataObject = object;
    ResetDragHover();
}

int Cy_DragDropMgr::DoDragDrop(Cy_Canvas* canvas, Cy_DragDataObject* data, Cy_ImageObject*, int)
{
    if (!m_initialized || m_dragMode != CY_DRAGMODE_NONE || !data || !canvas || !data->GetDataObject())
        return 0;
    // The system's drag loop reads the data and asks the drop source
    // through their COM faces. The drag image is the loop's cursor: no
    // image of the data is drawn beside it.
    Cy_DragCarrier* carrier = new (std::nothrow) Cy_DragCarrier(data);
    Cy_DragSourceAdapter* source = new (std::nothrow) Cy_DragSourceAdapter(data->GetDropSource());
    if (!carrier || !source) {
        if (carrier)
            carrier->Release();
        if (source)
            source->Release();
        return 0;
    }
    // Must be set before the loop: this program's own drop targets are called from inside it and
    // use the mode to tell this drag from one that came from elsewhere.
    m_dragMode = CY_DRAGMODE_SYSTEM;
    m_dataObject = data;
    m_dragCanvas = canvas;
    ResetDragHover();
    ReleaseFileDropNames();
    DWORD effect = DROPEFFECT_NONE;
    (void)::DoDragDrop(carrier, source, DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, &effect);
    source->Release();
    carrier->Release();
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
    // After a reset, the same point reported three times gives 0, 1, 2. Cy_DropTarget::DragOver
    // sends its event only on 0.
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
    // The count of -1 alone makes the next reported point a new one, whatever its coordinates.
    m_hoverCount = -1;
}

unsigned Cy_DragDropMgr::RegisterFormats(const char* name)
{
    if (!name)
        return 0;
    std::u16string wide;
    // Each byte becomes one UTF-16 unit, which fits ASCII names such as CF_CSV. The system gives
    // the same number whenever the same name is registered again.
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
    // The list only grows here: with 5 names held, a count of 3 answers 5. A failed resize answers
    // the size still held.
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
