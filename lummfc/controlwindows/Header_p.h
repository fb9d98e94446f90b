// The state of one "SysHeader32" window: its items in display order, the
// divider being dragged and the item being pressed. Painting lives in
// HeaderPaint.cpp.
#pragma once

#include "controlwindows/ControlSupport_p.h"

#include <string>
#include <vector>


namespace lummfc::controls {

class Header : public ControlBase {
public:
    explicit Header(HWND hwnd);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    struct Item {
        int width = 0;
        std::u16string text;
        bool textCallback = false;
        int format = HDF_LEFT | HDF_STRING;
        LPARAM lParam = 0;
        int image = 0;
        HBITMAP bitmap = nullptr;
    };
    // Items by index; m_order lists the indices left to right.
    std::vector<Item> m_items;
    std::vector<int> m_order;

    HIMAGELIST m_images = nullptr;
    RedrawSwitch m_redraw;
    int m_pressed = -1;    // the item a button press is on
    bool m_pressedIn = false;
    int m_tracking = -1;   // the item whose divider is dragged
    int m_trackOffset = 0; // the pointer's distance from the divider
    int m_hot = -1;

    int Height();
    RECT ItemRect(int index);
    int HitTest(POINT point, UINT* flags);
    void Paint();

private:
    int Insert(int at, const HDITEMW* in);
    BOOL Delete(int index);
    BOOL Get(int index, HDITEMW* out);
    BOOL Set(int index, const HDITEMW* in, bool notify);
    LRESULT NotifyItem(UINT code, int index, const HDITEMW* item, int button = 0);
    void SetWidthByUser(int index, int width, bool final);
    void OnButtonDown(POINT point, bool doubleClick);
    void OnMouseMove(POINT point);
    void OnButtonUp(POINT point);
    void Invalidate() { m_redraw.Invalidate(m_hwnd); }
};

bool RegisterHeaderClass();

} // namespace lummfc::controls
