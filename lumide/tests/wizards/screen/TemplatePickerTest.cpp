// The screen template picker's model over the default catalogue and a user
// template file of the test's: the tree and its check states, the names the
// templates get, and what OK adds to each of the three targets, the rename
// prompt answered by a script.
#include "lumide/wizards/core/screen/TemplatePicker.h"

#include "lumide/wizards/core/layout/LayoutRowData.h"
#include "lumide/wizards/core/screen/ScreenDataFiles.h"
#include "tests/ModelTestSupport.h"
#include "tests/wizards/screen/RecordedMessages.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

using namespace lumide::wizards;
using wizard_test_support::RecordedMessages;

namespace TemplatePickerTest {

using Texts = std::vector<std::string>;

// The rename prompt as the user drives it: each entry typed in turn, the
// prompt asking the picker (message 4024) and staying open while the name
// is taken; an entry of "<cancel>" cancels.
class ScriptedPrompt : public TemplatePickerHost {
public:
    // The tests fill a picker from the catalogue and the user template file, check groups or
    // single templates, set one target and call Ok with a scripted prompt in place of the dialog.
    // Ok walks the checked templates in tree order, builds a prefixed name for each and adds it to
    // the target; for list targets a taken name goes to the prompt first. The prompt in turn asks
    // the picker whether each typed name is taken, so the answer depends on the target set at that
    // moment. A target has to be set before Ok and must live until it returns.
    explicit ScriptedPrompt(std::deque<std::string> typed) : m_typed(std::move(typed)) {}
    // Plays one prompt to its end. It gives true with the accepted name in entered, or false on a
    // cancel, with entered left as it was.
    bool PromptRename(TemplatePicker& picker, const CString& name, const CString& word, CString& entered) override
    {
        // Keeps the clashing name and the word passed with it, so a test can check how often and
        // for what the picker asked.
        asked.push_back(name.ToUtf8() + "/" + word.ToUtf8());
        while (!m_typed.empty()) {
            // Copied before the pop, which destroys the queue's own string.
            const std::string next = m_typed.front();
            m_typed.pop_front();
            if (next == "<cancel>")
                return false;
            // Counts the entries the picker turned down; the loop then goes on to the next one, as
            // an open dialog would.
            refused += picker.IsNameTaken(CString(next.c_str())) ? 1 : 0;
            if (!picker.IsNameTaken(CString(next.c_str()))) {
                entered = CString(next.c_str());
                return true;
            }
        }
        // A script that is too short fails the test and ends the prompt like a cancel, so an
        // unexpected question cannot loop forever.
        ADD_FAILURE() << "the prompt ran out of entries for " << name.ToUtf8();
        return false;
    }
    Texts asked;
    // Summed over all prompts of one Ok, not counted for each name.
    int refused = 0;

private:
    std::deque<std::string> m_typed;
};

class TemplatePickerModel : public model_test_support::ModelTest {
protected:
    // The base set-up comes first, because the write and the load below work on its data folder.
    // No catalogue file is written here, so the basic groups come from the built-in default.
    void SetUp() override
    {
        ModelTest::SetUp();
        // Both screens are called dup on purpose. The first has only a type; the second has no
        // type but a screen width and a layout size, which lets the tests tell the two apart and
        // see which width is used.
        Write("UserTemplate/lumetra_usertemplate.xml",
              "<UserTemplate><ScreenTemplate><Screen name=\"dup\" type=\"phone\"/>"
              "<Screen name=\"dup\" screenwidth=\"1280\" formlayoutwidth=\"640\" formlayoutheight=\"480\"/>"
              "</ScreenTemplate></UserTemplate>");
        picker.Load(OsDeviceCataloguePath(), UserTemplatePath());
    }
    // Finds a group by its caption, so tests do not depend on positions. An unknown caption fails
    // the test and falls back to 0.
    int Group(const char* caption) const
    {
        for (size_t g = 0; g < picker.Groups().size(); ++g)
            if (picker.Groups()[g].caption.ToUtf8() == caption)
                return static_cast<int>(g);
        ADD_FAILURE() << "no group " << caption;
        return 0;
    }
    // Gives the first row with that name. For the two dup templates this is row 0, so tests that
    // want the second one pass its index directly.
    int Row(const char* group, const char* name) const
    {
        const auto& rows = picker.Groups()[static_cast<size_t>(Group(group))].templates;
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r].cells[0].ToUtf8() == name)
                return static_cast<int>(r);
        ADD_FAILURE() << "no template " << name;
        return 0;
    }
    void Check(const char* group, const char* name) { picker.SetTemplateChecked(Group(group), Row(group, name), true); }

    TemplatePicker picker;
    // Belongs to the fixture, so it outlives the tables that the tests create on their stack.
    RecordedMessages messages;
};

TEST_F(TemplatePickerModel, TheTreeHoldsTheBasicGroupsThenTheUsersUnchecked)
{
    std::string header;
    // The brackets make the leading blanks of the captions visible; ZoomMin and ZoomMax have none.
    for (const ScreenColumn& column : TemplatePicker::Header())
        header += "[" + column.caption.ToUtf8() + "]" + std::to_string(column.width);
    EXPECT_EQ("[ Name]120[ Type]80[ ScreenWidth]80[ SizeOrientation]100[ AutoZoom]70[ZoomMin]80[ZoomMax]80"
              "[ SystemOS]80[ SystemLocale]90[ FormLayoutwidth]120[ FormLayoutheight]120",
              header);
    EXPECT_EQ(10, TemplatePicker::Header()[0].kind);
    Texts groups;
    for (const PickerGroup& group : picker.Groups()) {
        // Caption, number of templates and the expanded state go into one line, so a single
        // comparison covers the whole tree.
        groups.push_back(group.caption.ToUtf8() + " " + std::to_string(group.templates.size()) +
                         (group.expanded ? " expanded" : ""));
        EXPECT_EQ(kPickerUnchecked, group.check);
        for (const PickerTemplate& entry : group.templates)
            EXPECT_EQ(kPickerUnchecked, entry.check);
    }
    EXPECT_EQ((Texts{"Desktop 1", "Tablet 10", "Phone 10", "User Template 2 expanded"}), groups);
    // The width is empty as in the catalogue, while ZoomMin reads 100% although the catalogue row
    // has no such attribute.
    const ScreenRow& tabletL = picker.Groups()[1].templates[0].cells;
    EXPECT_EQ((ScreenRow{u"tablet_l", u"tablet", u"", u"landscape", u"true", u"100%", u"", u"", u"", u"", u""}), tabletL);

    // Checking follows the rows: partly, wholly, not at all.
    Check("Tablet", "HD720_L");
    // One of ten rows is checked, so the group shows the middle state.
    EXPECT_EQ(kPickerPartial, picker.Groups()[1].check);
    // Checking the group passes down to its rows; the last one, at index 9, stands for them.
    picker.SetGroupChecked(1, true);
    EXPECT_EQ(kPickerChecked, picker.Groups()[1].templates[9].check);
    // Going the other way, the group becomes unchecked once its last checked row is cleared.
    for (int r = 0; r < 10; ++r)
        picker.SetTemplateChecked(1, r, false);
    EXPECT_EQ(kPickerUnchecked, picker.Groups()[1].check);

    // Add Template's OK: the user group is read again and stays last.
    Write("UserTemplate/lumetra_usertemplate.xml", "<UserTemplate><ScreenTemplate><Screen name=\"n\"/></ScreenTemplate></UserTemplate>");
    picker.ReloadUserTemplates(UserTemplatePath());
    // Still four groups: the reload replaces the user group instead of adding a second one.
    ASSERT_EQ(4u, picker.Groups().size());
    EXPECT_EQ("User Template", picker.Groups()[3].caption.ToUtf8());
    EXPECT_EQ(1u, picker.Groups()[3].templates.size());
}

TEST_F(TemplatePickerModel, FilesThatCannotServeLeaveTheirGroupsOut)
{
    Write("lumetra_os_device.xml", "<broken");
    // A second load has to drop the groups from SetUp, or the old basic ones would still be
    // listed.
    picker.Load(OsDeviceCataloguePath(), UserTemplatePath());
    ASSERT_EQ(1u, picker.Groups().size());
    EXPECT_EQ("User Template", picker.Groups()[0].caption.ToUtf8());
    // An empty file counts as unusable too. With the catalogue still broken, no group is left.
    Write("UserTemplate/lumetra_usertemplate.xml", "");
    picker.Load(OsDeviceCataloguePath(), UserTemplatePath());
    EXPECT_TRUE(picker.Groups().empty());
}

TEST_F(TemplatePickerModel, TemplatesAreNamedByTheirGroupsPosition)
{
    // Positions 0 to 2 take the prefix from the template's type cell, so an empty row gives just
    // the underscore. From position 3 on the prefix is user, even where the type says tablet.
    struct Row {
        int group;
        ScreenRow cells;
        const char* name;
    } rows[] = {
        {1, {u"HD1080_L", u"tablet"}, "tablet_HD1080_L"},
        {0, {u"desktop", u"desktop"}, "desktop_desktop"},
        {2, {u"", u"phone"}, "phone_"},
        {2, {}, "_"},
        {3, {u"mine", u"tablet"}, "user_mine"},
        {4, {}, "user_"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.name, TemplatePicker::TemplateName(row.group, row.cells).ToUtf8());
}

TEST_F(TemplatePickerModel, ALayoutListTakesTheCheckedTemplatesAsAddedRows)
{
    LayoutListTable layouts(LayoutListMode::Layouts, messages);
    picker.SetTarget(&layouts);
    picker.SetGroupChecked(Group("Tablet"), true);
    // Addressed by index because a search by name would find the first dup.
    picker.SetTemplateChecked(Group("User Template"), 1, true);  // the second "dup", with its layout size
    // With an empty script, an unexpected question about a name fails the test.
    ScriptedPrompt prompt({});
    picker.Ok(prompt);
    Texts rows;
    for (int r = 0; r < layouts.RowCount(); ++r) {
        // Cells 1 and 4 are appended without a separator; they are expected to be empty, so any
        // content would show up in the line.
        rows.push_back(layouts.Cell(r, 0).ToUtf8() + " " + layouts.Cell(r, 2).ToUtf8() + "x" +
                       layouts.Cell(r, 3).ToUtf8() + layouts.Cell(r, 1).ToUtf8() + layouts.Cell(r, 4).ToUtf8());
        EXPECT_EQ(layouts.Cell(r, 0), layouts.Record(r).name);
        // A row that was added has no loaded name, which sets it apart from one read from a file.
        EXPECT_TRUE(layouts.Record(r).loadedName.IsEmpty());
    }
    // The layout width wins over the screen width: user_dup gets 640, not its 1280. A template
    // without one falls back to its screen width, as 1920 for tablet_HD1080_L. The height has no
    // such fallback and stays empty.
    EXPECT_EQ((Texts{"tablet_tablet_l x", "tablet_tablet_p x", "tablet_HD1080_L 1920x", "tablet_HD1080_P 1080x",
                     "tablet_HD720_L 1280x", "tablet_HD720_P 720x", "tablet_WVGA_L 854x", "tablet_WVGA_P 480x",
                     "tablet_QVGA_L 320x", "tablet_QVGA_P 240x", "user_dup 640x480"}),
              rows);
    EXPECT_TRUE(prompt.asked.empty());
}

// The new form wizard's layouts: rows by name and layout size, a taken
// name asked again.
class RecordedRows : public PickerRows {
public:
    // A row is stored as the name, a blank and the size, so the part before the first blank is
    // compared.
    bool HasName(const CString& name) const override
    {
        for (const std::string& row : rows)
            if (row.substr(0, row.find(' ')) == name.ToUtf8())
                return true;
        return false;
    }
    void AppendRow(const CString& name, const CString& width, const CString& height) override
    {
        rows.push_back(name.ToUtf8() + " " + width.ToUtf8() + "x" + height.ToUtf8());
    }
    // Starts with one row whose name the picker will also build, which forces a clash.
    Texts rows{"tablet_HD720_L 1x1"};
};

TEST_F(TemplatePickerModel, RowsTakeTheCheckedTemplatesByNameAndLayoutSize)
{
    RecordedRows rows;
    picker.SetTarget(&rows);
    Check("Tablet", "HD720_L");
    Check("Tablet", "QVGA_P");
    picker.SetTemplateChecked(Group("User Template"), 1, true);
    // The first entry repeats the taken name and is refused; the second is accepted.
    ScriptedPrompt prompt({"tablet_HD720_L", "wide"});
    picker.Ok(prompt);
    EXPECT_EQ((Texts{"tablet_HD720_L/name"}), prompt.asked);
    EXPECT_EQ(1, prompt.refused);
    // The renamed template keeps its own size (wide 1280x), and the row that was there first is
    // unchanged.
    EXPECT_EQ((Texts{"tablet_HD720_L 1x1", "wide 1280x", "tablet_QVGA_P 240x", "user_dup 640x480"}), rows.rows);
    // The picker refuses the empty name by itself, as HasName finds no such row.
    EXPECT_EQ(1, picker.IsNameTaken(u""));
    EXPECT_EQ(1, picker.IsNameTaken(u"wide"));
    // Another target set clears this one.
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    ASSERT_TRUE(document->LoadXML("<ScreenInfo/>", -1));
    // Setting the XML node has to drop the earlier rows; if they were still asked, wide would
    // count as taken.
    picker.SetTarget(document->GetRootNode());
    EXPECT_EQ(0, picker.IsNameTaken(u"wide"));
}

TEST_F(TemplatePickerModel, ATakenNameIsRenamedOrSkipped)
{
    ScreenTable screens(ScreenDialog::NewProjectPage, messages);
    // These rows hold the names that two of the checked templates will get.
    screens.AppendRow(ScreenRow{u"desktop_desktop"});
    screens.AppendRow(ScreenRow{u"tablet_QVGA_P"});
    picker.SetTarget(&screens);
    Check("Desktop", "desktop");
    Check("Tablet", "tablet_l");
    Check("Tablet", "QVGA_P");  // the group's last row, whose rename is cancelled
    Check("Phone", "phone_p");
    // The prompt refuses the taken name and the empty one, then takes "mine".
    ScriptedPrompt prompt({"desktop_desktop", "", "mine", "<cancel>"});
    picker.Ok(prompt);
    EXPECT_EQ((Texts{"desktop_desktop/name", "tablet_QVGA_P/name"}), prompt.asked);
    EXPECT_EQ(2, prompt.refused);
    Texts names;
    for (int r = 0; r < screens.RowCount(); ++r)
        names.push_back(screens.Cell(r, 0).ToUtf8());
    // A cancel skips only the template in question. The phone template after it is still added,
    // and tablet_QVGA_P is there once, from the row put in beforehand.
    EXPECT_EQ((Texts{"desktop_desktop", "tablet_QVGA_P", "mine", "tablet_tablet_l", "phone_phone_p"}), names);
    // The name cell holds the built name, not the catalogue's phone_p; the other cells are carried
    // over.
    EXPECT_EQ((ScreenRow{u"phone_phone_p", u"phone", u"", u"portrait", u"true", u"100%", u"", u"", u"", u"", u""}),
              screens.Row(4));

    // Message 4024 with each target.
    EXPECT_EQ(1, picker.IsNameTaken(u""));
    // The name accepted in the prompt is taken now that its row exists, while another spelling of
    // case is free.
    EXPECT_EQ(1, picker.IsNameTaken(u"mine"));
    EXPECT_EQ(0, picker.IsNameTaken(u"Mine"));
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    ASSERT_TRUE(document->LoadXML("<ScreenInfo/>", -1));
    picker.SetTarget(document->GetRootNode());
    // With an XML target no check is made, so even the empty name passes.
    EXPECT_EQ(0, picker.IsNameTaken(u""));
}

TEST_F(TemplatePickerModel, AnXmlTargetTakesEveryCheckedTemplateWithAllItsAttributes)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    ASSERT_TRUE(document->LoadXML("<Root/>", -1));
    picker.SetTarget(document->GetRootNode());
    Check("Tablet", "HD720_L");
    Check("Phone", "HD720_L");
    picker.SetGroupChecked(Group("User Template"), true);
    // Desktop was not checked before, so clearing it must leave the result unchanged.
    picker.SetGroupChecked(Group("Desktop"), false);
    ScriptedPrompt prompt({});
    picker.Ok(prompt);
    Cy_XString text;
    Cy_XmlNode(document->GetRootNode()).SaveXML_NODECL(text, 0);
    // The tail shared by the first three elements. The last one has a layout size and is therefore
    // written out in full.
    const char* empty = "zoommax=\"\" systemos=\"\" systemlocale=\"\" formlayoutwidth=\"\" formlayoutheight=\"\"/>";
    // The elements follow the tree order, and attributes without a value are written as empty. The
    // two user_dup elements show that an XML target accepts equal names, and autozoom and zoommin
    // carry the defaults.
    EXPECT_EQ(std::string("<Root>") +
                  "<Screen name=\"tablet_HD720_L\" type=\"tablet\" screenwidth=\"1280\" sizeorientation=\"landscape\" "
                  "autozoom=\"false\" zoommin=\"100%\" " + empty +
                  "<Screen name=\"phone_HD720_L\" type=\"phone\" screenwidth=\"1280\" sizeorientation=\"landscape\" "
                  "autozoom=\"false\" zoommin=\"100%\" " + empty +
                  "<Screen name=\"user_dup\" type=\"phone\" screenwidth=\"\" sizeorientation=\"\" autozoom=\"false\" "
                  "zoommin=\"100%\" " + empty +
                  "<Screen name=\"user_dup\" type=\"\" screenwidth=\"1280\" sizeorientation=\"\" autozoom=\"false\" "
                  "zoommin=\"100%\" zoommax=\"\" systemos=\"\" systemlocale=\"\" formlayoutwidth=\"640\" "
                  "formlayoutheight=\"480\"/></Root>",
              text.GetString());
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(TemplatePickerModel, AGroupCheckedWithoutRowsAddsNothing)
{
    // The section exists but has no screens, so the group is listed without rows.
    Write("UserTemplate/lumetra_usertemplate.xml", "<UserTemplate><ScreenTemplate/></UserTemplate>");
    picker.ReloadUserTemplates(UserTemplatePath());
    picker.SetGroupChecked(Group("User Template"), true);
    // With no rows to derive a state from, the group keeps the check it was given.
    EXPECT_EQ(kPickerChecked, picker.Groups()[static_cast<size_t>(Group("User Template"))].check);
    ScreenTable screens(ScreenDialog::NewProjectPage, messages);
    picker.SetTarget(&screens);
    ScriptedPrompt prompt({});
    picker.Ok(prompt);
    // The work follows checked templates, not checked groups, so a checked group without rows adds
    // nothing and asks nothing.
    EXPECT_EQ(0, screens.RowCount());
}

}  // namespace TemplatePickerTest
