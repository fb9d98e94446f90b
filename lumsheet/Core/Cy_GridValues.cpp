// What a format cell is at one display row: its value, mask, check state,
// its display, edit and band types and cursor, the combo text, the default
// alignment, the tree state and the locale text, and the refresh of every
// row-dependent value of the cell (GetEditCell) before it is drawn or
// edited.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_ExprDataset.h"

#include <initializer_list>

namespace {

// A value as the caller compares it: a value object gives its value.
Cy_Variant Plain(const Cy_Variant& given)
{
    const Cy_Variant& value = given.Deref();
    Cy_Object* object = value.ToObject();
    if (!object)
        return value;
    Cy_Variant plain;
    object->ConvToValue(plain);
    return plain;
}

// The properties GetEditCell reads for each edit type.
const int kTextProps[] = {kEditlimit, kEditlimitdec, kEditimemode, kEdituseime,
                          kEditautoselect, kEditautoskip, kEditlengthunit};
const int kTextAreaProps[] = {kEditlimit, kEditscrollbar, kEditimemode, kEdituseime,
                              kEditautoselect, kEditautoskip, kWordwrap, kEditlengthunit};
const int kMaskProps[] = {kMask, kEditclipmode, kEdittrimtype, kEditlimitbymask, kMaskchar,
                          kEditimemode, kEdituseime, kEditautoselect, kEditautoskip, kLocale};
const int kComboProps[] = {kCombodataset, kCombocodecol, kCombodatacol, kCombodisplaynulltype,
                           kCombodisplaynulltext, kCombodisplayrowcount, kCombofilter, kEditautoselect,
                           kEditautoskip, kCombotype};
const int kTreeProps[] = {kTreelevel, kTreestate, kTreecheck, kTreestartlevel};
const int kExpandProps[] = {kExpandshow, kExpandchar, kExpandsize, kExpandimage};
// The style attributes every cell prepared with its style refreshes.
const std::initializer_list<int> kCellStyleProps = {
    kAlign, kPadding, kLine, kLinetype, kControlbackground, kControlbackgroundimagemode, kControlgradation,
    kControlborder, kControlbordertype, kControlimage, kControlcolor, kControlfont, kControlalign, kLinespace};
// The name the cell's style gives an attribute under.
const char* StyleNameOf(int prop)
{
    switch (prop) {
    case kControlbackground: return "ctrlbackground";
    case kControlbackgroundimagemode: return "ctrlbkimagemode";
    case kControlgradation: return "ctrlgradation";
    case kControlborder: return "ctrlborder";
    case kControlbordertype: return "ctrlbordertype";
    case kControlimage: return "ctrlimage";
    case kControlcolor: return "ctrlcolor";
    case kControlfont: return "ctrlfont";
    case kControlalign: return "ctrlalign";
    case kControlbuttonsize: return "ctrlbuttonsize";
    default: return g_CellProps[prop].name;
    }
}

}  // namespace

// --- values ---------------------------------------------------------------------------------------

int32_t Cy_Grid::GetCellValue(Cy_Variant& out, Cy_Cell* cell, int32_t row, int32_t pivot, int real)
{
    if (!cell)
        return -1;
    const int32_t raw = GetRealRow(row);
    Cy_BindExprProperty* text = cell->GetHolder(kText);
    if (real) {
        out = Plain(text->GetRealVariant(this, raw, pivot));
        return 0;
    }
    const int32_t level = m_pBindDataset && raw >= 0 ? m_pBindDataset->GetRowLevel(raw) : 0;
    Cy_BindExprProperty* subsum = cell->GetHolder(kSubsumtext);
    Cy_BindExprProperty* expr = cell->GetHolder(kExpr);
    if (text->isSetted()) {
        out = Plain(text->GetDispVariant(this, raw, pivot));
    } else if (level > 0 && subsum->isSetted()) {
        out = Plain(subsum->GetDispVariant(this, raw, pivot));
    } else if (expr->isSetted()) {
        out = EvalCellExpr(cell, raw, pivot);
    }
    return 0;
}

Cy_Variant Cy_Grid::EvalCellExpr(Cy_Cell* cell, int32_t raw, int32_t pivot)
{
    Cy_Variant out;
    if (!cell || IsDesignMode())
        return out;
    auto* compiled = dynamic_cast<Cy_Expr*>(cell->GetValueObject(kExpr));
    // The expression runs for the grid: a cell made it with no component
    // of its own, and it is compiled again once for the grid.
    if (compiled && compiled->GetComponent() != this)
        compiled->Init(this, Cy_XString(compiled->GetValue()));
    if (compiled && m_pExprDataset) {
        // A head or summary row runs on the row the dataset stands on.
        if (raw >= 0)
            m_pExprDataset->SetRow(raw);
        m_pExprDataset->SetPivotIdx(pivot);
        out = compiled->GetVariantExec(m_pExprDataset.Get());
    } else if (compiled) {
        out = compiled->GetVariantExec();
    }
    return out;
}

Cy_Variant Cy_Grid::GetCellValue(Cy_Cell* cell, int32_t row, int32_t pivot, int real)
{
    Cy_Variant value;
    if (GetCellValue(value, cell, row, pivot, real) != 0)
        value.SetNULL();
    return value;
}

Cy_XString Cy_Grid::GetCellMask(Cy_Cell* cell, int32_t row, int32_t pivot, int real)
{
    if (!cell)
        return Cy_XString();
    const int32_t raw = GetRealRow(row);
    Cy_BindExprProperty* mask = cell->GetHolder(kMask);
    const Cy_Variant value = real ? mask->GetRealVariant(this, raw, pivot) : mask->GetDispVariant(this, raw, pivot);
    // An unset mask is no mask, not the text of a null value.
    const Cy_Variant plain = Plain(value);
    return plain.IsEmptyOrNull() ? Cy_XString() : plain.ToString();
}

int32_t Cy_Grid::GetCellCheck(Cy_Cell* cell, int32_t row, int32_t pivot, int real, int datasetRow)
{
    if (!cell)
        return -1;
    const int32_t raw = datasetRow ? row : GetRealRow(row);
    Cy_BindExprProperty* text = cell->GetHolder(kText);
    const Cy_Variant value = real ? text->GetRealVariant(this, raw, pivot) : text->GetDispVariant(this, raw, pivot);
    const Cy_Variant plain = Plain(value);
    // An empty text is no check, whatever the variant makes of it.
    if (plain.IsEmptyOrNull() || plain.ToString().IsEmpty())
        return 0;
    return plain.ToBoolean() ? 1 : 0;
}

// --- types -------------------------------------------------------------------------------------------

namespace {

// The keyword of a type property at a row: the value object when the
// property gives one, else its text read on the property's own table; the
// value, or unset when nothing matches. held keeps a made keyword alive.
int32_t KeywordAt(Cy_Grid& grid, Cy_BindExprProperty* holder, int32_t raw, int32_t pivot, int real,
                  const Cy_StyleEnumInfo& table, int32_t unset)
{
    const Cy_Variant value =
        real ? holder->GetRealValue(&grid, raw, pivot) : holder->GetDispValue(&grid, raw, pivot);
    const Cy_Variant& result = value.Deref();
    if (result.IsEmptyOrNull())
        return unset;
    if (Cy_Object* object = result.ToObject()) {
        const auto* keyword = dynamic_cast<const Cy_Enum*>(object);
        return keyword && keyword->GetCurIdx() >= 0 ? keyword->GetCurValue() : unset;
    }
    const int found = table.Find(result.ToString());
    return found >= 0 ? table.GetAt(found)->value : unset;
}

}  // namespace

int32_t Cy_Grid::GetCellDispType(Cy_Cell* cell, int32_t row, int32_t pivot, int real)
{
    return cell ? KeywordAt(*this, cell->GetHolder(kDisplaytype), GetRealRow(row), pivot, real, g_Enum_GridDispType, 0)
                : 0;
}

int32_t Cy_Grid::GetCellEditType(Cy_Cell* cell, int32_t row, int32_t pivot, int real)
{
    return cell ? KeywordAt(*this, cell->GetHolder(kEdittype), GetRealRow(row), pivot, real, g_Enum_GridEditType, 0)
                : 0;
}

int32_t Cy_Grid::GetCellBandType(Cy_Cell* cell, int32_t row, int32_t pivot, int real)
{
    return cell ? KeywordAt(*this, cell->GetHolder(kCelltype), GetRealRow(row), pivot, real, g_Enum_GridCellType,
                            kNoBand)
                : kNoBand;
}

int32_t Cy_Grid::GetCellCursor(Cy_Cell* cell, int32_t row, int32_t pivot, int real)
{
    constexpr int32_t kNoCursor = -9;
    if (!cell)
        return kNoCursor;
    const int32_t cursor =
        KeywordAt(*this, cell->GetHolder(kCursor), GetRealRow(row), pivot, real, g_Enum_GridCursorType, kNoCursor);
    if (cursor != kNoCursor)
        return cursor;
    // The cell's style answers for a cursor the cell leaves open.
    const Cy_Variant styled = cell->GetStyleValue(*cell->GetHolder(kCursor), Cy_XString("cursor"), nullptr);
    const Cy_Object* keyword = styled.ToObject();
    if (!keyword || !keyword->IsInstanceOf(Cy_Enum::_TypeCode()) || !CyIsStyleValueSet(keyword))
        return kNoCursor;
    return static_cast<const Cy_Enum*>(keyword)->GetCurValue();
}

// --- alignment, combo text, tree state, locale -----------------------------------------------------

int32_t Cy_Grid::GetDefAlign(Cy_Cell* cell, int32_t row, int32_t)
{
    constexpr int32_t kCenterMiddle = 5, kRightMiddle = 9, kLeftMiddle = 1;
    if (!cell)
        return kCenterMiddle;
    switch (cell->GetEnumValue(kDisplaytype)) {
    case 1:  // "normal": as the data decide
        break;
    case 3:
    case 4:
    case 6:
        return kRightMiddle;
    case 12:
        return kLeftMiddle;
    default:
        return kCenterMiddle;
    }
    if (row == kRowHead)
        return kCenterMiddle;
    const int32_t type = GetBindColumnType(cell->GetHolder(kText));
    if (type >= CY_COLTYPE_INT && type <= CY_COLTYPE_BIGDECIMAL)
        return kRightMiddle;
    if (type >= CY_COLTYPE_DATE && type <= CY_COLTYPE_BLOB)
        return kCenterMiddle;
    return kLeftMiddle;
}

int32_t Cy_Grid::GetDefBodyAlign() const
{
    return m_styleBody.align.value ? m_styleBody.align.value->GetValue(4, 1) : -1;
}

Cy_XString Cy_Grid::GetComboText(Cy_RawCell* cell, int32_t, int32_t)
{
    if (!cell)
        return Cy_XString();
    Cy_Object* form = GetBaseForm();
    const Cy_XString name = cell->GetTextValue(kCombodataset);
    Cy_Dataset* combo = form && !name.IsEmpty() && form->IsInstanceOf(Cy_FormBase::_TypeCode())
                            ? static_cast<Cy_FormBase*>(form)->GetDatasetObject(name)
                            : nullptr;
    if (!combo)
        return Cy_XString();
    const int codeCol = combo->GetColIndex(cell->GetTextValue(kCombocodecol).GetString());
    const int dataCol = combo->GetColIndex(cell->GetTextValue(kCombodatacol).GetString());
    const Cy_Variant& current = cell->CurrentValue();
    const int found = codeCol >= 0 ? combo->LookupDataRowNF(codeCol, current.ToString(), -1, -1, -1) : -1;
    if (found >= 0) {
        Cy_Variant text;
        (void)combo->GetColumnNF(found, dataCol, text, -1);
        return text.ToString();
    }
    constexpr int32_t kNullText = 1;
    if (cell->GetEnumValue(kCombodisplaynulltype) == kNullText)
        return cell->GetTextValue(kCombodisplaynulltext);
    return Cy_XString();
}

int32_t Cy_Grid::GetTreeStatus(Cy_RawCell* cell, int32_t row)
{
    constexpr int32_t kNoStatus = 3;
    if (!cell)
        return kNoStatus;
    const int32_t raw = GetRealRow(row);
    if (m_bTreeStatusBound || !m_bTreeStatesReady)
        return TreeCellValue(cell, kTreestate, raw, -1);
    return GetTreeRowStatus(raw, -1);
}

int Cy_Grid::GetCellLocaleString(Cy_RawCell* cell, Cy_XString& out)
{
    if (cell) {
        const auto* locale = dynamic_cast<const Cy_Enum*>(cell->GetValueObject(kLocale));
        if (locale && locale->GetCurIdx() >= 0)
            out = locale->GetCurName();
    }
    if (out.IsEmpty())
        GetLocaleString(out);
    return out.IsEmpty() ? 0 : 1;
}

// --- the refresh before drawing or editing --------------------------------------------------------------

namespace {

void Load(Cy_Grid& grid, Cy_BindExprProperty& holder, int32_t raw, int32_t pivot)
{
    Cy_Variant held;
    (void)holder.GetRealValue(&grid, held, raw, pivot);
}

// The property's stored value for the row into the cell's effective value.
// A holder neither bound nor computed has nothing to load for a row: its
// value is the one it holds, whatever the row.
inline void Refresh(Cy_Grid& grid, Cy_Cell& cell, int prop, int32_t raw, int32_t pivot)
{
    Cy_BindExprProperty* holder = cell.GetHolder(prop);
    if (holder->isSetBindExpr())
        Load(grid, *holder, raw, pivot);
}

template <size_t N>
void RefreshAll(Cy_Grid& grid, Cy_Cell& cell, const int (&props)[N], int32_t raw, int32_t pivot)
{
    for (int prop : props)
        Refresh(grid, cell, prop, raw, pivot);
}

}  // namespace

void Cy_Grid::RefreshStyles(Cy_Cell& cell, std::initializer_list<int> props, int32_t raw, int32_t pivot)
{
    for (int prop : props) {
        Cy_BindExprProperty* holder = cell.GetHolder(prop);
        cell.SetEffectiveValue(prop, holder->GetRealValue(this, raw, pivot).ToObject());
        // What the cell leaves open, its style may give.
        if (!cell.IsEffectiveSet(prop)) {
            const Cy_Variant styled = cell.GetStyleValue(*holder, Cy_XString(StyleNameOf(prop)), nullptr);
            cell.SetEffectiveValue(prop, styled.ToObject());
        }
    }
}

Cy_RawCell* Cy_Grid::GetEditCell(Cy_Cell* cell, int32_t row, int32_t pivot, int withStyle)
{
    if (!cell)
        return nullptr;
    const int32_t raw = GetRealRow(row);
    for (int prop : {kDisplaytype, kEdittype, kEditfilter})
        Refresh(*this, *cell, prop, raw, pivot);
    // A paint reads the value only to lay it out: the held text value, which
    // only an edit reads, is loaded when the cell is refreshed outside one.
    Cy_BindExprProperty* text = cell->GetHolder(kText);
    cell->CurrentValue() = Plain(m_wPaintStatus.current == kPainting ? text->GetDispVariant(this, raw, pivot)
                                                                     : text->GetRealVariant(this, raw, pivot));
    for (int prop : {kLocale, kAccessibility, kControlaccessibility})
        Refresh(*this, *cell, prop, raw, pivot);
    if (withStyle)
        RefreshStyles(*cell, kCellStyleProps, raw, pivot);
    int32_t editType = cell->GetEnumValue(kEdittype);
    if (editType < 0)
        editType = 0;
    if (editType == 15)
        editType = GetDefEditType(cell);
    switch (editType) {
    case 1: RefreshAll(*this, *cell, kTextProps, raw, pivot); break;
    case 2:
    case 16: RefreshAll(*this, *cell, kTextAreaProps, raw, pivot); break;
    case 3:
        Refresh(*this, *cell, kCalendardisplaynulltype, raw, pivot);
        Refresh(*this, *cell, kMask, raw, pivot);
        if (withStyle)
            RefreshStyles(*cell, {kControlbuttonsize}, raw, pivot);
        break;
    case 4:
    case 13: RefreshAll(*this, *cell, kMaskProps, raw, pivot); break;
    case 6:
        RefreshAll(*this, *cell, kComboProps, raw, pivot);
        if (withStyle)
            RefreshStyles(*cell, {kControlbuttonsize}, raw, pivot);
        break;
    case 7:
        if (withStyle)
            RefreshStyles(*cell, {kButtonimagealign}, raw, pivot);
        break;
    case 8:
        if (withStyle)
            RefreshStyles(*cell, {kCheckboxsize}, raw, pivot);
        RefreshAll(*this, *cell, kTreeProps, raw, pivot);
        break;
    case 9:
        if (withStyle)
            RefreshAll(*this, *cell, kExpandProps, raw, pivot);
        break;
    case 10:
        if (withStyle)
            RefreshStyles(*cell, {kCheckboxsize}, raw, pivot);
        break;
    default: break;
    }
    return cell;
}

int32_t Cy_Grid::ToggleTreeCheck(Cy_RawCell* raw, int32_t* row, int32_t* position)
{
    auto* cell = static_cast<Cy_Cell*>(raw);  // the format holds Cy_Cell objects only
    if (!cell)
        return 0;
    int32_t first = row ? *row : -1;
    int32_t second = position ? *position : -1;
    if (first >= 0)
        first = GetRealRow(first);
    if (second >= 0)
        second = GetRealRow(second);
    const Cy_Variant checked = Plain(cell->GetHolder(kTreecheck)->GetRealVariant(this, first, second));
    cell->SetTreeCheck(checked.ToInt32() ? 0 : 1, first, second);
    return 1;
}
