// Measuring text through the font cache and the rasteriser's measure.
#include "lumpaint/PlatformLib/Raster/Cy_StaticFontRender.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGFontFace.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"

// Measures text and line metrics through a cached font face, using the description passed with the
// call or, when that is null, the stored one. Both extent overloads share one template that finds
// the face, has the rasteriser measure into a Cy_VGRect and converts that to the caller's type.
// The double form of the line height wraps the int form.
int Cy_StaticFontRender::SetFontInfo(const Cy_VGFontInfo* info)
{
    if (!info)
        return 0;
    m_info = *info;
    return 1;
}

namespace {

// Both extent overloads measure the same way and differ only in the
// rectangle type they fill.
template <class Rect>
int MeasureExtent(Rect* out, const Cy_XString& text, const Cy_VGFontInfo& info)
{
    if (!out || text.GetLength() == 0)
        return -1;
    Cy_VGFontFace* face = Cy_VGFontFace::Find(info);
    if (!face)
        return -1;
    Cy_VGRect r;
    // The rectangle is written whatever the result, so a -1 from the rasteriser still comes with a
    // filled out.
    const int result = Cy_VGRasterizer::MeasureText(face, text.GetString(), text.GetLength(), &r);
    *out = Rect(r.left, r.top, r.right, r.bottom);
    return result;
}

}  // namespace

int Cy_StaticFontRender::GetTextExtent(Cy_Rect* out, const Cy_XString& text, const Cy_VGFontInfo* info) const
{
    return MeasureExtent(out, text, info ? *info : m_info);
}

int Cy_StaticFontRender::GetTextExtent(Cy_RectF* out, const Cy_XString& text, const Cy_VGFontInfo* info) const
{
    return MeasureExtent(out, text, info ? *info : m_info);
}

int Cy_StaticFontRender::GetTextLineHeight(int* height, int* ascent, int* descent, const Cy_VGFontInfo* info) const
{
    Cy_VGFontFace* face = Cy_VGFontFace::Find(info ? *info : m_info);
    if (!face)
        return 0;
    if (height)
        *height = face->height;
    if (ascent)
        *ascent = face->ascent;
    if (descent)
        *descent = face->descent;
    return 1;
}

int Cy_StaticFontRender::GetTextLineHeight(double* height, double* ascent, double* descent,
                                           const Cy_VGFontInfo* info) const
{
    int h = 0, a = 0, d = 0;
    // The int pointers select the other overload; its whole numbers are widened, so an ascent of
    // 12 becomes 12.0.
    if (!GetTextLineHeight(&h, &a, &d, info))
        return 0;
    if (height)
        *height = h;
    if (ascent)
        *ascent = a;
    if (descent)
        *descent = d;
    return 1;
}
