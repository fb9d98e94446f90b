// How text enters the edit context wholesale: ApplyText replaces the text
// (a password Edit shows one "*" a byte) and lays it out again;
// ApplyTextUnfiltered first makes its line breaks CR LF.
#include "lumwidgets/TextEdit/Cy_EditContext.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumbase/value/Cy_Variant.h"

#include <string>

int Cy_EditContext::IsValueNull() const
{
    switch (m_kind) {
    case CY_EDITKIND_EDIT: {
        Cy_Variant value;
        // A property the owner does not answer counts as null, just like an empty value.
        return !ReadProp(Cy_EditProp::Value, value) || value.IsEmptyOrNull() ? 1 : 0;
    }
    case CY_EDITKIND_MASKEDIT:
    case CY_EDITKIND_TEXTAREA: return 1;
    default: return !m_component || m_component->text.IsEmpty() ? 1 : 0;
    }
}

int Cy_EditContext::ApplyText(const Cy_XString& text)
{
    Reset();
    // A password Edit whose value is null but which has a null text shows that text readable
    // instead of as stars. The value is asked from the owner, not taken from the text passed in.
    const bool masked = m_kind == CY_EDITKIND_EDIT && GetPropPassword() &&
                        !(IsValueNull() && !GetPropDisplayNullText().IsEmpty());
    if (masked) {
        m_valueText = text;
        m_displayText = Cy_XString();
        if (!text.IsEmpty()) {
            // The count is in bytes, so a character of three UTF-8 bytes gives three stars.
            // Display and value then have equal lengths, and a byte offset in one fits the other.
            const std::string stars(static_cast<size_t>(text.GetLength()), '*');
            m_displayText.Set(stars.data(), static_cast<int>(stars.size()));
        }
    } else {
        m_displayText = text;
        m_valueText = text;
    }
    // The old selection and caret may lie beyond the end of the new text, so they return to the
    // start before layout and scrolling.
    m_anchor = m_end = m_caret = _CY_TEXT_INDEX{};
    // A TextArea whose component reports IsInit skips the layout, but the scroll steps below still
    // run.
    const bool stillCreating = m_kind == CY_EDITKIND_TEXTAREA && m_component && m_component->IsInit();
    if (!stillCreating) {
        Cy_Rect client = m_textRect;
        if (m_component) {
            (void)m_component->GetClientRect(client, CY_COORD_CLIENT);
            const Cy_Rect padding = GetPropPadding();
            // A client area of 0, 0, 100, 20 with a padding of 2 on each side becomes 2, 2, 98,
            // 18.
            client = Cy_Rect(client.left + padding.left, client.top + padding.top, client.right - padding.right,
                             client.bottom - padding.bottom);
        }
        Layout(1, client.left, client.top, client.right, client.bottom);
    }
    (void)UpdateScroll(3, 1);
    ScrollCaretIntoView();
    return 1;
}

int Cy_EditContext::ApplyTextUnfiltered(const Cy_XString& text, int)
{
    return ApplyText(NormalizeLineBreaks(text));
}

Cy_XString Cy_EditContext::NormalizeLineBreaks(const Cy_XString& text)
{
    const char* p = text.GetString();
    const int length = text.GetLength();
    int cr = 0, lf = 0;
    for (int i = 0; i < length; ++i) {
        cr += p[i] == '\r';
        lf += p[i] == '\n';
    }
    // Equal counts return the text unchanged, which covers texts without line breaks and those
    // made of pairs only.
    if (cr == lf)
        return text;
    std::string out;
    // Each unpaired break grows by one byte: "a\nb\nc" has 5 bytes and two LFs, so 7 are reserved.
    out.reserve(static_cast<size_t>(length) + static_cast<size_t>(cr > lf ? cr - lf : lf - cr));
    for (int i = 0; i < length; ++i) {
        const char c = p[i];
        if (c != '\r' && c != '\n') {
            out.push_back(c);
            continue;
        }
        const char partner = c == '\r' ? '\n' : '\r';
        if (i + 1 < length && p[i + 1] == partner) {
            // A pair stays as it is, in its own order.
            out.push_back(c);
            out.push_back(partner);
            // The partner is already written; without this step it would be read again as a lone
            // break.
            ++i;
        } else {
            out.append("\r\n");
        }
    }
    Cy_XString result;
    result.Set(out.data(), static_cast<int>(out.size()));
    return result;
}
