// The owner-draw messages a parent reflects back to the control they
// concern (WM_DRAWITEM, and for lists WM_MEASUREITEM, WM_COMPAREITEM,
// WM_DELETEITEM), handed to the control object's virtual members.
#pragma once

#include "platform/window/WinControls.h"

namespace lummfc::controls {

// TRUE when the message was one of them; *pResult takes its answer.
template <class Control>
BOOL ReflectOwnerDraw(Control& control, UINT message, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = TRUE;
    switch (message) {
    case WM_DRAWITEM:
        control.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        break;
    case WM_MEASUREITEM:
        if constexpr (requires { control.MeasureItem(nullptr); })
            control.MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        else
            return FALSE;
        break;
    case WM_COMPAREITEM:
        if constexpr (requires { control.CompareItem(nullptr); })
            result = control.CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        else
            return FALSE;
        break;
    case WM_DELETEITEM:
        if constexpr (requires { control.DeleteItem(nullptr); })
            control.DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        else
            return FALSE;
        break;
    default:
        return FALSE;
    }
    if (pResult != nullptr)
        *pResult = result;
    return TRUE;
}

}  // namespace lummfc::controls
