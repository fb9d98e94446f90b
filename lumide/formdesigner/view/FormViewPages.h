// The form view's three pages over one form document: the design page
// (the canvas), the source page (the document's XML without its script)
// and the script page (the text of the form's `Script` element).
//
// The document is the truth behind all three:
//   1. leaving a page commits it into the document: design refreshes the
//      source and script texts, source is checked and applied, script is
//      written into `Script`;
//   2. entering a page refreshes what it shows from the document;
//   3. a source text that is refused (it does not parse, lacks `FDL` >
//      `Form`, breaks the layout rules of its version, has no default
//      layout or two, names another type definition, gives the form an
//      invalid id) leaves the document as it was, byte for byte: texts are
//      parsed and checked in a scratch document and the form's document is
//      replaced only when the text is accepted. Leaving the page then asks
//      the user to go back to the design as it was (the edits dropped) or
//      to stay on the source page;
//   4. a source text that is the document's own is never refused: nothing
//      of it would change the document.
//
// The `Script` element lives under `FDL` > `Form` (the root's name in any
// case), carries `type="vexlang5.0"` when made here and holds the script
// as one CDATA section. Indexes are those among `Form`'s element children.
//
// FormPages keeps the page state (the current page, the two editors, the
// script module) and reaches everything else of the view through the port
// FormPagesHost, so the rules run without a view.
#pragma once

#include "lumide/formdesigner/script/CQDPlatformScriptModule.h"
#include "lumide/formdesigner/view/FormViewOpen.h"
#include "lumide/formdesigner/view/FormViewWindows.h"

#include "lumbase/text/Cy_XString.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <optional>

class CTiFDLItem;
class Cy_XmlDoc;
struct _xmlNode;

namespace lumide::formview {

inline constexpr char kScriptElement[] = "Script";
inline constexpr char kScriptType[] = "vexlang5.0";
// "Fail to load xml.\n\"%s\"\n%s"
inline constexpr int kIdsFailToLoadXml = 16513;
// "%s is not exist : \"%s\"", the output line of a refused source text.
inline constexpr uint32_t kIdsNotExist = 16633;
// Follows the reason a source text is refused when the user leaves the
// source page; Yes goes back to the last valid design, No stays.
inline constexpr char16_t kBackOrStayQuestion[] =
    u"\n\nYes: go back to the last valid design (the changes made in Source are dropped)."
    u"\nNo: stay in Source to correct the text.";
// To the dataset pane after a page change: wParam the view, lParam the page.
inline constexpr UINT kMsgPageChanged = 3027;
// The editors' lexers: XML for the source page, C-family for the script.
inline constexpr int kSourceLexer = 5;
inline constexpr int kScriptLexer = 3;

// ---- the `Script` element -------------------------------------------------

// 1 when the document has `FDL` > `Form`, with the text of its first
// `Script` child in text (text unchanged when there is none); else 0.
int GetScriptText(const Cy_XmlDoc* document, Cy_XString& text);
// Writes text as the CDATA of `Form`'s first `Script`, making the element
// (with its type) before the element child at index, or last when index is
// not below the count; an existing element keeps its place and type. 1, or
// 0 without `FDL` > `Form`.
int SetScriptText(Cy_XmlDoc* document, const Cy_XString& text, int index);
// The first `Script`'s index among `Form`'s element children; -1 when
// there is none or no `FDL` > `Form`.
int GetScriptIndex(const Cy_XmlDoc* document);
// The document serialised as the source page shows it: `Form`'s first
// `Script` child removed (in a scratch copy). 0 when there is no document,
// its text does not parse again or it has no `Form`.
int GetSourceWithoutScript(const Cy_XmlDoc* document, Cy_XString& text);

// ---- checks of a source text --------------------------------------------

struct SourceProblem {
    FormMessage message;
    // The text did not parse (the focus goes back where it was).
    bool unparsable = false;
};
// The first check a source text fails, with the box it shows: it must
// parse (fileName names the form in the message; empty gives
// "SourceView"), its root must have a `Form`, its layouts must sit as its
// version has them (below 1.4 no `Layouts` holds a `Layout`; from 1.4 on
// layouts sit directly below their component, as the engine reads them
// first, or in a `Layouts` that holds only `Layout` elements), and when
// the form has a layout, exactly one of the first layout and its siblings
// has no name. None when it passes.
std::optional<SourceProblem> CheckSourceText(const Cy_XString& text, const CString& fileName);

// The unnamed `Layout` elements among the form's first layout and its
// following siblings; -1 when the form has no layout.
int CountDefaultLayouts(_xmlNode* form);

class FormPagesHost;

// Puts text into the form item's document when it is accepted: it parses,
// its root is `FDL` with a `Form`, and the form has no layout or exactly
// one default layout (else the output line 16633 "Default layout is not
// exist : "<path>"", kind 0). The item's form node becomes the new `Form`
// and a non-empty script of the old document is written back at the index
// it had. 1 when accepted; 0 leaves the document untouched.
int ApplySourceText(CTiFDLItem& item, const Cy_XString& text, const Cy_XString& path, FormPagesHost& host);

// ---- the view's side ------------------------------------------------------

// What the pages need of the view and the panes around it. Every member
// has a default that does nothing (or answers as noted), so a host
// overrides only what it has.
class FormPagesHost {
public:
    virtual ~FormPagesHost() = default;

    // The page the tab control shows; -1 (default): the tab control is not
    // known, the pages' own current page stands for it.
    virtual int CurrentPageTab() { return -1; }
    // Moves the tab control to page and shows that page's window, without
    // the change notice (10048).
    virtual void SelectPageTab(int /*page*/) {}
    // Prepares the design page being entered: runs a pending relayout
    // (redraw off, the page laid out for the form's layouts, the pending
    // flag cleared, redraw on); then, byUser, the layout bar is refreshed
    // in layout-bar mode, else the selection, position panes and design
    // size; from code, in layout-bar mode the bar takes the current layout
    // and the design form's page is reset, else the canvas host becomes
    // the page's window.
    virtual void PrepareDesignPage(bool /*byUser*/) {}
    // Finishes or cancels a pending canvas edit; false (refused) keeps the
    // user on the design page. Default true.
    virtual bool EndPendingEdits() { return true; }
    // Reloads the design form from the document, keeping the selection.
    virtual void ReloadDesign() {}
    // Empties the property pane.
    virtual void ClearProperties() {}
    // The main frame's status pane text.
    virtual void SetStatusText(int /*pane*/, const CString& /*text*/) {}
    // Enables or disables the list of the invisible-object pane.
    virtual void EnableInvisibleList(bool /*enable*/) {}
    // Sends the dataset pane 3027 with the view and page.
    virtual void NotifyPageChanged(int /*page*/) {}
    // The form's "Script" tree folder, found or made: its children
    // deleted, filled again from the `Script` element, the tree repainted.
    virtual void ReloadScriptFolder() {}
    // Whether the `url` of the root's `TypeDefinition`, resolved against
    // the form's folder, names the project's type-definition file. The
    // root is that of the text being applied. Default true.
    virtual bool IsProjectTypeDefinition(_xmlNode* /*root*/) { return true; }
    // Whether id is a valid form id. Default true.
    virtual bool IsValidFormId(const char* /*id*/) { return true; }
    // The view's title (and tree text) follow its modified state, after
    // an editor went back to its save point.
    virtual void UpdateModifiedMark() {}
    // The pages put new text into an editor (the document shown again):
    // the markers that stood on its lines are gone, the view puts the
    // bookmarks back.
    virtual void EditorTextReplaced(CLumcodeedit& /*editor*/) {}
    // The main frame's insert-mode pane follows the editor.
    virtual void UpdateInsertModePane(HWND /*editor*/) {}
    // Lays the view's child windows out.
    virtual void LayOutView() {}
    // Shows a message box and gives its answer; default the IDE's box.
    virtual int Ask(const FormMessage& message) { return AskWithMsgBox(message); }
    // A line in the output pane.
    virtual void AddOutputLine(int /*kind*/, uint32_t /*stringId*/, const Cy_XString& /*text*/) {}
};

class FormPages {
public:
    FormPages();
    ~FormPages();
    FormPages(const FormPages&) = delete;
    FormPages& operator=(const FormPages&) = delete;

    // The host (null: one that does nothing); not owned.
    void SetHost(FormPagesHost* host);
    FormPagesHost& Host() const { return *m_host; }

    // The editors, made by the view (1077 "Source" on the view, 1078
    // "Script" in the script panel).
    CLumcodeedit& SourceEditor() { return m_source; }
    CLumcodeedit& ScriptEditor() { return m_script; }
    CQDPlatformScriptModule& ScriptModule() { return *m_module; }
    // 0 design, 1 source, 2 script.
    int CurrentPage() const { return m_page; }
    // True while the pages themselves put text into an editor: a text
    // emptied and filled again is no edit of the user's.
    bool ReplacingText() const { return m_replacing; }
    // The editor of page (any other value: the current page); null on the
    // design page.
    CLumcodeedit* EditorOf(int page);
    CTiFDLItem* Item() const { return m_item; }
    Cy_XmlDoc* Document() const;

    // After the editors' windows exist: code page 65001, auto-indent,
    // completion ignoring case, lexers 5 and 3.
    void ConfigureEditors();
    // After a form opened: the source page gets the document without its
    // script, the script page the script text, both with empty undo
    // buffers at their save points, and the script module the path and
    // the parsed script. 0 without an item or document.
    int FillPages(CTiFDLItem* item, const Cy_XString& path);

    // 1 off the source page, when the source text is the document's own
    // or passes every check; else 0 after the box (the focus back where it
    // was after a parse failure).
    int ValidateSourceText();
    // ApplySourceText on the view's item and path.
    int ApplySourceText(const Cy_XString& text);
    // When the source editor is modified: applies its text if it differs
    // from the document's, reloading the design after success. The
    // editor's modified flag.
    int ApplySourceEdits();
    // When the script editor is modified: its text into `Script` (made
    // last in `Form` when missing); a non-empty text reloads the script
    // folder and the module. The modified flag.
    int StoreScriptInForm();
    // The source page from the document when its text differs, and then
    // the script page when its differs (at its save point).
    void UpdateSourceFromDesign();
    // Commits the page shown: design, source or script as above.
    void CommitCurrentPage();
    // After the user moved the page tabs: commits the page left (putting
    // the tab back and answering -1 when it cannot be left), enters the
    // new one. 0 when the change stands. A refused source text asks
    // whether to go back to the last valid design (the change stands) or
    // to stay on the source page.
    int OnPageChanged();
    // Shows page from program code: commits the current page without
    // checks, enters and shows the page.
    void SelectTab(int page);
    // Shows the script (inScript) or source page and selects the first
    // match of text there; whether one was found.
    bool FindInSource(const CString& text, bool inScript);
    // After the document was saved: the source page shows the document
    // again when its text differs (keeping its first visible line), the
    // shown editor's horizontal scroll information is refreshed, and both
    // editors are at their save points.
    void MarkSaved();

private:
    // What entering page does, by the user or from code.
    void EnterPage(int page, bool byUser);
    // ApplySourceEdits with whether a changed text was refused.
    int ApplySourceEdits(bool& refused);
    // Whether text is the source page's text of the document as it is.
    bool SourceIsTheDocuments(const Cy_XString& text) const;
    // The first check text fails on leaving the source page: those of
    // CheckSourceText, an `FDL` root, the project's type definition, a
    // valid form id.
    std::optional<SourceProblem> FindSourceProblem(const Cy_XString& text);
    // Leaving the source page by the user: the text applied when it
    // passes; else the question, and whether the page may be left.
    bool LeaveSourcePage();
    // The source page shows the document again, at its save point.
    void RevertSourceEdits();
    // After a box over a text that did not parse: the focus back to focus.
    void RestoreFocusAfter(const SourceProblem& problem, HWND focus);
    // The file name the source messages show.
    CString FileName() const;
    void PutBack(int page);

    // Puts text into an editor; the editor's notifications meanwhile are the
    // pages' own (ReplacingText), not the user's edits.
    void ReplaceText(CLumcodeedit& editor, const Cy_XString& text, bool tellHost);

    FormPagesHost* m_host;
    bool m_replacing = false;
    CLumcodeedit m_source;
    CLumcodeedit m_script;
    Cy_ObjectPtrT<CQDPlatformScriptModule> m_module;
    int m_page = kDesignPage;
    CTiFDLItem* m_item = nullptr;
    Cy_XString m_path;
};

}  // namespace lumide::formview
