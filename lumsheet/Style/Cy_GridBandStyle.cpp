// The grid's style passes: the grid pass fills the grid record and the grid
// select record from the grid's own style properties; the band pass fills
// the first (cells) and second (selected cells) record of the head, body
// and summary bands from the bands' style properties as the style system
// resolves them, notes which entries follow the data row, and completes
// what stays unset from the head band and the grid; the per-row pass
// evaluates the entries that follow the data row for one row.
//
// Caching: bit kGridStyleResolved of the style word says the grid record
// is current, bit kBandStyleResolved the band records. A caching pass
// returns at once while its bit is set and sets it when done; a pass
// without caching always resolves and leaves the bits alone.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Format/Cy_CellBand.h"

#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

namespace {

using Band = Cy_CellBand;

// The value when it is a V, else none.
template <class V>
V* Kept(Cy_Object* object)
{
    // Null and objects of another type both give null, so callers see a value of the wrong type as
    // unset and the cast only runs on a real V.
    return object && object->IsInstanceOf(V::_TypeCode()) ? static_cast<V*>(object) : nullptr;
}

// Such an object is no V, yet ResolveBandEntry must let it through to SetBindExprObj instead of
// dropping it as a wrong type.
bool IsPlaceholder(const Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_BindExprPropTemp::_TypeCode());
}

template <class V>
void CopyEntry(Cy_GridStyleEntry<V>& to, const Cy_GridStyleEntry<V>& from)
{
    // The bound mark is left out on purpose of the copy's contract: the receiving entry keeps its
    // own, and the record's bindState does not change either.
    to.value = from.value;
    to.source = from.source;
}

// Where the band pass fills one record from another: an unset, unbound
// entry takes the other record's value and source.
template <class V>
void FromHead(Cy_GridStyleEntry<V>& to, const Cy_GridStyleEntry<V>& from)
{
    // Both tests are needed. A bound entry may well be unset here because its value is first known
    // per row, and the head's value must not replace its source.
    if (to.IsUnset() && to.bound == 0)
        CopyEntry(to, from);
}

// The grid record's turn, last in the band pass: only the value, only where
// unset and the body record's entry of the same name does not follow the row.
template <class V>
void FromGrid(Cy_GridStyleEntry<V>& to, const Cy_GridStyleEntry<V>& bodyEntry, const Cy_GridStyleEntry<V>& from)
{
    // When the body record itself is filled, both arguments are the same entry, so a bound body
    // entry waits for the per-row pass. Example: the body's font is bound and the head's font is
    // unset; the head's font then stays unset here, even if the grid has one.
    if (to.IsUnset() && bodyEntry.bound == 0)
        to.value = from.value;
}

template <class V>
void MakeDesignDefault(Cy_GridStyleEntry<V>& entry, const char* text)
{
    // A value already present wins, so a repeated design pass keeps the object made the first
    // time.
    if (entry.value)
        return;
    Cy_ObjectPtrT<V> made(new V(nullptr));
    // If no object could be made, the entry simply stays unset.
    if (made) {
        made->Init(Cy_XString(text));
        entry.value = made;
    }
}

// The first-record attributes of a band, in their order.
template <class Visit>
void ForEachFirst(Cy_GridStyleInfo& r, Visit&& visit)
{
    // The visitor is called with entries of different value types, so it has to be generic. The
    // text names the value type, not the property, which is why background and background2 share
    // one. Word wrap is not in this list; both callers of the first record's entries treat it
    // separately.
    visit(Band::kCellbackground, r.background, "Background");
    visit(Band::kCellgradation, r.gradation, "Gradations");
    visit(Band::kCellpadding, r.padding, "Padding");
    visit(Band::kCellalign, r.align, "Align");
    visit(Band::kCellcolor, r.color, "Color");
    visit(Band::kCellfont, r.font, "Font");
    visit(Band::kCellbackground2, r.background2, "Background");
    visit(Band::kCellgradation2, r.gradation2, "Gradations");
    visit(Band::kCellcolor2, r.color2, "Color");
    visit(Band::kCellline, r.line, "Border");
    visit(Band::kCelllinetype, r.linetype, "Enum");
    visit(Band::kCelllinespace, r.linespace, "Scalar");
}

template <class Visit>
void ForEachSecond(Cy_GridStyleInfo& r, Visit&& visit)
{
    // The second record has fewer resolved attributes than the first: padding, align, line space
    // and the "2" variants are not looked up for selected cells. The select border is fetched
    // separately in GetBandStyle because it is not tracked per row.
    visit(Band::kSelectbackground, r.background, "Background");
    visit(Band::kSelectgradation, r.gradation, "Gradations");
    visit(Band::kSelectcolor, r.color, "Color");
    visit(Band::kSelectfont, r.font, "Font");
    visit(Band::kSelectline, r.line, "Border");
    visit(Band::kSelectlinetype, r.linetype, "Enum");
}

// State 1 and below count as the normal state. A band in state 17 takes the pseudo path only if it
// also has pseudo styles; without them it is resolved like a normal one.
bool PseudoPath(Band& band)
{
    return band.HasPseudoStyle() && band.GetCurPseudo() > 1;
}

}  // namespace

// --- the grid pass ------------------------------------------------------------------------------------

int32_t Cy_Grid::GetGridStyle(Cy_GridStyleInfo& record, int cache)
{
    // The bit does not say which record was filled. A caller passing a record of its own needs
    // cache 0 to be sure that it gets filled.
    if (cache && m_wStyleStatus.Has(kGridStyleResolved))
        return 0;
    auto look = [&](Cy_StyleProperty& holder, const char* name) {
        return GetStyleValue(holder, Cy_XString(name), nullptr);
    };
    // The component's own values serve the grid record and the grid select
    // record alike.
    const Cy_Variant alignValue = look(align, "align");
    // One lookup feeds both records. m_styleGridSel is written even when the caller passes another
    // record than m_styleGrid.
    record.align.value = m_styleGridSel.align.value = Kept<Cy_Align>(alignValue.ToObject());
    const Cy_Variant paddingValue = look(padding, "padding");
    record.padding.value = m_styleGridSel.padding.value = Kept<Cy_Padding>(paddingValue.ToObject());
    const Cy_Variant borderValue = look(border, "border");
    record.border.value = m_styleGridSel.border.value = Kept<Cy_Border>(borderValue.ToObject());
    const Cy_Variant colorValue = look(color, "color");
    record.color.value = m_styleGridSel.color.value = Kept<Cy_Color>(colorValue.ToObject());
    const Cy_Variant fontValue = look(font, "font");
    record.font.value = m_styleGridSel.font.value = Kept<Cy_Font>(fontValue.ToObject());
    // From here the two records differ: line and linetype have separate select properties. Only
    // values are stored, and no bound mark is set, so the grid's entries are not evaluated per
    // row.
    record.line.value = Kept<Cy_Border>(look(m_styleLine, "line").ToObject());
    record.linetype.value = Kept<Cy_Enum>(look(m_styleLineType, "linetype").ToObject());
    m_styleGridSel.line.value = Kept<Cy_Border>(look(m_styleSelectLine, "selectline").ToObject());
    m_styleGridSel.linetype.value = Kept<Cy_Enum>(look(m_styleSelectLineType, "selectlinetype").ToObject());
    if (cache)
        m_wStyleStatus.Set(kGridStyleResolved);
    return 0;
}

int32_t Cy_Grid::GetGridStyle(int cache)
{
    return GetGridStyle(m_styleGrid, cache);
}

// --- the band pass ------------------------------------------------------------------------------------

template <class V>
void Cy_Grid::ResolveBandEntry(Cy_CellBand& band, int prop, Cy_GridStyleInfo& record, Cy_GridStyleEntry<V>& entry,
                               const char* typeName)
{
    // The holder is used without a null test, so prop must be a key for which the band has a
    // holder. The steps build on each other: look up the object, hand it to the entry's source,
    // read the value back from the source, then decide whether the entry follows the row.
    Cy_BindExprProperty& holder = *band.GetHolder(prop);
    const bool pseudo = PseudoPath(band);
    const Cy_XString name(Cy_CellBand::PropName(prop));
    // In a pseudo state the lookup names the state explicitly, so the entry receives that state's
    // value.
    const Cy_Variant found = pseudo ? band.GetStyleValue(holder, name, band.GetCurPseudo(), nullptr)
                                    : band.GetStyleValue(holder, name, nullptr);
    Cy_Object* object = found.ToObject();
    // Anything that is neither a V nor a placeholder is passed on as null, so the source is still
    // updated and keeps nothing from an earlier pass.
    if (!Kept<V>(object) && !IsPlaceholder(object))
        object = nullptr;
    entry.bound = entry.source.SetBindExprObj(object, Cy_XString(typeName), this);
    // The value is read from the source, not from the object found; whatever is not a V, such as a
    // placeholder, leaves it unset.
    entry.value = Kept<V>(entry.source.GetObject());
    // Second chance to be bound: the band's own holder counts in every state, the prefix on the
    // source only on the pseudo path. Example: with no bound result above and an unbound holder, a
    // prefix result of 1 gives bound = 1 in state 17 with pseudo styles, but 0 in state 1.
    if (entry.bound == 0 && ((pseudo && entry.source.isBindExprPrefix() > 0) || holder.isSetBindExpr()))
        entry.bound = 1;
    // The record's mark is only ever raised here, never lowered; GetBandStyle resets it before
    // resolving.
    if (entry.bound)
        record.bindState = Cy_GridStyleInfo::kBound;
}

void Cy_Grid::ResolveBandFirst(Cy_CellBand& band, Cy_GridStyleInfo& first)
{
    // The word wrap is the band's own value, bound when its holder is.
    Cy_BindExprProperty& wrap = *band.GetHolder(Cy_CellBand::kCellwordwrap);
    // Read straight from the holder, without a style lookup, so the band's pseudo state plays no
    // part in it.
    first.wordwrap.value = Kept<Cy_Enum>(wrap.GetObject());
    // The source gets the holder as well, because the per-row pass falls back to it.
    first.wordwrap.source = wrap;
    first.wordwrap.bound = wrap.isSetBindExpr();
    if (first.wordwrap.bound)
        first.bindState = Cy_GridStyleInfo::kBound;
    ForEachFirst(first, [&](int prop, auto& entry, const char* typeName) {
        ResolveBandEntry(band, prop, first, entry, typeName);
    });
}

void Cy_Grid::ApplyDesignDefaults(Cy_GridStyleInfo& headFirst, Cy_GridStyleInfo& headSecond,
                                  Cy_GridStyleInfo& bodyFirst, Cy_GridStyleInfo& bodySecond,
                                  Cy_GridStyleInfo& summFirst, Cy_GridStyleInfo& summSecond)
{
    // In design mode the selected records are not looked up in the band styles. They get fixed
    // colours, and the rest comes from the band's first record.
    Cy_GridStyleInfo* seconds[] = {&headSecond, &summSecond, &bodySecond};
    for (Cy_GridStyleInfo* r : seconds)
        MakeDesignDefault(r->background, "greenyellow");
    for (Cy_GridStyleInfo* r : seconds)
        MakeDesignDefault(r->color, "darkblue");
    for (Cy_GridStyleInfo* r : seconds)
        MakeDesignDefault(r->background2, "pink");
    for (Cy_GridStyleInfo* r : seconds)
        MakeDesignDefault(r->color2, "darkblue");
    const std::pair<Cy_GridStyleInfo*, Cy_GridStyleInfo*> pairs[] = {
        {&headSecond, &headFirst}, {&summSecond, &summFirst}, {&bodySecond, &bodyFirst}};
    for (auto [second, first] : pairs) {
        // Unlike the colours above, these copies overwrite what is there, with unset entries too.
        // They run after the summary band has taken the head's values and before the grid's are
        // filled in, so a font that only the grid supplies is not copied.
        CopyEntry(second->gradation, first->gradation);
        CopyEntry(second->gradation2, first->gradation2);
        CopyEntry(second->font, first->font);
        CopyEntry(second->border, first->border);
        CopyEntry(second->line, first->line);
        CopyEntry(second->linetype, first->linetype);
    }
    for (auto [second, first] : pairs)
        CopyEntry(second->linespace, first->linespace);
}

int32_t Cy_Grid::GetBandStyle(Cy_GridStyleInfo& headFirst, Cy_GridStyleInfo& headSecond, Cy_GridStyleInfo& bodyFirst,
                              Cy_GridStyleInfo& bodySecond, Cy_GridStyleInfo& summFirst,
                              Cy_GridStyleInfo& summSecond, Cy_GridStyleInfo& grid, int cache)
{
    if (cache && m_wStyleStatus.Has(kBandStyleResolved))
        return 0;
    // All three bands are required. The bit stays clear on this exit, so a later caching call
    // tries again once the bands exist.
    if (!m_pHead || !m_pBody || !m_pSumm)
        return 0;
    // A missing keyword and one still at its default both count as 0.
    auto keyword = [](const Cy_ObjectPtrT<Cy_Enum>& value) {
        return value && !value->ChkDefault() ? value->GetCurValue() : 0;
    };
    bodyFirst.fillAreaType = keyword(m_pFillAreaType);
    bodyFirst.hideEndLineType = keyword(m_pHideEndLine);
    Cy_GridStyleInfo* records[] = {&headFirst, &headSecond, &bodyFirst, &bodySecond, &summFirst, &summSecond};
    // Must come before any resolving: entries only raise the mark, so an old one would keep a
    // record in the per-row pass after its last binding is gone.
    for (Cy_GridStyleInfo* r : records)
        r->bindState = Cy_GridStyleInfo::kNoBind;

    ResolveBandFirst(*m_pBody, bodyFirst);
    // The head has to be complete before the summary band borrows from it below.
    ResolveBandFirst(*m_pHead, headFirst);
    ResolveBandFirst(*m_pSumm, summFirst);
    // The "2" variants are not borrowed from the head; further down they fall back to the
    // summary's own background, gradation and color.
    FromHead(summFirst.background, headFirst.background);
    FromHead(summFirst.gradation, headFirst.gradation);
    FromHead(summFirst.padding, headFirst.padding);
    FromHead(summFirst.align, headFirst.align);
    FromHead(summFirst.color, headFirst.color);
    FromHead(summFirst.font, headFirst.font);
    FromHead(summFirst.line, headFirst.line);
    FromHead(summFirst.linetype, headFirst.linetype);
    FromHead(summFirst.linespace, headFirst.linespace);
    FromHead(summFirst.wordwrap, headFirst.wordwrap);
    // These two settings exist once for the grid and are read into the body record first, so head
    // and summary just repeat them.
    for (Cy_GridStyleInfo* r : {&headFirst, &summFirst}) {
        r->fillAreaType = bodyFirst.fillAreaType;
        r->hideEndLineType = bodyFirst.hideEndLineType;
    }

    if (IsDesignMode()) {
        ApplyDesignDefaults(headFirst, headSecond, bodyFirst, bodySecond, summFirst, summSecond);
    } else {
        const std::pair<Cy_CellBand*, Cy_GridStyleInfo*> seconds[] = {
            {m_pBody, &bodySecond}, {m_pHead, &headSecond}, {m_pSumm, &summSecond}};
        // The init captures are needed because C++17 does not let a lambda capture structured
        // bindings directly.
        for (auto [band, second] : seconds)
            ForEachSecond(*second, [&, band = band, second = second](int prop, auto& entry, const char* typeName) {
                ResolveBandEntry(*band, prop, *second, entry, typeName);
            });
        FromHead(summSecond.background, headSecond.background);
        FromHead(summSecond.gradation, headSecond.gradation);
        FromHead(summSecond.color, headSecond.color);
        FromHead(summSecond.font, headSecond.font);
        FromHead(summSecond.line, headSecond.line);
        FromHead(summSecond.linetype, headSecond.linetype);
        for (auto [band, second] : seconds) {
            // Only the value is stored, for the band's current state. The summary does not borrow
            // the head's select border.
            const Cy_Variant found = band->GetStyleValue(*band->GetHolder(Cy_CellBand::kSelectborder),
                                                         Cy_XString("selectborder"), band->GetCurPseudo(), nullptr);
            second->border.value = Kept<Cy_Border>(found.ToObject());
        }
    }

    // The grid's values fill what the bands leave open.
    for (Cy_GridStyleInfo* r : {&bodyFirst, &headFirst, &summFirst}) {
        // This must precede the color2 step below, which passes the result on.
        FromGrid(r->color, bodyFirst.color, grid.color);
        FromGrid(r->font, bodyFirst.font, grid.font);
    }
    for (Cy_GridStyleInfo* r : {&bodyFirst, &headFirst, &summFirst}) {
        FromGrid(r->align, bodyFirst.align, grid.align);
        FromGrid(r->padding, bodyFirst.padding, grid.padding);
    }
    for (Cy_GridStyleInfo* r : {&headFirst, &summFirst}) {
        // The fallback is the record's own plain variant, not the grid's. Example: a head with
        // neither color nor color2 takes the grid's color first and then uses it for color2 as
        // well. The body is not part of this loop.
        FromGrid(r->background2, bodyFirst.background2, r->background);
        FromGrid(r->gradation2, bodyFirst.gradation2, r->gradation);
        FromGrid(r->color2, bodyFirst.color2, r->color);
    }
    for (Cy_GridStyleInfo* r : {&bodyFirst, &headFirst, &summFirst})
        FromGrid(r->linespace, bodyFirst.linespace, grid.linespace);
    for (Cy_GridStyleInfo* r : {&bodyFirst, &headFirst, &summFirst}) {
        // Line and linetype come from the member record, whatever record was passed as grid.
        FromGrid(r->line, bodyFirst.line, m_styleGrid.line);
        FromGrid(r->linetype, bodyFirst.linetype, m_styleGrid.linetype);
    }
    for (Cy_GridStyleInfo* r : {&bodySecond, &headSecond, &summSecond}) {
        // The guard here is the body's selected record, since the select line is bound separately
        // from the cell line.
        FromGrid(r->line, bodySecond.line, m_styleGridSel.line);
        FromGrid(r->linetype, bodySecond.linetype, m_styleGridSel.linetype);
    }

    for (Cy_CellBand* band : {m_pHead, m_pBody, m_pSumm})
        (void)band->ResetBindPropInfo(1);
    for (Cy_CellBand* band : {m_pHead, m_pBody, m_pSumm})
        (void)band->ResetExprPropInfo(1);
    // Recomputed from all six records on each full pass, so the flag drops back to 0 when no entry
    // follows the row any more.
    m_bBandStyleBindExpr = 0;
    for (Cy_GridStyleInfo* r : records)
        if (r->bindState != Cy_GridStyleInfo::kNoBind)
            m_bBandStyleBindExpr = 1;
    m_bBandStylePseudo = m_pBody->HasPseudoStyle() || m_pHead->HasPseudoStyle() || m_pSumm->HasPseudoStyle();
    if (cache)
        m_wStyleStatus.Set(kBandStyleResolved);
    return 0;
}

int32_t Cy_Grid::GetBandStyle(int cache)
{
    // The grid pass has to run first: this call reads m_styleGrid and m_styleGridSel but does not
    // refresh them.
    return GetBandStyle(m_styleHead, m_styleHeadSel, m_styleBody, m_styleBodySel, m_styleSumm, m_styleSummSel,
                        m_styleGrid, cache);
}

// --- the per-row pass ---------------------------------------------------------------------------------

template <class V>
void Cy_Grid::EvaluateBandEntry(Cy_CellBand& band, int prop, Cy_GridStyleEntry<V>& entry, int32_t row, int32_t subRow)
{
    // An entry that does not follow the row keeps the value the band pass gave it.
    if (entry.bound == 0)
        return;
    Cy_BindExprProperty& holder = *band.GetHolder(prop);
    auto evaluate = [&](Cy_BindExprProperty& from) {
        // Overwrites even with an unset result, so no value from the previous row survives; the
        // fallbacks rely on this.
        entry.value = Kept<V>(from.GetRealValue(this, row, subRow).ToObject());
    };
    // In the normal state the band's own holder goes first and the resolved source is the
    // fallback.
    if (band.GetCurPseudo() <= 1) {
        evaluate(holder);
        if (entry.IsUnset())
            evaluate(entry.source);
        return;
    }
    // In a pseudo state the order turns round: the source holds what was resolved for that state,
    // so it must win over the band's own holder. Example: in state 17 a color from the source is
    // used and the holder is not asked.
    evaluate(entry.source);
    if (entry.IsUnset())
        evaluate(holder);
    if (entry.IsUnset()) {
        // Last resort: a fresh style lookup for the current state. The value is assigned only when
        // it is a V.
        const Cy_Variant found =
            band.GetStyleValue(holder, Cy_XString(Cy_CellBand::PropName(prop)), band.GetCurPseudo(), nullptr);
        if (V* value = Kept<V>(found.ToObject()))
            entry.value = value;
    }
}

int32_t Cy_Grid::GetBandStyleBindExpr(Cy_CellBand* band, Cy_GridStyleInfo& first, Cy_GridStyleInfo& second,
                                      Cy_GridStyleInfo& grid, int32_t row, int32_t subRow)
{
    if (!band)
        return 0;
    auto unsetTakes = [](auto& to, const auto& from) {
        // Values filled in this way do not stick to a bound entry, because the next row's
        // evaluation overwrites them before this test runs again.
        if (to.IsUnset())
            to.value = from.value;
    };
    // A record without any bound entry is skipped whole, including the fallbacks, and keeps the
    // band pass's values.
    if (first.bindState != Cy_GridStyleInfo::kNoBind) {
        Cy_GridStyleInfo& r = first;
        EvaluateBandEntry(*band, Cy_CellBand::kCellbackground, r.background, row, subRow);
        EvaluateBandEntry(*band, Cy_CellBand::kCellgradation, r.gradation, row, subRow);
        EvaluateBandEntry(*band, Cy_CellBand::kCellpadding, r.padding, row, subRow);
        EvaluateBandEntry(*band, Cy_CellBand::kCellalign, r.align, row, subRow);
        EvaluateBandEntry(*band, Cy_CellBand::kCellcolor, r.color, row, subRow);
        EvaluateBandEntry(*band, Cy_CellBand::kCellfont, r.font, row, subRow);
        EvaluateBandEntry(*band, Cy_CellBand::kCellbackground2, r.background2, row, subRow);
        EvaluateBandEntry(*band, Cy_CellBand::kCellgradation2, r.gradation2, row, subRow);
        EvaluateBandEntry(*band, Cy_CellBand::kCellcolor2, r.color2, row, subRow);
        EvaluateBandEntry(*band, Cy_CellBand::kCellline, r.line, row, subRow);
        EvaluateBandEntry(*band, Cy_CellBand::kCelllinetype, r.linetype, row, subRow);
        EvaluateBandEntry(*band, Cy_CellBand::kCellwordwrap, r.wordwrap, row, subRow);
        EvaluateBandEntry(*band, Cy_CellBand::kCelllinespace, r.linespace, row, subRow);
        // Needed here because the band pass leaves bound entries unfilled, and an expression may
        // yield nothing for this row. Background and gradation have no such fallback and may stay
        // unset.
        unsetTakes(r.color, grid.color);
        unsetTakes(r.font, grid.font);
        unsetTakes(r.align, grid.align);
        unsetTakes(r.padding, grid.padding);
        unsetTakes(r.line, grid.line);
        unsetTakes(r.linetype, grid.linetype);
        unsetTakes(r.linespace, grid.linespace);
    }
    if (second.bindState != Cy_GridStyleInfo::kNoBind) {
        Cy_GridStyleInfo& r = second;
        ForEachSecond(r, [&](int prop, auto& entry, const char*) { EvaluateBandEntry(*band, prop, entry, row, subRow); });
        // Selected cells fall back to the first record, not to the grid, so the first record must
        // already hold this row's values.
        unsetTakes(r.color, first.color);
        unsetTakes(r.font, first.font);
        unsetTakes(r.line, m_styleGridSel.line);
        unsetTakes(r.linetype, m_styleGridSel.linetype);
    }
    return 0;
}

// Expects the band pass to have filled the records and their bound marks. All three bands are
// evaluated for the same row, each on its own pair of records.
int32_t Cy_Grid::GetBandStyleBindExpr(int32_t row, int32_t subRow)
{
    (void)GetBandStyleBindExpr(m_pBody, m_styleBody, m_styleBodySel, m_styleGrid, row, subRow);
    (void)GetBandStyleBindExpr(m_pHead, m_styleHead, m_styleHeadSel, m_styleGrid, row, subRow);
    (void)GetBandStyleBindExpr(m_pSumm, m_styleSumm, m_styleSummSel, m_styleGrid, row, subRow);
    return 0;
}
