// One style value of one cell at one row, for readers that need a single
// answer without resolving the whole cell (the spreadsheet export, the
// clicked item's text, the editor's expand rectangle): alignment, font,
// text, background and gradation colour, border line and line type.
//
// Every chain runs the same way and stops at the first value that is set
// (not null, not default):
//   1. the cell's own property, evaluated for the row (realForm 1 reloads
//      the property's own value object, 0 reads the raw value and loads a
//      throw-away object of the key's type);
//   2. the cell's style-sheet value for its current pseudo state;
//   3. the band's record (its selection record for a selected cell).
// A selected cell is one the caller asks about with considerSelection,
// while "useselcolor" is on and the selection holds it. None of these
// writes the cell's effective values.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"
#include "lumsheet/Format/Cy_CellStyleInfo.h"

#include "lumdata/Cy_FilteredDataset.h"

#include <type_traits>

namespace {

template <class V>

Cy_ObjectPtrT<V> SetOrNone(Cy_Object* object)
{
    auto* value = dynamic_cast<V*>(object);
    return value && !value->ChkDefault() ? Cy_ObjectPtrT<V>(value) : Cy_ObjectPtrT<V>();
}

// A fresh value of the key's type in its default state; a line type
// reads its keywords.
template <class V>
V* MakeValue()
{
    return new V(nullptr);
}

template <>
Cy_Enum* MakeValue<Cy_Enum>()
{
    return new Cy_Enum(nullptr, &g_Enum_GridLineType);
}

// The entry's value when it has one (set or default), else none.
template <class V>
const Cy_ObjectPtrT<V>& SlotOf(const Cy_GridStyleInfo* record, Cy_GridStyleEntry<V> Cy_GridStyleInfo::*entry)
{
    static const Cy_ObjectPtrT<V> none;
    return record ? (record->*entry).value : none;
}

template <class V>
Cy_ObjectPtrT<V> SetSlot(const Cy_GridStyleInfo* record, Cy_GridStyleEntry<V> Cy_GridStyleInfo::*entry)
{
    return record && !(record->*entry).IsUnset() ? (record->*entry).value : Cy_ObjectPtrT<V>();
}

template <class V>

Cy_ObjectPtrT<V> Either(const Cy_ObjectPtrT<V>& first, const Cy_ObjectPtrT<V>& second)
{
    return first ? first : second;
}

}  // namespace

// What the chains of one call share: the cell, its rows and the form of
// evaluation.
struct Cy_Grid::CellStyleQuery {
    Cy_Grid& grid;
    Cy_Cell& cell;
    int32_t row;
    int32_t pivot;
    int realForm;
    bool selected;
    bool odd;

    CellStyleQuery(Cy_Grid& g, Cy_Cell& c, int32_t r, int32_t p, int considerSelection, int real)
        : grid(g), cell(c), row(r), pivot(p), realForm(real),
          selected(considerSelection && g.m_bUseSelColor && g.CheckSelectedCell(&c, r, p)), odd(r >= 0 && (r % 2) == 1)
    {
    }

    // The row the own properties are evaluated at: a selected cell's
    // dataset row, else the view's raw row of a body row.
    int32_t EvalRow(bool selectedBranch) const
    {
        if (selectedBranch)
            return grid.GetRealRow(row);
        return grid.m_pViewDataset && row >= 0 ? grid.m_pViewDataset->GetRawIndex(row, -1) : row;
    }

    // The own property of the key, set, or none.
    template <class V>
    Cy_ObjectPtrT<V> Own(int prop, bool selectedBranch) const
    {
        Cy_BindExprProperty* holder = cell.GetHolder(prop);
        if (!holder)
            return Cy_ObjectPtrT<V>();
        const int32_t at = EvalRow(selectedBranch);
        const Cy_Variant value =
            realForm ? holder->GetRealValue(&grid, at, pivot) : holder->GetDispValue(&grid, at, pivot);
        const Cy_Variant& plain = value.Deref();
        if (plain.IsEmptyOrNull())
            return Cy_ObjectPtrT<V>();
        if (Cy_Object* object = plain.ToObject())
            return SetOrNone<V>(object);
        // A raw bound or computed value: a value of the key's type for
        // this call only.
        Cy_ObjectPtrT<V> made(MakeValue<V>());
        (void)made->Load(plain.ToString());
        return made->ChkDefault() ? Cy_ObjectPtrT<V>() : made;
    }

    // The style-sheet value the cell's record holds for the key, set, or
    // none. The record's lookup starts at the cell's own property: that
    // value is the own step's business (an odd row reads only the
    // alternate property), so the record does not answer with it.
    template <class Record, class V>
    Cy_ObjectPtrT<V> Sheet(int prop, Cy_GridStyleEntry<V> Record::*entry) const
    {
        (void)cell.GetCellStyle();
        Cy_CellStyleRecords* records = cell.GetStyleRecords();
        if (!records)
            return Cy_ObjectPtrT<V>();
        Cy_Object* held = nullptr;
        if constexpr (std::is_same_v<Record, Cy_CellSelStyleInfo>)
            held = (records->selection.*entry).source.GetObject();
        else
            held = (records->normal.*entry).source.GetObject();
        const Cy_BindExprProperty* own = cell.GetHolder(prop);
        if (held && own && held == own->GetObject())
            return Cy_ObjectPtrT<V>();
        return SetOrNone<V>(held);
    }

    // Own property, then the style sheet, both for the selected branch.
    template <class V>
    Cy_ObjectPtrT<V> Selected(int prop, Cy_GridStyleEntry<V> Cy_CellSelStyleInfo::*entry) const
    {
        return Either(Own<V>(prop, true), Sheet(prop, entry));
    }

    // The normal branch, as the painter chooses a row's look: on odd rows
    // the alternate value where the cell, its record or the band sets one;
    // otherwise (every even row, and odd rows without any alternate) the
    // own property, the record's plain entry, then the band's (set or
    // default; none without record).
    template <class V>
    Cy_ObjectPtrT<V> Normal(int prop, int prop2, Cy_GridStyleEntry<V> Cy_GridStyleInfo::*entry,
                            Cy_GridStyleEntry<V> Cy_GridStyleInfo::*entry2, const Cy_GridStyleInfo* band) const
    {
        if (odd) {
            if (Cy_ObjectPtrT<V> own = Own<V>(prop2, false))
                return own;
            if (Cy_ObjectPtrT<V> alternate = Sheet(prop2, entry2))
                return alternate;
            if (Cy_ObjectPtrT<V> alternate = SetSlot(band, entry2))
                return alternate;
        }
        if (Cy_ObjectPtrT<V> own = Own<V>(prop, false))
            return own;
        return Either(Sheet(prop, entry), SlotOf(band, entry));
    }
};

Cy_Colorref Cy_Grid::GetCellBkColor(Cy_Cell* cell, int32_t row, int32_t pivot, int considerSelection, int realForm,
                                    Cy_GridStyleInfo* bandStyle, Cy_GridStyleInfo* bandSelStyle)
{
    if (!cell)
        return Cy_Colorref::FromValue(0);
    const CellStyleQuery query(*this, *cell, row, pivot, considerSelection, realForm);
    Cy_BackGroundPtr found;
    if (query.selected)
        found = Either(query.Selected(kSelectbackground, &Cy_CellSelStyleInfo::background),
                       SlotOf(bandSelStyle, &Cy_GridStyleInfo::background));
    else
        found = query.Normal(kBackground, kBackground2, &Cy_GridStyleInfo::background, &Cy_GridStyleInfo::background2,
                             bandStyle);
    const Cy_Color* colour = found ? found->GetColor() : nullptr;
    if (!colour)
        return Cy_Colorref::FromValue(0);
    if (colour->GetKind() == Cy_Color::KindGradation)
        return GetCellGradationColor(cell, row, pivot, considerSelection, realForm, bandStyle, bandSelStyle);
    return colour->GetColorref();
}

Cy_Colorref Cy_Grid::GetCellGradationColor(Cy_Cell* cell, int32_t row, int32_t pivot, int considerSelection,
                                           int realForm, Cy_GridStyleInfo* bandStyle, Cy_GridStyleInfo* bandSelStyle)
{
    if (!cell)
        return Cy_Colorref::FromValue(0);
    const CellStyleQuery query(*this, *cell, row, pivot, considerSelection, realForm);
    Cy_GradationsPtr found;
    if (query.selected)
        found = Either(query.Selected(kSelectgradation, &Cy_CellSelStyleInfo::gradation),
                       SlotOf(bandSelStyle, &Cy_GridStyleInfo::gradation));
    else
        found = query.Normal(kGradation, kGradation2, &Cy_GridStyleInfo::gradation, &Cy_GridStyleInfo::gradation2,
                             bandStyle);
    return found ? found->GetValueMiddleColor() : Cy_Colorref::FromValue(0);
}

Cy_Colorref Cy_Grid::GetCellFgColor(Cy_Cell* cell, int32_t row, int32_t pivot, int considerSelection, int realForm,
                                    Cy_GridStyleInfo* bandStyle, Cy_GridStyleInfo* bandSelStyle)
{
    if (!cell)
        return Cy_Colorref::FromValue(0);
    const CellStyleQuery query(*this, *cell, row, pivot, considerSelection, realForm);
    Cy_ColorPtr found;
    if (query.selected)
        found = Either(query.Selected(kSelectcolor, &Cy_CellSelStyleInfo::color),
                       SlotOf(bandSelStyle, &Cy_GridStyleInfo::color));
    else
        found = query.Normal(kColor, kColor2, &Cy_GridStyleInfo::color, &Cy_GridStyleInfo::color2, bandStyle);
    return found ? found->GetColorref() : Cy_Colorref::FromValue(0);
}

Cy_VGFontInfo Cy_Grid::GetCellFontInfo(Cy_Cell* cell, int32_t row, int32_t pivot, int considerSelection, int realForm,
                                       Cy_GridStyleInfo* bandStyle, Cy_GridStyleInfo* bandSelStyle)
{
    Cy_VGFontInfo info("dotum", 9, 0);
    if (!cell)
        return info;
    const CellStyleQuery query(*this, *cell, row, pivot, considerSelection, realForm);
    // Fonts have no alternate for odd rows.
    const Cy_FontPtr found =
        query.selected ? Either(query.Selected(kSelectfont, &Cy_CellSelStyleInfo::font),
                                SlotOf(bandSelStyle, &Cy_GridStyleInfo::font))
                       : Either(Either(query.Own<Cy_Font>(kFont, false), query.Sheet(kFont, &Cy_GridStyleInfo::font)),
                                SlotOf(bandStyle, &Cy_GridStyleInfo::font));
    if (found)
        info = found->GetFontInfo();
    return info;
}

int32_t Cy_Grid::GetCellAlign(Cy_Cell* cell, int32_t row, int32_t pivot, int considerSelection, int realForm,
                              Cy_GridStyleInfo* bandStyle, Cy_GridStyleInfo* bandSelStyle)
{
    if (!cell)
        return -1;
    const CellStyleQuery query(*this, *cell, row, pivot, considerSelection, realForm);
    if (query.selected)
        if (const Cy_AlignPtr& band = SlotOf(bandSelStyle, &Cy_GridStyleInfo::align))
            return band->GetValue(4, 1);
    const Cy_AlignPtr found =
        Either(Either(query.Own<Cy_Align>(kAlign, false), query.Sheet(kAlign, &Cy_GridStyleInfo::align)),
               SlotOf(bandStyle, &Cy_GridStyleInfo::align));
    const int32_t fallback = GetDefAlign(cell, row, pivot);
    // Each side the alignment leaves open takes the default's.
    return found && !found->ChkDefault() ? found->GetValue(fallback & 0xC, fallback & 0x3) : fallback;
}

Cy_BorderPtr Cy_Grid::GetCellLine(Cy_Cell* cell, int32_t row, int32_t pivot, int considerSelection, int realForm,
                                  Cy_GridStyleInfo* bandStyle, Cy_GridStyleInfo* bandSelStyle)
{
    if (!cell)
        return Cy_BorderPtr();
    const CellStyleQuery query(*this, *cell, row, pivot, considerSelection, realForm);
    // A selected cell takes the band's selection line over its own.
    if (query.selected)
        if (const Cy_BorderPtr& band = SlotOf(bandSelStyle, &Cy_GridStyleInfo::line))
            return band;
    return Either(Either(query.Own<Cy_Border>(kLine, false), query.Sheet(kLine, &Cy_GridStyleInfo::line)),
                  SlotOf(bandStyle, &Cy_GridStyleInfo::line));
}

Cy_EnumPtr Cy_Grid::GetCellLineType(Cy_Cell* cell, int32_t row, int32_t pivot, int considerSelection, int realForm,
                                    Cy_GridStyleInfo* bandStyle, Cy_GridStyleInfo* bandSelStyle)
{
    if (!cell)
        return Cy_EnumPtr();
    const CellStyleQuery query(*this, *cell, row, pivot, considerSelection, realForm);
    if (query.selected)
        if (const Cy_EnumPtr& band = SlotOf(bandSelStyle, &Cy_GridStyleInfo::linetype))
            return band;
    return Either(Either(query.Own<Cy_Enum>(kLinetype, false), query.Sheet(kLinetype, &Cy_GridStyleInfo::linetype)),
                  SlotOf(bandStyle, &Cy_GridStyleInfo::linetype));
}
