// The status bar's layout and painting. The children sit against the
// right edge, less the grip image's width: the zoom selector first (shown
// only while the frame's "showzoomcombo" is true), then the progress bar,
// each with a gap to
// its right and centred in the bar's height. The status text runs from the
// padded left edge up to the progress bar.
#include "lumwidgets/Form/Cy_StatusbarForm.h"

#include "lumwidgets/Common/Cy_WidgetDraw.h"
#include "lumwidgets/Display/Cy_ProgressBar.h"
#include "lumwidgets/List/Cy_Combo.h"

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <algorithm>

namespace {

// One line, cut with "..." where it does not fit; left and middle.
constexpr unsigned kOneLineCut = 3;
constexpr unsigned kLeftMiddle = 1;
// The grip at its own size in the bottom-right corner.
constexpr unsigned kRightBottom = 8 | 2;

bool HasBeenCreated(const Cy_Component& component)
{
    return (component.statusFlags & CY_COMPONENT_CREATED) != 0;
}

}  // namespace

int Cy_StatusbarForm::ScalarStyle(Cy_StyleProperty& holder, const char* name, int fallback)
{
    const Cy_Scalar* scalar = CyStyleValueOf<Cy_Scalar>(*this, holder, name);
    if (!scalar || scalar->ChkDefault() || scalar->GetValue().IsEmptyOrNull())
        return fallback;
    return cy_widget_draw::NumberOf(scalar->GetValue());
}

bool Cy_StatusbarForm::ShowsZoomCombo()
{
    Cy_FrameBase* frame = GetOwnerFrameField();
    if (!frame)
        return false;
    Cy_Variant value;
    (void)frame->get_showzoomcombo(value);
    const auto* shown = dynamic_cast<const Cy_Boolean*>(value.ToObject());
    return shown && !shown->ChkDefault() && shown->GetValue().ToBoolean();
}

void Cy_StatusbarForm::PlaceAgainst(Cy_Component& child, int& right, int height, Cy_StyleProperty& widthHolder,
                                    const char* widthName, int widthDefault, Cy_StyleProperty& heightHolder,
                                    const char* heightName, Cy_StyleProperty& gapHolder, const char* gapName)
{
    const int w = std::max(0, ScalarStyle(widthHolder, widthName, widthDefault));
    const int h = std::min(std::max(0, ScalarStyle(heightHolder, heightName, 20)), height);
    const int g = std::max(0, ScalarStyle(gapHolder, gapName, 1));
    const int top = height / 2 - h / 2;
    const Cy_Rect place(right - g - w, top, right - g, top + h);
    (void)child.MovePosition(place);
    right = place.left;
}

int32_t Cy_StatusbarForm::OnRecalcLayout()
{
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    const int height = client.bottom - client.top;
    int right = client.right;
    int gripWidth = 0, gripHeight = 0;
    if (GripImage(gripWidth, gripHeight))
        right -= gripWidth;
    // The selector: 70 × 20 with a 1-pixel gap by default.
    if (m_zoomCombo) {
        const bool shown = ShowsZoomCombo();
        if (m_zoomCombo->IsVisible() != (shown ? 1 : 0))
            (void)m_zoomCombo->SetVisible(shown ? 1 : 0);
        if (shown)
            PlaceAgainst(*m_zoomCombo, right, height, m_zoomcombowidth, "zoomcombowidth", 70, m_zoomcomboheight,
                         "zoomcomboheight", m_zoomcombogap, "zoomcombogap");
    }
    if (m_progressBar)
        PlaceAgainst(*m_progressBar, right, height, m_progressbarwidth, "progressbarwidth", 200, m_progressbarheight,
                     "progressbarheight", m_progressbargap, "progressbargap");
    return 0;
}

int32_t Cy_StatusbarForm::OnDrawNC(Cy_Object* painter)
{
    if (!HasBeenCreated(*this))
        return -1;
    (void)Cy_Component::OnDrawNC(painter);
    return 0;
}

int32_t Cy_StatusbarForm::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!HasBeenCreated(*this) || !painter)
        return -1;
    Cy_Padding* inset = CyStyleValueOf<Cy_Padding>(*this, padding, "padding");
    Cy_Color* colour = CyStyleValueOf<Cy_Color>(*this, color, "color");
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
    Cy_Font* textFont = CyStyleValueOf<Cy_Font>(*this, font, "font");
    Cy_Gradations* gradient = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");

    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    Cy_Rect padded = client;
    (void)GetClientRectPadding(padded, inset);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;

    Cy_XString text;
    if (Cy_FrameBase* frame = GetOwnerFrameField()) {
        Cy_Variant cascade;
        (void)frame->get_showcascadestatustext(cascade);
        (void)frame->GetStatusText(text, cascade.ToBoolean() ? 1 : 0);
    }

    (void)DrawBackGround(painter, client, back, gradient);
    if (back && cy_widget_draw::DecodedImage(back->GetImage()))
        painter->DrawImage(padded, cy_widget_draw::DecodedImage(back->GetImage()), 1, 0, 0);
    int gripWidth = 0, gripHeight = 0;
    if (void* grip = GripImage(gripWidth, gripHeight))
        painter->DrawImage(client, grip, 0, kRightBottom, 0);

    Cy_Rect room = padded;
    if (m_progressBar)
        room.right = padded.right - (client.right - m_progressBar->GetRect().left);
    if (text.IsEmpty() || !textFont || !colour)
        return 0;
    Cy_Rect ellipsis;
    if (!cy_widget_draw::MeasureLine(*painter, textFont->GetFontInfo(), Cy_XString("..."), ellipsis))
        return 0;
    if (room.Width() < ellipsis.Width())
        return 0;
    painter->CyDrawText(textFont->GetFontInfo(), colour->GetColorref(), room, text, kLeftMiddle, kOneLineCut, 0);
    return 0;
}
