// A menu dataset on the editor's bars and back: what the bars show is
// what is written, an item added at a closing entry (unique ids, read-only
// mode), removal's selection and messages, the keys, and seeded datasets
// through the bars and back.
#include "lumide/controls/menueditor/MenuEditorBarModel.h"
#include "lumide/controls/menueditor/MenuEditorKeys.h"

#include "tests/controls/menueditor/MenuEditorTestSupport.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace lumide::menueditor;

namespace MenuEditorBarModelTest_ns {

// A row with its id as caption too; the extra text is put in as finished Col elements.
std::string Row(const std::string& id, int level, const std::string& extra = "")
{
    return "<Row><Col id=\"idcolumn\">" + id + "</Col><Col id=\"captioncolumn\">" + id +
           "</Col><Col id=\"levelcolumn\">" + std::to_string(level) + "</Col>" + extra + "</Row>";
}

// A three-level menu: File (Open, Recent (One)), Edit.
const std::string kMenu = "<Menu><Dataset id=\"d\"><Rows>" + Row("File", 0) + Row("Open", 1) +
                          Row("Recent", 1, "<Col id=\"enablecolumn\">false</Col><Col id=\"hotkeycolumn\">F2</Col>") +
                          Row("One", 2, "<Col id=\"checkboxcolumn\">TRUE</Col>") + Row("Edit", 0) +
                          "</Rows></Dataset></Menu>";

std::string Written(const MenuDataset& dataset) { return menueditor_test::WrittenBy(dataset); }

// One list collects both sources in the order sent: the bars' site hook with its WPARAM, and the
// dataset's notification with 0 in that place. A test can thus tell how many messages an action
// caused in all.
class MenuEditorBarModelScene : public ::testing::Test {
protected:
    // The bars are in customize mode and attached to the menu bar before the items are loaded.
    // Both callbacks are set by then too, so a message sent while loading would land in the list
    // and upset the counts that tests make later.
    void SetUp() override
    {
        bars = new CQDMECommandBars;
        bars->SetCustomizeMode(TRUE);
        bars->SetSiteHook([this](UINT m, WPARAM w, LPARAM, bool) { sent.push_back({m, w}); });
        menuBar = new CQDMEMenuBar;
        menuBar->SetCommandBars(bars);
        ASSERT_GT(doc.LoadXML(kMenu.c_str(), static_cast<int>(kMenu.size())), 0);
        dataset.SetNotify([this](uint32_t m, const MenuItem*) { sent.push_back({m, 0}); });
        dataset.ReadDataset(Cy_XmlNode(doc.GetRootNode()));
        ASSERT_TRUE(LoadBarFromItems(menuBar, dataset.Items()));
    }
    void TearDown() override
    {
        // The menu bar is reference-counted and refers to the command bars, so it is released
        // before they are deleted.
        menuBar->InternalRelease();
        delete bars;
    }
    // Looked up on each call, and right only while File is the first top item.
    CXTPCommandBar* File() { return menuBar->GetControl(0)->GetCommandBar(); }
    // What the bars would write now.
    std::string BarsWritten()
    {
        // Goes through a second dataset, so that bars and dataset are written by the same code and
        // any difference lies in the items.
        MenuDataset fromBars;
        fromBars.SetItems(ItemsOfBar(menuBar));
        return Written(fromBars);
    }

    Cy_XmlDoc doc;
    MenuDataset dataset;
    CQDMECommandBars* bars = nullptr;
    CQDMEMenuBar* menuBar = nullptr;
    std::vector<std::pair<UINT, WPARAM>> sent;
};

TEST_F(MenuEditorBarModelScene, TheBarsWriteWhatTheDatasetRead)
{
    // File's drop-down holds Open, Recent and the add entry, so index 1 is Recent.
    auto* recent = dynamic_cast<CQDMEControlPopup*>(File()->GetControl(1));
    ASSERT_NE(nullptr, recent);
    EXPECT_EQ(0, recent->GetEnable());
    EXPECT_EQ(u"F2", recent->GetHotkey());
    EXPECT_EQ(1, recent->GetLevel());
    auto* one = dynamic_cast<CQDMEControlPopup*>(recent->GetCommandBar()->GetControl(0));
    ASSERT_NE(nullptr, one);
    EXPECT_EQ(1, one->GetCheckbox());
    EXPECT_TRUE(one->GetChecked());
    EXPECT_EQ(Written(dataset), BarsWritten());
    // The path reads File, Recent, One: one index for each bar from the top down.
    EXPECT_EQ((MenuPath{0, 1, 0}), PathOf(one));
}

TEST_F(MenuEditorBarModelScene, AnItemAddedAtAClosingEntryTakesTheFirstFreeId)
{
    // Index 2 is the add entry after Open and Recent. The new item takes this index and the entry
    // moves to 3.
    CXTPControl* entry = File()->GetControl(2);
    CXTPControl* added = AddAtEntry(menuBar, dataset, entry);
    ASSERT_NE(nullptr, added);
    EXPECT_EQ(u"NewMenu0", added->GetCaption());
    EXPECT_EQ(u"NewMenu0", dynamic_cast<CQDMEControlPopup*>(added)->GetItemId());
    EXPECT_EQ(1, dynamic_cast<CQDMEControlPopup*>(added)->GetLevel());
    EXPECT_EQ(added, bars->GetDragControl());
    EXPECT_EQ(added, File()->GetControl(2));
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(1032u, sent[0].first);
    CXTPControl* second = AddAtEntry(menuBar, dataset, menuBar->GetControl(2));
    ASSERT_NE(nullptr, second);
    // The search for a free id covers the whole menu, so an item on the top bar gets 1 because
    // File's drop-down already has NewMenu0.
    EXPECT_EQ(u"NewMenu1", second->GetCaption());
    // AddAtEntry has to put the item into the dataset as well as on the bar; this fails if it does
    // only one of them.
    EXPECT_EQ(Written(dataset), BarsWritten());

    // Nothing in read-only mode, nothing at an item.
    dataset.SetReadOnly(true);
    // Index 3 is File's add entry now, so the mode is the only reason for the refusal. The next
    // call fails for the other reason: index 0 is an item.
    EXPECT_EQ(nullptr, AddAtEntry(menuBar, dataset, File()->GetControl(3)));
    dataset.SetReadOnly(false);
    EXPECT_EQ(nullptr, AddAtEntry(menuBar, dataset, File()->GetControl(0)));
    EXPECT_EQ(4, menuBar->GetControlCount());
}

TEST_F(MenuEditorBarModelScene, RemovingSelectsTheNeighbourAndTellsTheSite)
{
    struct Case {
        const char* what;
        int index;          // in the File drop-down
        int selectedAfter;  // the index selected then
    };
    // The cases run one after the other on the same drop-down. The first removes Open, and Recent
    // moves up to index 0; the second removes Recent, and the add entry is all that is left there.
    const Case cases[] = {{"the first of two", 0, 0}, {"the bar's only item: its closing entry", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        auto* item = dynamic_cast<CQDMEControlPopup*>(File()->GetControl(c.index));
        ASSERT_TRUE(RemoveEditorItem(item));
        // RemoveEditorItem gets only the item, not the dataset, and sends one message. Its WPARAM
        // is the control selected afterwards.
        ASSERT_EQ(1u, sent.size());
        EXPECT_EQ(kSiteItemRemoved, sent[0].first);
        EXPECT_EQ(reinterpret_cast<WPARAM>(File()->GetControl(c.selectedAfter)), sent[0].second);
        EXPECT_EQ(File()->GetControl(c.selectedAfter), bars->GetDragControl());
    }
    // The last item before a closing entry: the one before it.
    EXPECT_EQ(1, File()->GetControlCount());
    // Edit is the last item before the entry. With it gone, index 1 is the entry, so the selection
    // goes back to File at index 0.
    auto* edit = dynamic_cast<CQDMEControlPopup*>(menuBar->GetControl(1));
    sent.clear();
    ASSERT_TRUE(RemoveEditorItem(edit));
    EXPECT_EQ(reinterpret_cast<WPARAM>(menuBar->GetControl(0)), sent[0].second);
}

TEST_F(MenuEditorBarModelScene, TheKeysWalkTheBarsAndWrap)
{
    // File (Open, Recent (One)), Edit; every bar closed by its add entry.
    struct Case {
        MenuPath start;
        UINT key;
        MenuPath selected;
    };
    // 37 to 40 are left, up, right and down, 27 is Escape. On the top bar left and right wrap,
    // while down and up enter the drop-down at its first or last control. Leaving a first
    // drop-down at either end returns to its top item. Deeper bars wrap within themselves. Right
    // enters a nested bar from an item, but from an add entry goes on to the next top item; left
    // goes to the parent, or from a first drop-down to the previous top item. Escape selects
    // nothing.
    const Case cases[] = {
        {{0}, 39, {1}},          {{2}, 39, {0}},          {{0}, 37, {2}},       {{0}, 40, {0, 0}},
        {{0}, 38, {0, 2}},       {{1}, 40, {1, 0}},       {{0, 0}, 40, {0, 1}}, {{0, 2}, 40, {0}},
        {{0, 0}, 38, {0}},       {{0, 1}, 39, {0, 1, 0}}, {{0, 2}, 39, {1}},    {{0, 1, 0}, 37, {0, 1}},
        {{0, 1}, 37, {2}},       {{0, 1, 1}, 40, {0, 1, 0}}, {{0, 1, 0}, 38, {0, 1, 1}}, {{0, 1}, 27, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.start) + " key " + std::to_string(c.key));
        CXTPCommandBar* bar = menuBar;
        // All indices but the last lead through drop-downs and the last is selected: {0, 1, 0}
        // goes by File and Recent to One.
        for (size_t i = 0; i + 1 < c.start.size(); ++i)
            bar = bar->GetControl(c.start[i])->GetCommandBar();
        ASSERT_TRUE(SelectItem(bar, c.start.back()));
        EXPECT_TRUE(HandleEditorKey(menuBar, dataset, c.key));
        EXPECT_EQ(c.selected, PathOf(bars->GetDragControl()));
    }
}

TEST_F(MenuEditorBarModelScene, EnterAddsAtAnEntryAndDeleteRemovesUnlessReadOnly)
{
    bars->SetDragControl(nullptr);
    EXPECT_FALSE(HandleEditorKey(menuBar, dataset, 40));  // selects the first, not taken
    EXPECT_EQ((MenuPath{0}), PathOf(bars->GetDragControl()));
    // Index 2 on the top bar is the add entry, where Enter (13) adds an item and leaves it at that
    // index.
    SelectItem(menuBar, 2);
    EXPECT_TRUE(HandleEditorKey(menuBar, dataset, 13));
    EXPECT_EQ(u"NewMenu0", menuBar->GetControl(2)->GetCaption());
    EXPECT_EQ(4, menuBar->GetControlCount());
    dataset.SetReadOnly(true);
    SelectItem(menuBar, 2);
    // Delete (46) counts as handled even in read-only mode; only the unchanged count shows that
    // nothing was removed.
    EXPECT_TRUE(HandleEditorKey(menuBar, dataset, 46));
    EXPECT_EQ(4, menuBar->GetControlCount());
    dataset.SetReadOnly(false);
    EXPECT_TRUE(HandleEditorKey(menuBar, dataset, 46));
    EXPECT_EQ(3, menuBar->GetControlCount());
    // A key the editor has no use for is reported as not taken.
    EXPECT_FALSE(HandleEditorKey(menuBar, dataset, 'A'));
}

TEST(MenuEditorBarRoundTrip, SeededDatasetsComeBackFromTheBarsAsRead)
{
    // The raw generator is used without a distribution, so this seed gives the same datasets with
    // any standard library.
    std::mt19937 random(180);
    for (int round = 0; round < 60; ++round) {
        std::string rows;
        int level = 0;
        const int count = 1 + static_cast<int>(random() % 30);
        for (int i = 0; i < count; ++i) {
            rows += Row("m" + std::to_string(i), level,
                        random() % 3 == 0 ? "<Col id=\"enablecolumn\">FALSE</Col><Col id=\"userdatacolumn\">u</Col>" : "");
            // One level deeper, back to the top, one level up but not below 0, or the same: from
            // level 2 that is 3, 0, 1 or 2. No level is skipped, so all rows can be read and the
            // round trip covers the whole dataset.
            const int step = static_cast<int>(random() % 4);
            level = step == 0 ? level + 1 : step == 1 ? 0 : step == 2 ? std::max(0, level - 1) : level;
        }
        const std::string xml = "<Menu><Dataset><Rows>" + rows + "</Rows></Dataset></Menu>";
        Cy_XmlDoc source;
        ASSERT_GT(source.LoadXML(xml.c_str(), static_cast<int>(xml.size())), 0);
        MenuDataset read;
        read.ReadDataset(Cy_XmlNode(source.GetRootNode()));
        CQDMECommandBars bars;
        bars.SetCustomizeMode(TRUE);
        auto* menuBar = new CQDMEMenuBar;
        menuBar->SetCommandBars(&bars);
        ASSERT_TRUE(LoadBarFromItems(menuBar, read.Items()));
        MenuDataset fromBars;
        fromBars.SetItems(ItemsOfBar(menuBar));
        EXPECT_EQ(Written(read), Written(fromBars)) << xml;
        // The command bars are a local of this round, so the menu bar has to be released before
        // the round ends and they go.
        menuBar->InternalRelease();
    }
}

} // namespace MenuEditorBarModelTest_ns
