// Laying out and painting the step control, and the fit rectangle a form
// sizes its step control by.
//
// Sizes, from the style: the button side s ("buttonsize", enlarged to the
// button image's larger side), the button padding l, t, r, b (also the gap
// between buttons), the pitch s + l + r, the row width Q = count × pitch and
// the block height H = t + s + b.
//
// Where the row stands in the padded area R ("buttonalign"):
//
//   left / center / right       the row alone, text and row each aligned
//                               in all of R
//   lefttext  [●○○] text        the row before the text, placed by the
//   righttext text [●○○]        text alignment; the text rectangle T gives
//                               way to the row
//   toptext / bottomtext        the same, above or below the text
//
// Each division by 2 truncates on its own. The buttons of the last paint
// are kept, in step order, for the hit test.
#include "lumwidgets/Display/Cy_Step.h"

#include "lumwidgets/Common/Cy_WidgetDraw.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <algorithm>
#include <climits>
#include <new>

namespace {

using namespace cy_widget_draw;

enum : int {
    kLeft = 0,
    kCenter = 4,
    kRight = 8,
    kTextMark = 16,
    kTop = 0,
    kMiddle = 1,
    kBottom = 2,
    kLeftText = 16,
    kRightText = 24,
    kTopText = 16,
    kBottomText = 18,
};
// The text is drawn on one line.
constexpr unsigned kNoWrap = 16;
// More buttons than any area shows: a count a script set that high draws
// and records no further buttons.
constexpr int kMostButtons = 10000;

int Side(const Cy_Scalar* side)
{
    return side ? NumberOf(side->GetValue()) : 0;
}

int Saturate(int64_t value)
{
    return int(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}


// Where the row of buttons starts across the area; the text rectangle
// gives way to it when the buttons stand by the text.
int RowLeft(int bh, int ha, bool hasText, int tw, int rowWidth, const Cy_Rect& area, Cy_Rect& textRect)
{
    const int Q = rowWidth;
    if (!(bh & kTextMark)) {
        if (bh == kCenter)
            return area.left + (area.right - area.left) / 2 - Q / 2;
        return bh == kRight ? area.right - Q : area.left;
    }
    if (!hasText)
        return area.left;
    if (bh == kRightText) {
        if (ha == kRight) {
            textRect.right = area.right - Q;
            return textRect.right;
        }
        if (ha == kCenter) {
            textRect.right = area.right - Q;
            return area.left + tw / 2 + (textRect.right - textRect.left) / 2;
        }
        if (ha == kLeft) {
            textRect.right = area.left + tw;
            return textRect.right;
        }
        return area.left;
    }
    if (ha == kRight)
        return area.right - tw - Q;
    if (ha == kCenter) {
        textRect.left = area.left + Q;
        return area.left + (area.right - area.left - Q) / 2 - tw / 2;
    }
    if (ha == kLeft)
        textRect.left = area.left + Q;
    return area.left;
}

// Where the block of buttons starts down the area, likewise.
int RowTop(int bv, int va, bool hasText, int th, int blockHeight, int padTop, const Cy_Rect& area,
           Cy_Rect& textRect)
{
    const int H = blockHeight;
    if (!(bv & kTextMark)) {
        if (bv == kMiddle)
            return area.top + (area.bottom - area.top) / 2 - H / 2;
        return bv == kBottom ? area.bottom - H - padTop : area.top;
    }
    if (!hasText)
        return area.top;
    if (bv == kBottomText) {
        if (va == kTop) {
            textRect.top = area.top;
            return area.top + th;
        }
        if (va == kMiddle) {
            textRect.bottom = area.bottom - (H + th) / 2;
            return area.top + (textRect.bottom - textRect.top) / 2 + th / 2;
        }
        if (va == kBottom) {
            textRect.bottom = area.bottom - H;
            return textRect.bottom;
        }
        return area.top;
    }
    if (va == kTop) {
        textRect.top = area.top + H;
        return area.top;
    }
    if (va == kMiddle) {
        textRect.top = area.top + (th + H) / 2;
        return area.top + (area.bottom - area.top) / 2 - H;
    }
    return va == kBottom ? area.bottom - th - H : area.top;
}

}  // namespace

struct Cy_Step::Look {
    Cy_Color* colour = nullptr;
    Cy_Font* font = nullptr;
    void* image = nullptr;
    Cy_Border* border = nullptr;
    Cy_BorderType* borderType = nullptr;
    Cy_BackGround* background = nullptr;
    Cy_Gradations* gradation = nullptr;
    int ha = kCenter, va = kMiddle;
    int bh = kLeftText, bv = kMiddle;
    int s = 0, l = 0, t = 0, r = 0, b = 0;
    int rowWidth = 0;     // Q
    int blockHeight = 0;  // H
    Cy_Rect extent;       // the text's, measured
    bool hasText = false;
};

Cy_Step::Look Cy_Step::Resolve(Cy_Painter& painter)
{
    Look look;
    look.colour = CyStyleValueOf<Cy_Color>(*this, color, "color");
    look.font = CyStyleValueOf<Cy_Font>(*this, font, "font");
    if (const Cy_Align* textAlign = CyStyleValueOf<Cy_Align>(*this, align, "align")) {
        look.ha = textAlign->GetHAlign(kCenter);
        look.va = textAlign->GetVAlign(kMiddle);
    }
    if (const auto* rowAlign = CyStyleValueOf<Cy_ImageTextAlign>(*this, buttonalign, "buttonalign")) {
        look.bh = rowAlign->GetHAlign(kLeftText);
        look.bv = rowAlign->GetVAlign(kMiddle);
    }
    if (const Cy_Padding* inset = CyStyleValueOf<Cy_Padding>(*this, buttonpadding, "buttonpadding")) {
        look.l = Side(inset->GetLeft());
        look.t = Side(inset->GetTop());
        look.r = Side(inset->GetRight());
        look.b = Side(inset->GetBottom());
    }
    look.s = Side(CyStyleValueOf<Cy_Scalar>(*this, buttonsize, "buttonsize"));
    look.image = DecodedImage(CyStyleValueOf<Cy_Picture>(*this, buttonimage, "buttonimage"));
    int iw = 0, ih = 0;
    if (look.image && Cy_Painter::GetImageSize(look.image, &iw, &ih, 0) >= 0 && (look.s < iw || look.s < ih))
        look.s = std::max(iw, ih);
    look.border = CyStyleValueOf<Cy_Border>(*this, buttonborder, "buttonborder");
    look.borderType = CyStyleValueOf<Cy_BorderType>(*this, buttonbordertype, "buttonbordertype");
    look.background = CyStyleValueOf<Cy_BackGround>(*this, buttonbackground, "buttonbackground");
    look.gradation = CyStyleValueOf<Cy_Gradations>(*this, buttongradation, "buttongradation");

    const int64_t pitch = int64_t(look.s) + look.l + look.r;
    look.rowWidth = Saturate(std::max(0, m_stepCount) * pitch);
    look.blockHeight = Saturate(int64_t(look.t) + look.b + look.s);
    look.hasText = !text.IsEmpty();
    // An unmeasured text (no face) keeps the empty extent.
    if (look.font)
        (void)cy_widget_draw::MeasureLine(painter, look.font->GetFontInfo(), text, look.extent);
    return look;
}

void Cy_Step::DrawSteps(Cy_Painter& painter, const Cy_Rect& area)
{
    m_stepRects.clear();
    const Look look = Resolve(painter);
    const int tw = look.extent.Width(), th = look.extent.Height();
    const int Q = look.rowWidth, H = look.blockHeight;
    Cy_Rect textRect = area;

    if (m_stepCount > 0) {
        const int x = RowLeft(look.bh, look.ha, look.hasText, tw, Q, area, textRect);
        const int y = RowTop(look.bv, look.va, look.hasText, th, H, look.t, area, textRect);
        const int count = std::min(m_stepCount, kMostButtons);
        try {
            m_stepRects.reserve(size_t(count));
        } catch (const std::bad_alloc&) {
            // Without room for the buttons the hit test finds none.
            m_stepRects.clear();
        }
        const bool recording = m_stepRects.capacity() >= size_t(count);
        Cy_Rect button(x + look.l, y + look.t, x + look.l + look.s, y + look.t + look.s);
        for (int i = 0; i < count; ++i) {
            if (button.left >= area.right && i > 0)
                break;  // the rest lie beyond the area
            (void)DrawBackGround(&painter, button, look.background, look.gradation, look.border, look.borderType);
            (void)DrawBackGroundImage(&painter, button, look.background, 0);
            if (look.border)
                (void)DrawBorder(&painter, button, look.border, look.borderType);
            if (i == m_stepIndex) {
                if (look.image) {
                    painter.DrawImage(button, look.image, 0, 5, 0);
                } else if (look.colour) {
                    const int w = button.Width(), h = button.Height();
                    painter.FillCircle(Cy_Brush(look.colour->GetColorref()), button.left + w / 2 - 1,
                                       button.top + h / 2 - 1, w - 6);
                }
            }
            if (recording)
                m_stepRects.push_back(button);
            const int next = Saturate(int64_t(button.right) + look.l + look.r);
            button = Cy_Rect(next, button.top, Saturate(int64_t(next) + look.s), button.bottom);
        }
    }

    if (look.font && look.colour) {
        const Cy_XString shown = expr && !expr->GetValue().IsEmpty() ? expr->GetValueExec() : text;
        painter.CyDrawText(look.font->GetFontInfo(), look.colour->GetColorref(), textRect, shown,
                           unsigned(look.va | look.ha), kNoWrap, 0);
    }
}

int32_t Cy_Step::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (IsInit() || !canvas || !painter)
        return -1;
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
    Cy_Gradations* gradient = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");
    Cy_Border* frame = CyStyleValueOf<Cy_Border>(*this, border, "border");
    Cy_BorderType* frameType = CyStyleValueOf<Cy_BorderType>(*this, bordertype, "bordertype");
    (void)DrawBackGround(painter, client, back, gradient, frame, frameType);
    (void)DrawBackGroundImage(painter, client, back, 0);

    Cy_Rect area = client;
    (void)GetClientRectPadding(area, CyStyleValueOf<Cy_Padding>(*this, padding, "padding"));
    DrawSteps(*painter, area);

    if (IsFocused()) {
        const Cy_Rect ring(client.left + 1, client.top + 1, client.right - 1, client.bottom - 1);
        (void)DrawFocusRect(painter, ring, 1, 1);
    }
    return 0;
}

Cy_Rect Cy_Step::CalcFitRect(Cy_Painter& painter)
{
    const Look look = Resolve(painter);
    const int tw = look.extent.Width(), th = look.extent.Height();
    const int W = look.rowWidth, H = look.blockHeight;
    Cy_Rect fit;
    if (!look.hasText) {
        fit = Cy_Rect(0, 0, W, H);
    } else if (look.ha != kLeft || look.bh == kCenter || look.bh == kRight || look.bh == kRightText) {
        // Side by side: the width only.
        if (look.bh == look.ha) {
            fit.left = W > tw ? 0 : look.extent.left;
            fit.right = W > tw ? W : look.extent.right;
        } else {
            fit.right = Saturate(int64_t(tw) + W);
        }
    } else if (look.bh == kLeft || look.bh == kLeftText) {
        // Stacked: the height only.
        if (look.bv == look.va) {
            fit.top = H > th ? 0 : look.extent.top;
            fit.bottom = H > th ? H : look.extent.bottom;
        } else {
            fit.bottom = Saturate(int64_t(th) + H);
        }
    }
    if (const Cy_Padding* inset = CyStyleValueOf<Cy_Padding>(*this, padding, "padding")) {
        fit.right = Saturate(int64_t(fit.right) + Side(inset->GetLeft()) + Side(inset->GetRight()));
        fit.bottom = Saturate(int64_t(fit.bottom) + Side(inset->GetTop()) + Side(inset->GetBottom()));
    }
    return fit;
}
