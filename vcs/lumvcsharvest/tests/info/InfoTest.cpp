// The info file: statuses before and after the tree is built from the
// peer, the file's bytes, loading, and view paths and signature files.
#include "HarvestFixture.h"

#include <cstdlib>
#include <sys/stat.h>

namespace lumvcsharvest::test {
namespace {

class InfoTest : public HarvestFixture {
protected:
    // Load, build and save depend on each other in this order. A failed ASSERT leaves only this
    // helper; the calling test goes on.
    void BuildAndSave()
    {
        ASSERT_EQ(m_proc->Info().Load(), 1);
        ASSERT_EQ(m_proc->BuildProjectTree(), 1);
        ASSERT_EQ(m_proc->Info().Save(), 1);
    }
};

TEST_F(InfoTest, StatusesBeforeAndAfterTheTreeIsBuilt)
{
    WriteText(m_project + "/main.txt", "two");
    // A file that exists locally still has no status until there is a tree to look it up in.
    EXPECT_EQ(m_proc->GetItemStatus(m_project + "/main.txt"), StatusNoInfo);
    EXPECT_EQ(m_proc->GetItemStatus(m_project + "/sub"), StatusNoInfo);
    BuildAndSave();
    // The apostrophe is deliberate: the name has to come through the SQL query and the XML file
    // unharmed.
    const std::string brien = m_project + "/sub/O'Brien.txt";
    struct Case {
        std::string path;
        int status;
    } cases[] = {
        {m_project + "/main.txt", StatusCheckedIn},
        {m_project + "/Main.txt", StatusNotControlled},
        {m_project + "/sub", StatusFolder},
        {m_project + "/other.txt", StatusNotControlled},
        {brien, StatusReservedMissing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_proc->GetItemStatus(c.path), c.status) << c.path;
    // The store has this file reserved, and the local file decides the rest: missing gives
    // StatusReservedMissing, writable StatusCheckedOut, read-only StatusReservedReadOnly.
    WriteText(brien, "x");
    EXPECT_EQ(m_proc->GetItemStatus(brien), StatusCheckedOut);
    ::chmod(brien.c_str(), 0444);
    EXPECT_EQ(m_proc->GetItemStatus(brien), StatusReservedReadOnly);
    EXPECT_EQ(m_proc->GetItemVersion(m_project + "/main.txt"), 1);
    // A folder has no version, which is answered with -1, as 0 is a real first version.
    EXPECT_EQ(m_proc->GetItemVersion(m_project + "/sub"), -1);

    // The node refers to the live tree and is no copy, so the attributes set below change what
    // GetItemStatus answers.
    Cy_XmlNode entry = m_proc->FindItemNode(m_project + "/main.txt", true);
    ASSERT_FALSE(entry.IsNull());
    for (const char* status : {"M", ""}) {
        entry.SetAttrStr("status", status);
        EXPECT_EQ(m_proc->GetItemStatus(m_project + "/main.txt"), StatusNotControlled) << status;
    }
    entry.SetAttrStr("status", "D");
    EXPECT_EQ(m_proc->GetItemStatus(m_project + "/main.txt"), StatusDeleted);
}

TEST_F(InfoTest, TheSavedFile)
{
    BuildAndSave();
    const std::string path = m_project + "/HarvestInfo.qd";
    const std::string bytes = ReadText(path);
    ASSERT_GE(bytes.size(), 3u);
    // The file starts with the three bytes of the UTF-8 byte order mark.
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(bytes.find("<HarvestInfo version=\"1.0\">"), std::string::npos);
    EXPECT_NE(bytes.find("<Repository id=\"1\">"), std::string::npos);
    EXPECT_NE(bytes.find("<Dir id=\"2\" url=\"" + m_project + "\">"), std::string::npos);
    EXPECT_NE(bytes.find("<File id=\"3\" url=\"" + m_project + "/main.txt\" status=\"N\" version=\"1\"/>"),
              std::string::npos);
    EXPECT_NE(bytes.find("<Dir id=\"4\" url=\"" + m_project + "/sub\">"), std::string::npos);
    // Needs xmllint on the path. Exit code 0 means that the file is well-formed XML, including the
    // name with the apostrophe.
    EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0);

    // A fresh adaptor reads it back.
    CHarvestProc other(m_ui);
    other.SetProject("app", m_project);
    other.Settings() = m_proc->Settings();
    // Points to a folder without clients, so the status below can only come from the saved file.
    other.SetHarvestHome(m_scratch + "/nowhere");
    ASSERT_EQ(other.Info().Load(), 1);
    EXPECT_EQ(other.GetItemStatus(m_project + "/sub/O'Brien.txt"), StatusReservedMissing);
}

TEST_F(InfoTest, Loading)
{
    CHarvestInfo& info = m_proc->Info();
    const std::string path = m_project + "/HarvestInfo.qd";
    // Element names in lower case are accepted, and the repository is found under them as well.
    WriteText(path, "<harvestinfo version=\"1.0\"><repository id=\"9\"/></harvestinfo>");
    EXPECT_EQ(info.Load(), 1);
    EXPECT_EQ(AttributeOf(info.GetRepositoryNode(), "id"), "9");
    WriteText(path, "<Other/>");
    // Well-formed XML with a foreign root is refused, whereas text that is no XML at all counts as
    // an empty start: Load answers 1, with a new root and no repository.
    EXPECT_EQ(info.Load(), 0);
    WriteText(path, "not xml <<<");
    EXPECT_EQ(info.Load(), 1);
    EXPECT_TRUE(info.GetRepositoryNode().IsNull());
    EXPECT_STREQ(info.GetRoot().GetName(), "HarvestInfo");
    // Without a root path there is no file to read or write, so both calls answer 0.
    info.SetRootPath("");
    EXPECT_EQ(info.Load(), 0);
    EXPECT_EQ(info.Save(), 0);
}

TEST_F(InfoTest, NamesFromTheServerStayInTheProject)
{
    // Item 7 is a folder named "..", item 9 lies inside it, and item 8 has a slash in its name.
    // Written as paths, these names would point somewhere other than their place in the tree.
    Store("INSERT INTO HARITEMS VALUES (7, 2, '..', 0, 10), (8, 2, 'a/b.txt', 1, 10), (9, 7, 'evil.txt', 1, 10);"
          "INSERT INTO HARITEMNAME VALUES (37, 7, '..'), (38, 8, 'a/b.txt'), (39, 9, 'evil.txt');"
          "INSERT INTO HARVERSIONS (VERSIONOBJID, ITEMOBJID, ITEMNAMEID, MAPPEDVERSION, VERSIONSTATUS, CONTENT) VALUES (106, 7, 37, 0, 'N', NULL), (107, 8, 38, 0, 'N', 'x'),"
          " (108, 9, 39, 0, 'N', 'x');");
    BuildAndSave();
    const std::string bytes = ReadText(m_project + "/HarvestInfo.qd");
    EXPECT_EQ(bytes.find("/.."), std::string::npos);
    EXPECT_EQ(bytes.find("a/b.txt"), std::string::npos);
    // The name evil.txt is harmless by itself; it is left out because its parent folder is.
    EXPECT_EQ(bytes.find("evil"), std::string::npos);
    // Guards the checks above, which an empty file would pass too.
    EXPECT_NE(bytes.find("main.txt"), std::string::npos);
}

TEST_F(InfoTest, ViewPaths)
{
    WriteText(m_project + "/sub/x.txt", "x");
    std::string view;
    EXPECT_TRUE(m_proc->GetViewPath(m_project + "/sub", view));
    EXPECT_EQ(view, "Repo\\app\\sub");
    // For a file the answer is the view path of its folder, without the file name.
    EXPECT_TRUE(m_proc->GetViewPath(m_project + "/sub/x.txt", view));
    EXPECT_EQ(view, "Repo\\app\\sub");
    // Outside the working folder there is no view path, and nothing runs.
    for (const std::string& outside : {m_scratch + "/home", m_work + "x/a.txt", m_work + "/../home", std::string()}) {
        EXPECT_FALSE(m_proc->GetViewPath(outside, view)) << outside;
        // The argument still held the path from the call before, so this shows that a refusal
        // empties it.
        EXPECT_EQ(view, "");
    }
    std::string out;
    // Both commands stop with 0 before any client starts, as the empty log confirms.
    EXPECT_EQ(m_proc->CompareWithTrunk(m_scratch + "/home/store.db", out), 0);
    EXPECT_EQ(m_proc->RenameItem(m_scratch + "/home/store.db", m_scratch + "/home/x.db", out), 0);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(InfoTest, SignatureFiles)
{
    WriteText(m_project + "/sub/x.txt", "x");
    std::string message;
    EXPECT_EQ(m_proc->HasSignatureFile(m_project + "/missing.txt", message), 0);
    EXPECT_EQ(message, "the file(dir) does not exist.");
    // Cleared each time, because the next check must see only what its own call wrote.
    message.clear();
    EXPECT_EQ(m_proc->HasSignatureFile(m_project + "/sub", message), 0);
    EXPECT_EQ(message, "The signature file for path \"" + m_project + "/sub\" does not exist.");
    message.clear();
    EXPECT_EQ(m_proc->HasSignatureFile(m_project + "/sub/x.txt", message), 0);
    // For a file in a folder without a signature the answer is 0 as well, but with no message,
    // unlike the folder itself.
    EXPECT_EQ(message, "");
    WriteText(m_project + "/sub/harvest.sig", "");
    EXPECT_EQ(m_proc->HasSignatureFile(m_project + "/sub/x.txt", message), 1);
    // For a folder the signature file is enough: the tree has not been built yet at this point.
    EXPECT_EQ(m_proc->IsItemControlled(m_project + "/sub", message), 1);
    // A file is controlled once the tree records it.
    EXPECT_EQ(m_proc->IsItemControlled(m_project + "/sub/x.txt", message), 0);
    BuildAndSave();
    WriteText(m_project + "/sub/O'Brien.txt", "x");
    EXPECT_EQ(m_proc->IsItemControlled(m_project + "/sub/O'Brien.txt", message), 1);
}

TEST_F(InfoTest, CompareWithTheVersionBefore)
{
    WriteText(m_project + "/main.txt", "mine");
    BuildAndSave();
    TakeLog();
    std::string out;
    // The local file is at version 1, so version 0 is fetched and set against a copy of the local
    // text.
    EXPECT_EQ(m_proc->CompareWithTrunk(m_project + "/main.txt", out), 1);
    const std::vector<std::string> log = TakeLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("\"-vn\", \"0\", \"-nt\", \"-br\", \"-pn\", \"Check Out for Browse\""), std::string::npos);
    // The fetched version keeps the plain file name and the local file is copied with the prefix
    // Copy_, so the two do not overwrite each other in the results folder.
    EXPECT_EQ(log[1], LogLine("vdiff2", {m_results + "/main.txt", m_results + "/Copy_main.txt"}, m_results));
    EXPECT_EQ(ReadText(m_results + "/main.txt"), "one");
    EXPECT_EQ(ReadText(m_results + "/Copy_main.txt"), "mine");

    WriteText(m_project + "/sub/harvest.sig", "");
    WriteText(m_project + "/sub/O'Brien.txt", "x");
    // This file has no older version to fetch, so the comparison ends with a box and answers 0.
    EXPECT_EQ(m_proc->CompareWithTrunk(m_project + "/sub/O'Brien.txt", out), 0);
    ASSERT_EQ(m_ui.shown.size(), 1u);
    EXPECT_EQ(m_ui.shown[0].text, "Not Found Before Version");
    EXPECT_EQ(m_ui.shown[0].caption, "Show Compare");
}

}  // namespace
}  // namespace lumvcsharvest::test
