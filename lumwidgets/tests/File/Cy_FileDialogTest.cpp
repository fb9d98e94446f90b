// The file dialog over the headless back end's scripted answers: its
// arguments and modes, what the dialog shows (filters, filter index, start
// folder, owner), the virtual files it gives, the default extension, the
// folder browser and the onclose message.
#include "lumwidgets/Dialog/Cy_FileDialog.h"

#include "lumwidgets/Dialog/Cy_FileDialogEventInfo.h"
#include "tests/Button/ButtonScene.h"
#include "tests/File/VirtualFileFixture.h"

#include "lumbase/ScriptLib/Cy_JArrayObject.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "platform/window/HeadlessScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cy_file_test::VirtualFileFixture;

// Follows a reference to its value and reads it as text. The local string keeps the characters
// alive while they are copied, and a null pointer becomes "".
std::string Text(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    return text.GetString() ? text.GetString() : "";
}

// Each 16-bit unit is cut down to one char, which is right only up to 0x7F: U+00E9 would become
// the single byte E9 and not its two UTF-8 bytes.
std::string Utf8(const std::u16string& text)
{
    return std::string(text.begin(), text.end());  // the tests' texts are ASCII
}

// Drives a dialog through its script interface. The headless answers and the list of dialogs shown
// live outside the fixture, so they are reset both before and after each test; otherwise an unused
// answer could serve the next test's dialog.
class FileDialogTest : public VirtualFileFixture {
protected:
    void SetUp() override
    {
        VirtualFileFixture::SetUp();
        plat::headless::ResetServices();
        dialog = static_cast<Cy_FileDialog*>(Cy_FileDialog::GetClassObject()->CreateInstanceObject());
        ASSERT_TRUE(dialog);
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the dialog is released while the base fixture
        // still stands.
        dialog.Release();
        plat::headless::ResetServices();
        VirtualFileFixture::TearDown();
    }

    // The return value is the call's status, and what the dialog gives arrives in result. Tests
    // need both, since a cancelled dialog also has status 0 and differs only by its empty result.
    int32_t Open(std::initializer_list<Cy_Variant> args, Cy_Variant& result)
    {
        return Call(*dialog, "open", args, result);
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test runs on
    // with the old property value.
    void Set(const char* name, const Cy_Variant& value)
    {
        ASSERT_EQ(dialog->SetProperty(Cy_XString(name), value), 0) << name;
    }
    std::string Get(const char* name)
    {
        Cy_Variant value;
        EXPECT_EQ(dialog->GetProperty(Cy_XString(name), value), 0) << name;
        return Text(value);
    }
    // Checks the type before the cast and gives null for a text, an empty value or another kind of
    // object, so callers can assert on the pointer.
    static Cy_VirtualFile* FileOf(const Cy_Variant& value)
    {
        Cy_Object* object = value.Deref().ToObject();
        return object && object->IsInstanceOf(Cy_VirtualFile::_TypeCode()) ? static_cast<Cy_VirtualFile*>(object)
                                                                           : nullptr;
    }
    // Lists the file names of an array result in order. A result that is no array gives an empty
    // list, and an element that is no virtual file shows as "?", so the later ones keep their
    // positions.
    static std::vector<std::string> PathsOf(const Cy_Variant& value)
    {
        std::vector<std::string> paths;
        Cy_Object* object = value.Deref().ToObject();
        if (!object || !object->IsInstanceOf(Cy_JArrayObject::_TypeCode()))
            return paths;
        auto* array = static_cast<Cy_JArrayObject*>(object);
        // Elements are read as properties whose names are the index written as text: "0", "1" and
        // so on.
        for (int32_t i = 0; i < array->GetLength(); ++i) {
            Cy_Variant element;
            (void)array->GetVariable(Cy_XString(std::to_string(i).c_str()), element, 0);
            Cy_VirtualFile* file = FileOf(element);
            paths.push_back(file ? std::string(file->GetFileName().GetString()) : "?");
        }
        return paths;
    }

    Cy_ObjectPtrT<Cy_FileDialog> dialog;
};

TEST_F(FileDialogTest, ArgumentsAndModes)
{
    Cy_Variant result;
    // A title without a mode is refused with a failure status, whereas the unknown mode below
    // answers 0.
    EXPECT_EQ(Open({Cy_Variant(Cy_XString("Title"))}, result), int32_t(0x8500012b));
    // An unknown mode shows nothing.
    EXPECT_EQ(Open({Cy_Variant(Cy_XString("Title")), Cy_Variant(int32_t(7))}, result), 0);
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_TRUE(plat::headless::FileDialogsShown().empty());
    // The default is one pair of label and pattern. The closing bar starts no second pair, as the
    // load test sees a single filter from it.
    EXPECT_EQ(Get("filter"), "All(*.*)|*.*|");
    EXPECT_EQ(Get("async"), "true");

    // The constants on the class.
    const char* names[] = {"LOAD", "SAVE", "MULTILOAD", "SELFOLDER"};
    // The position in names is the expected value, from LOAD = 0 to SELFOLDER = 3. The other tests
    // pass these numbers as the second argument of open.
    for (int32_t i = 0; i < 4; ++i) {
        Cy_Variant value;
        ASSERT_EQ(Cy_FileDialog::GetClassObject()->GetProperty(Cy_XString(names[i]), value), 0) << names[i];
        EXPECT_EQ(value.Deref().ToInt32(), i) << names[i];
    }
}

TEST_F(FileDialogTest, LoadGivesAPickedVirtualFileOfTheChosenPath)
{
    // The answer has to be scripted before open is called, because the dialog takes it during that
    // call.
    plat::headless::AnswerFileDialog({u"/srv/in/report.txt"});
    Cy_Variant result;
    // After title and mode come the start folder and the proposed file name; both are checked
    // below in what the dialog showed.
    ASSERT_EQ(Open({Cy_Variant(Cy_XString("Pick one")), Cy_Variant(int32_t(0)), Cy_Variant(Cy_XString(At("docs").c_str())),
                    Cy_Variant(Cy_XString("start.txt"))},
                   result),
              0);
    Cy_VirtualFile* file = FileOf(result);
    ASSERT_NE(file, nullptr);
    Cy_Variant fullpath;
    ASSERT_EQ(file->GetProperty(Cy_XString("fullpath"), fullpath), 0);
    EXPECT_EQ(Text(fullpath), "/srv/in/report.txt");
    // This mark belongs to the file object, and the next test shows what it allows.
    EXPECT_TRUE(file->IsPickedByUser());

    const auto shown = plat::headless::FileDialogsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, plat::FileDialogKind::kOpen);
    EXPECT_EQ(Utf8(shown[0].title), "Pick one");
    ASSERT_EQ(shown[0].filters.size(), 1u);
    EXPECT_EQ(Utf8(shown[0].filters[0].first), "All(*.*)");
    EXPECT_EQ(Utf8(shown[0].filters[0].second), "*.*");
    EXPECT_EQ(Utf8(shown[0].folder), At("docs"));
    EXPECT_EQ(Utf8(shown[0].name), "start.txt");
    // No run-base object was set on the dialog, so there is no window to own it.
    EXPECT_EQ(shown[0].owner, nullptr);
}

// The user's own choice needs no access check, even outside the documents
// folder; a path the script names there does.
TEST_F(FileDialogTest, APickedFileOutsideTheDocumentsFolderOpensUnasked)
{
    WriteBytes("out/pick.txt", "abc");
    UseApplication();
    application.privateOnly = true;
    const std::string picked = At("out/pick.txt");
    plat::headless::AnswerFileDialog({std::u16string(picked.begin(), picked.end())});
    Cy_Variant result;
    ASSERT_EQ(Open({Cy_Variant(Cy_XString("T")), Cy_Variant(int32_t(0))}, result), 0);
    Cy_VirtualFile* file = FileOf(result);
    ASSERT_NE(file, nullptr);
    // Opened with a mode alone, the file uses the path it got from the dialog.
    EXPECT_EQ(Run(*file, "open", {Cy_Variant(int32_t(Cy_VirtualFile::kOpenRead))}), "true");
    EXPECT_EQ(Run(*file, "read", {}), "abc");
    // The same path on the same file object, but now given as an argument: that counts as the
    // script's choice and is refused.
    EXPECT_EQ(Run(*file, "open", {Cy_Variant(Cy_XString(picked.c_str())), Cy_Variant(int32_t(1))}),
              "false");
    // Neither open left an entry here, not even the refused one.
    EXPECT_TRUE(application.asked.empty());
}

TEST_F(FileDialogTest, SaveAddsTheSelectedFiltersExtensionToANameWithoutADot)
{
    struct Row {
        const char* filter;
        // The filter set before the dialog opens. It does not decide the extension; answeredFilter
        // does.
        int32_t filterIndex;
        bool defaultExtension;
        // The filter the dialog is left on. In the second row it is 1, the "*.*" pair with no pair
        // after it, so /d/name stays as it is although filterIndex 0 names "*.txt".
        int answeredFilter;
        // Only a dot in the last part of the path counts as an extension: /d/na.me is kept, while
        // /home/a.b/name still gets .txt.
        const char16_t* chosen;
        const char* stored;
    };
    const Row rows[] = {
        {"Text(*.txt)|*.txt|All(*.*)|*.*|", 0, true, 0, u"/d/name", "/d/name.txt"},
        {"Text(*.txt)|*.txt|All(*.*)|*.*|", 0, true, 1, u"/d/name", "/d/name"},
        {"Text(*.txt)|*.txt|All(*.*)|*.*|", 0, true, 0, u"/d/na.me", "/d/na.me"},
        {"Text(*.txt)|*.txt|All(*.*)|*.*|", 0, true, 0, u"/home/a.b/name", "/home/a.b/name.txt"},
        {"Text(*.txt)|*.txt|All(*.*)|*.*|", 0, false, 0, u"/d/name", "/d/name"},
        // ".*" passes on to the next pair.
        {"All(*.*)|*.*|Text(*.txt)|*.txt|", 0, true, 0, u"/d/name", "/d/name.txt"},
        {"All(*.*)|*.*|", 0, true, 0, u"/d/name", "/d/name"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        Set("filter", Cy_Variant(Cy_XString(row.filter)));
        Set("filterindex", Cy_Variant(row.filterIndex));
        Cy_Variant flag;
        flag.SetBoolean(row.defaultExtension);
        Set("defaultextension", flag);
        plat::headless::AnswerFileDialog({row.chosen}, row.answeredFilter);
        Cy_Variant result;
        ASSERT_EQ(Open({Cy_Variant(Cy_XString("Save")), Cy_Variant(int32_t(1))}, result), 0);
        Cy_VirtualFile* file = FileOf(result);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(std::string(file->GetFileName().GetString()), row.stored);
        // The property now holds the index the dialog was left on, not the one set above.
        EXPECT_EQ(Get("filterindex"), std::to_string(row.answeredFilter));
        // The list grows by one dialog per row, as it is reset only between tests, so the current
        // one is the last.
        EXPECT_EQ(plat::headless::FileDialogsShown().back().kind, plat::FileDialogKind::kSave);
    }
}

TEST_F(FileDialogTest, TheDialogOpensOnTheFilterIndexAndKeepsTheOneLeft)
{
    Set("filter", Cy_Variant(Cy_XString("Text(*.txt)|*.txt|All(*.*)|*.*|")));
    Set("filterindex", Cy_Variant(int32_t(1)));
    // The 0 is the filter the dialog is left on, chosen to differ from the 1 it opens with.
    plat::headless::AnswerFileDialog({u"/d/a.txt"}, 0);
    Cy_Variant result;
    ASSERT_EQ(Open({Cy_Variant(Cy_XString("Open")), Cy_Variant(int32_t(0))}, result), 0);
    EXPECT_EQ(plat::headless::FileDialogsShown().at(0).filterIndex, 1);
    EXPECT_EQ(Get("filterindex"), "0");
}

TEST_F(FileDialogTest, MultiLoadGivesAnArrayOfVirtualFiles)
{
    Cy_Variant result;
    plat::headless::AnswerFileDialog({u"/d/a.txt", u"/d/b.txt", u"/d/c.txt"});
    ASSERT_EQ(Open({Cy_Variant(Cy_XString("Files")), Cy_Variant(int32_t(2))}, result), 0);
    // Several files come back as folder, backslash and name, so /d/a.txt reads /d\a.txt. A single
    // choice, below, keeps its path unchanged but is still wrapped in an array.
    EXPECT_EQ(PathsOf(result), (std::vector<std::string>{"/d\\a.txt", "/d\\b.txt", "/d\\c.txt"}));
    EXPECT_EQ(plat::headless::FileDialogsShown().at(0).kind, plat::FileDialogKind::kOpenMultiple);

    Cy_Variant one;
    plat::headless::AnswerFileDialog({u"/d/only.txt"});
    ASSERT_EQ(Open({Cy_Variant(Cy_XString("Files")), Cy_Variant(int32_t(2))}, one), 0);
    EXPECT_EQ(PathsOf(one), std::vector<std::string>{"/d/only.txt"});
}

TEST_F(FileDialogTest, CancelLeavesTheResultUnsetAndAFailureIsReported)
{
    for (int32_t mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        // Scripted anew for each mode, since a cancel serves one dialog only.
        plat::headless::CancelFileDialog();
        Cy_Variant result;
        EXPECT_EQ(Open({Cy_Variant(Cy_XString("T")), Cy_Variant(mode)}, result), 0);
        EXPECT_TRUE(result.IsEmpty());
    }
    // A multiple selection that fails other than by a cancel is an error;
    // a single one is not.
    Cy_Variant result;
    // No answer is scripted at this point, and that is the failure meant: the loop's cancels are
    // used up, so the dialog has nothing to return.
    EXPECT_EQ(Open({Cy_Variant(Cy_XString("T")), Cy_Variant(int32_t(2))}, result), int32_t(0x8100000b));
    Cy_Variant single;
    EXPECT_EQ(Open({Cy_Variant(Cy_XString("T")), Cy_Variant(int32_t(0))}, single), 0);
    EXPECT_TRUE(single.IsEmpty());
}

TEST_F(FileDialogTest, SelectFolderStartsInTheFolderGivenAndAnswersItsPath)
{
    // Writing a file makes the folder docs/sub exist, which it must to be accepted as a start
    // folder.
    WriteBytes("docs/sub/keep", "");
    plat::headless::AnswerFileDialog({u"/srv/chosen"});
    Cy_Variant result;
    ASSERT_EQ(Open({Cy_Variant(Cy_XString("Folder")), Cy_Variant(int32_t(3)), Cy_Variant(Cy_XString(".\\sub"))},
                   result),
              0);
    // The folder browser answers the path as plain text, not as a virtual file.
    EXPECT_EQ(Text(result), "/srv/chosen");
    const std::string documents = Cy_SystemUtil::GetMyDocumentPath().GetString();
    auto shown = plat::headless::FileDialogsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, plat::FileDialogKind::kFolder);
    // The relative ".\sub" is resolved against the documents folder. That path already ends with a
    // separator, so "sub" is appended directly.
    EXPECT_EQ(Utf8(shown[0].folder), documents + "sub");
    EXPECT_EQ(Utf8(shown[0].title), "Folder");

    // The next browser starts where the last one was told to; a folder that
    // does not exist is no start.
    plat::headless::CancelFileDialog();
    Cy_Variant again;
    ASSERT_EQ(Open({Cy_Variant(Cy_XString("Folder")), Cy_Variant(int32_t(3)), Cy_Variant(Cy_XString(At("none").c_str()))},
                   again),
              0);
    EXPECT_TRUE(again.IsEmpty());
    // The second entry belongs to the second browser. It starts in sub, the folder given to the
    // first one, and not in /srv/chosen, which the first one answered.
    EXPECT_EQ(Utf8(plat::headless::FileDialogsShown().at(1).folder), documents + "sub");
}

// A run-base object whose canvas has no window.
class Windowless : public Cy_Object {
public:
    // Gives a real canvas and not null, so the test meets the case of a canvas without a window
    // and not that of a missing canvas.
    Cy_Object* GetCanvas() override { return m_canvas.Get(); }
    const char* GetName() const override { return "mainform"; }
    Cy_ObjectPtrT<Cy_Canvas> m_canvas = new Cy_Canvas;
};

TEST_F(FileDialogTest, AFormWhoseCanvasHasNoWindowCannotOwnTheDialog)
{
    Cy_ObjectPtrT<Windowless> form = new Windowless;
    dialog->SetRunBaseObject(form.Get());
    // This answer must stay unused: open fails on the missing window before a dialog is shown.
    plat::headless::AnswerFileDialog({u"/d/a.txt"});
    Cy_Variant result;
    EXPECT_EQ(Open({Cy_Variant(Cy_XString("T")), Cy_Variant(int32_t(0))}, result), int32_t(0x80010031));
    EXPECT_TRUE(plat::headless::FileDialogsShown().empty());
    // The form is local and goes at the end of this test, before TearDown releases the dialog, so
    // the link between them is cut first.
    dialog->SetRunBaseObject(nullptr);
}

// A native onclose handler noting what the info carries.
class CloseListener : public Cy_Object {
public:
    // Notes one line per event, made of the reason, the path and the kind of value, such as
    // "1|p|file". The cast is unchecked, so the listener may only be attached to onclose.
    int32_t Handle(const Cy_Object*, Cy_Object* object)
    {
        auto* info = static_cast<Cy_FileDialogEventInfo*>(object);
        Cy_Variant value;
        (void)info->get_virtualfiles(value);
        std::string kind = value.IsEmpty() ? "empty" : Text(value);
        // A value holding an object replaces the text noted above with "array" or "file"; a plain
        // text stays as it reads.
        if (Cy_Object* held = value.Deref().ToObject())
            kind = held->IsInstanceOf(Cy_JArrayObject::_TypeCode()) ? "array" : "file";
        heard.push_back(std::to_string(info->reason) + "|" + info->path.GetString() + "|" + kind);
        return 0;
    }
    std::vector<std::string> heard;
};

TEST_F(FileDialogTest, MessageOnCloseFiresWithTheReasonsValue)
{
    Cy_Variant result;
    // Without arguments and with no handler attached yet, the message is still accepted with 0.
    EXPECT_EQ(dialog->TranslateObjectMessage(Cy_FileDialog::kCloseMessage, nullptr, 0, result), 0);
    Cy_Variant event;
    // The event is fetched through its property first, and only then is the member used, which
    // must not be null when the handler is added.
    ASSERT_EQ(dialog->GetProperty(Cy_XString("onclose"), event), 0);
    ASSERT_NE(dialog->onclose, nullptr);
    Cy_ObjectPtrT<CloseListener> listener = new CloseListener;
    dialog->onclose->AddHandler(listener.Get(), static_cast<CY_EVENT_HANDLER>(&CloseListener::Handle));

    Cy_XStrArray texts;
    ASSERT_GE(texts.Add(Cy_XString("/d/a")), 0);
    ASSERT_GE(texts.Add(Cy_XString("/d/b")), 0);
    Cy_Variant array;
    array.SetObjectValue(texts.Get(), 0);
    struct Row {
        int32_t reason;
        Cy_Variant value;
    };
    // The reason decides what becomes of the value: 1 turns the text into a virtual file, 3 gives
    // an array, 4 passes the text on, and the unknown 9 drops it, though the event still fires.
    const Row rows[] = {
        {1, Cy_Variant(Cy_XString("/d/x"))},
        {3, array},
        {4, Cy_Variant(Cy_XString("/d"))},
        {9, Cy_Variant(Cy_XString("/d"))},
    };
    for (const Row& row : rows) {
        // The message takes reason, path and value in this order.
        const Cy_Variant args[] = {Cy_Variant(row.reason), Cy_Variant(Cy_XString("p")), row.value};
        EXPECT_EQ(dialog->TranslateObjectMessage(Cy_FileDialog::kCloseMessage, args, 3, result), 0);
    }
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"1|p|file", "3|p|array", "4|p|/d", "9|p|empty"}));
}

// The dialog belongs to the window of the form that runs the script.
class FileDialogOwner : public lum_button_test::ButtonScene {};

TEST_F(FileDialogOwner, TheFormsWindowOwnsTheDialog)
{
    // The form and its window have to exist before the dialog is tied to the form.
    Build(200, 100, "");
    plat::headless::ResetServices();
    Cy_ObjectPtrT<Cy_FileDialog> dialog(
        static_cast<Cy_FileDialog*>(Cy_FileDialog::GetClassObject()->CreateInstanceObject()));
    dialog->SetRunBaseObject(form.Get());
    plat::headless::AnswerFileDialog({u"/d/a.txt"});
    Cy_Variant args[] = {Cy_Variant(Cy_XString("T")), Cy_Variant(int32_t(0))};
    Cy_Variant result;
    ASSERT_EQ(dialog->CallMethod(Cy_XString("open"), args, 2, result), 0);
    const auto shown = plat::headless::FileDialogsShown();
    ASSERT_EQ(shown.size(), 1u);
    // Checked apart from the comparison below, which two null handles would pass as well.
    EXPECT_NE(shown[0].owner, nullptr);
    EXPECT_EQ(shown[0].owner, Window()->GetWindowHandle());
    // This fixture does not derive from FileDialogTest, whose TearDown does the reset, so the test
    // does it itself.
    plat::headless::ResetServices();
}

}  // namespace
