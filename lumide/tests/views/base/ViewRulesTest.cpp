// The view rules without windows: titles over a table of paths, the
// binding order and the read-only state over the lock results, the two
// saves (nothing written without a path or a text, the lock let go around
// the write, generation queued by file type unless a generation runs),
// the close steps, the "Save changes?" answers and the form-definition
// version questions with their exact texts.
#include "lumide/views/base/ViewRules.h"

#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ViewRulesTest_ns {

using namespace lumide::views;

std::string Utf8(const CString& text) { return text.ToUtf8(); }

// The log shared by the fakes below. Steps that act add a line, while plain queries such as
// GetFilePath or IsLocked add none. Comparing the whole vector therefore checks the order of the
// steps and also that no further step ran.
struct Recorder {
    std::vector<std::string> calls;
    void Note(std::string call) { calls.push_back(std::move(call)); }
};

// Stands in for the view while it is being attached. The public fields are the answers RunAttach
// gets, and their defaults describe a view with a path, a lock that succeeds and an item type, so
// a test changes just what it is about.
class RecordingAttach : public AttachSteps, public Recorder {
public:
    bool lockFile = true;
    CString path = u"/p/a.jfdl";
    // What Lock() hands back; RunAttach turns it into the "writable" or "readonly" step.
    int lockResult = 0;
    int itemType = 22;
    void SetTreeItem() override { Note("tree"); }
    void InitControls() override { Note("init"); }
    void UpdateTitle() override { Note("title"); }
    bool LocksFile() const override { return lockFile; }
    CString GetFilePath() const override { return path; }
    int Lock(const CString& p, int mode) override
    {
        // The mode goes into the log because it tells the uses of Lock apart: the expected lists
        // have 0 when attaching, 3 before a write, 0 again after it and 1 when closing.
        Note("lock " + Utf8(p) + " " + std::to_string(mode));
        return lockResult;
    }
    void SetReadOnly(bool readOnly) override { Note(readOnly ? "readonly" : "writable"); }
    int GetItemType() const override { return itemType; }
    void ShowItemTypeIcon(int type) override { Note("icon " + std::to_string(type)); }
    void AddLinkedView() override { Note("link"); }
    void SetAttached() override { Note("attached"); }
    void TellFrame() override { Note("frame"); }
    void EnableRecoveryTimer(bool on) override { Note(on ? "timer on" : "timer off"); }
};

class RecordingSave : public SaveSteps, public Recorder {
public:
    bool hasText = true;
    bool writes = true;
    // Answers IsLocked(), which decides whether the file is locked again after the write.
    bool stillLocked = true;
    bool hasTreeItem = true;
    bool GetText(Cy_XString& text) override
    {
        // The text is filled in even when hasText is false, so a save that is refused must have
        // gone by the return value and not by an empty text.
        text = Cy_XString(u"body");
        return hasText;
    }
    int Lock(const CString& p, int mode) override
    {
        Note("lock " + Utf8(p) + " " + std::to_string(mode));
        return 0;
    }
    bool IsLocked(const CString&) const override { return stillLocked; }
    bool WriteFile(const CString& p, const Cy_XString&) override
    {
        Note("write " + Utf8(p));
        return writes;
    }
    void SetModified(bool modified) override { Note(modified ? "modified" : "clean"); }
    void SaveRecoveryCopy() override { Note("recovery"); }
    bool HasTreeItem() const override { return hasTreeItem; }
    void RefreshSourceControl() override { Note("scc"); }
};

// Fake for saving through a file item. HasTreeItem() is fixed to false, so no "scc" line is
// expected in these runs; the source control refresh is covered by RecordingSave.
class RecordingItemSave : public FileItemSaveSteps, public Recorder {
public:
    bool hasFileItem = true;
    bool saves = true;
    int type = 21;
    bool generating = false;
    // Empty by default, which stands for no active application; type 11 then has nothing to queue.
    CString application;
    bool HasFileItem() const override { return hasFileItem; }
    bool SaveFileItem() override
    {
        Note("save item");
        return saves;
    }
    int GetFileItemType() const override { return type; }
    bool IsGenerating() const override { return generating; }
    CString GetActiveApplicationPath() const override { return application; }
    void AddPendingTarget(const CString& p, int first, int second) override
    {
        Note("queue " + Utf8(p) + " " + std::to_string(first) + " " + std::to_string(second));
    }
    void SaveRecoveryCopy() override { Note("recovery"); }
    bool HasTreeItem() const override { return false; }
    void RefreshSourceControl() override { Note("scc"); }
};

// The defaults describe the last view on a file, not active, that gives up its lock. The flags
// active, releases and others each switch one group of steps on or off.
class RecordingClose : public CloseSteps, public Recorder {
public:
    CString path = u"/p/a.css";
    bool releases = true;
    bool active = false;
    bool others = false;
    CString GetFilePath() const override { return path; }
    bool ReleasesLock() const override { return releases; }
    int Lock(const CString& p, int mode) override
    {
        Note("lock " + Utf8(p) + " " + std::to_string(mode));
        return 0;
    }
    bool IsActiveView() const override { return active; }
    void ClearPositionPanes() override { Note("panes"); }
    void RemoveLinkedView() override { Note("unlink"); }
    void DeleteRecoveryCopy() override { Note("delete copy"); }
    bool HasOtherViews() const override { return others; }
    void EnableRecoveryTimer(bool on) override { Note(on ? "timer on" : "timer off"); }
};

class RecordingSaveModified : public SaveModifiedSteps, public Recorder {
public:
    bool unchanged = false;
    int answer = IDYES;
    bool saves = true;
    bool CanCloseWithoutSaving() const override { return unchanged; }
    int Ask(unsigned id, const CString& caption, unsigned style) override
    {
        // Message id, caption and style are logged together, so a change to any of them shows up
        // as a different first line.
        Note("ask " + std::to_string(id) + " " + Utf8(caption) + " " + std::to_string(style));
        return answer;
    }
    bool DoFileSave() override
    {
        Note("save");
        return saves;
    }
    void GeneratePendingTargets() override { Note("generate"); }
};

// Fake for the save with the form-definition version questions. The defaults pass straight through
// to the save: a form view with a file item, parent "FDL" and version "1.4".
class RecordingDoSave : public DoSaveSteps, public Recorder {
public:
    bool hasView = true;
    bool formView = true;
    bool hasFileItem = true;
    CString parent = u"FDL";
    CString version = u"1.4";
    int answer = IDYES;
    bool saves = true;
    bool HasView() const override { return hasView; }
    bool IsFormDesignView() const override { return formView; }
    bool HasFileItem() const override { return hasFileItem; }
    CString GetFdlParentName() const override { return parent; }
    CString GetFdlVersion() const override { return version; }
    CString GetFullPath() const override { return u"/prj/f.jfdl"; }
    int ShowMessage(const CString& text, const CString& caption, unsigned style) override
    {
        Note(Utf8(caption) + " " + std::to_string(style));
        // The long message is kept apart from the call log, so the table of prompts can compare
        // just caption and style while ExactTextsAndOtherViews checks the wording.
        lastText = text;
        return answer;
    }
    bool SaveToFile(const CString& p, bool) override
    {
        Note("save " + Utf8(p));
        return saves;
    }
    void RefreshTreeItem() override { Note("refresh"); }
    CString lastText;
};

using Calls = std::vector<std::string>;

} // namespace ViewRulesTest_ns

using namespace ViewRulesTest_ns;

TEST(ViewRulesTitle, PathsTypeNamesAndDecoration)
{
    struct Row {
        const char16_t* path;
        const char16_t* typeName;
        bool modified;
        const char* expected;
    };
    // The name is what follows the last slash, so the dot in the folder of "/p.d/a.b.c" plays no
    // part. A name without a dot gets one at its end: "/p/README" gives "README.". The modified
    // mark comes after the type name. An empty path is a case of its own: two spaces when
    // unmodified, a space and a star when modified.
    const Row rows[] = {
        {u"/p/a.jfdl", u"", false, "a.jfdl"},
        {u"/p/a.jfdl", u"", true, "a.jfdl *"},
        {u"/p/README", u"", false, "README."},
        {u"", u"", false, "  "},
        {u"", u"", true, " *"},
        {u"x", u"", false, "x."},
        {u"/p.d/a.b.c", u"", false, "a.b.c"},
        {u"/p/app.jadl", u"MainFrame", false, "app.jadl [MainFrame]"},
        {u"/p/app.jadl", u"MainFrame", true, "app.jadl [MainFrame] *"},
        {u"/p/app.jadl", u"", false, "app.jadl"},
    };
    for (const Row& row : rows) {
        // The order of nesting matters: the bare name first, then the type name in brackets, then
        // the mark. "/p/app.jadl" with "MainFrame" goes from "app.jadl" to "app.jadl [MainFrame]"
        // to "app.jadl [MainFrame] *".
        const CString title = DecorateTitle(AddItemTypeName(MakeFileTitle(row.path), row.typeName), row.modified);
        EXPECT_EQ(Utf8(title), row.expected) << Utf8(row.path);
    }
    // Undecorated, an empty path gives an empty title.
    EXPECT_TRUE(MakeFileTitle(u"").IsEmpty());
}

TEST(ViewRulesAttach, OrderAndReadOnlyOverLockResults)
{
    // The border lies between 1 and 2: results 0 and 1 leave the view writable, 2 to 4 make it
    // read-only.
    const struct {
        int result;
        const char* state;
    } rows[] = {{0, "writable"}, {1, "writable"}, {2, "readonly"}, {3, "readonly"}, {4, "readonly"}};
    for (const auto& row : rows) {
        RecordingAttach steps;
        steps.lockResult = row.result;
        EXPECT_EQ(RunAttach(steps), 0);
        // The lock has to come before the read-only state, since its result decides that state.
        // The attach runs to its end and returns 0 even when the file ends up read-only.
        const Calls expected{"tree", "init", "title", "lock /p/a.jfdl 0", row.state, "icon 22", "link", "attached",
                             "frame", "timer on"};
        EXPECT_EQ(steps.calls, expected) << row.result;
    }
}

TEST(ViewRulesAttach, NoLockWhenClearedOrPathlessNoIconWithoutType)
{
    // Two switches in one run: lockFile drops both the lock and the state step that depends on it,
    // and the item type -1 drops the icon.
    RecordingAttach cleared;
    cleared.lockFile = false;
    cleared.itemType = -1;
    RunAttach(cleared);
    EXPECT_EQ(cleared.calls, (Calls{"tree", "init", "title", "link", "attached", "frame", "timer on"}));

    // An empty path drops the same two lock steps although lockFile is still true; the icon stays,
    // as it depends on the item type alone.
    RecordingAttach pathless;
    pathless.path = CString();
    RunAttach(pathless);
    EXPECT_EQ(pathless.calls, (Calls{"tree", "init", "title", "icon 22", "link", "attached", "frame", "timer on"}));
}

TEST(ViewRulesSave, NothingWrittenWithoutPathOrText)
{
    // One recorder serves both refusals, so the empty log at the end covers the missing path as
    // well as the missing text. Neither run even touches the lock.
    RecordingSave steps;
    EXPECT_FALSE(RunSaveToFile(steps, CString()));
    steps.hasText = false;
    EXPECT_FALSE(RunSaveToFile(steps, u"/p/a.txt"));
    EXPECT_TRUE(steps.calls.empty());
}

TEST(ViewRulesSave, LockLetGoAroundTheWrite)
{
    // With the default answers the whole sequence runs: mode 3 before the write, then the modified
    // state is cleared, the recovery copy saved and the status refreshed, and mode 0 comes last to
    // lock the file again.
    RecordingSave listed;
    EXPECT_TRUE(RunSaveToFile(listed, u"/p/a.txt"));
    EXPECT_EQ(listed.calls,
              (Calls{"lock /p/a.txt 3", "write /p/a.txt", "clean", "recovery", "scc", "lock /p/a.txt 0"}));

    // A failed write keeps the modified state; a file no longer listed is
    // not locked again; without a tree item there is no status to refresh.
    RecordingSave failed;
    failed.writes = false;
    failed.stillLocked = false;
    failed.hasTreeItem = false;
    EXPECT_FALSE(RunSaveToFile(failed, u"/p/a.txt"));
    EXPECT_EQ(failed.calls, (Calls{"lock /p/a.txt 3", "write /p/a.txt"}));
}

TEST(ViewRulesSave, FileItemQueuesGenerationByType)
{
    struct Row {
        int type;
        bool generating;
        const char16_t* application;
        Calls expected;
    };
    // Type 21 queues the saved path itself with 0 and 1. Type 11 queues the active application's
    // path with 0 and 0, and nothing if that path is empty. Type 22 queues nothing even with an
    // application set. A running generation suppresses the queueing in both cases, but the
    // recovery copy is still saved.
    const Row rows[] = {
        {21, false, u"", {"save item", "queue /p/app.jadl 0 1", "recovery"}},
        {21, true, u"", {"save item", "recovery"}},
        {11, false, u"/p/main.jadl", {"save item", "queue /p/main.jadl 0 0", "recovery"}},
        {11, false, u"", {"save item", "recovery"}},
        {11, true, u"/p/main.jadl", {"save item", "recovery"}},
        {22, false, u"/p/main.jadl", {"save item", "recovery"}},
    };
    for (const Row& row : rows) {
        RecordingItemSave steps;
        steps.type = row.type;
        steps.generating = row.generating;
        steps.application = row.application;
        EXPECT_TRUE(RunSaveFileItem(steps, u"/p/app.jadl"));
        EXPECT_EQ(steps.calls, row.expected) << row.type << " " << row.generating;
    }

    // Without a file item the save is given up before any step is logged.
    RecordingItemSave noItem;
    noItem.hasFileItem = false;
    EXPECT_FALSE(RunSaveFileItem(noItem, u"/p/app.jadl"));
    RecordingItemSave failed;
    failed.saves = false;
    EXPECT_FALSE(RunSaveFileItem(failed, u"/p/app.jadl"));
    EXPECT_FALSE(RunSaveFileItem(failed, CString()));
    EXPECT_TRUE(noItem.calls.empty());
    // Two calls were made on this recorder but just one "save item" is logged: the call with the
    // empty path returns before it reaches SaveFileItem(). A failed save neither queues a target
    // nor saves a recovery copy.
    EXPECT_EQ(failed.calls, (Calls{"save item"}));
}

TEST(ViewRulesClose, StepsAndTheLastViewStopsTheTimer)
{
    // Being the active view adds "panes", and having no other views adds "timer off". The lock is
    // let go first, with mode 1.
    RecordingClose last;
    last.active = true;
    EXPECT_TRUE(RunCloseView(last));
    EXPECT_EQ(last.calls, (Calls{"lock /p/a.css 1", "panes", "unlink", "delete copy", "timer off"}));

    // A modified application-definition view keeps its lock reference.
    RecordingClose kept;
    // With releases false there is no lock step, with others true the timer keeps running, and the
    // view is not active, so the panes stay. Unlinking and deleting the recovery copy remain.
    kept.releases = false;
    kept.others = true;
    RunCloseView(kept);
    EXPECT_EQ(kept.calls, (Calls{"unlink", "delete copy"}));
}

TEST(ViewRulesSaveModified, Answers)
{
    // An unchanged document may close at once, without the question.
    RecordingSaveModified unchanged;
    unchanged.unchanged = true;
    EXPECT_TRUE(RunSaveModified(unchanged));
    EXPECT_TRUE(unchanged.calls.empty());

    // The result says whether closing may go on, and tail holds the steps after the question. IDNO
    // closes without saving, IDCANCEL stops the close. With IDYES the result follows the save, and
    // pending targets are generated just when it succeeded.
    const struct {
        int answer;
        bool saves;
        bool result;
        Calls tail;
    } rows[] = {
        {IDCANCEL, true, false, {}},
        {IDNO, true, true, {}},
        {IDYES, true, true, {"save", "generate"}},
        {IDYES, false, false, {"save"}},
    };
    for (const auto& row : rows) {
        RecordingSaveModified steps;
        steps.answer = row.answer;
        steps.saves = row.saves;
        EXPECT_EQ(RunSaveModified(steps), row.result) << row.answer;
        Calls expected{"ask 16569 Confirm 35"};
        expected.insert(expected.end(), row.tail.begin(), row.tail.end());
        EXPECT_EQ(steps.calls, expected) << row.answer;
    }
}

TEST(ViewRulesDoSave, VersionPrompts)
{
    struct Row {
        const char16_t* parent;
        const char16_t* version;
        int answer;
        bool result;
        Calls expected;
    };
    // An old version, "1.2" or an empty one, asks first, and IDNO ends the save with false. "1.3"
    // merely informs and then saves. "1.4" saves silently and, unlike the converted versions,
    // needs no refresh of the tree item. The parent name is compared without regard to case, as
    // "fdl" shows, and a form view with any other parent, such as "Form", is refused before a
    // message or a save.
    const Row rows[] = {
        {u"FDL", u"1.2", IDNO, false, {"Warning 52"}},
        {u"FDL", u"1.2", IDYES, true, {"Warning 52", "save /prj/f.jfdl", "refresh"}},
        {u"fdl", u"", IDYES, true, {"Warning 52", "save /prj/f.jfdl", "refresh"}},
        {u"FDL", u"1.3", IDOK, true, {"Information 64", "save /prj/f.jfdl", "refresh"}},
        {u"FDL", u"1.4", IDOK, true, {"save /prj/f.jfdl"}},
        {u"Form", u"1.4", IDOK, false, {}},
    };
    for (const Row& row : rows) {
        RecordingDoSave steps;
        steps.parent = row.parent;
        steps.version = row.version;
        steps.answer = row.answer;
        EXPECT_EQ(RunDoSave(steps, u"/prj/f.jfdl", true), row.result) << Utf8(row.version);
        EXPECT_EQ(steps.calls, row.expected) << Utf8(row.version);
    }
}

TEST(ViewRulesDoSave, ExactTextsAndOtherViews)
{
    RecordingDoSave ask;
    ask.version = u"1.2";
    // The result is not looked at, as this run is there for the text kept in lastText; the default
    // answer IDYES lets it run through.
    RunDoSave(ask, u"/prj/f.jfdl", true);
    EXPECT_EQ(Utf8(ask.lastText), "lumetra razori14 use the new version of FDL. Do you want to save as new version?\n"
                                  "\"/prj/f.jfdl\"\n( Warning! : New version is not compatible with previous versions. )");
    RecordingDoSave tell;
    tell.version = u"1.3";
    RunDoSave(tell, u"/prj/f.jfdl", true);
    EXPECT_EQ(Utf8(tell.lastText), "lumetra razori14 found the FDL of the previous version and replaced them with the "
                                   "new format automatically.\n\"/prj/f.jfdl\"");

    // Other views save without a question; no view, no file item or a
    // failed save report failure and refresh nothing.
    RecordingDoSave text;
    text.formView = false;
    text.parent = u"";
    EXPECT_TRUE(RunDoSave(text, u"/p/a.txt", true));
    EXPECT_EQ(text.calls, (Calls{"save /p/a.txt"}));
    RecordingDoSave none;
    none.hasView = false;
    EXPECT_FALSE(RunDoSave(none, u"/p/a.txt", true));
    RecordingDoSave noItem;
    noItem.hasFileItem = false;
    EXPECT_FALSE(RunDoSave(noItem, u"/p/a.txt", true));
    // Version "1.3" shows its message before the save is tried, so the message appears even though
    // the save then fails. The empty path is passed on to SaveToFile(), which logs "save " with
    // nothing after it, and the missing "refresh" shows that a failed save leaves the tree alone.
    RecordingDoSave pathless;
    pathless.version = u"1.3";
    pathless.saves = false;
    EXPECT_FALSE(RunDoSave(pathless, CString(), true));
    EXPECT_EQ(pathless.calls, (Calls{"Information 64", "save "}));
    EXPECT_TRUE(none.calls.empty() && noItem.calls.empty());
}
