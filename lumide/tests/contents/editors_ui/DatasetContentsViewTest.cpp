// The dataset contents view headless under a window standing for its host,
// over a real engine dataset: what the lists show (grey placeholders, BLOB
// cells decoded), the buttons' edits reaching the element and the host,
// the placeholder of an undefined cell while it is edited, copy and paste
// of whole rows, read-only, the Source tab with the frame's mode and a text
// that does not parse, and the pictures of both tabs.
#include "lumide/contents/ui/DatasetContentsView.h"

#include "lumide/resources/ContentsEditorResources.h"

#include "tests/TiBoxAnswer.h"
#include "tests/formdesigner/XmlNodeText.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumwidgets/Dataset/Cy_NormalDatasetObject.h"
#include "platform/window/Headless.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace dataset_view_test {

using lumide::contents::DatasetList;

// Row 0 has both cells, with "aGk=" being base64 for "hi". Row 1 has an empty Col for Column0 and
// no Col at all for b, so the tests can tell an empty value from an undefined one.
constexpr char kDataset[] =
    "<Dataset id=\"ds1\"><ColumnInfo>"
    "<ConstColumn id=\"ConstColumn0\" type=\"STRING\" size=\"30\" value=\"k\"/>"
    "<Column id=\"Column0\" type=\"STRING\" size=\"256\"/>"
    "<Column id=\"b\" type=\"BLOB\" size=\"256\"/>"
    "</ColumnInfo><Rows>"
    "<Row><Col id=\"Column0\">x</Col><Col id=\"b\">aGk=</Col></Row>"
    "<Row><Col id=\"Column0\"/></Row>"
    "</Rows></Dataset>";

// Stands in for the frame: it lends the view one undo group and records what the view asks for.
// The tests read steps and modes afterwards.
class Site : public DatasetViewSite {
public:
    CTiUndoItem* UndoGroup() override { return &group; }
    void CloseUndoStep() override
    {
        // The group's actions are dropped once the step is counted, so the next edit starts from
        // an empty group.
        ++steps;
        group.ClearActList();
    }
    void SetDatasetEditMode(int mode) override { modes.push_back(mode); }
    CTiUndoItem group;
    int steps = 0;
    std::vector<int> modes;
};

// The host window: logs the view's messages.
class HostWindow : public CWnd {
public:
    HostWindow() { CreateEx(0, nullptr, u"Host", WS_POPUP | WS_VISIBLE, 20, 20, 640, 560, nullptr, nullptr); }
    ~HostWindow() override
    {
        if (m_hWnd != nullptr)
            DestroyWindow();
    }
    std::vector<std::string> heard;

protected:
    // Logs by message and then passes it on, so the window still behaves as a normal CWnd. The tab
    // log carries wParam, the index of the tab now shown: "tab 1" for Source, "tab 0" for
    // Contents.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kDatasetApplied)
            heard.push_back("applied");
        else if (message == kDatasetTabChanged)
            heard.push_back("tab " + std::to_string(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Member order matters. The view is built from site, so site comes first. Destruction runs
// backwards, so item, engine and doc are gone before the view object is, which is why the
// destructor detaches the view by hand.
struct Scene {
    wizardharness::ImageListsForTest images;
    Site site;
    HostWindow host;
    CDatasetContentsView view{site};
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc{nullptr, xmlFreeDoc};
    Cy_ObjectPtrT<Cy_NormalDatasetObject> engine{new Cy_NormalDatasetObject(Cy_XString("ds1"))};
    CTiObject item;

    explicit Scene(const char* text = kDataset)
    {
        doc.reset(xmlReadMemory(text, int(std::strlen(text)), "ds.xml", nullptr, XML_PARSE_NOBLANKS));
        // The item points into the tree that doc owns. Whoever replaces doc must give the item a
        // new node first.
        item.SetNode(xmlDocGetRootElement(doc.get()));
        item.SetObject(engine.Get(), 0);
        view.CreateView(&host);
        view.MoveWindow(0, 0, 620, 540);
        view.ShowWindow(SW_SHOW);
        view.SetModeFlag(0);
        // EXPECT and not ASSERT, because a fatal gtest assertion returns from the function and
        // cannot be used in a constructor. A refused attach is reported and the test body still
        // runs.
        EXPECT_EQ(view.AttachObject(&item, 1), 1);
        wizardharness::Pump();
    }
    ~Scene()
    {
        // Must come before the members are destroyed: the view lets go of the item and its nodes
        // while they still exist. Its window then goes before the host window, its parent.
        view.ClearContents(1);
        view.DestroyWindow();
    }
    // Reads the XML tree and not the lists, so a test can tell an edit that reached the element
    // from one that merely changed the display.
    std::string Bytes() { return formdesigner_test::NodeText(xmlDocGetRootElement(doc.get())); }
    CTiReportControl& List(DatasetList list) { return *view.ListOf(list); }
    std::string Cell(DatasetList list, int row, int column)
    {
        CString text;
        List(list).GetCellData(row, column, text);
        return text.ToUtf8();
    }
    // Looks at the rows list alone, and uses the cell item without a null check, so row and column
    // must exist.
    COLORREF Colour(int row, int column) { return List(DatasetList::Rows).GetCellItem(row, column)->GetTextColor(); }
    // Sends the page what a real button sends its parent: the id and BN_CLICKED in wParam, the
    // button's handle in lParam. SendMessage returns after the handler has run; the pump then
    // delivers what the handler posted.
    void Click(int id)
    {
        (void)view.Page().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                                      LPARAM(view.Page().GetDlgItem(id)->GetSafeHwnd()));
        wizardharness::Pump();
    }
    void Key(UINT key)
    {
        plat::headless::KeyDown(key);
        plat::headless::KeyUp(key);
        wizardharness::PumpPreTranslated();
    }
    void Ctrl(UINT key)
    {
        plat::headless::KeyDown(VK_CONTROL);
        Key(key);
        plat::headless::KeyUp(VK_CONTROL);
        wizardharness::PumpPreTranslated();
    }
};

using DatasetContentsView = wizardharness::WizardTest;

TEST_F(DatasetContentsView, ShowsTheDatasetWithGreyPlaceholdersAndDecodedBlobs)
{
    Scene scene;
    CQdTabCtrl& tabs = scene.view.Tabs();
    ASSERT_EQ(tabs.GetItemCount(), 2);
    EXPECT_EQ(tabs.GetViewCaption(0).ToUtf8(), "Contents");
    EXPECT_EQ(tabs.GetViewCaption(1).ToUtf8(), "Source");
    // The columns of this list follow id, type, size, value, so index 3 is the value. In the
    // columns list below, row 1 is b and index 1 its type.
    EXPECT_EQ(scene.Cell(DatasetList::Const, 0, 3), "k");
    EXPECT_EQ(scene.Cell(DatasetList::Columns, 1, 1), "BLOB");
    // The third case is the empty Col: shown as nothing, in black. The fourth has no Col, and that
    // is what brings the grey placeholder. The constant column takes no place here, so index 0 is
    // Column0 and index 1 is b.
    const struct {
        int row, column;
        const char* shown;
        COLORREF colour;
    } cells[] = {
        {0, 0, "x", RGB(0, 0, 0)},
        {0, 1, "hi", RGB(0, 0, 0)},
        {1, 0, "", RGB(0, 0, 0)},
        {1, 1, "[Undefined]", RGB(100, 100, 100)},
    };
    for (const auto& cell : cells) {
        EXPECT_EQ(scene.Cell(DatasetList::Rows, cell.row, cell.column), cell.shown) << cell.row << "," << cell.column;
        EXPECT_EQ(scene.Colour(cell.row, cell.column), cell.colour) << cell.row << "," << cell.column;
    }
    // An item without a normal dataset is refused; the dataset stays.
    CTiObject plain;
    EXPECT_EQ(scene.view.AttachObject(&plain, 1), 0);
    EXPECT_EQ(scene.view.GetTargetObject(), &scene.item);
    wizardharness::ExpectReferencePicture(scene.view.GetSafeHwnd(), "contents/dataset_view_contents");
}

TEST_F(DatasetContentsView, ButtonsEditTheElementAndTellTheHost)
{
    Scene scene;
    // The new id continues the numbering of Column0. No Row gets a Col for it, so the existing
    // rows show the placeholder in the new column.
    scene.Click(lumide::kIdDatasetAddColumn);
    CTiReportControl& rows = scene.List(DatasetList::Rows);
    ASSERT_EQ(rows.GetColCount(), 3);
    CString caption;
    rows.GetHeaderData(0, 2, caption);
    EXPECT_EQ(caption.ToUtf8(), "Column1");
    EXPECT_EQ(scene.Cell(DatasetList::Rows, 0, 2), "[Undefined]");
    EXPECT_EQ(scene.Cell(DatasetList::Columns, 2, 0), "Column1");
    // The whole log is compared, so a second message for the same click would fail too. One click
    // makes one closed undo step.
    EXPECT_EQ(scene.host.heard, std::vector<std::string>{"applied"});
    EXPECT_EQ(scene.site.steps, 1);

    scene.Click(lumide::kIdDatasetAddRow);
    EXPECT_EQ(rows.GetRowCount(), 3);
    // The row is appended and takes the focus: two rows before, so the new one has index 2.
    EXPECT_EQ(rows.GetFocusRow(), 2);
    scene.Click(lumide::kIdDatasetAddConst);
    EXPECT_EQ(scene.Cell(DatasetList::Const, 1, 0), "ConstColumn1");
    // The search text ends with the start of a Column tag, which proves the place as well as the
    // content: constant columns stay ahead of the ordinary ones.
    EXPECT_NE(scene.Bytes().find("<ConstColumn id=\"ConstColumn1\" type=\"STRING\" size=\"30\" value=\"\"/><Column"),
              std::string::npos)
        << scene.Bytes();

    // Deleting the columns empties the rows list and drops Rows.
    CTiReportControl& columns = scene.List(DatasetList::Columns);
    // Selects the three rows, Column0, b and the added Column1, so that one click deletes them
    // together.
    for (int r = 0; r < columns.GetRowCount(); ++r)
        columns.SetSelectedRowItems(r, TRUE);
    scene.Click(lumide::kIdDatasetDeleteColumns);
    EXPECT_EQ(rows.GetColCount(), 0);
    // The tag is searched without its closing bracket, so an empty <Rows/> left behind would be
    // found as well.
    EXPECT_EQ(scene.Bytes().find("<Rows"), std::string::npos) << scene.Bytes();
}

TEST_F(DatasetContentsView, AnUndefinedCellLosesItsPlaceholderWhileEdited)
{
    Scene scene;
    CTiReportControl& rows = scene.List(DatasetList::Rows);
    rows.SetFocus();
    // Row 1, column b: the cell that has no Col in the element.
    rows.SetCurCell(1, 1);
    // F2 opens the editor on the cell. The placeholder is display text; if it stayed, it would
    // become the start of the typed value.
    scene.Key(VK_F2);
    EXPECT_EQ(scene.Cell(DatasetList::Rows, 1, 1), "");
    EXPECT_EQ(scene.Colour(1, 1), RGB(0, 0, 0));
    // Ended without a value: the placeholder is back.
    scene.Key(VK_ESCAPE);
    wizardharness::PumpPreTranslated();
    EXPECT_EQ(scene.Cell(DatasetList::Rows, 1, 1), "[Undefined]");
    EXPECT_EQ(scene.Colour(1, 1), RGB(100, 100, 100));

    // Typed: a Col at the end of the Row, the cell black.
    rows.SetFocus();
    // Cell (1, 1) is still current, so typing a character starts the edit without F2.
    plat::headless::Characters(u"v");
    wizardharness::PumpPreTranslated();
    scene.Key(VK_RETURN);
    wizardharness::PumpPreTranslated();
    EXPECT_EQ(scene.Cell(DatasetList::Rows, 1, 1), "v");
    EXPECT_EQ(scene.Colour(1, 1), RGB(0, 0, 0));
    // The BLOB cell is stored encoded: "v" is the byte 0x76, in base64 "dg==". The empty Col of
    // Column0 stays as it was, and the new Col follows it.
    EXPECT_NE(scene.Bytes().find("<Row><Col id=\"Column0\"/><Col id=\"b\">dg==</Col></Row>"), std::string::npos)
        << scene.Bytes();
}

TEST_F(DatasetContentsView, EnterAndEscapeInAListLeaveThePageUp)
{
    // The page is a dialog of its own: its default OK and Cancel would
    // end it and leave the view blank.
    Scene scene;
    CTiReportControl& columns = scene.List(DatasetList::Columns);
    // The key is pressed twice in a row, so a page that survives the first press and closes on the
    // second is caught too.
    for (UINT key : {VK_RETURN, VK_ESCAPE}) {
        columns.SetFocus();
        columns.SetCurCell(0, 1);
        scene.Key(key);
        scene.Key(key);
        EXPECT_TRUE(scene.view.Page().IsWindowVisible()) << key;
    }
}

TEST_F(DatasetContentsView, CopiedRowsPasteAsNewRowsAndReadOnlyOnlyCopies)
{
    Scene scene;
    CTiReportControl& rows = scene.List(DatasetList::Rows);
    rows.SetFocus();
    rows.SetSelectedRowItems(0, TRUE);
    rows.SetSelectedRowItems(1, TRUE);
    (void)scene.view.OnCmdMsg(57634, CN_COMMAND, nullptr, nullptr);
    // The command went in through OnCmdMsg, the way a frame routes its menu commands, so no menu
    // or accelerator is needed here. The clipboard text then carries its own marker name.
    const std::string copied = lumide::contents::DatasetClipboard::ClipboardText();
    EXPECT_NE(copied.find("QdDatasetClipBoard"), std::string::npos) << copied;
    rows.SetCurCell(1, 0);
    (void)scene.view.OnCmdMsg(57637, CN_COMMAND, nullptr, nullptr);
    // Two rows and two copied ones make four. With the current cell in row 1, the last row, the
    // first copy lands at index 2.
    EXPECT_EQ(rows.GetRowCount(), 4);
    EXPECT_EQ(scene.Cell(DatasetList::Rows, 2, 0), "x");
    // The BLOB cell reads "hi" again, so its value went through the clipboard without being
    // encoded twice or left encoded.
    EXPECT_EQ(scene.Cell(DatasetList::Rows, 2, 1), "hi");

    scene.view.SetReadOnly(1);
    for (int id : CDatasetContents::ButtonIds())
        EXPECT_FALSE(scene.view.Page().GetDlgItem(id)->IsWindowEnabled()) << id;
    // Taken after the paste, so it holds four rows. The two commands and the direct call of
    // DeleteInPane below must leave this text and the row count alone.
    const std::string before = scene.Bytes();
    rows.SetFocus();
    rows.SetSelectedRowItems(3, FALSE);
    (void)scene.view.OnCmdMsg(57635, CN_COMMAND, nullptr, nullptr);
    (void)scene.view.OnCmdMsg(57637, CN_COMMAND, nullptr, nullptr);
    scene.view.DeleteInPane(&rows);
    EXPECT_EQ(scene.Bytes(), before);
    EXPECT_EQ(rows.GetRowCount(), 4);
    // Copy still works.
    rows.RemoveSelectedItemAll();
    rows.SetSelectedRowItems(0, FALSE);
    (void)scene.view.OnCmdMsg(57634, CN_COMMAND, nullptr, nullptr);
    const std::string one = lumide::contents::DatasetClipboard::ClipboardText();
    EXPECT_NE(one.find("<Row>"), std::string::npos) << one;
    // The second search starts one character after the first hit. Finding nothing there means
    // exactly one row was copied.
    EXPECT_EQ(one.find("<Row>", one.find("<Row>") + 1), std::string::npos) << one;
}

TEST_F(DatasetContentsView, ComingBackAfterAnUndoElsewhereShowsTheElementAsItIs)
{
    Scene scene;
    CTiReportControl& rows = scene.List(DatasetList::Rows);
    // Focus goes to the host first, so the click really brings it back to the list, which is when
    // the view has to catch up with the element. The clock moves on a second to keep two clicks at
    // one spot from counting as a double click. GetWindowRect gives the screen coordinates that
    // Click is fed with.
    const auto clickRows = [&] {
        scene.host.SetFocus();
        wizardharness::Pump();
        CRect place;
        rows.GetWindowRect(&place);
        plat::headless::AdvanceClock(1000);
        plat::headless::Click(place.left + 60, place.bottom - 10);
        wizardharness::PumpPreTranslated();
    };
    // Changed in place: a row more.
    _xmlNode* rowsElement = xmlLastElementChild(xmlDocGetRootElement(scene.doc.get()));
    // The inner call returns the new Row, which becomes the parent of the new Col. The next line
    // finds that Col again as the last child of the last Row and gives it the id that ties it to
    // Column0.
    xmlNewTextChild(xmlNewChild(rowsElement, nullptr, BAD_CAST "Row", nullptr), nullptr, BAD_CAST "Col", BAD_CAST "y");
    xmlSetProp(xmlLastElementChild(xmlLastElementChild(rowsElement)), BAD_CAST "id", BAD_CAST "Column0");
    clickRows();
    ASSERT_EQ(rows.GetRowCount(), 3);
    EXPECT_EQ(scene.Cell(DatasetList::Rows, 2, 0), "y");

    // Replaced: the item holds another element, the old one gone.
    constexpr char kOther[] = "<Dataset id=\"ds1\"><ColumnInfo><Column id=\"only\" type=\"STRING\" size=\"9\"/>"
                              "</ColumnInfo></Dataset>";
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> other(
        xmlReadMemory(kOther, int(std::strlen(kOther)), "o.xml", nullptr, XML_PARSE_NOBLANKS), xmlFreeDoc);
    // The item gets its new node before the old document is freed. After that, nodes the view took
    // from the old document are dangling, so the refresh has to start from the item.
    scene.item.SetNode(xmlDocGetRootElement(other.get()));
    scene.doc.reset();
    clickRows();
    EXPECT_EQ(scene.Cell(DatasetList::Columns, 0, 0), "only");
    // The new element has no Rows at all, which gives an empty list and not the rows shown before.
    EXPECT_EQ(rows.GetRowCount(), 0);
    scene.view.ClearContents(0);
    // A local declared after scene would be freed before it. Moving the document into the scene
    // keeps the nodes alive until the scene's destructor has cleared the view.
    scene.doc = std::move(other);
}

TEST_F(DatasetContentsView, TheSourceTabFollowsTheFrameAndKeepsATextThatDoesNotParse)
{
    Scene scene;
    scene.view.ChangeTab(CDatasetContentsView::kSourceTab);
    EXPECT_EQ(scene.view.CurrentTab(), 1);
    // The frame is asked for one mode per tab change: this value for Source and 0x10000 on the way
    // back to Contents.
    EXPECT_EQ(scene.site.modes, std::vector<int>{0x10010});
    EXPECT_EQ(scene.host.heard, std::vector<std::string>{"tab 1"});
    const std::string shown = scene.view.SourceEditor().GetTextUtf8();
    // A find from the back limited to position 0 is a "starts with" test. The text begins with
    // ColumnInfo, so the Dataset tag itself is not shown for editing.
    EXPECT_EQ(shown.rfind("<ColumnInfo>", 0), 0u) << shown;
    wizardharness::Pump();
    wizardharness::ExpectReferencePicture(scene.view.GetSafeHwnd(), "contents/dataset_view_source");

    const std::string before = scene.Bytes();
    scene.view.SourceEditor().SetFocus();
    // Typed at the very start, the text becomes "<Rows<ColumnInfo>...", which cannot be parsed.
    scene.view.SourceEditor().SetCurrentPos(0);
    plat::headless::Characters(u"<Rows");
    wizardharness::PumpPreTranslated();
    TiBoxAnswer::ResetBoxes();
    // The answer is queued beforehand, because the box opens inside ChangeTab and that call does
    // not return until it is answered.
    TiBoxAnswer::AnswerBox(u"OK");
    scene.view.ChangeTab(CDatasetContentsView::kContentsTab);
    const auto boxes = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(CString(boxes[0].text.c_str()).ToUtf8().rfind("Fail to load xml.", 0), 0u);
    // The change was refused: the view stays on Source, and the element below is unchanged.
    EXPECT_EQ(scene.view.CurrentTab(), 1);
    EXPECT_EQ(scene.Bytes(), before);

    // A text that parses, applied with Yes, replaces the rows.
    scene.view.SourceEditor().SetTextUtf8("<Rows><Row><Col id=\"Column0\">n</Col></Row></Rows>");
    // The UTF-8 length puts the caret at the end of the text, where the typed blank leaves the XML
    // well formed.
    scene.view.SourceEditor().SetCurrentPos(int(scene.view.SourceEditor().GetTextUtf8().size()));
    plat::headless::Characters(u" ");
    wizardharness::PumpPreTranslated();
    TiBoxAnswer::AnswerBox(u"&Yes");
    scene.view.ChangeTab(CDatasetContentsView::kContentsTab);
    EXPECT_EQ(scene.view.CurrentTab(), 0);
    EXPECT_EQ(scene.site.modes.back(), 0x10000);
    EXPECT_EQ(scene.List(DatasetList::Rows).GetRowCount(), 1);
    EXPECT_EQ(scene.Cell(DatasetList::Rows, 0, 0), "n");
    // The text held Rows and no ColumnInfo, yet column b is still there with its placeholder: the
    // columns were kept and the rows alone replaced.
    EXPECT_EQ(scene.Cell(DatasetList::Rows, 0, 1), "[Undefined]");
}

// The view left while its Source tab shows a changed text (the dataset
// pane closed): a text that does not parse stays unless recovered, one
// that parses is applied, and either way the view is back on Contents.
TEST_F(DatasetContentsView, ApplyingTheSourceBeforeTheViewIsLeft)
{
    Scene scene;
    constexpr int kOfferRecovery = 0x200;
    TiBoxAnswer::ResetBoxes();
    // With Contents showing there is no text to apply: the call succeeds at once and asks nothing.
    EXPECT_EQ(scene.view.ApplyXmlSource(kOfferRecovery), 1) << "on Contents";
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());

    scene.view.ChangeTab(CDatasetContentsView::kSourceTab);
    const std::string last = scene.view.SourceEditor().GetTextUtf8();
    const std::string before = scene.Bytes();
    scene.view.SourceEditor().SetTextUtf8("<Rows");
    TiBoxAnswer::AnswerBox(u"&No");
    // No means 0: the caller must not leave the view yet. The broken text stays in the editor for
    // correction and the element is untouched.
    EXPECT_EQ(scene.view.ApplyXmlSource(kOfferRecovery), 0);
    auto boxes = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(CString(boxes[0].text.c_str()).ToUtf8(),
              "The problem was discovered from the 'ds1'. Do you want to recover?");
    EXPECT_EQ(scene.view.CurrentTab(), 1);
    EXPECT_EQ(scene.view.SourceEditor().GetTextUtf8(), "<Rows");
    EXPECT_EQ(scene.Bytes(), before);

    // Recovered: the last text back, Contents, the frame's mode and the
    // parent told.
    TiBoxAnswer::ResetBoxes();
    TiBoxAnswer::AnswerBox(u"&Yes");
    // Emptied so that the log below shows the recovery alone: one tab change and no "applied",
    // since recovering does not edit the element.
    scene.host.heard.clear();
    EXPECT_EQ(scene.view.ApplyXmlSource(kOfferRecovery), 1);
    EXPECT_EQ(scene.view.CurrentTab(), 0);
    EXPECT_EQ(scene.view.Tabs().GetCurSel(), 0);
    EXPECT_EQ(scene.view.SourceEditor().GetTextUtf8(), last);
    EXPECT_EQ(scene.site.modes.back(), 0x10000);
    EXPECT_EQ(scene.host.heard, std::vector<std::string>{"tab 0"});
    EXPECT_EQ(scene.Bytes(), before);

    // A text that parses, applied with Yes, is in the lists.
    scene.view.ChangeTab(CDatasetContentsView::kSourceTab);
    scene.view.SourceEditor().SetTextUtf8("<Rows><Row><Col id=\"Column0\">n</Col></Row></Rows>");
    TiBoxAnswer::ResetBoxes();
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(scene.view.ApplyXmlSource(kOfferRecovery), 1);
    boxes = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    // A text that parses brings a different question from the one about a broken text, so the
    // parse comes before the box.
    EXPECT_EQ(CString(boxes[0].text.c_str()).ToUtf8(), "'ds1' has been changed. Do you want to apply?");
    EXPECT_EQ(scene.view.CurrentTab(), 0);
    EXPECT_EQ(scene.List(DatasetList::Rows).GetRowCount(), 1);
    EXPECT_EQ(scene.Cell(DatasetList::Rows, 0, 0), "n");
}

}  // namespace dataset_view_test
