// The effective values of a format cell.
#include "lumsheet/Format/Cy_RawCell.h"

#include "lumsheet/Format/Cy_Cell.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <cstdlib>

CY_IMPLEMENT_TYPE(Cy_RawCell, Cy_VisualObject, "RawCell")

const char* Cy_RawCell::GetTypeName() const { return _TypeName(); }

namespace {

// The default texts as strings, made once per process: every value object
// made loads its default, and a text reader of an absent value answers it,
// so each shares the one block (its count is interlocked) instead of
// copying the text.
const Cy_XString& DefaultText(int prop)
{
    static const struct Texts {
        Cy_XString text[kCellValueCount];
        Texts()
        {
            for (int i = 0; i < kCellValueCount; ++i)
                text[i] = g_CellProps[i].defaultText;
        }
    } texts;
    return texts.text[prop];
}

void LoadDefault(Cy_PropertyValue_Interface& value, int prop)
{
    if (*g_CellProps[prop].defaultText)
        value.Load(DefaultText(prop));
    else
        value.SetDefault();
}

Cy_PropertyValue_Interface* MakeValue(Cy_VisualObject* owner, const Cy_CellPropInfo& info)
{
    switch (info.kind) {
    case Cy_CellValueKind::kEnum: return new Cy_Enum(owner, info.table);
    case Cy_CellValueKind::kEnumMulti: return new Cy_EnumMulti(owner, info.table);
    case Cy_CellValueKind::kText: return new Cy_Text(owner);
    case Cy_CellValueKind::kExpr: return new Cy_Expr(owner);
    case Cy_CellValueKind::kScalar: return new Cy_Scalar(owner);
    case Cy_CellValueKind::kBoolean: return new Cy_Boolean(owner);
    case Cy_CellValueKind::kPicture: return new Cy_Picture(owner);
    case Cy_CellValueKind::kSource: break;
    }
    return nullptr;
}

// What an absent value answers: its property's default read once per
// process (the keyword tables and default texts are constant), since the
// painters ask for these on every cell of every row.
struct DefaultAnswers {
    int32_t number[kCellValueCount];
    DefaultAnswers()
    {
        for (int i = 0; i < kCellValueCount; ++i) {
            const Cy_CellPropInfo& info = g_CellProps[i];
            number[i] = 0;
            if (info.kind == Cy_CellValueKind::kScalar)
                number[i] = static_cast<int32_t>(std::strtol(info.defaultText, nullptr, 10));
            else if (info.kind == Cy_CellValueKind::kEnum)
                number[i] = info.table && *info.defaultText ? info.table->ConvToValue(info.defaultText, -1) : -1;
        }
    }
};

int32_t DefaultNumber(int prop)
{
    static const DefaultAnswers answers;
    return answers.number[prop];
}

}  // namespace

// A new cell has made no value object and its mask is empty, so its
// members' initial values are already what SetDefault leaves; a format's
// reader makes thousands of cells.
Cy_RawCell::Cy_RawCell() = default;

Cy_RawCell::~Cy_RawCell() = default;

void Cy_RawCell::SetDefault()
{
    m_row = 0;
    m_col = 0;
    m_rowSpan = 1;
    m_colSpan = 1;
    for (int i = 0; i < kCellValueCount; ++i)
        if (auto* value = static_cast<Cy_PropertyValue_Interface*>(ValueOf(i)))
            LoadDefault(*value, i);
    ParseMaskInfo();
    m_subCells = nullptr;  // a default cell has no sub-cells
    SetStatusFlags(0);
}

int Cy_RawCell::ChkDefault() const
{
    return m_row == -1 && m_col == -1 ? 1 : 0;
}

Cy_PropertyValue_Interface* Cy_RawCell::GetValueObject(int prop) const
{
    if (prop < 0 || prop >= kCellValueCount)
        return nullptr;
    if (!ValueOf(prop)) {
        auto* self = const_cast<Cy_RawCell*>(this);
        Cy_PropertyValue_Interface* made = MakeValue(self, g_CellProps[prop]);
        if (!made)
            return nullptr;
        LoadDefault(*made, prop);
        if (m_madeCount < kInlineValues)
            m_firstValues[m_madeCount] = Cy_ObjectPtr(made);
        else
            m_moreValues.emplace_back(made);
        m_valueSlot[prop] = ++m_madeCount;
        self->OnValueMade(prop);
    }
    return static_cast<Cy_PropertyValue_Interface*>(ValueOf(prop));
}

int32_t Cy_RawCell::GetScalarValue(int prop) const
{
    if (prop < 0 || prop >= kCellValueCount || g_CellProps[prop].kind != Cy_CellValueKind::kScalar)
        return 0;
    if (!ValueOf(prop))
        return DefaultNumber(prop);
    return static_cast<const Cy_Scalar*>(ValueOf(prop))->GetValue().ToInt32();
}

Cy_XString Cy_RawCell::GetTextValue(int prop) const
{
    if (prop < 0 || prop >= kCellValueCount || g_CellProps[prop].kind != Cy_CellValueKind::kText)
        return Cy_XString();
    if (!ValueOf(prop))
        return DefaultText(prop);
    return static_cast<const Cy_Text*>(ValueOf(prop))->GetText();
}

int32_t Cy_RawCell::GetEnumValue(int prop) const
{
    if (prop < 0 || prop >= kCellValueCount || g_CellProps[prop].kind != Cy_CellValueKind::kEnum)
        return -1;
    if (!ValueOf(prop))
        return DefaultNumber(prop);
    return static_cast<const Cy_Enum*>(ValueOf(prop))->GetCurValue();
}

int Cy_RawCell::ParseMaskInfo()
{
    // Most cells have no mask: their placeholder is never looked at, and a
    // cell that never had one has nothing to analyse.
    if (!ValueOf(kMask) && m_mask.IsNone())
        return 0;
    const Cy_XString mask = GetTextValue(kMask);
    const int result = m_mask.Parse(mask, mask.IsEmpty() ? Cy_XString() : GetTextValue(kMaskchar));
    if (result && (m_mask.kind & Cy_CellMaskInfo::kNumber)) {
        auto* display = static_cast<Cy_Enum*>(GetValueObject(kDisplaytype));
        const int normal = g_Enum_GridDispType.ConvToValue("normal", 0);
        if (display && (display->GetCurIdx() < 0 || display->GetCurValue() == normal)) {
            // With a brace in the mask no keyword has the kind's value, and
            // the display type ends unset.
            if (display->SetEnum(static_cast<int>(m_mask.kind)) < 0)
                display->SetDefault();
        }
    }
    return result;
}

Cy_Cell* Cy_RawCell::SubGet(int index) const
{
    if (!m_subCells || index < 0 || index >= m_subCells->GetCount())
        return nullptr;
    return static_cast<Cy_Cell*>(m_subCells->GetAt(index).Get());
}

int Cy_RawCell::AppendSubCell(Cy_Cell* cell)
{
    if (!m_subCells)
        m_subCells = new Cy_ObjectArrayObject;
    if (!m_subCells)
        return -1;
    return m_subCells->Add(Cy_ObjectPtr(cell));
}

void Cy_RawCell::OnDestroy()
{
    if (m_subCells) {
        for (int i = 0; i < m_subCells->GetCount(); ++i)
            if (Cy_Object* sub = m_subCells->GetAt(i).Get())
                sub->Destroy();
        m_subCells = nullptr;
    }
    m_styleRecords.reset();
    m_effective.reset();
    Cy_VisualObject::OnDestroy();
}
