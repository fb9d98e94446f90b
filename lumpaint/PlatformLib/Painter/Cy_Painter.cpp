// The painter's construction and its opacity, clip and transform state.
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"

#include <algorithm>
#include <new>

namespace {

// Holds the painter's opacity and clip box and passes clip and matrix calls to the current
// context. The contexts are allocated without throwing and may be null, in which case those calls
// do nothing. Opacity is also written to the process-wide master alpha, which is why painting is
// done under CyPaintLock.
Cy_VGRect ToVG(const Cy_Rect& r)
{
    return Cy_VGRect{r.left, r.top, r.right, r.bottom};
}

// The cast drops the fraction: 0.5 gives 127.
uint8_t AlphaOf(double opacity)
{
    return uint8_t(std::clamp(opacity, 0.0, 1.0) * 255.0);
}

// A clip region that could not be built (memory ran out) closes the clip
// to nothing: what was to be drawn inside it must not spill over the rest.
void CloseClipUnlessBuilt(Cy_PainterContext& context, bool built)
{
    if (!built)
        context.SetClipRectangle(Cy_VGRect{0, 0, 0, 0});
}

}  // namespace

Cy_Painter::Cy_Painter()
{
    m_primary = new (std::nothrow) Cy_PainterContext();
    m_auxiliary = new (std::nothrow) Cy_PainterContext();
    m_current = m_primary;
}

Cy_Painter::~Cy_Painter()
{
    // m_current is not deleted, as it is a borrowed pointer.
    delete m_primary;
    delete m_auxiliary;
    m_backBuffer.Finalize();
}

uint8_t Cy_Painter::GetMasterAlpha()
{
    return CyGetMasterAlpha();
}

void Cy_Painter::SetMasterAlpha(uint8_t alpha)
{
    CySetMasterAlpha(alpha);
}

double Cy_Painter::BeginOpacity(int percent)
{
    const double saved = m_opacity;
    // Groups multiply: 50 inside 50 gives 0.25, an alpha of 63.
    m_opacity *= std::clamp(percent, 0, 100) / 100.0;
    CySetMasterAlpha(AlphaOf(m_opacity));
    return double(float(saved));
}

void Cy_Painter::EndOpacity(double saved)
{
    m_opacity = saved;
    CySetMasterAlpha(AlphaOf(saved));
}

void Cy_Painter::BeginClipping()
{
    if (m_current)
        m_current->PushClip();
}

void Cy_Painter::EndClipping()
{
    if (m_current)
        m_current->PopClip();
}

void Cy_Painter::SetClippingRect(const Cy_Rect& rect)
{
    if (m_current)
        CloseClipUnlessBuilt(*m_current, m_current->ClipToRect(ToVG(rect)));
}

void Cy_Painter::SetClippingRoundRect(const Cy_Rect& rect, int32_t rx, int32_t ry, int32_t corners)
{
    if (!m_current)
        return;
    // Each radius is limited by itself, in 64 bits so that doubling cannot overflow. In a 100 x 30
    // rectangle rx 20 becomes 15 and ry 10 stays; a radius of 0 or less gives a plain rectangle.
    const int64_t m = std::min(rect.Width(), rect.Height());
    if (m < 2 * int64_t(rx))
        rx = int32_t(m / 2);
    if (m < 2 * int64_t(ry))
        ry = int32_t(m / 2);
    const bool built = rx <= 0 || ry <= 0
                           ? m_current->ClipToRect(ToVG(rect))
                           : m_current->ClipToRoundRect(ToVG(rect), rx, ry, corners == 0 ? 15 : corners);
    CloseClipUnlessBuilt(*m_current, built);
}

void Cy_Painter::GetClipBox(Cy_Rect* out) const
{
    if (out)
        *out = m_clipBox;
}

void Cy_Painter::SetClipBox(const Cy_Rect& rect)
{
    // GetClipBox answers this value, which the SetClipping calls do not narrow.
    m_clipBox = rect;
    if (m_current)
        m_current->SetClipRectangle(ToVG(rect));
}

void Cy_Painter::BeginTransform(Cy_Transform* transform)
{
    if (!m_current)
        return;
    // Pushed even for a null transform, so that EndTransform always has a matrix to pop; m_current
    // must be the same context at both calls.
    m_current->PushMatrix();
    m_current->ApplyTransform(transform);
}

void Cy_Painter::EndTransform()
{
    if (m_current)
        m_current->PopMatrix();
}

plat::CriticalSection& CyPaintLock()
{
    static plat::CriticalSection lock;
    return lock;
}
