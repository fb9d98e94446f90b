// The test doubles of the multi-line text context (see Cy_TestTextOwner.h).
#include "Cy_TestTextOwner.h"

#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <cstring>

// Lets a multi-line text context lay out against a label-like owner with exact numbers. The owner
// supplies the rectangle and line space and records scroll positions. In the context,
// ApplyDecorateToCanvas stores a run's font size and GetTextLineHeight then reads it, so a height
// holds for the decoration applied last; character widths ignore that size.
Cy_TestTextOwner::Cy_TestTextOwner() = default;

Cy_TestTextOwner::~Cy_TestTextOwner() = default;

void Cy_TestTextOwner::SetLineSpaceStyle(const char* text)
{
    // The scalar is created once; later calls only replace its value.
    if (m_lineSpace.IsNull())
        (void)m_lineSpace.InitNewObject(this, new Cy_Scalar(this));
    (void)m_lineSpace.SetValue(Cy_Variant(Cy_XString(text)));
}

Cy_StyleProperty* Cy_TestTextOwner::GetTextStyleHolder(const char* name)
{
    // Until SetLineSpaceStyle has run, "linespace" yields null like any other name.
    return std::strcmp(name, "linespace") == 0 && !m_lineSpace.IsNull() ? &m_lineSpace : nullptr;
}

void Cy_TestTextOwner::SetTextScrollInfo(int vertical, const Cy_ScrollEventInfo& state)
{
    shownScroll.emplace_back(vertical, state.pos);
}

int Cy_TestTextOwner::GetClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE)
{
    rect = m_client;
    return 1;
}

double Cy_FixedWidthTextContext::GetCharSize(Cy_StaticFontRender*, const char* text, int length)
{
    if (!text)
        return 0;
    const int bytes = length < 0 ? static_cast<int>(std::strlen(text)) : length;
    double width = 0;
    for (int i = 0; i < bytes;) {
        const int step = std::max(1, std::min(CyGetWCharRequireSize(text[i]), bytes - i));
        width += step == 1 ? kNarrow : kWide;
        i += step;
    }
    return width;
}

int Cy_FixedWidthTextContext::GetTextLineHeight(Cy_StaticFontRender*, double* height, double* ascent,
                                                double* descent)
{
    // A decorated size of 20 gives height 20, ascent 15 and descent 5; without one it is 16, 12
    // and 4.
    const double size = m_fontSize > 0 ? m_fontSize : kLineHeight;
    *height = size;
    *ascent = m_fontSize > 0 ? size * 3 / 4 : kAscent;
    *descent = m_fontSize > 0 ? size / 4 : kDescent;
    return 1;
}

void Cy_FixedWidthTextContext::ApplyDecorateToCanvas(Cy_StaticFontRender*, Cy_VariantArray& runs, int index,
                                                     int fetch)
{
    // Cleared first, so a run without its own size does not inherit the previous run's.
    m_fontSize = 0;
    if (!IsDecorated())
        return;
    // Without fetch, runs must already hold the values of the run in question.
    if (fetch)
        DecorateGetValue(index, runs);
    const Cy_Variant& size = runs.GetAt(KindFontSize);
    if (!size.IsEmptyOrNull())
        m_fontSize = size.ToInt32();
}

int Cy_FixedWidthTextContext::UpdateScroll(int)
{
    // Counts the request and reports 1 without calling the base.
    ++scrollUpdates;
    return 1;
}
