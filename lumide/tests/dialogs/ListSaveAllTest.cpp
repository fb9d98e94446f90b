// The save-all list's rules: the listed paths, the form version gate,
// the "Fail to save file" loop with its three answers, and what the saves
// queue for generation.
#include "SaveAllFixture.h"

#include <gtest/gtest.h>

namespace saveall_test {

using lumide::dialogs::ListSaveAll;
using lumide::dialogs::SaveAllViewKind;

// Checks ListSaveAll against a scripted host: a test first queues answers, chosen paths and
// failing paths, then calls SaveAll, SaveView or SaveFileItem, and last compares what the host
// recorded. Views and the host append to one saves list, as "view path" and "item path", so a
// single comparison proves both which writer ran and in what order. Items come from Make with
// their save point lost, so they count as modified from the start. A question without a queued
// answer gets IDNO and is still recorded in host.boxes.
constexpr char kUpgradeText[] =
    "lumetra razori14 use the new version of FDL. Do you want to save as new version?\n\"/p/forms/a.jfdl\"\n"
    "( Warning! : New version is not compatible with previous versions. )";

class ListSaveAllTest : public ::testing::Test {
protected:
    // Declared in this order because list is built on host, and because list is destroyed before
    // the items whose pointers it was given.
    TestHost host;
    Items items;
    ListSaveAll list{host};
};

TEST_F(ListSaveAllTest, APathShownByAViewAndAnItemIsListedOnceAndBothSave)
{
    CTiFileItem* form = items.Make(38, "/p/forms/a.jfdl");
    TestView view(host, "/p/forms/a.jfdl", SaveAllViewKind::kForm, form);
    TestView script(host, "/p/s.jjs", SaveAllViewKind::kText, nullptr);
    list.views = {&view, &script};
    list.items = {form, items.Make(21, "/p/app/start.jadl")};
    // Four entries give three paths: the two views come first, then the items, with the form's
    // path dropped as already listed.
    EXPECT_EQ(list.Paths(), (std::vector<std::string>{"/p/forms/a.jfdl", "/p/s.jjs", "/p/app/start.jadl"}));
    // The script view has no file item: its document saved is enough.
    EXPECT_EQ(list.SaveAll(), IDOK);
    // The form's view wrote the form: its item is not written over it.
    EXPECT_EQ(host.saves, (std::vector<std::string>{"view /p/forms/a.jfdl", "view /p/s.jjs", "item /p/app/start.jadl"}));
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(host.generated, 1);
}

TEST_F(ListSaveAllTest, TheItemOfAViewIsSavedWhenTheViewLeftItModifiedOrFailed)
{
    // TestView normally sets the item's save point when it writes. With keepsItemModified it does
    // not, so the item still counts as modified and the list writes it after the view.
    CTiFileItem* form = items.Make(38, "/p/forms/a.jfdl");
    TestView view(host, "/p/forms/a.jfdl", SaveAllViewKind::kForm, form);
    view.keepsItemModified = true;
    EXPECT_EQ(list.SaveView(view), 1);
    EXPECT_EQ(host.saves, (std::vector<std::string>{"view /p/forms/a.jfdl", "item /p/forms/a.jfdl"}));
    // The view's write failed but its item saved: nothing more to ask.
    host.saves.clear();
    view.failing = {"/p/forms/a.jfdl"};
    // The answer is the view's result, so -1 comes back even though the item was written; it does
    // not mean that nothing reached the disk.
    EXPECT_EQ(list.SaveView(view), -1);
    EXPECT_EQ(host.saves, std::vector<std::string>{"item /p/forms/a.jfdl"});
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(ListSaveAllTest, OldFormDefinitionsAskBeforeTheUpgrade)
{
    struct Row {
        const char* version;
        int answer;  // -1: no question expected
        bool saved;
    };
    // Anything below 1.3 asks, and so do a missing version and one that is no number; 1.3 and
    // above pass without a question.
    const Row rows[] = {
        {"1.2", IDYES, true}, {"1.2", IDNO, false}, {"", IDNO, false}, {"x", IDYES, true},
        {"1.3", -1, true},    {"2.0", -1, true},
    };
    for (const Row& row : rows) {
        TestHost rowHost;
        ListSaveAll rowList(rowHost);
        CTiFileItem* form = items.Make(38, "/p/forms/a.jfdl", row.version);
        TestView view(rowHost, "/p/forms/a.jfdl", SaveAllViewKind::kForm, form);
        // The -1 rows queue nothing, so a wrongly asked question would be answered IDNO and fail
        // the result check as well as the box check.
        if (row.answer >= 0)
            rowHost.answers = {row.answer};
        EXPECT_EQ(rowList.SaveView(view), row.saved ? 1 : -1) << row.version;
        if (row.answer < 0) {
            EXPECT_TRUE(rowHost.boxes.empty()) << row.version;
        } else {
            ASSERT_EQ(rowHost.boxes.size(), 1u) << row.version;
            EXPECT_EQ(rowHost.boxes[0].title, "Warning");
            EXPECT_EQ(rowHost.boxes[0].text, kUpgradeText);
            EXPECT_EQ(rowHost.boxes[0].flags, unsigned(MB_YESNO | MB_ICONEXCLAMATION));
        }
        EXPECT_EQ(rowHost.saves.empty(), !row.saved) << row.version;
    }
}

TEST_F(ListSaveAllTest, AFormNotUnderAnFdlElementIsSkipped)
{
    // The null item decides this. A form view without one is not written at all, while the kText
    // view in the first test saves without an item.
    TestView orphan(host, "/p/forms/a.jfdl", SaveAllViewKind::kForm, nullptr);
    EXPECT_EQ(list.SaveView(orphan), -1);
    EXPECT_TRUE(host.saves.empty());
}

TEST_F(ListSaveAllTest, AFailedSaveOffersSaveAs)
{
    const std::string question = "Fail to save file. Do you want to save as different name?\n\"/p/forms/a.jfdl\"";
    // Yes opens the chooser with the form filters; the new path saves.
    CTiFileItem* form = items.Make(38, "/p/forms/a.jfdl");
    // Both writers have to fail here, since either the view or the item succeeding is enough to
    // keep the question away.
    host.failingItems = {"/p/forms/a.jfdl"};
    TestView view(host, "/p/forms/a.jfdl", SaveAllViewKind::kForm, form);
    view.failing = {"/p/forms/a.jfdl"};
    host.answers = {IDYES};
    host.chosen = {"/p/forms/b.jfdl"};
    EXPECT_EQ(list.SaveView(view), 1);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "Confirm");
    EXPECT_EQ(host.boxes[0].text, question);
    EXPECT_EQ(host.boxes[0].flags, unsigned(MB_YESNOCANCEL | MB_ICONQUESTION));
    ASSERT_EQ(host.filters.size(), 1u);
    // rfind with position 0 is a starts-with test, so filters after the first two are left open.
    EXPECT_EQ(host.filters[0].rfind("Form Definition Files (*.jfdl)|*.jfdl|Script Files (*.jjs)|", 0), 0u);
    EXPECT_EQ(host.saves, std::vector<std::string>{"view /p/forms/b.jfdl"});

    // A chosen path that fails too asks again; No then ends as done.
    host = TestHost();
    // The assignment renews the queues and records inside the same host object, so list and view,
    // which refer to it, go on working.
    host.failingItems = {"/p/forms/a.jfdl"};
    view.failing = {"/p/forms/a.jfdl", "/p/forms/c.jfdl"};
    host.answers = {IDYES, IDNO};
    host.chosen = {"/p/forms/c.jfdl"};
    // The path a fails, Yes chooses c, c fails and No gives up: two boxes, nothing written, yet
    // the result is 1. A No to the upgrade question gives -1 instead.
    EXPECT_EQ(list.SaveView(view), 1);
    EXPECT_EQ(host.boxes.size(), 2u);
    EXPECT_TRUE(host.saves.empty());
}

TEST_F(ListSaveAllTest, TheChooserFiltersOfEachViewKind)
{
    // Scripts and forms offer the same two leading filters, each kind with its own extension
    // first.
    EXPECT_EQ(ListSaveAll::FilterOf(SaveAllViewKind::kText).rfind("Script Files (*.jjs)|*.jjs|Form Definition Files", 0),
              0u);
    EXPECT_EQ(ListSaveAll::FilterOf(SaveAllViewKind::kTheme), "lumetra platform Theme File (*.jtheme)|*.jtheme||");
    EXPECT_EQ(ListSaveAll::FilterOf(SaveAllViewKind::kOther), "");
}

TEST_F(ListSaveAllTest, CancelInTheFailureQuestionStopsWithEarlierItemsSaved)
{
    CTiFileItem* first = items.Make(21, "/p/app/start.jadl");
    CTiFileItem* broken = items.Make(47, "/p/s.jjs");
    CTiFileItem* later = items.Make(34, "/p/app/a.css");
    host.failingItems = {"/p/s.jjs"};
    host.answers = {IDCANCEL};
    list.items = {first, broken, later};
    EXPECT_EQ(list.SaveAll(), IDCANCEL);
    // The items go in list order: the first is written, the second fails and is cancelled, and the
    // third is never tried.
    EXPECT_EQ(host.saves, std::vector<std::string>{"item /p/app/start.jadl"});
    // Generation does not start after a cancel, although one item was already written.
    EXPECT_EQ(host.generated, 0);
}

TEST_F(ListSaveAllTest, AFailedItemSavedAsKeepsItsKind)
{
    host.failingItems = {"/p/forms/a.jfdl", "/p/s.jjs"};
    host.answers = {IDYES, IDYES};
    list.items = {items.Make(38, "/p/forms/a.jfdl"), items.Make(47, "/p/s.jjs")};
    EXPECT_EQ(list.SaveAll(), IDOK);
    // No path was queued for the chooser; what reaches SaveFileItemAs is each item's own type and
    // its old path.
    EXPECT_EQ(host.savesAs, (std::vector<std::string>{"38 /p/forms/a.jfdl", "47 /p/s.jjs"}));
}

TEST_F(ListSaveAllTest, SavedItemsQueueTheirGeneration)
{
    struct Row {
        int type;
        const char* path;
        const char* queued;  // "" for nothing
    };
    // Types 1 and 11 queue the active application's path instead of their own, type 47 queues
    // nothing, and the others queue themselves.
    const Row rows[] = {
        {1, "/p/p.jtype", "/p/app/start.jadl"}, {11, "/p/g.jglobal", "/p/app/start.jadl"},
        {21, "/p/app/b.jadl", "/p/app/b.jadl"}, {34, "/p/a.css", "/p/a.css"},
        {38, "/p/f.jfdl", "/p/f.jfdl"},         {49, "/p/t.jtheme", "/p/t.jtheme"},
        {47, "/p/s.jjs", ""},
    };
    for (const Row& row : rows) {
        for (const bool deploy : {false, true}) {
            TestHost rowHost;
            rowHost.deployWizard = deploy;
            ListSaveAll rowList(rowHost);
            rowList.items = {items.Make(row.type, row.path)};
            EXPECT_EQ(rowList.SaveAll(), IDOK);
            const std::vector<std::string> expected =
                deploy || row.queued[0] == '\0' ? std::vector<std::string>{} : std::vector<std::string>{row.queued};
            EXPECT_EQ(rowHost.queued, expected) << row.type << " deploy " << deploy;
            // Generation is started once per run, even when the deploy wizard or the type kept the
            // queue empty.
            EXPECT_EQ(rowHost.generated, 1);
        }
    }
    // Without an active application the definitions queue nothing.
    host.activeAdl.clear();
    list.items = {items.Make(11, "/p/g.jglobal")};
    list.SaveAll();
    EXPECT_TRUE(host.queued.empty());
}

TEST_F(ListSaveAllTest, AnUnmodifiedItemIsNotWritten)
{
    CTiFileItem* item = items.Make(21, "/p/app/start.jadl");
    item->GetUndoList().SetSavePoint();
    // Nothing to write counts as success, and because no write took place nothing is queued
    // either.
    EXPECT_EQ(list.SaveFileItem(*item), 1);
    EXPECT_TRUE(host.saves.empty());
    EXPECT_TRUE(host.queued.empty());
}

}  // namespace saveall_test
