// The grid's properties: what a change of each asks for, the keyword
// properties with their own rules ("true" and "false" as keywords, values
// kept as objects), the read-only objects and counts, the locale and the
// style-valued properties. The plain numbers, booleans, texts and keywords
// go through the generic accessors of Cy_GridAccessors_p.h.
#include "Core/Cy_GridAccessors_p.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include "lumbase/object/Cy_EnumTables.h"

#include <strings.h>

using cy_grid_accessors::TextValue;

namespace {

bool IsWord(const Cy_XString& text, const char* word)
{
    // strcasecmp needs a real string, so a null text is compared as an empty one.
    return strcasecmp(text.GetString() ? text.GetString() : "", word) == 0;
}

// The locale codes as a keyword view (their names and case rule).
const Cy_StyleEnumInfo& LocaleCodes()
{
    // Built on the first call and kept until the program ends, so entry pointers taken from it
    // stay usable.
    static const Cy_StyleEnumInfo view(g_Enum_LocaleCode);
    return view;
}

}  // namespace

// Carries out what a property change asks for, after the caller has stored the new value. Codes
// without a case do nothing.
void Cy_Grid::ApplyEffect(int effect)
{
    const bool laidOut = (statusFlags & CY_COMPONENT_LAIDOUT) != 0;
    switch (effect) {
    case kRedraw1:
        Redraw(1);
        break;
    case kRedraw4:
        Redraw(4);
        break;
    case kLayout1:
    case kLayout5:
    case kLayout6:
        // Before the component is laid out the request is dropped, not queued; the stored value is
        // all that remains of the change.
        if (laidOut) {
            (void)RequestReset1(effect == kLayout1 ? 1 : effect == kLayout5 ? 5 : 6);
            Redraw(4);
        }
        break;
    case kFormat1:
        if (laidOut) {
            (void)RequestReset4(1);
            Redraw(4);
        }
        break;
    case kClearFillStep:
        // Both marks are cleared before the redraw, so the drawing it asks for does not find the
        // old band styles still marked as resolved.
        m_wLayoutStatus.Clear(2);
        // The band records carry the value to the painters.
        m_wStyleStatus.Clear(kBandStyleResolved);
        Redraw(1);
        break;
    default:
        break;
    }
}

// --- keywords with rules of their own -------------------------------------------------------------

int32_t Cy_Grid::get_scrollbars(Cy_Variant& out) const
{
    return GetKeywordObject<&Cy_Grid::scrollType, kLayout5>(out);
}

int32_t Cy_Grid::set_scrollbars(const Cy_Variant& value)
{
    // For ApplyEffect kLayout5 means RequestReset1(5) and then Redraw(4), both skipped until the
    // grid is laid out.
    return SetKeywordObject<&Cy_Grid::scrollType, kLayout5>(value);
}

int32_t Cy_Grid::set_scrollpixel(const Cy_Variant& value)
{
    // An unknown keyword is not reported; the value stays.
    (void)SetKeywordObject<&Cy_Grid::m_pScrollPixel, kStored>(value);
    if (statusFlags & CY_COMPONENT_LAIDOUT) {
        // The keyword is stored with kStored because the reset is asked for here. It runs for an
        // unchanged or unknown keyword too. The 5 is passed as the pointer's value, so it is a
        // number and not an address to read from.
        m_wResetStatus.Change(kResetScrollPixel);
        (void)onchange_reset(reinterpret_cast<void*>(intptr_t(5)));
    }
    return 0;
}

int32_t Cy_Grid::set_readonly(const Cy_Variant& value)
{
    const int32_t readOnly = value.Deref().ToBoolean() ? 1 : 0;
    // Leaving here on an unchanged value also protects previousReadonlyStatus, which would
    // otherwise be overwritten with the current status.
    if (readOnly == m_bReadOnly)
        return 0;
    m_bReadOnly = readOnly;
    // The old status has to be saved before the next line replaces it. Status 131 goes with
    // readOnly 0 and 132 with readOnly 1.
    previousReadonlyStatus = readonlyStatus;
    readonlyStatus = static_cast<int16_t>(131 + readOnly);
    (void)onchange_readonly(nullptr);
    // An open editor is closed only on the change to read-only, after the flag and the status
    // already say so.
    if (readOnly)
        (void)CloseEditorNoLongerEditable();
    Redraw(4);
    return 0;
}

namespace {

// "true" and "false" in any case stand for two numbers of their own; other
// texts are keywords of table, 0 when unknown.
int32_t TrueFalseKeyword(const Cy_Variant& value, const Cy_StyleEnumInfo& table, int32_t whenTrue)
{
    // Answers 0 for "false" and for an unknown text alike, so callers cannot tell them apart. For
    // autoupdatetype "TRUE" gives 255, for autoenter 1.
    const Cy_XString text = value.Deref().ToString();
    if (IsWord(text, __true))
        return whenTrue;
    if (IsWord(text, __false))
        return 0;
    return table.ConvToValue(text.GetString() ? text.GetString() : "", 0);
}

}  // namespace

int32_t Cy_Grid::set_autoenter(const Cy_Variant& value)
{
    // 1 is the value ChangeCellPos tests for when it opens the editor after a move, so a change
    // shows at the next move and no redraw is needed.
    m_nAutoEnter = TrueFalseKeyword(value, g_Enum_GridAutoEnterType, 1);
    return 0;
}

int32_t Cy_Grid::set_autoupdatetype(const Cy_Variant& value)
{
    m_nAutoUpdateType = TrueFalseKeyword(value, g_Enum_GridAutoUpdateType, 255);
    return 0;
}

// The selection is reset even when the keyword is unchanged. Area rows are display keys and are
// turned back into rows before unmarking; this must come before ClearSelect, which drops the areas
// the loop reads.
int32_t Cy_Grid::set_selecttype(const Cy_Variant& value)
{
    (void)SetKeyword<&Cy_Grid::m_nSelectType, g_Enum_GridSelectType, 1, kStored>(value);
    // The selection starts over: the rows of every area lose their select
    // flags, and one empty area is left.
    for (const Area& a : m_areas)
        (void)SetSelectMark(DispKeyToRow(a.startRow), DispKeyToRow(a.endRow), 0, 0);
    (void)ClearSelect();
    (void)UpdateRealSelect(0);
    Redraw(4);
    return 0;
}

int32_t Cy_Grid::set_autofittype(const Cy_Variant& value)
{
    (void)SetKeyword<&Cy_Grid::m_nAutoFitType, g_Enum_GridAutoFitType, 0, kStored>(value);
    // The layout flags hold a second copy of this setting. It has to be updated before the reset
    // is requested, so both agree by then.
    m_layoutFlags.m_nAutoFitType = m_nAutoFitType;
    // The condition here is visibility, not the laid-out flag that ApplyEffect tests.
    if (IsVisible()) {
        (void)RequestReset1(1);
        Redraw(4);
    }
    return 0;
}

int32_t Cy_Grid::set_autosizingtype(const Cy_Variant& value)
{
    (void)SetKeyword<&Cy_Grid::m_nAutoSizingType, g_Enum_GridAutoSizingType, 0, kStored>(value);
    m_layoutFlags.m_nAutoSizingType = m_nAutoSizingType;
    // Comes after the copy into the layout flags, so that the layout asked for finds the new value
    // there.
    ApplyEffect(kLayout6);
    return 0;
}

int32_t Cy_Grid::set_nodataimage(const Cy_Variant& value)
{
    // A missing picture object and a failed load give the same error code and skip the redraw.
    // After a load that answers 0, the redraw lets DrawNoData use the image.
    if (!m_pNoDataImage || m_pNoDataImage->Load(value.Deref().ToString(), Cy_XString()) != 0)
        return 0x7fffffff;
    Redraw(1);
    return 0;
}

int32_t Cy_Grid::set_treeusebutton(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    // Scripts may pass a boolean word: "True" becomes "use" and "FALSE" becomes "no"; other values
    // go on as they are to the keyword rule.
    const Cy_Variant word =
        IsWord(text, __true) ? TextValue("use") : IsWord(text, __false) ? TextValue("no") : value.Deref();
    return SetKeywordObject<&Cy_Grid::m_pTreeUseButton, kRedraw1>(word);
}

int32_t Cy_Grid::set_treeinitstatus(const Cy_Variant& value)
{
    (void)SetKeyword<&Cy_Grid::m_nTreeInitStatus, g_Enum_GridTreeInitStatus, 0, kStored>(value);
    (void)RequestReset64(13);
    // Reset and redraw follow every call, also when the keyword is unknown or the same as before.
    Redraw(1);
    return 0;
}

int32_t Cy_Grid::set_treeusestatbind(const Cy_Variant& value)
{
    m_bTreeUseStatBind = value.Deref().ToBoolean() ? 1 : 0;
    (void)RequestReset64(2);
    Redraw(1);
    return 0;
}

// The component's drag-scroll setting, over the grid's keyword rule.
int32_t Cy_Grid::get_dragscrolltype(Cy_Variant& out) const
{
    out = TextValue(g_Enum_DragScrollType.ConvToName(dragScrollType));
    return 0;
}

int32_t Cy_Grid::set_dragscrolltype(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    // An unknown or null text stores 4 and is not reported as an error.
    dragScrollType = g_Enum_DragScrollType.ConvToValue(text.GetString() ? text.GetString() : "", 4);
    return 0;
}

int32_t Cy_Grid::get_userdata(Cy_Variant& out) const
{
    out = m_userData;
    return 0;
}

int32_t Cy_Grid::set_userdata(const Cy_Variant& value)
{
    // Deref comes first, so the value behind a reference is kept and not the reference variant.
    m_userData = value.Deref();
    return 0;
}

// --- read-only objects and counts -----------------------------------------------------------------

int32_t Cy_Grid::get_head(Cy_Variant& out) const { return GetObjectOf<&Cy_Grid::m_pHeadBand>(out); }

int32_t Cy_Grid::get_body(Cy_Variant& out) const { return GetObjectOf<&Cy_Grid::m_pBodyBand>(out); }

int32_t Cy_Grid::get_summ(Cy_Variant& out) const { return GetObjectOf<&Cy_Grid::m_pSummBand>(out); }

int32_t Cy_Grid::get_Band(Cy_Variant& out) const { return GetObjectOf<&Cy_Grid::m_pBandTemplate>(out); }

int32_t Cy_Grid::get_pagerowcount(Cy_Variant& out) const
{
    // One row is taken off while m_nCutRow is -1: a count of 8 reads as 7. The floor at 0 keeps an
    // empty page from reading as -1.
    const int32_t rows = m_scroll.m_nPageRowCount - (m_scroll.m_nCutRow == -1 ? 1 : 0);
    out = Cy_Variant(rows > 0 ? rows : 0);
    return 0;
}

int32_t Cy_Grid::get_event(const char* name, Cy_Variant& out)
{
    // The name is set again on every read, as scripts may have renamed it.
    Cy_EventObject* event = GetEventObject(Cy_XString(name));
    if (event)
        event->SetName(name);
    // When no event object is found, the script gets an empty object and the call still answers 0.
    out.SetObject(event, 0);
    return 0;
}

// --- locale -----------------------------------------------------------------------------------------

int32_t Cy_Grid::get_locale(Cy_Variant& out) const
{
    // m_nLocale is a position in the table, not a code. A negative one, or one without an entry,
    // reads as null.
    const Cy_StyleEnumInfo::Entry* entry = m_nLocale >= 0 ? LocaleCodes().GetAt(m_nLocale) : nullptr;
    if (entry)
        out = TextValue(entry->name);
    else
        out.SetNULL();
    return 0;
}

int32_t Cy_Grid::set_locale(const Cy_Variant& value)
{
    // The call answers 0 whether or not Find knows the name, so a caller has to read the property
    // back to learn the result.
    m_nLocale = LocaleCodes().Find(value.Deref().ToString());
    return 0;
}

void Cy_Grid::GetLocaleString(Cy_XString& out)
{
    // Same lookup as get_locale, but without an entry the component's own locale string is used in
    // place of null.
    const Cy_StyleEnumInfo::Entry* entry = m_nLocale >= 0 ? LocaleCodes().GetAt(m_nLocale) : nullptr;
    if (entry)
        out = Cy_XString(entry->name);
    else
        Cy_ContainerNcComponent::GetLocaleString(out);
}

// --- style-valued properties ------------------------------------------------------------------------

namespace {

template <class Value>
Cy_PropertyValue_Interface* NewValue(Cy_VisualObject* owner)
{
    return new Value(owner);
}

// The table is a template argument, so each table yields its own plain function. That lets keyword
// makers and NewValue share the MakeValue pointer type.
template <const Cy_StyleEnumInfo& Table>
Cy_PropertyValue_Interface* NewKeyword(Cy_VisualObject* owner)
{
    return new Cy_Enum(owner, &Table);
}

using MakeValue = Cy_PropertyValue_Interface* (*)(Cy_VisualObject*);

Cy_Object* HeldValue(Cy_Grid* grid, Cy_StyleProperty& holder, MakeValue make)
{
    // The value object is made on first need and then reused; make is not called while the holder
    // has one.
    if (holder.IsNotNull())
        return holder.GetObject();
    return holder.InitNewObject(grid, make(grid));
}

// The kind of value object of each style-valued property.
#define CY_GRID_STYLE_KINDS(X)                                                                                 \
    X(TreeOpenButtonImage, NewValue<Cy_Picture>) X(TreeCloseButtonImage, NewValue<Cy_Picture>)                 \
    X(TreeCollapseImage, NewValue<Cy_Picture>) X(TreeExpandImage, NewValue<Cy_Picture>)                        \
    X(TreeItemImage, NewValue<Cy_Picture>) X(TreeLineDirect, NewKeyword<g_Enum_GridTreeLineDirect>)            \
    X(TreeLineType, NewValue<Cy_LineType>) X(SelectPointImage, NewValue<Cy_Picture>)                           \
    X(Line, NewValue<Cy_Border>) X(LineType, NewKeyword<g_Enum_GridLineType>) X(SelectLine, NewValue<Cy_Border>) \
    X(SelectLineType, NewKeyword<g_Enum_GridLineType>) X(TreeItemMargin, NewValue<Cy_Margin>)

#define CY_GRID_STYLE_KIND(Name, make) constexpr MakeValue kMake##Name = make;
// Gives one constant per property, such as kMakeLine from the entry for Line. The accessors below
// paste the same names, so a style property without an entry in this list does not compile.
CY_GRID_STYLE_KINDS(CY_GRID_STYLE_KIND)
#undef CY_GRID_STYLE_KIND

}  // namespace

// A result variant tagged 66 asks for the value held only.
#define CY_GRID_STYLE_ACCESSORS(Name, name)                                                         \
    int32_t Cy_Grid::get_##name(Cy_Variant& out)                                                    \
    {                                                                                               \
        if (out.Deref().GetTag() == 66) {                                                           \
            out.SetObject(m_style##Name.IsNotNull() ? m_style##Name.GetObject() : nullptr, 0);      \
            return 0;                                                                               \
        }                                                                                           \
        out.SetObject(HeldValue(this, m_style##Name, kMake##Name), 0);                              \
        return 0;                                                                                   \
    }                                                                                               \
    int32_t Cy_Grid::set_##name(const Cy_Variant& value)                                            \
    {                                                                                               \
        if (value.IsNull())                                                                         \
            m_style##Name.Destroy();                                                                \
        else if (HeldValue(this, m_style##Name, kMake##Name))                                       \
            (void)m_style##Name.SetValue(value);                                                    \
        (void)OnChangeStyleValue(Cy_XString(#name), value, 0);                                      \
        return 0;                                                                                   \
    }
// Reading a property creates its value object unless the caller's tag asks for the held one.
// Writing null destroys it; other values create it if needed and then set it. OnChangeStyleValue
// runs after each write, null included, and the answer is 0 even if the value was not taken.
CY_GRID_STYLE_PROPERTIES(CY_GRID_STYLE_ACCESSORS)
#undef CY_GRID_STYLE_ACCESSORS
