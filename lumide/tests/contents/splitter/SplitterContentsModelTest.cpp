// The splitter contents model over a real Splitter of a design form: the
// copy and its default format, item names and new item elements, the
// items page's selection, deletes and edits, the format tabs' commands
// and the Source page's round trip and refusals.
#include "tests/contents/ContentsTestHost.h"
#include "tests/formdesigner/view/FormViewTreeScene.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumide/contents/core/ContentsXml_p.h"
#include "lumide/contents/core/SaveXmlDocText.h"
#include "lumide/contents/core/splitter/SplitterContentsModel.h"
#include "lumide/contents/ui/DlgEditItems.h"
#include "lumide/resources/ContentsEditorResources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace contents_test {

using lumide::contents::SplitterContentsModel;

// A single Splitter is enough, because the items and formats under test come from the text handed
// to Open, not from the form.
constexpr char kSplitterLayout[] =
    "    <Layout>\n"
    "      <Splitter id=\"Splitter00\" left=\"10\" top=\"10\" width=\"200\" height=\"8\"/>\n"
    "    </Layout>\n";

// Owns the parsed document and the model under test, and keeps the host that records the model's
// message boxes and questions. A test calls Open with a Formats text and then drives the model
// directly, with no window unless it makes one itself.
class SplitterContentsModelTest : public form_design_view_test::FormViewTreeFixture {
protected:
    std::string FormText() const override { return form_design_view_test::FormWith("FDL", "1.5", kSplitterLayout); }
    // The model was built on the scene's globals and a component of the form, so it goes first,
    // then the document, and the base takes the form down last.
    void TearDown() override
    {
        model.reset();
        doc.reset();
        form_design_view_test::FormViewTreeFixture::TearDown();
    }

    // A model opened on the Formats text (the component's formatid given).
    SplitterContentsModel& Open(const std::string& formats, const std::string& formatId = "default",
                                bool readOnly = false)
    {
        // Blank text nodes are dropped while parsing, so the indentation in the expected texts
        // comes from saving and not from the input.
        doc.reset(xmlReadMemory(formats.c_str(), int(formats.size()), "f.xml", nullptr, XML_PARSE_NOBLANKS));
        EXPECT_NE(doc, nullptr);
        // This replaces the model of an earlier Open, so a reference returned by that call must
        // not be used any more.
        model = std::make_unique<SplitterContentsModel>(contents, scene->Global(),
                                                        form->GetObjectByIDList(Cy_XString("Splitter00")));
        EXPECT_TRUE(model->LoadContents(xmlDocGetRootElement(doc.get())));
        // The format id and the read-only flag are given before Open, which chooses the format to
        // show and may add a default one.
        model->SetFormatId(formatId);
        model->SetReadOnly(readOnly);
        model->Open();
        return *model;
    }
    // Saves the model's own tree rather than the document parsed in Open, so the tests see what
    // the edits have done to it.
    std::string Text() const { return lumide::contents::SaveXmlDocText(model->Root()); }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < model->ItemCount(); ++i)
            names.push_back(model->ItemName(i));
        return names;
    }

    // Declared before the model, which is constructed with it, so that it is also destroyed after
    // the model.
    TestHost contents;
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc{nullptr, xmlFreeDoc};
    std::unique_ptr<SplitterContentsModel> model;
};

// The two items carry different attributes, so a round trip or a copy that mixed them up would
// show. The container has the id "items", the same as the one the model makes itself.
constexpr char kTwoItems[] =
    "<Formats><Format id=\"default\"><SplitterItems id=\"items\">"
    "<SplitterItem id=\"a\" componentid=\"Button00\" bindtype=\"resize\" style=\"\"/>"
    "<SplitterItem id=\"b\" offset=\"4\" style=\"\"/>"
    "</SplitterItems></Format></Formats>";

TEST_F(SplitterContentsModelTest, EmptyContentsGetADefaultFormatWithNoItems)
{
    // The component names no format here, and the contents hold none, so Open makes one called
    // "default". ContentsText already gives the saved document although nothing has been edited or
    // finished.
    SplitterContentsModel& m = Open("<Formats/>", "");
    EXPECT_EQ(Text(), "<Formats>\n  <Format id=\"default\"/>\n</Formats>");
    EXPECT_EQ(m.ContentsText(), Text());
    EXPECT_EQ(m.Tabs(), (std::vector<std::string>{"default", "+"}));
    EXPECT_EQ(m.SelectedTab(), 0);
    EXPECT_EQ(m.ItemCount(), 0);
}

TEST_F(SplitterContentsModelTest, NewItemsTakeTheSmallestFreeNumberAndWriteOnlyWhatDiffers)
{
    SplitterContentsModel& m = Open("<Formats/>");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m.AddItem(), i);
    EXPECT_EQ(Names(), (std::vector<std::string>{"item00", "item01", "item02"}));
    // Removing row 1 frees the number 01. The next item takes that number but is still appended,
    // so AddItem answers index 2 and the names run item00, item02, item01.
    m.SelectItem(1);
    m.DeleteSelectedItem();
    EXPECT_EQ(m.AddItem(), 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"item00", "item02", "item01"}));
    // The container is made once, with the first item; each element holds
    // its id, the rows off their defaults and an empty style.
    _xmlNode* format = xmlFirstElementChild(m.Root());
    _xmlNode* items = xmlFirstElementChild(format);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(lumide::contents::SaveXmlDocText(format),
              "<Format id=\"default\">\n"
              "  <SplitterItems id=\"items\">\n"
              "    <SplitterItem id=\"item00\" bindtype=\"move\" position=\"leftortop\" offset=\"0\" style=\"\"/>\n"
              "    <SplitterItem id=\"item02\" bindtype=\"move\" position=\"leftortop\" offset=\"0\" style=\"\"/>\n"
              "    <SplitterItem id=\"item01\" bindtype=\"move\" position=\"leftortop\" offset=\"0\" style=\"\"/>\n"
              "  </SplitterItems>\n"
              "</Format>");
}

TEST_F(SplitterContentsModelTest, ItemsLoadFromTheFormatsFirstChildWhateverItsName)
{
    // The container is found by its place under the format, so an element called Other serves as
    // well as SplitterItems. The offset is read from the item object to show that attributes were
    // loaded and not just the id.
    SplitterContentsModel& m =
        Open("<Formats><Format id=\"default\"><Other><SplitterItem id=\"x\" offset=\"3\"/></Other></Format></Formats>");
    ASSERT_EQ(Names(), (std::vector<std::string>{"x"}));
    Cy_Variant offset;
    ASSERT_GE(m.Item(0)->GetProperty(Cy_XString("offset"), offset), 0);
    EXPECT_EQ(std::string(offset.ToString().GetString()), "3");
}

// Deleting picks the next row, the previous for the last one, none for
// the only one; the element of the deleted row goes with it.
TEST_F(SplitterContentsModelTest, DeletingMovesTheSelection)
{
    // The number of items, the row deleted, the selection expected afterwards and the ids left in
    // the document. With three items and row 1 deleted the index stays 1 but now means item02;
    // with row 2 deleted it drops to 1, and with the single item gone it is -1.
    const struct {
        int count;
        int deleted;
        int selected;
        const char* remaining;
    } rows[] = {{3, 1, 1, "item00 item02"}, {3, 2, 1, "item00 item01"}, {1, 0, -1, ""}};
    for (const auto& row : rows) {
        SplitterContentsModel& m = Open("<Formats/>");
        for (int i = 0; i < row.count; ++i)
            m.AddItem();
        m.SelectItem(row.deleted);
        m.DeleteSelectedItem();
        EXPECT_EQ(m.SelectedItem(), row.selected) << row.count << "/" << row.deleted;
        std::string names;
        // Walks from the root to the format, its container and the first item.
        // xmlFirstElementChild answers null for null, so the chain also ends quietly when no item
        // is left.
        for (_xmlNode* e = xmlFirstElementChild(xmlFirstElementChild(xmlFirstElementChild(m.Root()))); e;
             e = xmlNextElementSibling(e))
            names += (names.empty() ? "" : " ") + lumide::contents::xml::Attr(e, "id");
        EXPECT_EQ(names, row.remaining);
        EXPECT_EQ(m.SelectedElement() != nullptr, row.selected >= 0);
    }
}

TEST_F(SplitterContentsModelTest, GridEditsGoToTheFirstElementOfTheIdAndKeepDefaults)
{
    // Two elements share the id "a" on purpose: an edit of row 0 must reach the first of them and
    // leave the second, with its offset of 2, alone.
    SplitterContentsModel& m = Open(
        "<Formats><Format id=\"default\"><SplitterItems id=\"items\">"
        "<SplitterItem id=\"a\" offset=\"1\"/><SplitterItem id=\"a\" offset=\"2\"/><SplitterItem id=\"b\"/>"
        "</SplitterItems></Format></Formats>");
    EXPECT_FALSE(m.ApplyItemValue("offset", "5"));  // no item selected
    m.SelectItem(0);
    EXPECT_TRUE(m.ApplyItemValue("offset", "5"));
    // A value equal to the class default is written all the same.
    EXPECT_TRUE(m.ApplyItemValue("bindtype", "move"));
    // The rename finds its element by the old id and takes the first match, so one of the two "a"
    // elements stays as it was.
    m.RenameSelectedItem("c");
    EXPECT_EQ(lumide::contents::SaveXmlDocText(xmlFirstElementChild(xmlFirstElementChild(m.Root()))),
              "<SplitterItems id=\"items\">\n"
              "  <SplitterItem id=\"c\" offset=\"5\" bindtype=\"move\"/>\n"
              "  <SplitterItem id=\"a\" offset=\"2\"/>\n"
              "  <SplitterItem id=\"b\"/>\n"
              "</SplitterItems>");
}

TEST_F(SplitterContentsModelTest, ARowNoElementNamesReceivesNoChanges)
{
    SplitterContentsModel& m = Open(kTwoItems);
    m.SelectItem(0);
    ASSERT_NE(m.SelectedElement(), nullptr);
    m.RenameSelectedItem("z");  // the element follows the row
    // The element of "b" goes behind the list's back.
    _xmlNode* b = xmlNextElementSibling(xmlFirstElementChild(xmlFirstElementChild(xmlFirstElementChild(m.Root()))));
    // The attribute is changed directly in the tree, so the row is still called "b" while no
    // element has that id any longer.
    lumide::contents::xml::SetAttr(b, "id", "other");
    m.SelectItem(1);
    EXPECT_EQ(m.SelectedElement(), nullptr);
    const std::string before = Text();
    // The answer is true because a row is selected, even though there is no element to write to. A
    // true result therefore does not prove that the document changed; the text compared below does
    // that.
    EXPECT_TRUE(m.ApplyItemValue("offset", "9"));
    EXPECT_EQ(Text(), before);
}

TEST_F(SplitterContentsModelTest, FormatTabsAddCopyRenameAndDelete)
{
    SplitterContentsModel& m = Open(kTwoItems);
    EXPECT_EQ(m.Tabs(), (std::vector<std::string>{"default", "+"}));
    EXPECT_FALSE(m.CanDeleteFormat());
    EXPECT_FALSE(m.PrepareFormatMenu(1));  // no menu on "+"
    // Tab 1 is the "+" at this point. Choosing it adds a format under the first free name and
    // makes it current, so the list shows its items: none.
    m.ChooseTab(1);
    EXPECT_EQ(m.Tabs(), (std::vector<std::string>{"default", "format00", "+"}));
    EXPECT_EQ(m.CurrentFormat(), "format00");
    EXPECT_EQ(m.SelectedTab(), 1);
    EXPECT_EQ(m.ItemCount(), 0);
    // The new format took place 1 and pushed "+" to 2, so the index of "+" has to be worked out
    // again after each format added.
    m.ChooseTab(2);
    EXPECT_EQ(m.CurrentFormat(), "format01");
    // No item container until the first item.
    EXPECT_EQ(lumide::contents::SaveXmlDocText(xmlLastElementChild(m.Root())), "<Format id=\"format01\"/>");

    // Preparing the menu on tab 0 goes before the copy, because format01 is current and empty at
    // this point. The copy must hold "a" and "b", which come from the default format.
    ASSERT_TRUE(m.PrepareFormatMenu(0));
    m.CopyAndAddFormat();
    EXPECT_EQ(m.CurrentFormat(), "format02");
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));

    // Each name with the text RenameFormat returns and the entry the host records. A null marks a
    // name whose refusal is checked by its prefix alone. The first row shows that a format's own
    // present name counts as taken.
    const struct {
        const char* name;
        const char* refusal;
        const char* box;
    } renames[] = {
        {"format02", "ID 'format02' is already exist.", "Error/16: ID 'format02' is already exist."},
        {"", "ID is empty. Enter ID.", "Warning/48: ID is empty. Enter ID."},
        {"1a", nullptr, nullptr},
    };
    for (const auto& row : renames) {
        // Cleared for each row, so that the count of one below belongs to this rename.
        contents.boxes.clear();
        const std::string refused = m.RenameFormat(row.name);
        EXPECT_FALSE(refused.empty()) << row.name;
        ASSERT_EQ(contents.boxes.size(), 1u) << row.name;
        if (row.refusal) {
            EXPECT_EQ(refused, row.refusal);
            EXPECT_EQ(contents.boxes[0], row.box);
        } else {
            // rfind with position 0 matches at the start only, so this is a test for the prefix.
            EXPECT_EQ(contents.boxes[0].rfind("Error/16: ", 0), 0u) << contents.boxes[0];
        }
        EXPECT_EQ(m.CurrentFormat(), "format02");
    }
    // An empty answer means the rename was done. The tab keeps its place: "wide" stands where
    // format02 stood.
    EXPECT_EQ(m.RenameFormat("wide"), "");
    EXPECT_EQ(m.Tabs(), (std::vector<std::string>{"default", "format00", "format01", "wide", "+"}));

    // Another format than the component's goes without a question; the
    // component's asks, and Cancel keeps it.
    contents.questions.clear();
    // The format deleted is "wide", the current one. The component was opened with "default", so
    // "wide" is not in use, and the selection then falls back to the first tab.
    EXPECT_TRUE(m.DeleteFormat());
    EXPECT_TRUE(contents.questions.empty());
    EXPECT_EQ(m.CurrentFormat(), "default");
    EXPECT_EQ(m.SelectedTab(), 0);
    // Now "default" itself is current. Four tabs remain after the refusal: the three formats and
    // "+".
    EXPECT_FALSE(m.DeleteFormat());
    EXPECT_EQ(contents.questions, (std::vector<std::string>{"Confirm: This format is being used. Do you want to delete?"}));
    EXPECT_EQ(m.Tabs().size(), 4u);
}

TEST_F(SplitterContentsModelTest, ReadOnlyTabsSelectButShowTheSameItems)
{
    SplitterContentsModel& m = Open(
        "<Formats><Format id=\"default\"><SplitterItems><SplitterItem id=\"a\"/></SplitterItems></Format>"
        "<Format id=\"other\"/></Formats>",
        "default", true);
    // In read-only mode the tab selection and the current format part ways: tab 1 is marked, but
    // the items are still those of "default".
    m.ChooseTab(1);
    EXPECT_EQ(m.SelectedTab(), 1);
    EXPECT_EQ(m.CurrentFormat(), "default");
    EXPECT_EQ(Names(), (std::vector<std::string>{"a"}));
    // Tab 2 is "+", which adds nothing here, so the count stays at two formats and "+".
    m.ChooseTab(2);
    EXPECT_EQ(m.Tabs().size(), 3u);
    EXPECT_FALSE(m.PrepareFormatMenu(0));
    // The false says that the Source page is not showing. The text argument then plays no part,
    // and the result is the saved document.
    ASSERT_TRUE(m.Finish(false, ""));
    EXPECT_EQ(m.ContentsText(), Text());
}

TEST_F(SplitterContentsModelTest, SourceRoundTripAndRefusals)
{
    SplitterContentsModel& m = Open(kTwoItems);
    // Entering Source gives the text to edit and empties the item list. The items come back when
    // LeaveSource has parsed the text, even if it was not changed.
    const std::string shown = m.EnterSource();
    EXPECT_EQ(m.ItemCount(), 0);
    ASSERT_TRUE(m.LeaveSource(shown));
    EXPECT_EQ(Text(), shown);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));

    // Malformed, or deeper than a form definition: the parser's message,
    // and the document stays.
    std::string deep;
    // This text is well formed, with 300 elements opened and 300 closed, so its depth is the one
    // thing that can be refused.
    for (int i = 0; i < 300; ++i)
        deep += "<a>";
    for (int i = 0; i < 300; ++i)
        deep += "</a>";
    for (const std::string& bad : {std::string("<Formats><Format></Formats>"), deep}) {
        contents.boxes.clear();
        EXPECT_FALSE(m.LeaveSource(bad));
        ASSERT_EQ(contents.boxes.size(), 1u);
        EXPECT_EQ(contents.boxes[0].rfind("Error/16: ", 0), 0u);
        // Longer than the prefix alone, so the box must carry a message. The wording is left open
        // because it is the parser's.
        EXPECT_GT(contents.boxes[0].size(), std::string("Error/16: ").size());
        EXPECT_EQ(Text(), shown);
        // OK on the Source page parses the text too and refuses what a page change refuses. It
        // comes after the box checks, so a box of its own cannot upset the count.
        EXPECT_FALSE(m.Finish(true, bad));
    }

    // OK on Source hands back the editor's bytes as they are.
    const std::string typed = "<Formats>  <Format id=\"x\"/></Formats>";
    // The two blanks between the tags would not survive parsing and saving, so equal text shows
    // that the editor's own text was handed back.
    ASSERT_TRUE(m.Finish(true, typed));
    EXPECT_EQ(m.ContentsText(), typed);
}

TEST_F(SplitterContentsModelTest, WithoutAFormatNoItemIsAdded)
{
    SplitterContentsModel& m = Open(kTwoItems);
    // Unlike Open, leaving Source does not add a default format to an empty Formats. Just the "+"
    // tab is left, and AddItem has no format to put an item in, so it answers -1 and writes
    // nothing.
    ASSERT_TRUE(m.LeaveSource("<Formats/>"));
    EXPECT_EQ(m.Tabs(), (std::vector<std::string>{"+"}));
    EXPECT_EQ(m.AddItem(), -1);
    EXPECT_EQ(Text(), "<Formats/>");
}

TEST_F(SplitterContentsModelTest, WithoutADocumentOkHandsBackNothing)
{
    // Built without the fixture's Open, which expects the contents to load. With no document there
    // is not even a "+" tab, in contrast to a document that merely has no formats, and the later
    // calls must still be harmless to make.
    SplitterContentsModel m(contents, scene->Global(), nullptr);
    EXPECT_FALSE(m.LoadContents(nullptr));
    m.Open();
    EXPECT_TRUE(m.Tabs().empty());
    EXPECT_FALSE(m.Finish(false, ""));
    EXPECT_EQ(m.ContentsText(), "");
}

// The items page over the model: its list and grid, a middle row deleted
// through the list's Delete, a rename written into the element, the split
// bar's place and limits, Enter reaching the dialog above the page's tab.
TEST_F(SplitterContentsModelTest, TheItemsPageShowsDeletesAndRenames)
{
    SplitterContentsModel& m = Open("<Formats/>");
    for (int i = 0; i < 3; ++i)
        m.AddItem();
    // Selected before the page exists, so the page has to take its first selection from the model.
    m.SelectItem(1);
    // The page stands inside a tab, and the tab inside a dialog, the same chain of parents as in
    // the real editor.
    CWnd dialog, tab;
    ASSERT_TRUE(dialog.CreateEx(0, nullptr, u"Scene", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr));
    ASSERT_TRUE(tab.CreateEx(0, nullptr, u"Scene", WS_CHILD | WS_VISIBLE, 0, 0, 580, 380, dialog.GetSafeHwnd(), nullptr));
    CDlgEditItems page;
    // The model is set before Create, because the list and the grid are already filled when Create
    // returns.
    page.SetModel(&m);
    ASSERT_TRUE(page.Create(lumide::kIdItemsPage, &tab));
    EXPECT_EQ(page.m_wndList.GetCount(), 3);
    EXPECT_EQ(page.m_wndList.GetCurSel(), 1);
    EXPECT_EQ(page.m_wndGrid.m_pObject, m.Item(1));
    CRect grid, bar;
    page.m_wndGrid.GetWindowRect(&grid);
    page.m_wndSplit.GetWindowRect(&bar);
    // The bar sits between the list and the grid (its width is the bar's
    // own once it has its panes).
    EXPECT_EQ(bar.right, grid.left);

    // Delete on the list: the page drops the row, the item and its element.
    page.m_wndList.DeleteCurrentItem();
    EXPECT_EQ(Names(), (std::vector<std::string>{"item00", "item02"}));
    EXPECT_EQ(page.m_wndList.GetCount(), 2);
    EXPECT_EQ(page.m_wndList.GetCurSel(), 1);

    // A grid edit with nothing selected is refused.
    page.m_wndList.SetCurSel(-1);
    EXPECT_FALSE(page.ApplyItemValue(nullptr));

    page.m_wndList.SetCurSel(0);
    // SetCurSel does not notify the parent, so the message that a user's click would cause is sent
    // by hand. The grid follows the row on that message.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(lumide::kIdItemsList, LBN_SELCHANGE), LPARAM(page.m_wndList.GetSafeHwnd()));
    EXPECT_EQ(page.m_wndGrid.m_pObject, m.Item(0));
    // Plays the end of an edit in the list: the string is replaced, its row is selected again and
    // the message is sent. The message carries no values, so the page has to take the new name
    // from the list.
    page.m_wndList.DeleteString(0);
    page.m_wndList.InsertString(0, u"first");
    page.m_wndList.SetCurSel(0);
    page.SendMessage(kItemListRenamed, 0, 0);
    EXPECT_NE(Text().find("<SplitterItem id=\"first\""), std::string::npos) << Text();
    // Children go before their parents, because destroying a parent window takes its children
    // along.
    page.DestroyWindow();
    tab.DestroyWindow();
    dialog.DestroyWindow();
}

// An item class that names a row "id" still gets one id attribute, the
// item's name.
class IdRowItem : public Cy_Object {
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t get_id(Cy_Variant& out) const
    {
        out = Cy_Variant(Cy_XString("fromrow"));
        return 0;
    }
    int32_t set_id(const Cy_Variant&) { return 0; }
};

// The single row maps "id" to the getter and setter above. The macro at the end of the file ties
// this table to the class.
const _MAP_OBJPROP_INFO kIdRowRows[] = {CyPropRow<&IdRowItem::get_id, &IdRowItem::set_id>("id", 0)};

TEST(SplitterItemElement, AnIdRowWritesNoSecondId)
{
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(xmlNewDoc(BAD_CAST "1.0"), xmlFreeDoc);
    _xmlNode* element = xmlNewDocNode(doc.get(), nullptr, BAD_CAST "SplitterItem", nullptr);
    // Once the element is the root, the document owns it and frees it, so it needs no owner of its
    // own.
    xmlDocSetRootElement(doc.get(), element);
    Cy_ObjectPtrT<IdRowItem> item(new IdRowItem());
    lumide::contents::WriteSplitterItemElement(element, item.Get(), "item00");
    // The name passed in wins over the row's "fromrow", and the empty style is written although
    // this class's own table has no such row.
    EXPECT_EQ(lumide::contents::SaveXmlDocText(element), "<SplitterItem id=\"item00\" style=\"\"/>");
}

}  // namespace contents_test

// Stands outside the namespace, hence the qualified names. The empty span says that the class adds
// no methods.
CY_IMPLEMENT_MEMBER_MAPS(contents_test::IdRowItem, Cy_Object, contents_test::kIdRowRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())
