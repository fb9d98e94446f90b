// Cy_DragDropMgr: the process-wide drag state, one instance g_DragDropMgr.
// The engine's own drag between canvases (driven by Cy_Window) keeps its
// mode, source canvas, drag values and the pointer record that started it
// here, with the hover counter and the names of dropped files. The system
// road of drag and drop (drop-target registration, system drags, drags
// from other windows' drag loops and, on the GTK back end, from other
// programs) is gated by the initialised flag, which a host opens with
// SetInit.
// While it is closed, registering a window and starting a system drag do
// nothing and answer 0; a window registered while it was open is still
// revoked. The runtime's host engine opens it on request (lumrun does on
// the desktop).
//
// Touched on window threads only.
#pragma once

#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>

class Cy_Canvas;
class Cy_DragDataObject;
class Cy_ImageObject;
class Cy_Variant;
class Cy_Window;

// Drag modes: a system drag started here, one that entered from elsewhere,
// the engine's own drag between canvases.
enum : int {
    CY_DRAGMODE_NONE = 0,
    CY_DRAGMODE_SYSTEM = 1,
    CY_DRAGMODE_EXTERNAL = 2,
    CY_DRAGMODE_ENGINE = 3,
};

class Cy_DragDropMgr {
public:
    Cy_DragDropMgr() = default;
    ~Cy_DragDropMgr();
    Cy_DragDropMgr(const Cy_DragDropMgr&) = delete;
    Cy_DragDropMgr& operator=(const Cy_DragDropMgr&) = delete;

    // Non-zero while a drag runs.
    int GetDragMode() const { return m_dragMode; }
    void SetDragMode(int mode) { m_dragMode = mode; }
    int IsDragging() const { return m_dragMode != CY_DRAGMODE_NONE; }
    int IsInternalDragging() const { return m_dragMode == CY_DRAGMODE_SYSTEM; }
    int IsExternalDragging() const { return m_dragMode == CY_DRAGMODE_EXTERNAL; }
    int IsDefaultDragging() const { return m_dragMode == CY_DRAGMODE_ENGINE; }
    Cy_Canvas* GetDragSourceCanvas() const { return m_dragSource; }
    void SetDragSourceCanvas(Cy_Canvas* canvas) { m_dragSource = canvas; }
    // The drag's data object and the canvas a system drag is over.
    // Setting the data object also resets the hover.
    Cy_DragDataObject* GetDragDataObject() const { return m_dataObject; }
    void SetDragDataObject(Cy_DragDataObject* object);
    Cy_Canvas* GetDragCanvas() const { return m_dragCanvas; }
    void SetDragCanvas(Cy_Canvas* canvas) { m_dragCanvas = canvas; }

    // The drag data and the second drag value; EnsureDragValues makes both
    // on first use.
    Cy_Variant* GetDragData() const { return m_dragData; }
    Cy_Variant* GetDragUserData() const { return m_dragUserData; }
    void EnsureDragValues();
    void SetDragValues(Cy_Variant* data, Cy_Variant* userData);

    // The pointer record that started the drag (its drag fields are the
    // engine drag's state); SetDragArg copies the pointer form in.
    CY_WINMSG_DRAG_ARG* GetDragArg() { return &m_dragArg; }
    void SetDragArg(const CY_WINMSG_MOUSE_ARG& record);
    void ClearDragArg() { m_dragArg = CY_WINMSG_DRAG_ARG{}; }

    // A canvas is going away: forget it wherever it is held.
    void OnCanvasDestroyed(Cy_Canvas* canvas);

    int RegisterDragDrop(Cy_Window* window);
    int RevokeDragDrop(Cy_Window* window);
    int IsInitialized() const { return m_initialized; }
    int IsInit() const { return m_initialized; }
    // Opens (1) or closes (0) the system road; a host that takes drags
    // from other programs opens it (shut, as in the IDE, whose designer
    // takes its own drops, drags stay inside the process).
    void SetInit(int on) { m_initialized = on ? 1 : 0; }

    // Starts a system drag of the data from the canvas and returns when it
    // was dropped or cancelled; always 0, and nothing at all while the
    // system road is closed.
    int DoDragDrop(Cy_Canvas* canvas, Cy_DragDataObject* data, Cy_ImageObject* image, int alignment);
    // The receiving side is done with the drag: everything is cleared.
    int Dropped(void* = nullptr);

    // Counts how often in a row the same point is reported (0 for a new
    // point, at most 1000).
    int SetDragHover(const Cy_Point& point, int unused = 0);
    void ResetDragHover();
    int GetDragHoverCount() const { return m_hoverCount; }

    // The clipboard format number of a registered format name.
    unsigned RegisterFormats(const char* name);

    Cy_VariantArray* GetFileDropNameArray() { return &m_fileDropNames; }
    Cy_VariantArrayObject* GetFileDropNameArrayObject() const { return m_fileDropNames.Get(); }
    int GetFileDropCount() const { return m_fileDropNames.GetCount(); }
    Cy_XString GetFileDropName(int index) const;
    int SetFileDropCount(int count);
    int AddFileDropName(const Cy_XString& name);
    void ReleaseFileDropNames() { m_fileDropNames = Cy_VariantArray(); }

private:
    int m_initialized = 0;
    int m_dragMode = 0;
    Cy_Canvas* m_dragSource = nullptr;
    Cy_Canvas* m_dragCanvas = nullptr;
    Cy_DragDataObject* m_dataObject = nullptr;
    int m_hoverX = -99999;
    int m_hoverY = -99999;
    int m_hoverCount = -1;
    Cy_VariantArray m_fileDropNames;
    Cy_Variant* m_dragData = nullptr;
    Cy_Variant* m_dragUserData = nullptr;
    CY_WINMSG_DRAG_ARG m_dragArg;
};

extern Cy_DragDropMgr g_DragDropMgr;
