// CQDTreeCtrl (QDTreeCtrl.h).
#include "lumide/controls/tree/QDTreeCtrl.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/project/model/tree/ClipboardRecords.h"
#include "lummfc/ole/COleDataObject.h"
#include "lummfc/ole/COleDataSource.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/com/DragDrop.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <cstring>
#include <string>

using lumide::project::CQDFilterTreeModel;
using lumide::project::CQDTreeModel;

// Turns the tree window's input into posted messages to the notify owner, calls on the project
// port and clipboard records. A label edit runs from EditItemLabel through OnBeginLabelEdit, which
// saves the label and may show a bare file name, to OnEndLabelEdit, which puts the label back and
// passes the typed name to the port. Window notifications on a filtered copy carry the copy's own
// items, which FullItemOf maps before objects are looked up or the port is called; GetCaretItem
// already answers with full-tree items. Copy and cut write the record in two formats through
// PutRecord, and PasteFromClipboard accepts it only after ClipboardRecord has compared them.
LUM_IMPLEMENT_DYNCREATE(CQDTreeCtrl, CTiTreeCtrl)

LUM_BEGIN_MESSAGE_MAP(CQDTreeCtrl, CTiTreeCtrl)
    LUM_ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblClk)
    LUM_ON_NOTIFY_REFLECT(TVN_SELCHANGEDW, OnSelChanged)
    LUM_ON_NOTIFY_REFLECT(TVN_ITEMEXPANDEDW, OnItemExpanded)
    LUM_ON_NOTIFY_REFLECT(TVN_BEGINLABELEDITW, OnBeginLabelEdit)
    LUM_ON_NOTIFY_REFLECT(TVN_ENDLABELEDITW, OnEndLabelEdit)
    LUM_ON_NOTIFY_REFLECT(TVN_BEGINDRAGW, OnBeginDrag)
    LUM_ON_MESSAGE(kMsgStartDrag, OnStartDrag)
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_TIMER()
LUM_END_MESSAGE_MAP()

namespace {

// Object types whose items may be renamed: project, application, form,
// script, theme.
bool IsRenamableObjectType(int type)
{
    return type == 0 || type == 21 || type == 38 || type == 47 || type == 49;
}

// Copy and cut take only these two types; paste accepts a record of type 2 as well.
bool IsFormOrScript(int type) { return type == 38 || type == 47; }

// Null for a null object, for an object that is no file item and for a file item without a file,
// so callers need one test.
CTiFile* FileOf(CTiObject* object)
{
    auto* fileItem = dynamic_cast<CTiFileItem*>(object);
    return fileItem != nullptr ? fileItem->GetFile() : nullptr;
}

}  // namespace

UINT QdsComponentClipboardFormat()
{
    // Registered once per process; Windows gives the same number to each program that registers
    // the same name, so other processes can read and write this format too.
    static const UINT format = RegisterClipboardFormatW(u"_QDS_Copy_Clip_Component_");
    return format;
}

UINT QdsComponentOwnerClipboardFormat()
{
    static const UINT format = RegisterClipboardFormatW(u"_QDS_Copy_Clip_Component_Process_");
    return format;
}

CQDTreeCtrl::CQDTreeCtrl() = default;

CQDTreeCtrl::~CQDTreeCtrl() = default;

DWORD CQDTreeCtrl::GetDropEffect(DWORD keyState) const
{
    return (keyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

HTREEITEM CQDTreeCtrl::GetCaretItem()
{
    if (m_pMirrorSource != nullptr)
        return m_pMirrorSource->GetCaretItem();
    return GetSafeHwnd() != nullptr ? CTreeCtrl::GetNextItem(nullptr, TVGN_CARET) : nullptr;
}

void CQDTreeCtrl::SetItemLabel(HTREEITEM item, const CString& text)
{
    if (m_pMirrorSource != nullptr)
        return m_pMirrorSource->SetItemLabel(item, text);
    CTiTreeCtrl::SetItemText(item, text.GetString());
}

// On a filtered copy the handle is forwarded unchanged, so it must already be a full-tree item:
// pass an item from this window's notifications through FullItemOf first.
CTiObject* CQDTreeCtrl::GetItemObject(HTREEITEM item)
{
    if (m_pMirrorSource != nullptr)
        return m_pMirrorSource->GetItemObject(item);
    return CTiTreeCtrl::GetItemData(item);
}

void CQDTreeCtrl::OnDeletingItem(HTREEITEM item)
{
    // A filtered copy's item: its owner drops it from its tables.
    if (m_pMirrorSource != nullptr)
        m_pMirrorSource->ForgetCopyItem(item);
    else
        CQDFilterTreeModel::OnDeletingItem(item);
}

// Takes an item of this window. On a copy it must not be applied twice, since its result belongs
// to the full tree and is no item of the copy.
HTREEITEM CQDTreeCtrl::FullItemOf(HTREEITEM item)
{
    // A copy's item carries the full-tree item it shows as its value.
    if (m_pMirrorSource != nullptr && item != nullptr)
        return reinterpret_cast<HTREEITEM>(GetItemValue(item));
    return item;
}

void CQDTreeCtrl::Post(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // Without an owner nothing is posted; the owner is set before use.
    if (m_pNotifyOwner != nullptr && m_pNotifyOwner->GetSafeHwnd() != nullptr)
        m_pNotifyOwner->PostMessage(message, wParam, lParam);
}

// Takes a full-tree item. No object gives -1 because 0 is a real type, the project's.
int CQDTreeCtrl::ObjectTypeOf(HTREEITEM item)
{
    CTiObject* object = item != nullptr ? GetItemObject(item) : nullptr;
    return object != nullptr ? object->GetItemType() : -1;
}

void CQDTreeCtrl::OnDblClk(NMHDR*, LRESULT* pResult)
{
    // Never toggles: the owner opens the item instead.
    *pResult = -1;
    // The window's own caret, not GetCaretItem: HitTest below returns this window's handles, and
    // on a copy a full-tree item would never match them.
    HTREEITEM caret = CTreeCtrl::GetNextItem(nullptr, TVGN_CARET);
    if (caret == nullptr)
        return;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    UINT flags = 0;
    const HTREEITEM hit = HitTest(point, &flags);
    // A double click on the expand button, the indent or the space beside the label activates
    // nothing.
    if (hit != caret || (flags & (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)) == 0)
        return;
    CTiObject* object = GetItemObject(FullItemOf(caret));
    Post(kMsgActivate, reinterpret_cast<WPARAM>(object != nullptr ? object->GetNode() : nullptr),
         reinterpret_cast<LPARAM>(caret));
}

void CQDTreeCtrl::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    // lParam is the notification's address, not valid once posted.
    Post(kMsgSelChanged, reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(pNMHDR));
    *pResult = 0;
}

void CQDTreeCtrl::OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* view = reinterpret_cast<const NMTREEVIEWW*>(pNMHDR);
    if (view->itemNew.hItem != nullptr)
        Post(kMsgExpanded, reinterpret_cast<WPARAM>(view->itemNew.hItem), reinterpret_cast<LPARAM>(this));
    *pResult = 0;
}

BOOL CQDTreeCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN) {
        // Null while no label is being edited, which decides whether Enter and Escape belong to
        // the edit or to the tree.
        const HWND edit = reinterpret_cast<HWND>(SendMessage(TVM_GETEDITCONTROL));
        if (pMsg->wParam == VK_RETURN) {
            // Given straight to the edit box and reported as handled, so that Enter ends the edit
            // instead of going on to normal dispatch.
            if (edit != nullptr) {
                ::SendMessageW(edit, WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
                return TRUE;
            }
            if (GetCaretItem() != nullptr) {
                // Unlike a double click this sends neither node nor item; both parameters are 0.
                Post(kMsgActivate, 0, 0);
                return TRUE;
            }
            return FALSE;
        }
        if (pMsg->wParam == VK_ESCAPE) {
            HTREEITEM caret = CTreeCtrl::GetNextItem(nullptr, TVGN_CARET);
            // The edit box gets the label's current text back before it sees Escape. For a file
            // item that is the bare name set in OnBeginLabelEdit, so even if the edit ends with
            // this text, OnEndLabelEdit finds it unchanged and renames nothing.
            if (caret != nullptr && edit != nullptr) {
                ::SetWindowTextW(edit, CString(GetItemText(caret).GetString()).GetString());
                ::SendMessageW(edit, WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
                return TRUE;
            }
            return FALSE;
        }
    }
    return CTiTreeCtrl::PreTranslateMessage(pMsg);
}

CQDValidLabelEdit* CQDTreeCtrl::EditItemLabel(HTREEITEM item)
{
    // The control sends TVN_BEGINLABELEDIT inside this call, so OnBeginLabelEdit has already
    // accepted or refused, and set m_strEditName, when it returns.
    CEdit* edit = EditLabel(item);
    if (edit == nullptr || edit->GetSafeHwnd() == nullptr)
        return nullptr;
    const HWND window = edit->GetSafeHwnd();
    m_labelEdit.AttachEdit(window);
    // Empty for items without a file, whose edit box keeps the label it was created with.
    if (!m_strEditName.IsEmpty())
        m_labelEdit.SetWindowText(m_strEditName);
    return &m_labelEdit;
}

// The result starts as -1, which refuses the edit, and each early return leaves it so; only an
// item that passes all tests sets it to 0.
void CQDTreeCtrl::OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMTVDISPINFOW*>(pNMHDR);
    *pResult = -1;
    // Cleared before any test, so a name left from a cancelled edit cannot reach EditItemLabel or
    // the comparison in OnEndLabelEdit.
    m_strEditName.Empty();
    const HTREEITEM item = info->item.hItem;
    if (item == nullptr)
        return;
    // On a filtered copy: the object of the full-tree item shown.
    CTiObject* object = GetItemObject(FullItemOf(item));
    if (object == nullptr)
        return;
    // Saved before the label is overwritten below. With the label "Main.ext" and the file name
    // "Main", this holds "Main.ext" while the user edits "Main"; typing "Start" puts "Main.ext"
    // back and passes "Start" to the port.
    m_strLabelBeforeEdit = CString(GetItemText(item).GetString());
    if (!IsRenamableObjectType(object->GetItemType()) || Port() == nullptr || !Port()->CanRenameSelected())
        return;
    *pResult = 0;
    m_hEditItem = item;
    if (CTiFile* file = FileOf(object)) {
        // The name is edited without its extension; the edit box, created
        // from the label, shows it.
        m_strEditName = CString(file->GetFileName(0).GetString());
        CTiTreeCtrl::SetItemText(item, m_strEditName.GetString());
    }
}

void CQDTreeCtrl::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMTVDISPINFOW*>(pNMHDR);
    // Never takes the typed text as the label itself: the pane renames.
    *pResult = 0;
    const HTREEITEM item = info->item.hItem;
    // Taken and cleared first, so an end without an accepted begin does nothing and an edit is
    // finished only once.
    const HTREEITEM editItem = m_hEditItem;
    m_hEditItem = nullptr;
    if (item == nullptr || editItem == nullptr)
        return;
    const CString before = m_strLabelBeforeEdit;
    // Done before the text is tested, because a cancelled edit, which arrives with null text, must
    // also lose the bare name.
    CTiTreeCtrl::SetItemText(item, before.GetString());
    if (info->item.pszText == nullptr || info->item.pszText[0] == 0)
        return;
    const CString typed(info->item.pszText);
    // Both the bare name and the full label count as unchanged: for "Main.ext", typing either
    // "Main" or "Main.ext" asks for no rename.
    if (typed != m_strEditName && typed != before && Port() != nullptr)
        Port()->OnLabelEdited(FullItemOf(item), typed);
    m_strEditName.Empty();
}

bool CQDTreeCtrl::PutRecord(const std::u16string& record)
{
    // Opened only to learn whether the clipboard can be had, then closed again, since setting the
    // data source opens it itself.
    if (!::OpenClipboard(GetSafeHwnd()))
        return false;
    ::CloseClipboard();
    // The text any program may read, and beside it the same record as one
    // of this process only: paste takes the text only when both agree, so
    // a record another IDE or program put there (its numbers name other
    // items, a cut names any path) is never pasted.
    auto* source = new COleDataSource;
    // Includes the terminator, which the process record leaves out: 10 characters make 22 bytes
    // here and 20 there. ClipboardRecord cuts the text at the terminator before comparing the
    // sizes.
    const size_t bytes = (record.size() + 1) * sizeof(char16_t);
    source->CacheGlobalData(CLIPFORMAT(QdsComponentClipboardFormat()), plat::NewGlobalBlock(record.c_str(), bytes));
    source->CacheProcessRecord(CLIPFORMAT(QdsComponentOwnerClipboardFormat()), record.data(),
                               record.size() * sizeof(char16_t));
    // The clipboard takes over the data source, so it is not deleted here.
    source->SetClipboard();
    return true;
}

int CQDTreeCtrl::FormOrScriptCaret(HTREEITEM& caret)
{
    // On a filtered copy the caret comes from the filter tree, already
    // a full-tree item.
    caret = GetCaretItem();
    const int type = ObjectTypeOf(caret);
    // Without an object the answer is 0 and the caller stops; only -1 lets copy or cut go on.
    if (type < 0)
        return 0;
    return IsFormOrScript(type) ? -1 : type;
}

int CQDTreeCtrl::CopyItemToClipboard()
{
    HTREEITEM caret = nullptr;
    if (const int answer = FormOrScriptCaret(caret); answer >= 0)
        return answer;
    // The record is made by the full tree's model, because the caret is a full-tree item even when
    // the command came from the copy.
    CQDTreeModel& full = m_pMirrorSource != nullptr ? *m_pMirrorSource : *this;
    PutRecord(full.MakeCopyRecordOf(caret));
    return 0;
}

int CQDTreeCtrl::CutItemToClipboard()
{
    HTREEITEM caret = nullptr;
    if (const int answer = FormOrScriptCaret(caret); answer >= 0)
        return answer;
    auto* fileItem = dynamic_cast<CTiFileItem*>(GetItemObject(caret));
    if (fileItem == nullptr)
        return 0;
    CTiFile* file = fileItem->GetFile();
    if (file == nullptr)
        return 1;
    CQDTreeCtrl& full = m_pMirrorSource != nullptr ? *m_pMirrorSource : *this;
    // The record is made while the item still exists, and the item is deleted only once PutRecord
    // succeeds; if the clipboard cannot be opened, the item stays in the tree.
    if (full.PutRecord(full.MakeCutRecordOf(caret, file->GetFileFullPath())))
        full.DeleteItem(caret);
    return 0;
}

std::u16string CQDTreeCtrl::ClipboardRecord()
{
    std::u16string record;
    if (!::OpenClipboard(GetSafeHwnd()))
        return record;
    std::string bytes;
    // The block belongs to the clipboard, so its bytes are copied out before the clipboard is
    // closed.
    if (HGLOBAL block = static_cast<HGLOBAL>(::GetClipboardData(QdsComponentClipboardFormat())))
        plat::CopyGlobalBlock(block, bytes);
    ::CloseClipboard();
    // A trailing odd byte is dropped: 23 bytes give 11 characters.
    record.assign(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / sizeof(char16_t));
    // A global block can be larger than was asked for, so the text ends at the first terminator
    // and not at the block's size.
    if (const size_t end = record.find(u'\0'); end != std::u16string::npos)
        record.resize(end);
    // Only a record this process put there.
    COleDataObject clipboard;
    std::string own;
    if (record.empty() || !clipboard.AttachClipboard() ||
        !clipboard.GetProcessRecord(CLIPFORMAT(QdsComponentOwnerClipboardFormat()), &own) ||
        own.size() != record.size() * sizeof(char16_t) || std::memcmp(own.data(), record.data(), own.size()) != 0)
        return {};
    return record;
}

void CQDTreeCtrl::PasteFromClipboard()
{
    // Already a full-tree item on a filtered copy, so it goes to the port without FullItemOf.
    const HTREEITEM target = GetCaretItem();
    if (target == nullptr || GetItemObject(target) == nullptr || Port() == nullptr)
        return;
    const std::u16string record = ClipboardRecord();
    if (record.empty())
        return;
    // Only records of this tree, naming an item that still exists.
    const CQDTreeModel& full = m_pMirrorSource != nullptr ? *m_pMirrorSource : *this;
    const HTREEITEM recorded = full.GetClipboardRecordItem(record);
    const int type = lumide::project::GetClipboardItemType(record);
    if (recorded == nullptr || (type != 2 && !IsFormOrScript(type)))
        return;
    if (lumide::project::GetClipboardKind(record) == 1)
        Port()->CopyFileItemToService(recorded, target, type, FALSE);
    else
        Port()->MoveFileIntoService(recorded, target,
                                        CString(lumide::project::GetClipboardCutPath(record).GetString()), type);
}
