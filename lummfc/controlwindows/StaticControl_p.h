// The state behind a "Static" window (see StaticControl.cpp).
#pragma once

#include "controlwindows/ControlWindow_p.h"

namespace lummfc::controls {

class StaticControl : public ControlBase {
public:
    using ControlBase::ControlBase;
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    DWORD Type() const { return Style() & SS_TYPEMASK; }
    HANDLE SetImage(UINT type, HANDLE image);
    void Paint();

    HANDLE m_bitmap = nullptr;
    HANDLE m_icon = nullptr;
};

}  // namespace lummfc::controls
