// The checkout dialog's listings against the scratch repository and a
// stand-in tool that refuses the root listing, the names a listing may
// not turn into module paths, and the remembered settings.
#include "CvsScratch.h"

#include "dialogs/checkout/CheckoutModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>

using namespace lumcvs;

namespace checkout_model_test {

// Copies the array into a vector, so that a whole listing is compared at once, its order included.
std::vector<CString> Names(const CStringArray& array)
{
    std::vector<CString> names;
    for (int i = 0; i < array.GetSize(); ++i)
        names.push_back(array[i]);
    return names;
}

std::vector<CString> RowNames(const std::vector<CheckoutFileRow>& rows)
{
    std::vector<CString> names;
    for (const CheckoutFileRow& row : rows)
        names.push_back(row.name);
    return names;
}

class CheckoutListing : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* previous = std::getenv("XDG_CONFIG_HOME"))
            m_previous = previous;
        // Keeps the remembered settings inside the scratch, so the settings test starts with none
        // saved.
        setenv("XDG_CONFIG_HOME", scratch.Path("config").c_str(), 1);
    }
    void TearDown() override
    {
        if (m_previous)
            setenv("XDG_CONFIG_HOME", m_previous->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }

    CString Root() const { return u":local:" + CString::FromUtf8(scratch.Root()); }
    // A folder the scratch creates in its constructor. It exists even before Init and is no
    // working copy, so cvs finds no CVS folder there to take a root from.
    CString Home() const { return scratch.Wide("home"); }

    CvsScratch scratch;

private:
    std::optional<std::string> m_previous;
};

TEST_F(CheckoutListing, FoldersAndFilesOfTheRealRepository)
{
    ASSERT_TRUE(scratch.Init());
    ASSERT_TRUE(scratch.Import("shop", {{"top.txt", "t\n"}, {"a/y.txt", "y\n"}, {"a/b/x.txt", "x\n"},
                                        {"a/b/w.txt", "w\n"}}));
    CStringArray entries;
    CString refused;
    // Starts as true so that the check below proves the call cleared it: the root was listed
    // directly, without the module definitions.
    bool definitions = true;
    // An empty module name asks for the top level of the repository.
    ASSERT_EQ(CheckoutModel::ListModule(u"cvs", Root(), CString(), Home(), entries, refused, &definitions), 1);
    EXPECT_FALSE(definitions);
    EXPECT_EQ(Names(CheckoutModel::FolderNames(entries)), (std::vector<CString>{u"CVSROOT", u"shop"}));
    EXPECT_TRUE(CheckoutModel::FileRows(entries).empty());

    ASSERT_EQ(CheckoutModel::ListModule(u"cvs", Root(), u"shop", Home(), entries, refused), 1);
    EXPECT_EQ(Names(CheckoutModel::FolderNames(entries)), (std::vector<CString>{u"a"}));
    EXPECT_EQ(RowNames(CheckoutModel::FileRows(entries)), (std::vector<CString>{u"top.txt"}));

    // The client's own line naming the module is no row; the rows come
    // last entry first.
    ASSERT_EQ(CheckoutModel::ListModule(u"cvs", Root(), u"shop/a/b", Home(), entries, refused), 1);
    const std::vector<CheckoutFileRow> rows = CheckoutModel::FileRows(entries);
    EXPECT_EQ(RowNames(rows), (std::vector<CString>{u"x.txt", u"w.txt"}));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].revision, CString(u"1.1.1.1"));
    EXPECT_FALSE(rows[0].date.IsEmpty());
    EXPECT_EQ(rows[0].date.Find(u'/'), -1);

    // A module the repository does not hold: the tool's words, no entries.
    EXPECT_EQ(CheckoutModel::ListModule(u"cvs", Root(), u"shop/none", Home(), entries, refused), 0);
    // The array still held the rows of shop/a/b from the call before, so a refused listing has to
    // empty it.
    EXPECT_EQ(entries.GetSize(), 0);
    EXPECT_GE(refused.Find(u"shop/none"), 0) << refused.ToUtf8();
}

TEST_F(CheckoutListing, ARefusedRootListingFallsBackToTheModuleDefinitions)
{
    // A stand-in for cvs: the root listing aborts, "co -c" lists two
    // module definitions, one of them naming a parent folder.
    const std::string tool = scratch.Path("fakecvs");
    // The script matches its joined arguments: whatever contains "rls" aborts, and whatever
    // contains "co -c" prints the definitions. The order of the two calls is thus left to
    // ListModule.
    scratch.Write("fakecvs", "#!/bin/sh\n"
                             "case \"$*\" in\n"
                             "*rls*) echo 'cvs [rls aborted]: server does not list'; exit 1 ;;\n"
                             "*'co -c'*) printf 'orders       shop/orders\\ntools        dev/tools/x\\n"
                             "up           ../../etc/x\\n' ;;\n"
                             "esac\n");
    ::chmod(tool.c_str(), 0755);
    CStringArray entries;
    CString refused;
    bool definitions = false;
    ASSERT_EQ(CheckoutModel::ListModule(CString::FromUtf8(tool), u":local:/r", CString(), Home(), entries, refused,
                                        &definitions),
              1);
    EXPECT_TRUE(definitions);
    // Each definition is cut at its last slash and given the prefix "D/": "tools
    // dev/tools/x" becomes "D/tools        dev/tools".
    EXPECT_EQ(Names(entries), (std::vector<CString>{u"D/orders       shop", u"D/tools        dev/tools",
                                                    u"D/up           ../../etc"}));
    // The folder name then ends at the next slash after "D/", so "D/tools        dev/tools" gives
    // "tools        dev". The padding between the columns stays part of the name.
    EXPECT_EQ(Names(CheckoutModel::FolderNames(entries)),
              (std::vector<CString>{u"orders       shop", u"tools        dev", u"up           .."}));
    EXPECT_TRUE(CheckoutModel::FileRows(entries).empty());

    // Below the root nothing falls back: the refusal is shown.
    EXPECT_EQ(CheckoutModel::ListModule(CString::FromUtf8(tool), u":local:/r", u"orders", Home(), entries, refused),
              0);
    EXPECT_GE(refused.Find(u"[rls aborted]"), 0);
    // A tool that cannot start: nothing, and nothing to show.
    EXPECT_EQ(CheckoutModel::ListModule(u"/nonexistent/cvs", u":local:/r", CString(), Home(), entries, refused), 0);
    // The refusal of the call before was still in the string, so a tool that cannot start must
    // clear it too.
    EXPECT_TRUE(refused.IsEmpty());
}

TEST(CheckoutNames, AListingNameStaysOneComponentAndNoOption)
{
    // Names that would change the meaning of a module path or command line are dropped: "..", ".",
    // an empty one, one with a line feed, and one with a leading dash, which cvs would read as an
    // option. Lines starting with neither "D/", "d/" nor a slash are no entries at all.
    CStringArray entries;
    for (const char16_t* entry : {u"D/..////", u"D/.////", u"D/-d////", u"D/ok////", u"D/////", u"d/low////",
                                  u"/../1.1/Mon//", u"/-kb/1.1/Mon//", u"/a\nb/1.1/Mon//", u"/f.txt/1.2/Mon Jan 4//",
                                  u"/g.txt/1.3", u"Listing module: x/y", u"nothing"})
        entries.Add(entry);
    EXPECT_EQ(Names(CheckoutModel::FolderNames(entries)), (std::vector<CString>{u"ok", u"low"}));
    const std::vector<CheckoutFileRow> rows = CheckoutModel::FileRows(entries);
    // Files come last entry first, while the folders above keep the order of the listing.
    ASSERT_EQ(RowNames(rows), (std::vector<CString>{u"g.txt", u"f.txt"}));
    EXPECT_EQ(rows[0].revision, CString(u"1.3"));
    // "/g.txt/1.3" ends after the revision; the row is kept, with an empty date.
    EXPECT_EQ(rows[0].date, CString());
    EXPECT_EQ(rows[1].revision, CString(u"1.2"));
    EXPECT_EQ(rows[1].date, CString(u"Mon Jan 4"));

    // The reading of a listing: the module's heading removed, a
    // first line feed dropped, an empty line ends it.
    EXPECT_EQ(Names(CheckoutModel::ReadListing(u"Listing module: m\nD/a////\n/f/1.1/d//\n\nD/late////\n", u"m",
                                               false)),
              (std::vector<CString>{u"D/a////", u"/f/1.1/d//"}));
    // The line ends in a space whether or not a module follows, and only the program is quoted
    // here.
    EXPECT_EQ(CheckoutModel::ListLine(u"cvs", u":local:/r", CString()).Text(), CString(u"\"cvs\" -d :local:/r rls -e "));
    EXPECT_EQ(CheckoutModel::ListLine(u"cvs", u":local:/r", u"a/b").Text(),
              CString(u"\"cvs\" -d :local:/r rls -e a/b "));
    // A line starting "cvs rls:" does not by itself spoil a listing, even with "Error" after it.
    // "cvs [" does so under either flag, and so does "cannot find module", which comes without the
    // bracket.
    EXPECT_TRUE(CheckoutModel::IsGoodListing(u"cvs rls: Listing module: `a'\nError", false));
    EXPECT_FALSE(CheckoutModel::IsGoodListing(u"cvs [rls aborted]: no", false));
    EXPECT_FALSE(CheckoutModel::IsGoodListing(u"cvs [checkout aborted]: no", true));
    EXPECT_FALSE(CheckoutModel::IsGoodListing(u"login failed", true));
    EXPECT_FALSE(CheckoutModel::IsGoodListing(u"cvs rls: cannot find module `m/n' - ignored", false));
    // A message line ahead of the entries is skipped and does not end the reading.
    EXPECT_EQ(Names(CheckoutModel::ReadListing(u"cvs rls: warning\nD/a////\n", u"m", false)),
              (std::vector<CString>{u"D/a////"}));
}

TEST_F(CheckoutListing, SettingsDefaultToTheFullPathAndAreKept)
{
    // Both variables start with values that differ from the defaults, so the checks show that
    // LoadSettings overwrites them even when nothing has been saved.
    CString path = u"stale";
    bool full = false;
    CheckoutModel::LoadSettings(path, full);
    EXPECT_EQ(path, CString());
    EXPECT_TRUE(full);
    CheckoutModel::SaveSettings(u"/w/co", false);
    CheckoutModel::LoadSettings(path, full);
    EXPECT_EQ(path, CString(u"/w/co"));
    EXPECT_FALSE(full);
}

}  // namespace checkout_model_test
