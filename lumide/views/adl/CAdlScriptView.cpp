// The application script view (CAdlScriptView.h).
#include "lumide/views/adl/CAdlScriptView.h"

#include "lumide/core/ViewHost.h"
#include "lumide/views/script/ScriptEditorHost.h"
#include "lumide/views/text/EditorViewCommands.h"
#include "lumide/views/text/TextViewSite.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcodeedit/CodeEditMessages.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include <libxml/tree.h>

#include <string>

namespace {

constexpr int kScriptViewLexer = 3;
constexpr int kUndoAreaScript = 19;
constexpr int kUndoActionScript = 7;

// Unlike the menu view's lookup this one is case-sensitive: only a direct child spelled "Script"
// is found. A null root gives null.
_xmlNode* ScriptElementOf(_xmlNode* root)
{
    for (_xmlNode* child = root != nullptr ? root->children : nullptr; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, BAD_CAST "Script") == 0)
            return child;
    return nullptr;
}

// A missing element and an empty one both read as "", which lets SaveScriptToAdl compare a Script
// element it has just created with the editor's text in the usual way.
std::string ContentOf(_xmlNode* element)
{
    xmlChar* content = element != nullptr ? xmlNodeGetContent(element) : nullptr;
    std::string text = content != nullptr ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

}  // namespace

LUM_IMPLEMENT_DYNCREATE(CAdlScriptView, CQDMDIView)
LUM_BEGIN_MESSAGE_MAP(CAdlScriptView, CQDMDIView)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_SETFOCUS()
    LUM_ON_MESSAGE(kTiMsgIsModified, OnAskModified)
    LUM_ON_MESSAGE(kMsgRebuildScriptItems, OnRebuildScriptItems)
LUM_END_MESSAGE_MAP()

CAdlScriptView::CAdlScriptView() = default;
CAdlScriptView::~CAdlScriptView() = default;

// Builds the script panel, which creates m_edit as part of its own Create. The other methods
// therefore test m_edit's window to learn whether this has succeeded, and a second call returns at
// once.
void CAdlScriptView::InitControls()
{
    if (m_edit.GetSafeHwnd() != nullptr || GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_panel = std::make_unique<CScriptEditor>(nullptr, lumide::views::TextViewSiteOf(this).PanelHost());
    m_panel->SetScriptName(Cy_XString(GetFilePath().ToUtf8().c_str()));
    if (!m_panel->Create(GetFileItem(), this, &m_edit, u"ScriptEditor", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                         kEditorId))
        return;
    m_panel->MoveWindow(client.left, client.top, client.Width(), client.Height());
    m_panel->ShowWindow(SW_SHOW);
    // 65001 is the UTF-8 code page, matching the UTF-8 calls that load and read the text.
    m_edit.SetCodePage(65001);
    m_edit.SetLexer(kScriptViewLexer);
    m_edit.SetAutoIndent(TRUE);
    m_edit.SendMessage(codeedit::kMsgAutoCompleteIgnoreCase, 1, 0);
    ApplyOptions();
}

// Does nothing without an editor window, so it may be called before InitControls. InitControls
// runs it once the window exists.
void CAdlScriptView::ApplyOptions()
{
    if (m_edit.GetSafeHwnd() == nullptr)
        return;
    lumide::views::TextViewSite& site = lumide::views::TextViewSiteOf(this);
    site.ApplyEditorStyle(m_edit, false);
    m_edit.SendMessage(codeedit::kMsgAvailabilityOptions, site.AvailabilityMarks() ? 1 : 0, 0);
}

void CAdlScriptView::UpdateControlState()
{
    if (m_edit.GetSafeHwnd() != nullptr)
        m_edit.SetReadOnly(IsReadOnly());
}

// Asks the file item's undo list, not the editor's save point: each text change is recorded there
// by SaveScriptToAdl, and undo steps of the same file from elsewhere count too.
BOOL CAdlScriptView::IsModified() const
{
    CTiFileItem* file = GetFileItem();
    return m_edit.GetSafeHwnd() != nullptr && file != nullptr && file->GetUndoList().IsModified();
}

void CAdlScriptView::InitialiseView(const QDViewOpenArgs& args)
{
    CQDMDIView::InitialiseView(args);
    (void)LoadScript(args.fileItem);
}

// Attaches the view to the file and loads its script; 0 for a null file. The text is loaded only
// if the editor window exists, but the view is marked as loaded either way.
int CAdlScriptView::LoadScript(CTiFileItem* fileItem)
{
    if (fileItem == nullptr)
        return 0;
    SetViewKind(kItemScript);
    SetViewObject(fileItem, nullptr);
    if (m_edit.GetSafeHwnd() != nullptr)
        LoadScriptText();
    lumide::views::TextViewSiteOf(this).CheckBookmarks(Cy_XString(GetFilePath().ToUtf8().c_str()), m_edit, "script");
    // Set after the text is in. Until then OnNotify ignores modification notices, so filling the
    // editor for the first time is not taken for a user's edit.
    ModifyStatus(lumide::views::kViewLoaded, 0);
    GetViewHost().UpdatePositionPanes(this);
    return 1;
}

void CAdlScriptView::LoadScriptText()
{
    CTiFileItem* file = GetFileItem();
    Cy_XmlDoc* document = file != nullptr ? file->GetDocument() : nullptr;
    _xmlNode* root = document != nullptr ? document->GetRootNode() : nullptr;
    if (root == nullptr)
        return;
    if (m_panel)
        m_panel->SetScriptName(Cy_XString(GetFilePath().ToUtf8().c_str()));
    _xmlNode* script = ScriptElementOf(root);
    if (script == nullptr)
        return;
    m_edit.SetTextUtf8(ContentOf(script));
    if (m_panel && m_panel->GetSafeHwnd() != nullptr)
        m_panel->CheckScript(FALSE);
    // Loading the text is itself an edit to the editor. Clearing its undo buffer afterwards keeps
    // undo from stepping back to the text before the load, and the save point marks the loaded
    // text as unmodified.
    m_edit.ClearUndoBuffer();
    m_edit.SetSavePoint();
}

// Carries the editor's text into the document in memory after each modification; writing to disk
// is left to SaveToFile. With no Script element yet, the first typed character creates one, whose
// old content "" differs from the new text, so an undo step is recorded.
void CAdlScriptView::SaveScriptToAdl()
{
    CTiFileItem* file = GetFileItem();
    Cy_XmlDoc* document = file != nullptr ? file->GetDocument() : nullptr;
    _xmlNode* root = document != nullptr ? document->GetRootNode() : nullptr;
    if (root == nullptr || m_edit.GetSafeHwnd() == nullptr)
        return;
    const std::string text = m_edit.GetTextUtf8();
    _xmlNode* script = ScriptElementOf(root);
    if (script == nullptr) {
        // An empty script has no element: nothing to write.
        if (text.empty()) {
            m_edit.SetSavePoint();
            return;
        }
        script = xmlNewChild(root, nullptr, BAD_CAST "Script", nullptr);
        xmlSetProp(script, BAD_CAST "type", BAD_CAST "vexlang5.0");
    }
    const std::string old = ContentOf(script);
    // A notice that leaves the text as it was, such as reloading the same script into a loaded
    // view, writes nothing and adds no undo step.
    if (old != text) {
        // Stored as CDATA, so that script characters such as < and & stand unescaped in the file.
        Cy_XmlNode(script).SetValue(text.c_str(), CY_XML_VALUE_CDATA);
        Cy_XString before(old.c_str(), int(old.size())), after(text.c_str(), int(text.size()));
        if (CTiUndoItem* group = file->GetUndoItem())
            group->Add(static_cast<__qd_act_area>(kUndoAreaScript), static_cast<__qd_action_basic>(kUndoActionScript),
                       before, after, -1);
        // Closes the step, so each text change that gets here can be undone on its own.
        file->OnUndoPoint();
    }
    // Posted, so the function list is rebuilt after the editor's notification has been dealt with.
    // The flag folds a burst into one: ten keystrokes before the message runs cause a single
    // rebuild.
    if (!m_rebuildPosted && GetSafeHwnd() != nullptr) {
        m_rebuildPosted = true;
        PostMessage(kMsgRebuildScriptItems, 0, 0);
    }
}

LRESULT CAdlScriptView::OnRebuildScriptItems(WPARAM, LPARAM)
{
    // Cleared before the early returns below, otherwise one skipped rebuild would block all later
    // ones.
    m_rebuildPosted = false;
    ++m_treeRebuilds;
    CTiFileItem* file = GetFileItem();
    Cy_XmlDoc* document = file != nullptr ? file->GetDocument() : nullptr;
    // The document is non-null only when there is a file, so testing it first is what allows file
    // to be dereferenced in the last condition.
    if (!m_panel || m_panel->GetSafeHwnd() == nullptr || document == nullptr || file->GetTreeItem() == nullptr)
        return 0;
    // The application's "Script" item stands for the root's Script
    // element; the panel would otherwise look for one under the file
    // item's own node, as a form's script lies.
    HTREEITEM scriptItem = lumide::views::TextViewSiteOf(this).PanelHost().FindOrAddChildFolder(
        file, file->GetTreeItem(), kItemScript, "Script", ScriptElementOf(document->GetRootNode()));
    if (scriptItem == nullptr)
        return 0;
    // The panel must have its tree item before the rebuild, which lists the functions under it.
    m_panel->SetScriptTreeItem(scriptItem);
    m_panel->RebuildFunctionList();
    return 0;
}

// The text is not copied here, since SaveScriptToAdl has already put it into the document with
// each change. What remains is to move the editor's save point and check the script before the
// base class writes the file.
BOOL CAdlScriptView::SaveToFile(const CString& path, BOOL replace)
{
    if (m_edit.GetSafeHwnd() != nullptr)
        m_edit.SetSavePoint();
    if (m_panel && m_panel->GetSafeHwnd() != nullptr)
        m_panel->CheckScript(FALSE);
    return CQDMDIView::SaveToFile(path, replace);
}

// For a file "main.x" this gives "main.x :: ADL Script".
CString CAdlScriptView::PrintTitle() const
{
    CString title;
    title.Format(u"%s :: ADL Script", GetFilePath().GetString());
    return title;
}

// Offers a command first to the member list, then to the shared editor commands, then to the
// editor itself and last to the base class. Without an editor window only the base class sees it.
BOOL CAdlScriptView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_edit.GetSafeHwnd() != nullptr) {
        if (nID == lumide::views::kCmdListMembers && nCode == CN_COMMAND) {
            // A read-only view swallows the command: it shows no list but still answers TRUE, so
            // nobody further down the route gets it.
            if (!IsReadOnly())
                lumide::views::ListMembers(lumide::views::TextViewSiteOf(this), *this, m_edit, false);
            return TRUE;
        }
        // An answer that is present ends the routing even when it is FALSE; only an empty optional
        // passes the command on.
        if (const std::optional<BOOL> answer = lumide::views::AnswerEditorViewCommand(
                lumide::views::TextViewSiteOf(this), m_edit, IsReadOnly() != FALSE, nID, nCode, pExtra, PrintTitle()))
            return *answer;
        if (m_edit.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    return CQDMDIView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CAdlScriptView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT ignored = 0;
    // NotifyProc tells whether the notice is the editor's. Those of other controls, and all of
    // them before the editor exists, go to the base class.
    if (m_edit.GetSafeHwnd() == nullptr || !m_edit.NotifyProc(wParam, lParam, &ignored))
        return CQDMDIView::OnNotify(wParam, lParam, pResult);
    auto* notify = reinterpret_cast<codeedit::CodeEditNotify*>(lParam);
    lumide::views::TextViewSite& site = lumide::views::TextViewSiteOf(this);
    *pResult = 1;
    switch (notify->hdr.code) {
    case codeedit::kNotifyCharAdded:
        // Typing a dot opens the member list by itself, except in a read-only view.
        if (notify->ch == '.' && !IsReadOnly())
            lumide::views::ListMembers(site, *this, m_edit, true);
        break;
    case codeedit::kNotifyUpdateUi:
        lumide::views::ShowCaretPosition(m_edit, lumide::views::TextViewSiteOf(this));
        break;
    case codeedit::kNotifyModified:
        if ((GetStatus() & lumide::views::kViewLoaded) != 0) {
            // The save comes first because it adds the undo step that IsModified looks for; the
            // file's state and the title are brought up to date after it.
            SaveScriptToAdl();
            if (CTiFileItem* file = GetFileItem())
                file->UpdateModified();
            UpdateTitle();
            site.UpdateBookmarks(Cy_XString(GetFilePath().ToUtf8().c_str()), m_edit, "script");
        }
        break;
    case codeedit::kNotifyBraceFollowUp:
        m_edit.OnEditorNotify(wParam, lParam);
        break;
    case codeedit::kNotifyAvailabilityQuery:
        // The answer travels back in the notification structure, not in *pResult, which is 1 for
        // all of the editor's notices.
        notify->answer = site.WordAvailability(*this, m_edit, notify->position, notify->text);
        break;
    default:
        break;
    }
    return TRUE;
}

BOOL CAdlScriptView::PreTranslateMessage(MSG* pMsg)
{
    // The main window's accelerators come before the editor, so a shortcut defined there wins over
    // the editor's use of the same key.
    if (GetViewHost().TranslateMainAccelerator(pMsg))
        return TRUE;
    return CQDMDIView::PreTranslateMessage(pMsg);
}

void CAdlScriptView::OnSize(UINT type, int cx, int cy)
{
    CQDMDIView::OnSize(type, cx, cy);
    // The panel is what gets resized, not m_edit, which lies inside it. The test covers sizes that
    // arrive before the panel exists.
    if (m_panel && m_panel->GetSafeHwnd() != nullptr)
        m_panel->MoveWindow(0, 0, cx, cy);
}

void CAdlScriptView::OnSetFocus(CWnd* old)
{
    CQDMDIView::OnSetFocus(old);
    // Hands the focus on, so that activating the view lets the user type at once.
    if (m_edit.GetSafeHwnd() != nullptr)
        m_edit.SetFocus();
}

LRESULT CAdlScriptView::OnAskModified(WPARAM, LPARAM) { return IsModified(); }
