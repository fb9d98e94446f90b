// Saving a form: the shape a document is saved in (one table of document
// to file bytes), the backup and the failures of the write, and the view's
// save and Save As over the canvas fixture's form.
#include "lumide/formdesigner/view/FormViewSave.h"
#include "lumide/formdesigner/view/FormViewSaveTree.h"

#include "tests/formdesigner/view/FormViewScene.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/base/IdeState.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/recovery/AutoRecovery.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace form_view_save_test {

using namespace lumide::formview;
namespace fs = std::filesystem;

// A file that is missing or cannot be opened reads as an empty string, just like an empty file, so
// a test that needs the file to exist has to check for that separately.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary that closes at the end of the statement, so the bytes can be read
// through another handle as soon as this returns. An existing file is truncated first.
void WriteAll(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Takes the length from the string object, not from a terminator, and turns a null buffer into an
// empty string, because std::string must not be built from a null pointer.
std::string Text(const Cy_XString& text)
{
    return std::string(text.GetString() ? text.GetString() : "", static_cast<size_t>(text.GetLength()));
}

// The document as the save writes it, after its canonical shape.
std::string SavedShape(const std::string& input, SaveShape* shape = nullptr)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    // The marker text equals no expected result, so input that fails to parse shows up as a failed
    // comparison and not as an empty match.
    if (!document->LoadXML(input.c_str(), static_cast<int>(input.size())))
        return "<unparsed>";
    // Changes the document in place and reports what it changed. It has to run before SaveDOM,
    // which writes the tree as it finds it.
    const SaveShape changed = CanonicaliseForSave(document.Get());
    if (shape)
        *shape = changed;
    Cy_XString text;
    // SaveDOM can decline to produce text; that case gets a marker of its own, distinct from the
    // one for input that does not parse.
    return SaveDOM(document.Get(), text) ? Text(text) : std::string("<none>");
}

// An outside check that the written bytes are well-formed XML, mark included. It needs xmllint on
// the search path: the shell returns a non-zero status for a command it cannot find, so the answer
// is then false as well.
bool XmllintAccepts(const std::string& path)
{
    const std::string command = "xmllint --noout '" + path + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

// The declaration the save puts before the root. The inputs of the shape cases carry none, yet
// each expected text starts with it.
constexpr char kHead[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
// The UTF-8 byte order mark. A written form file starts with these three bytes, while the
// serialised text itself does not contain them, so a test adds them when it compares whole files.
constexpr char kMark[] = "\xEF\xBB\xBF";

// ---- the saved shape ----------------------------------------------------------

TEST(FormViewSaveRules, DocumentsAreSavedInTheirCanonicalShape)
{
    // One input, the exact text it is saved as, and the flags the canonicalisation reports. The
    // flags are listed as attributesRemoved, raised, scriptMoved; a row such as {false, true,
    // false} therefore means that only the version was raised.
    struct Case {
        const char* what;
        const char* input;
        const char* saved;
        SaveShape shape;
    };
    // The expected texts also fix the two-space indent and the final line break. The first row
    // shows that gathering works per parent: the Form's two Layout elements go into one Layouts
    // element ahead of the Button, and the Div gets a Layouts of its own ahead of its Static. The
    // last row shows that a document without a Form is not raised, even at version 1.2.
    const Case cases[] = {
        {"1.2 raised, every Layout run gathered first in its parent",
         "<FDL version=\"1.2\"><Form id=\"f\"><Button id=\"b\"/><Layout width=\"10\"/><Layout name=\"p\"/>"
         "<Div id=\"d\"><Static id=\"s\"/><Layout/></Div></Form></FDL>",
         "<FDL version=\"1.4\">\n  <Form id=\"f\">\n    <Layouts>\n      <Layout width=\"10\"/>\n"
         "      <Layout name=\"p\"/>\n    </Layouts>\n    <Button id=\"b\"/>\n    <Div id=\"d\">\n"
         "      <Layouts>\n        <Layout/>\n      </Layouts>\n      <Static id=\"s\"/>\n    </Div>\n"
         "  </Form>\n</FDL>\n",
         {false, true, false}},
        {"no version counts as the oldest",
         "<FDL><Form><Layout/></Form></FDL>",
         "<FDL version=\"1.4\">\n  <Form>\n    <Layouts>\n      <Layout/>\n    </Layouts>\n  </Form>\n</FDL>\n",
         {false, true, false}},
        {"1.4 and later keep their layouts as they are",
         "<FDL version=\"1.5\"><Form><Layouts><Layout/></Layouts></Form></FDL>",
         "<FDL version=\"1.5\">\n  <Form>\n    <Layouts>\n      <Layout/>\n    </Layouts>\n  </Form>\n</FDL>\n",
         {false, false, false}},
        {"Script first written last, its attributes and CDATA kept",
         "<FDL version=\"1.5\"><Form id=\"f\"><Script type=\"vexlang5.0\" x=\"1\"><![CDATA[a < b && c]]></Script>"
         "<Layouts><Layout/></Layouts><Objects/></Form></FDL>",
         "<FDL version=\"1.5\">\n  <Form id=\"f\">\n    <Layouts>\n      <Layout/>\n    </Layouts>\n"
         "    <Objects/>\n    <Script type=\"vexlang5.0\" x=\"1\"><![CDATA[a < b && c]]></Script>\n  </Form>\n</FDL>\n",
         {false, false, true}},
        {"empty cachelevel and version on Form removed, others kept",
         "<FDL version=\"1.5\"><Form cachelevel=\"\" version=\"\" titletext=\"\" id=\"f\"/></FDL>",
         "<FDL version=\"1.5\">\n  <Form titletext=\"\" id=\"f\"/>\n</FDL>\n",
         {true, false, false}},
        {"non-empty cachelevel and version stay",
         "<FDL version=\"1.5\"><Form cachelevel=\"session\" version=\"2\"/></FDL>",
         "<FDL version=\"1.5\">\n  <Form cachelevel=\"session\" version=\"2\"/>\n</FDL>\n",
         {false, false, false}},
        {"all at once",
         "<FDL version=\"1.2\"><Form cachelevel=\"\"><Script><![CDATA[x]]></Script><Layout/></Form></FDL>",
         "<FDL version=\"1.4\">\n  <Form>\n    <Layouts>\n      <Layout/>\n    </Layouts>\n"
         "    <Script><![CDATA[x]]></Script>\n  </Form>\n</FDL>\n",
         {true, true, true}},
        {"no Form: left alone",
         "<FDL version=\"1.2\"><Layout/></FDL>",
         "<FDL version=\"1.2\">\n  <Layout/>\n</FDL>\n",
         {false, false, false}},
    };
    for (const Case& c : cases) {
        // A fresh value for each row, so flags set by one case cannot leak into the next.
        SaveShape shape;
        EXPECT_EQ(SavedShape(c.input, &shape), std::string(kHead) + c.saved) << c.what;
        EXPECT_EQ(shape.attributesRemoved, c.shape.attributesRemoved) << c.what;
        EXPECT_EQ(shape.raised, c.shape.raised) << c.what;
        EXPECT_EQ(shape.scriptMoved, c.shape.scriptMoved) << c.what;
    }
}

// The form extension is replaced, in either case of letters, and any other name gets the backup
// extension appended. Only the last extension counts: a.jfdl.xml becomes a.jfdl.xml.bak, and a
// file named just jfdl has no extension to replace.
TEST(FormViewSaveRules, BackupNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/p/Base/Main.jfdl", "/p/Base/Main.bak"},
        {"/p/Base/Main.JFDL", "/p/Base/Main.bak"},
        {"/p/x.txt", "/p/x.txt.bak"},
        {"/p/jfdl", "/p/jfdl.bak"},
        {"/p/a.jfdl.xml", "/p/a.jfdl.xml.bak"},
    };
    for (const auto& [path, backup] : cases)
        EXPECT_STREQ(BackupPathOf(Cy_XString(path)).GetString(), backup) << path;
}

// Looks up which component is built on a saved form. Plain names the right file but is a
// JavaScript component, so it is passed over; Card and Later both fit, and the first in document
// order wins as long as its module can be resolved to a path.
TEST(FormViewSaveRules, FormComponentOfTheSavedPath)
{
    Cy_ObjectPtrT<Cy_XmlDoc> definition(new Cy_XmlDoc);
    const std::string text = "<TypeDefinition><Components>"
                             "<Component id=\"Plain\" type=\"JavaScript\" module=\"/p/Base/Main.jfdl\"/>"
                             "<Component id=\"Card\" type=\"userform\" module=\"Base::Main.jfdl\"/>"
                             "<Component id=\"Later\" type=\"Composite\" module=\"/p/Base/Main.jfdl\"/>"
                             "<Component id=\"Other\" type=\"Composite\" module=\"/p/Base/Other.jfdl\"/>"
                             "</Components></TypeDefinition>";
    ASSERT_TRUE(definition->LoadXML(text.c_str(), static_cast<int>(text.size())));
    _xmlNode* root = definition->GetRootNode();
    // Stands in for the project's services: a module with a service prefix becomes a path under
    // /p, so Base::Main.jfdl gives /p/Base/Main.jfdl. A module without the double colon is taken
    // as a path already and passes through unchanged.
    const ComponentModuleResolver services = [](const Cy_XString& module, Cy_XString& path) {
        std::string name = Text(module);
        const size_t colons = name.find("::");
        if (colons != std::string::npos)
            name = "/p/" + name.substr(0, colons) + "/" + name.substr(colons + 2);
        path = Cy_XString(name.c_str());
        return true;
    };
    // Both the path and the component type match without regard to case: the query is spelled
    // /P/base/main.jfdl and the type is written userform.
    EXPECT_STREQ(FindFormComponent(root, Cy_XString("/P/base/main.jfdl"), services).GetString(), "Card");
    // Without a resolver the service-prefixed module of Card cannot match a file path, so the
    // search goes on to Later, whose module is the plain path.
    EXPECT_STREQ(FindFormComponent(root, Cy_XString("/p/Base/Main.jfdl"), nullptr).GetString(), "Later");
    EXPECT_STREQ(FindFormComponent(root, Cy_XString("/p/Base/Other.jfdl"), services).GetString(), "Other");
    EXPECT_TRUE(FindFormComponent(root, Cy_XString("/p/Base/None.jfdl"), services).IsEmpty());
    // A missing type definition is an ordinary case and gives an empty id, the same answer as a
    // path that no component uses.
    EXPECT_TRUE(FindFormComponent(nullptr, Cy_XString("/p/Base/Main.jfdl"), services).IsEmpty());
}

// ---- the write ------------------------------------------------------------------

class FormWriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name make the folder unique, so tests running in parallel
        // processes do not share files.
        folder = fs::temp_directory_path() /
                 ("form-save-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left; a leftover file would
        // break the exact listings checked through Names.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string At(const char* name) const { return (folder / name).string(); }
    // No temporary file stays beside the targets.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no defined order, so the names are sorted to compare with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path folder;
};

// Longer than 32 bytes in its first line alone, which the failed write further down relies on.
const Cy_XString kNewText("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<FDL version=\"1.5\">\n  <Form id=\"new\"/>\n</FDL>\n");

// Covers the backup in four situations: over an older backup, for a name without the form
// extension, with no previous file, and with the option off.
TEST_F(FormWriteTest, WritesTheMarkAndTheTextAndKeepsABackupWhenAsked)
{
    const std::string main = At("Main.jfdl");
    WriteAll(main, "old form");
    // Longer than the new backup, so if the old content were overwritten in place its tail would
    // remain and the comparison below would fail.
    WriteAll(At("Main.bak"), "an older backup, replaced whole");
    EXPECT_EQ(WriteFormFile(Cy_XString(main.c_str()), kNewText, true), FormWriteResult::kWritten);
    EXPECT_EQ(ReadAll(main), kMark + Text(kNewText));
    EXPECT_EQ(ReadAll(At("Main.bak")), "old form");
    EXPECT_TRUE(XmllintAccepts(main));

    const std::string plain = At("x.txt");
    WriteAll(plain, "old text");
    EXPECT_EQ(WriteFormFile(Cy_XString(plain.c_str()), kNewText, true), FormWriteResult::kWritten);
    EXPECT_EQ(ReadAll(At("x.txt.bak")), "old text");

    // Without the option, or without a previous file, no backup.
    const std::string fresh = At("Fresh.jfdl");
    // The backup is asked for here, but there is nothing to copy. The write still succeeds, and
    // the listing at the end shows no Fresh.bak.
    EXPECT_EQ(WriteFormFile(Cy_XString(fresh.c_str()), kNewText, true), FormWriteResult::kWritten);
    const std::string unasked = At("Unasked.jfdl");
    WriteAll(unasked, "old");
    EXPECT_EQ(WriteFormFile(Cy_XString(unasked.c_str()), kNewText, false), FormWriteResult::kWritten);
    // The exact listing proves two things at once: no backup for Fresh and Unasked, and no
    // temporary file left by any of the four writes.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Fresh.jfdl", "Main.bak", "Main.jfdl", "Unasked.jfdl", "x.txt",
                                                 "x.txt.bak"}));
}

// The backup comes before the target is touched, so when it fails the user still has the old form
// under its own name.
TEST_F(FormWriteTest, ABackupThatCannotBeMadeLeavesTheTargetUntouched)
{
    const std::string main = At("Main.jfdl");
    WriteAll(main, "old form");
    // A folder holds the backup's name: nothing can be renamed over it.
    fs::create_directories(folder / "Main.bak" / "inside");
    EXPECT_EQ(WriteFormFile(Cy_XString(main.c_str()), kNewText, true), FormWriteResult::kBackupFailed);
    EXPECT_EQ(ReadAll(main), "old form");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Main.bak", "Main.jfdl"}));
}

// The file-size limit of the process stands for a full disk: the small
// backup fits, the new form does not.
class FileSizeLimit {
public:
    // Lowers the limit for the whole process, not for one file, so an instance should live only
    // around the call under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // By default a write past the limit raises SIGXFSZ, which ends the process. With the
        // signal ignored the write fails with EFBIG, and the code under test can report it.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit is lowered. The hard limit keeps its value, because an unprivileged
        // process could not raise it again in the destructor.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back before the signal handler does, so there is no moment at which the limit
    // is low and the signal would end the process.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // The limit and the handler found at construction, put back by the destructor.
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST_F(FormWriteTest, AFailedWriteLeavesThePreviousFileAndTheBackup)
{
    const std::string main = At("Main.jfdl");
    WriteAll(main, "old form");
    {
        // The old form is 8 bytes, so its backup fits within 32; the first line of kNewText alone
        // is 39 bytes, so the new form does not. The block ends the limit before the files are
        // read and compared.
        FileSizeLimit limit(32);
        EXPECT_EQ(WriteFormFile(Cy_XString(main.c_str()), kNewText, true), FormWriteResult::kWriteFailed);
    }
    EXPECT_EQ(ReadAll(main), "old form");
    // The backup was completed before the write failed and it stays, so the old content exists
    // under both names.
    EXPECT_EQ(ReadAll(At("Main.bak")), "old form");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Main.bak", "Main.jfdl"}));
}

// A lock belongs to a file and not to its name, so after a save the item has to hold it on the
// file now found at the path. The write gets the item's file object for this purpose.
TEST_F(FormWriteTest, TheItemsLockIsTakenAgainOnTheFileWritten)
{
    const std::string main = At("Main.jfdl");
    WriteAll(main, "old form");
    CTiFile file;
    ASSERT_EQ(file.Open(main.c_str(), "rb"), 0);
    file.Close();
    ASSERT_EQ(file.SetFileUsed(1, 1), 1);
    ASSERT_TRUE(file.HoldsLock());
    EXPECT_EQ(WriteFormFile(Cy_XString(main.c_str()), kNewText, false, &file), FormWriteResult::kWritten);
    EXPECT_TRUE(file.HoldsLock());
    // Another descriptor cannot lock the new file: the lock is on it.
    EXPECT_EQ(CTiFile::OpenLockedDescriptor(main.c_str()), -1);
    // Once the lock is released the same call succeeds, which shows that the refusal above came
    // from the lock and not from a missing or unreadable file.
    file.ReleaseFileUsed();
    const int fd = CTiFile::OpenLockedDescriptor(main.c_str());
    EXPECT_GE(fd, 0);
    if (fd >= 0)
        ::close(fd);
}

// The url is relative to the form's folder, so a form saved elsewhere needs a new one that leads
// to the same file. From /p/Base the url ../td.xml means /p/td.xml; left unchanged under
// /p/Base/Sub/Deep it would mean /p/Base/Sub/td.xml.
TEST(FormViewSaveRules, SaveAsRebasesTheTypeDefinitionUrl)
{
    const std::string text = "<FDL version=\"1.5\"><TypeDefinition url=\"../td.xml\"/><Form/></FDL>";
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    ASSERT_TRUE(document->LoadXML(text.c_str(), static_cast<int>(text.size())));
    ASSERT_TRUE(RebaseTypeDefinitionUrl(document.Get(), Cy_XString("/p/Base/a.jfdl"),
                                        Cy_XString("/p/Base/Sub/Deep/a.jfdl")));
    // xmlGetProp returns an allocated copy that the caller has to release with xmlFree.
    xmlChar* url = xmlGetProp(xmlFirstElementChild(document->GetRootNode()), BAD_CAST "url");
    Cy_XString resolved(reinterpret_cast<const char*>(url));
    xmlFree(url);
    // GetAbsolutePath rewrites its argument, so it works on a copy and the relative url stays
    // available for the checks below.
    Cy_XString again = resolved;
    CTiFile::GetAbsolutePath(again, Cy_XString("/p/Base/Sub/Deep/a.jfdl"));
    Cy_XString before("../td.xml");
    CTiFile::GetAbsolutePath(before, Cy_XString("/p/Base/a.jfdl"));
    // Compares where the two urls lead and not how the new one is spelled, so the test does not
    // depend on the exact relative form.
    EXPECT_STREQ(again.GetString(), before.GetString()) << resolved.GetString();
    EXPECT_STRNE(resolved.GetString(), "../td.xml");

    const std::string bare = "<FDL version=\"1.5\"><TypeDefinition url=\"\"/><Form/></FDL>";
    ASSERT_TRUE(document->LoadXML(bare.c_str(), static_cast<int>(bare.size())));
    // An empty url refers to nothing, so there is nothing to rebase and the result says that no
    // change was made.
    EXPECT_FALSE(RebaseTypeDefinitionUrl(document.Get(), Cy_XString("/p/a.jfdl"), Cy_XString("/q/a.jfdl")));
}

// ---- the view's save ----------------------------------------------------------------

// An old form: version 1.2, its script first, an empty cachelevel.
constexpr char kOldForm[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<FDL version=\"1.2\">\n"
    "  <Form id=\"design\" cachelevel=\"\" titletext=\"Orders\" left=\"0\" top=\"0\" width=\"400\" height=\"300\">\n"
    "    <Script type=\"vexlang5.0\"><![CDATA[function f() { return 1; }]]></Script>\n"
    "    <Layout>\n"
    "      <Button id=\"A\" left=\"40\" top=\"30\" width=\"100\" height=\"40\" text=\"A\"/>\n"
    "    </Layout>\n"
    "  </Form>\n"
    "</FDL>";
// The same form as the save writes it.
constexpr char kOldFormSaved[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<FDL version=\"1.4\">\n"
    "  <Form id=\"design\" titletext=\"Orders\" left=\"0\" top=\"0\" width=\"400\" height=\"300\">\n"
    "    <Layouts>\n"
    "      <Layout>\n"
    "        <Button id=\"A\" left=\"40\" top=\"30\" width=\"100\" height=\"40\" text=\"A\"/>\n"
    "      </Layout>\n"
    "    </Layouts>\n"
    "    <Script type=\"vexlang5.0\"><![CDATA[function f() { return 1; }]]></Script>\n"
    "  </Form>\n"
    "</FDL>\n";

// The output pane's lines: kind, string id and text.
class OutputLines : public lumide::IdeOutputLines {
public:
    // Joins the three values with spaces so that a test can compare a whole message as one string,
    // for example a line that starts with 0 16557 for a failed write.
    void AddMessage(int kind, uint32_t stringId, const Cy_XString& text) override
    {
        lines.push_back(std::to_string(kind) + " " + std::to_string(stringId) + " " + Text(text));
    }
    std::vector<std::string> lines;
};

// Opens a view on kOldForm and records the output pane. Tests normally start with OpenModified and
// then read the outcome from the file, the view's state and the calls noted by the host.
class FormViewSaveTest : public form_design_view_test::FormViewFixture {
protected:
    std::string FormText() const override { return kOldForm; }
    void SetUp() override
    {
        FormViewFixture::SetUp();
        oldOutput = lumide::IdeState::Get().output;
        // The output is reached through global state, so the previous pointer is kept and put back
        // in TearDown; otherwise it would point into a destroyed fixture when the next test runs.
        lumide::IdeState::Get().output = &output;
    }
    void TearDown() override
    {
        lumide::IdeState::Get().output = oldOutput;
        FormViewFixture::TearDown();
    }
    // The form refers to its type definition (the engine is not asked to
    // load one while the form opens).
    void AddTypeDefinition()
    {
        _xmlNode* root = item->GetDocument()->GetRootNode();
        _xmlNode* definition = xmlNewNode(nullptr, BAD_CAST "TypeDefinition");
        xmlSetProp(definition, BAD_CAST "url", BAD_CAST "../td.xml");
        // Placed before the Form, as the root's first element. The tree owns the node from here
        // on, so it is not freed separately.
        xmlAddPrevSibling(xmlFirstElementChild(root), definition);
    }
    OutputLines output;
    lumide::IdeOutputLines* oldOutput = nullptr;
    // Returns null when the view does not open, which callers have to assert before using it.
    CFormDesignView* OpenModified()
    {
        CFormDesignView* view = OpenView();
        if (!view)
            return nullptr;
        // An empty undo item moves the undo position past the save point. The view then counts as
        // modified although the document still has its original content.
        view->GetDesignUndoList()->AddUndoItem(new CTiUndoItem(), 1);
        EXPECT_TRUE(view->IsModified());
        // Drops what was recorded while the view opened, so that Queued sees only calls made by
        // the save.
        host.calls.clear();
        return view;
    }
    // Searches for the exact recorded text, path and both zeros included, so a queue call for
    // another file or with other arguments does not count.
    bool Queued() const
    {
        return std::find(host.calls.begin(), host.calls.end(), "queue " + formPath + " 0 0") != host.calls.end();
    }
    CString FormPathText() const { return CString::FromUtf8(formPath.c_str()); }
};

// Follows one successful save through everything it has to leave consistent: the file, both undo
// lists, both editors, the focus, the title and the deploy queue.
TEST_F(FormViewSaveTest, SaveWritesTheCanonicalFormAndLeavesTheViewSaved)
{
    CFormDesignView* view = OpenModified();
    ASSERT_TRUE(view);
    // Typed on the script page, which the save commits.
    view->ShowPage(kScriptPage);
    view->ScriptEditor().SetSel(0, 0);
    // The selection is empty and at position 0, so this inserts a space in front of the script. It
    // is the smallest edit that shows up in the file.
    view->ScriptEditor().ReplaceSel(u" ");
    ASSERT_TRUE(view->ScriptEditor().GetModify());
    std::vector<std::string> scripts;
    // Set only after the typing, so the list holds just what the save itself hands over.
    viewSites.setFormScript = [&](const Cy_XString& script) { scripts.push_back(Text(script)); };

    EXPECT_EQ(view->SaveToFile(FormPathText(), TRUE), TRUE);
    std::string expected = kOldFormSaved;
    // The search text is 7 characters long, so this is the position of the script's first
    // character, where the typed space belongs.
    expected.replace(expected.find("[CDATA[") + 7, 0, " ");
    EXPECT_EQ(ReadAll(formPath), kMark + expected);
    EXPECT_TRUE(XmllintAccepts(formPath));
    EXPECT_FALSE(view->IsModified());
    // The save must not take the focus away from the page the user was typing on.
    EXPECT_EQ(::GetFocus(), view->ScriptEditor().GetSafeHwnd());
    // An undo list counts as saved when its save point equals its current position. Both lists are
    // checked because the design and the sub editor keep separate ones.
    EXPECT_EQ(view->GetDesignUndoList()->GetSavePoint(), view->GetDesignUndoList()->GetCurrentPos());
    EXPECT_EQ(view->GetSubEditUndoList()->GetSavePoint(), view->GetSubEditUndoList()->GetCurrentPos());
    EXPECT_FALSE(view->SourceEditor().GetModify());
    EXPECT_FALSE(view->ScriptEditor().GetModify());
    EXPECT_NE(view->GetStatus() & kStatusSetUp, 0u);
    CString title;
    view->GetTitle(title, TRUE);
    EXPECT_EQ(title.Find(u" *"), -1) << title.ToUtf8();
    EXPECT_TRUE(Queued());
    // Exactly one entry: the script is handed over once, and with the text just typed.
    EXPECT_EQ(scripts, std::vector<std::string>{" function f() { return 1; }"});
}

// The wizard only holds back the queueing. The save itself succeeds and writes the same file as at
// any other time.
TEST_F(FormViewSaveTest, NothingIsQueuedWhileTheDeployWizardRuns)
{
    CFormDesignView* view = OpenModified();
    ASSERT_TRUE(view);
    host.generating = true;
    EXPECT_EQ(view->SaveToFile(FormPathText(), TRUE), TRUE);
    EXPECT_FALSE(Queued());
    EXPECT_EQ(ReadAll(formPath), std::string(kMark) + kOldFormSaved);
}

// Both components name the saved file, but only the user form is reloaded by id. The view is then
// expected in the list of activated frames exactly once.
TEST_F(FormViewSaveTest, SavingAUserFormsModuleReloadsThatComponent)
{
    Cy_ObjectPtrT<Cy_XmlDoc> definition(new Cy_XmlDoc);
    const std::string text = "<TypeDefinition><Components><Component id=\"Plain\" type=\"JavaScript\" module=\"" +
                             formPath + "\"/><Component id=\"Card\" type=\"UserForm\" module=\"" + formPath +
                             "\"/></Components></TypeDefinition>";
    ASSERT_TRUE(definition->LoadXML(text.c_str(), static_cast<int>(text.size())));
    viewSites.typeDefinitionRoot = [&] { return definition->GetRootNode(); };
    std::vector<std::string> reloaded;
    std::vector<CFormDesignView*> activated;
    saveSite.reloadComponent = [&](const Cy_XString& id) { reloaded.push_back(Text(id)); };
    saveSite.activateFrame = [&](CFormDesignView* view) { activated.push_back(view); };
    CFormDesignView* view = OpenModified();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->SaveToFile(FormPathText(), TRUE), TRUE);
    EXPECT_EQ(reloaded, std::vector<std::string>{"Card"});
    EXPECT_EQ(activated, std::vector<CFormDesignView*>{view});
}

// Fails the save at its two stages in turn, first the backup and then the form. After both, the
// file is unchanged and the view is still set up and modified, so the user can try again.
TEST_F(FormViewSaveTest, AFailedBackupOrWriteReportsLeavesTheFileAndTheViewUsable)
{
    CFormDesignView* view = OpenModified();
    ASSERT_TRUE(view);
    saveSite.makeBackup = [] { return true; };
    const std::string before = ReadAll(formPath);
    const std::string backup = Text(BackupPathOf(Cy_XString(formPath.c_str())));
    // A folder under the backup's name makes that step fail with EISDIR, whose text is expected in
    // the message below.
    fs::create_directories(fs::path(backup) / "inside");
    EXPECT_EQ(view->SaveToFile(FormPathText(), TRUE), FALSE);
    EXPECT_EQ(output.lines,
              std::vector<std::string>{"0 0 Fail to create backup file : \"" + backup + "\" : " + std::strerror(EISDIR)});
    EXPECT_EQ(ReadAll(formPath), before);
    EXPECT_NE(view->GetStatus() & kStatusSetUp, 0u);
    EXPECT_TRUE(view->IsModified());

    // With the folder gone the backup can be made, so the second attempt gets as far as writing
    // the form.
    fs::remove_all(backup);
    output.lines.clear();
    {
        // The backup needs exactly the old size and fits. The saved form does not: with the mark,
        // the added Layouts lines and deeper indent, less the removed cachelevel, it comes out 25
        // bytes longer than kOldForm, against 8 to spare.
        FileSizeLimit limit(before.size() + 8);
        EXPECT_EQ(view->SaveToFile(FormPathText(), TRUE), FALSE);
    }
    EXPECT_EQ(output.lines,
              std::vector<std::string>{"0 16557 Fail to save file : \"" + formPath + "\" : " + std::strerror(EFBIG)});
    EXPECT_EQ(ReadAll(formPath), before);
    EXPECT_EQ(ReadAll(backup), before);
    EXPECT_NE(view->GetStatus() & kStatusSetUp, 0u);
    EXPECT_TRUE(view->IsModified());
    // Checked after both attempts, so neither failure may put the file in the deploy queue.
    EXPECT_FALSE(Queued());
}

TEST_F(FormViewSaveTest, AnInvalidSourceTextSavesNothing)
{
    CFormDesignView* view = OpenModified();
    ASSERT_TRUE(view);
    const std::string before = ReadAll(formPath);
    view->ShowPage(kSourcePage);
    // Neither element is closed, so the text does not parse and cannot replace the document.
    view->SourceEditor().SetTextUtf8("<FDL version=\"1.2\"><Form>");
    // Messages from opening the view do not count; the save itself has to show exactly one.
    asked.clear();
    EXPECT_EQ(view->SaveToFile(FormPathText(), TRUE), FALSE);
    EXPECT_EQ(ReadAll(formPath), before);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(Queued());
}

// A form item whose document can be emptied.
class EmptiedFormItem : public CTiFDLItem {
public:
    // Swaps in a document without a root, so there is nothing to serialise. The member is out of
    // reach for a test, hence the derived class.
    void Empty() { m_document = new Cy_XmlDoc; }
};

TEST_F(FormViewSaveTest, AnEmptySerialisationWritesNothing)
{
    Cy_ObjectPtrT<EmptiedFormItem> emptied(new EmptiedFormItem);
    ASSERT_TRUE(emptied->Open(Cy_XString(formPath.c_str()), 127));
    // Set before the view opens, so that the view works on the item that is emptied later.
    host.fileItem = emptied.Get();
    CFormDesignView* view = OpenView();
    ASSERT_TRUE(view);
    const std::string before = ReadAll(formPath);
    // Only after opening, because the view needs a real form to open on.
    emptied->Empty();
    host.calls.clear();
    // Having nothing to write counts as success: the result is TRUE and the file is still queued,
    // but its content stays instead of being cut to nothing.
    EXPECT_EQ(view->SaveToFile(FormPathText(), TRUE), TRUE);
    EXPECT_EQ(ReadAll(formPath), before);
    EXPECT_TRUE(Queued());
    // The item belongs to this test and is released when it returns, so the view on it is
    // destroyed first and taken off the fixture's list.
    view->DestroyWindow();
    views.clear();
}

// ---- Save As ------------------------------------------------------------------------

class FormViewSaveAsTest : public FormViewSaveTest {
protected:
    // Version 1.5 is past the point where layouts are raised, so these tests see Save As without
    // the upgrade. The first 1.2 in the text is the FDL version, as the XML declaration says 1.0.
    std::string FormText() const override
    {
        std::string text = kOldForm;
        text.replace(text.find("1.2"), 3, "1.5");
        return text;
    }
    void SetUp() override
    {
        FormViewSaveTest::SetUp();
        form_design_view_test::SceneSaveSite& site = saveSite;
        site.groupOf = [](CTiFDLItem*) { return CString(u"Base"); };
        // Plays the dialog: it notes the path and group offered, then overwrites both with the
        // answer. chosenPath is read when the dialog is asked, so a test can set it after SetUp.
        // The chosen group is Other each time.
        site.askSaveAs = [this](CString& path, CString& group) {
            dialogs.push_back(path.ToUtf8() + " | " + group.ToUtf8());
            path = CString::FromUtf8(chosenPath.c_str());
            group = u"Other";
            return true;
        };
        // The project steps write into one shared list, so the tests can check their order as well
        // as their arguments.
        site.moveFormItem = [this](CTiFDLItem*, const CString& group, const CString& path) {
            project.push_back("move " + group.ToUtf8() + " " + path.ToUtf8());
        };
        site.deleteRecoveryCopy = [this](const CString& path) { project.push_back("delete copy " + path.ToUtf8()); };
        site.keepOldFile = [this](const CString& path, const CString& group) {
            project.push_back("keep " + path.ToUtf8() + " " + group.ToUtf8());
        };
        viewSites.refreshFormItem = [this](CTiFDLItem*) { project.push_back("refresh"); };
    }
    std::string chosenPath;
    std::vector<std::string> dialogs;
    std::vector<std::string> project;
};

// A path that differs only in case names the same form. The item must not move, the url must not
// be rebased, and the file under its original spelling is the one written.
TEST_F(FormViewSaveAsTest, TheSamePathInAnyCaseIsAPlainSave)
{
    CFormDesignView* view = OpenModified();
    ASSERT_TRUE(view);
    AddTypeDefinition();
    chosenPath = formPath;
    for (char& c : chosenPath)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string before = ReadAll(formPath);
    view->SaveAs();
    EXPECT_EQ(dialogs, std::vector<std::string>{formPath + " | Base"});
    EXPECT_TRUE(project.empty());
    // The file must change, as the TypeDefinition element was added to the document only in
    // memory.
    EXPECT_NE(ReadAll(formPath), before);
    EXPECT_NE(ReadAll(formPath).find("<TypeDefinition url=\"../td.xml\"/>"), std::string::npos);
    EXPECT_FALSE(view->IsModified());
    EXPECT_TRUE(Queued());
}

// The new file is one folder deeper, so the url gains one step up, from ../td.xml to ../../td.xml.
// The old file keeps its bytes and stays in the project under its old group.
TEST_F(FormViewSaveAsTest, ANewFolderRebasesTheTypeDefinitionAndKeepsTheOldFile)
{
    CFormDesignView* view = OpenModified();
    ASSERT_TRUE(view);
    AddTypeDefinition();
    fs::create_directories(Path("Base/Sub"));
    chosenPath = Path("Base/Sub/copy.jfdl");
    const std::string before = ReadAll(formPath);
    view->SaveAs();
    EXPECT_EQ(ReadAll(formPath), before);
    const std::string saved = ReadAll(chosenPath);
    ASSERT_FALSE(saved.empty());
    EXPECT_NE(saved.find("<TypeDefinition url=\"../../td.xml\"/>"), std::string::npos) << saved;
    EXPECT_TRUE(XmllintAccepts(chosenPath));
    // The order matters: the item moves to the new path first, then the old path loses its
    // recovery copy and is kept as a file of the old group. No refresh appears, as this form is
    // not raised.
    EXPECT_EQ(project, (std::vector<std::string>{"move Other " + chosenPath, "delete copy " + formPath,
                                                 "keep " + formPath + " Base"}));
    EXPECT_STREQ(item->GetFile()->GetFileFullPath().GetString(), chosenPath.c_str());
    EXPECT_FALSE(view->IsModified());
}

// The copy under the new name keeps the text of the file it comes from.
class FormViewSaveAsHandWrittenTest : public FormViewSaveAsTest {
protected:
    // Tabs, attributes spread over lines and a Layout outside any Layouts: a fresh serialisation
    // would lose this formatting, so the test can tell kept text from rewritten text.
    std::string FormText() const override
    {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
               "<FDL version=\"1.5\">\n"
               "\t<Form id=\"design\"\n\t\ttitletext=\"Orders\" width=\"400\" height=\"300\">\n"
               "\t\t<Layout>\n"
               "\t\t\t<Button id=\"A\" left=\"40\" top=\"30\"\n\t\t\t\twidth=\"100\" height=\"40\" text=\"A\"/>\n"
               "\t\t</Layout>\n"
               "\t</Form>\n"
               "</FDL>\n";
    }
};

TEST_F(FormViewSaveAsHandWrittenTest, TheNewFileKeepsTheOldFilesText)
{
    CFormDesignView* view = OpenModified();
    ASSERT_TRUE(view);
    AddTypeDefinition();
    fs::create_directories(Path("Base/Sub"));
    chosenPath = Path("Base/Sub/copy.jfdl");
    view->SaveAs();
    std::string expected = kMark + FormText();
    // Only the added element differs from the source. It stands on a line of its own before the
    // Form, with the tab used at that level and the url already rebased.
    expected.insert(expected.find("\t<Form"), "\t<TypeDefinition url=\"../../td.xml\"/>\n");
    EXPECT_EQ(ReadAll(chosenPath), expected);
}

class FormViewSaveAs13Test : public FormViewSaveAsTest {
protected:
    // Version 1.3 is below 1.4, so saving raises the form. The base text already says 1.5, hence
    // the second replacement.
    std::string FormText() const override
    {
        std::string text = FormViewSaveAsTest::FormText();
        text.replace(text.find("1.5"), 3, "1.3");
        return text;
    }
};

// Raising a form on Save As is put to the user before anything is written, and the project's view
// of the item is refreshed as the last step.
TEST_F(FormViewSaveAs13Test, AnOldFormIsAskedFirstAndRefreshedAfter)
{
    CFormDesignView* view = OpenModified();
    ASSERT_TRUE(view);
    AddTypeDefinition();
    fs::create_directories(Path("Base/Sub"));
    chosenPath = Path("Base/Sub/copy.jfdl");
    asked.clear();
    // Replaces the fixture's asker with one that records each message and agrees, so the command
    // runs to its end.
    view->SetAsker([this](const FormMessage& message) {
        asked.push_back(message);
        return IDYES;
    });
    view->SaveAs();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NE(asked[0].text.Find(u"found the FDL of the previous version"), -1) << asked[0].text.ToUtf8();
    ASSERT_FALSE(project.empty());
    EXPECT_EQ(project.back(), "refresh");
    EXPECT_NE(ReadAll(chosenPath).find("<FDL version=\"1.4\">"), std::string::npos);

    // Cancel at the question abandons the command.
    project.clear();
    const std::string saved = ReadAll(chosenPath);
    chosenPath = Path("Base/Sub/third.jfdl");
    // Each question is now answered with cancel; the recorded steps and the disk must both stay
    // empty for the third name.
    view->SetAsker([](const FormMessage&) { return IDCANCEL; });
    view->SaveAs();
    EXPECT_TRUE(project.empty());
    EXPECT_FALSE(fs::exists(chosenPath));
}


// Save As over the project model: the item moves into the chosen group,
// where an item that named the new file goes, and the old file comes back
// as an item of its own in the old group.
class FormViewSaveAsTreeTest : public FormViewSaveAsTest {
protected:
    void SetUp() override
    {
        FormViewSaveAsTest::SetUp();
        // A failed assertion in the base only returns from the base's SetUp, so without this check
        // the setup would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        model.emplace();
        auto& tree = model->GetTree();
        // The project's item with two services, the form in the first.
        HTREEITEM projectItem = tree.InsertItem("project", 0, nullptr, 0, TVI_ROOT, TVI_LAST, 0);
        base = tree.InsertItem("Base", 2, nullptr, 0, projectItem, TVI_LAST, 0);
        other = tree.InsertItem("Other", 2, nullptr, 0, projectItem, TVI_LAST, 0);
        HTREEITEM formTree = tree.InsertItem("form", 38, nullptr, 0, base, TVI_LAST, 0);
        // Inserting the row gives it an item object, which the test takes over and opens on the
        // fixture's file, so the view edits an item that really hangs in the tree.
        auto* opened = dynamic_cast<CTiFDLItem*>(tree.GetItemData(formTree));
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->Open(Cy_XString(formPath.c_str()), 127), 1);
        // The fixture's first item is held here until TearDown when the tree's item takes its
        // place.
        others.push_back(item);
        item = opened;
        host.fileItem = item.Get();
        // The tree steps over the model in place of the recorders.
        saveSite.groupOf = nullptr;
        saveSite.moveFormItem = nullptr;
        saveSite.deleteRecoveryCopy = nullptr;
        saveSite.keepOldFile = nullptr;
        saveSite.treeModel = [this] { return &*model; };
    }
    // Takes things down in order of use: the views first, then the references to items, then the
    // model with its tree, and the base fixture last.
    void TearDown() override
    {
        for (CFormDesignView* open : views)
            if (::IsWindow(open->GetSafeHwnd()))
                open->DestroyWindow();
        views.clear();
        item = nullptr;
        others.clear();
        model.reset();
        FormViewSaveAsTest::TearDown();
    }
    // The group's children: label, and the file when the item has one.
    std::vector<std::string> Children(HTREEITEM group)
    {
        auto& tree = model->GetTree();
        std::vector<std::string> out;
        for (HTREEITEM child = tree.GetChildItem(group); child; child = tree.GetNextSiblingItem(child)) {
            // Gives null for a row whose data is not a form, which is then listed by its label
            // alone.
            auto* form = dynamic_cast<CTiFDLItem*>(tree.GetItemData(child));
            std::string line = tree.GetItemText(child).GetString();
            if (form && form->GetFile())
                line += std::string(" ") + form->GetFile()->GetFileFullPath().GetString();
            // Compared by pointer, so the mark shows that this very item moved and not that a
            // second item names the same file.
            if (form == item.Get())
                line += " (the view's)";
            else if (form && form->GetDocument())
                line += " (loaded)";
            out.push_back(line);
        }
        return out;
    }

    // Optional so that it is built only after the base's SetUp and can be destroyed in TearDown
    // ahead of the base's.
    std::optional<lumide::project::CBarProjectModel> model;
    HTREEITEM base = nullptr;
    HTREEITEM other = nullptr;
};

// Starts from the awkward case: the chosen file exists and an item in the target group already
// names it. That item has to go, or two rows would stand for one file.
TEST_F(FormViewSaveAsTreeTest, TheItemMovesAndTheOldFileStaysInItsGroup)
{
    CFormDesignView* view = OpenModified();
    ASSERT_TRUE(view);
    fs::create_directories(Path("Other"));
    chosenPath = Path("Other/copy.jfdl");
    std::ofstream(chosenPath, std::ios::binary) << FormText();
    HTREEITEM stale = model->GetTree().InsertItem("copy", 38, nullptr, 0, other, TVI_LAST, 0);
    auto* staleForm = dynamic_cast<CTiFDLItem*>(model->GetTree().GetItemData(stale));
    ASSERT_NE(staleForm, nullptr);
    ASSERT_EQ(staleForm->Open(Cy_XString(chosenPath.c_str()), 127), 1);

    // A recovery copy for the old path; left behind, it would hold unsaved text for a file whose
    // edits now live under the new name.
    const std::string recovery = Text(lumide::project::MakeRecoveryFilePath(formPath.c_str()));
    std::ofstream(recovery, std::ios::binary) << "unsaved";

    view->SaveAs();
    EXPECT_EQ(dialogs, std::vector<std::string>{formPath + " | Base"}) << "the group above the item";
    EXPECT_FALSE(fs::exists(recovery)) << "the old file's recovery copy";
    const std::string title = fs::path(formPath).stem().string();
    // A single row: the stale item is gone and the view's own item has taken its place, labelled
    // after the new file.
    EXPECT_EQ(Children(other), std::vector<std::string>{"copy " + chosenPath + " (the view's)"});
    // The old file is back as a separate, loaded item. Its label comes from the file name without
    // extension, and not from the text form that the first row was inserted with.
    EXPECT_EQ(Children(base), std::vector<std::string>{title + " " + formPath + " (loaded)"});
    EXPECT_NE(ReadAll(formPath).find("version=\"1.5\""), std::string::npos) << "the old file as it was";
}

}  // namespace form_view_save_test
