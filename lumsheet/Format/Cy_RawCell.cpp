// The effective values of a format cell.
#include "lumsheet/Format/Cy_RawCell.h"

#include "lumsheet/Format/Cy_Cell.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

CY_IMPLEMENT_TYPE(Cy_RawCell, Cy_VisualObject, "RawCell")

const char* Cy_RawCell::GetTypeName() const { return _TypeName(); }

namespace {

Cy_PropertyValue_Interface* MakeValue(Cy_VisualObject* owner, const Cy_CellPropSpec& spec)
{
    switch (spec.kind) {
    case Cy_CellValueKind::kEnum: return new Cy_Enum(owner, spec.table);
    case Cy_CellValueKind::kEnumMulti: return new Cy_EnumMulti(owner, spec.table);
    case Cy_CellValueKind::kText: return new Cy_Text(owner);
    case Cy_CellValueKind::kExpr: return new Cy_Expr(owner);
    case Cy_CellValueKind::kScalar: return new Cy_Scalar(owner);
    case Cy_CellValueKind::kBoolean: return new Cy_Boolean(owner);
    case Cy_CellValueKind::kPicture: return new Cy_Picture(owner);
    case Cy_CellValueKind::kSource: break;
    }
    return nullptr;
}

// The keyword value the grid counts edit lengths in: the component
// library's table, viewed as a style table.
const Cy_StyleEnumInfo kLengthUnits(g_Enum_LengthUnit);

}  // namespace

Cy_RawCell::Cy_RawCell()
{
    for (int i = 0; i < kCellValueCount; ++i)
        m_values[i] = MakeValue(this, g_CellProps[i]);
    m_lengthUnit = new Cy_Enum(this, &kLengthUnits);
    SetDefault();
}

Cy_RawCell::~Cy_RawCell() = default;

void Cy_RawCell::SetDefault()
{
    m_row = 0;
    m_col = 0;
    m_rowSpan = 1;
    m_colSpan = 1;
    for (int i = 0; i < kCellValueCount; ++i) {
        auto* value = static_cast<Cy_PropertyValue_Interface*>(m_values[i].Get());
        if (!value)
            continue;
        const char* text = g_CellProps[i].defaultText;
        if (*text)
            value->Load(Cy_XString(text));
        else
            value->SetDefault();
    }
    if (m_lengthUnit)
        static_cast<Cy_Enum*>(m_lengthUnit.Get())->SetEnum(Cy_XString("utf16"));
    ParseMaskInfo();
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
    return static_cast<Cy_PropertyValue_Interface*>(m_values[prop].Get());
}

int32_t Cy_RawCell::GetScalarValue(int prop) const
{
    if (prop < 0 || prop >= kCellValueCount || g_CellProps[prop].kind != Cy_CellValueKind::kScalar)
        return 0;
    const auto* value = static_cast<const Cy_Scalar*>(GetValueObject(prop));
    return value ? value->GetValue().ToInt32() : 0;
}

Cy_XString Cy_RawCell::GetTextValue(int prop) const
{
    if (prop < 0 || prop >= kCellValueCount || g_CellProps[prop].kind != Cy_CellValueKind::kText)
        return Cy_XString();
    const auto* value = static_cast<const Cy_Text*>(GetValueObject(prop));
    return value ? value->GetText() : Cy_XString();
}

int32_t Cy_RawCell::GetEnumValue(int prop) const
{
    if (prop < 0 || prop >= kCellValueCount || g_CellProps[prop].kind != Cy_CellValueKind::kEnum)
        return -1;
    const auto* value = static_cast<const Cy_Enum*>(GetValueObject(prop));
    return value ? value->GetCurValue() : -1;
}

int Cy_RawCell::ParseMaskInfo()
{
    const int result = m_mask.Parse(GetTextValue(kMask), GetTextValue(kMaskchar));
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
    Cy_VisualObject::OnDestroy();
}
