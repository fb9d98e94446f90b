// The effect editor's four pages (DlgEditEffectPages.h).
#include "lumide/animation/ui/DlgEditEffectPages.h"

#include "lumide/animation/core/AnimationUtil.h"
#include "lumide/animation/core/EffectSplit.h"
#include "lumide/animation/ui/AnimationUiResources.h"
#include "lumide/animation/ui/EffectEditorIds.h"
#include "lumide/animation/ui/UiText.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumdesignkit/controls/report/CTiReportControl.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lumuikit/report/CXTPReportRecord.h"
#include "lumuikit/report/CXTPReportRow.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"

#include <algorithm>
#include <string>
#include <vector>

namespace lumide::animation {

// ---- every page ----

LUM_IMPLEMENT_DYNAMIC(CDlgEditEffectPage, CDialog)

CDlgEditEffectPage::CDlgEditEffectPage(UINT templateId, int32_t kind, CWnd* editor)
    : CDialog(templateId, editor)
    , m_templateId(templateId)
    , m_kind(kind)
    , m_editor(editor)
{
    RegisterAnimationUiResources();
}

// The key is passed on only while the editor has a window; otherwise, and for other messages, the
// page's own dialog handling applies.
BOOL CDlgEditEffectPage::PreTranslateMessage(MSG* pMsg)
{
    // Enter and Escape act as the editor's OK and Cancel.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE) && m_editor &&
        m_editor->GetSafeHwnd())
        return m_editor->PreTranslateMessage(pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}

// A control the page doesn't have reads as empty text, the same as an empty field.
CString CDlgEditEffectPage::FieldText(int id) const
{
    CString text;
    if (CWnd* field = GetDlgItem(id))
        field->GetWindowText(text);
    return text;
}

Cy_XString CDlgEditEffectPage::FieldValue(int id) const
{
    return Narrow(FieldText(id));
}

void CDlgEditEffectPage::ComboAdd(int id, const CString& text)
{
    SendDlgItemMessage(id, CB_ADDSTRING, 0, LPARAM(text.GetString()));
}

// Reads the chosen list line. An empty result stands for a missing combo, no selection or an empty
// line alike, and SaveSelection treats all of these as "no choice".
CString CDlgEditEffectPage::ComboChoice(int id) const
{
    CWnd* combo = GetDlgItem(id);
    const LRESULT chosen = combo ? combo->SendMessage(CB_GETCURSEL) : -1;
    if (chosen < 0)
        return CString();
    const LRESULT length = combo->SendMessage(CB_GETLBTEXTLEN, WPARAM(chosen));
    if (length <= 0)
        return CString();
    // CB_GETLBTEXTLEN doesn't count the terminating null that CB_GETLBTEXT writes. A line of 6
    // characters therefore needs a buffer of 7, cut back to 6 afterwards.
    std::u16string text(size_t(length) + 1, u'\0');
    combo->SendMessage(CB_GETLBTEXT, WPARAM(chosen), LPARAM(text.data()));
    text.resize(size_t(length));
    return CString(text.c_str());
}

void CDlgEditEffectPage::SetField(int id, const Cy_XString& text)
{
    if (CWnd* field = GetDlgItem(id))
        field->SetWindowText(Wide(text).GetString());
}

// ---- the attribute pages ----

LUM_IMPLEMENT_DYNAMIC(CDlgEditEffectAttributes, CDlgEditEffectPage)

CDlgEditEffectAttributes::CDlgEditEffectAttributes(UINT templateId, int32_t kind, CWnd* editor)
    : CDlgEditEffectPage(templateId, kind, editor)
{
}

// Common set-up of the three attribute pages; Property and Transition call it first and then fill
// their own controls.
BOOL CDlgEditEffectAttributes::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (auto [field, spin] : {std::pair{kIdDuration, kIdDurationSpin}, std::pair{kIdStartTime, kIdStartTimeSpin},
                               std::pair{kIdRepeatCount, kIdRepeatCountSpin}}) {
        SendDlgItemMessage(field, EM_LIMITTEXT, kNumberChars, 0);
        SendDlgItemMessage(spin, UDM_SETRANGE32, 0, kNumberMax);
    }
    m_graph.CreateOver(this, kIdGraph);
    std::vector<Cy_XString> names;
    CQdAnimationUtil::FillInterpolationCombo(&names);
    // The names must be in the combo before any record is loaded, because SelectExact can only
    // choose a line that exists.
    for (const Cy_XString& name : names)
        ComboAdd(kIdInterpolation, Wide(name));
    BoldLabels();
    return TRUE;
}

// Bolds the labels common to the attribute pages; the Property and Transition versions call this
// one and then add their own.
void CDlgEditEffectAttributes::BoldLabels()
{
    SetBold(kIdDurationLabel);
    SetBold(kIdInterpolationLabel);
}

void CDlgEditEffectAttributes::SetBold(int labelId)
{
    // Without a bold font the label keeps its dialog font. The font has to be set before the page
    // is created, since labels are set only during OnInitDialog.
    if (CWnd* label = GetDlgItem(labelId); label && m_bold)
        label->SetFont(m_bold);
}

// The words depend on the page's kind as well as on the property name, so the same name can be
// asked for by different pages.
void CDlgEditEffectAttributes::FillKeywords(int comboId, const char* propertyName)
{
    std::vector<Cy_XString> words;
    CQdAnimationUtil::FillPropertyKeywordCombo(m_kind, Cy_XString(propertyName), &words);
    for (const Cy_XString& word : words)
        ComboAdd(comboId, Wide(word));
}

// Empty text, or text the combo doesn't list, gives -1, and CB_SETCURSEL with -1 clears the
// selection. That also removes the choice left by the entry shown before. The search ignores case,
// so a later save writes the combo's spelling.
void CDlgEditEffectAttributes::SelectExact(int comboId, const Cy_XString& text)
{
    const CString wide = Wide(text);
    const LRESULT found =
        text.IsEmpty() ? -1 : SendDlgItemMessage(comboId, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(wide.GetString()));
    SendDlgItemMessage(comboId, CB_SETCURSEL, WPARAM(found), 0);
}

void CDlgEditEffectAttributes::SaveSelection(int comboId, CQdEffectItem& item, EffectAttribute which)
{
    // With nothing chosen the attribute is not set, so it stays as the Reset in SaveToItem left
    // it.
    const CString chosen = ComboChoice(comboId);
    if (!chosen.IsEmpty())
        item.Set(which, Narrow(chosen));
}

BOOL CDlgEditEffectAttributes::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Handles only a choice made by the user: CB_SETCURSEL sends no CBN_SELCHANGE, which is why
    // LoadFromItem updates the graph itself.
    if (LOWORD(wParam) == kIdInterpolation && HIWORD(wParam) == CBN_SELCHANGE) {
        m_graph.SetInterpolation(Narrow(ComboChoice(kIdInterpolation)));
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Returns 0 and leaves the fields alone if the record is of another kind, 1 once it is loaded. The
// record is not just read: see the repeat type below.
int CDlgEditEffectAttributes::LoadFromItem(CQdEffectItem& item)
{
    if (item.GetKind() != m_kind)
        return 0;
    SetField(kIdDuration, item.Get(kAttrDuration));
    SetField(kIdStartTime, item.Get(kAttrStartTime));
    if (HasRepeat()) {
        SetField(kIdRepeatCount, item.Get(kAttrRepeatCount));
        const bool reverse = item.Get(kAttrRepeatType) == Cy_XString("reverse");
        SendDlgItemMessage(kIdReverseRepeat, BM_SETCHECK, reverse ? BST_CHECKED : BST_UNCHECKED, 0);
        // The check box knows only "reverse" or not, so any other repeat type is cleared in the
        // record, matching what SaveToItem would write for an unchecked box.
        if (!reverse)
            item.Set(kAttrRepeatType, Cy_XString());
    }
    SelectExact(kIdInterpolation, item.Get(kAttrInterpolation));
    m_graph.SetInterpolation(item.Get(kAttrInterpolation));
    LoadOwn(item);
    return 1;
}

// Rebuilds the record from the controls instead of patching it. Reset comes first so that no
// attribute of the old state survives, then the kind, the common attributes and last the page's
// own.
void CDlgEditEffectAttributes::SaveToItem(CQdEffectItem& item)
{
    item.Reset();
    item.SetKind(m_kind);
    item.Set(kAttrDuration, FieldValue(kIdDuration));
    item.Set(kAttrStartTime, FieldValue(kIdStartTime));
    // Pages without repeat controls leave both repeat attributes as Reset left them.
    if (HasRepeat()) {
        item.Set(kAttrRepeatCount, FieldValue(kIdRepeatCount));
        if (SendDlgItemMessage(kIdReverseRepeat, BM_GETCHECK, 0, 0) == BST_CHECKED)
            item.Set(kAttrRepeatType, Cy_XString("reverse"));
    }
    SaveSelection(kIdInterpolation, item, kAttrInterpolation);
    SaveOwn(item);
}

// ---- Move ----

LUM_IMPLEMENT_DYNAMIC(CDlgEditEffectMove, CDlgEditEffectAttributes)

CDlgEditEffectMove::CDlgEditEffectMove(CWnd* editor) : CDlgEditEffectAttributes(kIdMovePage, kKindMove, editor) {}

// ---- Property ----

LUM_IMPLEMENT_DYNAMIC(CDlgEditEffectProperty, CDlgEditEffectAttributes)

CDlgEditEffectProperty::CDlgEditEffectProperty(CWnd* editor)
    : CDlgEditEffectAttributes(kIdPropertyPage, kKindProperty, editor)
{
}

// The ending modes are added after the common set-up and before any load, so SelectExact can find
// them.
BOOL CDlgEditEffectProperty::OnInitDialog()
{
    CDlgEditEffectAttributes::OnInitDialog();
    FillKeywords(kIdEndingMode, "endingmode");
    return TRUE;
}

void CDlgEditEffectProperty::BoldLabels()
{
    CDlgEditEffectAttributes::BoldLabels();
    for (int id : {kIdTargetPropLabel, kIdFromValueLabel, kIdToValueLabel, kIdByValueLabel})
        SetBold(id);
}

void CDlgEditEffectProperty::LoadOwn(CQdEffectItem& item)
{
    SetField(kIdTargetProp, item.Get(kAttrTargetProp));
    SetField(kIdFromValue, item.Get(kAttrFromValue));
    SetField(kIdToValue, item.Get(kAttrToValue));
    SetField(kIdByValue, item.Get(kAttrByValue));
    SelectExact(kIdEndingMode, item.Get(kAttrEndingMode));
}

// The four text fields are stored even when empty; the ending mode is set only if one is chosen.
void CDlgEditEffectProperty::SaveOwn(CQdEffectItem& item)
{
    item.Set(kAttrTargetProp, FieldValue(kIdTargetProp));
    item.Set(kAttrFromValue, FieldValue(kIdFromValue));
    item.Set(kAttrToValue, FieldValue(kIdToValue));
    item.Set(kAttrByValue, FieldValue(kIdByValue));
    SaveSelection(kIdEndingMode, item, kAttrEndingMode);
}

// ---- Transition ----

LUM_IMPLEMENT_DYNAMIC(CDlgEditEffectTransition, CDlgEditEffectAttributes)

CDlgEditEffectTransition::CDlgEditEffectTransition(CWnd* editor)
    : CDlgEditEffectAttributes(kIdTransitionPage, kKindTransition, editor)
    , m_grid(std::make_unique<CTiReportControl>())
{
}

// The grid's window is destroyed while m_grid still owns the control object, which is freed only
// after this body.
CDlgEditEffectTransition::~CDlgEditEffectTransition()
{
    if (m_grid->GetSafeHwnd())
        m_grid->DestroyWindow();
}

BOOL CDlgEditEffectTransition::OnInitDialog()
{
    CDlgEditEffectAttributes::OnInitDialog();
    FillKeywords(kIdTransitionType, "type");
    FillKeywords(kIdDirection, "direction");
    // The template's control only marks the place. Its rectangle is read before it is destroyed,
    // and the grid then takes over both the position and the id, so GetDlgItem with that id finds
    // the grid.
    if (CWnd* place = GetDlgItem(kIdChangeProps)) {
        CRect rect;
        place->GetWindowRect(&rect);
        ScreenToClient(&rect);
        place->DestroyWindow();
        if (m_grid->Create(rect, this, kIdChangeProps, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER,
                           TIR_CONTROL_EDITLIST)) {
            // Column 0 holds the name and column 1 the value; LoadOwn and SaveOwn address the
            // cells by these numbers.
            m_grid->AddColumn(u"propid", 100, TIG_CELL_TEXT, 0);
            m_grid->AddColumn(u"propval", 100, TIG_CELL_TEXT, 0);
        }
    }
    return TRUE;
}

void CDlgEditEffectTransition::BoldLabels()
{
    CDlgEditEffectAttributes::BoldLabels();
    SetBold(kIdTransitionTypeLabel);
}

// Takes the two grid buttons and leaves the rest to the attribute page, which still needs the
// interpolation combo's changes.
BOOL CDlgEditEffectTransition::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kIdAddChangeProp) {
        AddChangeProp();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kIdRemoveChangeProp) {
        RemoveChangeProps();
        return TRUE;
    }
    return CDlgEditEffectAttributes::OnCommand(wParam, lParam);
}

void CDlgEditEffectTransition::AddChangeProp()
{
    if (!m_grid->GetSafeHwnd())
        return;
    const int row = m_grid->AddRow();
    // The new row is populated before its first cell is selected, so the user can begin with the
    // property name.
    m_grid->Populate();
    if (CXTPReportRecordItem* cell = m_grid->GetCellItem(row, 0))
        m_grid->SetSelectItem(cell);
    m_grid->SetFocus();
}

void CDlgEditEffectTransition::RemoveChangeProps()
{
    if (!m_grid->GetSafeHwnd())
        return;
    CXTPReportSelectedRows* selected = m_grid->GetSelectedRows();
    // The record indices are collected before anything is deleted, because deleting rows changes
    // the selection being walked.
    std::vector<int> rows;
    for (int i = 0; selected && i < selected->GetCount(); ++i)
        if (CXTPReportRow* row = selected->GetAt(i))
            if (CXTPReportRecord* record = row->GetRecord())
                rows.push_back(record->GetIndex());
    // The selection's order is not relied on. With rows 3 and 1 selected, sorting gives 1, 3 and
    // the loop deletes 3 first; deleting 1 first would shift the old row 3 to 2.
    std::sort(rows.begin(), rows.end());
    // From the last row up, so the indices of the rows still to go hold.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        m_grid->DeleteRow(*it);
    m_grid->RefreshRowNumber(0);
    m_grid->Populate();
}

void CDlgEditEffectTransition::LoadOwn(CQdEffectItem& item)
{
    SelectExact(kIdTransitionType, item.Get(kAttrTransitionType));
    SelectExact(kIdDirection, item.Get(kAttrDirection));
    if (!m_grid->GetSafeHwnd())
        return;
    // The grid is shared by all Transition entries, so the rows of the entry shown before are
    // removed first, from the end.
    while (m_grid->GetRowCount() > 0)
        m_grid->DeleteRow(m_grid->GetRowCount() - 1);
    Cy_XString list = item.Get(kAttrChangePropList);
    list.Trim();
    if (!list.IsEmpty()) {
        const std::vector<Cy_XString> words = SplitEffectText(list, " ");
        // The list is a flat run of name and value words. The bound i + 1 stops before an unpaired
        // last word: "left 10 top" gives the one row left, 10.
        for (size_t i = 0; i + 1 < words.size(); i += 2) {
            const int row = m_grid->AddRow();
            m_grid->SetCellData(row, 0, Wide(words[i]).GetString());
            m_grid->SetCellData(row, 1, Wide(words[i + 1]).GetString());
        }
    }
    m_grid->Populate();
}

void CDlgEditEffectTransition::SaveOwn(CQdEffectItem& item)
{
    SaveSelection(kIdTransitionType, item, kAttrTransitionType);
    SaveSelection(kIdDirection, item, kAttrDirection);
    // Without a grid window there are no rows to read, and the list attribute is not set at all.
    if (!m_grid->GetSafeHwnd())
        return;
    Cy_XString list;
    for (int row = 0; row < m_grid->GetRowCount(); ++row) {
        CString name, value;
        m_grid->GetCellData(row, 0, name);
        m_grid->GetCellData(row, 1, value);
        // A row lacking either half is left out, since a lone word would shift every later pair.
        // The rows (left, 10), (top, empty), (width, 50) give "left 10 width 50".
        if (name.IsEmpty() || value.IsEmpty())
            continue;
        if (!list.IsEmpty())
            list += " ";
        list += Narrow(name);
        list += " ";
        list += Narrow(value);
    }
    // Set even when no row counted, so an emptied grid yields an empty list.
    item.Set(kAttrChangePropList, list);
}

// ---- Syntax ----

LUM_IMPLEMENT_DYNAMIC(CDlgEditEffectSyntax, CDlgEditEffectPage)

CDlgEditEffectSyntax::CDlgEditEffectSyntax(CWnd* editor)
    : CDlgEditEffectPage(kIdSyntaxPage, kKindError, editor)
    , m_code(std::make_unique<CLumcodeedit>())
{
}

// As with the grid, the editor's window goes before m_code frees the object behind it.
CDlgEditEffectSyntax::~CDlgEditEffectSyntax()
{
    if (m_code->GetSafeHwnd())
        m_code->DestroyWindow();
}

BOOL CDlgEditEffectSyntax::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect rect;
    // The placeholder is measured and destroyed first, so the code editor can be created at its
    // place under the same id.
    if (CWnd* place = GetDlgItem(kIdSyntaxEditor)) {
        place->GetWindowRect(&rect);
        ScreenToClient(&rect);
        place->DestroyWindow();
    }
    if (m_code->Create(u"Syntax", 0x52000000, rect, this, kIdSyntaxEditor)) {
        m_code->SetCodePage(65001);
        m_code->SetAutoIndent(TRUE);
    }
    return TRUE;
}

// Turns the record's one-line text into several lines for editing: one per word of the part before
// the first bracket, then one per bracketed piece. SaveToItem folds the lines together again, so
// the layout adds only white space.
CString CDlgEditEffectSyntax::LayOut(const CQdEffectItem& item)
{
    Cy_XString text;
    item.Compose(text);
    if (text.IsEmpty())
        return CString();
    const std::vector<Cy_XString> pieces = SplitEffectText(text, "[]");
    Cy_XString out;
    if (!pieces.empty()) {
        const std::vector<Cy_XString> words = SplitEffectText(pieces[0], " ");
        const bool headIndented = item.GetErrorCode() == kErrorUnknownKind;
        for (size_t i = 0; i < words.size(); ++i) {
            // The first word normally starts at the margin and the others are indented: "a b c"
            // becomes a, tab b, tab c. If the kind was not recognised, the first word is indented
            // too.
            if (i > 0 || headIndented)
                out += "\t";
            out += words[i];
            out += "\r\n";
        }
    }
    for (size_t i = 1; i < pieces.size(); ++i) {
        Cy_XString piece = pieces[i];
        piece.Trim();
        // Blank pieces between brackets are skipped; otherwise each would show up as an empty pair
        // of brackets.
        if (piece.IsEmpty())
            continue;
        // Splitting took the brackets away, so they are put back here for the text to parse again.
        out += "\t[";
        out += piece;
        out += "]\r\n";
    }
    return Wide(out);
}

// Returns 0 if the record composes to nothing, leaving the editor's text and the result field as
// they were.
int CDlgEditEffectSyntax::LoadFromItem(CQdEffectItem& item)
{
    const CString text = LayOut(item);
    if (text.IsEmpty())
        return 0;
    if (m_code->GetSafeHwnd()) {
        m_code->SetText(text.GetString());
        // Cleared after the text is set, so that undo can't bring back the text of the entry shown
        // before.
        m_code->ClearUndoBuffer();
    }
    SetField(kIdSyntaxResult, item.GetKind() == kKindError ? item.GetErrorText() : Cy_XString("Success"));
    return 1;
}

// Undoes LayOut and parses the result. The record may come out as another kind, which SaveCurrent
// checks for after this call.
void CDlgEditEffectSyntax::SaveToItem(CQdEffectItem& item)
{
    Cy_XString text = m_code->GetSafeHwnd() ? Narrow(m_code->GetText()) : Cy_XString();
    text.Replace('\t', ' ');
    text.Replace('\r', ' ');
    text.Replace('\n', ' ');
    // One pass is not enough: a line break with a tab becomes three spaces, which the first
    // Replace shortens to two and the second to one.
    while (text.Find("  ") >= 0)
        text.Replace("  ", " ");
    text.Trim();
    item.Reset();
    item.Parse(text);
}

}  // namespace lumide::animation
