// The size entries: their values, their XML form and their script rows
// (Cy_CellSize.h).
#include "lumsheet/Format/Cy_CellSize.h"

#include "lumsheet/Class/Cy_GridRows.h"
#include "lumsheet/Format/Cy_GridXml.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

CY_IMPLEMENT_TYPE(Cy_CellSize, Cy_PropertyValue_Interface, "CellSize")
CY_IMPLEMENT_TYPE(Cy_CellSizeRow, Cy_CellSize, "Cy_CellSizeRow")
CY_IMPLEMENT_TYPE(Cy_CellSizeCol, Cy_CellSize, "Cy_CellSizeCol")

namespace {

// The size a loaded element has when it names none.
constexpr int32_t kLoadedSize = 20;

// The entry rows: the three classes share the accessors and differ in the
// band's table, in band being read-only to scripts on a row entry, and in
// the level of fix.
template <const Cy_StyleEnumInfo* BandTable, uint32_t BandFlags, int32_t FixLevel>
constexpr _MAP_OBJPROP_INFO kEntryRows[] = {
    CyGridPropRow<&Cy_CellSize::get_band, &Cy_CellSize::set_band>("band", BandFlags, 21, "", BandTable, "body",
                                                                  "Band Property", 3, 1),
    CyGridPropRow<&Cy_CellSize::get_fix, &Cy_CellSize::set_fix>("fix", 0x21, 21, "", &g_Enum_GridFixType, "fixed",
                                                                "Fix Property", 3, FixLevel),
    CyGridPropRow<&Cy_CellSize::get_size, &Cy_CellSize::set_size>("size", 0, 0, "", &g_Unit_Size, "",
                                                                  "Size Property", 3, 1),
};

// The number of a text of one to nine decimal digits and nothing else;
// -1 for any other value.
int32_t PlainPixels(const Cy_Variant& value)
{
    if (value.GetTag() != CY_VT_STRING)
        return -1;
    const Cy_XString text = value.GetStringRaw();
    return CyGridPlainNumber(text.GetString());
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_CellSize, Cy_Object, (kEntryRows<&g_Enum_GridBandType, 0x1, 1>), {})
CY_IMPLEMENT_MEMBER_MAPS(Cy_CellSizeRow, Cy_Object, (kEntryRows<&g_Enum_GridBandTypeRow, 0x41, 0>), {})
CY_IMPLEMENT_MEMBER_MAPS(Cy_CellSizeCol, Cy_Object, (kEntryRows<&g_Enum_GridBandTypeCol, 0x1, 0>), {})

Cy_CellSize::Cy_CellSize() : Cy_CellSize(&g_Enum_GridBandType) {}

// A new entry has made no value, so it is at its default already.
Cy_CellSize::Cy_CellSize(const Cy_StyleEnumInfo* bandTable) : m_bandTable(bandTable) {}

Cy_CellSize::~Cy_CellSize() = default;

Cy_CellSizeRow::Cy_CellSizeRow() : Cy_CellSize(&g_Enum_GridBandTypeRow) {}
Cy_CellSizeCol::Cy_CellSizeCol() : Cy_CellSize(&g_Enum_GridBandTypeCol) {}

const char* Cy_CellSize::GetTypeName() const { return _TypeName(); }
const char* Cy_CellSizeRow::GetTypeName() const { return _TypeName(); }
const char* Cy_CellSizeCol::GetTypeName() const { return _TypeName(); }

Cy_Scalar* Cy_CellSize::SizeValue() const
{
    if (!m_size.Get() && (m_size = new Cy_Scalar()).Get())
        m_size->SetDefault();
    return m_size.Get();
}

Cy_Enum* Cy_CellSize::BandValue() const
{
    if (!m_band.Get() && (m_band = new Cy_Enum(nullptr, m_bandTable)).Get())
        m_band->SetDefault();
    return m_band.Get();
}

Cy_Enum* Cy_CellSize::FixValue() const
{
    if (!m_fix.Get() && (m_fix = new Cy_Enum(nullptr, &g_Enum_GridFixType)).Get())
        m_fix->SetDefault();
    return m_fix.Get();
}

void Cy_CellSize::Init() { SetDefault(); }

void Cy_CellSize::SetDefault()
{
    m_offset = m_offset2 = m_effect = 0;
    if (m_size.Get())
        m_size->SetDefault();
    if (m_band.Get())
        m_band->SetDefault();
    if (m_fix.Get())
        m_fix->SetDefault();
}

int Cy_CellSize::ChkDefault() const { return !IsSizeSet() && !IsBandSet() && !IsFixSet(); }

int32_t Cy_CellSize::Init(const Cy_XString& text) { return Load(text); }

int32_t Cy_CellSize::Load(const Cy_XString& text)
{
    if (text.IsEmpty()) {
        SetDefault();
        return 0;
    }
    const int32_t result = CyGridLoadText(text, [this](Cy_XmlNode& node) { return Load(node); });
    return result < 0 ? -1 : 0;
}

int32_t Cy_CellSize::Load(Cy_XmlNode& node)
{
    SetDefault();
    if (node.IsNull())
        return 0;
    SetSize(kLoadedSize);
    SetBand(0);
    CyGridForEachAttr(node, [this](const char* name, const char* value) {
        // A plain count of pixels, as the writer writes it, is what
        // set_size makes of its text.
        if (std::strcmp(name, "size") == 0)
            if (const int32_t plain = CyGridPlainNumber(value); plain >= 0 && SizeValue()) {
                m_size->Init(plain);
                return;
            }
        (void)CyGridSetAttr(*this, name, Cy_Variant(Cy_XString(value)));
    });
    return 0;
}

bool Cy_CellSize::LoadSaved(const Cy_CellSize& from)
{
    const int32_t size = GetSize(), band = GetBand(), fix = GetFix();
    if (from.ChkDefault()) {
        SetDefault();  // written as nothing
    } else {
        // Taken first: from may be this entry.
        const bool sized = from.IsSizeSet() && from.GetSize() >= 0;
        const bool banded = from.IsBandSet() && from.GetBand() != 0;
        Cy_XString sizeText, bandText;
        if (sized)
            from.m_size->Save(sizeText, Cy_XString());
        if (banded)
            bandText = from.m_band->GetCurName();
        SetDefault();
        SetSize(kLoadedSize);
        SetBand(0);
        if (sized)
            (void)CyGridSetAttr(*this, "size", Cy_Variant(sizeText));
        if (banded)
            (void)CyGridSetAttr(*this, "band", Cy_Variant(bandText));
    }
    return size != GetSize() || band != GetBand() || fix != GetFix();
}

bool Cy_CellSize::ReadsBackAsItIs() const
{
    if (!IsSizeSet() || !IsBandSet())
        return false;
    return GetBand() != 0 ? IsFixSet() && GetFix() == 1 : !IsFixSet();
}

int32_t Cy_CellSize::Save(Cy_XString& out, const Cy_XString& elementName) const
{
    out = Cy_XString();
    AppendSaved(out, elementName);
    return 0;
}

void Cy_CellSize::AppendSaved(Cy_XString& out, const Cy_XString& elementName) const
{
    if (ChkDefault())
        return;
    out += "    <";
    out += elementName;
    if (IsSizeSet() && GetSize() >= 0) {
        Cy_XString size;
        m_size->Save(size, Cy_XString());
        CyGridWriteAttr(out, "size", size);
    }
    if (IsBandSet() && GetBand() != 0)
        CyGridWriteAttr(out, "band", m_band->GetCurName());
    out += " />\n";
}

int Cy_CellSize::ConvToString(Cy_XString& out) const
{
    Save(out, Cy_XString());
    return 1;
}

int Cy_CellSize::IsFixed() const { return IsFixSet() && m_fix->GetCurValue() == 1; }
int Cy_CellSize::IsUnFixed() const { return IsFixSet() && m_fix->GetCurValue() == 0; }
int Cy_CellSize::IsHeadBand() const { return IsBandSet() && GetBand() == -1; }
int Cy_CellSize::IsSummBand() const { return IsBandSet() && GetBand() == -2; }
int Cy_CellSize::IsLeftBand() const { return IsBandSet() && GetBand() == -4; }
int Cy_CellSize::IsRightBand() const { return IsBandSet() && GetBand() == -8; }
int Cy_CellSize::IsBodyBand() const { return IsBandSet() && (GetBand() == 0 || GetBand() == -99); }

void Cy_CellSize::SetSize(int32_t size)
{
    if (Cy_Scalar* value = SizeValue())
        value->Init(std::max(size, 0));
}

int32_t Cy_CellSize::GetSize() const
{
    return IsSizeSet() ? m_size->GetValue().ToInt32() : 0;
}

int32_t Cy_CellSize::SetEffect(int32_t effect)
{
    const int32_t previous = m_effect;
    m_effect = effect;
    return previous;
}

int32_t Cy_CellSize::GetBand() const { return IsBandSet() ? m_band->GetCurValue() : 0; }
int32_t Cy_CellSize::GetFix() const { return IsFixSet() ? m_fix->GetCurValue() : 1; }

void Cy_CellSize::SetBand(int32_t band)
{
    if (Cy_Enum* value = BandValue())
        value->SetEnum(static_cast<int>(band));
}

void Cy_CellSize::SetFix(int32_t fix)
{
    if (Cy_Enum* value = FixValue())
        value->SetEnum(static_cast<int>(fix));
}

// --- script accessors ---------------------------------------------------------------

int32_t Cy_CellSize::get_size(Cy_Variant& out) const
{
    out.SetObject(SizeValue(), 0);
    return 0;
}

int32_t Cy_CellSize::set_size(const Cy_Variant& value)
{
    if (!SizeValue())
        return CY_GRID_E_BADVALUE;
    const Cy_Variant& given = value.Deref();
    if (given.ToInt32() < 0) {
        m_size->Init(0);
        return 0;
    }
    // A plain count of pixels, as the writer writes sizes, is taken as it
    // is; anything else goes through the scalar's own reading.
    if (const int32_t plain = PlainPixels(given); plain >= 0) {
        m_size->Init(plain);
        return 0;
    }
    // A text that does not parse, or whose number is not finite, leaves the
    // size as it was. Sizes are whole pixels: the number is kept as an
    // integer in range, with the unit as written.
    Cy_ObjectPtrT<Cy_Scalar> parsed(new Cy_Scalar());
    if (!parsed.Get() || parsed->Load(given.ToString(), Cy_XString()) != 0)
        return CY_GRID_E_BADVALUE;
    const double number = parsed->GetValue().ToDouble();
    if (!std::isfinite(number))
        return CY_GRID_E_BADVALUE;
    const double pixels = std::clamp(std::trunc(number), 0.0, double(std::numeric_limits<int32_t>::max()));
    m_size->Init(static_cast<int>(pixels), parsed->GetUnit());
    return 0;
}

int32_t Cy_CellSize::get_band(Cy_Variant& out) const
{
    out.SetObject(BandValue(), 0);
    return 0;
}

int32_t Cy_CellSize::set_band(const Cy_Variant& value)
{
    // An unknown keyword leaves the band as it was.
    const Cy_XString text = value.Deref().ToString();
    if (!BandValue() || !m_band->GetTable() || m_band->GetTable()->Find(text) < 0)
        return CY_GRID_E_BADVALUE;
    m_band->Load(text, Cy_XString());
    SetFix(GetBand() != 0 ? 1 : 0);
    return 0;
}

int32_t Cy_CellSize::get_fix(Cy_Variant& out) const
{
    out.SetObject(FixValue(), 0);
    return 0;
}

int32_t Cy_CellSize::set_fix(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    if (g_Enum_GridFixType.Find(text) < 0 || !FixValue())
        return CY_GRID_E_BADVALUE;
    m_fix->Load(text, Cy_XString());
    return 0;
}
