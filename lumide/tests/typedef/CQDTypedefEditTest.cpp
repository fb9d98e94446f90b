// The editor's lock, read-only state and OK road over a recording host:
// the order of the IDE calls, the refusals that keep the editor open (and
// the lock taken again on each), the generation only for a changed text,
// and the real file lock seen from another process after a failed OK.
#include "lumide/typedef/model/CQDTypedefEdit.h"

#include "lumide/project/CQDFileLockManager.h"
#include "lumide/rename/model/CQDRenameLists.h"
#include "lumide/tests/typedef/RecordingTypedefHost.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace typedef_test {
namespace {

class TypedefEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.libraryPath = folder.Path() + "lib/";
        host.applicationFile = folder.Path() + "app.xadl";
        path = folder.Write("td.xml", kDocument);
        Load(kDocument);
    }
    void TearDown() override { lumide::rename::CQDRenameLists::Instance().ClearRenames(); }

    void Load(const std::string& text)
    {
        ASSERT_TRUE(document.LoadXML(text.c_str(), static_cast<int>(text.size())));
        edit = std::make_unique<CQDTypedefEdit>(host, &document, path);
        edit->Open();
        host.events.clear();
    }

    static constexpr const char* kDocument =
        R"(<TypeDefinition version="1.1"><Modules/><Components/><Services/><Update/></TypeDefinition>)";

    ScratchFolder folder;
    RecordingTypedefHost host;
    Cy_XmlDoc document;
    std::string path;
    std::unique_ptr<CQDTypedefEdit> edit;
};

TEST_F(TypedefEditTest, LockResultDecidesReadOnly)
{
    struct Case {
        int lock;
        bool readOnly;
    };
    for (const Case& c : std::vector<Case>{{0, false}, {1, false}, {2, true}, {3, true}, {4, true}}) {
        host.lockAnswer = c.lock;
        Load(kDocument);
        EXPECT_EQ(edit->IsReadOnly(), c.readOnly) << c.lock;
        EXPECT_EQ(edit->Title(), c.readOnly ? "TypeDefinition (Read Only)" : "Edit TypeDefinition") << c.lock;
        EXPECT_EQ(edit->Services().IsEditable(), !c.readOnly) << c.lock;
        EXPECT_EQ(edit->Update().IsEditable(), !c.readOnly) << c.lock;
        EXPECT_EQ(edit->Modules().IsEditable(), !c.readOnly) << c.lock;
        EXPECT_EQ(edit->Objects().IsEditable(), !c.readOnly) << c.lock;
        if (c.readOnly) {
            EXPECT_EQ(edit->OnOk(), CQDTypedefEdit::kClosedOk) << c.lock;
            EXPECT_EQ(host.events, (std::vector<std::string>{"unlock"})) << c.lock;
            EXPECT_TRUE(host.written.empty());
        }
    }
}

TEST_F(TypedefEditTest, OkAppliesWritesAndGeneratesInOrder)
{
    Load(R"(<TypeDefinition version="1.1"><Modules/><Components><Component type="JavaScript" id="Tab" )"
         R"(classname="lumetra.Tab"/></Components><Services><Service prefixid="Base" type="form" url="./Base/"/>)"
         R"(</Services><Update/></TypeDefinition>)");
    host.toolbox = {"Tab"};
    host.treeServices = {"Base"};
    ASSERT_TRUE(edit->Objects().OnCellEdited(0, CQDTDObjects::kId, "MyTab"));
    ASSERT_TRUE(edit->Services().OnCellEdited(0, CQDTDServices::kPrefixId, "Main"));
    ASSERT_EQ(edit->Services().OnAdd({"Docs", "form", "./Docs/", "", false}), 1);
    EXPECT_EQ(edit->OnOk(), CQDTypedefEdit::kClosedOk);
    EXPECT_EQ(host.events, (std::vector<std::string>{
                               "unlock", "redraw off", "load modules", "engine delete Tab", "engine add MyTab",
                               "toolbox rename Tab MyTab", "tree rename Tab MyTab", "reload forms Tab",
                               "rebuild bars", "tree update service Base Main", "tree add service Docs",
                               "reload services", "rebuild update folder", "write", "rename",
                               "recovery", "queue " + host.applicationFile + " 0 0", "generate", "redraw on"}));
    // Both renames are pending when the rename runs, after the write.
    EXPECT_EQ(lumide::rename::CQDRenameLists::Instance().GetRenameCount(), 2);
    ASSERT_EQ(host.written.size(), 1u);
    EXPECT_EQ(host.written[0].first, path);
    EXPECT_EQ(host.written[0].second,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<TypeDefinition version=\"1.1\">\n"
              "  <Modules/>\n"
              "  <Components>\n"
              "    <Component type=\"JavaScript\" id=\"MyTab\" classname=\"lumetra.Tab\"/>\n"
              "  </Components>\n"
              "  <Services>\n"
              "    <Service prefixid=\"Main\" type=\"form\" url=\"./Base/\"/>\n"
              "    <Service prefixid=\"Docs\" type=\"form\" url=\"./Docs/\"/>\n"
              "  </Services>\n"
              "  <Update/>\n"
              "</TypeDefinition>\n");
}

TEST_F(TypedefEditTest, OkWithoutChangeWritesButQueuesNothing)
{
    struct Case {
        const char* label;
        bool sourceControl;
        bool deployRunning;
        std::string change;
        std::string application;
        std::vector<std::string> tail;  // after "write"
    };
    const std::string app = folder.Path() + "app.xadl";
    const std::vector<Case> cases = {
        {"unchanged", false, false, "", app, {"recovery", "redraw on"}},
        {"source control", true, false, "", app, {"source control", "recovery", "redraw on"}},
        {"deploying", false, true, "X", app, {"recovery", "redraw on"}},
        {"no application", false, false, "X", "", {"recovery", "redraw on"}},
        {"changed", false, false, "X", app, {"recovery", "queue " + app + " 0 0", "generate", "redraw on"}},
    };
    for (const Case& c : cases) {
        host.sourceControl = c.sourceControl;
        host.deployRunning = c.deployRunning;
        host.applicationFile = c.application;
        Load(kDocument);
        if (!c.change.empty())
            edit->Services().OnAdd({c.change, "form", "./" + c.change + "/", "", false});
        EXPECT_EQ(edit->OnOk(), CQDTypedefEdit::kClosedOk) << c.label;
        std::vector<std::string> tail(std::find(host.events.begin(), host.events.end(), "write") + 1,
                                      host.events.end());
        EXPECT_EQ(tail, c.tail) << c.label;
    }
}

TEST_F(TypedefEditTest, RefusedOkKeepsTheEditorOpenAndLocksAgain)
{
    struct Case {
        const char* label;
        std::string document;
        bool resourcesOk;
        bool writeSucceeds;
        std::vector<std::string> events;
        std::vector<Message> messages;
    };
    const std::vector<Case> cases = {
        {"no Components",
         "<TypeDefinition><Services/></TypeDefinition>",
         true,
         true,
         {"unlock", "redraw off", "lock", "redraw on"},
         {}},
        {"no Services",
         "<TypeDefinition><Components/></TypeDefinition>",
         true,
         true,
         {"unlock", "redraw off", "lock", "redraw on"},
         {}},
        {"resource without file",
         kDocument,
         false,
         true,
         {"unlock", "redraw off", "message 0", "lock", "redraw on"},
         {{0, "Ressource file name is empty. Enter 'File'.", "Warning"}}},
        {"write fails",
         kDocument,
         true,
         false,
         {"unlock", "redraw off", "load modules", "reload services", "rebuild update folder", "write",
          "message 16556", "lock", "redraw on"},
         {{16556, "Fail to save xml.\n\"" + path + "\"", "Error"}}},
    };
    for (const Case& c : cases) {
        host.writeSucceeds = c.writeSucceeds;
        host.messages.clear();
        Load(c.document);
        if (!c.resourcesOk) {
            edit->Update().Add(CQDTDUpdate::kSystemTypes, {"Windows", ""});
            edit->Update().Add(CQDTDUpdate::kResources, {"Object", ""});
        }
        EXPECT_EQ(edit->OnOk(), CQDTypedefEdit::kStaysOpen) << c.label;
        EXPECT_EQ(host.events, c.events) << c.label;
        EXPECT_EQ(host.messages, c.messages) << c.label;
    }
}

// A resource without a file is refused before any tab is applied: the
// document and the IDE stay as they were, and the next OK applies once.
TEST_F(TypedefEditTest, RefusedResourcesLeaveEverythingAsItWas)
{
    Load(kDocument);
    Cy_XString before;
    Cy_XmlNode(document.GetRootNode()).SaveXML_NODECL(before, 0);
    edit->Services().OnAdd({"Docs", "form", "./Docs/", "", false});
    edit->Update().Add(CQDTDUpdate::kSystemTypes, {"Windows", ""});
    edit->Update().Add(CQDTDUpdate::kResources, {"Object", ""});
    EXPECT_EQ(edit->OnOk(), CQDTypedefEdit::kStaysOpen);
    EXPECT_EQ(NodeText(Cy_XmlNode(document.GetRootNode())), std::string(before.GetString()));
    EXPECT_TRUE(host.treeServices.empty());

    ASSERT_TRUE(edit->Update().OnCellEdited(CQDTDUpdate::kResources, 0, CQDTDUpdate::kResFile, "a.zip"));
    host.events.clear();
    EXPECT_EQ(edit->OnOk(), CQDTypedefEdit::kClosedOk);
    EXPECT_EQ(host.treeServices, std::vector<std::string>{"Docs"});
}

TEST_F(TypedefEditTest, DocumentWithoutUpdateGainsOne)
{
    Load("<TypeDefinition><Components/><Services/></TypeDefinition>");
    EXPECT_EQ(edit->OnOk(), CQDTypedefEdit::kClosedOk);
    ASSERT_EQ(host.written.size(), 1u);
    EXPECT_EQ(host.written[0].second, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                      "<TypeDefinition>\n"
                                      "  <Components/>\n"
                                      "  <Services/>\n"
                                      "  <Update/>\n"
                                      "  <Modules/>\n"
                                      "</TypeDefinition>\n");
}

TEST_F(TypedefEditTest, CancelUnlocksAndTickWritesTheRecoveryCopy)
{
    EXPECT_EQ(edit->OnCancel(), CQDTypedefEdit::kClosedCancel);
    edit->OnRecoveryTick();
    host.autoRecover = false;
    edit->OnRecoveryTick();
    EXPECT_EQ(host.events, (std::vector<std::string>{"unlock", "recovery"}));
}

// With the real lock: after an OK that keeps the editor open, another
// process of ours finds the file in use.
TEST_F(TypedefEditTest, FailedOkLeavesTheFileLockedForOtherProcesses)
{
    CQDFileLockManager locks;
    host.lockFile = [&locks](const std::string& file, int operation) {
        return locks.Lock(Cy_XString(file.c_str()), operation);
    };
    Load(kDocument);
    ASSERT_FALSE(edit->IsReadOnly());
    host.writeSucceeds = false;
    ASSERT_EQ(edit->OnOk(), CQDTypedefEdit::kStaysOpen);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CQDFileLockManager other;
        ::_exit(other.GetLockState(Cy_XString(path.c_str())));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kLockInUse);
    EXPECT_EQ(edit->OnCancel(), CQDTypedefEdit::kClosedCancel);
}

}  // namespace
}  // namespace typedef_test
