// The splitter's painting (the component's background, then its text
// inside the padding) and the tracker bar: while "preview" is false a drag
// shows where the bar will go as a hatched bar of its size, a canvas of
// its own over the bar's siblings, and moves nothing until the release.
#include "lumwidgets/Splitter/Cy_Splitter.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_HatchPattern.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"

namespace {

// The hatched bar: dark and light grey in the painter's first hatch tile.
class Cy_SplitterTracker : public Cy_Component {
public:
    int32_t _OnDraw(Cy_Canvas* target, Cy_Painter* painter) override
    {
        if (!target || !painter)
            return 0;
        const Cy_Rect r = target->GetCanvasRect();
        Cy_HatchPattern pattern;
        pattern.SetStyle(CY_HS_FIRST);
        pattern.SetColor(Cy_Colorref::FromValue(0xFFC8C8C8));
        Cy_Brush brush(Cy_Colorref::FromValue(0xFF505050));
        brush.SetStyle(CY_BS_HATCH);
        brush.SetHatchPattern(&pattern);
        painter->FillRectangle(brush, Cy_Rect(0, 0, r.Width(), r.Height()));
        return 0;
    }
};

}  // namespace

int32_t Cy_Splitter::OnDrawClient(Cy_Object* object)
{
    if (IsInit())
        return 0;
    const int32_t drawn = Cy_Component::OnDrawClient(object);
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!painter || text.IsEmpty())
        return drawn;
    Cy_Rect rect;
    (void)GetClientRect(rect, CY_COORD_CLIENT);
    (void)GetClientRectPadding(rect, CyStyleValueOf<Cy_Padding>(*this, padding, "padding"));
    const Cy_Align* alignment = CyStyleValueOf<Cy_Align>(*this, align, "align");
    const Cy_Color* colour = CyStyleValueOf<Cy_Color>(*this, color, "color");
    const Cy_Font* textFont = CyStyleValueOf<Cy_Font>(*this, font, "font");
    if (colour && textFont)
        painter->CyDrawText(textFont->GetFontInfo(), colour->GetColorref(), rect, text,
                            unsigned(alignment ? alignment->GetValue(4, 1) : 5), 0, 0);
    return drawn;
}

int Cy_Splitter::IsTrackerShown() const
{
    return m_tracker && m_tracker->IsVisible() ? 1 : 0;
}

Cy_Rect Cy_Splitter::GetTrackerRect() const
{
    return IsTrackerShown() ? m_tracker->GetComponentCanvas()->GetCanvasRect() : Cy_Rect();
}

void Cy_Splitter::ShowTracker(const Cy_Rect& rect)
{
    Cy_ContainerCanvas* container = canvas ? canvas->GetContainerParent() : nullptr;
    if (!container)
        return;
    if (!m_tracker) {
        m_tracker = new Cy_SplitterTracker();
        if (!m_tracker)
            return;
        m_tracker->SetPlatformGlobal(GetPlatformGlobal());
        if (m_tracker->CreateCanvas(m_tracker.Get(), container, nullptr, rect, 0, 0) != 0) {
            m_tracker.Release();
            return;
        }
    }
    Cy_Canvas* bar = m_tracker->GetComponentCanvas();
    if (!bar)
        return;
    (void)bar->SetEnable(1, 1);
    (void)bar->SetVisible(1, 1);
    (void)bar->BringToFront();
    Redraw(1);
    (void)bar->SetCanvasRect(rect);
    Redraw(1);
    container->RedrawCanvas(1);
}

void Cy_Splitter::HideTracker()
{
    Cy_Canvas* bar = m_tracker ? m_tracker->GetComponentCanvas() : nullptr;
    if (!bar || !m_tracker->IsVisible())
        return;
    (void)bar->SetEnable(0, 1);
    (void)bar->SetVisible(0, 1);
    if (Cy_ContainerCanvas* container = bar->GetContainerParent())
        container->RedrawCanvas(1);
}

void Cy_Splitter::DropTracker()
{
    if (m_tracker)
        (void)m_tracker->DestroyCanvas();
    m_tracker.Release();
}
