// The test doubles of the text-edit core (see Cy_TestEditOwner.h).
#include "Cy_TestEditOwner.h"

#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include "lumbase/text/Cy_CodePage.h"

#include <algorithm>
#include <cstring>

// Answers the edit core from plain members: tests fill the property map, the styles and the client
// rectangle, and the core reads them back through the overrides. What the core pushes out, such as
// scroll positions, is kept for tests to compare. The fixed-width context replaces font measuring
// with sums of two constants, and its text and run widths both end in RunWidth.
Cy_TestEditOwner::Cy_TestEditOwner()
{
// Creates every event object in the list and names it after its member, except onselectchanged,
// which stays unnamed.
#define CY_TEST_EDIT_EVENT(name)                    \
    name = Cy_ObjectPtrT<Cy_EventObject>(new Cy_EventObject); \
    if (name && std::strcmp(#name, "onselectchanged") != 0) \
        name->SetName(#name);
    CY_TEST_EDIT_EVENTS(CY_TEST_EDIT_EVENT)
#undef CY_TEST_EDIT_EVENT
}

Cy_TestEditOwner::~Cy_TestEditOwner() = default;

int Cy_TestEditOwner::GetEditProp(Cy_EditProp which, Cy_Variant& out) const
{
    const auto found = m_props.find(which);
    // A property that was never set, or was unset, returns 0 and leaves out untouched.
    if (found == m_props.end())
        return 0;
    out = found->second;
    return 1;
}

Cy_StyleProperty* Cy_TestEditOwner::GetEditStyleHolder(const char* name)
{
    // Uses find because operator[] would create an empty holder just by being asked.
    const auto found = m_styles.find(name);
    return found == m_styles.end() ? nullptr : &found->second;
}

void Cy_TestEditOwner::SetEditScrollInfo(int vertical, const Cy_ScrollEventInfo& state)
{
    (vertical ? shownVPos : shownHPos) = state.pos;
}

Cy_EventObject* Cy_TestEditOwner::GetEditEvent(int eventId)
{
    switch (eventId) {
    case CY_EDITEVENT_CHAREND: return oncharend.Get();
    case CY_EDITEVENT_CHAR: return onchar.Get();
    case CY_EDITEVENT_TEXTCHANGE: return ontextchange.Get();
    case CY_EDITEVENT_CANCHANGE: return canchange.Get();
    case CY_EDITEVENT_CANCHARCHANGE: return cancharchange.Get();
    case CY_EDITEVENT_TEXTCHANGED: return ontextchanged.Get();
    case CY_EDITEVENT_SELECTCHANGED: return onselectchanged.Get();
    case CY_EDITEVENT_CHANGED: return onchanged.Get();
    case CY_EDITEVENT_DRAG: return ondrag.Get();
    default: return nullptr;
    }
}

int Cy_TestEditOwner::GetClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE)
{
    rect = m_client;
    return 1;
}

int Cy_FixedWidthEditContext::GetCharRunWidth(Cy_StaticFontRender*, const char* chars, int bytes)
{
    return RunWidth(chars, bytes);
}

int Cy_FixedWidthEditContext::RunWidth(const char* chars, int bytes)
{
    if (!chars)
        return 0;
    const int length = bytes < 0 ? static_cast<int>(std::strlen(chars)) : bytes;
    int width = 0;
    for (int i = 0; i < length;) {
        // The step is cut to the bytes that remain, so a broken last character cannot read past
        // the end. "ab" and a three-byte character measure 10 + 10 + 20 = 40; with only the first
        // byte of that character left, 30.
        const int step = std::max(1, std::min(CyGetWCharRequireSize(chars[i]), length - i));
        width += step == 1 ? kNarrow : kWide;
        i += step;
    }
    return width;
}

int Cy_FixedWidthEditContext::GetTextWidth(Cy_StaticFontRender* render, const Cy_XString& text)
{
    return GetCharRunWidth(render, text.GetString(), text.GetLength());
}

int Cy_FixedWidthEditContext::GetLineMetrics(Cy_StaticFontRender*, int& height, int& ascent, int& descent)
{
    height = kLineHeight;
    ascent = 12;
    descent = 4;
    return Cy_EditContext::GetLineMetricsFrom(height, ascent, descent);
}
