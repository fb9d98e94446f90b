// Text measurement for control layout, on a memory DC of the thread with
// the control's font selected (the dialog font for none).
#include "controlwindows/ControlText_p.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/GdiCalls.h"
#include "platform/window/WinUser.h"

#include <memory>

namespace lummfc::controls {

namespace {

CDC& MeasuringDC(HANDLE font)
{
    thread_local std::unique_ptr<CDC> dc;
    if (!dc) {
        dc = std::make_unique<CDC>();
        dc->CreateCompatibleDC(nullptr);
    }
    dc->SelectObject(font != nullptr ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    return *dc;
}

}  // namespace

int TextWidth(HANDLE font, std::u16string_view text)
{
    if (text.empty())
        return 0;
    return MeasuringDC(font).GetTextExtent(text.data(), static_cast<int>(text.size())).cx;
}

int TextHeight(HANDLE font)
{
    TEXTMETRICW metrics{};
    if (!MeasuringDC(font).GetTextMetrics(&metrics) || metrics.tmHeight <= 0)
        return 13;
    return metrics.tmHeight;
}

void RefuseBeep() { MessageBeep(0xFFFFFFFF); }

}  // namespace lummfc::controls
