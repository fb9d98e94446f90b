// The mask engines' shared state: value, display text and selection.
#include "lumwidgets/TextEdit/Cy_MaskEditLogic.h"

#include "lumbase/text/Cy_CodePage.h"

#include <algorithm>

// Holds what the mask engines have in common: a canonical value, a display text and a selection
// counted in characters of that text. Derived engines rewrite the texts, then need the selection
// brought back inside the new length.
CY_IMPLEMENT_TYPE(Cy_MaskEditLogic, Cy_Object, "MaskEditLogic")

const char* Cy_MaskEditLogic::GetTypeName() const
{
    return _TypeName();
}

void Cy_MaskEditLogic::FromObject(const Cy_Object* other)
{
    // For null, itself or an object of another type, only the base class sees the call and the
    // texts and selection stay.
    if (other == nullptr || other == this || !other->IsInstanceOf(_TypeCode())) {
        Cy_Object::FromObject(other);
        return;
    }
    const auto* source = static_cast<const Cy_MaskEditLogic*>(other);
    m_value = source->m_value;
    m_text = source->m_text;
    m_selStart = source->m_selStart;
    m_selEnd = source->m_selEnd;
    Cy_Object::FromObject(other);
}

int32_t Cy_MaskEditLogic::Reformat()
{
    return 0;
}

Cy_XString Cy_MaskEditLogic::GetValue()
{
    return m_value;
}

int32_t Cy_MaskEditLogic::TextLength() const
{
    return m_text.GetLength() == 0 ? 0 : CyGetWCharCount(m_text.GetString(), m_text.GetLength());
}

void Cy_MaskEditLogic::SetSel(int32_t start, int32_t end)
{
    const int32_t length = TextLength();
    // With five characters shown, SetSel(2, 9) gives 2 to 5 and SetSel(-1, -1) puts the caret at
    // the end.
    m_selStart = start < 0 || start > length ? length : start;
    m_selEnd = end < 0 || end > length ? length : end;
}

void Cy_MaskEditLogic::ClampSel()
{
    const int32_t length = TextLength();
    // Unlike SetSel, a negative end becomes 0 here.
    m_selStart = std::clamp(m_selStart, 0, length);
    m_selEnd = std::clamp(m_selEnd, 0, length);
}
