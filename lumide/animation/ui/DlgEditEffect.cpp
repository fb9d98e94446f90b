// The effect editor (DlgEditEffect.h).
//
// The current record:
//   1. it is the data of the entry whose page is shown, or none;
//   2. before another entry is shown (and on OK and Cancel) its page saves
//      into it; a Syntax record that now parses as another kind replaces
//      its entry by one of that kind at the same position;
//   3. the entries own their records; OK and Cancel delete them all.
#include "lumide/animation/ui/DlgEditEffect.h"

#include "lumide/animation/core/EffectParser.h"
#include "lumide/animation/ui/AnimationUiResources.h"
#include "lumide/animation/ui/EffectEditorIds.h"
#include "lumide/animation/ui/UiText.h"

#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lummfc/controls/CMenu.h"
#include "platform/window/WinControls.h"
#include "platform/window/MessageBox.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/WinMessages.h"

namespace lumide::animation {

namespace {

// The number is the insert position, zero-based and padded to two digits, so position 3 gives
// "Item03". It is fixed when the entry is made: MoveSelected carries the label along and
// RemoveSelected renumbers nothing, so a label is not a reliable index and two entries can share
// one.
CString EntryLabel(int position)
{
    CString label;
    label.Format(u"Item%02d", position);
    return label;
}

// The class records' order, and the kinds behind them.
constexpr const char* kClassTypeNames[3] = {"Cy_MoveAnimation", "Cy_TransitionAnimation", "Cy_PropertyAnimation"};
// Runs parallel to kClassTypeNames and to m_classes: slot 1 is the transition kind, the
// Cy_TransitionAnimation name and m_classes[1]. A change of order has to be made in all three.
constexpr int32_t kClassKinds[3] = {kKindMove, kKindTransition, kKindProperty};
constexpr int kErrorImage = 18;

// Returns -1 for a kind without an animation class, such as kKindError, so the result must be
// tested before it is used as an index.
int ClassSlot(int32_t kind)
{
    for (int i = 0; i < 3; ++i)
        if (kClassKinds[i] == kind)
            return i;
    return -1;
}

}  // namespace

LUM_IMPLEMENT_DYNAMIC(CDlgEditEffect, CQDResizeDialog)

LUM_BEGIN_MESSAGE_MAP(CDlgEditEffect, CQDResizeDialog)
    LUM_ON_WM_DESTROY()
LUM_END_MESSAGE_MAP()

CDlgEditEffect::CDlgEditEffect(CWnd* parent, EffectEditorSite& site, CTiPropGridItem* item, const Cy_XString& value)
    : CQDResizeDialog(kIdEffectDialog, parent, 0)
    , m_site(site)
    , m_item(item)
    , m_value(value)
    , m_move(this)
    , m_transition(this)
    , m_property(this)
    , m_syntax(this)
{
    RegisterAnimationUiResources();
    // One Cy_MoveAnimation serves the graphs of all three attribute pages, whatever their kind;
    // OnInitDialog hands it to each page that was created.
    auto* resolver = new Cy_MoveAnimation;
    resolver->OnCreated();
    m_animation = resolver;
}

CDlgEditEffect::~CDlgEditEffect()
{
    DeleteAllEntries();
}

// Returns a reference, so a kind without a slot gets the static empty record, which outlives the
// call. Callers treat an empty name as "class not available".
const AnimationClassRecord& CDlgEditEffect::ClassRecord(int32_t kind) const
{
    static const AnimationClassRecord none;
    const int slot = ClassSlot(kind);
    return slot < 0 ? none : m_classes[slot];
}

CDlgEditEffectPage* CDlgEditEffect::PageOfKind(int32_t kind)
{
    switch (kind) {
    case kKindMove: return &m_move;
    case kKindTransition: return &m_transition;
    case kKindProperty: return &m_property;
    case kKindError: return &m_syntax;
    default: return nullptr;
    }
}

// A class the site does not find leaves its slot at the default record. The empty name there keeps
// the class out of the "+" menu and makes AddByCommand pass over it.
void CDlgEditEffect::FindClassRecords()
{
    for (int i = 0; i < 3; ++i) {
        AnimationClassRecord found;
        if (m_site.FindAnimationClass(kClassTypeNames[i], found))
            m_classes[i] = found;
    }
}

// The order matters: image list, class records and pages must be in place before the first entry
// is appended, because AppendEntry takes its image from the class record and SelectEntry(0) loads
// a page at once.
BOOL CDlgEditEffect::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    m_list.SubclassDlgItem(kIdEffectList, this);
    m_list.ModifyStyle(0, LVS_SHOWSELALWAYS);
    CRect listRect;
    m_list.GetClientRect(&listRect);
    m_list.InsertColumn(0, u"Items", LVCFMT_LEFT, listRect.Width() - 10);
    if (CImageList* images = m_site.ComponentImages())
        m_list.SetImageList(images, LVSIL_SMALL);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);

    FindClassRecords();
    bool anyClass = false;
    // "+" is enabled if at least one class was found; with none, its menu would have no lines.
    for (const AnimationClassRecord& record : m_classes)
        anyClass = anyClass || !record.name.IsEmpty();
    if (CWnd* add = GetDlgItem(kIdAddEffect))
        add->EnableWindow(anyClass);

    LOGFONTW record{};
    // The bold font is the dialog's own font with only the weight changed. If it can't be made,
    // the pages get null and SetBold leaves their labels as they are.
    if (CFont* font = GetFont(); font && font->GetLogFont(&record)) {
        record.lfWeight = FW_BOLD;
        m_bold.CreateFontIndirect(&record);
    }
    // Every page is laid over the area of the no-selection control, so its screen rectangle is
    // converted to the dialog's client coordinates, which child windows are placed in.
    CRect place;
    if (CWnd* area = GetDlgItem(kIdNoSelection)) {
        area->GetWindowRect(&place);
        ScreenToClient(&place);
    }
    // This has to come before the pages are created: they set the bold labels in their
    // OnInitDialog, and a font handed over later would not be applied.
    for (CDlgEditEffectAttributes* page : {static_cast<CDlgEditEffectAttributes*>(&m_move),
                                           static_cast<CDlgEditEffectAttributes*>(&m_transition),
                                           static_cast<CDlgEditEffectAttributes*>(&m_property)})
        page->SetBoldFont(m_bold.GetSafeHandle() ? &m_bold : nullptr);
    for (int32_t kind : {kKindMove, kKindTransition, kKindProperty, kKindError}) {
        CDlgEditEffectPage* page = PageOfKind(kind);
        // A page that can't be created is skipped, which is why other methods test GetSafeHwnd
        // before they show, load or save a page.
        if (!page->Create(page->TemplateId(), this))
            continue;
        page->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
        // The Syntax page does not derive from CDlgEditEffectAttributes, so it must stay out of
        // this cast.
        if (kind != kKindError)
            static_cast<CDlgEditEffectAttributes*>(page)->SetGraphAnimation(m_animation.Get());
    }
    if (m_syntax.Editor().GetSafeHwnd())
        m_site.ApplyScriptEditorStyle(&m_syntax.Editor());
    if (m_item)
        SetWindowText(m_item->GetCaption().GetString());

    CQdEffectParser parser;
    // The grid item's value takes precedence; m_value is read only when there is no item.
    parser.Parse(m_item ? Cy_XString(m_item->GetValue().ToUtf8().c_str()) : m_value);
    // Each entry gets its own copy of the parsed record, so nothing in the list depends on the
    // local parser after this method returns.
    for (int i = 0; i < parser.GetCount(); ++i)
        AppendEntry(GetEntryCount(), parser.GetAt(i)->GetKind(), parser.GetAt(i));
    if (GetEntryCount() == 0) {
        UpdateButtons(-1);
    } else {
        SelectEntry(0);
    }
    return TRUE;
}

int CDlgEditEffect::GetEntryCount() const
{
    return m_list.GetSafeHwnd() ? m_list.GetItemCount() : 0;
}

// The list's item data holds the pointer to the record. Any index out of range gives null,
// including the -1 that FirstSelected returns for no selection, so callers can pass that straight
// on.
CDlgEditEffect::_QdEffctItemEx* CDlgEditEffect::EntryRecord(int index) const
{
    if (index < 0 || index >= GetEntryCount())
        return nullptr;
    return reinterpret_cast<_QdEffctItemEx*>(m_list.GetItemData(index));
}

int CDlgEditEffect::ImageOfKind(int32_t kind) const
{
    if (kind == kKindError)
        return kErrorImage;
    return ClassRecord(kind).image;
}

// Creates a record and hands it to the list through the item data. Returns the new index, or a
// negative value if the insert failed, in which case the record is deleted here because no entry
// owns it.
int CDlgEditEffect::AppendEntry(int position, int32_t kind, const CQdEffectItem* from)
{
    auto* record = new _QdEffctItemEx;
    record->SetKind(kind);
    if (from)
        record->CopyFrom(*from);
    const int index = m_list.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, position,
                                        EntryLabel(position).GetString(), 0, 0, ImageOfKind(kind),
                                        reinterpret_cast<LPARAM>(record));
    if (index < 0)
        delete record;
    return index;
}

// With three entries, selecting 0 enables Down but not Up, selecting 2 enables Up but not Down,
// and -1 disables all three buttons.
void CDlgEditEffect::UpdateButtons(int selected)
{
    const int count = GetEntryCount();
    if (CWnd* b = GetDlgItem(kIdRemoveEffect))
        b->EnableWindow(selected >= 0);
    if (CWnd* b = GetDlgItem(kIdEffectUp))
        b->EnableWindow(selected > 0);
    if (CWnd* b = GetDlgItem(kIdEffectDown))
        b->EnableWindow(selected >= 0 && selected < count - 1);
}

// Writes the shown page back and then leaves no current record. The callers rely on that:
// ShowEntry sets a new one, and OnOK and the delete paths hold no pointer to a record about to go.
void CDlgEditEffect::SaveCurrent()
{
    if (!m_current)
        return;
    // Page and kind are read before the save, because the Syntax page's SaveToItem parses the text
    // and can change the record's kind.
    CDlgEditEffectPage* page = PageOfKind(m_current->GetKind());
    const bool wasError = m_current->GetKind() == kKindError;
    if (page && page->GetSafeHwnd()) {
        page->ShowWindow(SW_HIDE);
        page->SaveToItem(*m_current);
    }
    if (wasError) {
        if (CWnd* check = GetDlgItem(kIdCheckSyntax))
            check->ShowWindow(SW_HIDE);
        // Corrected into another kind: the entry becomes one of that kind.
        if (m_current->GetKind() != kKindError && m_currentIndex >= 0) {
            // The copy carries the data across the delete below; AppendEntry then builds a fresh
            // record from it, with m_valid back at 1.
            _QdEffctItemEx copy(*m_current);
            const int at = m_currentIndex;
            // Deleting the item loses its selection state, so it is read first and put back on the
            // replacement.
            const bool selected = (m_list.GetItemState(at, LVIS_SELECTED) & LVIS_SELECTED) != 0;
            // SaveCurrent can run inside OnSelectionChanged, where the guard is already set.
            // Restoring the former value, not false, keeps the notifications of the outer change
            // ignored.
            const bool wasShowing = m_showing;
            m_showing = true;
            delete m_current;
            m_current = nullptr;
            m_list.DeleteItem(at);
            const int index = AppendEntry(at, copy.GetKind(), &copy);
            if (selected && index >= 0)
                m_list.SetItemState(index, LVIS_SELECTED, LVIS_SELECTED);
            m_showing = wasShowing;
        }
    }
    m_current = nullptr;
    m_currentIndex = -1;
}

void CDlgEditEffect::ShowEntry(int index)
{
    // A Syntax record saved as another kind is replaced at its place, so
    // the entry at the index is read after the save.
    SaveCurrent();
    m_current = EntryRecord(index);
    m_currentIndex = m_current ? index : -1;
    if (CWnd* none = GetDlgItem(kIdNoSelection))
        none->ShowWindow(m_current ? SW_HIDE : SW_SHOW);
    if (!m_current)
        return;
    if (CDlgEditEffectPage* page = PageOfKind(m_current->GetKind()); page && page->GetSafeHwnd()) {
        page->ShowWindow(SW_SHOW);
        page->LoadFromItem(*m_current);
    }
    if (m_current->GetKind() == kKindError)
        if (CWnd* check = GetDlgItem(kIdCheckSyntax))
            check->ShowWindow(SW_SHOW);
}

int CDlgEditEffect::FirstSelected() const
{
    return m_list.GetSafeHwnd() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

// Runs for the list's change notifications and directly from SelectEntry. m_showing blocks
// re-entry while entries are being swapped, deleted or shown.
void CDlgEditEffect::OnSelectionChanged()
{
    if (m_showing)
        return;
    const int selected = FirstSelected();
    UpdateButtons(selected);
    // The index alone is not enough, since after a replacement the same position can hold another
    // record. When both match, the page stays as it is and unsaved input is not overwritten by a
    // reload.
    if (selected == m_currentIndex && m_current == EntryRecord(selected))
        return;
    m_showing = true;
    ShowEntry(selected);
    m_showing = false;
}

// A negative index clears the selection. Otherwise the explicit OnSelectionChanged call does no
// harm after the list's own notification, because by then the entry is already current.
void CDlgEditEffect::SelectEntry(int index)
{
    if (index < 0) {
        const int selected = FirstSelected();
        if (selected >= 0)
            m_list.SetItemState(selected, 0, LVIS_SELECTED | LVIS_FOCUSED);
        OnSelectionChanged();
        return;
    }
    if (m_list.SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED)) {
        OnSelectionChanged();
        m_list.SetFocus();
    }
}

bool CDlgEditEffect::AddByCommand(UINT command)
{
    // The range test also turns away 0, which TrackAddMenu returns when the menu is closed without
    // a choice.
    if (command < 21000 || command > 21999)
        return false;
    int32_t kind = kKindNone;
    for (int i = 0; i < 3; ++i)
        if (!m_classes[i].name.IsEmpty() && m_classes[i].commandId == int(command))
            kind = kClassKinds[i];
    if (kind == kKindNone)
        return false;
    const int index = AppendEntry(GetEntryCount(), kind, nullptr);
    if (index >= 0)
        SelectEntry(index);
    return index >= 0;
}

UINT CDlgEditEffect::TrackAddMenu(CMenu& menu, int x, int y)
{
    CXTPPopupBar* popup = CXTPPopupBar::CreatePopupBar(nullptr);
    UINT chosen = 0;
    // TPM_RETURNCMD makes the chosen command come back as the result, so OnAdd can pass it
    // directly to AddByCommand.
    if (popup && popup->LoadMenu(&menu, TRUE))
        chosen = CXTPCommandBars::TrackPopupMenu(popup, TPM_RETURNCMD, x, y, this, nullptr);
    // The popup is released even if loading the menu failed; the result is then 0.
    if (popup)
        popup->InternalRelease();
    return chosen;
}

void CDlgEditEffect::OnAdd()
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    // The menu's order is property, transition, move, which differs from the slot order. That is
    // harmless because each line carries its class's command id, not a position.
    for (int32_t kind : {kKindProperty, kKindTransition, kKindMove}) {
        const AnimationClassRecord& record = ClassRecord(kind);
        if (!record.name.IsEmpty())
            menu.AppendMenu(MF_STRING, UINT_PTR(record.commandId), Wide(record.name).GetString());
    }
    CRect button;
    if (CWnd* add = GetDlgItem(kIdAddEffect))
        add->GetWindowRect(&button);
    AddByCommand(TrackAddMenu(menu, button.left, button.top));
    menu.DestroyMenu();
}

// The page is not saved first, since its record is about to be deleted.
void CDlgEditEffect::RemoveSelected()
{
    const int selected = FirstSelected();
    if (selected < 0)
        return;
    _QdEffctItemEx* record = EntryRecord(selected);
    m_showing = true;
    // The current pointer is dropped before the delete, otherwise the SaveCurrent inside the next
    // ShowEntry would write into a freed record.
    if (record == m_current) {
        if (CDlgEditEffectPage* page = PageOfKind(m_current->GetKind()); page && page->GetSafeHwnd())
            page->ShowWindow(SW_HIDE);
        if (CWnd* check = GetDlgItem(kIdCheckSyntax))
            check->ShowWindow(SW_HIDE);
        m_current = nullptr;
        m_currentIndex = -1;
    }
    m_list.DeleteItem(selected);
    delete record;
    m_showing = false;
    const int count = GetEntryCount();
    if (count == 0) {
        OnSelectionChanged();
        return;
    }
    // The entry that moves up into the gap is selected, or the new last one: removing 0 of three
    // selects 0 again, removing 2 selects 1.
    SelectEntry(selected < count ? selected : count - 1);
}

void CDlgEditEffect::MoveSelected(int by)
{
    const int selected = FirstSelected();
    const int target = selected + by;
    if (selected < 0 || target < 0 || target >= GetEntryCount())
        return;
    // Saving may replace a Syntax entry by a new record, so position and record are read again
    // afterwards. It also leaves nothing current, so SelectEntry below loads the page anew.
    SaveCurrent();
    const int at = FirstSelected();
    _QdEffctItemEx* record = EntryRecord(at);
    const CString label = m_list.GetItemText(at, 0);
    m_showing = true;
    m_list.DeleteItem(at);
    // The target counts positions after the deletion: moving B down in A B C D leaves A C D, and
    // inserting at 1 + 1 gives A C B D. The same record pointer goes back in, so ownership does
    // not change.
    const int index = m_list.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, at + by, label.GetString(), 0, 0,
                                        ImageOfKind(record->GetKind()), reinterpret_cast<LPARAM>(record));
    m_showing = false;
    SelectEntry(index);
}

// Works on a scratch record: the text is parsed, laid out again and its result shown, while the
// entry's own record stays unchanged until SaveCurrent.
void CDlgEditEffect::CheckSyntax()
{
    if (!m_current)
        return;
    _QdEffctItemEx scratch;
    m_syntax.SaveToItem(scratch);
    m_syntax.LoadFromItem(scratch);
}

BOOL CDlgEditEffect::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kIdAddEffect: OnAdd(); return TRUE;
        case kIdRemoveEffect: RemoveSelected(); return TRUE;
        case kIdEffectUp: MoveSelected(-1); return TRUE;
        case kIdEffectDown: MoveSelected(1); return TRUE;
        case kIdCheckSyntax: CheckSyntax(); return TRUE;
        default: break;
        }
    }
    return CQDResizeDialog::OnCommand(wParam, lParam);
}

BOOL CDlgEditEffect::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->idFrom == UINT_PTR(kIdEffectList)) {
        if (header->code == LVN_ITEMCHANGED) {
            OnSelectionChanged();
            *pResult = 0;
            return TRUE;
        }
        if (header->code == NM_CUSTOMDRAW) {
            auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
            // The list asks about single items only if this stage answers with
            // CDRF_NOTIFYITEMDRAW; without it the colouring below would never run.
            if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
                *pResult = CDRF_NOTIFYITEMDRAW;
                return TRUE;
            }
            if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
                const _QdEffctItemEx* record = EntryRecord(int(draw->nmcd.dwItemSpec));
                // New records start with m_valid at 1, so an entry is coloured only after OnOK has
                // found it invalid.
                draw->clrTextBk = record && record->m_valid == 0 ? kInvalidEntryColour : RGB(255, 255, 255);
                *pResult = CDRF_DODEFAULT;
                return TRUE;
            }
        }
    }
    return CQDResizeDialog::OnNotify(wParam, lParam, pResult);
}

BOOL CDlgEditEffect::PreTranslateMessage(MSG* pMsg)
{
    // Returning TRUE marks the message as handled, so no context menu opens in the editor or its
    // pages.
    if (pMsg->message == WM_CONTEXTMENU)
        return TRUE;
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

void CDlgEditEffect::OnOK()
{
    SaveCurrent();
    // SaveCurrent has hidden the page, so the no-selection area takes its place. The dialog stays
    // in this state if the user answers No below.
    if (CWnd* none = GetDlgItem(kIdNoSelection))
        none->ShowWindow(SW_SHOW);
    CQdEffectParser valid;
    bool allValid = true;
    for (int i = 0; i < GetEntryCount(); ++i) {
        _QdEffctItemEx* record = EntryRecord(i);
        Cy_XString composed;
        record->Compose(composed);
        // An entry passes when it composes to a text that reads back as
        // the same record; a value the syntax cannot hold (a space, "|",
        // "[", "]" or ":") fails like a missing attribute.
        CQdEffectItem scratch;
        record->m_valid = !composed.IsEmpty() && scratch.Parse(composed) == 1 &&
                          CQdEffectParser::ReadsBackAsItself(*record);
        if (record->m_valid)
            valid.AddItem(record);
        allValid = allValid && record->m_valid;
    }
    Cy_XString result;
    valid.Compose(result);
    // The result already leaves out the failed entries, so answering Yes accepts it as composed.
    // Answering No returns before m_result or the grid item is touched, and the entries stay for
    // correction.
    if (!allValid) {
        SelectEntry(-1);
        m_list.Invalidate(FALSE);
        // Paints the marks now, before the question is put up over the list.
        m_list.UpdateWindow();
        if (!m_site.AskYesNo(CString(kMissingItemQuestion)))
            return;
    }
    m_result = result;
    if (m_item)
        m_item->OnValueChanged(Wide(m_result));
    DeleteAllEntries();
    EndDialog(IDOK);
}

void CDlgEditEffect::OnCancel()
{
    SaveCurrent();
    DeleteAllEntries();
    EndDialog(IDCANCEL);
}

// WM_DESTROY reaches the dialog while its child windows still exist, so the list can still give up
// its record pointers here.
void CDlgEditEffect::OnDestroy()
{
    DeleteAllEntries();
    CQDResizeDialog::OnDestroy();
}

// May run several times, from OK or Cancel, OnDestroy and the destructor: a later call finds an
// empty list or no list window and does nothing more.
void CDlgEditEffect::DeleteAllEntries()
{
    m_current = nullptr;
    m_currentIndex = -1;
    if (!m_list.GetSafeHwnd())
        return;
    m_showing = true;
    while (m_list.GetItemCount() > 0) {
        // The record is freed before its item, because the item data holding the pointer goes with
        // the item. m_showing keeps the notifications of the deletions from reaching a freed
        // record.
        delete EntryRecord(m_list.GetItemCount() - 1);
        m_list.DeleteItem(m_list.GetItemCount() - 1);
    }
    m_showing = false;
}

}  // namespace lumide::animation
