// The state of one "SysTabControl32" window: its tabs, the selection and
// the tabs' layout in rows. Painting lives in TabControlPaint.cpp.
//
// Layout: tabs left to right, each as wide as its text (and image) plus
// the padding on both sides, at least the minimum tab width; with
// TCS_FIXEDWIDTH all as wide as the item size (or the widest). With
// TCS_MULTILINE tabs wrap into rows and the row holding the selection
// sits next to the display area. TCS_BOTTOM puts the rows below it.
#pragma once

#include "controlwindows/ControlSupport_p.h"

#include <string>
#include <vector>


namespace lummfc::controls {

class TabControl : public ControlBase {
public:
    explicit TabControl(HWND hwnd);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    struct Tab {
        std::u16string text;
        int image = -1;
        LPARAM lParam = 0;
        DWORD state = 0;
        RECT rect{};
    };

    std::vector<Tab> m_tabs;
    int m_current = -1;
    int m_focus = -1;
    SIZE m_padding{6, 3};
    SIZE m_itemSize{0, 0};
    int m_minTabWidth = -1;
    int m_rows = 1;
    HIMAGELIST m_images = nullptr;
    RedrawSwitch m_redraw;
    bool m_focused = false;
    bool m_layoutStale = true;

    int TabHeight();
    void Layout();
    RECT TabsArea();
    RECT DisplayArea();
    int HitTest(POINT point, UINT* flags);
    void Paint();

private:
    int Insert(int at, const TCITEMW* in);
    BOOL Get(int index, TCITEMW* out);
    BOOL Set(int index, const TCITEMW* in);
    BOOL Delete(int index);
    // A change of selection a user asks for: TCN_SELCHANGING may refuse.
    void SelectByUser(int index);
    void Changed();
};

bool RegisterTabClass();

} // namespace lummfc::controls
