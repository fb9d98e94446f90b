// The host core's drawing: the component's client and frame, the snapshot
// of a windowed control while bitmap drawing is active, and the design-time
// placeholder of a control that is not there.
//
// The paint of the component's canvas comes to the component first
// (Cy_AxHostCanvas below): in design mode it draws the placeholder and the
// control is left alone; at run time the canvas draws the control (live
// when windowless, the snapshot during bitmap drawing, nothing for a shown
// window) unless a frame stacked above covers it, and the component notes
// that it painted, which decides how bitmap drawing ends.
#include "lumolehost/Host/Cy_AxHost.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"

#include <thread>

namespace {

// The placeholder's face and size (points) and its text layout: centred
// both ways, as the multi-line mode lays it out.
constexpr const char* kPlaceholderFace = "arial";
constexpr int32_t kPlaceholderSize = 9;
constexpr unsigned kCentred = 4 | 1;
constexpr unsigned kPlaceholderFormat = 0x10;

// An ActiveX canvas whose client paint asks its component, so the host
// decides what is drawn.
class Cy_AxHostCanvas final : public Cy_AxCanvas {
public:
    int32_t OnDrawClient(Cy_Painter& painter) override
    {
        Cy_Object* owner = GetAttachedObject();
        return owner ? owner->_OnDraw(this, &painter) : Cy_AxCanvas::OnDrawClient(painter);
    }
};

void DrawPlaceholder(Cy_Painter& painter, const Cy_Rect& client, const char* name)
{
    const Cy_Colorref black = Cy_Colorref::FromValue(0xFF000000);
    // The outline keeps inside the client area: its right and bottom edges
    // are the last column and row.
    painter.FrameRectangleInset(black, 1, client);
    painter.CyDrawText(Cy_VGFontInfo(kPlaceholderFace, kPlaceholderSize, 0), black, client,
                       Cy_XString(name ? name : ""), kCentred, kPlaceholderFormat, 0);
}

}  // namespace

Cy_AxCanvas* Cy_AxHost::NewComponentCanvas()
{
    return new Cy_AxHostCanvas;
}

int32_t Cy_AxHost::HostOnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!painter)
        return -1;
    Cy_Component& self = Owner();
    if (self.IsDesign()) {
        if (!self.canvas)
            return -1;
        Cy_Rect client;
        (void)self.canvas->GetClientRect(client, CY_COORD_CLIENT);
        if (client.Width() < 1 || client.Height() < 1)
            return -1;
        DrawPlaceholder(*painter, client, self.GetName());
        return 0;
    }
    // A windowed control's own window paints meanwhile.
    std::this_thread::yield();
    if (!IsCoveredByFrame())
        if (Cy_AxCanvas* ax = AxCanvas())
            (void)ax->Cy_AxCanvas::OnDrawClient(*painter);
    m_bPaintedSinceBegin = 1;
    return 0;
}

int32_t Cy_AxHost::HostOnDrawNC(Cy_Object* painter)
{
    (void)Owner().Cy_Component::OnDrawNC(painter);
    return 0;
}

int32_t Cy_AxHost::method_refreshBitmap(const Cy_Variant*, int, Cy_Variant& result)
{
    int32_t drawn = 0;
    Cy_AxCanvas* ax = AxCanvas();
    if (m_bBitmapDrawing && ax) {
        drawn = ax->CreateDeactivateBitmap(nullptr);
        if (drawn)
            (void)ax->RedrawCanvas(1);
    }
    result = Cy_Variant(drawn);
    return 0;
}
