// The edit context's gate for typed text: the character rules and the
// length rule of Cy_EditFilter, with the settings read from the bound
// component at the moment of the call, so a property a script changed
// counts at the next keystroke.
#include "lumwidgets/TextEdit/Cy_EditContext.h"

#include <algorithm>
#include <string>

Cy_EditInputRules Cy_EditContext::GetInputRules() const
{
    Cy_EditInputRules rules;
    rules.singleLine = m_kind == CY_EDITKIND_EDIT || m_kind == CY_EDITKIND_MASKEDIT;
    rules.inputMode = GetPropInputMode();
    rules.inputFilter = GetPropInputFilter();
    rules.inputType = GetPropInputType();
    return rules;
}

Cy_EditLengthRule Cy_EditContext::GetLengthRule() const
{
    Cy_EditLengthRule rule;
    // Only an Edit and a TextArea have a maximum; the getters answer 0 for
    // the other kinds.
    rule.maxLength = GetPropMaxLength();
    rule.unit = GetPropLengthUnit();
    return rule;
}

Cy_XString Cy_EditContext::MaskPassword(const Cy_XString& text)
{
    if (text.IsEmpty())
        return Cy_XString();
    const std::string stars(static_cast<size_t>(text.GetLength()), '*');
    return Cy_XString(stars.data(), static_cast<int>(stars.size()));
}

Cy_XString Cy_EditContext::FilterInput(const Cy_XString& text, int raw) const
{
    return Cy_EditFilter::FilterInput(text, raw, GetInputRules());
}

int Cy_EditContext::FilterInputTexts(Cy_XString* three, int raw) const
{
    const Cy_EditInputRules rules = GetInputRules();
    for (int i = 0; i < 3; ++i)
        three[i] = Cy_EditFilter::FilterInput(three[i], raw, rules);
    return 1;
}

int Cy_EditContext::TruncateToMaxLength(Cy_XString& text) const
{
    return Cy_EditFilter::TruncateToMaxLength(text, GetLengthRule());
}

// The value is measured without a composition in progress: the value text
// never holds one. It still holds the selection a composition replaced
// (the backup, which the commit replaces), so that is not counted either.
int Cy_EditContext::FitInsertToMaxLength(Cy_XString& text, int* reached) const
{
    const Cy_EditLengthRule rule = GetLengthRule();
    if (rule.maxLength <= 0)
        return 1;
    Cy_EditInsertPlace place;
    place.valueText = m_valueText;
    place.displayText = m_displayText;
    place.selectionAnchor = m_anchor.index;
    place.selectionEnd = m_end.index;
    place.overwrite = m_insertMode == 0;
    place.caret = m_caret.index;
    place.compositionBackup = m_composite.backup ? &m_composite.backupText : nullptr;
    return Cy_EditFilter::FitInsertToMaxLength(text, reached, rule, place);
}

int Cy_EditContext::GetRemainingLength() const
{
    const Cy_EditLengthRule rule = GetLengthRule();
    if (rule.maxLength <= 0)
        return 1;
    const char* text = m_displayText.GetString();
    const int length = m_displayText.GetLength();
    const int start = std::clamp(std::min(m_anchor.index, m_end.index), 0, length);
    const int end = std::clamp(std::max(m_anchor.index, m_end.index), 0, length);
    const int outside = Cy_EditFilter::LengthInUnit(text, start, rule.unit) +
                        Cy_EditFilter::LengthInUnit(text + end, length - end, rule.unit);
    return rule.maxLength - outside;
}
