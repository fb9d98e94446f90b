// The text view (CTextView.h).
#include "lumide/views/text/CTextView.h"

#include "lumide/core/ViewHost.h"
#include "lumide/views/text/FormErrorLine.h"
#include "lumide/views/text/ScriptDocument.h"
#include "lumide/views/text/TextEncoding.h"
#include "lumide/views/text/EditorViewCommands.h"
#include "lumide/views/text/TextViewSite.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcodeedit/CodeEditMessages.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lummfc/docview/CDocument.h"

#include <libxml/tree.h>

#include <string>

namespace {

// Shows a text file in a code editor and writes it back, with extra behaviour for scripts and for
// form files. OpenFile decodes the file into the editor, checks a form's structure and sets the
// loaded status last; from then on OnNotify turns editor changes into the modified flag and keeps
// bookmarks and breakpoints in step. GetText produces the text to save, and WriteFile replaces the
// file and then refreshes what depends on it. The file type in m_fileType decides most branches,
// and m_edit may lack a window, so most methods test for that.
constexpr int kScriptLexer = 3;
constexpr int kXmlLexer = 5;
// Reported by GetItemType for a view without a tree item.
constexpr int kItemTypeNoTree = 54;
constexpr int kItemTypeComponent = 6;
// WriteFile does not rebuild the tree item of this type.
constexpr int kItemTypeForm = 38;

// Converts UTF-8 to the engine's form. Text without four-byte characters is the same in both and
// is taken over directly.
Cy_XString EngineTextOf(const std::string& utf8)
{
    const int size = int(utf8.size());
    if (!CyHasFourByteChars(utf8.data(), size))
        return Cy_XString(utf8.c_str(), size);
    // Leaves room for a four-byte character to become six bytes: 4 * 3 / 2 + 1 = 7. The next line
    // cuts the buffer to the length really written.
    std::string engine(size_t(size) * 3 / 2 + 1, '\0');
    engine.resize(size_t(CyUtf8ToXChars(engine.data(), utf8.data(), size)));
    return Cy_XString(engine.c_str(), int(engine.size()));
}

std::string PathOf(const CString& path) { return path.ToUtf8(); }

// "%s not found : \"%s\"" of string 16560.
std::string NotFoundLine(const char* what, const std::string& path)
{
    return std::string(what) + " not found : \"" + path + "\"";
}

}  // namespace

LUM_IMPLEMENT_DYNCREATE(CTextView, CQDView)
LUM_BEGIN_MESSAGE_MAP(CTextView, CQDView)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_SETFOCUS()
    LUM_ON_MESSAGE(kTiMsgIsModified, OnAskModified)
LUM_END_MESSAGE_MAP()

CTextView::CTextView() = default;
CTextView::~CTextView() = default;

bool CTextView::IsScript() const
{
    return m_fileType.CompareNoCase("js") == 0 || m_fileType.CompareNoCase("jjs") == 0;
}

bool CTextView::IsJfdl() const { return m_fileType.CompareNoCase("jfdl") == 0; }

// Does nothing when the editor already exists or the view has no window yet. It reads m_fileType,
// which has to be set before, to choose between the script panel and a bare editor.
void CTextView::CreateEditor()
{
    if (m_edit.GetSafeHwnd() != nullptr || GetSafeHwnd() == nullptr)
        return;
    lumide::views::TextViewSite& site = lumide::views::TextViewSiteOf(this);
    CRect client;
    GetClientRect(&client);
    if (IsScript()) {
        // A script's panel is the parent part: it creates m_edit inside itself from the pointer
        // passed to Create. It gets the tree item and the name before that.
        m_panel = std::make_unique<CScriptEditor>(nullptr, site.PanelHost());
        m_panel->SetScriptTreeItem(GetTreeItem());
        const CString path = GetFilePath();
        m_panel->SetScriptName(Cy_XString(path.ToUtf8().c_str()));
        if (m_panel->Create(GetFileItem(), this, &m_edit, u"TextEdit", 0x52000000, kEditorId)) {
            m_panel->MoveWindow(client.left, client.top, client.Width(), client.Height());
            m_panel->ShowWindow(SW_SHOW);
        }
    } else {
        m_edit.Create(u"TextEdit", 0x52000000, client, this, kEditorId);
    }
    // Covers a failed creation on either branch, since the settings below need the window.
    if (m_edit.GetSafeHwnd() == nullptr)
        return;
    m_edit.SetCodePage(65001);
    // Everything that is not a jfdl file gets the script lexer, plain text included.
    m_edit.SetLexer(IsJfdl() ? kXmlLexer : kScriptLexer);
    m_edit.SetAutoIndent(TRUE);
    m_edit.SendMessage(codeedit::kMsgAutoCompleteIgnoreCase, 1, 0);
    ApplyOptions();
}

// Can be called again when the options change; CreateEditor uses it for the first time.
void CTextView::ApplyOptions()
{
    if (m_edit.GetSafeHwnd() == nullptr)
        return;
    lumide::views::TextViewSite& site = lumide::views::TextViewSiteOf(this);
    site.ApplyEditorStyle(m_edit, IsJfdl());
    if (IsScript())
        m_edit.SendMessage(codeedit::kMsgAvailabilityOptions, site.AvailabilityMarks() ? 1 : 0, 0);
}

void CTextView::UpdateControlState()
{
    if (m_edit.GetSafeHwnd() != nullptr)
        m_edit.SetReadOnly(IsReadOnly());
}

int CTextView::GetItemType() const
{
    return GetTreeItem() == nullptr ? kItemTypeNoTree : CQDView::GetItemType();
}

void CTextView::InitialiseView(const QDViewOpenArgs& args)
{
    CQDView::InitialiseView(args);
    const int formError = args.number;
    Cy_XString type = args.format;
    // The open roads name plain text "txt"; the file's own extension says
    // more (js, jjs).
    if (type.CompareNoCase("txt") == 0) {
        const std::string path = PathOf(GetFilePath());
        // A dot counts as the start of an extension when no slash follows it: "src/main.js" gives
        // "js", while "my.dir/readme" has its last dot in a folder name and stays "txt".
        const size_t dot = path.find_last_of('.');
        if (dot != std::string::npos && path.find_first_of("/\\", dot) == std::string::npos)
            type = Cy_XString(path.substr(dot + 1).c_str());
    }
    (void)OpenFile(type, args.item, formError);
    // A file no open road names as text comes here while its own view is
    // missing (the frame, menu, datasets and style sheets): it is shown,
    // never written, since its file item may hold its document and a write
    // of the text would go behind it.
    if (args.format.IsEmpty())
        SetReadOnly(TRUE);
}

// Returns FALSE for an empty path or an unreadable file, before the editor is touched and before
// the loaded status is set. The type and tree item are already taken over by then.
BOOL CTextView::OpenFile(const Cy_XString& type, HTREEITEM item, int formError)
{
    m_fileType = type;
    AttachTreeItem(item);
    const std::string path = PathOf(GetFilePath());
    if (path.empty())
        return FALSE;
    Cy_Buffer bytes;
    if (CTiFile::ReadFile(path.c_str(), bytes) < 0)
        return FALSE;
    // A view into the bytes, which have to stay alive until the text is decoded.
    const std::string_view raw(reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetLength()));

    std::string text;
    bool scriptRootMissing = false;
    if (m_fileType.CompareNoCase("jjs") == 0) {
        // No value means that the script element is missing, which differs from an element that is
        // present but empty; the second opens as an ordinary empty script.
        const std::optional<std::string> script = lumide::views::ReadScriptDocument(raw);
        scriptRootMissing = !script.has_value();
        text = script.value_or(std::string());
    } else {
        text = lumide::views::DecodeTextBytes(raw, lumide::views::TextViewSiteOf(this).AnsiCodePage()).text;
    }

    if (m_edit.GetSafeHwnd() != nullptr) {
        m_edit.SetTextUtf8(text);
        // Without this, Undo could take the loaded text away again. The save point after it makes
        // the loaded text count as unmodified.
        m_edit.ClearUndoBuffer();
        m_edit.SetSavePoint();
        m_edit.SetSel(0, 0);
        m_edit.SetFocus();
    }
    if (m_panel && m_panel->GetSafeHwnd() != nullptr)
        m_panel->CheckScript(TRUE);
    lumide::views::TextViewSite& site = lumide::views::TextViewSiteOf(this);
    if (!IsJfdl() && m_edit.GetSafeHwnd() != nullptr)
        site.CheckBookmarks(Cy_XString(path.c_str()), m_edit, "");
    if (IsScript() && m_edit.GetSafeHwnd() != nullptr)
        site.MarkBreakpoints(Cy_XString(path.c_str()), m_edit);
    // Comes after the text is in the editor, since it places the caret and the error mark there.
    if (IsJfdl())
        ShowFormError(text, formError);
    if (scriptRootMissing) {
        // Saving the empty text would lose the file's own: it stays as it is.
        Output(NotFoundLine("<Script> tag ", path));
        SetReadOnly(TRUE);
        m_keepsFile = true;
    }
    // Set last on purpose: until then OnNotify ignores change notifications, so filling the editor
    // on a first load does not mark the file as modified or move its bookmarks.
    ModifyStatus(lumide::views::kViewLoaded, 0);
    GetViewHost().UpdatePositionPanes(this);
    return TRUE;
}

void CTextView::Output(const std::string& line)
{
    lumide::views::TextViewSiteOf(this).AddOutputLine(Cy_XString(line.c_str()));
}

// Takes a line counted from 1 and passes it on counted from 0, so 12 marks index 11. Zero or less
// means that no line is known, and nothing is marked.
void CTextView::MarkLine(int line)
{
    if (line > 0)
        m_edit.AddErrorLine(line - 1);
}

// Tries three things in order and reports the first that applies: XML that does not parse, a
// missing Form element, then the error number the view was opened with.
void CTextView::ShowFormError(const std::string& text, int formError)
{
    if (m_edit.GetSafeHwnd() == nullptr)
        return;
    const std::string path = PathOf(GetFilePath());
    Cy_XmlDoc document;
    if (!document.LoadXML(text.data(), int(text.size()))) {
        Cy_XString error;
        Cy_XmlDoc::GetLastErrorMsg(error);
        const lumide::views::ParserMessage message =
            lumide::views::SplitParserMessage(error.GetString() ? error.GetString() : "");
        // The parser's line can lie outside the editor's lines; the caret moves just when it is
        // inside. The message is printed in both cases.
        if (message.line > 0 && message.line <= m_edit.GetLineCount()) {
            const int at = m_edit.GetPositionFromLine(message.line - 1);
            m_edit.SetSel(at, at);
        }
        MarkLine(message.line);
        Output(path + " : " + message.text);
        return;
    }
    bool hasForm = false;
    // Looks at the direct children of the root, so a Form element nested deeper does not count.
    if (_xmlNode* root = document.GetRootNode())
        for (_xmlNode* child = root->children; child != nullptr && !hasForm; child = child->next)
            hasForm = child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, BAD_CAST "Form") == 0;
    if (!hasForm) {
        if (m_edit.GetLineCount() > 1) {
            // Index 1 is the second line, the same one that MarkLine(2) marks below.
            const int at = m_edit.GetPositionFromLine(1);
            m_edit.SetSel(at, at);
        }
        Output(NotFoundLine("<Form> tag ", path));
        MarkLine(2);
        return;
    }
    const lumide::views::FormErrorPlace place = lumide::views::FormErrorPlaceOf(formError, path);
    // Without a text to look for there is no place to show, and the message is not printed either.
    if (place.find[0] == u'\0')
        return;
    const int flags = m_edit.GetSearchFlags();
    m_edit.SetSel(0, 0);
    const int found = m_edit.FindText(place.find, codeedit::kFindMatchCase);
    // The search above set its own flags; these are the ones the user's searches go on with.
    m_edit.SetSearchFlags(flags);
    if (found >= 0) {
        m_edit.SetSel(found, found);
        MarkLine(m_edit.GetCurrentLineNumber());
    }
    // Printed even when the search text was not found in the file.
    if (!place.message.empty())
        Output(place.message);
}

// FALSE means that there is nothing to save. For a jjs file the editor holds the script alone, and
// WriteScriptDocument builds the file's text around it; other types are passed on as they stand.
BOOL CTextView::GetText(Cy_XString& out)
{
    if (m_keepsFile)
        return FALSE;
    const Cy_XString text = EngineTextOf(m_edit.GetTextUtf8());
    if (m_fileType.CompareNoCase("jjs") != 0) {
        out = text;
        return TRUE;
    }
    return lumide::views::WriteScriptDocument(text, out) ? TRUE : FALSE;
}

// The text comes ready for the file, as GetText makes it. On failure nothing after the write
// happens, so the view stays modified and can be saved again.
BOOL CTextView::WriteFile(const Cy_XString& path, const Cy_XString& text)
{
    lumide::ViewHost& host = GetViewHost();
    if (CTiFile::ReplaceFile(path.GetString(), text) != 0) {
        Output("Fail to save file : \"" + std::string(path.GetString()) + "\"");
        return FALSE;
    }
    if (CTiFileItem* file = GetFileItem())
        file->set_lastmodified(Cy_XString());
    if (HTREEITEM item = GetTreeItem()) {
        const int type = GetItemType();
        if (type == kItemTypeComponent)
            if (CTiFileItem* file = GetFileItem(); file != nullptr && file->GetName() != nullptr)
                lumide::views::TextViewSiteOf(this).ModifyComponent(Cy_XString(file->GetName()));
        // The item's children again from the saved text; a refresh would
        // close this view on its own file.
        if (type != kItemTypeForm)
            host.RebuildTreeItem(item);
    }
    // Also moves the editor's save point here, so undoing past this save marks the file as
    // modified again.
    SetModified(FALSE);
    if (m_panel && m_panel->GetSafeHwnd() != nullptr)
        m_panel->CheckScript(TRUE);
    const std::string file(path.GetString());
    const size_t dot = file.find_last_of('.');
    // Judged by the path just written, not by m_fileType, since the two may differ. While the host
    // is generating, nothing is added to its pending targets.
    if (!host.IsGenerating() && dot != std::string::npos &&
        Cy_XString(file.substr(dot + 1).c_str()).CompareNoCase("jjs") == 0)
        host.AddPendingTarget(CString::FromUtf8(file.c_str()), 0, 0);
    return TRUE;
}

void CTextView::SetModified(BOOL modified)
{
    // Only the change to unmodified moves the save point. OnNotify calls the base class instead,
    // because there the editor's own state is the source.
    if (!modified && m_edit.GetSafeHwnd() != nullptr)
        m_edit.SetSavePoint();
    CQDView::SetModified(modified);
}

// Moves the caret to the first "class name" that is not the start of a longer word; the former
// selection comes back when there is none.
BOOL CTextView::FindClassDeclaration(const Cy_XString& name)
{
    if (m_edit.GetSafeHwnd() == nullptr)
        return FALSE;
    const int flags = m_edit.GetSearchFlags();
    const int anchor = m_edit.GetSelStart(), caret = m_edit.GetSelEnd();
    const CString wanted = CString::FromUtf8((std::string("class ") + name.GetString()).c_str());
    // Counted in UTF-8 bytes, as the editor's positions are, to reach the character after the
    // match.
    const int size = int(wanted.ToUtf8().size());
    int found = -1;
    for (int at = m_edit.FindNext(wanted.GetString(), 0, codeedit::kFindMatchCase); at >= 0;
         at = m_edit.FindNext(wanted.GetString(), at + 1, codeedit::kFindMatchCase)) {
        const int next = int(static_cast<signed char>(m_edit.SendMessage(codeedit::kMsgGetCharAt, WPARAM(at + size), 0)));
        // For the name Foo, "class FooBar" is passed over because B follows, and "class Foo {" is
        // taken because a space does.
        const bool word = (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') ||
                          (next >= '0' && next <= '9') || next == '_';
        if (!word) {
            found = at;
            break;
        }
    }
    // Restored before the result is looked at, so both outcomes leave the user's search flags as
    // they were.
    m_edit.SetSearchFlags(flags);
    if (found < 0) {
        m_edit.SetSel(anchor, caret);
        return FALSE;
    }
    m_edit.SetSel(found, found);
    const int line = m_edit.GetLineFromPosition(found);
    if (line < m_edit.GetTop() || line > m_edit.GetTop() + m_edit.LinesOnScreen())
        m_edit.ScrollToLine(line > 0 ? line - 1 : 0);
    m_edit.SetFocus();
    return TRUE;
}

// Offers a command first to the view's own handling, then to the shared editor commands, then to
// the editor itself and last to the base class. The order lets the view's answer win over the
// editor's.
BOOL CTextView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_edit.GetSafeHwnd() != nullptr) {
        // Taken even when the file is no script or is read-only, so the command then does nothing
        // instead of travelling on. Other codes for the same id go on below.
        if (nID == lumide::views::kCmdListMembers && nCode == CN_COMMAND) {
            if (IsScript() && !IsReadOnly())
                lumide::views::ListMembers(lumide::views::TextViewSiteOf(this), *this, m_edit, false);
            return TRUE;
        }
        // An empty optional means that the command is not one of these; a contained FALSE is a
        // real answer and ends the routing as well.
        if (const std::optional<BOOL> answer = lumide::views::AnswerEditorViewCommand(
                lumide::views::TextViewSiteOf(this), m_edit, IsReadOnly() != FALSE, nID, nCode, pExtra, GetFilePath()))
            return *answer;
        if (m_edit.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    return CQDView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CTextView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT ignored = 0;
    // NotifyProc refuses notifications that are not the editor's, so lParam may be read as the
    // editor's structure after this test.
    if (m_edit.GetSafeHwnd() == nullptr || !m_edit.NotifyProc(wParam, lParam, &ignored))
        return CQDView::OnNotify(wParam, lParam, pResult);
    auto* notify = reinterpret_cast<codeedit::CodeEditNotify*>(lParam);
    lumide::views::TextViewSite& site = lumide::views::TextViewSiteOf(this);
    *pResult = 1;
    switch (notify->hdr.code) {
    case codeedit::kNotifyCharAdded:
        if (notify->ch == '.' && IsScript() && !IsReadOnly())
            lumide::views::ListMembers(site, *this, m_edit, true);
        break;
    case codeedit::kNotifyUpdateUi:
        lumide::views::ShowCaretPosition(m_edit, lumide::views::TextViewSiteOf(this));
        break;
    case codeedit::kNotifyModified:
        // Text put in before the file is loaded is no edit by the user.
        if ((GetStatus() & lumide::views::kViewLoaded) == 0) {
            *pResult = 0;
            break;
        }
        // Takes the editor's state instead of a plain TRUE, so undoing back to the save point
        // makes the view unmodified again.
        CQDView::SetModified(m_edit.GetModify());
        site.UpdateBookmarks(Cy_XString(PathOf(GetFilePath()).c_str()), m_edit, "");
        if (IsScript())
            site.UpdateBreakpoints(Cy_XString(PathOf(GetFilePath()).c_str()), m_edit);
        break;
    case codeedit::kNotifyBraceFollowUp:
        m_edit.OnEditorNotify(wParam, lParam);
        break;
    case codeedit::kNotifyAvailabilityQuery:
        // The answer goes back to the editor through the notification structure itself, not
        // through pResult.
        if (IsScript())
            notify->answer = site.WordAvailability(*this, m_edit, notify->position, notify->text);
        break;
    default:
        break;
    }
    return TRUE;
}

BOOL CTextView::PreTranslateMessage(MSG* pMsg)
{
    // The main frame's shortcuts come before the editor, which would otherwise take such keys as
    // input.
    if (GetViewHost().TranslateMainAccelerator(pMsg))
        return TRUE;
    return CQDView::PreTranslateMessage(pMsg);
}

void CTextView::OnSize(UINT type, int cx, int cy)
{
    CQDView::OnSize(type, cx, cy);
    // The panel contains the editor, so the panel alone is resized when there is one.
    if (m_panel && m_panel->GetSafeHwnd() != nullptr)
        m_panel->MoveWindow(0, 0, cx, cy);
    else if (m_edit.GetSafeHwnd() != nullptr)
        m_edit.MoveWindow(0, 0, cx, cy);
}

void CTextView::OnSetFocus(CWnd* old)
{
    CQDView::OnSetFocus(old);
    // Passes the focus on, so that typing goes into the text as soon as the view is activated.
    if (m_edit.GetSafeHwnd() != nullptr)
        m_edit.SetFocus();
}

LRESULT CTextView::OnAskModified(WPARAM, LPARAM) { return IsModified(); }
