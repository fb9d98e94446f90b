// Cy_DragDropMgr: the process-wide drag state, one instance g_DragDropMgr.
// The engine's own drag between canvases (driven by Cy_Window) keeps its
// mode, source canvas, drag values and the pointer record that started it
// here. The system road of drag and drop (drop-target registration, drags
// from other applications) is gated by the initialised flag, which nothing
// sets yet, so registering and revoking a window do nothing.
//
// Touched on window threads only.
#pragma once

#include "lumcore/WindowLib/Cy_WindowMessage.h"

#include <cstdint>

class Cy_Canvas;
class Cy_Variant;
class Cy_Window;

class Cy_DragDropMgr {
public:
    Cy_DragDropMgr() = default;
    ~Cy_DragDropMgr();
    Cy_DragDropMgr(const Cy_DragDropMgr&) = delete;
    Cy_DragDropMgr& operator=(const Cy_DragDropMgr&) = delete;

    // Non-zero while a drag runs.
    int GetDragMode() const { return m_dragMode; }
    void SetDragMode(int mode) { m_dragMode = mode; }
    Cy_Canvas* GetDragSourceCanvas() const { return m_dragSource; }
    void SetDragSourceCanvas(Cy_Canvas* canvas) { m_dragSource = canvas; }
    // The drag's data object and the canvas a system drag is over.
    void* GetDataObject() const { return m_dataObject; }
    void SetDataObject(void* object) { m_dataObject = object; }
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

private:
    int m_initialized = 0;
    int m_dragMode = 0;
    Cy_Canvas* m_dragSource = nullptr;
    Cy_Canvas* m_dragCanvas = nullptr;
    void* m_dataObject = nullptr;
    Cy_Variant* m_dragData = nullptr;
    Cy_Variant* m_dragUserData = nullptr;
    CY_WINMSG_DRAG_ARG m_dragArg;
};

extern Cy_DragDropMgr g_DragDropMgr;
