// Keyword values: one keyword, or a set of bit-mask keywords.
#include "lumcore/PlatformLib/Style/Cy_Enum.h"

#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

#include <strings.h>

CY_IMPLEMENT_STYLE_VALUE(Cy_Enum, Cy_PropertyValue_Interface)
CY_IMPLEMENT_STYLE_VALUE(Cy_EnumMulti, Cy_PropertyValue_Interface)

namespace {

const char* EntryName(const Cy_StyleEnumInfo* table, int index)
{
    const Cy_StyleEnumInfo::Entry* entry = table ? table->GetAt(index) : nullptr;
    return entry ? entry->name : "";
}

}  // namespace

// --- Cy_Enum ---------------------------------------------------------------------

Cy_Enum::Cy_Enum(Cy_VisualObject*, const Cy_StyleEnumInfo* table) : m_table(table) {}

Cy_Enum::~Cy_Enum() = default;

void Cy_Enum::SetDefault()
{
    m_index = -1;
    CyNoteStyleValueChange();
}

int32_t Cy_Enum::Load(const Cy_XString& text, const Cy_XString&)
{
    if (text.IsEmpty()) {
        SetDefault();
        return -1;
    }
    if (!m_table)
        return -1;
    m_index = m_table->Find(text);
    CyNoteStyleValueChange();
    return m_index == -1 ? -1 : 0;
}

int32_t Cy_Enum::Save(Cy_XString& out, const Cy_XString&) const
{
    out = EntryName(m_table, m_index);
    return 0;
}

void Cy_Enum::Init(const Cy_StyleEnumInfo* table, const Cy_XString& text)
{
    if (!table)
        return;
    m_table = table;
    m_index = table->Find(text);
    CyNoteStyleValueChange();
}

void Cy_Enum::Init(const Cy_StyleEnumInfo* table)
{
    m_table = table;
    SetDefault();
}

int Cy_Enum::SetEnum(const Cy_XString& text)
{
    if (!m_table)
        return -1;
    m_index = m_table->Find(text);
    CyNoteStyleValueChange();
    return m_index;
}

int Cy_Enum::SetEnum(int value)
{
    m_index = GetEnumIdx(value);
    CyNoteStyleValueChange();
    return m_index;
}

int Cy_Enum::GetEnumIdx(const Cy_XString& text) const
{
    return m_table ? m_table->Find(text) : -1;
}

int Cy_Enum::GetEnumIdx(int value) const
{
    return m_table ? m_table->FindValue(value) : -1;
}

Cy_XString Cy_Enum::GetEnumStr(int value) const
{
    return Cy_XString(m_table ? m_table->ConvToName(value) : "");
}

Cy_XString Cy_Enum::GetEnumStrByIndex(int index) const
{
    return Cy_XString(EntryName(m_table, index));
}

int Cy_Enum::GetCurValue() const
{
    const Cy_StyleEnumInfo::Entry* entry = m_table ? m_table->GetAt(m_index) : nullptr;
    return entry ? entry->value : -1;
}

Cy_XString Cy_Enum::GetCurName() const
{
    return Cy_XString(EntryName(m_table, m_index));
}

int Cy_Enum::GetCurInfo() const
{
    const Cy_StyleEnumInfo::Entry* entry = m_table ? m_table->GetAt(m_index) : nullptr;
    return entry ? entry->flag : 0;
}

int Cy_Enum::Count() const
{
    return m_table ? m_table->GetCount() : 0;
}

// --- Cy_EnumMulti ------------------------------------------------------------------

Cy_EnumMulti::Cy_EnumMulti(Cy_VisualObject*, const Cy_StyleEnumInfo* table) : m_table(table) {}

Cy_EnumMulti::~Cy_EnumMulti() = default;

void Cy_EnumMulti::ResetFields()
{
    m_bits = 0;
    m_values.clear();
}

void Cy_EnumMulti::SetDefault()
{
    ResetFields();
    CyNoteStyleValueChange();
}

int Cy_EnumMulti::ChkDefault() const
{
    return m_values.empty() ? 1 : 0;
}

int32_t Cy_EnumMulti::Load(const Cy_XString& text, const Cy_XString&)
{
    if (text.IsEmpty()) {
        SetDefault();
        return -1;
    }
    return SetEnum(text) == 0 ? -1 : 0;
}

int32_t Cy_EnumMulti::Save(Cy_XString& out, const Cy_XString&) const
{
    out = "";
    if (!ChkDefault())
        SaveEnumStr(out, m_bits);
    return 0;
}

void Cy_EnumMulti::Init(const Cy_StyleEnumInfo* table, const Cy_XString& text)
{
    m_table = table;
    SetEnum(text);
}

void Cy_EnumMulti::Init(const Cy_StyleEnumInfo* table)
{
    m_table = table;
    SetDefault();
}

uint32_t Cy_EnumMulti::SetEnum(const Cy_XString& text)
{
    const Cy_StyleValueWrite noted;
    ResetFields();
    if (!m_table)
        return 0;
    Cy_XString trimmed(text);
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return 0;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(trimmed, Cy_XString(__EnumMultiDil), false, false, parts);
    for (int i = 0; i < count; ++i) {
        Cy_XString part = parts.GetAt(i);
        const uint32_t value = GetEnumVarByString(part);
        m_bits |= value;
        m_values.push_back(value);
    }
    return m_bits;
}

uint32_t Cy_EnumMulti::SetEnum(uint32_t bits)
{
    m_bits = bits;
    m_values.clear();
    for (int i = 0; m_table && i < m_table->GetCount(); ++i) {
        const uint32_t value = static_cast<uint32_t>(m_table->GetAt(i)->value);
        if (value & bits)
            m_values.push_back(value);
    }
    CyNoteStyleValueChange();
    return bits;
}

uint32_t Cy_EnumMulti::GetEnumVarByString(Cy_XString& text) const
{
    text.Trim();
    for (int i = 0; m_table && i < m_table->GetCount(); ++i) {
        const Cy_StyleEnumInfo::Entry* entry = m_table->GetAt(i);
        if (strcasecmp(entry->name, text.GetString()) == 0)
            return static_cast<uint32_t>(entry->value);
    }
    return 0;
}

Cy_XString Cy_EnumMulti::GetEnumStrByValue(uint32_t value) const
{
    return Cy_XString(m_table ? m_table->ConvToName(static_cast<int32_t>(value)) : "");
}

Cy_XString Cy_EnumMulti::GetEnumStrByIndex(int index) const
{
    return Cy_XString(EntryName(m_table, index));
}

int Cy_EnumMulti::GetEnumIdx(const Cy_XString& text) const
{
    return m_table ? m_table->Find(text) : -1;
}

int Cy_EnumMulti::GetEnumIdx(int value) const
{
    return m_table ? m_table->FindValue(value) : -1;
}

int Cy_EnumMulti::Count() const
{
    return m_table ? m_table->GetCount() : 0;
}

uint32_t Cy_EnumMulti::GetEnumVal(int i) const
{
    return i >= 0 && i < GetEnumValCount() ? m_values[static_cast<size_t>(i)] : 0;
}

// Combination entries (flag 2) claim their bits first, so a full
// combination prints as its own name; single entries then print for every
// bit still set.
void Cy_EnumMulti::SaveEnumStr(Cy_XString& out, uint32_t bits) const
{
    out = "";
    if (!m_table)
        return;
    uint32_t working = bits;
    auto append = [&out](const char* name) {
        if (!out.IsEmpty())
            out += __EnumMultiDil;
        out += name;
    };
    for (int i = 0; i < m_table->GetCount(); ++i) {
        const Cy_StyleEnumInfo::Entry* entry = m_table->GetAt(i);
        const uint32_t value = static_cast<uint32_t>(entry->value);
        if (entry->flag == 2 && (working & value) == value) {
            append(entry->name);
            working &= ~value;
        }
    }
    for (int i = 0; i < m_table->GetCount(); ++i) {
        const Cy_StyleEnumInfo::Entry* entry = m_table->GetAt(i);
        if (entry->flag != 2 && (static_cast<uint32_t>(entry->value) & working))
            append(entry->name);
    }
}

void Cy_EnumMulti::SaveEnumStr(Cy_XString& out) const
{
    Cy_XString all;
    for (uint32_t value : m_values) {
        Cy_XString one;
        SaveEnumStr(one, value);
        all += one;
    }
    out = all;
}

CY_PUBLISH_CLASS(Style, 14, "Enum", Cy_Enum, 0x11, CY_CLASSGROUP_STYLEVALUE)
