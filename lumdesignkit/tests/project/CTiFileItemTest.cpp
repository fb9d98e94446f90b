// CTiFileItem: the undo hooks and recording, saving with the lock released
// around the write, copies under a chosen name, renames inside the folder,
// the script error handed out once, the label and the notice of a save,
// reading the file again and deleting it.
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"

#include "lummfc/docview/CView.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "tests/TiBoxAnswer.h"
#include "tests/TiRecordingWindow.h"
#include "tests/TiTestObjects.h"
#include "tests/project/TiProjectTestFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr char kForm[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<FDL version=\"1.4\"><Form id=\"f\"/></FDL>\n";

class CTiFileItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        m_paneWindow = std::make_unique<TiRecordingWindow>();  // after the reset, which ends every window
        m_tree.SetParentWnd(m_pane().Handle());
        m_path = m_folder.Write("Base/f.jfdl", kForm);
        m_item = new CTiFileItem(nullptr, &m_tree, nullptr, "f", 38, nullptr, 127);
        m_treeItem = m_tree.InsertItem("f", 38, m_item.Get(), nullptr);
        m_item = new CTiFileItem(nullptr, &m_tree, m_treeItem, "f", 38, nullptr, 127);
        m_tree.SetItemData(m_treeItem, m_item.Get());
        ASSERT_EQ(1, m_item->Open(Cy_XString(m_path.c_str()), 127));
    }
    void TearDown() override
    {
        m_item = nullptr;
        m_tree.DestroyWindow();  // the tree is a window: it goes before the reset
        m_paneWindow.reset();
        plat::headless::Reset();
    }

    // One basic change recorded into the pending group.
    void Record(const char* value)
    {
        ASSERT_GT(m_item->GetUndoItem()->Add(3, static_cast<__qd_action_basic>(3), Cy_XString("f"),
                                             Cy_XString("id"), Cy_XString("f"), Cy_XString(value), -1),
                  0);
    }

    TiProjectTestFolder m_folder{"tifileitem"};
    std::unique_ptr<TiRecordingWindow> m_paneWindow;
    TiRecordingWindow& m_pane() { return *m_paneWindow; }
    CTiTreeCtrl m_tree;
    HTREEITEM m_treeItem = nullptr;
    std::string m_path;
    Cy_ObjectPtrT<CTiFileItem> m_item;
};

TEST_F(CTiFileItemTest, UndoHooks)
{
    m_item->Undo();
    EXPECT_FALSE(m_item->GetUndoItem()->IsLocked());
    m_item->Redo();
    EXPECT_FALSE(m_item->GetUndoItem()->IsLocked());
    EXPECT_EQ(0, m_item->OnUndoPoint());  // nothing recorded yet

    Record("g");
    EXPECT_EQ(1, m_item->OnUndoPoint());
    EXPECT_EQ(0, m_item->OnUndoPoint());
    EXPECT_EQ(1, m_item->GetUndoList().Count());
    EXPECT_EQ(0, m_item->GetUndoItem()->Count());
    EXPECT_TRUE(m_item->IsModified());
    EXPECT_STREQ("f *", m_tree.GetItemText(m_treeItem));
    EXPECT_TRUE(m_item->CanUndo());
    m_item->Undo();
    EXPECT_FALSE(m_item->IsModified());
    EXPECT_STREQ("f", m_tree.GetItemText(m_treeItem));
    EXPECT_TRUE(m_item->CanRedo());
    EXPECT_FALSE(m_item->GetUndoItem()->IsLocked());
}

TEST_F(CTiFileItemTest, SaveKeepsOrDropsTheLock)
{
    struct Row {
        int keepUnlocked;
        int lockedAfter;
    } rows[] = {{0, 1}, {1, 0}};
    for (const Row& row : rows) {
        CTiFile* file = m_item->GetFile();
        file->SetLockFile(0);
        file->ReleaseFileUsed();
        ASSERT_EQ(1, file->SetFileUsed(1, 0));
        ASSERT_EQ(1, TiProjectTestFolder::LockSeenFromChild(m_path));
        Record("g");
        m_item->OnUndoPoint();
        EXPECT_EQ(1, m_item->Save(row.keepUnlocked));
        EXPECT_EQ(row.lockedAfter, TiProjectTestFolder::LockSeenFromChild(m_path)) << row.keepUnlocked;
        EXPECT_FALSE(m_item->IsModified());
        EXPECT_STREQ("f", m_tree.GetItemText(m_treeItem));
    }
    // Written through the serialiser: UTF-8 with its byte-order mark.
    EXPECT_EQ(0, TiProjectTestFolder::Read(m_path).rfind("\xEF\xBB\xBF<?xml", 0));
}

TEST_F(CTiFileItemTest, SaveTellsThePaneTheItemAndThePreviousSavePoint)
{
    Record("g");
    m_item->OnUndoPoint();
    Record("h");
    m_item->OnUndoPoint();
    m_pane().m_log.clear();
    ASSERT_EQ(1, m_item->Save(0));
    ASSERT_EQ("1504", m_pane().Sequence());
    EXPECT_EQ(reinterpret_cast<uintptr_t>(m_item.Get()), m_pane().m_log[0].wParam);
    EXPECT_EQ(-1, m_pane().m_log[0].lParam);
    m_item->Undo();
    m_pane().m_log.clear();
    ASSERT_EQ(1, m_item->Save(0));
    EXPECT_EQ(1, m_pane().m_log[0].lParam);

    // A linked view hears of each label change and is asked for changes.
    TiRecordingWindow viewWindow;
    CView view(viewWindow.Handle());
    m_item->AddLinkedView(&view);
    m_item->AddLinkedView(&view);
    EXPECT_EQ(1, m_item->GetLinkedViewCount());
    viewWindow.m_modified = 1;
    m_item->UpdateModified();
    EXPECT_EQ("1503 1501", viewWindow.Sequence());
    EXPECT_STREQ("f *", m_tree.GetItemText(m_treeItem));
    m_item->RemoveLinkedView(&view);
    EXPECT_EQ(nullptr, m_item->GetLinkedView(0));
}

TEST_F(CTiFileItemTest, SaveAsAppendsTheExtension)
{
    m_folder.Write("Base/s.jjs", "this.x = 1;");
    struct Row {
        int itemType;
        const char* source;
        const char* chosen;
        const char* written;
    } rows[] = {
        {47, "Base/s.jjs", "Base/a.jjs", "Base/a.jjs"},
        {47, "Base/s.jjs", "Base/a", "Base/a.jjs"},
        {38, "Base/f.jfdl", "Base/b", "Base/b.jfdl"},
        {38, "Base/f.jfdl", "Base/c.JFDL", "Base/c.JFDL"},
    };
    for (const Row& row : rows) {
        std::u16string chosen;
        for (char c : m_folder.Path(row.chosen))
            chosen += static_cast<char16_t>(c);
        plat::headless::ResetServices();
        plat::headless::AnswerFileDialog({chosen});
        Cy_XString newPath("proposed");
        ASSERT_EQ(1, m_item->SaveAs(row.itemType, Cy_XString(m_folder.Path(row.source).c_str()), newPath))
            << row.chosen;
        EXPECT_STREQ(m_folder.Path(row.written).c_str(), newPath);
        const std::string bytes = TiProjectTestFolder::Read(m_folder.Path(row.written));
        if (row.itemType == 47)
            EXPECT_EQ("this.x = 1;", bytes);
        else
            EXPECT_NE(std::string::npos, bytes.find("<Form id=\"f\"/>"));
    }
    EXPECT_EQ(m_path, m_item->GetFile()->GetFileFullPath().GetString());  // the item keeps its file

    // Out of the project folder: refused, nothing written.
    plat::headless::ResetServices();
    plat::headless::AnswerFileDialog({u"/tmp/../tmp/outside-tifileitem"});
    TiBoxAnswer::AnswerBox(u"OK");
    Cy_XString newPath;
    EXPECT_EQ(0, m_item->SaveAs(38, Cy_XString(m_path.c_str()), newPath));
    EXPECT_FALSE(std::filesystem::exists("/tmp/outside-tifileitem.jfdl"));
}

TEST_F(CTiFileItemTest, SaveAsOverAFileItCannotWholeLeavesThatFileAsItWas)
{
    const std::string kept = "this.kept = 'the older script, longer than the cap';";
    m_folder.Write("Base/s.jjs", "this.x = 'the script copied, longer than the cap';");
    m_folder.Write("Base/old.jjs", kept);
    std::u16string chosen;
    for (char c : m_folder.Path("Base/old.jjs"))
        chosen += static_cast<char16_t>(c);
    plat::headless::ResetServices();
    plat::headless::AnswerFileDialog({chosen});
    // Writes stop after 8 bytes: the copy cannot be written whole.
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit cap = old;
    cap.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &cap);
    Cy_XString newPath;
    const int saved = m_item->SaveAs(47, Cy_XString(m_folder.Path("Base/s.jjs").c_str()), newPath);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(0, saved);
    EXPECT_EQ(kept, TiProjectTestFolder::Read(m_folder.Path("Base/old.jjs")));
}

TEST_F(CTiFileItemTest, Rename)
{
    m_folder.Write("Base/taken.jfdl", kForm);
    struct Row {
        const char* name;
        int result;
        const char* pathAfter;  // relative to the folder
        bool boxShown;
    } rows[] = {
        {"F", 1, "Base/F.jfdl", false},       // the same path in other case
        {"taken", 0, "Base/F.jfdl", true},    // another file has the name
        {"../up", 0, "Base/F.jfdl", true},    // leaves the folder
        {"sub/x", 0, "Base/F.jfdl", true},
        {"moved", 1, "Base/moved.jfdl", false},
    };
    for (const Row& row : rows) {
        TiBoxAnswer::ResetBoxes();
        if (row.boxShown)
            TiBoxAnswer::AnswerBox(u"OK");
        EXPECT_EQ(row.result, m_item->Rename(Cy_XString(row.name))) << row.name;
        EXPECT_EQ(row.boxShown ? 1u : 0u, TiBoxAnswer::BoxesShown().size()) << row.name;
        EXPECT_EQ(m_folder.Path(row.pathAfter), m_item->GetFile()->GetFileFullPath().GetString()) << row.name;
        EXPECT_TRUE(std::filesystem::exists(m_folder.Path(row.pathAfter))) << row.name;
    }
    EXPECT_STREQ("moved", m_item->GetName());
    EXPECT_STREQ("moved", m_tree.GetItemText(m_treeItem));
    TiBoxAnswer::ResetBoxes();
    TiBoxAnswer::AnswerBox(u"OK");
    m_item->Rename(Cy_XString("taken"));
    auto boxes = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(u"Error", boxes[0].caption);
    EXPECT_EQ(0u, boxes[0].text.find(u"This file  is already exist.\n\""));
    EXPECT_EQ(16u, boxes[0].type);
}

TEST_F(CTiFileItemTest, ScriptErrorIsReadOnce)
{
    Cy_XString text;
    int line = 0;
    m_item->OnScriptErrorV(-100, "x.jjs", 3, Cy_XString(), Cy_Variant(7), 0);
    EXPECT_EQ(0, m_item->GetScriptErrorInfo(text, line));  // no agent: nothing recorded

    Cy_ErrorAgent agent;
    m_item->SetErrorAgent(&agent);
    m_item->OnScriptErrorV(kTiPassedOnScriptError, "x.jjs", 3, Cy_XString(), Cy_Variant(7), 0);
    EXPECT_EQ(0, m_item->GetScriptErrorInfo(text, line));
    m_item->OnScriptErrorVV(-100, "x.jjs", 12, Cy_XString(), Cy_Variant(7), Cy_Variant(8), 0);
    ASSERT_EQ(1, m_item->GetScriptErrorInfo(text, line));
    EXPECT_EQ(12, line);
    EXPECT_EQ("[" + m_path + "][line:12] ErrorMsg is not found", text.GetString());
    EXPECT_EQ(0, m_item->GetScriptErrorInfo(text, line));
}

TEST_F(CTiFileItemTest, StampsAndFailedOpens)
{
    ASSERT_EQ(0, std::system(("touch -d '2014-03-05 07:08:09' '" + m_path + "'").c_str()));
    EXPECT_STREQ("20140305070809", m_item->get_lastmodified());
    const Cy_XString before = m_item->GetFile()->GetStamp();
    m_item->set_lastmodified(Cy_XString());
    EXPECT_STRNE(before, m_item->GetFile()->GetStamp());  // the stamp follows the touch
    EXPECT_STREQ("f", m_item->get_filename());
    EXPECT_STREQ("jfdl", m_item->get_filetype());

    // A file that does not parse leaves the item as it was.
    _xmlNode* root = m_item->GetNode();
    const std::string broken = m_folder.Write("Base/broken.jfdl", "<FDL><Form></FDL>");
    EXPECT_EQ(0, m_item->Open(Cy_XString(broken.c_str()), 1));
    EXPECT_EQ(0, m_item->Open(Cy_XString(m_folder.Path("none.jfdl").c_str()), 1));
    EXPECT_EQ(root, m_item->GetNode());
    EXPECT_EQ(m_path, m_item->GetFile()->GetFileFullPath().GetString());
}

TEST_F(CTiFileItemTest, SetFileReplacesTheDescriptor)
{
    auto* other = new CTiFile;
    other->SetPath(m_folder.Path("Base/g.jfdl").c_str());
    m_item->SetFile(other);  // the one held is deleted (ASan finds a leak otherwise)
    EXPECT_EQ(other, m_item->GetFile());
    EXPECT_STREQ("g", m_item->get_filename());
    m_item->SetFile(other);  // the same one again stays
    EXPECT_EQ(other, m_item->GetFile());
    m_item->SetFile(nullptr);
    EXPECT_EQ(nullptr, m_item->GetFile());
    EXPECT_STREQ("", m_item->get_filename());
}

// The double-byte check of names answers no for every text, so its
// message never shows and such a name renames like any other.
TEST_F(CTiFileItemTest, RenameTakesDoubleByteNames)
{
    const char* hangul = "\xED\x8F\xBC\xEC\x9D\xBC";  // two Hangul syllables
    TiBoxAnswer::ResetBoxes();
    EXPECT_EQ(1, m_item->Rename(Cy_XString(hangul)));
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());
    const std::string moved = m_folder.Path((std::string("Base/") + hangul + ".jfdl").c_str());
    EXPECT_EQ(moved, m_item->GetFile()->GetFileFullPath().GetString());
    EXPECT_TRUE(std::filesystem::exists(moved));
    EXPECT_FALSE(std::filesystem::exists(m_path));
    EXPECT_STREQ(hangul, m_item->GetName());
}

// The element after a refresh is whatever the file now holds; a file that
// no longer parses, or is gone, leaves the item without one.
TEST_F(CTiFileItemTest, RefreshRereadsTheFile)
{
    m_folder.Write("Base/f.jfdl", "<FDL version=\"1.4\"><Form id=\"g\"/></FDL>");
    m_item->Refresh();
    ASSERT_NE(nullptr, m_item->GetNode());
    EXPECT_STREQ("g", Cy_XmlNode(Cy_XmlNode(m_item->GetNode()).GetChild("Form", 0)).GetAttrStr("id"));

    m_folder.Write("Base/f.jfdl", "<FDL><Form></FDL>");
    m_item->Refresh();
    EXPECT_EQ(nullptr, m_item->GetNode());
    EXPECT_EQ(nullptr, m_item->GetDocument());

    m_folder.Write("Base/f.jfdl", kForm);
    m_item->Refresh();
    ASSERT_NE(nullptr, m_item->GetNode());
    EXPECT_NE(nullptr, m_item->GetDocument());
    std::filesystem::remove(m_path);
    m_item->Refresh();
    EXPECT_EQ(nullptr, m_item->GetNode());
    EXPECT_EQ(m_path, m_item->GetFile()->GetFileFullPath().GetString());

    // Without a descriptor there is nothing to read again.
    TiTestDoc doc("<FDL><Form id=\"h\"/></FDL>");
    Cy_ObjectPtrT<CTiFileItem> loose(new CTiFileItem(doc.Root(), nullptr, nullptr, "h", 38, nullptr, 127));
    loose->Refresh();
    EXPECT_EQ(doc.Root(), loose->GetNode());
}

TEST_F(CTiFileItemTest, DeleteRemovesTheFileAndLetsGo)
{
    Cy_ObjectPtrT<TiNamedObject> engine(new TiNamedObject("f", nullptr));
    m_item->SetObject(engine.Get(), 38);
    EXPECT_EQ(1, m_item->Delete());
    EXPECT_FALSE(std::filesystem::exists(m_path));
    EXPECT_EQ(nullptr, m_item->GetFile());
    EXPECT_EQ(nullptr, m_item->GetNode());
    EXPECT_EQ(nullptr, m_item->GetDocument());
    EXPECT_EQ(nullptr, m_item->GetObject());

    // A file that cannot be deleted still answers 1 and keeps its descriptor.
    const std::string other = m_folder.Write("Base/g.jfdl", kForm);
    Cy_ObjectPtrT<CTiFileItem> item(new CTiFileItem(nullptr, &m_tree, nullptr, "g", 38, nullptr, 127));
    ASSERT_EQ(1, item->Open(Cy_XString(other.c_str()), 127));
    std::filesystem::remove(other);
    EXPECT_EQ(1, item->Delete());
    ASSERT_NE(nullptr, item->GetFile());
    EXPECT_EQ(other, item->GetFile()->GetFileFullPath().GetString());
    EXPECT_EQ(nullptr, item->GetNode());
}

// An engine container as the components are: it holds its children, and
// a child reaches its container by a plain pointer, which it reads when it
// goes (the engine's components unhook themselves there).
class LoggedPart : public Cy_Object {
public:
    LoggedPart(const char* name, LoggedPart* container, std::vector<std::string>& log)
        : m_name(name), m_container(container), m_log(log)
    {
        if (container)
            container->m_parts.push_back(Cy_ObjectPtr(this));
    }
    ~LoggedPart() override
    {
        m_log.push_back(m_container ? std::string(m_name) + " in " + m_container->GetName() : std::string(m_name));
    }
    const char* GetName() const override { return m_name; }

private:
    const char* m_name;
    LoggedPart* m_container;
    std::vector<std::string>& m_log;
    std::vector<Cy_ObjectPtr> m_parts;
};

// The tree objects of the file's components let go of their engine objects
// and elements before the file's own go: deepest first, nothing read after
// it was freed (the address sanitizer watches the last reads).
TEST_F(CTiFileItemTest, DeleteLetsTheComponentsGoBeforeTheFile)
{
    const std::string path = m_folder.Write("Base/c.jfdl", "<FDL version=\"1.4\"><Form id=\"f\"><Div id=\"d\">"
                                                           "<Button id=\"b\"/></Div></Form></FDL>");
    HTREEITEM fileTree = m_tree.InsertItem("c", 38, nullptr, nullptr);
    Cy_ObjectPtrT<CTiFileItem> file(new CTiFileItem(nullptr, &m_tree, fileTree, "c", 38, nullptr, 127));
    m_tree.SetItemData(fileTree, file.Get());
    ASSERT_EQ(1, file->Open(Cy_XString(path.c_str()), 127));
    _xmlNode* form = Cy_XmlNode(file->GetNode()).GetFirstChild();
    _xmlNode* div = Cy_XmlNode(form).GetFirstChild();
    _xmlNode* button = Cy_XmlNode(div).GetFirstChild();

    std::vector<std::string> log;
    auto* engineForm = new LoggedPart("f", nullptr, log);
    auto* engineDiv = new LoggedPart("d", engineForm, log);
    auto* engineButton = new LoggedPart("b", engineDiv, log);
    file->SetObject(engineForm, 38);
    HTREEITEM divTree = m_tree.InsertItem("d", 40, nullptr, fileTree);
    CTiObject* divItem = new CTiObject(div, &m_tree, divTree, "d", 40, engineDiv, 127);
    m_tree.SetItemData(divTree, divItem);
    HTREEITEM buttonTree = m_tree.InsertItem("b", 40, nullptr, divTree);
    CTiObject* buttonItem = new CTiObject(button, &m_tree, buttonTree, "b", 40, engineButton, 127);
    m_tree.SetItemData(buttonTree, buttonItem);

    EXPECT_EQ(1, file->Delete());
    // The container goes last, and its parts with it.
    EXPECT_EQ(log, (std::vector<std::string>{"f", "d in f", "b in d"}));
    EXPECT_EQ(nullptr, divItem->GetObject());
    EXPECT_EQ(nullptr, buttonItem->GetNode());
    EXPECT_EQ(nullptr, divItem->GetNode());
    m_tree.DeleteItem(fileTree);
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
