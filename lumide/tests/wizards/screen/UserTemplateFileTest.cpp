// The user screen template file on a data folder of its own: the default
// made on first use, rows read with their defaults, saves in each dialog's
// attribute order byte for byte with the root's other children kept, files
// that cannot be opened refusing the save, and a reader that meets a save
// seeing one whole file.
#include "lumide/wizards/core/screen/UserTemplateFile.h"

#include "lumide/resources/ModelResources.h"
#include "lumide/wizards/core/screen/ScreenDataFiles.h"
#include "tests/ModelTestSupport.h"
#include "tests/wizards/screen/RecordedMessages.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

using namespace lumide::wizards;
using wizard_test_support::RecordedMessages;

namespace UserTemplateFileTest {

// Each test gets the template file by two routes: it writes through the relative name given to
// Path or Write, and loads and saves through File(). Both must name the same file, which the first
// test asserts before the others lean on it. The recorded messages are handed to each ScreenTable,
// so a test can check that nothing was shown.
class UserTemplateFile : public model_test_support::ModelTest {
protected:
    std::string File() const { return UserTemplatePath(); }
    RecordedMessages messages;
};

// A row with every column filled but zoommax.
ScreenRow FullRow(const char16_t* name)
{
    // Values stand in column order: name, type, screenwidth, sizeorientation, autozoom, zoommin,
    // zoommax, systemos, systemlocale, formlayoutwidth, formlayoutheight. The saved attribute
    // order differs from this, so a value moved here turns up under another attribute in the
    // expected XML below.
    return {name, u"tablet", u"1280", u"landscape", u"false", u"100%", u"", u"android", u"ko_KR", u"640", u"480"};
}

TEST_F(UserTemplateFile, FirstUseWritesTheDefaultAndListsNothing)
{
    ASSERT_EQ(Path("UserTemplate/lumetra_usertemplate.xml"), File());
    ScreenTable table(ScreenDialog::UserTemplate, messages);
    // Zero means opened with no rows, unlike the -1 of a file that cannot be opened. The missing
    // file is therefore no error: the load creates it.
    EXPECT_EQ(0, LoadUserTemplates(File(), table));
    EXPECT_EQ(0, table.RowCount());
    // The check goes in two steps: the embedded resource is compared with the literal text, then
    // the file on disk with the resource, so the default must be copied out unchanged.
    const TiResource* resource = lumide::FindModelResource(kTiResourceHtml, lumide::kResUserTemplate);
    ASSERT_NE(nullptr, resource);
    EXPECT_EQ(Saved("<UserTemplate version=\"1.0\">\n  <ScreenTemplate/>\n</UserTemplate>\n"),
              std::string(reinterpret_cast<const char*>(resource->data), resource->size));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(resource->data), resource->size), Read(File()));
}

TEST_F(UserTemplateFile, RowsAreReadWithTheTwoDefaults)
{
    // The input has an unrelated element before the list, a row without a name, and a second
    // ScreenTemplate whose row must not be counted.
    Write("UserTemplate/lumetra_usertemplate.xml",
          "<UserTemplate><Other/><ScreenTemplate><Screen name=\"a\" type=\"phone\" zoommax=\"200%\"/>"
          "<Screen type=\"tablet\" autozoom=\"true\" zoommin=\"50%\"/></ScreenTemplate>"
          "<ScreenTemplate><Screen name=\"second list\"/></ScreenTemplate></UserTemplate>");
    ScreenTable table(ScreenDialog::ScreenTemplate, messages);
    ASSERT_EQ(2, LoadUserTemplates(File(), table));
    // Only autozoom and zoommin get a value when absent, "false" and "100%". The missing zoommax
    // of the second row stays empty, as do the other absent columns.
    EXPECT_EQ((ScreenRow{u"a", u"phone", u"", u"", u"false", u"100%", u"200%", u"", u"", u"", u""}), table.Row(0));
    EXPECT_EQ((ScreenRow{u"", u"tablet", u"", u"", u"true", u"50%", u"", u"", u"", u"", u""}), table.Row(1));
}

TEST_F(UserTemplateFile, SavesWriteEachDialogsOrderAndKeepTheRest)
{
    // The comment and the Other element must survive the save, while the row "old" must go,
    // because the list is replaced and not added to.
    const char* kept = "<UserTemplate version=\"1.0\">\n  <!-- mine -->\n  <Other a=\"1\"/>\n"
                       "  <ScreenTemplate>\n    <Screen name=\"old\"/>\n  </ScreenTemplate>\n</UserTemplate>\n";
    // The two orders differ in one place: UserTemplate puts zoommin last, after formlayoutheight,
    // and ScreenTemplate puts it straight after autozoom. The empty zoommax is left out in both.
    struct Row {
        ScreenDialog dialog;
        std::string screen;
    } rows[] = {
        {ScreenDialog::UserTemplate,
         "<Screen name=\"full\" type=\"tablet\" systemos=\"android\" systemlocale=\"ko_KR\" screenwidth=\"1280\" "
         "sizeorientation=\"landscape\" autozoom=\"false\" formlayoutwidth=\"640\" formlayoutheight=\"480\" "
         "zoommin=\"100%\"/>"},
        {ScreenDialog::ScreenTemplate,
         "<Screen name=\"full\" type=\"tablet\" systemos=\"android\" systemlocale=\"ko_KR\" screenwidth=\"1280\" "
         "sizeorientation=\"landscape\" autozoom=\"false\" zoommin=\"100%\" formlayoutwidth=\"640\" "
         "formlayoutheight=\"480\"/>"},
    };
    for (const Row& row : rows) {
        // Rewritten on each pass, so the second dialog also starts from the old list and not from
        // the first one's result.
        Write("UserTemplate/lumetra_usertemplate.xml", Saved(kept));
        ScreenTable table(row.dialog, messages);
        table.AppendRow(FullRow(u"full"));
        // The load defaults are not applied on the way out: the empty autozoom and zoommin are
        // left out as well.
        table.AppendRow(ScreenRow{});  // a row without anything keeps its name
        ASSERT_EQ(1, SaveUserTemplates(File(), table));
        EXPECT_EQ(Saved("<UserTemplate version=\"1.0\">\n  <!-- mine -->\n  <Other a=\"1\"/>\n  <ScreenTemplate>\n    " +
                        row.screen + "\n    <Screen name=\"\"/>\n  </ScreenTemplate>\n</UserTemplate>\n"),
                  Read(File()));
    }

    // An empty table leaves an empty list; a root without one gets one.
    ScreenTable empty(ScreenDialog::UserTemplate, messages);
    // The file still holds the two rows of the last pass, so this shows that saving no rows clears
    // an existing list.
    ASSERT_EQ(1, SaveUserTemplates(File(), empty));
    EXPECT_EQ(Saved("<UserTemplate version=\"1.0\">\n  <!-- mine -->\n  <Other a=\"1\"/>\n  <ScreenTemplate/>\n"
                    "</UserTemplate>\n"),
              Read(File()));
    // This root has no version attribute either, and the save adds the list without adding a
    // version.
    Write("UserTemplate/lumetra_usertemplate.xml", "<UserTemplate/>");
    ASSERT_EQ(1, SaveUserTemplates(File(), empty));
    EXPECT_EQ(Saved("<UserTemplate>\n  <ScreenTemplate/>\n</UserTemplate>\n"), Read(File()));
}

TEST_F(UserTemplateFile, AFileThatCannotBeOpenedIsNeitherReadNorSaved)
{
    // 300 nested lists inside the root make 301 levels. The text is well formed, so its depth
    // alone is what gets it refused.
    std::string deep = "<UserTemplate>";
    for (int i = 0; i < 300; ++i)
        deep += "<ScreenTemplate>";
    for (int i = 0; i < 300; ++i)
        deep += "</ScreenTemplate>";
    deep += "</UserTemplate>";
    ScreenTable table(ScreenDialog::UserTemplate, messages);
    // One row in the table lets the test see that a refused load neither clears nor extends it,
    // and gives the save something it could have written.
    table.AppendRow(FullRow(u"kept"));
    for (const std::string& bytes : {std::string("<UserTemplate>"), deep}) {
        Write("UserTemplate/lumetra_usertemplate.xml", bytes);
        EXPECT_EQ(-1, LoadUserTemplates(File(), table));
        EXPECT_EQ(0, SaveUserTemplates(File(), table));
        // The bytes must be untouched: a file that exists but does not parse is not replaced by
        // the default, so the user can still repair it.
        EXPECT_EQ(bytes, Read(File()));
    }
    EXPECT_EQ(1, table.RowCount());
    // Load and save report these failures through their return values alone; telling the user is
    // left to the caller.
    EXPECT_TRUE(messages.shown.empty());
    // The folder cannot be made: a file stands where it would be.
    std::filesystem::remove_all(Path("UserTemplate"));
    Write("UserTemplate", "a file");
    EXPECT_EQ(0, SaveUserTemplates(File(), table));
}

TEST_F(UserTemplateFile, AFileTheUserMayNotReadIsNeitherReadNorSaved)
{
    const std::string kept = "<UserTemplate><ScreenTemplate><Screen name=\"mine\"/></ScreenTemplate></UserTemplate>";
    Write("UserTemplate/lumetra_usertemplate.xml", kept);
    ASSERT_EQ(0, ::chmod(File().c_str(), 0));
    // Mode 0 does not stop root from reading, so the check runs without privileges. The lambda
    // reports through its result: 1 for a load that did not fail cleanly, 2 for a save that went
    // through, 0 when both were refused.
    const int code = model_test_support::RunUnprivileged([&] {
        ScreenTable table(ScreenDialog::UserTemplate, messages);
        if (LoadUserTemplates(File(), table) != -1 || table.RowCount() != 0)
            return 1;
        table.AddRow();
        return SaveUserTemplates(File(), table) == 0 ? 0 : 2;
    });
    ::chmod(File().c_str(), 0644);
    EXPECT_EQ(0, code);
    // This read needs the mode put back above; it shows that the refused save did not replace the
    // file.
    EXPECT_EQ(kept, Read(File()));
}

TEST_F(UserTemplateFile, AReaderDuringASaveSeesTheOldOrTheNewFileWhole)
{
    // Two tables large enough that a save in place would be seen half done.
    ScreenTable first(ScreenDialog::UserTemplate, messages);
    // The other dialog kind and the other row name make the two files differ in attribute order as
    // well as in content.
    ScreenTable second(ScreenDialog::ScreenTemplate, messages);
    for (int i = 0; i < 2000; ++i) {
        first.AppendRow(FullRow(u"first"));
        second.AppendRow(FullRow(u"second"));
    }
    // Each table is saved once with no reader running, to record what a whole file looks like. The
    // file holds the first table's bytes when the thread starts.
    ASSERT_EQ(1, SaveUserTemplates(File(), second));
    const std::string secondBytes = Read(File());
    ASSERT_EQ(1, SaveUserTemplates(File(), first));
    const std::string firstBytes = Read(File());
    // With equal bytes a mix of both files could not be told from a whole one.
    ASSERT_NE(firstBytes, secondBytes);

    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::atomic<int> reads{0};
    std::thread reader([&] {
        while (!done.load()) {
            const std::string seen = Read(File());
            // Anything but one of the two recorded texts counts as torn, whether cut short or
            // mixed.
            if (seen != firstBytes && seen != secondBytes)
                ++torn;
            ++reads;
        }
    });
    // Even passes save the second table and odd ones the first, so each save changes the content
    // and the last, i = 19, leaves the first.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(1, SaveUserTemplates(File(), i % 2 ? first : second));
    // At least one read overlaps the saves before the reader stops.
    while (reads.load() < 2)
        std::this_thread::yield();
    done = true;
    // The thread holds references to these locals, so it must end before they go out of scope, and
    // its last count must be in before torn is checked.
    reader.join();
    EXPECT_EQ(0, torn.load());
}

}  // namespace UserTemplateFileTest
