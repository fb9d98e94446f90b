// The variables and watch panes (CBarDebugValues.h) and their tables.
#include "lumide/debugger/ui/CBarDebugValues.h"

#include "lumide/controls/debugrows/DebugReportRows.h"
#include "lumide/debugger/core/WatchStore.h"

#include "lumuikit/report/CXTPReportInplaceControls.h"
#include "lummfc/ole/COleDataObject.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace lumide::debugger {

namespace {

DialogTemplate ValuePane(const char16_t* placeholder)
{
    DialogTemplate t;
    t.style = DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 200;
    t.cy = 120;
    t.items.push_back({u"Static", kIdDebugReport, placeholder, 0, 0, 200, 120, WS_CHILD | SS_LEFT, 0});
    return t;
}

} // namespace

void RegisterDebugValuePanes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const HINSTANCE module = lummfc::GetApplicationModule();
        lummfc::RegisterDialogTemplate(module, kIdVariablesPane, ValuePane(u"Variables"));
        lummfc::RegisterDialogTemplate(module, kIdWatchPane, ValuePane(u"Expressions"));
    });
}

// ---- both panes ----

LUM_IMPLEMENT_DYNAMIC(CBarDebugValues, CQDPane)

CBarDebugValues::CBarDebugValues(UINT dialog, int mode, IDebugRequests& requests, CWnd* parent)
    : CQDPane(dialog, parent)
    , m_report(mode, requests)
{
    RegisterDebugValuePanes();
}

bool CBarDebugValues::CreateReport(const char16_t* nameCaption)
{
    CRect rect;
    if (CWnd* place = GetDlgItem(kIdDebugReport)) {
        place->GetWindowRect(&rect);
        ScreenToClient(&rect);
        place->DestroyWindow();
    } else {
        GetClientRect(&rect);
    }
    if (!m_report.Create(rect, this, kIdDebugReport, WS_CHILD | WS_VISIBLE | WS_TABSTOP, TIR_CONTROL_EDITLIST))
        return false;
    m_report.AddColumn(nameCaption, 30, TIG_CELL_TEXT, 0);
    m_report.AddColumn(u"Value", 180, TIG_CELL_TEXT, 0);
    m_report.SetTreeColumn(0, TRUE);
    m_report.EnableToolTips(FALSE);
    SetResize(kIdDebugReport, m_report.GetSafeHwnd(), CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    m_report.EnableWindow((GetStatus() & kStatusEnabled) != 0);
    return true;
}

void CBarDebugValues::OnEnabledChanged()
{
    if (!m_report.GetSafeHwnd())
        return;
    m_report.EnableWindow((GetStatus() & kStatusEnabled) != 0);
    m_report.Invalidate();
}

// ---- variables ----

LUM_IMPLEMENT_DYNAMIC(CBarDebugVariable, CBarDebugValues)

CBarDebugVariable::CBarDebugVariable(IDebugRequests& requests, CWnd* parent)
    : CBarDebugValues(kIdVariablesPane, controls::kDebugVariablesMode, requests, parent)
{
}

BOOL CBarDebugVariable::OnInitDialog()
{
    CQDPane::OnInitDialog();
    CreateReport(u"Name");
    return TRUE;
}

void CBarDebugVariable::Reset()
{
    m_report.Chain().Clear();
    m_report.SendMessage(kMsgRepopulateReport, 0, 0);
}

// ---- watches ----

bool _QdDebugDropTarget::ReadText(COleDataObject* data, std::string& text)
{
    if (!data || !data->IsDataAvailable(CF_UNICODETEXT))
        return false;
    HGLOBAL block = data->GetGlobalData(CF_UNICODETEXT);
    if (!block)
        return false;
    const size_t bytes = std::min<size_t>(GlobalSize(block), kMaxDroppedTextBytes);
    std::u16string units(bytes / sizeof(char16_t), u'\0');
    bool read = false;
    if (const void* address = GlobalLock(block)) {
        std::memcpy(units.data(), address, units.size() * sizeof(char16_t));
        GlobalUnlock(block);
        read = true;
    }
    GlobalFree(block);
    if (!read)
        return false;
    const size_t end = units.find(u'\0');
    if (end != std::u16string::npos)
        units.resize(end);
    text = CString(units.c_str()).ToUtf8();
    return true;
}

DROPEFFECT _QdDebugDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (pWnd == &m_pane && pDataObject && pDataObject->IsDataAvailable(CF_UNICODETEXT))
        return DROPEFFECT_COPY;
    return COleDropTarget::OnDragEnter(pWnd, pDataObject, dwKeyState, point);
}

DROPEFFECT _QdDebugDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (pWnd == &m_pane && pDataObject && pDataObject->IsDataAvailable(CF_UNICODETEXT))
        return DROPEFFECT_COPY;
    return COleDropTarget::OnDragOver(pWnd, pDataObject, dwKeyState, point);
}

BOOL _QdDebugDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    std::string text;
    if (pWnd != &m_pane || !ReadText(pDataObject, text))
        return COleDropTarget::OnDrop(pWnd, pDataObject, dropEffect, point);
    m_pane.AddDroppedExpression(text);
    return TRUE;
}

LUM_IMPLEMENT_DYNAMIC(CBarDebugWatch, CBarDebugValues)

CBarDebugWatch::CBarDebugWatch(IDebugRequests& requests, WatchPaneSite& site, CWnd* parent)
    : CBarDebugValues(kIdWatchPane, controls::kDebugWatchMode, requests, parent)
    , m_site(site)
    , m_dropTarget(*this)
{
    SetStatusBit200(1);
}

CBarDebugWatch::~CBarDebugWatch()
{
    m_dropTarget.Revoke();
}

BOOL CBarDebugWatch::OnInitDialog()
{
    CQDPane::OnInitDialog();
    if (CreateReport(u"Expression")) {
        m_report.AllowEdit(TRUE);
        AddEmptyRow();
    }
    m_dropTarget.Register(this);
    return TRUE;
}

void CBarDebugWatch::AddEmptyRow()
{
    m_report.AddExpressionRow(std::string());
}

void CBarDebugWatch::RefreshWatches()
{
    m_report.ResetWatches(0);
    m_report.RequestNext();
}

void CBarDebugWatch::ClearWatchValues()
{
    m_report.ResetWatches(1);
    m_report.SendMessage(kMsgRepopulateReport, 0, 0);
}

void CBarDebugWatch::AddDroppedExpression(const std::string& text)
{
    const auto& top = m_report.Chain().TopLevel();
    if (top.empty())
        AddEmptyRow();
    DebugRecord* last = top.back().get();
    // The whole first line is one expression: a text that starts with a
    // line feed stays one value of one request, whatever it holds.
    last->name = DroppedExpression(text);
    last->mark = 1;
    AddEmptyRow();
    m_report.RequestNext();
}

void CBarDebugWatch::LoadWatches()
{
    m_report.Chain().Clear();
    if (_xmlNode* root = m_site.WatchesRoot()) {
        const std::string folder = m_site.ProjectFolder();
        if (!folder.empty())
            for (const std::string& expression : debugger::LoadWatches(root, folder))
                m_report.Chain().AddValueRow(expression, std::string());
    }
    AddEmptyRow();
}

void CBarDebugWatch::SaveWatches()
{
    _xmlNode* root = m_site.WatchesRoot();
    const std::string folder = m_site.ProjectFolder();
    if (!root || folder.empty())
        return;
    std::vector<std::string> expressions;
    for (const auto& record : m_report.Chain().TopLevel())
        if (!record->name.empty())
            expressions.push_back(record->name);
    debugger::SaveWatches(root, folder, expressions);
}

void CBarDebugWatch::OnExpressionEdited(CXTPReportRecord* reportRecord)
{
    DebugRecord* record = m_report.RecordOf(reportRecord);
    if (!record || record->parent)
        return;
    CString text;
    m_report.GetCellData(reportRecord, 0, text);
    record->name = text.ToUtf8();
    if (record->name.empty()) {
        // The last row stays: it is where the next expression is typed.
        if (record != m_report.Chain().TopLevel().back().get())
            m_report.RemoveRow(record);
        return;
    }
    if (record == m_report.Chain().TopLevel().back().get())
        AddEmptyRow();
    if (m_site.IsStopped()) {
        m_report.Chain().RemoveChildren(record);
        record->value.clear();
        record->mark = 1;
        m_report.RequestNext();
    } else {
        record->value.clear();
        m_report.SendMessage(kMsgRepopulateReport, 0, 0);
    }
}

BOOL CBarDebugWatch::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->idFrom == UINT_PTR(kIdDebugReport) && header->code == XTP_NM_REPORT_VALUECHANGED) {
        const auto* item = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
        if (item->pItem && item->pItem->GetRecord()) {
            OnExpressionEdited(item->pItem->GetRecord());
            *pResult = 0;
            return TRUE;
        }
    }
    return CBarDebugValues::OnNotify(wParam, lParam, pResult);
}

bool CBarDebugWatch::IsEditing()
{
    CXTPReportInplaceEdit* edit = m_report.GetInplaceEdit();
    return edit && edit->GetSafeHwnd() && ::GetFocus() == edit->GetSafeHwnd();
}

BOOL CBarDebugWatch::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && !IsEditing()) {
        switch (pMsg->wParam) {
        case VK_DELETE:
            m_report.DeleteSelectedWatches();
            return TRUE;
        case VK_RETURN:
        case VK_ESCAPE:
            return TRUE;
        case VK_F2:
            m_report.BeginEditSelected();
            return TRUE;
        default:
            break;
        }
    }
    // Inside the edit box Enter and Escape end the edit: they go to the box
    // rather than to the pane, which eats them.
    if (pMsg->message == WM_KEYDOWN && IsEditing() && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return FALSE;
    return CBarDebugValues::PreTranslateMessage(pMsg);
}

} // namespace lumide::debugger
