// The dataset pane (CBarDataset.h).
#include "lumide/panes/dataset/CBarDataset.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "lumuikit/report/CXTPReportControl.h"
#include "lummfc/controls/CListBox.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <mutex>

using namespace lumide::datasetpane;

namespace {

// Dialog 1761: an empty child; the editor is laid over the whole pane.
void RegisterDatasetPaneResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        DialogTemplate t;
        t.style = WS_CHILD | WS_CLIPCHILDREN | DS_SETFONT;
        t.fontName = u"MS Shell Dlg";
        t.pointSize = 8;
        t.cx = 200;
        t.cy = 200;
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kTemplateId, t);
    });
}

// A report control or a list box: Enter, Escape and F2 go straight to it.
bool IsListWindow(HWND window)
{
    CWnd* control = CWnd::FromHandlePermanent(window);
    return dynamic_cast<CXTPReportControl*>(control) != nullptr || dynamic_cast<CListBox*>(control) != nullptr;
}

}  // namespace

LUM_IMPLEMENT_DYNAMIC(CBarDataset, CQDPane)

LUM_BEGIN_MESSAGE_MAP(CBarDataset, CQDPane)
    LUM_ON_WM_SIZE()
    LUM_ON_MESSAGE(kObjectSelection, OnSelectionMessage)
    LUM_ON_MESSAGE(kFormPageChanged, OnFormPageChanged)
    LUM_ON_MESSAGE(WM_CONTEXTMENU, OnContextMenuMessage)
LUM_END_MESSAGE_MAP()

CBarDataset::CBarDataset(DatasetPaneSite* site, CWnd* parent)
    : CQDPane(kTemplateId, parent), m_site(site != nullptr ? site : &m_noSite)
{
    RegisterDatasetPaneResources();
}

CBarDataset::~CBarDataset() = default;

BOOL CBarDataset::Create(CWnd* parent)
{
    return CQDPane::Create(kTemplateId, parent);
}

void CBarDataset::AddFile(const Cy_XString& path)
{
    for (const Cy_XString& file : m_files)
        if (file.CompareNoCase(path.GetString()) == 0)
            return;
    m_files.push_back(path);
}

void CBarDataset::ForgetFile(const Cy_XString& path)
{
    std::erase_if(m_files, [&](const Cy_XString& file) { return file.CompareNoCase(path.GetString()) == 0; });
}

BOOL CBarDataset::OnInitDialog()
{
    CQDPane::OnInitDialog();
    m_editor = m_site->MakeEditor();
    if (m_editor && !m_editor->CreateEditor(this, kEditorId))
        m_editor.reset();
    if (m_editor) {
        CRect client;
        GetClientRect(&client);
        m_editor->Window()->MoveWindow(client);
        m_editor->Window()->ShowWindow(SW_SHOW);
        m_editor->SetModeFlag(0);
    }
    Refresh(0, 1);
    return TRUE;
}

void CBarDataset::OnSize(UINT type, int cx, int cy)
{
    CQDPane::OnSize(type, cx, cy);
    if (m_editor && m_editor->Window()->GetSafeHwnd())
        m_editor->Window()->MoveWindow(0, 0, cx, cy);
}

void CBarDataset::Refresh(int show, int clear)
{
    // The bit's own change runs UpdateState with no clear; this one clears.
    SetStatusBit200(show != 0 ? 1 : 0);
    UpdateState(clear);
}

void CBarDataset::UpdateState(int clear)
{
    if (!m_editor)
        return;
    const bool shown = IsShowing();
    m_editor->EnableControls(shown ? 1 : 0);
    if (!shown && clear == 1)
        m_editor->ClearContents(1);
}

void CBarDataset::UpdateReadOnly()
{
    if (m_editor)
        m_editor->SetReadOnly((GetStatus() & kStatusReadOnly) != 0 ? 1 : 0);
}

void CBarDataset::ShowDataset(CTiObject* item)
{
    if (!m_editor)
        return;
    (void)m_editor->AttachObject(item, 1);
    Refresh(m_editor->GetTargetObject() != nullptr ? 1 : 0, 1);
}

void CBarDataset::Clear()
{
    if (m_editor)
        m_editor->ClearContents(0);
    Refresh(0, 1);
}

void CBarDataset::OnObjectSelection(CTiObjectList* selection)
{
    if (selection == nullptr || selection->GetCount() != 1)
        return;
    auto* only = static_cast<CTiObject*>(selection->GetAt(0));
    if (only != nullptr && m_editor && only != m_editor->GetTargetObject())
        ShowDataset(only);
}

LRESULT CBarDataset::OnSelectionMessage(WPARAM wParam, LPARAM lParam)
{
    if (lParam != kSelectionKind)
        return 0;
    CTiObjectList* selection = reinterpret_cast<CTiObjectList*>(wParam);
    if (selection == nullptr || selection->GetCount() != 1)
        return -1;
    OnObjectSelection(selection);
    return 0;
}

int CBarDataset::ApplyXmlSource(int flags)
{
    return m_editor ? m_editor->ApplyXmlSource(flags) : 1;
}

bool CBarDataset::CanClosePane()
{
    // The editor's recovery offer (kOfferRecovery).
    constexpr int kOfferRecovery = 0x200;
    return ApplyXmlSource(kOfferRecovery) != 0;
}

void CBarDataset::OnViewActivated(CWnd* view)
{
    CTiObjectList* selection = view != nullptr && m_site->DesignPage(view) != kSourcePage
                                   ? m_site->DesignSelection(view)
                                   : nullptr;
    if (selection == nullptr) {
        Refresh(0, 1);
        return;
    }
    if (GetSafeHwnd())
        SendMessage(kObjectSelection, reinterpret_cast<WPARAM>(selection), kSelectionKind);
    else
        OnObjectSelection(selection);
    Refresh(m_editor && m_editor->GetTargetObject() != nullptr ? 1 : 0, 1);
}

LRESULT CBarDataset::OnFormPageChanged(WPARAM wParam, LPARAM lParam)
{
    m_lastView = reinterpret_cast<CWnd*>(wParam);
    m_pages.push_back(int(lParam));
    if (m_lastView == nullptr)
        return -1;
    if (int(lParam) == kSourcePage) {
        Refresh(0, 1);
        return 0;
    }
    if (CTiObjectList* selection = m_site->DesignSelection(m_lastView)) {
        // Back on the design page: the one selected dataset again, even
        // the one the pane held before the source page emptied it.
        if (m_editor && selection->GetCount() == 1 && selection->GetAt(0) == m_editor->GetTargetObject())
            ShowDataset(static_cast<CTiObject*>(selection->GetAt(0)));
        else
            SendMessage(kObjectSelection, reinterpret_cast<WPARAM>(selection), kSelectionKind);
    }
    return 0;
}

BOOL CBarDataset::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_RBUTTONUP && m_editor && m_editor->PartOf(pMsg->hwnd) <= kRows) {
        POINT at{short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam))};
        (void)::ClientToScreen(pMsg->hwnd, &at);
        return ShowContextMenu(pMsg->hwnd, at) ? TRUE : FALSE;
    }
    if (pMsg->message == WM_KEYDOWN && m_editor) {
        const bool ctrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
        switch (pMsg->wParam) {
        case VK_RETURN:
        case VK_ESCAPE:
        case VK_F2:
            if (IsListWindow(pMsg->hwnd))
                ::SendMessageW(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
            return TRUE;
        case VK_DELETE:
            if (m_editor->IsSourceEditor(pMsg->hwnd))
                break;
            m_editor->DeleteIn(CWnd::FromHandle(pMsg->hwnd));
            return TRUE;
        case 'A':
            if (ctrl && !m_editor->IsSourceEditor(pMsg->hwnd)) {
                m_editor->SelectAllIn(pMsg->hwnd);
                return TRUE;
            }
            break;
        default:
            break;
        }
        if (m_site->TranslateFrameKeys(pMsg))
            return TRUE;
        if (m_editor->EditorPreTranslate(pMsg))
            return TRUE;
    }
    return CQDPane::PreTranslateMessage(pMsg);
}

BOOL CBarDataset::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (nCode == CN_COMMAND && pHandlerInfo == nullptr && m_editor) {
        switch (nID) {
        case kCmdCopy: m_editor->CopyInFocusedPart(); return TRUE;
        case kCmdCut: m_editor->CutInFocusedPart(); return TRUE;
        case kCmdPaste: m_editor->PasteInFocusedPart(); return TRUE;
        default: break;
        }
    }
    return CQDPane::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CBarDataset::OnContextMenuMessage(WPARAM wParam, LPARAM lParam)
{
    POINT at{short(LOWORD(lParam)), short(HIWORD(lParam))};
    if (lParam == LPARAM(-1))
        at = {-1, -1};
    return ShowContextMenu(reinterpret_cast<HWND>(wParam), at) ? 0 : Default();
}

bool CBarDataset::ShowContextMenu(HWND clicked, POINT at)
{
    if (!m_editor)
        return false;
    if (m_editor->PartOf(clicked) > kRows)
        return false;
    // The row commands only while the rows list has the focus.
    const bool rows = m_editor->PartOf(::GetFocus()) == kRows;
    HMENU menu = ::CreatePopupMenu();
    if (menu == nullptr)
        return true;
    (void)::AppendMenuW(menu, MF_STRING, kCmdCut, u"Cu&t");
    (void)::AppendMenuW(menu, MF_STRING, kCmdCopy, u"&Copy");
    (void)::AppendMenuW(menu, MF_STRING, kCmdPaste, u"&Paste");
    (void)::AppendMenuW(menu, MF_STRING, kCmdDelete, u"&Delete");
    if (rows) {
        (void)::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        (void)::AppendMenuW(menu, MF_STRING, kCmdSetNull, u"Set &Null");
        (void)::AppendMenuW(menu, MF_STRING, kCmdSetEmpty, u"Set &Empty");
    }
    CWnd* list = CWnd::FromHandle(clicked);
    if (at.x == -1 && at.y == -1 && list != nullptr) {
        RECT shown{};
        list->GetWindowRect(&shown);
        at = {shown.left, shown.top};
    }
    const UINT chosen = m_site->TrackPopup(menu, at, this);
    ::DestroyMenu(menu);
    if (list != nullptr)
        list->SetFocus();
    switch (chosen) {
    case kCmdCut: m_editor->CutInFocusedPart(); break;
    case kCmdCopy: m_editor->CopyInFocusedPart(); break;
    case kCmdPaste: m_editor->PasteInFocusedPart(); break;
    case kCmdDelete: m_editor->DeleteIn(list); break;
    case kCmdSetNull: m_editor->SetSelectedCellsUndefined(); break;
    case kCmdSetEmpty: m_editor->SetSelectedCellsEmpty(); break;
    default: break;
    }
    return true;
}
