// Numbers with units: one, a pair, and a list of pairs.
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"

// A text such as "10px" is cut behind the last character that can end a number; what follows is
// the unit, and Save prints the two together again. Cy_Scalar holds one such number, Cy_Scalar2
// two, and Cy_Scalar2List loads and prints its items through Cy_Scalar2. Loading clears the old
// fields before it parses, so a rejected text does not leave the former number behind. The era has
// to move after the last write, which is why the helpers that only clear or append leave the
// notice to their callers.
CY_IMPLEMENT_STYLE_VALUE(Cy_Scalar, Cy_PropertyValue_Interface)
CY_IMPLEMENT_STYLE_VALUE(Cy_Scalar2, Cy_PropertyValue_Interface)
CY_IMPLEMENT_STYLE_VALUE(Cy_Scalar2List, Cy_PropertyValue_Interface)

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Wider than IsDigit: in a pair part "5." the point still belongs to the number, while under
// IsDigit it would become the unit.
bool IsNumberEnd(char c)
{
    return IsDigit(c) || c == '.' || c == '-' || c == '+';
}

// The position of the last character of text that ends a number, or -1.
int LastNumberEnd(const Cy_XString& text, bool (*ends)(char))
{
    const char* p = text.GetString();
    // Searching from the end keeps points and signs inside the number, as in "-1.5em". It also
    // means that a digit in the unit pulls the cut behind it: "10px2" is all number text, with no
    // unit.
    for (int i = text.GetLength() - 1; i >= 0; --i)
        if (ends(p[i]))
            return i;
    return -1;
}

// Splits "<number><unit>" at the last number character: the number text
// and the trimmed unit. False when no character ends a number.
bool SplitNumber(const Cy_XString& text, bool (*ends)(char), Cy_XString& number, Cy_XString& unit)
{
    const int end = LastNumberEnd(text, ends);
    if (end < 0)
        return false;
    // For "12 px" the last digit is at 1: the number is "12" and the rest " px", trimmed to "px".
    // Nothing is checked in front of the digits, so "abc12px" gives the number text "abc12".
    number = text.Left(end + 1);
    unit = text.Mid(end + 1);
    unit.Trim();
    return true;
}

bool IsSet(const Cy_Variant& value)
{
    // Empty (after ResetFields) and null (after a failed parse) both count as not set and print
    // alike.
    return !value.IsEmptyOrNull();
}

void AppendNumber(Cy_XString& out, const Cy_Variant& value, const Cy_XString& unit)
{
    out += CyStyleVariantText(value);
    out += unit;
}

// A part of a pair text: its number, always read as a real, and its unit;
// both left not set when the part holds no number character.
void LoadPairPart(const Cy_XString& part, Cy_Variant& value, Cy_XString& unit)
{
    Cy_XString number;
    // On failure neither output is written, so the caller must have cleared them before.
    if (SplitNumber(part, IsNumberEnd, number, unit))
        value.Set(number.ToDouble(0));
}

}  // namespace

// --- Cy_Scalar ---------------------------------------------------------------------

Cy_Scalar::Cy_Scalar(Cy_VisualObject*) {}

Cy_Scalar::~Cy_Scalar() = default;

int Cy_Scalar::ConvToValue(Cy_Variant& out) const
{
    // Unlike the base, which gives the Save text, this answers the bare number as a real: "10px"
    // gives 10 and the unit is lost.
    out.Set(m_value.ToDouble());
    return 1;
}

void Cy_Scalar::Init()
{
    SetDefault();
}

void Cy_Scalar::ResetFields()
{
    // Moves no era: a member that calls this must note the change itself once it has finished
    // writing.
    m_value = Cy_Variant();
    m_unit = "";
}

void Cy_Scalar::SetDefault()
{
    ResetFields();
    CyNoteStyleValueChange();
}

int32_t Cy_Scalar::Load(const Cy_XString& text, const Cy_XString&)
{
    // Its destructor notes the change on each of the four returns, the failing ones included,
    // since those have already replaced the fields.
    const Cy_StyleValueWrite noted;
    Cy_XString trimmed(text);
    trimmed.Trim();
    if (trimmed.IsEmpty()) {
        m_value.SetNULL();
        m_unit = "";
        return -1;
    }
    ResetFields();
    const char first = trimmed.GetString()[0];
    // Needed before the digit search, which would otherwise take a text like "#123" as a number.
    // The value stays empty here, not null as in the other two failures.
    if (first == '#' || first == ',')
        return -1;
    Cy_XString number;
    // "1.5em" has its point at 1 and is stored as the real 1.5 with unit "em"; "10px" has none and
    // becomes the integer 10. "auto" has no digit and is rejected, its unit still empty from
    // ResetFields.
    if (!SplitNumber(trimmed, IsDigit, number, m_unit)) {
        m_value.SetNULL();
        return -1;
    }
    // A point in the first place does not make a real: ".5" reads as 0.
    if (number.Find('.', 1) >= 1)
        m_value.Set(number.ToDouble(0));
    else
        m_value.Set(number.ToInt32(0));
    return 0;
}

int32_t Cy_Scalar::Save(Cy_XString& out, const Cy_XString&) const
{
    out = "";
    // A unit without a number is not printed.
    if (IsSet(m_value))
        AppendNumber(out, m_value, m_unit);
    return 0;
}

void Cy_Scalar::Init(const Cy_Variant& value, const Cy_XString& unit)
{
    m_value = value.Deref();
    m_unit = unit;
    CyNoteStyleValueChange();
}

void Cy_Scalar::Init(const Cy_Variant& value)
{
    // The overload called here notes the change, so a second notice would only move the era twice.
    Init(value, Cy_XString());
}

void Cy_Scalar::Init(int value, const Cy_XString& unit)
{
    m_value.Set(static_cast<int32_t>(value));
    m_unit = unit;
    CyNoteStyleValueChange();
}

void Cy_Scalar::Init(int value)
{
    Init(value, Cy_XString());
}

// --- Cy_Scalar2 --------------------------------------------------------------------

Cy_Scalar2::Cy_Scalar2(Cy_VisualObject*) {}

Cy_Scalar2::~Cy_Scalar2() = default;

void Cy_Scalar2::Init()
{
    SetDefault();
}

void Cy_Scalar2::ResetFields()
{
    m_first = Cy_Variant();
    m_second = Cy_Variant();
    m_firstUnit = "";
    m_secondUnit = "";
}

void Cy_Scalar2::SetDefault()
{
    ResetFields();
    CyNoteStyleValueChange();
}

int32_t Cy_Scalar2::Load(const Cy_XString& text, const Cy_XString& separator)
{
    // Parts after the second are ignored: "10px 20% 5" split at spaces keeps 10 "px" and 20 "%". A
    // text without numbers leaves both unset and still answers 0.
    ResetFields();
    Cy_XString trimmed(text);
    trimmed.Trim();
    Cy_XStrArray parts;
    const int count = CyStyleSplit(trimmed, separator, true, true, parts);
    if (count >= 1)
        LoadPairPart(parts.GetAt(0), m_first, m_firstUnit);
    if (count >= 2)
        LoadPairPart(parts.GetAt(1), m_second, m_secondUnit);
    CyNoteStyleValueChange();
    return 0;
}

int32_t Cy_Scalar2::Load1(const Cy_XString& text, const Cy_XString&)
{
    // Takes the whole text as one integer and does not split it; the second number ends up unset.
    // Text without a digit makes the first null, and the answer is 0 even then.
    ResetFields();
    Cy_XString trimmed(text);
    trimmed.Trim();
    Cy_XString number;
    if (!trimmed.IsEmpty() && SplitNumber(trimmed, IsDigit, number, m_firstUnit)) {
        // A real beyond the 32-bit range stops at its end.
        m_first.Set(CyStyleTextToInt32(number));
    } else {
        m_first.SetNULL();
        m_firstUnit = "";
    }
    CyNoteStyleValueChange();
    return 0;
}

int32_t Cy_Scalar2::Load2(const Cy_XString& text, const Cy_XString& separator)
{
    // Tested before anything is cleared, so a refused text leaves the present pair and the era as
    // they were.
    if (text.Find(separator.GetString()) < 0)
        return -1;
    return Load(text, separator);
}

int32_t Cy_Scalar2::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (IsSet(m_first))
        AppendNumber(out, m_first, m_firstUnit);
    if (IsSet(m_second)) {
        // With only the second number set there is no leading separator: the text is just "20%",
        // which Load would read as the first number.
        if (!out.IsEmpty())
            out += separator;
        AppendNumber(out, m_second, m_secondUnit);
    }
    return 0;
}

int32_t Cy_Scalar2::Save1(Cy_XString& out, const Cy_XString&) const
{
    out = "";
    if (IsSet(m_first))
        AppendNumber(out, m_first, m_firstUnit);
    return 0;
}

int32_t Cy_Scalar2::Save2(Cy_XString& out, const Cy_XString& separator) const
{
    return Save(out, separator);
}

int32_t Cy_Scalar2::SaveAll(Cy_XString& out, const Cy_XString& separator) const
{
    // Both places are printed, so each number keeps its position: an unset first and a second of
    // 20 "%" give "0 20%" with a space as separator.
    out = IsSet(m_first) ? CyStyleVariantText(m_first) : Cy_XString("0");
    out += m_firstUnit;
    out += separator;
    out += IsSet(m_second) ? CyStyleVariantText(m_second) : Cy_XString("0");
    out += m_secondUnit;
    return 0;
}

void Cy_Scalar2::Init(const Cy_Variant& first, const Cy_XString& firstUnit, const Cy_Variant& second,
                      const Cy_XString& secondUnit)
{
    m_first = first.Deref();
    m_firstUnit = firstUnit;
    m_second = second.Deref();
    m_secondUnit = secondUnit;
    CyNoteStyleValueChange();
}

void Cy_Scalar2::Init(const Cy_Variant& first, const Cy_XString& firstUnit)
{
    // The second number and its unit stay as they are; only on a new item are they unset.
    m_first = first.Deref();
    m_firstUnit = firstUnit;
    CyNoteStyleValueChange();
}

void Cy_Scalar2::Init(const Cy_Variant& first, const Cy_Variant& second)
{
    Init(first, Cy_XString(), second, Cy_XString());
}

void Cy_Scalar2::Init(const Cy_Variant& first)
{
    Init(first, Cy_XString());
}

// --- Cy_Scalar2List ----------------------------------------------------------------

Cy_Scalar2List::Cy_Scalar2List(Cy_VisualObject*) {}

Cy_Scalar2List::~Cy_Scalar2List() = default;

void Cy_Scalar2List::GetDilimiterStr(const Cy_XString&, Cy_XString& out) const
{
    out = ",";
}

void Cy_Scalar2List::Init()
{
    SetDefault();
}

void Cy_Scalar2List::SetDefault()
{
    m_items.Release();
    CyNoteStyleValueChange();
}

int Cy_Scalar2List::ChkDefault() const
{
    // Only the count matters: a list with one item whose numbers are both unset is already not at
    // its default.
    return m_items.GetCount() == 0 ? 1 : 0;
}

int32_t Cy_Scalar2List::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite noted;
    m_items.Release();
    if (text.IsEmpty())
        return 0;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(text, separator, true, true, parts);
    // The list has been emptied by now, so a text that yields no parts answers -1 and leaves no
    // items.
    if (count == 0)
        return -1;
    for (int i = 0; i < count; ++i) {
        Cy_ObjectPtrT<Cy_Scalar2> item(new Cy_Scalar2);
        if (item && item->Load(parts.GetAt(i)) == 0)
            (void)m_items.Add(item.Get());
    }
    return 0;
}

int32_t Cy_Scalar2List::Save(Cy_XString& out, const Cy_XString&) const
{
    // The caller's separator is ignored and items are always joined by commas, matching
    // GetDilimiterStr. An entry that GetAt rejects prints as nothing between its commas.
    Cy_XString all;
    for (int i = 0; i < GetCount(); ++i) {
        if (i > 0)
            all += ",";
        if (const Cy_Scalar2* item = GetAt(i)) {
            Cy_XString one;
            item->Save(one);
            all += one;
        }
    }
    out = all;
    return 0;
}

// The caller's Init of the new item notes the change after it.
Cy_Scalar2* Cy_Scalar2List::Append()
{
    Cy_ObjectPtrT<Cy_Scalar2> item(new Cy_Scalar2);
    if (!item || m_items.Add(item.Get()) < 0)
        return nullptr;
    // The plain pointer outlives the local holder only because the list holds the item.
    return item.Get();
}

void Cy_Scalar2List::Init(const Cy_Variant& first, const Cy_XString& firstUnit, const Cy_Variant& second,
                          const Cy_XString& secondUnit)
{
    // The item's Init moves the era. Without an item the list has not changed, and there is
    // nothing to note.
    if (Cy_Scalar2* item = Append())
        item->Init(first, firstUnit, second, secondUnit);
}

void Cy_Scalar2List::Init(const Cy_Variant& first, const Cy_XString& firstUnit)
{
    if (Cy_Scalar2* item = Append())
        item->Init(first, firstUnit);
}

void Cy_Scalar2List::Init(const Cy_Variant& first, const Cy_Variant& second)
{
    if (Cy_Scalar2* item = Append())
        item->Init(first, second);
}

void Cy_Scalar2List::Init(const Cy_Variant& first)
{
    if (Cy_Scalar2* item = Append())
        item->Init(first);
}

void Cy_Scalar2List::Init(Cy_Scalar2* item)
{
    if (item)
        (void)m_items.Add(item);
    CyNoteStyleValueChange();
}

void Cy_Scalar2List::Init(const Cy_ObjectArray& items)
{
    m_items = items;
    CyNoteStyleValueChange();
}

Cy_Scalar2* Cy_Scalar2List::GetAt(int index) const
{
    // Init can take over an array of arbitrary objects, so the type is tested before the cast.
    Cy_Object* object = m_items.GetAt(index);
    return object && object->IsInstanceOf(Cy_Scalar2::_TypeCode()) ? static_cast<Cy_Scalar2*>(object) : nullptr;
}

Cy_Scalar2* Cy_Scalar2List::GetHeadScalar2() const
{
    return GetAt(0);
}

Cy_Scalar2* Cy_Scalar2List::GetTailScalar2() const
{
    // For an empty list this asks for index -1 and depends on the array answering null there.
    return GetAt(GetCount() - 1);
}

CY_PUBLISH_CLASS(Style, 33, "Scalar", Cy_Scalar, 0x11, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 34, "Scalar2", Cy_Scalar2, 0x11, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 35, "Scalar2List", Cy_Scalar2List, 0x11, CY_CLASSGROUP_STYLEVALUE)
