// The string mask engine: the mask grammar, the slots of the input
// positions and the operations that type, paste, delete and read them.
#include "lumwidgets/TextEdit/Cy_MEStrLogic.h"

#include <algorithm>

CY_IMPLEMENT_TYPE(Cy_MEStrLogic, Cy_MaskEditLogic, "MEStrLogic")

namespace {

bool IsDigit(int32_t ch)
{
    return ch >= '0' && ch <= '9';
}

bool IsUpper(int32_t ch)
{
    return ch >= 'A' && ch <= 'Z';
}

bool IsLower(int32_t ch)
{
    return ch >= 'a' && ch <= 'z';
}

bool IsLetter(int32_t ch)
{
    return IsUpper(ch) || IsLower(ch);
}

int32_t ToUpper(int32_t ch)
{
    return IsLower(ch) ? ch - 'a' + 'A' : ch;
}

int32_t ToLower(int32_t ch)
{
    return IsUpper(ch) ? ch - 'A' + 'a' : ch;
}

bool IsClassChar(char ch)
{
    return ch == '#' || ch == '*' || ch == '9' || ch == '@' || ch == 'A' || ch == 'Z' || ch == 'a' ||
           ch == 'z';
}

// The byte length of the well-formed engine character at text[at] (one to
// three bytes, as the engine steps characters), or 0 where the bytes start
// no character.
int32_t CharLength(const char* text, int32_t length, int32_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const int32_t size = lead < 0x80 ? 1 : lead >= 0xC0 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3 : 0;
    if (size == 0 || at + size > length)
        return 0;
    for (int32_t i = 1; i < size; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 0;
    }
    return size;
}

// A text's characters in order, each as its first byte's code when it is a
// single byte and as -1 when it is longer or no character at all: neither
// fits a one-byte position.
std::vector<int32_t> SingleByteCodes(const Cy_XString& text)
{
    std::vector<int32_t> codes;
    const char* bytes = text.GetString();
    const int32_t length = text.GetLength();
    for (int32_t at = 0; at < length;) {
        const int32_t size = CharLength(bytes, length, at);
        codes.push_back(size == 1 ? int32_t(static_cast<unsigned char>(bytes[at])) : -1);
        at += size > 0 ? size : 1;
    }
    return codes;
}

// Whether a typed character suits a class, and what it becomes there.
bool Accepts(char cls, int32_t ch, int32_t& stored)
{
    stored = ch;
    if (ch <= 0 || ch >= 0x80)
        return false;
    switch (cls) {
    case '#':
        return IsDigit(ch);
    case '9':
        return IsLetter(ch) || IsDigit(ch);
    case '*':
        return IsLetter(ch);
    case '@':
        return true;
    case 'A':
        stored = ToUpper(ch);
        return IsLetter(ch);
    case 'a':
        stored = ToLower(ch);
        return IsLetter(ch);
    case 'Z':
        stored = ToUpper(ch);
        return IsLetter(ch) || IsDigit(ch);
    case 'z':
        stored = ToLower(ch);
        return IsLetter(ch) || IsDigit(ch);
    default:
        return false;
    }
}

// Whether a character read from a value fits a class as it is; the
// classes that convert when typed take only characters already converted.
bool Fits(char cls, int32_t ch)
{
    switch (cls) {
    case '#':
        return IsDigit(ch);
    case '9':
        return IsLetter(ch) || IsDigit(ch);
    case '*':
        return IsLetter(ch);
    case '@':
        return ch > 0 && ch < 0x80;
    case 'A':
        return IsUpper(ch);
    case 'a':
        return IsLower(ch);
    case 'Z':
        return IsUpper(ch) || IsDigit(ch);
    case 'z':
        return IsLower(ch) || IsDigit(ch);
    default:
        return false;
    }
}

}  // namespace

const char* Cy_MEStrLogic::GetTypeName() const
{
    return _TypeName();
}

void Cy_MEStrLogic::FromObject(const Cy_Object* other)
{
    if (other != nullptr && other != this && other->IsInstanceOf(_TypeCode()))
        *this = *static_cast<const Cy_MEStrLogic*>(other);
    else
        Cy_MaskEditLogic::FromObject(other);
}

Cy_MaskEditLogic* Cy_MEStrLogic::Clone() const
{
    return new Cy_MEStrLogic(*this);
}

int32_t Cy_MEStrLogic::InputPositionCount() const
{
    return int32_t(std::count_if(m_classes.begin(), m_classes.end(), [](char cls) { return cls != 0; }));
}

// --- options and mask --------------------------------------------------------

void Cy_MEStrLogic::SetPropW(const Cy_XString& name, const Cy_Variant& value)
{
    if (name.CompareNoCase("mask") == 0) {
        Cy_XString mask = value.ToString();
        SetMask(mask);
    } else if (name.CompareNoCase("maskchar") == 0) {
        const Cy_XString text = value.ToString();
        const int32_t size = text.IsEmpty() ? 0 : CharLength(text.GetString(), text.GetLength(), 0);
        m_maskChar = size > 0 ? Cy_XString(text.GetString(), size) : Cy_XString("_");
        RebuildDisplay();
    } else if (name.CompareNoCase("clipmode") == 0) {
        // Only a one-byte character can stand in a slot.
        const Cy_XString text = value.ToString();
        const auto lead = static_cast<unsigned char>(text.GetAt(0));
        m_blank = lead < 0x80 ? char(lead) : 0;
        RebuildDisplay();
    } else if (name.CompareNoCase("trimtype") == 0) {
        m_trimType = value.ToInt32();
    }
}

Cy_Variant Cy_MEStrLogic::GetPropW(const Cy_XString& name) const
{
    if (name.CompareNoCase("mask") == 0)
        return Cy_Variant(m_literal);
    if (name.CompareNoCase("maskchar") == 0)
        return Cy_Variant(m_maskChar);
    if (name.CompareNoCase("clipmode") == 0)
        return Cy_Variant(Cy_XString(&m_blank, m_blank != 0 ? 1 : 0));
    if (name.CompareNoCase("trimtype") == 0)
        return Cy_Variant(m_trimType);
    return Cy_Variant();
}

// The grammar, read left to right with three flags (quoted, escaped,
// hidden), all clear at the start:
//   1. after a backslash the next character is a literal, whatever it is;
//   2. an apostrophe toggles quoted and is no position;
//   3. a backslash outside quotes escapes, inside it is a literal;
//   4. inside quotes every other character is a literal;
//   5. "{" and "}" set and clear hidden and are no positions;
//   6. a class character is an input position, anything else a literal.
// Every position keeps the hidden flag in force. Bytes that start no
// character are left out.
void Cy_MEStrLogic::SetMask(Cy_XString& mask)
{
    m_classes.clear();
    m_hidden.clear();
    m_literalAt.clear();
    std::string literal;
    bool quoted = false;
    bool escaped = false;
    bool hidden = false;
    const char* text = mask.GetString();
    const int32_t length = mask.GetLength();
    const auto addPosition = [&](char cls, int32_t at, int32_t size) {
        m_classes += cls;
        m_hidden += char(hidden ? 1 : 0);
        m_literalAt.push_back(int32_t(literal.size()));
        literal.append(text + at, size_t(size));
    };
    for (int32_t at = 0; at < length;) {
        const int32_t size = CharLength(text, length, at);
        if (size == 0) {
            ++at;
            continue;
        }
        const char ch = text[at];
        if (escaped) {
            addPosition(0, at, size);
            escaped = false;
        } else if (size == 1 && ch == '\'') {
            quoted = !quoted;
        } else if (size == 1 && ch == '\\') {
            if (quoted)
                addPosition(0, at, size);
            else
                escaped = true;
        } else if (quoted) {
            addPosition(0, at, size);
        } else if (size == 1 && (ch == '{' || ch == '}')) {
            hidden = ch == '{';
        } else {
            addPosition(size == 1 && IsClassChar(ch) ? ch : 0, at, size);
        }
        at += size;
    }
    m_literalAt.push_back(int32_t(literal.size()));
    m_literal = FromStd(literal);
    FillFromValue();
    RebuildDisplay();
    ClampSel();
}

// --- slots -------------------------------------------------------------------

int32_t Cy_MEStrLogic::NextSlot(int32_t at) const
{
    const int32_t count = PositionCount();
    int32_t last = -1;
    for (int32_t i = 0; i < count; ++i) {
        if (!IsInput(i))
            continue;
        if (i > at)
            return i;
        last = i;
    }
    return last >= 0 ? last + 1 : count;
}

int32_t Cy_MEStrLogic::FirstEmptySlot() const
{
    int32_t last = -1;
    for (int32_t i = 0; i < PositionCount(); ++i) {
        if (!IsInput(i))
            continue;
        if (IsEmptySlot(m_slots[size_t(i)]))
            return i;
        last = i;
    }
    return last + 1;
}

int32_t Cy_MEStrLogic::PlaceChar(std::string& slots, int32_t ch, int32_t at) const
{
    int32_t stored = 0;
    if (at < 0 || at >= PositionCount() || !Accepts(m_classes[size_t(at)], ch, stored))
        return at;
    slots[size_t(at)] = char(stored);
    return NextSlot(at);
}

// Empties the input positions of [from, to) and answers the first of them
// (from when there is none). A range of one literal empties the nearest
// input position before it instead. What was entered, and the literals of
// the range, go to removed.
int32_t Cy_MEStrLogic::ClearRange(std::string& slots, int32_t from, int32_t to, std::string* removed) const
{
    const int32_t count = PositionCount();
    from = std::clamp(from, 0, count);
    to = std::clamp(to, from, count);
    const auto clear = [&](int32_t at) {
        if (removed != nullptr && !IsEmptySlot(slots[size_t(at)]))
            *removed += slots[size_t(at)];
        slots[size_t(at)] = kEmptySlot;
    };
    if (to - from == 1 && !IsInput(from)) {
        for (int32_t at = from - 1; at >= 0; --at) {
            if (IsInput(at)) {
                clear(at);
                return at;
            }
        }
        return from;
    }
    int32_t first = -1;
    for (int32_t at = from; at < to; ++at) {
        if (IsInput(at)) {
            clear(at);
            if (first < 0)
                first = at;
        } else if (removed != nullptr) {
            AppendLiteral(*removed, at);
        }
    }
    return first >= 0 ? first : from;
}

int32_t Cy_MEStrLogic::InputTarget(std::string& slots) const
{
    if (m_selStart == m_selEnd)
        return NextSlot(m_selStart - 1);
    return ClearRange(slots, std::min(m_selStart, m_selEnd), std::max(m_selStart, m_selEnd), nullptr);
}

// The value's characters go to the input positions in turn, each taking the
// next one that fits its class and skipping those that do not; a value that
// holds a character per position with every literal in place (the full
// form) gives one of its characters to each literal position as well.
void Cy_MEStrLogic::FillFromValue()
{
    const int32_t count = PositionCount();
    const std::vector<int32_t> codes = SingleByteCodes(m_value);
    bool fullForm = int32_t(codes.size()) == count;
    for (int32_t at = 0; fullForm && at < count; ++at) {
        if (!IsInput(at)) {
            const int32_t begin = m_literalAt[size_t(at)];
            const int32_t size = m_literalAt[size_t(at) + 1] - begin;
            fullForm = size == 1 && codes[size_t(at)] == static_cast<unsigned char>(m_literal.GetAt(begin));
        }
    }
    m_slots.assign(size_t(count), kEmptySlot);
    size_t next = 0;
    for (int32_t at = 0; at < count; ++at) {
        if (!IsInput(at)) {
            m_slots[size_t(at)] = m_literal.GetAt(m_literalAt[size_t(at)]);
            if (fullForm)
                ++next;
            continue;
        }
        while (next < codes.size()) {
            const int32_t code = codes[next++];
            if (m_blank != 0 && code == static_cast<unsigned char>(m_blank))
                break;  // the blank fits and leaves the position empty
            if (code > 0 && Fits(m_classes[size_t(at)], code)) {
                m_slots[size_t(at)] = char(code);
                break;
            }
        }
    }
}

void Cy_MEStrLogic::AppendLiteral(std::string& out, int32_t at) const
{
    const int32_t begin = m_literalAt[size_t(at)];
    out.append(m_literal.GetString() + begin, size_t(m_literalAt[size_t(at) + 1] - begin));
}

void Cy_MEStrLogic::RebuildDisplay()
{
    std::string display;
    for (int32_t at = 0; at < PositionCount(); ++at) {
        const char slot = m_slots[size_t(at)];
        const char cls = m_classes[size_t(at)];
        if (cls == 0) {
            AppendLiteral(display, at);
        } else if (IsEmptySlot(slot) || (m_blank != 0 && slot == m_blank)) {
            display.append(m_maskChar.GetString(), size_t(m_maskChar.GetLength()));
        } else if (m_hidden[size_t(at)]) {
            display += kHiddenChar;
        } else {
            display += char(cls == 'A' || cls == 'Z' ? ToUpper(slot) : cls == 'a' || cls == 'z' ? ToLower(slot) : slot);
        }
    }
    m_text = FromStd(display);
}

void Cy_MEStrLogic::Rebuild()
{
    RebuildDisplay();
    std::string value;
    for (int32_t at = 0; at < PositionCount(); ++at) {
        if (!IsInput(at))
            continue;
        const char slot = m_slots[size_t(at)];
        if (!IsEmptySlot(slot))
            value += slot;
        else if (m_blank != 0)
            value += m_blank;
    }
    const char* blanks = " \t\r\n";
    if (m_trimType & kTrimLeft)
        value.erase(0, std::min(value.size(), value.find_first_not_of(blanks)));
    if (m_trimType & kTrimRight) {
        const size_t last = value.find_last_not_of(blanks);
        value.erase(last == std::string::npos ? 0 : last + 1);
    }
    m_value = FromStd(value);
}

// --- operations --------------------------------------------------------------

void Cy_MEStrLogic::SetValue(Cy_XString value, int32_t)
{
    m_value = value;
    FillFromValue();
    RebuildDisplay();
    m_selStart = m_selEnd = FirstEmptySlot();
}

int32_t Cy_MEStrLogic::InputChar(int32_t ch)
{
    std::string slots = m_slots;
    const int32_t target = InputTarget(slots);
    if (target >= PositionCount())
        return 0;
    const int32_t next = PlaceChar(slots, ch, target);
    if (next == target)
        return 0;
    m_slots = std::move(slots);
    m_selStart = m_selEnd = next;
    Rebuild();
    return 1;
}

int32_t Cy_MEStrLogic::InputString(Cy_XString text)
{
    std::string slots = m_slots;
    const int32_t target = InputTarget(slots);
    const int32_t count = PositionCount();
    if (target >= count)
        return 0;
    int32_t at = target;
    for (const int32_t code : SingleByteCodes(text)) {
        if (at >= count)
            break;
        at = PlaceChar(slots, code, at);
    }
    if (at == target)
        return 0;
    m_slots = std::move(slots);
    m_selStart = m_selEnd = at;
    Rebuild();
    return 1;
}

int32_t Cy_MEStrLogic::DeleteSel(Cy_XString* removed)
{
    if (m_selStart == m_selEnd)
        return 0;
    const int32_t from = std::min(m_selStart, m_selEnd);
    const int32_t to = std::max(m_selStart, m_selEnd);
    std::string gone;
    const int32_t first = ClearRange(m_slots, from, to, &gone);
    if (removed != nullptr)
        *removed = FromStd(gone);
    Rebuild();
    m_selStart = first;
    m_selEnd = to;
    return 1;
}

int32_t Cy_MEStrLogic::DeleteChar(int32_t backspace, Cy_XString* removed)
{
    if (m_selStart == m_selEnd) {
        if (backspace) {
            if (m_selStart == 0)
                return 0;
            --m_selStart;
        } else if (m_selEnd < TextLength()) {
            ++m_selEnd;
        }
    }
    DeleteSel(removed);
    m_selEnd = m_selStart;
    return 1;
}

Cy_XString Cy_MEStrLogic::GetSelValue() const
{
    const int32_t count = PositionCount();
    const int32_t from = std::clamp(std::min(m_selStart, m_selEnd), 0, count);
    const int32_t to = std::clamp(std::max(m_selStart, m_selEnd), 0, count);
    std::string selected;
    for (int32_t at = from; at < to; ++at) {
        if (IsInput(at) && !IsEmptySlot(m_slots[size_t(at)]))
            selected += m_slots[size_t(at)];
    }
    return FromStd(selected);
}

int32_t Cy_MEStrLogic::IsFilled()
{
    if (PositionCount() == 0)
        return 0;
    for (int32_t at = 0; at < PositionCount(); ++at) {
        if (IsInput(at) && IsEmptySlot(m_slots[size_t(at)]))
            return 0;
    }
    return 1;
}

int32_t Cy_MEStrLogic::IsLimitReached(const Cy_XString&)
{
    return 0;
}

int32_t Cy_MEStrLogic::IsEmptyValue()
{
    for (const char slot : m_slots) {
        if (!IsEmptySlot(slot) && !(m_blank != 0 && slot == m_blank) && slot != '_')
            return 0;
    }
    return 1;
}

int32_t Cy_MEStrLogic::IsNullValue()
{
    return m_value.IsEmpty() ? 1 : 0;
}
