// The control's drawing: into its own window on WM_PAINT, and into a
// host's device context through the view object. Once the engine's main
// window exists it covers the control, which then draws nothing.
#include "Cy_KestrelixAXCtrl.h"

#include "Cy_AxPlaceholder.h"

#include "platform/window/WinDib.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <vector>

namespace lumrt {

void Cy_KestrelixAXCtrl::PaintWindow()
{
    RECT client {};
    if (!m_window || GetEngineWindow() || !GetClientRect(m_window, &client) || client.right <= 0 ||
        client.bottom <= 0)
        return;
    std::vector<uint32_t> pixels(size_t(client.right) * size_t(client.bottom), 0xFFFFFFFFu);
    CyAxPaintPlaceholder(pixels.data(), client.right, client.bottom, client);
    (void)plat::PresentWindow(m_window, client, pixels.data(), client.right * 4, client.right, client.bottom, false);
}

HRESULT Cy_KestrelixAXCtrl::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC drawDc, const RECT* bounds,
                                 const RECT*, BOOL (*)(ULONG_PTR), ULONG_PTR)
{
    if (aspect != DVASPECT_CONTENT)
        return E_FAIL;
    if (!bounds)
        return E_POINTER;
    if (GetEngineWindow())
        return S_OK;
    // Only a device context with a DIB section selected has pixels here.
    DibView view;
    if (!GetDibView(GetSelectedBitmap(drawDc), &view))
        return S_OK;
    if (view.topDown) {
        CyAxPaintPlaceholder(view.pixels, view.width, view.height, *bounds);
        return S_OK;
    }
    // Bottom-up rows: painted top-down in a copy, then put back.
    const size_t row = size_t(view.width);
    std::vector<uint32_t> flipped(row * size_t(view.height));
    for (int y = 0; y < view.height; ++y)
        std::copy_n(view.pixels + size_t(view.height - 1 - y) * row, row, flipped.data() + size_t(y) * row);
    CyAxPaintPlaceholder(flipped.data(), view.width, view.height, *bounds);
    for (int y = 0; y < view.height; ++y)
        std::copy_n(flipped.data() + size_t(y) * row, row, view.pixels + size_t(view.height - 1 - y) * row);
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::SetAdvise(DWORD, DWORD, IAdviseSink* sink)
{
    // The host keeps its sink for as long as it is advised.
    m_adviseSink = sink;
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZE* size)
{
    return GetExtent(aspect, size);
}

}  // namespace lumrt
