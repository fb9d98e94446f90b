// Cy_CellEdit: showing the editor. A cell's control is configured from the
// cell's edit properties as they stand for the edited row, laid over the
// cell's editor rectangle (shrunk off the grid lines, or inside the cell's
// border and padding when the cell shows its control as "display"), shown
// and focused; the expand button goes beside it.
#include "lumsheet/Edit/Cy_CellEdit.h"

#include "lumsheet/Core/Cy_Grid.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/Edit/Cy_TextArea.h"
#include "lumwidgets/List/Cy_Combo.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"

#include <string>

namespace {

constexpr int32_t kDispButton = 11;
constexpr int32_t kShowAsDisplay = 1;  // "editdisplay" and its kin: "display"
// Compared after masking the filter with 0xF000, so only bits 12 to 15 decide. A filter of 0x1003
// gives 0x1000 and counts as a number filter, while 0x3000 does not.
constexpr int32_t kNumberFilters = 0x1000;
// Compared with what the calendar's GetType(0) returns once the cell's date format is set; a match
// turns the calendar into a "spin" control.
constexpr int32_t kDateTimeOnly = 1;

// A property's value as its text (a keyword as its name).
Cy_XString TextOf(const Cy_RawCell& cell, int prop)
{
    // A property without a value object gives an empty text. The callers pass that on to the
    // setters as well, so that a reused control does not keep the setting of the cell it served
    // before.
    Cy_XString text;
    if (Cy_Object* value = cell.GetValueObject(prop))
        (void)value->ConvToString(text);
    return text;
}

Cy_Variant KeywordOf(const Cy_RawCell& cell, int prop) { return Cy_Variant(TextOf(cell, prop)); }

// A missing property, one that is not a Cy_Boolean and one with an empty value all give 0. The
// setter thus gets a definite flag for each cell and clears one left on by an earlier cell.
Cy_Variant FlagOf(const Cy_RawCell& cell, int prop)
{
    const auto* flag = dynamic_cast<const Cy_Boolean*>(cell.GetValueObject(prop));
    Cy_Variant value;
    value.SetBoolean(flag && !flag->GetValue().IsEmpty() && flag->GetValue().ToBoolean() ? 1 : 0);
    return value;
}

Cy_Variant Flag(int on)
{
    Cy_Variant value;
    value.SetBoolean(on ? 1 : 0);
    return value;
}

// Takes one pixel off every side: (10, 10, 50, 30) becomes (11, 11, 49, 29). Placement also uses
// it on the raw rectangle to test whether anything would be left to see.
Cy_Rect Shrunk(Cy_Rect rect)
{
    return Cy_Rect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
}

// A control's caret through its script natives (combo and calendar keep
// theirs in their edit part).
template <class Control>
int32_t CaretOf(Control& control)
{
    Cy_Variant result;
    (void)control.method_getCaretPos(nullptr, 0, result);
    return result.ToInt32();
}

template <class Control>
void PutCaret(Control& control, int32_t caret)
{
    Cy_Variant result;
    const Cy_Variant where(caret);
    (void)control.method_setCaretPos(&where, 1, result);
}

template <class Control>
void PutSelect(Control& control, int32_t start, int32_t end)
{
    Cy_Variant result;
    // The native takes its two arguments as an array, start first. The values go through
    // unchecked, including the -1 that ShowEditor gives as the end.
    const Cy_Variant range[2] = {Cy_Variant(start), Cy_Variant(end)};
    (void)control.method_setSelect(range, 2, result);
}

// The input settings the text, text-area and mask controls share.
template <class Control>
void ApplyTyping(Control& control, const Cy_RawCell& cell)
{
    (void)control.set_autoselect(FlagOf(cell, kEditautoselect));
    (void)control.set_autoskip(FlagOf(cell, kEditautoskip));
}

}  // namespace

// --- configuring ---------------------------------------------------------------------------------

void Cy_CellEdit::ConfigureText(Cy_RawCell& cell, int32_t maxLength)
{
    // An unset "editlengthunit" falls back to "utf16". The unit is set on the edit and the text
    // area but not on the mask edit.
    const Cy_XString unit = TextOf(cell, kEditlengthunit);
    const Cy_Variant lengthUnit(unit.IsEmpty() ? Cy_XString("utf16") : unit);
    // Sets up just the control of m_nEditType, so that type must be resolved and the control made
    // beforehand. Controls are shared by all cells of a kind, so settings are written even when
    // the cell has none; a skipped one would show the previous cell's setting.
    switch (m_nEditType) {
    case kEditText:
        if (Cy_Edit* edit = m_pEdit.Get()) {
            edit->SetInputFlag(static_cast<uint32_t>(m_nEditFilter));
            (void)edit->set_maxlength(Cy_Variant(maxLength));
            (void)edit->set_useime(KeywordOf(cell, kEdituseime));
            (void)edit->set_imemode(KeywordOf(cell, kEditimemode));
            ApplyTyping(*edit, cell);
            // The caret goes to the start here because SetControlValue, which ShowEditor calls
            // later, reads the caret and puts it back after the value. Without this a new edit
            // would begin where the caret stood in the previous cell.
            PutCaret(*edit, 0);
            (void)edit->set_lengthunit(lengthUnit);
        }
        break;
    case kEditTextArea:
    case kEditReadOnly:
        if (Cy_TextArea* area = m_pTextArea.Get()) {
            // Both kinds share one text area, so read-only has to be switched off again for an
            // ordinary cell as well as on for a read-only one. The read-only kind also ignores the
            // cell's "editscrollbar" and hides the bars.
            const bool readOnly = m_nEditType == kEditReadOnly;
            area->SetInputFlag(static_cast<uint32_t>(m_nEditFilter));
            (void)area->set_maxlength(Cy_Variant(maxLength));
            (void)area->set_scrollbars(readOnly ? Cy_Variant(Cy_XString("hidden")) : KeywordOf(cell, kEditscrollbar));
            (void)area->set_readonly(Flag(readOnly));
            (void)area->set_useime(KeywordOf(cell, kEdituseime));
            (void)area->set_imemode(KeywordOf(cell, kEditimemode));
            ApplyTyping(*area, cell);
            (void)area->set_wordwrap(KeywordOf(cell, kWordwrap));
            (void)area->set_acceptsenter(FlagOf(cell, kEditacceptsenter));
            (void)area->set_acceptstab(FlagOf(cell, kEditacceptstab));
            PutCaret(*area, 0);
            (void)area->set_lengthunit(lengthUnit);
        }
        break;
    case kEditMask:
    case kEditMaskNumber:
        if (Cy_MaskEdit* mask = m_pMaskEdit.Get()) {
            // The number filters and the masknumber type edit numbers,
            // whose empty places show as blanks.
            const bool number = (m_nEditFilter & 0xF000) == kNumberFilters || m_nEditType == kEditMaskNumber;
            (void)mask->set_type(Cy_Variant(Cy_XString(number ? "number" : "string")));
            (void)mask->set_maskchar(number ? Cy_Variant(Cy_XString(" ")) : Cy_Variant(cell.GetTextValue(kMaskchar)));
            (void)mask->set_clipmode(KeywordOf(cell, kEditclipmode));
            (void)mask->set_trimtype(KeywordOf(cell, kEdittrimtype));
            (void)mask->set_limitbymask(KeywordOf(cell, kEditlimitbymask));
            (void)mask->set_mask(Cy_Variant(cell.GetTextValue(kMask)));
            ApplyTyping(*mask, cell);
            PutCaret(*mask, 0);
            (void)mask->set_locale(Cy_Variant(LocaleOf(&cell)));
        }
        break;
    default: break;
    }
}

void Cy_CellEdit::ConfigureCombo(Cy_RawCell& cell)
{
    Cy_Combo* combo = m_pCombo.Get();
    if (!combo)
        return;
    // The null text is used only when the type's enum value is 1. For other values an empty text
    // is set, which removes the one a previous cell may have left in the shared combo.
    const bool nullText = cell.GetEnumValue(kCombodisplaynulltype) == 1;
    (void)combo->set_displaynulltext(Cy_Variant(nullText ? cell.GetTextValue(kCombodisplaynulltext) : Cy_XString()));
    (void)combo->set_displayrowcount(Cy_Variant(cell.GetScalarValue(kCombodisplayrowcount)));
    (void)combo->set_codecolumn(Cy_Variant(cell.GetTextValue(kCombocodecol)));
    (void)combo->set_datacolumn(Cy_Variant(cell.GetTextValue(kCombodatacol)));
    (void)combo->set_innerdataset(Cy_Variant(cell.GetTextValue(kCombodataset)));
    (void)combo->set_autoselect(FlagOf(cell, kEditautoselect));
    (void)combo->set_autoskip(FlagOf(cell, kEditautoskip));
    PutCaret(*combo, 0);
    (void)combo->set_type(KeywordOf(cell, kCombotype));
}

// The value is passed by reference because this step may change it. ShowEditor hands the result to
// SetControlValue, so the changed value is also the one later compared on commit and restored
// after a refusal.
void Cy_CellEdit::ConfigureCalendar(Cy_RawCell& cell, Cy_Variant& value)
{
    Cy_Calendar* calendar = m_pCalendar.Get();
    if (!calendar)
        return;
    const Cy_XString format = DateFormatOf(&cell);
    (void)calendar->set_dateformat(Cy_Variant(format));
    // The weekday is shown but never typed.
    std::string edit = format.GetString() ? format.GetString() : "";
    // Erases the first "ddd" from the typed format only; the display format keeps it. For
    // "yyyy-MM-dd ddd" the match is at 11, as the "dd" before it is too short, and "yyyy-MM-dd "
    // remains with its trailing space.
    if (const size_t at = edit.find("ddd"); at != std::string::npos)
        edit.erase(at, 3);
    (void)calendar->set_editformat(Cy_Variant(Cy_XString(edit.c_str())));
    // Read after the formats are set. The choice matters beyond the look: DropDown opens the month
    // calendar only when the type is "normal", so a time-only cell, set to "spin" here, opens
    // none.
    const bool timeOnly = calendar->GetType(0) == kDateTimeOnly;
    (void)calendar->set_type(Cy_Variant(Cy_XString(timeOnly ? "spin" : "normal")));
    PutCaret(*calendar, 0);
    const int32_t nullType = cell.GetEnumValue(kCalendardisplaynulltype);
    // Only an empty text becomes null; other values stay as they are. The change alone never
    // causes a write, since the commit treats null and empty text as unchanged in either
    // direction.
    if (nullType >= 0 && value.GetTag() == CY_VT_STRING && value.ToString().IsEmpty())
        value.SetNULL();
    (void)calendar->set_locale(KeywordOf(cell, kLocale));
    (void)calendar->RecalcLayout(1);
}

// The rectangle inside the cell's border and padding, reaching to the
// expand button's right edge when the cell shows one.
Cy_Rect Cy_CellEdit::InnerRect(Cy_RawCell& cell, const Cy_Rect& expand)
{
    // The grid is used without a check; ShowEditor and MoveEditor both test it before they reach
    // this through Placement.
    Cy_Grid& grid = *m_pGrid;
    // Body rows have indexes from 0 up and share one band style. A negative row is itself the
    // band's key, so it is passed as it is.
    Cy_GridStyleInfo* band = grid.GetDefStyleBand(m_nRow >= 0 ? Cy_Grid::kBandBody : m_nRow);
    auto* source = static_cast<Cy_Cell*>(&cell);
    const Cy_BorderPtr line = grid.GetCellLine(source, m_nRow, m_nPivot, 0, 0, band, nullptr);
    const Cy_EnumPtr lineType = grid.GetCellLineType(source, m_nRow, m_nPivot, 0, 0, band, nullptr);
    // The cell's own effective padding wins, and the band's default is used only when the cell
    // gives none. If neither exists, the padding step below gets null.
    Cy_Object* padding = cell.IsEffectiveSet(kPadding) ? cell.GetEffectiveValue(kPadding) : nullptr;
    if (!padding && band && !band->padding.IsUnset())
        padding = band->padding.value.Get();
    Cy_Rect work;
    // The order matters: the border comes off first, then the right edge may move out to the
    // expand button, and the padding comes last. The padding is therefore measured from the final
    // right edge, not from the edge the button would have left.
    Cy_Rect inner = grid.GetCellRect(work, &cell, nullptr, grid.GetBodyBand(), m_nRow, m_nPivot, 0, 0);
    (void)grid.GetCellRectBorder(inner, &cell, nullptr, m_nRow, m_nPivot, line.Get(), lineType.Get());
    if (cell.GetEnumValue(kExpandshow) == 1)
        inner.right = expand.right;
    (void)grid.GetCellRectPadding(inner, &cell, nullptr, m_nRow, m_nPivot, padding);
    return inner;
}

// The grid lines of neighbouring cells overlap by a pixel; the editor
// keeps off the line the cell shares with the one before it.
void Cy_CellEdit::KeepOffGridLines(Cy_RawCell& cell, Cy_Rect& rect) const
{
    const Cy_Grid& grid = *m_pGrid;
    // Outside the summary row the bottom loses a pixel, and the top moves up one unless the cell
    // is at the top edge. A rectangle from 20 to 40 becomes 19 to 39 further down, keeping its
    // height, but 20 to 39 at the top edge.
    if (m_nRow != Cy_Grid::kRowSumm) {
        rect.bottom -= 1;
        if (!grid.IsCellTopEdge(m_nRow, &cell, nullptr))
            rect.top -= 1;
    }
    // Cells in the right-hand fixed columns keep their horizontal edges; only the vertical
    // correction above applies to them.
    if (m_nPivot == Cy_Grid::kPivotRight)
        return;
    const bool lastColumn = grid.IsCellRightOfColumns(m_nPivot, &cell, nullptr, 1);
    const bool hasRight = grid.GetColSizeList() && grid.GetColSizeList()->CountRight() > 0;
    // A cell at the left edge has no neighbour before it, so its left side stays and only the
    // right gives up a pixel.
    if (grid.IsCellLeftEdge(m_nPivot, &cell, nullptr)) {
        rect.right -= 1;
        return;
    }
    rect.left -= 1;
    // The last column keeps its right edge when right-hand fixed columns follow, so there the
    // rectangle grows by a pixel. In every other case it moves left with its width unchanged.
    if (!lastColumn || !hasRight)
        rect.right -= 1;
}

// --- showing ------------------------------------------------------------------------------------------

Cy_RawCell* Cy_CellEdit::TakeEditCell(Cy_RawCell* cell)
{
    // Without a given cell the grid is asked for the edit cell at the current position, which may
    // be none. In that case the method returns before it touches the type, the filter or
    // m_pEditCell.
    if (!cell)
        cell = m_pGrid->GetEditCell(m_pGrid->GetBodyBand()->Get(m_nCellIdx), m_nRow, m_nPivot, 1);
    if (!cell)
        return nullptr;
    (void)ResolveEditType(cell);
    (void)ReadEditFilter(cell);
    m_pEditCell = cell;
    return cell;
}

// The caller sets m_nCellIdx, m_nRow and m_nPivot first. The steps build on each other: take the
// cell and its type, make the control, place it, configure it, show and focus it, and only then
// give it the value. The result is 1 only when a control or the expand button was really shown.
int32_t Cy_CellEdit::ShowEditor(Cy_RawCell* cell)
{
    Cy_Grid* grid = m_pGrid;
    if (!grid || !grid->GetBodyBand() || m_nRow < 0 || m_nCellIdx < 0)
        return 0;
    (void)HideControls();
    cell = TakeEditCell(cell);
    // The key handlers still see the kind of a cell without an editor.
    if (!cell || !HasEditor(m_nEditType))
        return 0;

    // A copy that is not const, because ConfigureCalendar may turn it into null before it reaches
    // the control.
    Cy_Variant value = grid->GetCellValue(static_cast<Cy_Cell*>(cell), m_nRow, m_nPivot, 1);
    (void)grid->GetDispCell(cell, m_nRow, m_nPivot, 1);
    (void)CreateControl(m_nEditType, cell);
    Cy_Rect place, expand;
    Placement(*cell, place, expand);

    switch (m_nEditType) {
    case kEditText:
    case kEditTextArea:
    case kEditReadOnly:
    case kEditMask:
    case kEditMaskNumber: ConfigureText(*cell, MaxLengthOf(*cell)); break;
    case kEditCombo: ConfigureCombo(*cell); break;
    case kEditDate: ConfigureCalendar(*cell, value); break;
    case kEditButton:
        if (m_pButton)
            (void)m_pButton->set_text(value);
        break;
    default: break;
    }

    // The expand kind is left out because its control is the expand button, which has its own
    // rectangle. Placed here it would be laid over the whole cell.
    if (Cy_Component* control = m_nEditType != kEditExpand ? GetControl(m_nEditType) : nullptr) {
        if (m_nEditType == kEditCombo)
            (void)control->RecalcLayout(1);
        (void)control->MovePosition(place);
        (void)control->set_visible(Flag(1));
        (void)control->SetFocus();
        m_bEditing = 1;
    }
    // An "expandshow" cell gets the button beside its normal control, an expand cell gets the
    // button alone. Its rectangle is widened by one pixel to the right and bottom, as MoveEditor
    // does too; the two must agree or the button would jump on the first scroll.
    if ((m_nEditType == kEditExpand || cell->GetEnumValue(kExpandshow) == 1) && m_pExpandButton) {
        Cy_Button& button = *m_pExpandButton;
        (void)button.set_text(Cy_Variant(cell->GetTextValue(kExpandchar)));
        (void)button.set_image(KeywordOf(*cell, kExpandimage));
        (void)button.set_imagealign(Cy_Variant(Cy_XString("center center")));
        (void)button.MovePosition(Cy_Rect(expand.left, expand.top, expand.right + 1, expand.bottom + 1));
        (void)button.set_visible(Flag(1));
        // The button takes the focus only when it is the whole editor. Beside another control the
        // focus stays where the user types.
        if (m_nEditType == kEditExpand)
            (void)button.SetFocus();
        m_bEditing = 1;
        m_bExpandShown = 1;
    }
    (void)SetControlValue(value);
    // Selecting comes after SetControlValue, which puts the caret back as its last step and could
    // otherwise undo the selection.
    if (FlagOf(*cell, kEditautoselect).ToBoolean())
        (void)SelectControlText(1, 0, -1);
    return m_bEditing;
}

bool Cy_CellEdit::HasEditor(int32_t kind)
{
    // A kind missing from this list passes even if no control exists for it. ShowEditor then finds
    // a null control and reports no edit, unless the cell shows an expand button.
    return kind != kEditNone && kind != kEditTree && kind != kEditCheckBox && kind != kEditProgressBar &&
           kind != kEditDrawMask;
}

int32_t Cy_CellEdit::MaxLengthOf(Cy_RawCell& cell) const
{
    // A limit of 5 on a column of size 20 gives 5, while a limit of 0 or -1 gives 20. A column
    // size that is not positive becomes 0, meaning no limit.
    const int32_t limit = cell.GetScalarValue(kEditlimit);
    if (limit > 0)
        return limit;
    auto* source = static_cast<Cy_Cell*>(&cell);
    const int32_t size = m_pGrid->GetBindColumnSize(source->GetHolder(kText));
    return size > 0 ? size : 0;
}

// Where the shown control goes: the editor rectangle less a pixel all
// round, or the cell's inner rectangle when the cell shows its control as
// "display"; a button keeps the whole rectangle unless its cell displays
// as a button.
Cy_Rect Cy_CellEdit::PlaceOf(Cy_RawCell& cell, const Cy_Rect& edit, const Cy_Rect& expand)
{
    // The -1 never reaches GetEnumValue: each kind either sets its own property or returns from
    // the switch. A new kind with a display property needs a case here.
    int displayProp = -1;
    switch (m_nEditType) {
    case kEditText:
    case kEditTextArea:
    case kEditReadOnly:
    case kEditMask:
    case kEditMaskNumber: displayProp = kEditdisplay; break;
    case kEditDate: displayProp = kCalendardisplay; break;
    case kEditCombo: displayProp = kCombodisplay; break;
    case kEditButton:
        return cell.GetEnumValue(kDisplaytype) == kDispButton ? InnerRect(cell, expand) : edit;
    default: return edit;
    }
    return cell.GetEnumValue(displayProp) == kShowAsDisplay ? InnerRect(cell, expand) : Shrunk(edit);
}

void Cy_CellEdit::Placement(Cy_RawCell& cell, Cy_Rect& place, Cy_Rect& expand)
{
    Cy_Rect edit;
    (void)m_pGrid->GetCellRectEdit(edit, &cell, nullptr, m_nRow, m_nPivot, 1);
    (void)m_pGrid->GetCellRectExpand(expand, &cell, nullptr, m_nRow, m_nPivot, 1);
    // Measured on the raw rectangle, before the grid line correction shifts its edges. A cell too
    // small by this test is hidden even if its inner rectangle would not be empty.
    const bool tooSmall = Shrunk(edit).IsEmpty();
    KeepOffGridLines(cell, edit);
    KeepOffGridLines(cell, expand);
    // For a text cell amid others that does not show as "display", (100, 20, 200, 40) is first
    // moved off the lines to (99, 19, 199, 39) and then shrunk to (100, 20, 198, 38).
    place = PlaceOf(cell, edit, expand);
    if (tooSmall || place.IsEmpty())
        place = kHiddenPlace;
}

// The control goes where ShowEditor put it for the cell's new rectangle,
// so a scroll or a resize never moves it against the cell's lines.
int32_t Cy_CellEdit::MoveEditor()
{
    // Works on the cell, type and position kept from ShowEditor and changes neither value, focus
    // nor visibility, so typing can go on during a scroll.
    Cy_RawCell* cell = m_pEditCell;
    if (!m_bEditing || !cell || !m_pGrid)
        return 0;
    (void)m_pGrid->GetDispCell(cell, m_nRow, m_nPivot, 1);
    Cy_Rect place, expand;
    Placement(*cell, place, expand);
    (void)CreateControl(m_nEditType, cell);
    if (Cy_Component* control = m_nEditType != kEditExpand ? GetControl(m_nEditType) : nullptr)
        (void)control->MovePosition(place);
    if (m_bExpandShown && m_pExpandButton) {
        // An empty rectangle is passed on unchanged. The extra pixel could make it non-empty and
        // leave a speck of the button on the grid.
        if (!expand.IsEmpty()) {
            expand.right += 1;
            expand.bottom += 1;
        }
        (void)m_pExpandButton->MovePosition(expand);
    }
    return 1;
}

// --- the control's value, selection, composition and focus ------------------------------------------------

int32_t Cy_CellEdit::SetControlValue(const Cy_Variant& value)
{
    // A refused commit passes m_varOrgValue itself, so the parameter and the member can be one
    // object. The button and expand kinds only have the value recorded here; a button's text is
    // set in ShowEditor.
    m_varOrgValue = value;
    // The caret stays where it was (a value written back after a refused
    // commit leaves it under the user's hands).
    auto keepCaret = [&value](auto* control, auto&& caretOf, auto&& putCaret) {
        if (!control)
            return;
        // The caret must be read before set_value, which may move it.
        const int32_t caret = caretOf(*control);
        (void)control->set_value(value);
        putCaret(*control, caret);
    };
    // Two ways to reach a caret: the text controls offer it directly, while calendar and combo go
    // through their script natives. The helper takes the pair as arguments so that the order of
    // read, set and restore is written once.
    auto plainCaret = [](auto& control) { return static_cast<int32_t>(control.GetCaretPos()); };
    auto plainPut = [](auto& control, int32_t caret) { (void)control.SetCaretPos(caret); };
    auto scriptCaret = [](auto& control) { return CaretOf(control); };
    auto scriptPut = [](auto& control, int32_t caret) { PutCaret(control, caret); };
    switch (m_nEditType) {
    case kEditText: keepCaret(m_pEdit.Get(), plainCaret, plainPut); break;
    case kEditTextArea:
    case kEditReadOnly: keepCaret(m_pTextArea.Get(), plainCaret, plainPut); break;
    case kEditMask:
    // The mask edit takes its value through the edit's setter, as its
    // "value" row does.
    case kEditMaskNumber: keepCaret(static_cast<Cy_Edit*>(m_pMaskEdit.Get()), plainCaret, plainPut); break;
    case kEditDate: keepCaret(m_pCalendar.Get(), scriptCaret, scriptPut); break;
    case kEditCombo: keepCaret(m_pCombo.Get(), scriptCaret, scriptPut); break;
    default: break;
    }
    return 1;
}

int32_t Cy_CellEdit::SelectControlText(int select, int32_t start, int32_t end)
{
    // Turning the selection off still calls the control, with (0, 0), so an existing selection is
    // cleared and the caret goes to the start.
    if (!select)
        start = end = 0;
    switch (m_nEditType) {
    case kEditText:
        if (m_pEdit)
            PutSelect(*m_pEdit, start, end);
        break;
    case kEditTextArea:
    case kEditReadOnly:
        if (m_pTextArea)
            PutSelect(*m_pTextArea, start, end);
        break;
    case kEditMask:
    case kEditMaskNumber:
        if (m_pMaskEdit)
            PutSelect(*m_pMaskEdit, start, end);
        break;
    case kEditDate:
        if (m_pCalendar)
            PutSelect(*m_pCalendar, start, end);
        break;
    case kEditCombo:
        if (m_pCombo)
            PutSelect(*m_pCombo, start, end);
        break;
    default: break;
    }
    return 1;
}

// EndEdit calls this before UpdateValue, so that text still being composed is completed before the
// control's value is read.
int32_t Cy_CellEdit::FinishComposition()
{
    int32_t kind = 0;
    Cy_EditCompCtx* context = GetEditContext(kind);
    if (!context)
        return 0;
    // The selection closes at the caret, not at the start: a commit the
    // dataset refuses leaves the caret where the user left it.
    const int caret = context->Method_GetCaretPos();
    // With the caret at 3 the selection becomes (3, 3). It is closed before the composition is
    // completed.
    context->SetSelect(caret, caret);
    context->CompositeCompleteFire();
    return 1;
}

int32_t Cy_CellEdit::FocusControl()
{
    // EndEdit needs this after a refused commit. Button and expand kinds are absent because
    // UpdateValue writes nothing for them and returns 1, so their commit is never refused.
    switch (m_nEditType) {
    case kEditText:
    case kEditTextArea:
    case kEditReadOnly:
    case kEditDate:
    case kEditMask:
    case kEditMaskNumber:
    case kEditCombo:
        if (Cy_Component* control = GetControl(m_nEditType))
            (void)control->SetFocus();
        break;
    default: break;
    }
    return 0;
}

// --- before and beside an edit ----------------------------------------------------------------------------

int32_t Cy_CellEdit::PrepareIme(Cy_RawCell* cell)
{
    Cy_Grid* grid = m_pGrid;
    if (!grid || !grid->GetBodyBand() || m_nRow < 0 || m_nCellIdx < 0)
        return 0;
    // Although no edit starts here, this already sets m_pEditCell, the edit type and the filter.
    // m_bEditing stays as it was.
    cell = TakeEditCell(cell);
    if (!cell || !HasEditor(m_nEditType))
        return 0;
    (void)CreateControl(m_nEditType, cell);
    // The control's input context takes the IME state the control now
    // asks for.
    if (m_nEditType == kEditText && m_pEdit) {
        (void)m_pEdit->set_useime(KeywordOf(*cell, kEdituseime));
        (void)m_pEdit->set_imemode(KeywordOf(*cell, kEditimemode));
        // Requested only after both IME properties are set, so the context is loaded with this
        // cell's mode and not the previous one's.
        m_pEdit->EditImeRequest(Cy_EditImeRequest::LoadContext);
        return 1;
    }
    if ((m_nEditType == kEditTextArea || m_nEditType == kEditReadOnly) && m_pTextArea) {
        (void)m_pTextArea->set_useime(KeywordOf(*cell, kEdituseime));
        (void)m_pTextArea->set_imemode(KeywordOf(*cell, kEditimemode));
        m_pTextArea->EditImeRequest(Cy_EditImeRequest::LoadContext);
        return 1;
    }
    return 0;
}

int32_t Cy_CellEdit::DropDown(Cy_RawCell* cell)
{
    // The type is computed without storing it in m_nEditType, so a running edit of another kind
    // keeps its own.
    const int32_t kind = EditTypeOf(cell);
    if (kind == kEditDate) {
        (void)CreateControl(kEditDate, cell);
        Cy_Variant type;
        if (m_pCalendar && m_pCalendar->get_type(type) == 0 && type.ToString() == "normal")
            (void)m_pCalendar->DropDown(1);
        // Returned for every date cell, even when the calendar is a "spin" one and nothing opened.
        // IsDroppedDown tells whether a popup is really open.
        return 1;
    }
    if (kind == kEditCombo) {
        (void)CreateControl(kEditCombo, cell);
        if (m_pCombo) {
            (void)m_pCombo->DropDown(1);
            // The mouse is captured only when the list is really open; a combo that opened nothing
            // must not take the grid's mouse input.
            if (m_pCombo->GetPopup() && m_pCombo->GetPopup()->IsPopup())
                (void)m_pCombo->SetCapture();
        }
        return 1;
    }
    return 0;
}

int32_t Cy_CellEdit::IsDroppedDown(Cy_RawCell* cell)
{
    // Like DropDown, this may make the control and point its styles at the cell, so asking is not
    // free of side effects. Kinds without a popup give 0 and make nothing.
    const int32_t kind = EditTypeOf(cell);
    if (kind == kEditCombo) {
        (void)CreateControl(kEditCombo, cell);
        return m_pCombo && m_pCombo->GetPopup() && m_pCombo->GetPopup()->IsPopup() ? 1 : 0;
    }
    if (kind == kEditDate) {
        (void)CreateControl(kEditDate, cell);
        return m_pCalendar && m_pCalendar->IsPopupOpen() ? 1 : 0;
    }
    return 0;
}
