// The number mask engine's state, options and text functions: reading the
// mask, the locale's separators, and splitting, cleaning, grouping,
// formatting and normalising number texts.
#include "lumwidgets/TextEdit/Cy_MENumLogic.h"

#include "lumbase/text/Cy_Locale.h"

#include <algorithm>
#include <cstring>

CY_IMPLEMENT_TYPE(Cy_MENumLogic, Cy_MaskEditLogic, "MENumLogic")

namespace {

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

// A separator as the display text holds it: one byte. The locales that
// separate groups with a character outside ASCII use a no-break space (the
// display shows a space) or a right single quotation mark (an apostrophe).
char SeparatorStandIn(const char* text, char fallback)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead == 0)
        return fallback;
    if (lead < 0x80)
        return char(lead);
    if (std::strncmp(text, "\xE2\x80\x99", 3) == 0 || std::strncmp(text, "\xCA\xBC", 2) == 0)
        return '\'';
    return ' ';
}

}  // namespace

const char* Cy_MENumLogic::GetTypeName() const
{
    return _TypeName();
}

void Cy_MENumLogic::FromObject(const Cy_Object* other)
{
    if (other != nullptr && other != this && other->IsInstanceOf(_TypeCode()))
        *this = *static_cast<const Cy_MENumLogic*>(other);
    else
        Cy_MaskEditLogic::FromObject(other);
}

Cy_MaskEditLogic* Cy_MENumLogic::Clone() const
{
    return new Cy_MENumLogic(*this);
}

// --- options -------------------------------------------------------------

void Cy_MENumLogic::SetPropW(const Cy_XString& name, const Cy_Variant& value)
{
    if (name.CompareNoCase("displaycomma") == 0) {
        m_displayComma = value.ToBoolean() ? 1 : 0;
    } else if (name.CompareNoCase("mask") == 0) {
        const Cy_XString mask = value.ToString();
        ParseMask(mask);
        if (mask.IsEmpty())
            return;
    } else if (name.CompareNoCase("limitbymask") == 0) {
        m_limitMode = value.ToInt32();
    } else if (name.CompareNoCase("locale") == 0) {
        m_locale = value.ToString();
    }
    RefreshSeparators();
}

Cy_Variant Cy_MENumLogic::GetPropW(const Cy_XString& name) const
{
    if (name.CompareNoCase("displaycomma") == 0)
        return Cy_Variant(int32_t(m_displayComma));
    if (name.CompareNoCase("mask") == 0)
        return Cy_Variant(m_mask);
    return Cy_Variant();
}

// The mask grammar: the first character after leading white space picks the
// sign keys ("!" none, "+" plus, "-" minus, else both); "#", "0", "9" and ","
// are digit positions, counted before and after the first "."; the integer
// minimum runs from the first "0" to the point, the decimal minimum to the
// last "0" after it. A "," anywhere turns group separators on and counts as
// a position, as the group separators of the display text do.
void Cy_MENumLogic::ParseMask(const Cy_XString& mask)
{
    m_minIntDigits = 0;
    m_intPositions = 0;
    m_minDecDigits = 0;
    if (mask.IsEmpty()) {
        m_decPositions = -1;
        m_signMode = kBothSigns;
        return;
    }
    m_mask = mask;
    m_decPositions = 0;
    const std::string text = ToStd(mask);
    const size_t first = text.find_first_not_of(" \t\r\n");
    const char lead = first == std::string::npos ? 0 : text[first];
    m_signMode = lead == '!' ? kNoSign : lead == '+' ? kPlusOnly : lead == '-' ? kMinusOnly : kBothSigns;
    m_displayComma = text.find(',') != std::string::npos ? 1 : 0;
    bool afterPoint = false;
    for (const char ch : text) {
        if (ch == '.') {
            afterPoint = true;
            continue;
        }
        if (ch != '#' && ch != '0' && ch != '9' && ch != ',')
            continue;
        if (!afterPoint) {
            ++m_intPositions;
            if (ch == '0' || m_minIntDigits > 0)
                ++m_minIntDigits;
        } else {
            ++m_decPositions;
            if (ch == '0')
                m_minDecDigits = m_decPositions;
        }
    }
}

// The separators are read from the locale table: no locale is switched, so
// nothing formatting on this or another thread sees the engine at work.
void Cy_MENumLogic::RefreshSeparators()
{
    const CY_LOCALE_CONV* conventions = CyLocaleConventions(m_locale.GetString());
    m_decSep = SeparatorStandIn(conventions->decimal_point, '.');
    m_groupSep = SeparatorStandIn(conventions->thousands_sep, 0);
    if (m_groupSep == m_decSep)
        m_groupSep = 0;
}

// --- text functions --------------------------------------------------------

int32_t Cy_MENumLogic::FindSeparator(const std::string& text) const
{
    const size_t at = text.find(m_decSep);
    return at == std::string::npos ? -1 : int32_t(at);
}

Cy_MENumLogic::SplitParts Cy_MENumLogic::SplitNumber(const std::string& text) const
{
    SplitParts parts{};
    parts.sign = text.find('+') != std::string::npos ? 1 : text.find('-') != std::string::npos ? -1 : 0;
    const size_t from = std::min(text.size(), size_t(parts.sign != 0 ? 1 : 0));
    const size_t at = text.find(m_decSep, from);
    parts.hasSeparator = at != std::string::npos;
    parts.integer = text.substr(from, parts.hasSeparator ? at - from : std::string::npos);
    if (parts.hasSeparator)
        parts.decimals = text.substr(at + 1);
    return parts;
}

// Keeps a leading sign, digits and one decimal separator and drops group
// separators; anything else empties the text.
std::string Cy_MENumLogic::Clean(const std::string& text) const
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    std::string out;
    bool sawSeparator = false;
    for (size_t i = begin; i < end; ++i) {
        const char ch = text[i];
        if (IsDigit(ch)) {
            out += ch;
        } else if (ch == m_decSep) {
            if (sawSeparator)
                return {};
            sawSeparator = true;
            out += ch;
        } else if (ch == '+' || ch == '-') {
            if (!out.empty())
                return {};
            out += ch;
        } else if (!IsGroupSeparator(ch)) {
            return {};
        }
    }
    return out;
}

std::string Cy_MENumLogic::GroupDigits(const std::string& digits, char separator, const char* grouping)
{
    if (separator == 0 || grouping == nullptr || grouping[0] == 0)
        return digits;
    // Built from the right, backwards, and turned round at the end.
    std::string reversed;
    reversed.reserve(digits.size() + digits.size() / 2);
    size_t left = digits.size();
    const char* entry = grouping;
    while (left > 0) {
        const int size = static_cast<signed char>(*entry);
        const size_t take = size == 127 || size <= 0 ? left : std::min(left, size_t(size));
        for (size_t i = 0; i < take; ++i)
            reversed += digits[left - 1 - i];
        left -= take;
        if (left == 0)
            break;
        reversed += separator;
        if (entry[1] != 0)
            ++entry;
    }
    return std::string(reversed.rbegin(), reversed.rend());
}

std::string Cy_MENumLogic::GroupByLocale(const std::string& digits) const
{
    const CY_LOCALE_CONV* conventions = CyLocaleConventions(m_locale.GetString());
    return GroupDigits(digits, SeparatorStandIn(conventions->thousands_sep, 0), conventions->grouping);
}

// The display text of a number text:
//   1. sign, integer digits and decimals are split at the separator;
//   2. the integer digits are padded with leading zeros to the minimum;
//   3. the decimals are padded with zeros to their minimum, or, when
//      editing is over, cut to the mask's decimal positions;
//   4. group separators go into the integer digits when the mask has them;
//   5. a separator with no decimals after it stays while editing (where the
//      mask allows decimals) and goes when editing is over, the selection
//      following the shorter text.
std::string Cy_MENumLogic::Format(const std::string& number, bool editing)
{
    SplitParts parts = SplitNumber(number);
    if (int32_t(parts.integer.size()) < m_minIntDigits)
        parts.integer.insert(0, size_t(m_minIntDigits) - parts.integer.size(), '0');
    if (int32_t(parts.decimals.size()) < m_minDecDigits)
        parts.decimals.append(size_t(m_minDecDigits) - parts.decimals.size(), '0');
    else if (!editing && m_decPositions != -1 && int32_t(parts.decimals.size()) > m_decPositions)
        parts.decimals.resize(size_t(m_decPositions));
    if (m_displayComma)
        parts.integer = GroupByLocale(parts.integer);

    std::string out = parts.sign < 0 ? "-" : parts.sign > 0 ? "+" : "";
    out += parts.integer;
    if (!parts.decimals.empty()) {
        out += m_decSep;
        out += parts.decimals;
    } else if (editing) {
        // A mask without any decimal restriction (-1) takes decimals as
        // freely as one with places: the separator just typed must stay.
        if (parts.hasSeparator && m_decPositions != 0)
            out += m_decSep;
    } else if (parts.hasSeparator) {
        const int32_t length = int32_t(out.size());
        m_selStart = std::min(m_selStart, length);
        m_selEnd = m_selEnd > length ? length : m_selStart;
    }
    return out;
}

// The canonical value of a text: cleaned, a bare trailing separator given a
// zero; with trim, leading zeros and trailing decimal zeros dropped (one
// digit stays on each side of the separator); no "+", and no "-" on zero.
std::string Cy_MENumLogic::Normalize(const std::string& text, bool trim) const
{
    if (text.empty())
        return {};
    std::string value = Clean(text);
    if (!value.empty() && value.back() == m_decSep)
        value += '0';
    if (trim && !value.empty()) {
        const size_t from = value[0] == '-' ? 1 : 0;
        size_t zeros = 0;
        while (from + zeros + 1 < value.size() && value[from + zeros] == '0' &&
               value[from + zeros + 1] != m_decSep)
            ++zeros;
        value.erase(from, zeros);
        const int32_t at = FindSeparator(value);
        if (at >= 0) {
            while (value.size() > size_t(at) + 2 && value.back() == '0')
                value.pop_back();
        }
    }
    if (!value.empty() && value[0] == '+') {
        value.erase(0, 1);
    } else if (!value.empty() && value[0] == '-' &&
               value.find_first_of("123456789") == std::string::npos) {
        value.erase(0, 1);
    }
    return value;
}

Cy_XString Cy_MENumLogic::CleanNumber(const Cy_XString& text) const
{
    return FromStd(Clean(ToStd(text)));
}

Cy_XString Cy_MENumLogic::NormalizeValue(const Cy_XString& text, int trim) const
{
    return FromStd(Normalize(ToStd(text), trim != 0));
}

Cy_XString Cy_MENumLogic::FormatNumber(const Cy_XString& number, int editing)
{
    return FromStd(Format(ToStd(number), editing != 0));
}

// --- value -----------------------------------------------------------------

void Cy_MENumLogic::SetValue(Cy_XString value, int32_t editing)
{
    std::string text = ToStd(value);
    std::replace(text.begin(), text.end(), '.', m_decSep);
    const std::string normal = Normalize(text, true);
    m_value = FromStd(normal);
    m_text = FromStd(Format(normal, editing != 0));
    m_selStart = 0;
    m_selEnd = 0;
}

Cy_XString Cy_MENumLogic::GetValue()
{
    std::string text = ToStd(m_value);
    std::replace(text.begin(), text.end(), m_decSep, '.');
    return FromStd(text);
}

int32_t Cy_MENumLogic::Reformat()
{
    const std::string formatted = Format(Clean(ToStd(m_text)), false);
    if (int32_t(formatted.size()) == m_text.GetLength())
        return 0;
    m_text = FromStd(formatted);
    ClampSel();
    return 1;
}

Cy_XString Cy_MENumLogic::GetSelValue() const
{
    const int32_t length = m_text.GetLength();
    const int32_t from = std::clamp(std::min(m_selStart, m_selEnd), 0, length);
    const int32_t to = std::clamp(std::max(m_selStart, m_selEnd), 0, length);
    std::string selected = ToStd(m_text).substr(size_t(from), size_t(to - from));
    if (m_groupSep != 0)
        selected.erase(std::remove(selected.begin(), selected.end(), m_groupSep), selected.end());
    return FromStd(selected);
}

int32_t Cy_MENumLogic::IsEmptyValue()
{
    return m_value.GetLength() == 0 ? 1 : 0;
}

int32_t Cy_MENumLogic::IsNullValue()
{
    return m_value.IsEmpty() ? 1 : 0;
}
