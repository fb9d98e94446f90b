// The form view's pages over one document, with real code editors on a
// headless window and a host that records what the view is asked to do:
// the `Script` element, the checks of a hand-edited source text and the
// boxes they show, applying a source text without ever half-changing the
// document (or asking to go back to the design as it was), the page
// changes by the user and from code, and every sample form, as written and
// as the designer saves it, passing through the source page untouched.
#include "lumide/formdesigner/view/FormViewPages.h"

#include "lumide/formdesigner/view/FormViewOpen.h"
#include "lumide/formdesigner/view/FormViewSave.h"
#include "lumide/project/model/upgrade/ProjectUpgrade.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace form_view_pages_test {

using namespace lumide::formview;

// The boxes show just the file name, "a.jfdl", while the output line carries the whole path.
constexpr char kPath[] = "/p/Base/a.jfdl";

// A form with a default and a named layout, its script between the layouts
// and the objects (element index 1).
constexpr char kForm[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.5"><TypeDefinition url="../typedefinition.xml"/><Form id="a" titletext="Orders"><Layouts><Layout width="400" height="300"><Button id="Button00" left="10" top="10" width="80" height="24" text="Button00"/></Layout><Layout name="phone" width="360" height="640"/></Layouts><Script type="vexlang5.0"><![CDATA[function a_onload(obj, e)
{
}
]]></Script><Objects><Dataset id="ds1"/></Objects></Form></FDL>)";

// Guards against a null pointer from GetString, which std::string must not be given. The length is
// passed along, so the text is not cut at a zero byte.
std::string Text(const Cy_XString& text)
{
    return std::string(text.GetString() ? text.GetString() : "", static_cast<size_t>(text.GetLength()));
}

std::string Saved(Cy_XmlDoc* document)
{
    Cy_XString text;
    return SaveDOM(document, text) ? Text(text) : std::string("<none>");
}

// The element's own text, unformatted.
std::string NodeText(_xmlNode* node)
{
    Cy_XString text;
    return node && Cy_XmlNode(node).SaveXML_NODECL(text, 0) ? Text(text) : std::string("<none>");
}

// A form item whose document is parsed from a text.
class TextFormItem : public CTiFDLItem {
public:
    // Replaces the document, then points the item at the first Form below the root. When the text
    // does not parse the node is left alone. The root's name is not looked at.
    bool LoadText(const std::string& text)
    {
        m_document = new Cy_XmlDoc;
        if (!m_document->LoadXML(text.c_str(), static_cast<int>(text.size())))
            return false;
        SetNode(Cy_XmlNode(m_document->GetRootNode()).GetChild("Form", 0));
        return true;
    }
};

Cy_ObjectPtrT<TextFormItem> MakeItem(const std::string& text)
{
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and this function has
    // one to give back.
    Cy_ObjectPtrT<TextFormItem> item(new TextFormItem);
    EXPECT_TRUE(item->LoadText(text)) << text;
    return item;
}

struct Document {
    explicit Document(const std::string& text) : doc(new Cy_XmlDoc)
    {
        EXPECT_TRUE(doc->LoadXML(text.c_str(), static_cast<int>(text.size()))) << text;
    }
    // Looks the element up on each call, so it is right after a change of the tree. The node
    // belongs to the document and lasts no longer than it.
    _xmlNode* Form() const { return Cy_XmlNode(doc->GetRootNode()).GetChild("Form", 0); }
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
};

// Records every request of the pages; the tab control is one number.
class RecordingHost : public FormPagesHost {
public:
    int CurrentPageTab() override { return tab; }
    // Moves the number and notes the call but does not report back to the pages, as a real page
    // change by the user would; GoTo does that part.
    void SelectPageTab(int page) override
    {
        tab = page;
        calls.push_back("tab " + std::to_string(page));
    }
    void PrepareDesignPage(bool byUser) override { calls.push_back(byUser ? "design by user" : "design by code"); }
    // False stands for an edit the user will not let go of, which must stop the page change.
    bool EndPendingEdits() override { return endEdits; }
    void ReloadDesign() override { calls.push_back("reload"); }
    void ClearProperties() override { calls.push_back("clear properties"); }
    // There is room for panes 0 to 4; the tests look at 2, 3 and 4.
    void SetStatusText(int pane, const CString& text) override { status[pane] = text.ToUtf8(); }
    void EnableInvisibleList(bool enable) override { invisibleList = enable ? 1 : 0; }
    void NotifyPageChanged(int page) override { datasetPages.push_back(page); }
    void ReloadScriptFolder() override { calls.push_back("script folder"); }
    // A form without a TypeDefinition, or with one that has no url, passes. Otherwise the url must
    // be exactly "../typedefinition.xml", so the "../other.xml" typed in the refusal test is
    // turned down.
    bool IsProjectTypeDefinition(_xmlNode* root) override
    {
        _xmlNode* definition = root ? Cy_XmlNode(root).GetChild("TypeDefinition", 0) : nullptr;
        const char* url = definition ? Cy_XmlNode(definition).GetAttrStr("url") : nullptr;
        return !url || std::string(url) == "../typedefinition.xml";
    }
    bool IsValidFormId(const char* id) override { return id && *id && std::string(id).find('-') == std::string::npos; }
    void UpdateModifiedMark() override { calls.push_back("modified mark"); }
    void UpdateInsertModePane(HWND editor) override { insertPane = editor; }
    void LayOutView() override { ++layouts; }
    // Records the box first, then runs whileAsked as if the box were on the screen, and finally
    // gives the prepared answer. A test sets the answer before the step that asks.
    int Ask(const FormMessage& message) override
    {
        boxes.push_back(message);
        if (whileAsked)
            whileAsked();
        return answer;
    }
    void AddOutputLine(int kind, uint32_t id, const Cy_XString& text) override
    {
        // Joined as kind, id and text with blanks between, for example "0 16633 Default layout is
        // not exist ...".
        lines.push_back(std::to_string(kind) + " " + std::to_string(id) + " " + Text(text));
    }

    int tab = kDesignPage;
    bool endEdits = true;
    // The order of the entries matters: several tests compare the whole list, and clear it first
    // to leave out what the preparation caused.
    std::vector<std::string> calls;
    std::string status[5];
    // -1 means never told, so a missing call can be told apart from a call with false.
    int invisibleList = -1;
    std::vector<int> datasetPages;
    HWND insertPane = nullptr;
    int layouts = 0;
    std::vector<FormMessage> boxes;
    int answer = IDOK;
    std::function<void()> whileAsked;
    std::vector<std::string> lines;
};

class FormPagesTest : public ::testing::Test {
protected:
    // The order counts: the control classes have to be registered before the windows are made, the
    // holder must exist before the editors that are its children, and the editors are configured
    // once they have windows.
    void SetUp() override
    {
        plat::headless::Reset();
        LumRegisterControlClasses();
        ASSERT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr));
        ASSERT_TRUE(pages->SourceEditor().Create(u"Source", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &holder,
                                                 kSourceEditorId));
        ASSERT_TRUE(pages->ScriptEditor().Create(u"Script", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &holder,
                                                 kScriptEditorId));
        pages->ConfigureEditors();
        pages->SetHost(&host);
    }
    // The pages go first, while the holder their editors sit in still exists; the headless state
    // is cleared last, when no window needs it.
    void TearDown() override
    {
        pages.reset();
        holder.DestroyWindow();
        plat::headless::Reset();
    }

    // The item is kept in the fixture because the pages work on its document, and the tests look
    // at the item's form node after changes. FillPages answers 1 on success.
    void Open(const std::string& text = kForm)
    {
        item = MakeItem(text);
        ASSERT_EQ(pages->FillPages(item.Get(), Cy_XString(kPath)), 1);
    }
    // The user moves the tabs to page.
    int GoTo(int page)
    {
        // The tab control has already moved when a page change is reported, so the number is set
        // first. The result is 0 when the page was changed and -1 when it was refused; after a
        // refusal the pages have to set the number back.
        host.tab = page;
        return pages->OnPageChanged();
    }
    CLumcodeedit& Source() { return pages->SourceEditor(); }
    CLumcodeedit& Script() { return pages->ScriptEditor(); }
    // An edit as the user makes one: the first occurrence of from becomes to.
    static void Replace(CLumcodeedit& editor, const std::string& from, const std::string& to)
    {
        // The offset is one in the UTF-8 bytes, which is also what the selection below is given,
        // so text before the match may hold characters of more than one byte.
        const size_t at = editor.GetTextUtf8().find(from);
        ASSERT_NE(at, std::string::npos) << from;
        editor.SetSel(static_cast<int>(at), static_cast<int>(at + from.size()));
        editor.ReplaceSel(CString::FromUtf8(to).GetString());
    }
    // The whole text retyped.
    static void Retype(CLumcodeedit& editor, const std::string& text)
    {
        // Goes through the selection like typing does, so the editor counts as changed even when
        // the new text is empty.
        editor.SelectAll();
        editor.ReplaceSel(CString::FromUtf8(text).GetString());
    }
    std::string Document() { return Saved(pages->Document()); }

    CWnd holder;
    std::unique_ptr<FormPages> pages = std::make_unique<FormPages>();
    RecordingHost host;
    Cy_ObjectPtrT<TextFormItem> item;
};

TEST(FormScriptElement, ReadWriteAndIndex)
{
    // A null text turns a row into a pure read. A null form leaves the element's text uncompared
    // and rests on the text read back.
    struct Case {
        const char* document;
        const char* text;  // null: read only
        int index;
        int result;
        const char* form;  // the `Form` after the write
        int scriptIndex;
    };
    const Case cases[] = {
        // Without FDL > Form nothing is read or written.
        {"<Other><Form/></Other>", nullptr, 0, 0, "<Form/>", -1},
        {"<FDL/>", nullptr, 0, 0, "<none>", -1},
        {"<Other><Form/></Other>", "x", 0, 0, "<Form/>", -1},
        {"<fdl><Form><A/></Form></fdl>", nullptr, 0, 1, "<Form><A/></Form>", -1},
        // Made with its type at the index, or last when not below the count.
        {"<FDL><Form><A/><B/><C/></Form></FDL>", "f()", 1, 1,
         "<Form><A/><Script type=\"vexlang5.0\"><![CDATA[f()]]></Script><B/><C/></Form>", 1},
        {"<FDL><Form><A/><B/></Form></FDL>", "f()", 2, 1,
         "<Form><A/><B/><Script type=\"vexlang5.0\"><![CDATA[f()]]></Script></Form>", 2},
        {"<FDL><Form><A/><B/></Form></FDL>", "f()", 7, 1,
         "<Form><A/><B/><Script type=\"vexlang5.0\"><![CDATA[f()]]></Script></Form>", 2},
        {"<FDL><Form><A/></Form></FDL>", "f()", -1, 1,
         "<Form><A/><Script type=\"vexlang5.0\"><![CDATA[f()]]></Script></Form>", 1},
        // An existing element keeps its place and type; all its content
        // becomes one CDATA section.
        {"<FDL><Form><A/><Script type=\"old\">a<![CDATA[b]]><x/></Script><B/></Form></FDL>", "g()", 0, 1,
         "<Form><A/><Script type=\"old\"><![CDATA[g()]]></Script><B/></Form>", 1},
        {"<FDL><Form><Script/></Form></FDL>", "", 0, 1,
         "<Form><Script><![CDATA[]]></Script></Form>", 0},
        // A text with "]]>" is kept whole.
        {"<FDL><Form/></FDL>", "a ]]> b", 0, 1, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        Document document(c.document);
        // The read branch starts from a string with content to show that it is not overwritten
        // when there is no Script. That holds for a result of 0 and also for the lower-case fdl
        // row, where the Form is found and the result is 1.
        const int result = c.text ? SetScriptText(document.doc.Get(), Cy_XString(c.text), c.index)
                                  : [&] {
                                        Cy_XString kept("kept");
                                        const int read = GetScriptText(document.doc.Get(), kept);
                                        EXPECT_EQ(Text(kept), "kept");
                                        return read;
                                    }();
        EXPECT_EQ(result, c.result);
        if (c.form)
            EXPECT_EQ(NodeText(document.Form()), c.form);
        // The index counts the element children of the Form: in A, Script, B it is 1. Without a
        // Script it is -1, which as a wanted index means "last".
        EXPECT_EQ(GetScriptIndex(document.doc.Get()), c.scriptIndex);
        // The text must survive twice, once in the tree and once through saving and parsing. For
        // "a ]]> b" this is what counts, since one CDATA section cannot contain that sequence.
        if (c.text && c.result) {
            Cy_XString back;
            EXPECT_EQ(GetScriptText(document.doc.Get(), back), 1);
            EXPECT_EQ(Text(back), c.text);
            // And through a save and a new parse.
            Document again(Saved(document.doc.Get()));
            Cy_XString reread;
            GetScriptText(again.doc.Get(), reread);
            EXPECT_EQ(Text(reread), c.text);
        }
    }
}

TEST(FormScriptElement, SourceWithoutScript)
{
    // Has its Script between the layouts and the objects, so taking it out must leave the
    // neighbours on both sides.
    Document document(kForm);
    Cy_XString source;
    ASSERT_EQ(GetSourceWithoutScript(document.doc.Get(), source), 1);
    EXPECT_EQ(Text(source).find("Script"), std::string::npos);
    EXPECT_NE(Text(source).find("<Objects>"), std::string::npos);
    // The document itself keeps it.
    EXPECT_EQ(GetScriptIndex(document.doc.Get()), 1);

    // No Form, no document and a document that was never loaded are each answered with 0.
    Document noForm("<FDL><Other/></FDL>");
    EXPECT_EQ(GetSourceWithoutScript(noForm.doc.Get(), source), 0);
    EXPECT_EQ(GetSourceWithoutScript(nullptr, source), 0);
    Cy_ObjectPtrT<Cy_XmlDoc> empty(new Cy_XmlDoc);
    EXPECT_EQ(GetSourceWithoutScript(empty.Get(), source), 0);
}

TEST_F(FormPagesTest, OpeningFillsBothPagesAtTheirSavePoints)
{
    Open();
    const std::string source = Source().GetTextUtf8();
    EXPECT_EQ(source.find("<Script"), std::string::npos);
    EXPECT_NE(source.find("text=\"Button00\""), std::string::npos);
    EXPECT_EQ(Script().GetTextUtf8(), "function a_onload(obj, e)\n{\n}\n");
    // Filling a page is not an edit: neither editor may count as changed, and Undo must not be
    // able to empty a page that was just opened.
    for (CLumcodeedit* editor : {&Source(), &Script()}) {
        EXPECT_FALSE(editor->GetModify());
        EXPECT_FALSE(editor->CanUndo());
    }
    EXPECT_EQ(Source().GetLexer(), kSourceLexer);
    EXPECT_EQ(Script().GetLexer(), kScriptLexer);
    EXPECT_EQ(Source().GetCodePage(), 65001u);
    EXPECT_TRUE(Script().GetAutoIndent());
    // Shows that the script text was parsed as well as displayed: the function in it gives the
    // module's root at least one node.
    EXPECT_GT(pages->ScriptModule().GetRootNode().GetChildNodeCount(), 0);
    EXPECT_EQ(pages->CurrentPage(), kDesignPage);

    // No form item, or one without a document: the pages stay empty.
    FormPages empty;
    // This object has neither windows nor a host, so a missing item has to be turned away before
    // either is needed.
    EXPECT_EQ(empty.FillPages(nullptr, Cy_XString(kPath)), 0);
}

TEST_F(FormPagesTest, SourceChecks)
{
    // The table uses this array itself as a marker, and the checks below compare its address, not
    // its letters, to tell a parse failure from the other messages.
    constexpr char kLoadFailure[] = "Fail to load xml.\n\"a.jfdl\"\n";
    struct Case {
        const char* text;
        const char* message;  // null: valid; a prefix for the parse failure
        const char16_t* caption;
    };
    // The texts without a version that hold a Layouts element are refused like 1.3, so a missing
    // version counts as older than 1.4. An empty name counts as no name: a Layout with name=""
    // beside an unnamed one makes two defaults.
    const Case cases[] = {
        {"<FDL><Form id=\"a\">", kLoadFailure, u"Error"},
        {"", kLoadFailure, u"Error"},
        {"<FDL version=\"1.5\"><Other/></FDL>", "Not found <Form> tag.", u"Message"},
        {"<FDL version=\"1.3\"><Form><Layouts><Layout/></Layouts></Form></FDL>",
         "<Layouts>tag is used by more than version 1.4", u"Error"},
        {"<FDL><Form><Div><Layouts><Layout/></Layouts></Div><Layout/></Form></FDL>",
         "<Layouts>tag is used by more than version 1.4", u"Error"},
        {"<FDL version=\"1.5\"><Form><Layouts><Layout/><Button/></Layouts></Form></FDL>",
         "<Layout>tag must be a child node of the <Layouts>tag", u"Error"},
        {"<FDL version=\"2.0\"><Form><Layout><Div><Layouts><Layout/><Layout name=\"p\"/>x<Edit/></Layouts></Div>"
         "</Layout></Form></FDL>",
         "<Layout>tag must be a child node of the <Layouts>tag", u"Error"},
        {"<FDL version=\"1.5\"><Form><Layouts><Layout/><Layout name=\"\"/></Layouts></Form></FDL>",
         "Default Layout is more than one.", u"Error"},
        {"<FDL version=\"1.3\"><Form><Layout/><Layout/></Form></FDL>", "Default Layout is more than one.", u"Error"},
        {"<FDL version=\"1.5\"><Form><Layouts><Layout name=\"phone\"/></Layouts></Form></FDL>",
         "Not found Default Layout.", u"Error"},
        // Valid: no layout at all, one default beside named ones, any root.
        {"<FDL version=\"1.5\"><Form id=\"a\"/></FDL>", nullptr, nullptr},
        {"<FDL version=\"1.5\"><Form><Layouts><Layout name=\"p\"/><Layout/></Layouts></Form></FDL>", nullptr, nullptr},
        {"<FDL version=\"1.3\"><Form><Layout/><Layout name=\"p\"/></Form></FDL>", nullptr, nullptr},
        // From 1.4 on layouts directly below their component are read as
        // the engine reads them, at the form and in a container alike.
        {"<FDL version=\"1.4\"><Form><Layout/></Form></FDL>", nullptr, nullptr},
        {"<FDL version=\"2.0\"><Form><Layout><Div><Layout/><Layout name=\"p\"/></Div></Layout>"
         "<Layout name=\"q\"/></Form></FDL>",
         nullptr, nullptr},
        {"<Other><Form/></Other>", nullptr, nullptr},
    };
    Open();
    // The check does its work on the source page and lets everything pass elsewhere, so without
    // this step the bad texts would come back as valid.
    ASSERT_EQ(GoTo(kSourcePage), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host.boxes.clear();
        Source().SetTextUtf8(c.text);
        EXPECT_EQ(pages->ValidateSourceText(), c.message ? 0 : 1);
        if (!c.message) {
            EXPECT_TRUE(host.boxes.empty());
            continue;
        }
        ASSERT_EQ(host.boxes.size(), 1u);
        const std::string shown = host.boxes[0].text.ToUtf8();
        if (c.message == kLoadFailure)
            EXPECT_EQ(shown.rfind(kLoadFailure, 0), 0u) << shown;
        else
            EXPECT_EQ(shown, c.message);
        // An empty text leaves the parser nothing to report, so the longer message is expected
        // just for texts that have content.
        if (c.message == kLoadFailure && *c.text)
            EXPECT_GT(shown.size(), std::string(kLoadFailure).size());  // the parser's text follows
        EXPECT_EQ(std::u16string(host.boxes[0].caption), c.caption);
        // This check merely informs, so the box has a single OK button, unlike the one shown on
        // leaving the page.
        EXPECT_EQ(host.boxes[0].style, static_cast<UINT>(MB_OK | MB_ICONERROR));
    }
}

TEST_F(FormPagesTest, ParseFailureGivesTheFocusBackAndNamesTheFile)
{
    Open();
    ASSERT_EQ(GoTo(kSourcePage), 0);
    Source().SetTextUtf8("<FDL><Form>");
    Source().SetFocus();
    ASSERT_EQ(::GetFocus(), Source().GetSafeHwnd());
    // Acts while the box is open, so the focus sits in the other editor when Ask returns and the
    // pages have to bring it back themselves.
    host.whileAsked = [this] { Script().SetFocus(); };  // the box takes the focus
    EXPECT_EQ(pages->ValidateSourceText(), 0);
    EXPECT_EQ(::GetFocus(), Source().GetSafeHwnd());

    // Without a file the form is called "SourceView"; off the source page
    // nothing is checked.
    ASSERT_EQ(pages->FillPages(item.Get(), Cy_XString()), 1);
    Source().SetTextUtf8("<FDL");
    host.boxes.clear();
    EXPECT_EQ(pages->ValidateSourceText(), 0);
    ASSERT_EQ(host.boxes.size(), 1u);
    // Compared as a prefix, since the parser's own words follow.
    EXPECT_EQ(host.boxes[0].text.ToUtf8().rfind("Fail to load xml.\n\"SourceView\"\n", 0), 0u);
    host.whileAsked = nullptr;
    host.tab = kDesignPage;
    pages->SelectTab(kDesignPage);
    host.boxes.clear();
    // The broken text is still in the editor; it passes because the design page is current now,
    // not because it was repaired.
    EXPECT_EQ(pages->ValidateSourceText(), 1);
    EXPECT_TRUE(host.boxes.empty());
}

// Every refusal leaves the document as it was, byte for byte, and the form
// node where it was.
TEST_F(FormPagesTest, RefusedSourceTextLeavesTheDocument)
{
    // The output line is expected for a wrong number of default layouts, none or two, and it reads
    // the same for both. Texts that do not parse, or lack FDL or Form, are refused without one.
    struct Case {
        const char* text;
        bool outputLine;
    };
    const Case cases[] = {
        {"<FDL version=\"1.5\"><Form id=\"b\"><Layouts><Layout/>", false},
        {"", false},
        {"<Other><Form id=\"b\"/></Other>", false},
        {"<FDL><Other/></FDL>", false},
        {"<FDL version=\"1.5\"><Form id=\"b\"><Layouts><Layout/><Layout/></Layouts></Form></FDL>", true},
        {"<FDL version=\"1.5\"><Form id=\"b\"><Layouts><Layout name=\"x\"/></Layouts></Form></FDL>", true},
    };
    Open();
    const std::string before = Document();
    // The node's address is compared, not its content: a document parsed anew with equal text
    // would still have moved it.
    _xmlNode* form = item->GetNode();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host.lines.clear();
        EXPECT_EQ(pages->ApplySourceText(Cy_XString(c.text)), 0);
        EXPECT_EQ(Document(), before);
        EXPECT_EQ(item->GetNode(), form);
        if (c.outputLine)
            EXPECT_EQ(host.lines,
                      (std::vector<std::string>{"0 16633 Default layout is not exist : \"/p/Base/a.jfdl\""}));
        else
            EXPECT_TRUE(host.lines.empty());
    }

    // An accepted text replaces it, the form node follows and the script
    // goes back where it stood.
    host.lines.clear();
    // The script is not part of the text applied. It is taken from the old document, where it was
    // element 1, and so lands between A and B.
    ASSERT_EQ(pages->ApplySourceText(Cy_XString("<FDL version=\"1.5\"><Form id=\"b\"><A/><B/></Form></FDL>")), 1);
    EXPECT_EQ(NodeText(item->GetNode()),
              "<Form id=\"b\"><A/><Script type=\"vexlang5.0\"><![CDATA[function a_onload(obj, e)\n{\n}\n]]>"
              "</Script><B/></Form>");
    EXPECT_TRUE(host.lines.empty());
}

TEST_F(FormPagesTest, SourceEditKeepsTheScriptAtItsIndex)
{
    Open();
    ASSERT_EQ(GoTo(kSourcePage), 0);
    Replace(Source(), "text=\"Button00\"", "text=\"OK\"");
    ASSERT_TRUE(Source().GetModify());
    // Cleared after entering the source page, so the list holds just what leaving it causes.
    host.calls.clear();
    ASSERT_EQ(GoTo(kScriptPage), 0);
    EXPECT_EQ(pages->CurrentPage(), kScriptPage);
    // The one entry shows that an applied source makes the design load again, and that going to
    // the script page does not prepare the design page.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"reload"}));
    EXPECT_NE(Document().find("text=\"OK\""), std::string::npos);
    EXPECT_EQ(GetScriptIndex(pages->Document()), 1);
    // Applying a text replaces the tree, so the item has to point at the new Form; the former node
    // is no longer part of the document.
    EXPECT_EQ(item->GetNode(), Cy_XmlNode(pages->Document()->GetRootNode()).GetChild("Form", 0));
    Cy_XString script;
    GetScriptText(pages->Document(), script);
    EXPECT_EQ(Text(script), "function a_onload(obj, e)\n{\n}\n");

    // Leaving the source page again without a change applies nothing.
    ASSERT_EQ(GoTo(kSourcePage), 0);
    host.calls.clear();
    ASSERT_EQ(GoTo(kDesignPage), 0);
    // Without an edit there is no "reload" in the list: the text is not applied again, which would
    // rebuild the design for nothing.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"design by user"}));
}

TEST_F(FormPagesTest, SerialisedSourceComesBackByteForByte)
{
    Open();
    Cy_XString serialised;
    ASSERT_EQ(GetSourceWithoutScript(pages->Document(), serialised), 1);
    std::string text = Text(serialised);
    // The closing quote ties the match to the end of a value. Eight characters, "Button00", are
    // exchanged and the quote stays, so the first match, the id, becomes "Renamed".
    const size_t at = text.find("Button00\"");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 8, "Renamed");
    ASSERT_EQ(pages->ApplySourceText(Cy_XString(text.c_str())), 1);
    Cy_XString back;
    ASSERT_EQ(GetSourceWithoutScript(pages->Document(), back), 1);
    // Text applied and then written out again must be identical, or each visit to the source page
    // would alter the form a little.
    EXPECT_EQ(Text(back), text);
    EXPECT_EQ(GetScriptIndex(pages->Document()), 1);
}

TEST_F(FormPagesTest, RefreshFromTheDesignTouchesUnchangedEditorsNot)
{
    Open();
    Replace(Script(), "{\n}", "{\n  trace(1);\n}");
    ASSERT_TRUE(Script().GetModify());
    const std::string typed = Script().GetTextUtf8();
    // What was typed is not in the document yet, so the two differ here. It must survive all the
    // same, because the document's script is still the one the page was filled with.
    pages->UpdateSourceFromDesign();
    EXPECT_TRUE(Script().GetModify());
    EXPECT_EQ(Script().GetTextUtf8(), typed);
    EXPECT_TRUE(Script().CanUndo());

    // A design change reaches the source page, and a script that differs
    // the script page, at its save point.
    Cy_XmlNode(Cy_XmlNode(item->GetNode()).GetChild("Objects", 0)).AppendChild("Dataset");
    // Now the document's script itself changes, and that wins over what was typed in the page.
    SetScriptText(pages->Document(), Cy_XString("function b() {}"), 0);
    pages->UpdateSourceFromDesign();
    EXPECT_NE(Source().GetTextUtf8().find("<Dataset/>"), std::string::npos);
    EXPECT_EQ(Script().GetTextUtf8(), "function b() {}");
    // The text comes from the document, so the page agrees with it and does not count as edited.
    EXPECT_FALSE(Script().GetModify());
}

TEST_F(FormPagesTest, ScriptPageIntoTheForm)
{
    Open();
    ASSERT_EQ(GoTo(kScriptPage), 0);
    // The node count before the text is cleared; it has to be the same afterwards, because an
    // empty script leaves the parsed module as it was.
    const int nodes = pages->ScriptModule().GetRootNode().GetChildNodeCount();
    // Cleared and left: an empty element, neither tree nor module touched.
    Retype(Script(), "");
    host.calls.clear();
    ASSERT_EQ(GoTo(kDesignPage), 0);
    EXPECT_NE(Document().find("<Script type=\"vexlang5.0\"><![CDATA[]]></Script>"), std::string::npos);
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "script folder"), 0);
    EXPECT_EQ(pages->ScriptModule().GetRootNode().GetChildNodeCount(), nodes);

    // A function typed there: CDATA in the document, the folder and the
    // module reloaded; a form without `Script` gets one last.
    item = MakeItem("<FDL version=\"1.5\"><Form id=\"a\"><Objects/></Form></FDL>");
    // Starts again on a form that has no Script, to see the element made when the page is left.
    ASSERT_EQ(pages->FillPages(item.Get(), Cy_XString(kPath)), 1);
    ASSERT_EQ(GoTo(kScriptPage), 0);
    Retype(Script(), "function go() { return 1; }\n");
    host.calls.clear();
    ASSERT_EQ(GoTo(kSourcePage), 0);
    EXPECT_EQ(NodeText(item->GetNode()),
              "<Form id=\"a\"><Objects/><Script type=\"vexlang5.0\"><![CDATA[function go() { return 1; }\n]]>"
              "</Script></Form>");
    // Counted and not merely looked for, so that a second reload in the same page change would
    // fail the test.
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "script folder"), 1);
    EXPECT_GT(pages->ScriptModule().GetRootNode().GetChildNodeCount(), 0);
    EXPECT_EQ(Source().GetTextUtf8().find("Script"), std::string::npos);
}

// A refused text asks the user: Yes goes back to the design as it was and
// on to the page chosen, the edits dropped from the text (still in the
// editor's undo history); No stays on the source page with the text as
// typed. Either way the document is the one before the edit.
TEST_F(FormPagesTest, LeavingTheSourcePageIsRefusedWithAChoice)
{
    // Each row breaks one rule. Renaming an element takes a second edit for its closing tag, since
    // otherwise the text would fail to parse and a different message would come up.
    struct Case {
        const char* from;
        const char* to;
        const char* closingFrom;  // null: one edit
        const char* closingTo;
        const char* message;
        const char16_t* caption;
    };
    const Case cases[] = {
        {"<Button", "<<Button", nullptr, nullptr, "Fail to load xml.\n\"a.jfdl\"\n", u"Error"},
        {"../typedefinition.xml", "../other.xml", nullptr, nullptr,
         "Typedefinition path (of Project and FDL) is different.", u"Error"},
        {"id=\"a\"", "id=\"a-b\"", nullptr, nullptr, "Invalid Form id.", u"Error"},
        {"<Layout name=\"phone\"", "<Layout", nullptr, nullptr, "Default Layout is more than one.", u"Error"},
        {"<Layout name=\"phone\" width=\"360\" height=\"640\"/>", "<Layout name=\"phone\"/><Button/>", nullptr,
         nullptr, "<Layout>tag must be a child node of the <Layouts>tag", u"Error"},
        {"<FDL version=\"1.5\">", "<FDL version=\"1.3\">", nullptr, nullptr,
         "<Layouts>tag is used by more than version 1.4", u"Error"},
        {"<Form id=\"a\"", "<Other id=\"a\"", "</Form>", "</Other>", "Not found <Form> tag.", u"Message"},
        {"<FDL version=\"1.5\">", "<Fdlx version=\"1.5\">", "</FDL>", "</Fdlx>", "Not found <FDL> tag.", u"Message"},
    };
    for (const int answer : {IDNO, IDYES}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.to) + (answer == IDYES ? " / back to the design" : " / stay"));
            Open();
            // The pass before ends on the source or the script page. Going back by SelectTab
            // checks nothing and asks nothing, so each row starts from the design page.
            host.tab = kDesignPage;
            pages->SelectTab(kDesignPage);
            ASSERT_EQ(GoTo(kSourcePage), 0);
            const std::string before = Document();
            const std::string shown = Source().GetTextUtf8();
            Replace(Source(), c.from, c.to);
            if (c.closingFrom)
                Replace(Source(), c.closingFrom, c.closingTo);
            const std::string typed = Source().GetTextUtf8();
            host.boxes.clear();
            host.calls.clear();
            host.answer = answer;
            // The user heads for the script page, so Yes has to end there and not on the design
            // page.
            EXPECT_EQ(GoTo(kScriptPage), answer == IDYES ? 0 : -1);
            ASSERT_EQ(host.boxes.size(), 1u);
            const std::string text = host.boxes[0].text.ToUtf8();
            const std::string question = CString(kBackOrStayQuestion).ToUtf8();
            EXPECT_EQ(text.rfind(c.message, 0), 0u) << text;
            // The sizes are unsigned: were the text shorter than the question, the subtraction
            // below would wrap round to a huge offset.
            ASSERT_GE(text.size(), question.size());
            EXPECT_EQ(text.substr(text.size() - question.size()), question);
            EXPECT_EQ(std::u16string(host.boxes[0].caption), c.caption);
            // The second button is the default, so pressing Enter means No, the answer that keeps
            // the typed text on the page.
            EXPECT_EQ(host.boxes[0].style, static_cast<UINT>(MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2));
            EXPECT_EQ(Document(), before);
            // No reload for either answer: the document never changed, so the design on the screen
            // still fits it.
            EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "reload"), 0);
            if (answer == IDYES) {
                EXPECT_EQ(pages->CurrentPage(), kScriptPage);
                EXPECT_EQ(host.tab, kScriptPage);
                // Back to the text shown before the edits, and no longer marked as changed; the
                // host is told once to bring its mark up to date.
                EXPECT_EQ(Source().GetTextUtf8(), shown);
                EXPECT_FALSE(Source().GetModify());
                EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "modified mark"), 1);
                Source().Undo();
                EXPECT_EQ(Source().GetTextUtf8(), typed) << "the edits are one undo away";
            } else {
                EXPECT_EQ(pages->CurrentPage(), kSourcePage);
                // GoTo had already moved the number to the script page, so staying also means
                // moving the tabs back.
                EXPECT_EQ(host.tab, kSourcePage);
                EXPECT_EQ(Source().GetTextUtf8(), typed);
                EXPECT_TRUE(Source().GetModify());
            }
        }
    }
}

TEST_F(FormPagesTest, PageChangesTellTheHost)
{
    Open();
    // An edit that cannot be ended blocks the change before anything else happens: the tab goes
    // back and no page is announced.
    host.endEdits = false;
    EXPECT_EQ(GoTo(kSourcePage), -1);
    EXPECT_EQ(host.tab, kDesignPage);
    EXPECT_TRUE(host.datasetPages.empty());
    host.endEdits = true;

    Source().SetSel(0, 0);
    ASSERT_EQ(GoTo(kSourcePage), 0);
    EXPECT_EQ(host.status[2], "");
    // Line and column are shown counting from 1, so the caret at the very start gives "1,1".
    EXPECT_EQ(host.status[3], "1,1");
    EXPECT_EQ(host.status[4], "");
    EXPECT_EQ(host.invisibleList, 0);
    EXPECT_EQ(host.insertPane, Source().GetSafeHwnd());
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "clear properties"), host.calls.end());

    // GotoLine counts from 0, so this is the second line; one step to the right gives "2,2" in the
    // pane.
    Script().GotoLine(1);
    Script().SetCurrentPos(Script().GetCurrentPos() + 1);
    ASSERT_EQ(GoTo(kScriptPage), 0);
    EXPECT_EQ(host.status[3], "2,2");
    EXPECT_EQ(host.insertPane, Script().GetSafeHwnd());
    host.calls.clear();
    ASSERT_EQ(GoTo(kDesignPage), 0);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"design by user"}));
    pages->SelectTab(kScriptPage);
    pages->SelectTab(kSourcePage);
    // The refused first attempt is missing here, while changes from code are announced like those
    // by the user.
    EXPECT_EQ(host.datasetPages, (std::vector<int>{kSourcePage, kScriptPage, kDesignPage, kScriptPage, kSourcePage}));
    // Asking for page 0 means the editor of the current page, here the source one. On the design
    // page the same question gives null, as there is no editor.
    EXPECT_EQ(pages->EditorOf(0), &Source());
    EXPECT_EQ(pages->EditorOf(kScriptPage), &Script());
    pages->SelectTab(kDesignPage);
    EXPECT_EQ(pages->EditorOf(0), nullptr);
    EXPECT_EQ(host.invisibleList, 1);
}

TEST_F(FormPagesTest, SelectTabFromCodeDoesNotValidate)
{
    Open();
    pages->SelectTab(kSourcePage);
    EXPECT_EQ(host.tab, kSourcePage);
    EXPECT_EQ(::GetFocus(), Source().GetSafeHwnd());
    EXPECT_EQ(host.invisibleList, 0);
    const std::string before = Document();
    // The text no longer parses, so a change by the user would bring up a box at this point.
    Replace(Source(), "<Button", "<<Button");
    host.calls.clear();
    pages->SelectTab(kDesignPage);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(pages->CurrentPage(), kDesignPage);
    EXPECT_EQ(host.tab, kDesignPage);
    // The design page is prepared before the tab moves to it, and the request is marked as made by
    // code.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"design by code", "tab 0"}));
    // The edit was neither checked nor applied, so the document does not have it.
    EXPECT_EQ(Document(), before);
    EXPECT_EQ(host.invisibleList, 1);
}

TEST_F(FormPagesTest, FindInSourceSelectsTheFirstMatch)
{
    Open();
    EXPECT_TRUE(pages->FindInSource(CString(u"a_onload"), true));
    EXPECT_EQ(pages->CurrentPage(), kScriptPage);
    // "function " takes nine characters and "a_onload" eight, so the match runs from 9 to 17.
    EXPECT_EQ(Script().GetSelStart(), 9);
    EXPECT_EQ(Script().GetSelEnd(), 17);

    EXPECT_TRUE(pages->FindInSource(CString(u"Button00"), false));
    EXPECT_EQ(pages->CurrentPage(), kSourcePage);
    // The name occurs more than once in the source, in the id and in the text; the first
    // occurrence is the one to be selected.
    const int first = static_cast<int>(Source().GetTextUtf8().find("Button00"));
    EXPECT_EQ(Source().GetSelStart(), first);
    EXPECT_FALSE(pages->FindInSource(CString(u"nowhere"), false));
}

std::string FileBytes(const std::filesystem::path& path)
{
    // Binary, so the line ends reach the pages as they are in the file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every form of the samples, as written by hand and as the designer saves
// it, and forms the IDE converted as they opened or saved: Source, then
// Design or Script, touching nothing, and back again from the other page,
// asks nothing and leaves the document as it was; an edit that keeps the
// layouts where they were is applied.
TEST_F(FormPagesTest, SampleAndSavedFormsLeaveTheSourcePage)
{
    struct Form {
        std::string name;
        std::string text;
    };
    std::vector<Form> forms;
    const std::filesystem::path samples = std::filesystem::path(LUM_IDE_FIXTURES) / "../../../samples";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(samples))
        if (entry.path().extension() == ".jfdl")
            forms.push_back({entry.path().lexically_relative(samples).string(), FileBytes(entry.path())});
    // A directory walk has no fixed order; sorting gives the same sequence on each run.
    std::sort(forms.begin(), forms.end(), [](const Form& a, const Form& b) { return a.name < b.name; });
    // Without this a wrong folder would give an almost empty list and a test that passes without
    // having looked at a sample.
    ASSERT_GE(forms.size(), 5u);
    // The designer's save of each; a form of 1.2 saved (its layouts
    // gathered, "1.4"), and one converted as it opened ("1.5").
    const std::string old = "<FDL version=\"1.2\"><Form id=\"old\"><Layout width=\"200\" height=\"100\">"
                            "<Div id=\"div0\" left=\"0\" top=\"0\" width=\"90\" height=\"90\"><Layout/></Div>"
                            "</Layout><Layout name=\"phone\"/></Form></FDL>";
    // Fixed before the loop that appends to the same list; with size() as its limit that loop
    // would never end.
    const size_t handWritten = forms.size();
    for (size_t i = 0; i < handWritten; ++i)
        forms.push_back({forms[i].name + " saved", forms[i].text});
    forms.push_back({"1.2 saved", old});
    forms.push_back({"1.2 converted", old});
    for (size_t i = handWritten; i < forms.size(); ++i) {
        // Inside this fixture the bare name means the method that returns the saved text, so the
        // type has to be named with struct.
        struct Document document(forms[i].text);
        if (forms[i].name == "1.2 converted") {
            // Follows the order of a conversion on opening: the layouts are gathered first, then
            // the positions are migrated. The other copies go through the designer's save instead,
            // including the second one made from the same 1.2 text.
            ASSERT_EQ(lumide::project::GroupFormLayouts(document.doc->GetRootNode()), 1);
            ASSERT_EQ(lumide::project::MigrateFormPositions(document.doc->GetRootNode()), 1);
        } else {
            CanonicaliseForSave(document.doc.Get());
        }
        forms[i].text = Saved(document.doc.Get());
    }

    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        item = MakeItem(form.text);
        ASSERT_EQ(pages->FillPages(item.Get(), Cy_XString(kPath)), 1);
        host.tab = kDesignPage;
        // The page before this form was left on the design page by a user's change, but the number
        // is set as well so that tabs and pages agree from the start.
        pages->SelectTab(kDesignPage);
        const std::string before = Document();
        host.boxes.clear();
        host.calls.clear();
        // Leaves the source page twice for each target, the second time after coming back from
        // that target and after the check made for saving, so a change made by the first visit
        // would show up.
        for (const int page : {kDesignPage, kScriptPage}) {
            ASSERT_EQ(GoTo(kSourcePage), 0);
            EXPECT_EQ(GoTo(page), 0);
            EXPECT_EQ(pages->CurrentPage(), page);
            EXPECT_EQ(GoTo(kSourcePage), 0);
            EXPECT_EQ(pages->ValidateSourceText(), 1) << "saving from the source page";
            EXPECT_EQ(GoTo(page), 0);
        }
        // The streamed part is evaluated just on failure, when there is a box to read from; with
        // an empty list it is not reached.
        EXPECT_TRUE(host.boxes.empty()) << host.boxes[0].text.ToUtf8();
        EXPECT_EQ(Document(), before);
        EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "reload"), 0);

        // The text passes the checks of its own, too: an edit elsewhere
        // reaches the document.
        ASSERT_EQ(GoTo(kSourcePage), 0);
        // The blank in the pattern makes it match the Form tag itself. The new attribute does not
        // touch the layouts, so the checks have no reason to refuse it.
        Replace(Source(), "<Form ", "<Form tooltiptext=\"edited\" ");
        host.calls.clear();
        EXPECT_EQ(GoTo(kDesignPage), 0);
        EXPECT_TRUE(host.boxes.empty()) << host.boxes[0].text.ToUtf8();
        // The design has to load the new document before the page is prepared, so "reload" must be
        // the first request.
        EXPECT_EQ(host.calls.front(), "reload");
        EXPECT_NE(Document().find("tooltiptext=\"edited\""), std::string::npos);
    }
}

}  // namespace form_view_pages_test
