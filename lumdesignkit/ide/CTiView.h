// CView: the model half of an editor view that shows a project file. The
// project model only talks to a view through its window: it asks whether
// the view holds unsaved changes and tells it that the file's state moved.
#pragma once

#include "platform/window/WinDef.h"

class CView {
public:
    CView() = default;
    explicit CView(HWND window) : m_hWnd(window) {}
    virtual ~CView() = default;
    HWND GetSafeHwnd() const { return m_hWnd; }

    HWND m_hWnd = nullptr;
};
