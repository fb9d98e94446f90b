// The global datasets' naming, export and import without windows: the
// exact texts, the two case rules, and the files on disk.
#include "lumide/views/globalds/GlobalDatasets.h"

#include "lumide/tests/views/globalds/GlobalDatasetTestSite.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/resource.h>
#include <unistd.h>

using namespace lumide::globalds;
namespace fs = std::filesystem;

namespace {

// The result owns the tree, so nodes taken from it are valid only as long as it lives.
XmlDocPtr Parse(const std::string& text)
{
    return XmlDocPtr(CyXmlReadMemory(text.data(), int(text.size()), "noname.xml"));
}

// Read in binary so that comparisons see the exact bytes. A file that cannot be opened gives an
// empty string.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes are written before the caller goes on.
void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Keeps the direct child elements in document order and leaves out text and comments. The root
// must not be null, and the pointers stay owned by its document.
std::vector<_xmlNode*> Children(_xmlNode* root)
{
    std::vector<_xmlNode*> out;
    for (_xmlNode* child = root->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            out.push_back(child);
    return out;
}

// Gives each test a folder of its own, named by process id and test name, and removes it even
// after a failed assertion. A test can therefore count the folder's entries and know they are its
// own.
class GlobalDatasetFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() /
                   ("globalds-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
    fs::path m_folder;
};

}  // namespace

// The trailing digits are cut off, and numbers from 0 up, padded to the same width, are tried
// until one is not shown. A id without digits gets an unpadded number. When a0 to a9 are taken the
// width grows to a10; 123 is all digits, so with 000 taken it becomes 001.
TEST(GlobalDatasetNames, UniqueIdKeepsTheWidthOfTheTrailingDigits)
{
    struct Row {
        std::string id;
        std::vector<std::string> shown;
        std::string expected;
    } rows[] = {
        {"ds01", {"ds01"}, "ds00"},
        {"ds01", {"ds00", "ds01"}, "ds02"},
        {"ds01", {"ds00", "ds01", "ds02"}, "ds03"},
        {"Dataset", {"Dataset"}, "Dataset0"},
        {"ds_", {"DS_0"}, "ds_0"},  // exact comparison: DS_0 is no collision
        {"ds_", {"ds_0", "ds_1"}, "ds_2"},
        {"a9", {"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"}, "a10"},
        {"123", {"000"}, "001"},
        {"", {"0"}, "1"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MakeUniqueDatasetID(row.id, row.shown), row.expected) << row.id;
}

// IsIdShownNoCase compares whole ids, so Order does not match Orders. IsIdShown differs only in
// that case counts.
TEST(GlobalDatasetNames, TheIdCheckIgnoresCaseAndThePasteCollisionDoesNot)
{
    const std::vector<std::string> shown = {"Orders", "ds01"};
    EXPECT_TRUE(IsIdShownNoCase(shown, "ORDERS"));
    EXPECT_TRUE(IsIdShownNoCase(shown, "DS01"));
    EXPECT_FALSE(IsIdShownNoCase(shown, "Order"));
    EXPECT_FALSE(IsIdShown(shown, "ORDERS"));
    EXPECT_TRUE(IsIdShown(shown, "Orders"));
}

// Pasting takes its four names exactly as written. Importing ignores case but refuses
// PivotDataset, so neither set of names contains the other.
TEST(GlobalDatasetNames, AcceptedElementNames)
{
    for (const char* name : {"Dataset", "FilteredDataset", "PivotDataset", "MergedDataset"})
        EXPECT_TRUE(IsPasteableDatasetName(name)) << name;
    EXPECT_FALSE(IsPasteableDatasetName("dataset"));
    EXPECT_FALSE(IsPasteableDatasetName("Variable"));
    EXPECT_TRUE(IsImportableDatasetName("dataset"));
    EXPECT_TRUE(IsImportableDatasetName("FILTEREDDATASET"));
    EXPECT_FALSE(IsImportableDatasetName("PivotDataset"));
    // The extension is added only when the path lacks it in any case: a.XML stays as it is.
    EXPECT_EQ(ExportFilePath("/tmp/a"), "/tmp/a.xml");
    EXPECT_EQ(ExportFilePath("/tmp/a.XML"), "/tmp/a.XML");
}

// Walks six elements against a list that shows DS. The first ds collides without regard to case
// and becomes ds_0, the next becomes ds_1, and other keeps its id. Variable, the dataset without
// an id and the one with two columns c are the three failures.
TEST(GlobalDatasetImport, CollisionsFailuresAndTheSummary)
{
    XmlDocPtr doc = Parse(
        "<Any>"
        "<Dataset id=\"ds\"><ColumnInfo/></Dataset>"
        "<Variable id=\"v\"/>"
        "<filtereddataset id=\"ds\"/>"
        "<Dataset/>"
        "<Dataset id=\"other\"/>"
        "<Dataset id=\"twice\"><ColumnInfo><Column id=\"c\"/><Column id=\"c\"/></ColumnInfo></Dataset>"
        "</Any>");
    ASSERT_TRUE(doc);
    IdCheckingHost host;
    const ImportWalk walk = WalkImport(xmlDocGetRootElement(doc.get()), {"DS"}, host.Checker());
    // Asserted, since the lines below index the three entries.
    ASSERT_EQ(walk.accepted.size(), 3u);
    EXPECT_EQ(walk.accepted[0].id, "ds_0");
    EXPECT_EQ(walk.accepted[1].id, "ds_1");  // the first import is in the list by then
    EXPECT_EQ(walk.accepted[2].id, "other");
    EXPECT_EQ(walk.failures, 3);
    EXPECT_EQ(walk.total, 6);
    EXPECT_EQ(walk.Summary(), "Import dataset : Success 3, Fail 3, Total 6.");
    // Two lines for three failures: the Variable element is counted but gets no line of its own.
    ASSERT_EQ(walk.errorLines.size(), 2u);
    EXPECT_EQ(walk.errorLines[0], "Fail to import ''. Dataset ID is empty.");
    EXPECT_EQ(walk.errorLines[1], "Fail to import 'twice'. Duplicate column ID.");
}

TEST_F(GlobalDatasetFiles, ReadRefusalsCarryTheExactTexts)
{
    const std::string missing = (m_folder / "none.xml").string();
    ImportFile file = ReadImportFile(missing);
    EXPECT_EQ(file.status, ImportFile::Status::Missing);
    EXPECT_EQ(file.message, "File is not exist.\n\"" + missing + "\"");

    const fs::path broken = m_folder / "broken.xml";
    // The Dataset element is never closed, which makes the text malformed.
    WriteFile(broken, "<Root>\n<Dataset id='a'>\n</Root>");
    file = ReadImportFile(broken.string());
    EXPECT_EQ(file.status, ImportFile::Status::NotXml);
    const std::string head = "Fail to load xml : \"" + broken.string() + "\", ";
    // The fixed head is compared exactly. After it only some text from the parser is required,
    // kept to a single line for the output pane.
    ASSERT_EQ(file.message.compare(0, head.size(), head), 0) << file.message;
    EXPECT_GT(file.message.size(), head.size());
    EXPECT_EQ(file.message.find('\n'), std::string::npos) << file.message;

    // A file above the import ceiling is refused unread.
    const fs::path large = m_folder / "large.xml";
    {
        std::ofstream out(large, std::ios::binary);
        out << "<Root>";
    }
    // Grows the file to one byte past the limit without writing that much data. The content is not
    // well-formed either, so the status Unreadable instead of NotXml shows that the size is tested
    // before any parsing.
    fs::resize_file(large, kMaxImportBytes + 1);
    file = ReadImportFile(large.string());
    EXPECT_EQ(file.status, ImportFile::Status::Unreadable);
    EXPECT_EQ(file.message, "Fail to read file.\n\"" + large.string() + "\"");
}

// The entity names a real file beside the document, so an expanding parser would find the text.
// The import must still succeed: the reference is accepted, but the file's content stays out of
// the tree.
TEST_F(GlobalDatasetFiles, ExternalEntitiesAreNotExpanded)
{
    const fs::path secret = m_folder / "secret.txt";
    WriteFile(secret, "SECRET");
    const fs::path path = m_folder / "entity.xml";
    WriteFile(path, "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM \"file://" + secret.string() +
                        "\">]><Root><Dataset id=\"a\">&e;</Dataset></Root>");
    ImportFile file = ReadImportFile(path.string());
    ASSERT_EQ(file.status, ImportFile::Status::Read);
    // Collects the text of the whole subtree in a newly allocated string, which the caller frees
    // with xmlFree.
    xmlChar* content = xmlNodeGetContent(xmlDocGetRootElement(file.doc.get()));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(content)).find("SECRET"), std::string::npos);
    xmlFree(content);
}

TEST_F(GlobalDatasetFiles, ExportWritesTheNamespacedRootAndComesBackUnchanged)
{
    XmlDocPtr globals = Parse(
        "<GlobalVariables>"
        "<Dataset id=\"a\"><ColumnInfo><Column id=\"c\" type=\"STRING\" size=\"4\"/></ColumnInfo>"
        "<Rows><Row><Col id=\"c\">x&amp;y</Col></Row></Rows></Dataset>"
        "<FilteredDataset id=\"f\" source=\"a\"/>"
        "</GlobalVariables>");
    ASSERT_TRUE(globals);
    // These point into globals, which has to outlive both the export and the comparison below.
    const std::vector<_xmlNode*> datasets = Children(xmlDocGetRootElement(globals.get()));
    const std::string path = (m_folder / "out.xml").string();

    // An empty selection is refused before the file is created.
    const ExportResult none = ExportDatasets(path, {});
    EXPECT_EQ(none.outcome, ExportResult::Outcome::NothingSelected);
    EXPECT_EQ(none.message, "Select dataset(s).");
    EXPECT_FALSE(fs::exists(path));

    const ExportResult written = ExportDatasets(path, datasets);
    EXPECT_EQ(written.outcome, ExportResult::Outcome::Written);
    EXPECT_EQ(written.message, "Export dataset : \"" + path + "\"");
    const std::string bytes = ReadFile(path);
    EXPECT_NE(bytes.find(std::string("<Root xmlns=\"") + kDatasetXmlNamespace + "\">"), std::string::npos) << bytes;
    // The suffix has 17 characters, so finding it at size minus 17 means that the namespace ends
    // with it.
    EXPECT_EQ(std::string(kDatasetXmlNamespace).rfind("/platform/dataset"),
              std::string(kDatasetXmlNamespace).size() - 17);

    // Imported into an empty list, the datasets serialise as they left.
    ImportFile file = ReadImportFile(path);
    ASSERT_EQ(file.status, ImportFile::Status::Read);
    IdCheckingHost host;
    // The list is empty, so nothing collides and the datasets keep their ids, as the comparison of
    // texts needs.
    const ImportWalk walk = WalkImport(xmlDocGetRootElement(file.doc.get()), {}, host.Checker());
    ASSERT_EQ(walk.accepted.size(), 2u);
    // Both sets are copied under fresh roots and saved the same way. The original root and the
    // exported one differ in name and namespace, so comparing the whole documents would fail even
    // with equal datasets.
    Cy_XmlDoc before, after;
    ASSERT_TRUE(before.CreateLibXml2() && after.CreateLibXml2());
    for (_xmlNode* dataset : datasets)
        ASSERT_TRUE(AppendDatasetCopy(before.GetRootNode(), dataset));
    for (const ImportEntry& entry : walk.accepted)
        ASSERT_TRUE(AppendDatasetCopy(after.GetRootNode(), entry.element));
    Cy_XString beforeText, afterText;
    ASSERT_EQ(SaveDOM(&before, beforeText), 1);
    ASSERT_EQ(SaveDOM(&after, afterText), 1);
    EXPECT_STREQ(afterText.GetString(), beforeText.GetString());
}

// An export that fails part way has to leave the earlier file untouched. The dataset carries 4096
// characters of text, well over the 1024 bytes the process may write to a file during the call.
TEST_F(GlobalDatasetFiles, AFailedExportLeavesTheOldFile)
{
    XmlDocPtr globals = Parse("<GlobalVariables><Dataset id=\"a\"><Rows><Row><Col id=\"c\">" +
                              std::string(4096, 'x') + "</Col></Row></Rows></Dataset></GlobalVariables>");
    const std::vector<_xmlNode*> datasets = Children(xmlDocGetRootElement(globals.get()));
    const fs::path target = m_folder / "old.xml";
    WriteFile(target, "OLD");
    // The file size limit stops the write part way, for root as well.
    struct sigaction ignore = {}, previous = {};
    // By default SIGXFSZ ends the process when a write passes the limit; ignored, it lets the
    // write return an error that the export can report.
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previous);
    rlimit old = {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered, so the process may raise it again afterwards.
    small.rlim_cur = 1024;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const ExportResult result = ExportDatasets(target.string(), datasets);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    // Checked after the limit and the signal handling are restored, so the test's own output is
    // not held to 1024 bytes.
    EXPECT_EQ(result.outcome, ExportResult::Outcome::Failed);
    EXPECT_EQ(result.message, "Fail to save xml.\n\"" + target.string() + "\"");
    EXPECT_EQ(ReadFile(target), "OLD");
    // One entry, old.xml itself: the failed export leaves no partial file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}
