// The form view's pages: the `Script` element, the checks of a hand-edited
// source text, applying it through a scratch document, and the page
// changes that keep the three pages and the document in step.
#include "lumide/formdesigner/view/FormViewPages.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcodeedit/CodeEditMessages.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <string>
#include <vector>

#include <libxml/xmlerror.h>

namespace lumide::formview {

namespace {

constexpr double kVersionLayoutsHolder = 1.4;

// Stands in while no host is set, so m_host is never null and the pages call it without checking.
// A function-local static is built on first use and lives until the program ends.
FormPagesHost& NoHost()
{
    static FormPagesHost none;
    return none;
}

bool NameIsNoCase(const char* name, const char* expected)
{
    return name && Cy_XString(name).CompareNoCase(expected) == 0;
}

// `Form` under an `FDL` root, or null.
_xmlNode* FdlForm(const Cy_XmlDoc* document)
{
    _xmlNode* root = document ? document->GetRootNode() : nullptr;
    if (!root || !NameIsNoCase(Cy_XmlNode(root).GetName(), "FDL"))
        return nullptr;
    return Cy_XmlNode(root).GetChild("Form", 0);
}

// Accepts null, so the result of FdlForm can be passed straight in; only the first `Script`
// counts.
_xmlNode* ScriptOf(_xmlNode* form)
{
    return form ? Cy_XmlNode(form).GetChild(kScriptElement, 0) : nullptr;
}

// Counts from 0 over the nodes that GetFirstChild and GetNext visit; -1 when child is not among
// them.
int ElementIndex(_xmlNode* parent, _xmlNode* child)
{
    int index = 0;
    for (_xmlNode* node = Cy_XmlNode(parent).GetFirstChild(); node; node = Cy_XmlNode(node).GetNext(), ++index)
        if (node == child)
            return index;
    return -1;
}

// Writes the script into form's first `Script`, made at index (-1 or past
// the end: last) with its type when missing.
void WriteScript(_xmlNode* form, const Cy_XString& text, int index)
{
    _xmlNode* script = ScriptOf(form);
    if (!script) {
        script = XmlNode_SafeInsertAndGetChild(form, index, kScriptElement);
        if (!script)
            return;
        // The type is set only on a newly made element; an existing `Script` keeps its attributes
        // and its place, and index is then ignored.
        Cy_XmlNode(script).SetAttrStr("type", kScriptType);
    }
    // Stored as CDATA so that characters such as < and & in the script need no escaping in the
    // file. A null string is written as an empty value.
    Cy_XmlNode(script).SetValue(text.GetString() ? text.GetString() : "", CY_XML_VALUE_CDATA);
}

// Engine text and the editors' standard UTF-8.
std::string ToEditorText(const Cy_XString& text)
{
    // The engine holds a character beyond the basic plane as a surrogate pair of 3 bytes each, 6
    // in all, where standard UTF-8 takes 4. The conversion therefore only shrinks the text and can
    // run in place, with resize cutting off the rest.
    std::string out(text.GetString() ? text.GetString() : "", static_cast<size_t>(text.GetLength()));
    if (CyHasSurrogatePairs(out.data(), static_cast<int>(out.size())))
        out.resize(static_cast<size_t>(CyXCharsToUtf8(out.data(), out.data(), static_cast<int>(out.size()))));
    return out;
}

Cy_XString FromEditorText(const std::string& utf8)
{
    const int size = static_cast<int>(utf8.size());
    if (!CyHasFourByteChars(utf8.data(), size))
        return Cy_XString(utf8.c_str(), size);
    // The worst case is text made up of four-byte characters, each growing from 4 bytes to 6,
    // hence size * 3 / 2: 8 bytes need at most 12. The buffer is then cut to the length actually
    // written.
    std::string engine(static_cast<size_t>(size) * 3 / 2 + 1, '\0');
    engine.resize(static_cast<size_t>(CyUtf8ToXChars(engine.data(), utf8.data(), size)));
    return Cy_XString(engine.c_str(), static_cast<int>(engine.size()));
}

Cy_XString EditorText(const CLumcodeedit& editor)
{
    return FromEditorText(editor.GetTextUtf8());
}

bool SameText(const Cy_XString& a, const Cy_XString& b)
{
    // Lengths are compared first, and two empty texts are equal without touching GetString, which
    // may be null for them.
    const int length = a.GetLength();
    return length == b.GetLength() && (length == 0 || std::char_traits<char>::compare(a.GetString(), b.GetString(),
                                                                                       static_cast<size_t>(length)) == 0);
}

int ParseInto(Cy_XmlDoc& scratch, const Cy_XString& text)
{
    // An empty text counts as a failure without calling the parser, and so does a parse that
    // leaves no root.
    return text.GetLength() > 0 && scratch.LoadXML(text.GetString(), text.GetLength()) && scratch.GetRootNode();
}

FormMessage ErrorBox(const char16_t* text, const char16_t* caption = u"Error")
{
    return FormMessage{CString(text), caption, MB_OK | MB_ICONERROR};
}

CString Wide(const Cy_XString& text)
{
    return CString::FromUtf8(text.GetString() ? text.GetString() : "");
}

// From 1.4 on a component keeps its layouts directly below it, as the
// engine and the designer read them first, or in its `Layouts`, which then
// holds nothing but `Layout` elements (anything else in it the engine
// never reads). Walked with a stack of its own: a deep text cannot run the
// call stack out.
bool LayoutsHoldOnlyLayouts(_xmlNode* form)
{
    // The order of the visit does not matter, since a single stray child anywhere settles the
    // answer. Names are matched without regard to case.
    std::vector<_xmlNode*> pending{form};
    while (!pending.empty()) {
        _xmlNode* element = pending.back();
        pending.pop_back();
        const bool holder = NameIsNoCase(Cy_XmlNode(element).GetName(), "Layouts");
        for (_xmlNode* child = Cy_XmlNode(element).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
            if (holder && !NameIsNoCase(Cy_XmlNode(child).GetName(), "Layout"))
                return false;
            pending.push_back(child);
        }
    }
    return true;
}

}  // namespace

// ---- the `Script` element -------------------------------------------------

int GetScriptText(const Cy_XmlDoc* document, Cy_XString& text)
{
    _xmlNode* form = FdlForm(document);
    if (!form)
        return 0;
    // A form without `Script` still returns 1 and leaves text as it was, so callers pass in a
    // fresh string and read an empty result as "no script".
    if (_xmlNode* script = ScriptOf(form)) {
        Cy_XString value;
        Cy_XmlNode(script).GetText(value);
        text = value;
    }
    return 1;
}

int SetScriptText(Cy_XmlDoc* document, const Cy_XString& text, int index)
{
    _xmlNode* form = FdlForm(document);
    if (!form)
        return 0;
    WriteScript(form, text, index);
    return 1;
}

// Gives the place to hand back to SetScriptText after the document has been replaced; -1, for no
// script or no form, makes that call append at the end.
int GetScriptIndex(const Cy_XmlDoc* document)
{
    _xmlNode* form = FdlForm(document);
    _xmlNode* script = ScriptOf(form);
    return script ? ElementIndex(form, script) : -1;
}

int GetSourceWithoutScript(const Cy_XmlDoc* document, Cy_XString& text)
{
    Cy_XString whole;
    if (!document || !SaveDOM(const_cast<Cy_XmlDoc*>(document), whole))
        return 0;
    // The document is written out and parsed again into a copy, so that removing `Script` touches
    // the copy and the live form keeps its script. Callers compare the result byte for byte with
    // the editor's text, so both sides must come from this same path.
    Cy_ObjectPtrT<Cy_XmlDoc> scratch(new Cy_XmlDoc);
    if (!ParseInto(*scratch, whole))
        return 0;
    _xmlNode* form = Cy_XmlNode(scratch->GetRootNode()).GetChild("Form", 0);
    if (!form)
        return 0;
    if (_xmlNode* script = ScriptOf(form))
        Cy_XmlNode(form).RemoveChild(script);
    Cy_XString out;
    if (!SaveDOM(scratch.Get(), out))
        return 0;
    // text is assigned only here, so each failure above leaves the caller's string untouched.
    text = out;
    return 1;
}

// ---- checks of a source text --------------------------------------------

int CountDefaultLayouts(_xmlNode* form)
{
    // Returns -1 when the form has no layout node, which the callers' tests for 0 and for more
    // than 1 both let pass. Otherwise an absent and an empty name both count: layouts with no
    // name, name="" and name="wide" give 2.
    _xmlNode* first = GetChildLayoutNode(form, 0);
    if (!first)
        return -1;
    int unnamed = 0;
    for (_xmlNode* node = first; node; node = Cy_XmlNode(node).GetNext()) {
        const Cy_XmlNode layout(node);
        if (Cy_XString(layout.GetName()) != "Layout")
            continue;
        const char* name = layout.GetAttrStr("name");
        if (!name || !*name)
            ++unnamed;
    }
    return unnamed;
}

std::optional<SourceProblem> CheckSourceText(const Cy_XString& text, const CString& fileName)
{
    Cy_ObjectPtrT<Cy_XmlDoc> scratch(new Cy_XmlDoc);
    xmlResetLastError();  // an empty text reports nothing of its own
    if (!ParseInto(*scratch, text)) {
        Cy_XString error;
        Cy_XmlDoc::GetLastErrorMsg(error);
        FormMessage box{CString(), u"Error", MB_OK | MB_ICONERROR};
        box.text.Format(u"Fail to load xml.\n\"%s\"\n%s", fileName.IsEmpty() ? CString(u"SourceView") : fileName,
                        Wide(error));
        // The true flag marks the text as unparsable; RestoreFocusAfter acts on this kind of
        // problem alone.
        return SourceProblem{box, true};
    }
    const Cy_XmlNode root(scratch->GetRootNode());
    _xmlNode* form = root.GetChild("Form", 0);
    if (!form)
        return SourceProblem{ErrorBox(u"Not found <Form> tag.", u"Message")};
    const char* version = root.GetAttrStr("version");
    // A missing version reads as 0 and takes the older rule, as 1.3 does; 1.4 itself already goes
    // to the `Layouts` walk below.
    if ((version ? Cy_XString(version).ToDouble() : 0.0) < kVersionLayoutsHolder) {
        if (!CheckFDL_Befroe_1_4(form))
            return SourceProblem{ErrorBox(u"<Layouts>tag is used by more than version 1.4")};
    } else if (!LayoutsHoldOnlyLayouts(form)) {
        return SourceProblem{ErrorBox(u"<Layout>tag must be a child node of the <Layouts>tag")};
    }
    const int unnamed = CountDefaultLayouts(form);
    if (unnamed > 1)
        return SourceProblem{ErrorBox(u"Default Layout is more than one.")};
    if (unnamed == 0)
        return SourceProblem{ErrorBox(u"Not found Default Layout.")};
    return std::nullopt;
}

int ApplySourceText(CTiFDLItem& item, const Cy_XString& text, const Cy_XString& path, FormPagesHost& host)
{
    Cy_XmlDoc* document = item.GetDocument();
    if (!document)
        return 0;
    // The script and its position must be read before the document is loaded again, because the
    // source page's text is shown without its `Script` and loading it would drop the script. A
    // script that was the third child has index 2 and is put back there.
    const int scriptIndex = GetScriptIndex(document);
    Cy_XString script;
    GetScriptText(document, script);

    // Parse and check apart; the form's document changes only once the
    // text is accepted.
    Cy_ObjectPtrT<Cy_XmlDoc> scratch(new Cy_XmlDoc);
    if (!ParseInto(*scratch, text) || !FdlForm(scratch.Get()))
        return 0;
    // Repeated here because callers such as ApplySourceEdits come without running CheckSourceText
    // first. The reason goes to the output pane rather than into a box.
    if (const int unnamed = CountDefaultLayouts(FdlForm(scratch.Get())); unnamed == 0 || unnamed > 1) {
        Cy_XString line;
        line.Format("Default layout is not exist : \"%s\"", path.GetString() ? path.GetString() : "");
        host.AddOutputLine(0, kIdsNotExist, line);
        return 0;
    }
    scratch.Release();
    if (!ParseInto(*document, text) || !FdlForm(document))
        return 0;
    // Loading builds a new tree, so the item has to be pointed at the new `Form` before anyone
    // uses its node; StoreScriptInForm writes through that node.
    item.SetNode(FdlForm(document));
    // With no earlier script nothing is written, so a `Script` typed into the source text itself
    // survives; otherwise the kept script replaces its content.
    if (script.GetLength() > 0)
        SetScriptText(document, script, scriptIndex);
    return 1;
}

// ---- the pages --------------------------------------------------------------

FormPages::FormPages() : m_host(&NoHost()), m_module(new CQDPlatformScriptModule) {}

FormPages::~FormPages() = default;

void FormPages::SetHost(FormPagesHost* host)
{
    // Null goes back to the do-nothing host, which keeps m_host usable at all times.
    m_host = host ? host : &NoHost();
}

CLumcodeedit* FormPages::EditorOf(int page)
{
    // Any page other than source or script means the current one, kDesignPage included.
    // EditorOf(kDesignPage) yields null only while m_page is the design page, so callers that
    // switch pages set m_page first.
    if (page != kSourcePage && page != kScriptPage)
        page = m_page;
    if (page == kSourcePage)
        return &m_source;
    if (page == kScriptPage)
        return &m_script;
    return nullptr;
}

Cy_XmlDoc* FormPages::Document() const
{
    return m_item ? m_item->GetDocument() : nullptr;
}

void FormPages::ConfigureEditors()
{
    for (CLumcodeedit* editor : {&m_source, &m_script}) {
        // 65001 is the UTF-8 code page, matching the text that SetTextUtf8 and GetTextUtf8
        // exchange.
        editor->SetCodePage(65001);
        editor->SetAutoIndent(TRUE);
        // The message needs a window; before the editor has been created it is left out, while the
        // other settings are still made.
        if (editor->GetSafeHwnd())
            editor->SendMessage(codeedit::kMsgAutoCompleteIgnoreCase, 1, 0);
    }
    m_source.SetLexer(kSourceLexer);
    m_script.SetLexer(kScriptLexer);
}

int FormPages::FillPages(CTiFDLItem* item, const Cy_XString& path)
{
    m_item = item;
    m_path = path;
    Cy_XmlDoc* document = Document();
    if (!document)
        return 0;
    Cy_XString source;
    Cy_XString script;
    GetSourceWithoutScript(document, source);
    GetScriptText(document, script);
    for (auto [editor, text] : {std::pair{&m_source, &source}, std::pair{&m_script, &script}}) {
        // The host is not told, as this is loading and not an edit. Clearing the undo history
        // keeps the user from undoing back to the previous text, and the save point makes the
        // editors start out unmodified, which ApplySourceEdits and StoreScriptInForm rely on.
        ReplaceText(*editor, *text, false);
        editor->ClearUndoBuffer();
        editor->SetSavePoint();
    }
    m_module->SetScriptInfo(path, Cy_XString(), 0);
    m_module->ParseVariables(script);
    return 1;
}

CString FormPages::FileName() const
{
    const std::string path(m_path.GetString() ? m_path.GetString() : "");
    // Both kinds of slash are accepted: "forms/main\a.xml" gives "a.xml", and a path without any
    // is returned whole.
    const size_t slash = path.find_last_of("/\\");
    return CString::FromUtf8(slash == std::string::npos ? path : path.substr(slash + 1));
}

// Compares content instead of the editor's modified flag, so edits that were typed and then undone
// by hand count as no change.
bool FormPages::SourceIsTheDocuments(const Cy_XString& text) const
{
    Cy_XString current;
    return GetSourceWithoutScript(Document(), current) && SameText(text, current);
}

std::optional<SourceProblem> FormPages::FindSourceProblem(const Cy_XString& text)
{
    // The general checks come first; only a text that passed them is parsed again below, which is
    // why that ParseInto's result is not looked at.
    if (std::optional<SourceProblem> problem = CheckSourceText(text, FileName()))
        return problem;
    // The type definition and the form id are the text's: checked before
    // it reaches the document, so a refused text changes nothing.
    Cy_ObjectPtrT<Cy_XmlDoc> scratch(new Cy_XmlDoc);
    ParseInto(*scratch, text);
    // Stricter than CheckSourceText, which takes a `Form` under any root; ApplySourceText would
    // refuse another root.
    if (!FdlForm(scratch.Get()))
        return SourceProblem{ErrorBox(u"Not found <FDL> tag.", u"Message")};
    if (!m_host->IsProjectTypeDefinition(scratch->GetRootNode()))
        return SourceProblem{ErrorBox(u"Typedefinition path (of Project and FDL) is different.")};
    _xmlNode* form = Cy_XmlNode(scratch->GetRootNode()).GetChild("Form", 0);
    const char* id = form ? Cy_XmlNode(form).GetAttrStr("id") : nullptr;
    if (!m_host->IsValidFormId(id ? id : ""))
        return SourceProblem{ErrorBox(u"Invalid Form id.")};
    return std::nullopt;
}

void FormPages::RestoreFocusAfter(const SourceProblem& problem, HWND focus)
{
    // Other problems leave the focus alone, as does a null focus taken when no window of this
    // thread had it.
    if (!problem.unparsable || !focus)
        return;
    ::SetFocus(focus);
    for (CLumcodeedit* editor : {&m_source, &m_script})
        if (editor->GetSafeHwnd() == focus)
            editor->EnsureCaretVisible();
}

int FormPages::ValidateSourceText()
{
    // Only the source page can hold text that has not been checked; on the other pages the answer
    // is 1 at once.
    if (m_page != kSourcePage)
        return 1;
    const Cy_XString text = EditorText(m_source);
    // The document's own text holds nothing the document does not.
    if (SourceIsTheDocuments(text))
        return 1;
    const std::optional<SourceProblem> problem = CheckSourceText(text, FileName());
    if (!problem)
        return 1;
    // The focus is read before the box opens, since the box takes it away.
    const HWND focus = ::GetFocus();
    m_host->Ask(problem->message);
    RestoreFocusAfter(*problem, focus);
    return 0;
}

// Returns true when the page may be left: the text equals the document's, was applied, or was
// given up by the user. False keeps the user on the source page with the edits in place.
bool FormPages::LeaveSourcePage()
{
    const Cy_XString text = EditorText(m_source);
    if (SourceIsTheDocuments(text))
        return true;
    std::optional<SourceProblem> problem = FindSourceProblem(text);
    if (!problem) {
        if (ApplySourceText(text)) {
            // Applying the text replaced the document's tree, so the design has to be built again
            // from it.
            m_host->ReloadDesign();
            return true;
        }
        // Not expected after the checks; ApplySourceText wrote any reason
        // to the output pane.
        problem = SourceProblem{ErrorBox(u"The source text cannot be applied to the form.")};
    }
    // The user chooses: the design as it was before the edits (they go,
    // and the page change stands), or the source page to mend the text.
    FormMessage question = problem->message;
    question.text += kBackOrStayQuestion;
    // The single OK of the original box is dropped and only its icon is kept. The second button,
    // No, is the default, so pressing Enter by reflex keeps the edits.
    question.style = MB_YESNO | (problem->message.style & MB_ICONMASK) | MB_DEFBUTTON2;
    const HWND focus = ::GetFocus();
    if (m_host->Ask(question) == IDYES) {
        RevertSourceEdits();
        return true;
    }
    RestoreFocusAfter(*problem, focus);
    return false;
}

void FormPages::RevertSourceEdits()
{
    Cy_XString source;
    GetSourceWithoutScript(Document(), source);
    // The edits stay in the editor's undo history, should the user want
    // them back.
    ReplaceText(m_source, source, true);
    // The text now matches the document, so it is marked unmodified before the host works out its
    // modified mark.
    m_source.SetSavePoint();
    m_host->UpdateModifiedMark();
}

int FormPages::ApplySourceText(const Cy_XString& text)
{
    return m_item ? formview::ApplySourceText(*m_item, text, m_path, *m_host) : 0;
}

// Returns 1 when the editor was modified, whether or not the text could be applied; refused alone
// tells of a rejection. No box is shown, unlike in LeaveSourcePage.
int FormPages::ApplySourceEdits(bool& refused)
{
    refused = false;
    if (!m_source.GetModify())
        return 0;
    const Cy_XString text = EditorText(m_source);
    Cy_XString current;
    GetSourceWithoutScript(Document(), current);
    // A modified flag with unchanged content is not applied, which spares a needless reload of the
    // design.
    if (!SameText(text, current)) {
        if (ApplySourceText(text))
            m_host->ReloadDesign();
        else
            refused = true;
    }
    return 1;
}

int FormPages::ApplySourceEdits()
{
    bool refused = false;
    return ApplySourceEdits(refused);
}

int FormPages::StoreScriptInForm()
{
    if (!m_script.GetModify())
        return 0;
    _xmlNode* form = m_item ? m_item->GetNode() : nullptr;
    if (!form)
        return 1;
    const Cy_XString text = EditorText(m_script);
    // The index -1 matters only when the form has no `Script` yet: the new one then goes last.
    WriteScript(form, text, -1);
    // An empty script is still written to the form, but the script folder and the module's
    // variables are not refreshed for it.
    if (text.GetLength() > 0) {
        m_host->ReloadScriptFolder();
        m_module->ParseVariables(text);
    }
    return 1;
}

void FormPages::ReplaceText(CLumcodeedit& editor, const Cy_XString& text, bool tellHost)
{
    // The flag is up just while the text is being set, so code that runs inside that call can tell
    // a replacement by the program from typing by the user. EditorTextReplaced follows once it is
    // down again.
    m_replacing = true;
    editor.SetTextUtf8(ToEditorText(text));
    m_replacing = false;
    if (tellHost)
        m_host->EditorTextReplaced(editor);
}

void FormPages::UpdateSourceFromDesign()
{
    Cy_XString source;
    // An editor that already matches is not rewritten, because setting the text would disturb its
    // caret and undo history for nothing. In that case the script editor is not compared either.
    if (!GetSourceWithoutScript(Document(), source) || SameText(source, EditorText(m_source)))
        return;
    ReplaceText(m_source, source, true);
    Cy_XString script;
    GetScriptText(Document(), script);
    if (!SameText(script, EditorText(m_script))) {
        ReplaceText(m_script, script, true);
        // The script now equals the form's own, so StoreScriptInForm has nothing to write back.
        m_script.SetSavePoint();
    }
}

// The path without questions, used by SelectTab: the outcome of each step is ignored and the page
// change goes on. OnPageChanged is the one that can refuse.
void FormPages::CommitCurrentPage()
{
    switch (m_page) {
    case kDesignPage:
        UpdateSourceFromDesign();
        break;
    case kSourcePage:
        ApplySourceEdits();
        break;
    case kScriptPage:
        StoreScriptInForm();
        break;
    default:
        break;
    }
}

void FormPages::PutBack(int page)
{
    m_host->SelectPageTab(page);
}

int FormPages::OnPageChanged()
{
    // The tab has already moved when this runs, while m_page still names the page being left; the
    // switch below works on that old page.
    int next = m_host->CurrentPageTab();
    if (next < kDesignPage || next > kScriptPage)
        return 0;
    switch (m_page) {
    case kDesignPage:
        if (!m_host->EndPendingEdits()) {
            // Only the tab goes back. m_page was not changed yet, so tab and page agree again, and
            // -1 reports the refusal.
            PutBack(kDesignPage);
            return -1;
        }
        UpdateSourceFromDesign();
        break;
    case kSourcePage:
        if (!LeaveSourcePage()) {
            PutBack(kSourcePage);
            return -1;
        }
        break;
    case kScriptPage:
        StoreScriptInForm();
        // Must follow the storing of the script: UpdateSourceFromDesign compares the script editor
        // with the form, and an unsaved script would look outdated and be overwritten.
        UpdateSourceFromDesign();
        break;
    default:
        break;
    }
    if (next != m_page)
        EnterPage(next, true);
    if (CLumcodeedit* editor = EditorOf(m_page)) {
        editor->RefreshHScrollInfo();
        m_host->UpdateInsertModePane(editor->GetSafeHwnd());
    }
    m_host->LayOutView();
    return 0;
}

void FormPages::EnterPage(int page, bool byUser)
{
    // Set before EditorOf is called: for the design page EditorOf falls back on m_page and would
    // otherwise return the editor of the page just left.
    m_page = page;
    if (page == kSourcePage)
        m_host->ClearProperties();
    if (CLumcodeedit* editor = EditorOf(page)) {
        CString caret;
        // The caret column counts from 0 and is shown from 1, so the start of a line reads as
        // column 1.
        caret.Format(u"%d,%d", editor->GetCurrentLineNumber(), editor->GetCaretColumn() + 1);
        m_host->SetStatusText(2, CString());
        m_host->SetStatusText(3, caret);
        m_host->SetStatusText(4, CString());
        m_host->EnableInvisibleList(false);
    } else {
        m_host->PrepareDesignPage(byUser);
    }
    m_host->NotifyPageChanged(page);
}

void FormPages::SelectTab(int page)
{
    if (page < kDesignPage || page > kScriptPage)
        return;
    int tab = m_host->CurrentPageTab();
    // A negative tab means the host has none selected; the page last entered is used instead.
    if (tab < 0)
        tab = m_page;
    // Work is committed for m_page, the page being left, so this has to come before EnterPage
    // changes it.
    if (page != tab)
        CommitCurrentPage();
    if (page != m_page)
        EnterPage(page, false);
    m_host->SelectPageTab(page);
    m_page = page;
    m_host->LayOutView();
    CLumcodeedit* editor = EditorOf(page);
    // Focus is given last, after the layout, and only to an editor whose window exists.
    if (editor && editor->GetSafeHwnd())
        editor->SetFocus();
    m_host->EnableInvisibleList(editor == nullptr);
}

bool FormPages::FindInSource(const CString& text, bool inScript)
{
    const int page = inScript ? kScriptPage : kSourcePage;
    SelectTab(page);
    CLumcodeedit* editor = EditorOf(page);
    // A negative position means not found. The page is switched even for an empty or missing text,
    // which then yields false.
    return editor && !text.IsEmpty() && editor->FindText(text.GetString(), editor->GetSearchFlags()) >= 0;
}

}  // namespace lumide::formview

namespace lumide::formview {

void FormPages::MarkSaved()
{
    if (m_page == kSourcePage && m_source.GetSafeHwnd()) {
        Cy_XString source;
        if (GetSourceWithoutScript(Document(), source) && !SameText(source, EditorText(m_source))) {
            // Replacing the whole text loses the scroll position, so the top line is noted before
            // and restored after.
            const int top = m_source.GetTop();
            ReplaceText(m_source, source, true);
            m_source.ScrollToLine(top);
        }
        m_source.RefreshHScrollInfo();
    } else if (m_page == kScriptPage && m_script.GetSafeHwnd()) {
        m_script.RefreshHScrollInfo();
    }
    // Both editors are marked, not just the visible one, because saving covers the whole document.
    for (CLumcodeedit* editor : {&m_source, &m_script})
        if (editor->GetSafeHwnd())
            editor->SetSavePoint();
}

}  // namespace lumide::formview
