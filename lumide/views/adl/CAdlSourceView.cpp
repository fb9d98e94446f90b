// The application source view (CAdlSourceView.h).
#include "lumide/views/adl/CAdlSourceView.h"

#include "lumide/core/ViewHost.h"
#include "lumide/views/script/ScriptEditorHost.h"
#include "lumide/views/text/EditorViewCommands.h"
#include "lumide/views/text/TextViewSite.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcodeedit/CodeEditMessages.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>

#include <string>

namespace {

constexpr int kSourceXmlLexer = 5;

// Compares the name with case and returns the first match. A null parent is allowed, so WriteFile
// can pass on whatever root it got without testing it.
_xmlNode* ChildNamed(_xmlNode* parent, const char* name)
{
    for (_xmlNode* child = parent != nullptr ? parent->children : nullptr; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, BAD_CAST name) == 0)
            return child;
    return nullptr;
}

}  // namespace

LUM_IMPLEMENT_DYNCREATE(CAdlSourceView, CQDMDIView)
LUM_BEGIN_MESSAGE_MAP(CAdlSourceView, CQDMDIView)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_SETFOCUS()
    LUM_ON_MESSAGE(kTiMsgIsModified, OnAskModified)
LUM_END_MESSAGE_MAP()

void CAdlSourceView::InitControls()
{
    // Does nothing before the view's own window exists, and nothing again once the editor does.
    // The other methods test the editor's handle, because they can run before this or after a
    // failed Create.
    if (m_edit.GetSafeHwnd() != nullptr || GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    if (!m_edit.Create(u"SourceEdit", 0x52000000, client, this, kEditorId))
        return;
    // 65001 is the UTF-8 code page, which has to agree with the SetTextUtf8 and GetTextUtf8 calls
    // that carry the text in and out.
    m_edit.SetCodePage(65001);
    m_edit.SetLexer(kSourceXmlLexer);
    m_edit.SetAutoIndent(TRUE);
    m_edit.SetMsgWndFlag(TRUE);
    ApplyOptions();
}

void CAdlSourceView::ApplyOptions()
{
    if (m_edit.GetSafeHwnd() != nullptr)
        lumide::views::TextViewSiteOf(this).ApplyEditorStyle(m_edit, true);
}

void CAdlSourceView::UpdateControlState()
{
    if (m_edit.GetSafeHwnd() != nullptr)
        m_edit.SetReadOnly(IsReadOnly());
}

// The file item asks this view alone while it is open, so the document's
// own unsaved edits (another view's) count as well: they are saved with
// this text or not at all.
BOOL CAdlSourceView::IsModified() const
{
    if (m_edit.GetSafeHwnd() == nullptr)
        return FALSE;
    CTiFileItem* file = GetFileItem();
    return m_edit.GetModify() || (file != nullptr && file->GetUndoList().IsModified());
}

void CAdlSourceView::InitialiseView(const QDViewOpenArgs& args)
{
    CQDMDIView::InitialiseView(args);
    (void)OpenSource(args.fileItem, args.number);
}

// A null item is refused before anything changes. An empty file path also answers FALSE, but only
// after the view has been tied to the item and the text loaded.
BOOL CAdlSourceView::OpenSource(CTiFileItem* fileItem, int errorCode)
{
    if (fileItem == nullptr)
        return FALSE;
    SetViewKind(fileItem->GetItemType());
    SetViewObject(fileItem, nullptr);
    if (m_edit.GetSafeHwnd() != nullptr) {
        // Registers the view as the item's source view; OnCloseView undoes it by passing null.
        fileItem->SetSourceView(this);
        lumide::views::ScriptEditorHost& tree = lumide::views::TextViewSiteOf(this).PanelHost();
        if (HTREEITEM item = fileItem->GetTreeItem()) {
            // The old children go first, so the placeholder is the only child left while the view
            // is open. It gets the file item's own type.
            tree.DeleteChildItems(fileItem, item);
            tree.AddTreeItem(fileItem, Cy_XString("Source editor opened"), fileItem->GetItemType(), item);
        }
        // The document's text, laid out as its file is where no edit
        // touched it, so that what the user wrote stays where it was.
        Cy_XString text;
        Cy_Buffer disk;
        // A failed read is ignored, since the bytes serve only as a layout guide for SaveDOM and
        // the content comes from the document. Without a document the text stays empty, and
        // WriteFile later refuses to save.
        if (const CTiFile* file = fileItem->GetFile())
            (void)CTiFile::ReadFile(file->GetFileFullPath().GetString(), disk);
        if (fileItem->GetDocument() != nullptr)
            SaveDOM(fileItem->GetDocument(), disk, std::string(), text);
        // The length is passed along, so the text is not cut at an embedded NUL as a plain C
        // string would be.
        m_edit.SetTextUtf8(std::string_view(text.GetString() ? text.GetString() : "", size_t(text.GetLength())));
        // Without this, undo could step back past the load to the editor's earlier content. The
        // save point that follows makes the loaded text count as unmodified.
        m_edit.ClearUndoBuffer();
        m_edit.SetSavePoint();
    }
    // Set after the text is in: OnNotify skips modification notifications while this bit is clear,
    // so the first load does not touch the title or the bookmarks.
    ModifyStatus(lumide::views::kViewLoaded, 0);
    if (GetFilePath().IsEmpty())
        return FALSE;
    ShowLoadError(errorCode);
    lumide::views::TextViewSiteOf(this).CheckBookmarks(Cy_XString(GetFilePath().ToUtf8().c_str()), m_edit, "");
    GetViewHost().UpdatePositionPanes(this);
    return TRUE;
}

void CAdlSourceView::MarkCaretLine()
{
    const int line = m_edit.GetCurrentLineNumber();
    if (line > 0)
        m_edit.AddErrorLine(line - 1);
}

// Judges the bytes on disk, but moves the caret and sets the marks in the editor's text. The root
// check runs for every error code, including the default -1; only the search after it depends on
// the code.
void CAdlSourceView::ShowLoadError(int errorCode)
{
    if (m_edit.GetSafeHwnd() == nullptr)
        return;
    const std::string path = GetFilePath().ToUtf8();
    Cy_Buffer bytes;
    if (CTiFile::ReadFile(path.c_str(), bytes) < 0)
        return;
    Cy_XmlDoc disk;
    // A file that is no XML at all shows nothing.
    if (!disk.LoadXML(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength()))
        return;
    // A root of another name is as good as none: the file holds no
    // application definition or global variables.
    const bool global = GetItemType() == kItemGlobalVariables;
    _xmlNode* root = disk.GetRootNode();
    // xmlStrcmp compares with case, so a root spelled "adl" counts as missing.
    if (root == nullptr || xmlStrcmp(root->name, BAD_CAST(global ? "GlobalVariables" : "ADL")) != 0) {
        if (m_edit.GetLineCount() > 1)
            m_edit.SetSel(m_edit.GetPositionFromLine(1), m_edit.GetPositionFromLine(1));
        const char* what = global ? "<GlobalVariables> tag " : "<ADL> tag ";
        lumide::views::TextViewSiteOf(this).AddOutputLine(
            Cy_XString((std::string(what) + " not found : \"" + path + "\"").c_str()));
        m_edit.AddErrorLine(1);
        return;
    }
    // Code 1 looks for the application element and code 0 for the type definition; any other code
    // ends here with no mark. The search text has no closing bracket, so a tag with attributes
    // matches too.
    const char16_t* find = errorCode == 1 ? u"<Application" : errorCode == 0 ? u"<TypeDefinition" : nullptr;
    if (find == nullptr)
        return;
    // FindText takes no start position, unlike FindNext in FindAndShow, so the caret is put at the
    // top first.
    m_edit.SetSel(0, 0);
    // Kept and put back around the search, so that the match-case flag used here does not stay
    // behind as the editor's own setting.
    const int flags = m_edit.GetSearchFlags();
    const int found = m_edit.FindText(find, codeedit::kFindMatchCase);
    m_edit.SetSearchFlags(flags);
    if (found < 0)
        return;
    // The caret has to be moved before MarkCaretLine, which marks whichever line the caret is on.
    m_edit.SetSel(found, found);
    MarkCaretLine();
}

BOOL CAdlSourceView::FindAndShow(const Cy_XString& text)
{
    if (m_edit.GetSafeHwnd() == nullptr)
        return FALSE;
    const CString wanted = CString::FromUtf8(text.GetString() ? text.GetString() : "");
    // Each call searches from position 0, so calling again with the same text finds the same place
    // and does not step on to the next one.
    const int found = m_edit.FindNext(wanted.GetString(), 0, codeedit::kFindMatchCase);
    if (found < 0)
        return FALSE;
    m_edit.SetSel(found, found);
    m_edit.EnsureCaretVisible();
    return TRUE;
}

BOOL CAdlSourceView::GetText(Cy_XString& out)
{
    const std::string text = m_edit.GetTextUtf8();
    out = Cy_XString(text.c_str(), int(text.size()));
    return TRUE;
}

// If WriteFile fails, the method leaves before the save point is set, so the editor still counts
// as modified and the user's text stays in it.
BOOL CAdlSourceView::SaveToFile(const CString& path, BOOL)
{
    CTiFileItem* file = GetFileItem();
    if (path.IsEmpty() || file == nullptr)
        return FALSE;
    Cy_XString text;
    GetText(text);
    if (!WriteFile(Cy_XString(path.ToUtf8().c_str()), text))
        return FALSE;
    // Must come before UpdateModified: the item's state takes in this view's IsModified, which
    // would still report the edits just written.
    m_edit.SetSavePoint();
    file->UpdateModified();
    GetViewHost().SaveRecoveryCopy(this);
    if (HTREEITEM item = GetTreeItem())
        GetViewHost().RefreshSourceControl(item);
    UpdateTitle();
    return TRUE;
}

// The path is used only in the messages; what gets saved is the file item, through the host. If
// that last save fails, the document already holds the new text.
BOOL CAdlSourceView::WriteFile(const Cy_XString& path, const Cy_XString& text)
{
    CTiFileItem* file = GetFileItem();
    if (file == nullptr || file->GetDocument() == nullptr)
        return FALSE;
    // The text is parsed on its own first: the document changes only when
    // it is well-formed.
    Cy_XmlDoc parsed;
    if (!parsed.LoadXML(text.GetString(), text.GetLength()) || parsed.GetRootNode() == nullptr) {
        Cy_XString error;
        Cy_XmlDoc::GetLastErrorMsg(error);
        const std::string box = "Fail to load xml.\n\"" + std::string(path.GetString()) + "\"\n" +
                                (error.GetString() ? error.GetString() : "");
        const CString wide = CString::FromUtf8(box.c_str());
        ::MessageBoxW(GetSafeHwnd(), wide.GetString(), u"Error", MB_ICONSTOP);
        return FALSE;
    }
    Cy_XmlDoc* document = file->GetDocument();
    if (!document->LoadXML(text.GetString(), text.GetLength()))
        return FALSE;
    _xmlNode* root = document->GetRootNode();
    // Loading replaced the document's tree, so the item needs a node from the new one: the root
    // for global variables, otherwise its "Application" child, or null when there is none.
    file->SetNode(GetItemType() == kItemGlobalVariables ? root : ChildNamed(root, "Application"));
    if (GetViewHost().SaveFileItem(file))
        return TRUE;
    lumide::views::TextViewSiteOf(this).AddOutputLine(
        Cy_XString(("Fail to save file : \"" + std::string(path.GetString()) + "\"").c_str()));
    return FALSE;
}

BOOL CAdlSourceView::OnCloseView()
{
    // File and tree item are fetched before the base class closes the view, so the steps after it
    // do not depend on what the view still holds.
    CTiFileItem* file = GetFileItem();
    HTREEITEM item = GetTreeItem();
    CQDMDIView::OnCloseView();
    // Nothing is written here: the save point only makes the editor stop reporting the dropped
    // text as modified.
    if (m_edit.GetSafeHwnd() != nullptr)
        m_edit.SetSavePoint();
    if (file != nullptr) {
        // Detached before UpdateModified, so that the item works out its state without this
        // closing view.
        file->SetSourceView(nullptr);
        file->UpdateModified();
        // The tree's children come back from the document, unsaved text
        // having been dropped.
        if (item != nullptr) {
            lumide::views::TextViewSiteOf(this).PanelHost().DeleteChildItems(file, item);
            GetViewHost().RefreshTreeItem(item);
        }
    }
    return TRUE;
}

// A view of any other item type gets an empty title.
CString CAdlSourceView::PrintTitle() const
{
    CString title;
    if (GetItemType() == kItemGlobalVariables)
        title.Format(u"%s : Globalvariables Source", GetFilePath().GetString());
    else if (GetItemType() == kItemApplication)
        title.Format(u"%s : ADL Source", GetFilePath().GetString());
    return title;
}

BOOL CAdlSourceView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_edit.GetSafeHwnd() != nullptr) {
        // Commands go to the shared editor commands first, then to the editor, then to the base
        // class. An answer of FALSE still ends the routing; only an empty optional lets the
        // command go on.
        if (const std::optional<BOOL> answer = lumide::views::AnswerEditorViewCommand(
                lumide::views::TextViewSiteOf(this), m_edit, IsReadOnly() != FALSE, nID, nCode, pExtra, PrintTitle()))
            return *answer;
        if (m_edit.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    return CQDMDIView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CAdlSourceView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT ignored = 0;
    // Notifications the editor does not claim go to the base class. For claimed ones the editor's
    // own result is dropped and 1 is reported.
    if (m_edit.GetSafeHwnd() == nullptr || !m_edit.NotifyProc(wParam, lParam, &ignored))
        return CQDMDIView::OnNotify(wParam, lParam, pResult);
    auto* notify = reinterpret_cast<codeedit::CodeEditNotify*>(lParam);
    lumide::views::TextViewSite& site = lumide::views::TextViewSiteOf(this);
    *pResult = 1;
    switch (notify->hdr.code) {
    case codeedit::kNotifyUpdateUi:
        lumide::views::ShowCaretPosition(m_edit, lumide::views::TextViewSiteOf(this));
        break;
    case codeedit::kNotifyModified:
        // Text changes during loading are no user edits. Afterwards each one refreshes the item's
        // state, the title and the bookmarks, whose lines may have shifted.
        if ((GetStatus() & lumide::views::kViewLoaded) != 0) {
            if (CTiFileItem* file = GetFileItem())
                file->UpdateModified();
            UpdateTitle();
            site.UpdateBookmarks(Cy_XString(GetFilePath().ToUtf8().c_str()), m_edit, "");
        }
        break;
    case codeedit::kNotifyBraceFollowUp:
        m_edit.OnEditorNotify(wParam, lParam);
        break;
    default:
        break;
    }
    return TRUE;
}

void CAdlSourceView::OnSize(UINT type, int cx, int cy)
{
    CQDMDIView::OnSize(type, cx, cy);
    // A size message can arrive while the view's window is still being created, before
    // InitControls has made the editor.
    if (m_edit.GetSafeHwnd() != nullptr)
        m_edit.MoveWindow(0, 0, cx, cy);
}

void CAdlSourceView::OnSetFocus(CWnd* old)
{
    CQDMDIView::OnSetFocus(old);
    if (m_edit.GetSafeHwnd() != nullptr)
        m_edit.SetFocus();
}

// Lets the file item ask by message and get the same answer as a direct IsModified call.
LRESULT CAdlSourceView::OnAskModified(WPARAM, LPARAM) { return IsModified(); }
