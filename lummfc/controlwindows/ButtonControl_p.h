// The state behind a "Button" window (see ButtonControl.cpp).
#pragma once

#include "controlwindows/ControlWindow_p.h"

namespace lummfc::controls {

class ButtonControl : public ControlBase {
public:
    using ControlBase::ControlBase;
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    DWORD Type() const;
    LRESULT DialogCode() const;
    void SetCheck(UINT check);
    void SetPushed(bool pushed);
    void Click();
    void Press();
    void Release(bool click);
    bool Inside(LPARAM lParam) const;
    void Paint();
    // Cuts a group box's window to its frame and caption.
    void ShapeGroupBox();

    UINT m_check = BST_UNCHECKED;
    bool m_pushed = false;
    bool m_focused = false;
    bool m_tracking = false;  // pressed by the mouse or the space bar
    HANDLE m_bitmap = nullptr;
    HANDLE m_icon = nullptr;
    bool m_shaped = false;
};

}  // namespace lummfc::controls
