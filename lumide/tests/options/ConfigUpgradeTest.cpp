// The upgrade of the configuration file: the versions that are kept, the
// 1.3 step, the full migration into the default text with its carry-over
// map, and a failed save that keeps the old file.
#include "lumide/options/ConfigFile.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumide/options/ConfigXml.h"
#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace config_upgrade_test {

using model_test_support::ModelTest;

// Each test puts a configuration file into the fixture's folder, runs the upgrade and compares the
// file on disk afterwards. The upgrade answers 1 when the file is usable at the end, even if
// nothing had to be written, and 0 when it could not be upgraded.
class ConfigUpgradeTest : public ModelTest {
protected:
    std::string ConfigPath() const { return Path("lumetra_configure.xml"); }
    int Upgrade(const std::string& text)
    {
        // The call without a path works on the configuration file in the data folder, which is the
        // one just written.
        Write("lumetra_configure.xml", text);
        return UpgradeConfigureFile();
    }
    // The upgraded file's element at a path of names.
    Cy_XmlNode At(std::initializer_list<const char*> names)
    {
        // The file is read and parsed anew at each call, and the node returned lives in the
        // document held by the fixture. The next call replaces that document, so a node must be
        // used up before another path is asked for.
        std::string text = Read(ConfigPath());
        m_document = new Cy_XmlDoc;
        m_document->LoadXML(text.c_str(), static_cast<int>(text.size()));
        _xmlNode* at = m_document->GetRootNode();
        // The walk begins below the root, so the root's name is not part of the path. Names match
        // without regard to case.
        for (const char* name : names)
            at = lumide::FindChildNoCase(at, name);
        return Cy_XmlNode(at);
    }
    Cy_ObjectPtrT<Cy_XmlDoc> m_document;
};

TEST_F(ConfigUpgradeTest, FilesThatCannotBeUpgradedAreLeftAlone)
{
    // The second row is well-formed and carries an old version, but its root is not Configure, so
    // it must not be taken for a file to migrate. In all three cases the text on disk stays the
    // same.
    struct Row {
        const char* text;
    } rows[] = {{"not xml at all"}, {"<Other version=\"1.0\"><Options/></Other>"}, {""}};
    for (const Row& row : rows) {
        EXPECT_EQ(0, Upgrade(row.text)) << row.text;
        EXPECT_EQ(row.text, Read(ConfigPath()));
    }
    EXPECT_EQ(0, UpgradeConfigureFile(Cy_XString()));
    EXPECT_EQ(0, UpgradeConfigureFile(Cy_XString(Path("missing.xml").c_str())));
    // These refusals are silent; a save that fails, by contrast, leaves a line in the output.
    EXPECT_TRUE(m_output.lines.empty());
}

TEST_F(ConfigUpgradeTest, CurrentVersionsAreSavedAgainUnchanged)
{
    // A version above 1.4 is kept too and is not set back to 1.4. The text is brought into its
    // saved form first, so the comparison shows that the upgrade changes nothing in it.
    for (const char* version : {"1.4", "2.0"}) {
        std::string text = Saved(std::string("<Configure version=\"") + version +
                                 "\">\n  <ComponentInfoGroup/>\n  <Options a=\"1\"/>\n</Configure>\n");
        EXPECT_EQ(1, Upgrade(text)) << version;
        EXPECT_EQ(text, Read(ConfigPath()));
    }
}

// A current file that already reads as its save is left as it is (the
// first start's copy of the default lacks only the UTF-8 mark); any other
// text of it is saved again.
TEST_F(ConfigUpgradeTest, ACurrentFileIsWrittenOnlyWhenItsSaveChangesIt)
{
    const std::string body = "<Configure version=\"1.4\">\n  <ComponentInfoGroup/>\n  <Options a=\"1\"/>\n</Configure>\n";
    const std::string saved = Saved(body);
    // The second row is the saved text without its first three bytes, the UTF-8 mark, and still
    // counts as current. The third holds the same elements but no line breaks, so its save differs
    // and is written.
    struct Row {
        std::string text;
        bool written;
    } rows[] = {
        {saved, false},
        {saved.substr(3), false},
        {"<Configure version=\"1.4\"><ComponentInfoGroup/><Options a=\"1\"/></Configure>", true},
    };
    for (const Row& row : rows) {
        Write("lumetra_configure.xml", row.text);
        // The contents alone cannot tell a skipped write from one that put the same bytes back, so
        // the inode is compared before and after. A failed stat has to stop the test, as two
        // zeroed records would look like an untouched file.
        struct stat before {};
        ASSERT_EQ(0, ::stat(ConfigPath().c_str(), &before));
        EXPECT_EQ(1, UpgradeConfigureFile()) << row.text;
        struct stat after {};
        ASSERT_EQ(0, ::stat(ConfigPath().c_str(), &after));
        // A save replaces the file whole, under a new inode.
        EXPECT_EQ(row.written, before.st_ino != after.st_ino) << row.text;
        EXPECT_EQ(row.written ? saved : row.text, Read(ConfigPath()));
    }
}

TEST_F(ConfigUpgradeTest, Version13GetsThePluginEntry)
{
    // The name is compared exactly: the lowercase plugin in the first row does not count, and a
    // new entry goes to the end of the group. An existing Plugin keeps its own image 9. Where
    // there is no group none is made, yet the version still moves to 1.4.
    struct Row {
        const char* group;
        const char* expected;
    } rows[] = {
        {"  <ComponentInfoGroup>\n    <ComponentInfo image=\"1\" name=\"Grid\"/>\n    <ComponentInfo name=\"plugin\"/>\n"
         "  </ComponentInfoGroup>\n",
         "  <ComponentInfoGroup>\n    <ComponentInfo image=\"1\" name=\"Grid\"/>\n    <ComponentInfo name=\"plugin\"/>\n"
         "    <ComponentInfo image=\"62\" name=\"Plugin\" tooltip=\"\"/>\n  </ComponentInfoGroup>\n"},
        {"  <ComponentInfoGroup>\n    <ComponentInfo image=\"9\" name=\"Plugin\"/>\n  </ComponentInfoGroup>\n",
         "  <ComponentInfoGroup>\n    <ComponentInfo image=\"9\" name=\"Plugin\"/>\n  </ComponentInfoGroup>\n"},
        {"  <Options/>\n", "  <Options/>\n"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(1, Upgrade(std::string("<Configure version=\"1.3\">\n") + row.group + "</Configure>\n"));
        EXPECT_EQ(Saved(std::string("<Configure version=\"1.4\">\n") + row.expected + "</Configure>\n"),
                  Read(ConfigPath()));
    }
}

TEST_F(ConfigUpgradeTest, OlderFilesMigrateIntoTheDefaultText)
{
    std::string old = Fixture("configure-old.xml");
    // A file without a version is treated as an old one, and all three starting points must give
    // the same migrated text.
    for (const char* version : {"", " version=\"1.0\"", " version=\"1.2\""}) {
        std::string text = old;
        // The 11 characters replaced are the whole opening tag, so the fixture file has to have a
        // root without attributes; otherwise the search fails and replace throws.
        text.replace(text.find("<Configure>"), 11, std::string("<Configure") + version + ">");
        EXPECT_EQ(1, Upgrade(text)) << version;
        EXPECT_EQ(Fixture("configure-migrated.xml"), Read(ConfigPath())) << version;
    }
    // The cases of the map that are easy to miss.
    EXPECT_STREQ("", At({"Options", "FormDesign", "General"}).GetAttrStr("magnetic"));
    // These lookups read the file left by the last turn of the loop, the one that began as version
    // 1.2.
    EXPECT_STREQ("15", At({"Options", "Environment", "AutoRecorver"}).GetAttrStr("autosavetime"));
    EXPECT_EQ(nullptr, At({"Options", "Environment", "ShowInfomation"}).GetNode());
    EXPECT_STREQ("/home/u/work", At({"Options", "Environment", "General"}).GetAttrStr("workfolder"));
    EXPECT_STREQ("Form", At({"Toolbar"}).GetAttrStr("exclude"));
    EXPECT_EQ(2, At({"ComponentInfoGroup"}).GetChildCount());
    EXPECT_TRUE(m_output.lines.empty());
}

TEST_F(ConfigUpgradeTest, AFailedMigrationKeepsTheOldFile)
{
    std::string old = Fixture("configure-old.xml");
    Write("lumetra_configure.xml", old);
    // Starts at 1, so that the 0 expected below can only come from the upgrade itself.
    int result = 1;
    // Writing is cut off at half the size of the old file, so the save breaks partway. The old
    // text can only survive whole if the new one is not written over it in place.
    model_test_support::WithWritesCapped(old.size() / 2, [&] { result = UpgradeConfigureFile(); });
    EXPECT_EQ(0, result);
    EXPECT_EQ(old, Read(ConfigPath()));
    ASSERT_EQ(1u, m_output.lines.size());
    EXPECT_EQ(16557u, m_output.lines[0].id);
    EXPECT_EQ("Fail to save file : \"" + ConfigPath() + "\"", m_output.lines[0].text);
}

TEST_F(ConfigUpgradeTest, CarryingSetsMappedAttributesAndCopiesChildren)
{
    m_document = new Cy_XmlDoc;
    // An empty second name keeps the first, so a overwrites the 0 in the new element, while b
    // arrives as bee. The old element has no m, and it arrives empty. Unmapped z stays. With the
    // last argument true the old children replace the new ones, but only one level deep: c comes
    // over with its attribute and without deep.
    const char text[] = "<r><old a=\"1\" b=\"2\"><c x=\"1\"><deep/></c><d/></old><new a=\"0\" z=\"9\"><gone/></new></r>";
    ASSERT_EQ(1, m_document->LoadXML(text, -1));
    _xmlNode* root = m_document->GetRootNode();
    _xmlNode* oldElement = lumide::FindChildNoCase(root, "old");
    _xmlNode* newElement = lumide::FindChildNoCase(root, "new");
    EXPECT_EQ(1, CarryConfigureAttributes(oldElement, newElement, {{"a", ""}, {"b", "bee"}, {"m", nullptr}}, true));
    Cy_XString out;
    Cy_XmlNode(newElement).SaveXML_NODECL(out, 0);
    EXPECT_STREQ("<new a=\"1\" z=\"9\" bee=\"2\" m=\"\"><c x=\"1\"/><d/></new>", out.GetString());
    // A null element on either side gives 0.
    EXPECT_EQ(0, CarryConfigureAttributes(oldElement, nullptr, {{"a", ""}}, false));
    EXPECT_EQ(0, CarryConfigureAttributes(nullptr, newElement, {{"a", ""}}, false));
}

} // namespace config_upgrade_test
