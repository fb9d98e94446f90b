// The query pane (CBarQuery.h).
#include "lumide/database/query/CBarQuery.h"

#include "lumide/database/model/CQDDbReport.h"
#include "lumide/resources/QueryPaneResources.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumuikit/commandbars/CXTPCommandBarsOffice2013Theme.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lummfc/resource/AcceleratorTable.h"
#include "platform/window/WinUser.h"

#include <algorithm>

using lumide::query::ActiveView;

namespace {

constexpr UINT kUtf8 = 65001;

}  // namespace

LUM_IMPLEMENT_DYNAMIC(CBarQuery, CQDPane)
LUM_BEGIN_MESSAGE_MAP(CBarQuery, CQDPane)
    LUM_ON_WM_SIZE()
    LUM_ON_MESSAGE(CBarQuery::kObjectSelection, OnSelectionMessage)
    LUM_ON_UPDATE_COMMAND_UI(CBarQuery::kExecute, OnUpdateCommand)
    LUM_ON_UPDATE_COMMAND_UI(CBarQuery::kSaveAtStatement, OnUpdateCommand)
    LUM_ON_UPDATE_COMMAND_UI(CBarQuery::kLoadFromFile, OnUpdateCommand)
    LUM_ON_UPDATE_COMMAND_UI(CBarQuery::kSaveAsFile, OnUpdateCommand)
LUM_END_MESSAGE_MAP()

CBarQuery::CBarQuery(lumide::query::QueryPaneSite& site, CWnd* parent)
    : CQDPane(kTemplateId, parent), m_site(site), m_binding(site.Output())
{
    lumide::RegisterQueryPaneResources();
}

CBarQuery::~CBarQuery() = default;

const char* CBarQuery::GetSqlKeywords()
{
    return lumide::database::DbReport::GetSqlKeywords();
}

BOOL CBarQuery::OnInitDialog()
{
    CQDPane::OnInitDialog();
    CRect place(0, 0, 0, 0);
    if (CWnd* placeholder = GetDlgItem(kEditorId)) {
        placeholder->GetWindowRect(&place);
        ScreenToClient(&place);
        placeholder->DestroyWindow();
    }
    m_editor.Create(u"Query", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP, place, this, kEditorId);
    m_editor.SetCodePage(kUtf8);
    m_editor.SetLexer(codeedit::kLexerSql);
    m_site.StyleEditor(m_editor);
    // The SQL words replace the script keywords the style brought.
    m_editor.SendMessage(codeedit::kMsgSetKeywords, 0, reinterpret_cast<LPARAM>(GetSqlKeywords()));
    if (m_toolBar.CreateToolBar(WS_CHILD | WS_VISIBLE | CBRS_TOOLTIPS | CBRS_ALIGN_TOP, this, kToolBarId) &&
        m_toolBar.LoadToolBar(kToolBarResource))
        m_toolBar.SetPaintManager(new CXTPCommandBarsOffice2013Theme());
    m_accelerators = lummfc::LoadAcceleratorsFromModules(kAcceleratorResource);
    // Enabled from the start, with nothing bound: set without the hook.
    (void)ModifyStatus(kStatusEnabled, 0);
    if (CXTPControl* execute = m_toolBar.GetControls() ? m_toolBar.GetControls()->FindControl(int(kExecute)) : nullptr)
        execute->SetEnabled(FALSE);
    LayOut();
    return TRUE;
}

void CBarQuery::LayOut()
{
    LayOutBelowToolBar(m_toolBar, m_editor);
}

void CBarQuery::OnSize(UINT type, int cx, int cy)
{
    CQDPane::OnSize(type, cx, cy);
    LayOut();
}

// ---- binding ----

int CBarQuery::ExecuteQuery(CTiObject* item)
{
    std::string loaded;
    if (m_binding.Bind(item, m_editor.GetSafeHwnd() != nullptr ? m_editor.GetTextUtf8() : std::string(), loaded) != 0) {
        SetStatusBit200(0);
        return -1;
    }
    SetStatusBit200(1);
    if (CXTPControl* execute = m_toolBar.GetControls() ? m_toolBar.GetControls()->FindControl(int(kExecute)) : nullptr)
        execute->SetEnabled(m_binding.CanExecute());
    if (m_editor.GetSafeHwnd() != nullptr) {
        const BOOL readOnly = m_editor.GetReadOnly();
        m_editor.SetReadOnly(FALSE);
        m_editor.SetTextUtf8(loaded);
        m_editor.SetReadOnly(readOnly);
        m_editor.SetSavePoint();
    }
    m_loadedText = loaded;
    return 0;
}

void CBarQuery::RefreshObject(Cy_Object* statement)
{
    CTiStatementItem* item = m_binding.Item();
    if (statement == nullptr || item == nullptr || item->GetObject() != statement)
        return;
    // Text the user typed or loaded since the bind or the last save stays.
    const std::string text = m_editor.GetSafeHwnd() != nullptr ? m_editor.GetTextUtf8() : std::string();
    const bool edited = text != m_loadedText;
    const std::string saved = m_loadedText;
    // Unbound first, so the bind does not write the editor's text back.
    m_binding.Disable();
    item->SetQueryStr(edited ? text.c_str() : "");
    if (ExecuteQuery(item) == 0 && edited)
        m_loadedText = saved;
}

void CBarQuery::OnEnabledChanged()
{
    const bool enabled = IsEnabled();
    if (!enabled) {
        m_binding.Disable();
        if (m_editor.GetSafeHwnd() != nullptr)
            m_editor.SetTextUtf8("");
    }
    if (m_editor.GetSafeHwnd() != nullptr)
        m_editor.EnableWindow(enabled);
    if (m_toolBar.GetSafeHwnd() != nullptr)
        m_toolBar.EnableWindow(enabled);
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void CBarQuery::Disable()
{
    SetStatusBit200(0);
}

void CBarQuery::LetGoOfDeletedItem()
{
    if (m_binding.ItemDeleted())
        SetStatusBit200(0);
}

void CBarQuery::FocusEditor()
{
    if (m_editor.GetSafeHwnd() == nullptr)
        return;
    m_editor.SetFocus();
    m_editor.SetSel(m_editor.GetLength(), m_editor.GetLength());
}

void CBarQuery::OnObjectSelection(CTiObjectList* selection)
{
    if (selection == nullptr || selection->GetCount() == 0) {
        SetStatusBit200(0);
        return;
    }
    auto* first = static_cast<CTiObject*>(selection->GetAt(0));
    if (first == nullptr)
        return;
    if (selection->GetCount() != 1 || ExecuteQuery(first) != 0)
        SetStatusBit200(0);
}

LRESULT CBarQuery::OnSelectionMessage(WPARAM wParam, LPARAM lParam)
{
    if (lParam == kSelectionKind)
        OnObjectSelection(reinterpret_cast<CTiObjectList*>(wParam));
    return 0;
}

void CBarQuery::OnActiveViewChanged(ActiveView view, CTiObjectList* selection)
{
    switch (view) {
    case ActiveView::FormDesign: {
        // The form's selection binds for this one look; the bit is then
        // what it was (clearing it drops that binding again).
        const bool was = IsEnabled();
        OnObjectSelection(selection);
        SetStatusBit200(was ? 1 : 0);
        break;
    }
    case ActiveView::Database:
        break;
    default:
        SetStatusBit200(0);
        break;
    }
}

// ---- commands ----

std::string CBarQuery::SelectedText() const
{
    if (m_editor.GetSafeHwnd() == nullptr || !m_editor.HasSelection())
        return std::string();
    return m_editor.GetRange(m_editor.GetSelStart(), m_editor.GetSelEnd()).ToUtf8();
}

bool CBarQuery::IsCommandEnabled(UINT id) const
{
    if (!IsEnabled())
        return false;
    switch (id) {
    case kExecute: return m_binding.CanExecute();
    case kSaveAtStatement: return m_binding.IsEnabled();
    case kLoadFromFile:
    case kSaveAsFile: return true;
    default: return false;
    }
}

void CBarQuery::OnUpdateCommand(CCmdUI* cmd)
{
    LetGoOfDeletedItem();
    cmd->Enable(IsCommandEnabled(cmd->m_nID));
}

void CBarQuery::RunCommand(UINT id)
{
    LetGoOfDeletedItem();
    if (!IsEnabled())
        return;
    switch (id) {
    case kExecute: Execute(); break;
    case kSaveAtStatement: SaveAtStatement(); break;
    case kLoadFromFile: LoadFromFile(); break;
    case kSaveAsFile: SaveAsFile(); break;
    default: break;
    }
}

void CBarQuery::Execute()
{
    if (!m_binding.IsEnabled())
        return;
    BeginWaitCursor();
    const int run = m_binding.Execute(SelectedText(), m_editor.GetTextUtf8());
    EndWaitCursor();
    if (run == 0)
        m_site.ShowResult(m_binding.ResultGrid());
}

void CBarQuery::SaveAtStatement()
{
    CTiStatementItem* item = m_binding.Item();
    if (item == nullptr)
        return;
    const int owner = m_binding.OwnerKind();
    auto undo = std::make_unique<CTiUndoItem>();
    if (m_binding.SaveAtStatement(SelectedText(), m_editor.GetTextUtf8(), undo.get()) != 0)
        return;
    m_loadedText = m_editor.GetTextUtf8();
    m_site.QuerySaved(item, owner, std::move(undo));
}

void CBarQuery::LoadFromFile()
{
    std::string path;
    std::string text;
    if (!m_site.ChooseSqlFile(false, path) ||
        lumide::database::CQDQueryBinding::LoadSqlFile(path, text) != 0)
        return;
    m_editor.SetTextUtf8(text);
}

void CBarQuery::SaveAsFile()
{
    std::string path;
    if (m_site.ChooseSqlFile(true, path))
        (void)lumide::database::CQDQueryBinding::SaveSqlFile(path, m_editor.GetTextUtf8());
}

BOOL CBarQuery::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id == kExecute || id == kSaveAtStatement || id == kLoadFromFile || id == kSaveAsFile) {
        RunCommand(id);
        return TRUE;
    }
    return CQDPane::OnCommand(wParam, lParam);
}

BOOL CBarQuery::PreTranslateMessage(MSG* msg)
{
    if (m_site.FilterInput(msg))
        return TRUE;
    if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) {
        if (m_accelerators != nullptr && ::TranslateAcceleratorW(GetSafeHwnd(), m_accelerators, msg) != 0)
            return TRUE;
        if (TranslateFrameAccelerator(msg))
            return TRUE;
        // Enter and Escape belong to the editor (a new line in the text)
        // and do nothing elsewhere in the pane.
        if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) {
            const HWND focus = ::GetFocus();
            return focus != m_editor.GetSafeHwnd() && !::IsChild(m_editor.GetSafeHwnd(), focus);
        }
    }
    return CQDPane::PreTranslateMessage(msg);
}
