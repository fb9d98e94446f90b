// Painting the image viewer: the background, the image by its stretch
// mode, the text over it and the focus frame; the animation's frame and
// the resampled copy of the image.
//
// "fixaspectratio" of an image W × H in an area A × B (sx = A / W,
// sy = B / H, in double precision):
//
//   sx > sy   full height: W·sy × B, moved right by (A − W·sy) / 2 (centre)
//             or A − W·sy (right)
//   sx <= sy  full width: A × H·sx, moved down by (B − H·sx) / 2 (middle)
//             or B − H·sx (bottom)
//
// The four edges are truncated each on its own, so the drawn size can be
// one pixel smaller than the scaled one (3 × 2 in 10 × 10: {0, 1, 10, 8}).
#include "lumwidgets/Display/Cy_ImageViewer.h"

#include "lumwidgets/Common/Cy_WidgetDraw.h"
#include "lumwidgets/Display/Cy_DisplayPaint.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

namespace {

using namespace cy_widget_draw;

constexpr int kHCenter = 4, kHRight = 8, kVMiddle = 1, kVBottom = 2;

// Whether the application lets animated images play: yes without an
// application object.
bool AnimationAllowed(Cy_Component& component)
{
    Cy_Object* application = component.GetApplicationObject();
    if (!application)
        return true;
    Cy_Variant enabled;
    if (application->GetProperty(Cy_XString("enableanimation"), enabled) != 0 || enabled.Deref().IsEmpty())
        return true;
    return enabled.Deref().ToInt32() != 0 || enabled.Deref().ToBoolean() == 1;
}

}  // namespace

int32_t Cy_ImageViewer::OnDrawNC(Cy_Object* painter)
{
    (void)Cy_Component::OnDrawNC(painter);
    return 0;
}

int32_t Cy_ImageViewer::OnDrawClient(Cy_Object* object)
{
    Cy_Rect client;
    Cy_Painter* painter = cy_display_paint::ClientPainter(*this, object, client);
    if (!painter)
        return -1;
    const Cy_ObjectPtrT<Cy_ImageViewer> keep(this);
    Cy_Padding* inset = CyStyleValueOf<Cy_Padding>(*this, padding, "padding");
    Cy_Color* colour = CyStyleValueOf<Cy_Color>(*this, color, "color");
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
    Cy_Align* textAlign = CyStyleValueOf<Cy_Align>(*this, align, "align");
    Cy_Font* textFont = CyStyleValueOf<Cy_Font>(*this, font, "font");
    Cy_Gradations* ramp = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");
    Cy_Rect area = client;
    (void)GetClientRectPadding(area, inset);

    (void)DrawBackGround(painter, client, back, ramp);
    (void)DrawBackGroundImage(painter, client, back, 0);

    if (void* image = DecodedImage(m_picture.Get())) {
        unsigned frame = 0;
        if (Cy_Painter::GetImageFrameCount(image) >= 2) {
            if (!m_animationPrepared) {
                if (AnimationAllowed(*this)) {
                    (void)m_animation.SetAnigifInfo(this, Cy_ImageObjectPtr(m_picture->GetImageObject().Get()),
                                                    m_repeatCount);
                    m_animationPrepared = 1;
                }
            } else {
                // The thread's index, held to the frames there are.
                const int index = m_animation.GetCurrentIdx();
                frame = index > 0 && unsigned(index) < Cy_Painter::GetImageFrameCount(image) ? unsigned(index) : 0;
            }
        }
        (void)DrawImageFormat(*painter, area, m_picture.Get(), m_stretch, m_imageAlign.Get(), frame);
    }

    const bool hasExpr = expr && !expr->ChkDefault() && !expr->GetValue().IsEmpty();
    if ((hasExpr || !text.IsEmpty()) && textFont && colour) {
        const Cy_XString shown = hasExpr ? expr->GetValueExec() : text;
        const unsigned flags = textAlign ? unsigned(textAlign->GetValue(kHCenter, kVMiddle)) : 5u;
        painter->CyDrawText(textFont->GetFontInfo(), colour->GetColorref(), area, shown, flags, 0, 0);
    }
    if (IsFocused()) {
        const Cy_Rect ring(area.left + 1, area.top + 1, area.right - 1, area.bottom - 1);
        (void)DrawFocusRect(painter, ring, 1, 1);
    }
    return 0;
}

Cy_Rect Cy_ImageViewer::AspectTarget(const Cy_Rect& area, int width, int height, int hAlign, int vAlign)
{
    const double a = double(area.Width()), b = double(area.Height());
    const double sx = a / width, sy = b / height;
    double x = 0, y = 0, w = 0, h = 0;
    if (sx > sy) {
        w = width * sy;
        h = height * sy;
        x = hAlign == kHCenter ? (a - w) * 0.5 : hAlign == kHRight ? a - w : 0;
    } else {
        w = width * sx;
        h = height * sx;
        y = vAlign == kVMiddle ? (b - h) * 0.5 : vAlign == kVBottom ? b - h : 0;
    }
    return Cy_Rect(int32_t(area.left + x), int32_t(area.top + y), int32_t(area.left + x + w),
                   int32_t(area.top + y + h));
}

int32_t Cy_ImageViewer::DrawImageFormat(Cy_Painter& painter, const Cy_Rect& area, Cy_Picture* picture, int stretch,
                                        Cy_Align* imageAlign, unsigned frame)
{
    const Cy_ImagePtr image = picture ? picture->GetImageObject() : Cy_ImagePtr();
    if (!image || !DecodedImage(picture))
        return -1;
    if (area.Width() <= 0 || area.Height() <= 0)
        return 0;
    switch (stretch) {
    case kStretchFit:
        PrepareResampledImage(area);
        painter.DrawImage(area, GetDrawImage(), 1, 0, frame);
        break;
    case kStretchAspect: {
        const int width = image->Width(), height = image->Height();
        if (width <= 0 || height <= 0)
            break;
        const int h = imageAlign ? imageAlign->GetHAlign(kHCenter) : kHCenter;
        const int v = imageAlign ? imageAlign->GetVAlign(kVMiddle) : kVMiddle;
        const Cy_Rect target = AspectTarget(area, width, height, h, v);
        PrepareResampledImage(target);
        painter.DrawImage(target, GetDrawImage(), 1, 0, frame);
        break;
    }
    default:
        UnloadResampledImage();
        painter.DrawImage(area, GetDrawImage(), 0,
                          imageAlign ? unsigned(imageAlign->GetValue(kHCenter, kVMiddle)) : unsigned(kHCenter | kVMiddle),
                          frame);
        break;
    }
    return 0;
}

void* Cy_ImageViewer::GetDrawImage()
{
    if (m_resampling && m_resampled)
        return m_resampled;
    return DecodedImage(m_picture.Get());
}

void Cy_ImageViewer::PrepareResampledImage(const Cy_Rect& target)
{
    if (!m_resampling || m_animationPrepared || m_loadedFromFile) {
        UnloadResampledImage();
        return;
    }
    void* image = DecodedImage(m_picture.Get());
    if (!image)
        return;
    const int width = int(target.Width()), height = int(target.Height());
    if (m_resampled && !m_imageChanged) {
        int w = 0, h = 0;
        if (Cy_Painter::GetImageSize(m_resampled, &w, &h, 0) >= 0 && w == width && h == height)
            return;
    }
    UnloadResampledImage();
    // A copy is made only within the bytes an image may take at all; a
    // larger drawn size draws the image itself, stretched.
    if (width <= 0 || height <= 0 || int64_t(width) * height * 4 > Cy_ImageLoader::MaxImageBytes())
        return;
    Cy_ImageLoadInfo* first = static_cast<Cy_ImageLoadInfoList*>(image)->GetImageLoadInfo(0);
    m_resampled = first ? Cy_Painter::CreateResampleImage(first, width, height) : nullptr;
    if (m_resampled)
        m_imageChanged = 0;
}

void Cy_ImageViewer::UnloadResampledImage()
{
    if (m_resampled)
        (void)Cy_ImageLoader::UnLoadImage(m_resampled);
    m_resampled = nullptr;
}
