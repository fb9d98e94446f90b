// The default data files: the first start's files byte for byte, which
// come back when deleted and which are rewritten at every start, the theme
// shipped beside the program, the component-property file of the country,
// and the resource writer's cases (unreadable file, size-0 and missing
// resources).
#include "lumide/datafiles/DataFiles.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumdesignmodel/resources/TiResources.h"
#include "lumide/base/IdeState.h"
#include "lumide/resources/ModelResources.h"
#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace data_files_test {

using model_test_support::ModelTest;
namespace fs = std::filesystem;

// A missing resource and one of size 0 both come back as an empty string, so a comparison with
// this result proves something only where the resource is known to hold bytes.
std::string Resource(const char* type, int id)
{
    const TiResource* found = lumide::FindModelResource(type, id);
    return found ? std::string(reinterpret_cast<const char*>(found->data), found->size) : std::string();
}

// Each test gets its own fixture object, so files and the redirected data home start afresh.
// Expected bytes come from the linked resources through Resource rather than from copies kept in
// the test.
class DataFilesTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Comes after the base's SetUp because Path is the base's, and before any call under test,
        // since the theme and cache folders are looked up below this data home.
        m_dataHome.emplace(Path("share"));
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the data home goes first, while the base fixture
        // is still set up.
        m_dataHome.reset();
        // Runs after every test, so the size-0 resource that EnsureResourceFileCases adds cannot
        // reach a later one. The model's own resource under the same id is still found after a
        // removal.
        TiRemoveResource(kTiResourceHtml, lumide::kResOsDevice);
        ModelTest::TearDown();
    }
    // The theme lies below the data home and not in the data folder with the other files, so it
    // needs a path of its own.
    std::string ThemePath() const { return Path("share/lumetra/14/Cache/Theme/default.jtheme"); }

    // Optional so that the redirection begins in SetUp and ends in TearDown, not with the
    // fixture's construction and destruction.
    std::optional<model_test_support::ScopedDataHome> m_dataHome;
};

TEST_F(DataFilesTest, FirstStartWritesEveryFile)
{
    lumide::WriteDefaultDataFiles();
    // Pairs each file with the resource that it must equal. The types differ too: the theme and
    // the styles file are not stored as HTML resources.
    struct Row {
        std::string path;
        const char* type;
        int id;
    } rows[] = {
        {Path("lumetra_configure.xml"), kTiResourceHtml, 647},
        {Path("lumetra_componentprop_eng.xml"), kTiResourceHtml, 432},
        {Path("empty_adl.jadl"), kTiResourceHtml, 251},
        {Path("lumetra_frame_templ.xml"), kTiResourceHtml, 301},
        {ThemePath(), kTiResourceTheme, 426},
        {Path("theme/DarkGray.cjstyles"), "CJSTYLES", 649},
        {Path("lumetra_os_device.xml"), kTiResourceHtml, 500},
    };
    for (const Row& row : rows) {
        // Without this check a missing resource would give an empty expectation, which an empty
        // file would satisfy.
        EXPECT_FALSE(Resource(row.type, row.id).empty()) << row.id;
        EXPECT_EQ(Resource(row.type, row.id), Read(row.path)) << row.path;
    }
    // Only one country's property file is written, here the English one. The next two lines show
    // that the call also leaves the paths of two files in the shared IdeState.
    EXPECT_FALSE(Exists(Path("lumetra_componentprop_kor.xml")));
    EXPECT_EQ(Path("lumetra_componentprop_eng.xml"), lumide::IdeState::Get().componentPropPath.GetString());
    EXPECT_EQ(Path("empty_adl.jadl"), lumide::IdeState::Get().emptyAdlPath.GetString());
    EXPECT_FALSE(Exists(Path("program")));  // the program's folder is never written
}

TEST_F(DataFilesTest, WhichFilesComeBackAndWhichAreRewritten)
{
    lumide::WriteDefaultDataFiles();
    // All five files are edited alike, so the second start alone decides which edits survive: the
    // first three names keep theirs, the last two are overwritten.
    for (const char* name : {"lumetra_configure.xml", "lumetra_os_device.xml", "theme/DarkGray.cjstyles",
                             "empty_adl.jadl", "lumetra_frame_templ.xml"})
        Write(name, "edited");
    Write("share/lumetra/14/Cache/Theme/default.jtheme", "edited");
    // Deleted rather than edited: this row checks that a missing file returns.
    fs::remove(Path("lumetra_componentprop_eng.xml"));
    lumide::WriteDefaultDataFiles();
    EXPECT_EQ("edited", Read(Path("lumetra_configure.xml")));
    EXPECT_EQ("edited", Read(Path("lumetra_os_device.xml")));
    EXPECT_EQ("edited", Read(Path("theme/DarkGray.cjstyles")));
    EXPECT_EQ("edited", Read(ThemePath()));
    EXPECT_EQ(Resource(kTiResourceHtml, 251), Read(Path("empty_adl.jadl")));
    EXPECT_EQ(Resource(kTiResourceHtml, 301), Read(Path("lumetra_frame_templ.xml")));
    EXPECT_EQ(Resource(kTiResourceHtml, 432), Read(Path("lumetra_componentprop_eng.xml")));
    // The same file kept its edit above, so it is written only when absent: an existing copy
    // stays, a deleted one comes back from resource 500.
    fs::remove(Path("lumetra_os_device.xml"));
    lumide::WriteDefaultDataFiles();
    EXPECT_EQ(Resource(kTiResourceHtml, 500), Read(Path("lumetra_os_device.xml")));

    // A rewritten file that holds its resource already is not replaced.
    for (const char* name : {"empty_adl.jadl", "lumetra_frame_templ.xml"}) {
        // Taken anew for each name, after the earlier starts have already restored the contents,
        // so the next start finds nothing to change.
        struct stat before {};
        ASSERT_EQ(stat(Path(name).c_str(), &before), 0);
        lumide::WriteDefaultDataFiles();
        struct stat after {};
        ASSERT_EQ(stat(Path(name).c_str(), &after), 0);
        // The two checks cover two ways of writing: a new file moved over the old one changes the
        // inode, while writing in place keeps the inode but moves the modification time.
        EXPECT_EQ(before.st_ino, after.st_ino) << name;
        EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec) << name;
    }
}

// A theme file in the program's folder wins over the built-in theme resource. It must be there
// before the first start, because a theme already in the cache is kept.
TEST_F(DataFilesTest, ThemeShippedBesideTheProgramIsCopied)
{
    Write("program/default.jtheme", "the shipped theme");
    lumide::WriteDefaultDataFiles();
    EXPECT_EQ("the shipped theme", Read(ThemePath()));
}

TEST_F(DataFilesTest, CountryChoosesTheComponentPropertyFile)
{
    // 82 and 81 have files of their own, from resources 433 and 434. 49 has none and falls back to
    // the English file, resource 432.
    struct Row {
        const char* country;
        const char* file;
        int id;
    } rows[] = {{"82", "lumetra_componentprop_kor.xml", 433},
                {"81", "lumetra_componentprop_jpn.xml", 434},
                {"49", "lumetra_componentprop_eng.xml", 432}};
    for (const Row& row : rows) {
        // Clears what the previous round left, so that the count below sees this round's file
        // alone. Removing a file that does not exist is no error.
        for (const char* name : {"lumetra_componentprop_kor.xml", "lumetra_componentprop_jpn.xml",
                                 "lumetra_componentprop_eng.xml"})
            fs::remove(Path(name));
        lumide::IdeState::Get().countryCode = row.country;
        // Emptied so that the path compared below must have been set in this round.
        lumide::IdeState::Get().componentPropPath = "";
        lumide::WriteDefaultDataFiles();
        EXPECT_EQ(Resource(kTiResourceHtml, row.id), Read(Path(row.file))) << row.country;
        EXPECT_EQ(Path(row.file), lumide::IdeState::Get().componentPropPath.GetString());
        int written = 0;
        // With position 0, rfind can match only at the start of the name, which makes it a prefix
        // test. Other data files in the folder add nothing.
        for (const auto& entry : fs::directory_iterator(m_folder))
            written += entry.path().filename().string().rfind("lumetra_componentprop_", 0) == 0 ? 1 : 0;
        EXPECT_EQ(1, written) << row.country;
    }
}

// The country code the IDE starts with comes from the locale variables,
// the first one set deciding; a code already set stays.
TEST_F(DataFilesTest, TheCountryCodeIsTheLocales)
{
    // Columns stand in order of precedence. An empty value counts as unset, so the third row falls
    // through to LANG and gives 81. "C" counts as set, so the fifth row gives 1 although LANG is
    // Korean.
    struct Row {
        const char* all;
        const char* messages;
        const char* lang;
        const char* code;
    } rows[] = {{"ko_KR.UTF-8", nullptr, "en_US.UTF-8", "82"},
                {nullptr, "ja_JP.UTF-8", "ko_KR.UTF-8", "81"},
                {"", "", "ja_JP", "81"},
                {nullptr, nullptr, "de_DE.UTF-8", "1"},
                {"C", nullptr, "ko_KR.UTF-8", "1"},
                {nullptr, nullptr, nullptr, "1"}};
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Optional keeps an unset variable apart from one set to an empty string, so that each can be
    // put back as it was.
    std::optional<std::string> kept[3];
    for (int i = 0; i < 3; ++i)
        if (const char* value = std::getenv(names[i]))
            kept[i] = value;
    for (const Row& row : rows) {
        // Same order as names, since the loop below pairs them by index. A null entry removes the
        // variable.
        const char* values[] = {row.all, row.messages, row.lang};
        for (int i = 0; i < 3; ++i)
            values[i] ? ::setenv(names[i], values[i], 1) : ::unsetenv(names[i]);
        // A new state for each row, because a code filled in by an earlier row would stay.
        lumide::IdeState state;
        state.FillFromEnvironment();
        EXPECT_STREQ(row.code, state.countryCode.GetString()) << (row.all ? row.all : "-") << " "
                                                              << (row.lang ? row.lang : "-");
    }
    // The last row left all three variables unset, so LANG alone would now give 81. The 82 set
    // beforehand must win.
    lumide::IdeState chosen;
    chosen.countryCode = "82";
    ::setenv("LANG", "ja_JP.UTF-8", 1);
    chosen.FillFromEnvironment();
    EXPECT_STREQ("82", chosen.countryCode.GetString());
    // The environment belongs to the whole process, so it is restored for later tests. The checks
    // above are EXPECTs, which let a failing test still get here.
    for (int i = 0; i < 3; ++i)
        kept[i] ? ::setenv(names[i], kept[i]->c_str(), 1) : ::unsetenv(names[i]);
}

TEST_F(DataFilesTest, NoDataFolderWritesNothing)
{
    lumide::IdeState::Get().dataFolder = "";
    lumide::WriteDefaultDataFiles();
    // Counts every entry directly in the test folder, folders included, so not even the share
    // folder for the theme may appear.
    EXPECT_EQ(0, std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()));
    EXPECT_TRUE(lumide::IdeState::Get().componentPropPath.IsEmpty());
}

// The cases share one file and run in order: "kept" from the first is what the last one expects to
// find untouched.
TEST_F(DataFilesTest, EnsureResourceFileCases)
{
    std::string path = Path("os.xml");
    Cy_Buffer contents;
    // A size-0 resource leaves the file as it is and reads it.
    Write("os.xml", "kept");
    // Registered under the id of the real device resource, this empty one is found in its place
    // until it is removed.
    ASSERT_EQ(1, TiAddResource(kTiResourceHtml, lumide::kResOsDevice, nullptr, 0));
    // Force is 1 here, and still the file is not emptied: with no bytes to write, its present
    // contents are returned.
    EXPECT_EQ(1, lumide::EnsureResourceFile(path.c_str(), lumide::kResOsDevice, &contents, 1, kTiResourceHtml));
    EXPECT_EQ("kept", std::string(reinterpret_cast<const char*>(contents.GetData()), contents.GetLength()));
    EXPECT_EQ("kept", Read(path));
    // Must go before the cases below, which expect the real bytes of resource 500 again.
    TiRemoveResource(kTiResourceHtml, lumide::kResOsDevice);

    // A missing resource touches nothing.
    EXPECT_EQ(0, lumide::EnsureResourceFile(Path("none.xml").c_str(), 9999, nullptr, 1, kTiResourceHtml));
    EXPECT_FALSE(Exists(Path("none.xml")));
    // An empty path fails even though the resource exists.
    EXPECT_EQ(0, lumide::EnsureResourceFile("", lumide::kResOsDevice, nullptr, 1, kTiResourceHtml));

    // Missing: written; present without force: left.
    EXPECT_EQ(1, lumide::EnsureResourceFile(Path("sub/new.xml").c_str(), lumide::kResOsDevice, nullptr, 0,
                                            kTiResourceHtml));
    // The folder "sub" did not exist before, so the call has to create it as well.
    EXPECT_EQ(Resource(kTiResourceHtml, 500), Read(Path("sub/new.xml")));
    EXPECT_EQ(1, lumide::EnsureResourceFile(path.c_str(), lumide::kResOsDevice, nullptr, 0, kTiResourceHtml));
    EXPECT_EQ("kept", Read(path));
}

TEST_F(DataFilesTest, AnUnreadableFileIsRewrittenThenRead)
{
    std::string path = Write("locked/os.xml", "unreadable");
    ::chmod(path.c_str(), 0);
    // The folder and file belong to the unprivileged user the check runs as.
    ::chown(Path("locked").c_str(), 65534, 65534);
    ::chown(path.c_str(), 65534, 65534);
    std::string expected = Resource(kTiResourceHtml, 500);
    // Mode 0 does not keep root from reading, so the call has to run without privileges for the
    // file to be unreadable. The result tells the failures apart: 1 for a refused call, 2 for
    // wrong contents.
    int code = model_test_support::RunUnprivileged([&] {
        Cy_Buffer contents;
        // Force is 0 and the file exists, which would normally leave it alone. Being unreadable is
        // what gets it rewritten.
        if (!lumide::EnsureResourceFile(path.c_str(), lumide::kResOsDevice, &contents, 0, kTiResourceHtml))
            return 1;
        return std::string(reinterpret_cast<const char*>(contents.GetData()), contents.GetLength()) == expected ? 0
                                                                                                             : 2;
    });
    EXPECT_EQ(0, code);
    EXPECT_EQ(expected, Read(path));
}

TEST_F(DataFilesTest, CacheAndThemeFoldersAreMadeWhenAsked)
{
    Cy_XString folder("unchanged");
    // With 0 the path is only worked out and put into folder; with 1 the directory is made too.
    EXPECT_EQ(1, lumide::ExpandThemeFolder(folder, 0));
    EXPECT_EQ(Path("share/lumetra/14/Cache/Theme"), folder.GetString());
    EXPECT_FALSE(Exists(folder.GetString()));
    EXPECT_EQ(1, lumide::ExpandCacheFolder(folder, 1));
    EXPECT_EQ(Path("share/lumetra/14/Cache"), folder.GetString());
    EXPECT_TRUE(fs::is_directory(folder.GetString()));
    // A file in the way: the folder cannot be made and out stays.
    fs::remove_all(Path("share/lumetra/14/Cache"));
    Write("share/lumetra/14/Cache", "a file");
    folder = "unchanged";
    // Theme lies below Cache, so a plain file named Cache blocks it. The function reports 0 and
    // leaves the caller's string alone.
    EXPECT_EQ(0, lumide::ExpandThemeFolder(folder, 1));
    EXPECT_STREQ("unchanged", folder.GetString());
}

} // namespace data_files_test
