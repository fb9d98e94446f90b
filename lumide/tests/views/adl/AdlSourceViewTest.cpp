// The application source view over a real template in the headless views
// scene: the tree's one child while it is open, the document's text shown
// (not the disk's), the load error pointed at by stored code and root,
// the file item asking the view, a refused save that leaves the document
// as it was, a save that replaces it, a close that drops unsaved text, and
// the print titles.
#include "lumide/views/adl/CAdlSourceView.h"

#include "lumide/tests/views/doubles/RecordingViewHost.h"
#include "lumide/tests/views/doubles/ViewsScene.h"
#include "lumide/views/base/CQDDocTemplate.h"
#include "lumide/views/base/CQDDocument.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/script/ScriptEditorHost.h"
#include "lumide/views/text/TextViewSite.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcodeedit/CodeEditMessages.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lummfc/app/CWinApp.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <filesystem>
#include <fstream>

namespace AdlSourceViewTest_ns {

using lumide::views::tests::RecordingViewHost;

// The project tree's calls, one line each.
class RecordingTree : public lumide::views::ScriptEditorHost {
public:
    // Both overrides ignore the tree handle, so the made-up one that Item passes in is never used
    // here.
    void DeleteChildItems(CTiFileItem*, HTREEITEM) override { calls.push_back("delete children"); }
    HTREEITEM AddTreeItem(CTiFileItem*, const Cy_XString& text, int type, HTREEITEM) override
    {
        calls.push_back(std::string("add ") + text.GetString() + " " + std::to_string(type));
        // There is no real tree, so the caller gets no handle for the new child.
        return nullptr;
    }
    std::vector<std::string> calls;
};

// Collects output lines and print titles, and passes its own RecordingTree on as the panel host,
// so a test finds all that the view reported in one object.
class RecordingSourceSite : public lumide::views::TextViewSite {
public:
    void AddOutputLine(const Cy_XString& line) override { output.push_back(line.GetString()); }
    void PrintEditorText(CLumcodeedit&, const CString& title) override { printed.push_back(title.ToUtf8()); }
    lumide::views::ScriptEditorHost& PanelHost() override { return tree; }
    RecordingTree tree;
    std::vector<std::string> output, printed;
};

// TypeDefinition and Application stand on lines of their own, so the load error test can tell by
// the caret's line which of the two was pointed at.
constexpr const char* kApplication =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ADL version=\"1.0\">\n"
    "  <TypeDefinition url=\"default_typedef.xml\"/>\n  <Application id=\"app\"/>\n</ADL>\n";

// Item makes a file item with its document, and Open puts a view on it. They are separate so that
// a test can change the document in between. Several items may be open at once; m_items holds a
// reference to each.
class AdlSourceViewSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scene.Open(u"SourceViews", "lumide-sourceview-"));
        m_templ = new CQDDocTemplate(136, LUM_RUNTIME_CLASS(CQDDocument), LUM_RUNTIME_CLASS(CQDFrameWnd),
                                     LUM_RUNTIME_CLASS(CAdlSourceView), host);
        m_templ->m_strDocStrings = u"QDSTextView\nQDSText\nQDSText\nQDStudio Text Files (*.*)\n._qds_text_\n"
                                   u"QDSTextDocument\nQDSText Document";
        scene.app->AddDocTemplate(m_templ);
        lumide::views::SetTextViewSite(&site);
        // Clears the prepared answers and recorded message boxes, here and again in TearDown, so
        // none passes from one test to the next.
        plat::headless::ResetServices();
    }
    void TearDown() override
    {
        // Views are closed before their items are released, and while the site is still
        // registered, because closing a view calls the tree through it.
        scene.app->CloseAllDocuments(TRUE);
        for (CTiFileItem* item : m_items)
            item->Release();
        lumide::views::SetTextViewSite(nullptr);
        plat::headless::ResetServices();
        scene.Close();
    }
    // A file item of the type over the file's document, its node the
    // root (11) or the root's Application (21).
    CTiFileItem* Item(const std::string& name, const std::string& body, int type)
    {
        const std::filesystem::path path = scene.root / name;
        // The temporary stream is closed at the end of the statement, so the item below reads a
        // complete file.
        std::ofstream(path, std::ios::binary) << body;
        // The tree handle is an arbitrary non-null value with no tree node behind it, so it must
        // not be dereferenced.
        auto* item = new CTiFileItem(nullptr, nullptr, reinterpret_cast<TiTreeItem>(0x80), name.c_str(), type,
                                     nullptr, nullptr, 0);
        item->AddRef();
        // Stored before the file is opened, so TearDown releases the item even if that fails. A
        // failed item is still returned, but without a node.
        m_items.push_back(item);
        if (!item->Open(Cy_XString(path.c_str()), 0))
            return item;
        _xmlNode* root = item->GetDocument()->GetRootNode();
        // For type 21 this is only the start of a search: in kApplication it is TypeDefinition,
        // and the loop below moves on to Application. A root without child elements, such as
        // <Other/>, leaves the node null, and so does a search that finds no Application.
        item->SetNode(type == 11 ? root : (root != nullptr ? xmlFirstElementChild(root) : nullptr));
        while (type == 21 && item->GetNode() != nullptr &&
               xmlStrcmp(item->GetNode()->name, BAD_CAST "Application") != 0)
            item->SetNode(xmlNextElementSibling(item->GetNode()));
        return item;
    }
    // The error code travels in args.number. The default of -1 means that no load error is stored.
    CAdlSourceView* Open(CTiFileItem* item, int errorCode = -1)
    {
        // Builds the path from the item's name again, which works because Item wrote the file
        // under that name in the same folder.
        const std::filesystem::path path = scene.root / item->GetName();
        CDocument* document = m_templ->CreateNewDocument();
        CFrameWnd* frame = m_templ->CreateNewFrame(document, nullptr);
        if (frame == nullptr)
            return nullptr;
        document->SetPathName(CString::FromUtf8(path.c_str()).GetString(), FALSE);
        m_templ->InitialUpdateFrame(frame, document, TRUE);
        auto* view = dynamic_cast<CAdlSourceView*>(static_cast<CQDDocument*>(document)->GetView());
        if (view == nullptr)
            return nullptr;
        QDViewOpenArgs args;
        args.fileItem = item;
        args.number = errorCode;
        view->InitialiseView(args);
        return view;
    }
    static std::string Dom(CTiFileItem* item)
    {
        // Writes out the document in memory, not the file, so tests can see whether the view has
        // touched it.
        Cy_XString text;
        SaveDOM(item->GetDocument(), text);
        return text.GetString() ? text.GetString() : "";
    }
    static std::string CaretLineText(CLumcodeedit& edit) { return edit.GetLine(edit.GetCaretLine()).ToUtf8(); }

    lumide::views::tests::ViewsScene scene;
    RecordingViewHost host;
    RecordingSourceSite site;
    CMultiDocTemplate* m_templ = nullptr;
    std::vector<CTiFileItem*> m_items;
};

}  // namespace AdlSourceViewTest_ns

using namespace AdlSourceViewTest_ns;

TEST_F(AdlSourceViewSuite, OpeningShowsTheDocumentAndOwnsTheTree)
{
    CTiFileItem* item = Item("start.jadl", kApplication, 21);
    // The document was edited since it was read: the view shows the edit.
    xmlSetProp(item->GetNode(), BAD_CAST "edited", BAD_CAST "1");
    // Opened only after the attribute was set. The file on disk does not have it, so finding it in
    // the editor shows where the text came from.
    CAdlSourceView* view = Open(item);
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    EXPECT_EQ(edit.GetTextUtf8(), Dom(item));
    EXPECT_NE(edit.GetTextUtf8().find("edited=\"1\""), std::string::npos);
    // Old children go before the new one is added, which leaves the source entry as the only
    // child.
    EXPECT_EQ(site.tree.calls, (std::vector<std::string>{"delete children", "add Source editor opened 21"}));
    // The item points back to its view while the view is open; the closing test checks that this
    // link is cleared.
    EXPECT_EQ(item->GetSourceView(), view);
    EXPECT_EQ(view->GetItemType(), 21);
    EXPECT_EQ(edit.GetLexer(), 5);
    // Filling the editor must not count as an edit: there is nothing to undo and nothing to save.
    EXPECT_FALSE(edit.CanUndo());
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(view->SendMessage(1503, 0, 0), 0);
    // A single space is enough to make the view modified, and message 1503 changes its answer
    // along with IsModified.
    edit.InsertText(0, u" ");
    EXPECT_TRUE(view->IsModified());
    EXPECT_EQ(view->SendMessage(1503, 0, 0), 1);
}

TEST_F(AdlSourceViewSuite, TheStoredLoadErrorIsPointedAt)
{
    struct Row {
        int type;
        std::string body;
        int code;
        const char* caretLine;  // a text the caret's line holds; "" the first line
        bool marked;
        std::string output;
    };
    // Code 1 leads to the Application line and code 0 to the TypeDefinition line, neither with any
    // output. At -1 the root's name decides: type 21 expects ADL and type 11 GlobalVariables. A
    // wrong root marks a line and reports the missing tag, while a right one does neither.
    const Row rows[] = {
        {21, kApplication, 1, "<Application", true, ""},
        {21, kApplication, 0, "<TypeDefinition", true, ""},
        {21, kApplication, -1, "", false, ""},
        {11, "<?xml version=\"1.0\"?>\n<Other/>\n", -1, "", true, "<GlobalVariables> tag  not found : \"%s\""},
        {21, "<?xml version=\"1.0\"?>\n<Other/>\n", -1, "", true, "<ADL> tag  not found : \"%s\""},
        {11, "<?xml version=\"1.0\"?>\n<GlobalVariables/>\n", -1, "", false, ""},
    };
    int index = 0;
    for (const Row& row : rows) {
        // All rows share one site, so the last row's line has to go first.
        site.output.clear();
        // Every row gets its own name, f0.jadl, f1.jadl and so on, because the earlier views stay
        // open until TearDown.
        const std::string name = "f" + std::to_string(index++) + (row.type == 11 ? ".xml" : ".jadl");
        CAdlSourceView* view = Open(Item(name, row.body, row.type), row.code);
        ASSERT_NE(view, nullptr);
        CLumcodeedit& edit = *view->GetEditor(0);
        // An empty text is found in any line, so such a row has nothing to check here.
        if (row.caretLine[0] != '\0')
            EXPECT_NE(CaretLineText(edit).find(row.caretLine), std::string::npos) << row.code;
        // Stays -1 when no line has the marker. Otherwise it holds the last marked line, which
        // must also be the caret's line, so the user is taken to the error that is marked.
        int marked = -1;
        for (int line = 0; line < edit.GetLineCount(); ++line)
            if (edit.HasMarker(line, codeedit::kMarkerErrorLine))
                marked = line;
        EXPECT_EQ(marked >= 0, row.marked) << name;
        if (row.marked)
            EXPECT_EQ(marked, edit.GetCaretLine()) << name;
        // The table cannot know the temporary folder, so %s is replaced with the full path here:
        // the fifth row expects its line to end in the quoted path of f4.jadl.
        std::string expected = row.output;
        if (const size_t at = expected.find("%s"); at != std::string::npos)
            expected.replace(at, 2, (scene.root / name).string());
        // A row without expected text requires an empty output, not one empty line.
        EXPECT_EQ(site.output, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected})
            << name;
    }
}

// Text that is not well-formed is refused with the parser's word and
// changes nothing; well-formed text becomes the document, saved through
// the file item.
TEST_F(AdlSourceViewSuite, SavingParsesTheTextBackIntoTheDocument)
{
    CTiFileItem* item = Item("start.jadl", kApplication, 21);
    CAdlSourceView* view = Open(item);
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    const std::string before = Dom(item);
    const CString path = view->GetFilePath();
    // The Application element is never closed, so the parser has to refuse the text.
    edit.SetTextUtf8("<ADL>\n<Application id=\"app\">\n</ADL>\n");
    edit.InsertText(0, u" ");
    // Prepared before the save, because the message box comes up inside SaveToFile.
    plat::headless::AnswerMessageBox(IDOK);
    EXPECT_FALSE(view->SaveToFile(path, TRUE));
    const auto boxes = plat::headless::MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    const std::string box = CString(boxes[0].text.c_str()).ToUtf8();
    // rfind with position 0 tests whether the box starts with this text. The parser's own wording
    // follows and is not fixed here, beyond naming a line.
    EXPECT_EQ(box.rfind("Fail to load xml.\n\"" + path.ToUtf8() + "\"\n", 0), 0u) << box;
    EXPECT_NE(box.find(" [on line "), std::string::npos) << box;
    EXPECT_EQ(CString(boxes[0].caption.c_str()).ToUtf8(), "Error");
    EXPECT_EQ(boxes[0].type, 16u);
    // A refused save leaves three things as they were: the document, the modified state, so that
    // the text can still be corrected and saved, and the host, which is not asked to save the
    // item.
    EXPECT_EQ(Dom(item), before);
    EXPECT_TRUE(view->IsModified());
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "save item"), 0);

    edit.SetTextUtf8("<ADL>\n<Application id=\"app2\"/>\n</ADL>\n");
    EXPECT_TRUE(view->SaveToFile(path, TRUE));
    // The count covers both attempts, so 1 means that only the second one reached the host.
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "save item"), 1);
    // The save replaces the document, so the item's node has to be found again in the new one. It
    // must be Application and not the root.
    ASSERT_NE(item->GetNode(), nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(item->GetNode()->name), "Application");
    EXPECT_NE(Dom(item).find("app2"), std::string::npos);
    EXPECT_FALSE(view->IsModified());
}

TEST_F(AdlSourceViewSuite, GlobalVariablesTakeTheRootAsTheirNode)
{
    CTiFileItem* item = Item("globals.xml", "<GlobalVariables/>", 11);
    CAdlSourceView* view = Open(item);
    ASSERT_NE(view, nullptr);
    view->GetEditor(0)->SetTextUtf8("<GlobalVariables><Dataset id=\"ds\"/></GlobalVariables>");
    EXPECT_TRUE(view->SaveToFile(view->GetFilePath(), TRUE));
    // For type 11 the node is the root itself. Comparing it with the current root shows that the
    // item does not still point into the replaced document.
    EXPECT_EQ(item->GetNode(), item->GetDocument()->GetRootNode());
}

TEST_F(AdlSourceViewSuite, ClosingDropsUnsavedTextAndRebuildsTheTree)
{
    CTiFileItem* item = Item("start.jadl", kApplication, 21);
    CAdlSourceView* view = Open(item);
    ASSERT_NE(view, nullptr);
    const std::string before = Dom(item);
    // A well-formed comment, so the text is lost because the view is closed and not because the
    // parser refuses it.
    view->GetEditor(0)->InsertText(0, u"<!-- dropped -->");
    EXPECT_TRUE(view->IsModified());
    // Clears what opening recorded, so the checks below see the calls of the close alone.
    site.tree.calls.clear();
    host.calls.clear();
    // No answer to a message box is prepared: the close is expected to succeed with unsaved text
    // present.
    EXPECT_TRUE(view->OnCloseView());
    EXPECT_EQ(Dom(item), before);
    EXPECT_EQ(item->GetSourceView(), nullptr);
    // The source child is removed and none is added here. The host's single "refresh" then stands
    // for the rebuilt tree.
    EXPECT_EQ(site.tree.calls, std::vector<std::string>{"delete children"});
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "refresh"), 1);
    EXPECT_FALSE(view->IsModified());
}

TEST_F(AdlSourceViewSuite, PrintTitlesNameTheSource)
{
    // Both views stay open together, so each print command must use the title of the view it was
    // sent to.
    CAdlSourceView* application = Open(Item("start.jadl", kApplication, 21));
    CAdlSourceView* globals = Open(Item("globals.xml", "<GlobalVariables/>", 11));
    ASSERT_NE(application, nullptr);
    ASSERT_NE(globals, nullptr);
    application->OnCmdMsg(57607, CN_COMMAND, nullptr, nullptr);
    globals->OnCmdMsg(57607, CN_COMMAND, nullptr, nullptr);
    // The wording depends on the item's type: 21 gives "ADL Source" and 11 "Globalvariables
    // Source", each after the full path and a single colon, in the order of the two commands.
    EXPECT_EQ(site.printed, (std::vector<std::string>{(scene.root / "start.jadl").string() + " : ADL Source",
                                                      (scene.root / "globals.xml").string() +
                                                          " : Globalvariables Source"}));
}
