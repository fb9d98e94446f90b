// File and folder rows through their "..." buttons with scripted choosers:
// the filters offered, the path stored relative to the base folder, a
// cancel that changes nothing, and a folder browser that starts at the
// value or the working folder without ever changing the working folder.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "platform/window/HeadlessScript.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <climits>
#include <string>
#include <thread>

namespace CTiPropGridItemFileTest {

using Filters = std::vector<std::pair<std::u16string, std::u16string>>;

// Presses the chooser button of file, folder and form-file rows and compares both sides of the
// exchange: what the dialog was offered and what the row then stored. Each press needs its answer
// scripted first, because the dialog runs inside the button call. Services are reset around each
// test, so the recorded dialogs belong to that test alone, and the notification count of the
// scene's owner tells a real change from a cancel.
class CTiPropGridFileRows : public ::testing::Test {
protected:
    void SetUp() override { plat::headless::ResetServices(); }
    void TearDown() override { plat::headless::ResetServices(); }

    template <class Row>
    Row* Add(int editType)
    {
        CXTPPropertyGridItem* category = scene.grid.GetCategoryItem(TI_CATEGORY_MISC, true);
        auto* row = new Row(CString(u"url"));
        // EXPECT is used because the ASSERT macros return without a value and can't stand in a
        // function that returns one.
        EXPECT_NE(nullptr, category->AddChildItem(row));
        row->SetEditType(editType);
        return row;
    }
    // Calls the row's handler directly with a temporary button that carries just the identifier,
    // so no layout, selection or mouse input is needed.
    static void PressButton(CTiPropGridItem* row)
    {
        CXTPPropertyGridInplaceButton button(XTP_ID_PROPERTYGRID_EXPANDBUTTON);
        row->OnInplaceButtonDown(&button);
    }
    TiGridScene scene;
};

TEST_F(CTiPropGridFileRows, FiltersOfFileAndDatabaseRows)
{
    auto* file = Add<CTiPropGridItemFileBox>(CY_VTFILENAME);
    plat::headless::CancelFileDialog();
    PressButton(file);
    // Null filters mean different things by edit type: a CY_VTFILENAME row then offers none, while
    // a CY_VTSFILENAME row falls back to its database filters.
    file->SetFilter(nullptr, nullptr);
    plat::headless::CancelFileDialog();
    PressButton(file);
    auto* database = Add<CTiPropGridItemFileBox>(CY_VTSFILENAME);
    database->SetFilter(nullptr, nullptr);
    plat::headless::CancelFileDialog();
    PressButton(database);

    const auto shown = plat::headless::FileDialogsShown();
    ASSERT_EQ(3u, shown.size());
    EXPECT_EQ((Filters{{u"All Files (*.*)", u"*.*"}}), shown[0].filters);
    EXPECT_TRUE(shown[1].filters.empty());
    EXPECT_EQ((Filters{{u"Data Files (*.db, *.db3, *.sdb, *.s3db, *.sqlite)", u"*.db;*.db3;*.sdb;*.s3db;*.sqlite"},
                       {u"All Files (*.*)", u"*.*"}}),
              shown[2].filters);
    // All three dialogs were cancelled, so there is no value and no notification.
    EXPECT_TRUE(file->GetValue().IsEmpty());
    EXPECT_EQ(0, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
}

TEST_F(CTiPropGridFileRows, AChosenFileIsStoredRelativeToTheBaseFolderOnce)
{
    // The stored path is what follows this prefix: "/work/project/images/a.png" becomes
    // "images/a.png".
    scene.grid.m_strBaseFolder = u"/work/project/";
    auto* file = Add<CTiPropGridItemFileBox>(CY_VTFILENAME);
    plat::headless::AnswerFileDialog({u"/work/project/images/a.png"});
    PressButton(file);
    EXPECT_EQ(CString(u"images/a.png"), file->GetValue());
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));

    // The form-file button of a plain row stores its path the same way.
    auto* form = Add<CTiPropGridItem>(CY_VTFORMURL);
    // Adding a row and setting its edit type notify nobody; the one counted is still the file's.
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
    plat::headless::AnswerFileDialog({u"/work/project/forms/main.jfdl"});
    PressButton(form);
    EXPECT_EQ(CString(u"forms/main.jfdl"), form->GetValue());
}

// Gives an empty string when the folder can't be read.
std::string WorkingFolder()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

TEST_F(CTiPropGridFileRows, FolderBrowserStartsAtTheValueAndLeavesTheWorkingFolder)
{
    const std::string before = WorkingFolder();
    // Shared with the watcher thread, hence atomic. The working folder belongs to the whole
    // process, so even a change that is undone before the dialog returns can be seen from the
    // other thread.
    std::atomic<bool> stop{false};
    std::atomic<bool> moved{false};
    std::atomic<int> looks{0};
    // Another thread keeps reading the working folder while browsers open.
    std::thread watcher([&] {
        while (!stop.load()) {
            if (WorkingFolder() != before)
                moved = true;
            ++looks;
        }
    });
    // Waits for a first look, so that the watcher is surely running before a browser opens.
    while (looks.load() == 0)
        std::this_thread::yield();

    auto* folder = Add<CTiPropGridItemFolder>(CY_VTPATH);
    plat::headless::CancelFileDialog();
    PressButton(folder);
    folder->SetValue(u"/tmp");
    plat::headless::AnswerFileDialog({u"/var/data"});
    PressButton(folder);
    // Two more looks are needed: the first to finish may have started before the last press ended,
    // but the second started afterwards.
    const int seen = looks.load();
    while (looks.load() < seen + 2)
        std::this_thread::yield();
    // The thread is joined before the ASSERT below, which may leave the function; destroying a
    // thread that is still joinable ends the program.
    stop = true;
    watcher.join();

    const auto shown = plat::headless::FileDialogsShown();
    ASSERT_EQ(2u, shown.size());
    EXPECT_EQ(plat::FileDialogKind::kFolder, shown[0].kind);
    EXPECT_EQ(u"Choose Folder", shown[0].title);
    // The row was empty at the first press, so the browser starts in the working folder; at the
    // second it starts at the row's value.
    EXPECT_EQ(CString::FromUtf8(before).GetString(), shown[0].folder);
    EXPECT_EQ(u"/tmp", shown[1].folder);
    // No base folder is set here, so the path is stored whole.
    EXPECT_EQ(CString(u"/var/data"), folder->GetValue());
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
    EXPECT_FALSE(moved.load());
    EXPECT_EQ(before, WorkingFolder());
}

}  // namespace CTiPropGridItemFileTest
