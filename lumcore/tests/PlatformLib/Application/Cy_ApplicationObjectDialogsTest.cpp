// The application's message dialogs: the scripts' alert and confirm, the
// user confirmation and its trust records, the builders' sizing, placement
// and type options, an opener that goes away while its dialog is open, and
// the system message box that stands in when no dialog form can be made.
// Dialogs run their modal loop inside the call: each answer is given by a
// scripted step that runs when the loop waits for input.
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/AppServices/Cy_AxDownloadEvents.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Cache/Cy_CacheManager.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_LoadEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"
#include "tests/PlatformLib/App/AppDataFolder_p.h"
#include "tests/doubles/Cy_TestLoadComponents.h"
#include "tests/doubles/Cy_TestMessageDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int32_t kArgumentCount = static_cast<int32_t>(0x8500012bu);
constexpr int32_t kNoPlatformGlobal = static_cast<int32_t>(0x80010030u);

Cy_XString X(const char* text)
{
    return Cy_XString(text);
}

std::string S(const Cy_XString& text)
{
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

Cy_Variant Null()
{
    Cy_Variant value;
    value.SetNULL();
    return value;
}

// UTF-16 to UTF-8, enough for the texts of these tests (no pairs).
std::string U8(const std::u16string& text)
{
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The catalogue's texts of the URL confirmation.
constexpr const char* kUnsafeUrl = "안전하지 않은 URL에 접근하려고 합니다.\n계속하시겠습니까?\n\n";
constexpr const char* kTrustUrl = "이 URL을 항상 신뢰합니다";

// Starts with the lock-all flag set, so that a type clearing it shows.
class LockedDialogFrame : public Cy_TestDialogFrame {
public:
    LockedDialogFrame() { SetLockAll(1); }
};

// An alert whose fit size the test sets.
class SizedAlert : public Cy_TestAlert {
public:
    int32_t GetCalcComponentFitSize(Cy_Painter*, Cy_Rect& rect) override
    {
        rect = Cy_Rect(0, 0, fitWidth, fitHeight);
        return 0;
    }
    // Where the dialog placed it before it showed.
    int32_t OnMovePosition(const Cy_Rect& rect) override
    {
        moves.push_back(rect);
        return Cy_TestAlert::OnMovePosition(rect);
    }
    static inline int fitWidth = 0;
    static inline int fitHeight = 0;
    static inline std::vector<Cy_Rect> moves;
};

// What the steps saw of the dialog while it was open.
struct Seen {
    std::string text;
    std::string title;
    std::string type;
    std::string checkText;
    int lockAll = -1;
    int messageDialogFlag = -1;
};

class DialogGlobal : public RecordingGlobal {
public:
    using Cy_PlatformGlobal::GetSBTrustDomainList;
    using Cy_PlatformGlobal::GetSBTrustPathList;
};

class ApplicationDialogsTest : public AppDataFolderTest {
protected:
    void SetUp() override
    {
        AppDataFolderTest::SetUp();
        plat::headless::Reset();
        ASSERT_EQ(global->Init(Cy_XString((folder.Path() + "/").c_str()), Cy_XString(), Cy_XString()), 0);
        ASSERT_EQ(global->GetCacheManager().IsOpen(), 1);
        Cy_ObjectPtrT<Cy_XmlDoc> definition(new Cy_XmlDoc());
        const char text[] = "<Application id=\"app\"/>";
        ASSERT_TRUE(definition->LoadXML(text, int(sizeof text - 1)));
        Cy_XmlNode root(definition->GetRootNode());
        ASSERT_EQ(App().BuildApplication(&root, global.Get(), nullptr), 0);
        ASSERT_NE(global->GetPlatformWnd(), nullptr);
        Cy_ClassObjectManager& classes = global->GetClassObjectManager();
        ASSERT_EQ(classes.AddClassObject("Form", formClass.Get()), 1);
        ASSERT_EQ(classes.AddClassObject("Confirm", confirmClass.Get()), 1);
        ASSERT_EQ(classes.AddClassObject("UserConfirm", userConfirmClass.Get()), 1);
    }
    void TearDown() override
    {
        global->OnDestroy();
        plat::headless::ResetServices();
        plat::headless::Reset();
        AppDataFolderTest::TearDown();
    }

    Cy_ApplicationObject& App() { return *global->GetApplication(); }

    // The dialogs themselves; without them the system message box stands in.
    void EnableDialogs(bool lockedFrames = false)
    {
        Cy_ClassObjectManager& classes = global->GetClassObjectManager();
        if (lockedFrames)
            ASSERT_EQ(classes.AddClassObject("ChildFrame", lockedFrameClass.Get()), 1);
        else
            ASSERT_EQ(classes.AddClassObject("ChildFrame", frameClass.Get()), 1);
        ASSERT_EQ(classes.AddClassObject("Alert", alertClass.Get()), 1);
        // The default theme sheet is built in; the theme package itself
        // cannot be loaded here, which the answer reports.
        (void)global->BuildThemeStyle();
        ASSERT_TRUE(global->GetStyleSheets().IsParsed());
    }

    static Cy_TestMessageDialog* OpenComponent()
    {
        Cy_TestDialogFrame* frame = Cy_TestDialogFrame::last;
        Cy_FormBase* form = frame ? frame->main.Get() : nullptr;
        if (!form)
            return nullptr;
        for (const char* id : {"__xalert__", "__xconfirm__", "__xuserconfirm__", "ask"})
            if (auto* component = dynamic_cast<Cy_TestMessageDialog*>(form->GetChildObject(id)))
                return component;
        return nullptr;
    }

    // Runs when the dialog's loop waits: notes what it shows, does what the
    // test asks, then answers it with one of its buttons (yes or no).
    void AnswerDialog(int yes, Seen& seen, std::function<void(Cy_TestMessageDialog*)> before = {})
    {
        plat::headless::ScriptWhenBlocked([this, yes, &seen, before] {
            Cy_TestMessageDialog* component = OpenComponent();
            ASSERT_NE(component, nullptr);
            seen.text = S(component->GetText());
            seen.title = S(component->GetTitleText());
            seen.type = S(component->GetType());
            seen.checkText = S(component->GetCheckBoxText());
            seen.lockAll = Cy_TestDialogFrame::last->IsLockAll();
            seen.messageDialogFlag = global->GetMessageDialogFlag();
            if (before)
                before(component);
            // The button the user presses.
            EXPECT_EQ(component->PressButton(yes), 0);
        });
    }

    static void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }

    std::string TrustedDomains()
    {
        std::string out;
        for (const auto& [domain, port] : global->GetSBTrustDomainList())
            out += (out.empty() ? "" : ",") + S(domain) + ":" + std::to_string(port);
        return out;
    }
    std::string TrustedPaths()
    {
        std::string out;
        for (const Cy_XString& path : global->GetSBTrustPathList())
            out += (out.empty() ? "" : ",") + S(path);
        return out;
    }

    Cy_ObjectPtrT<DialogGlobal> global = new DialogGlobal();
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_TestDialogForm>> formClass = new Cy_TestLoadClass<Cy_TestDialogForm>("Form");
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_TestDialogFrame>> frameClass = new Cy_TestLoadClass<Cy_TestDialogFrame>("ChildFrame");
    Cy_ObjectPtrT<Cy_TestLoadClass<LockedDialogFrame>> lockedFrameClass =
        new Cy_TestLoadClass<LockedDialogFrame>("ChildFrame");
    Cy_ObjectPtrT<Cy_TestLoadClass<SizedAlert>> alertClass = new Cy_TestLoadClass<SizedAlert>("Alert");
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_TestConfirm>> confirmClass = new Cy_TestLoadClass<Cy_TestConfirm>("Confirm");
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_TestUserConfirm>> userConfirmClass =
        new Cy_TestLoadClass<Cy_TestUserConfirm>("UserConfirm");
};

// --- pure rules ----------------------------------------------------------------------------

TEST(ApplicationDialogRules, FitSizeIsAtLeast160By80)
{
    const struct {
        int width, height, wantWidth, wantHeight;
    } rows[] = {{120, 40, 160, 80}, {300, 50, 300, 80}, {100, 200, 160, 200}, {160, 80, 160, 80}, {161, 81, 161, 81}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
        const Cy_Rect rect = Cy_ApplicationObject::DialogRectForFit(row.width, row.height);
        EXPECT_EQ(rect.left, 0);
        EXPECT_EQ(rect.top, 0);
        EXPECT_EQ(rect.right, row.wantWidth);
        EXPECT_EQ(rect.bottom, row.wantHeight);
    }
}

TEST(ApplicationDialogRules, PlacementCentresAndKeepsTheLeftTopEdgeWhenTooBig)
{
    const struct {
        const char* what;
        Cy_Rect owner;
        Cy_Rect dialog;
        int x, y;
    } rows[] = {
        {"centred", Cy_Rect(0, 0, 400, 300), Cy_Rect(0, 0, 160, 80), 120, 110},
        {"odd sizes truncate", Cy_Rect(10, 10, 21, 21), Cy_Rect(0, 0, 5, 5), 13, 13},
        {"wider than the owner", Cy_Rect(100, 50, 200, 250), Cy_Rect(0, 0, 300, 80), 100, 110},
        {"taller than the owner", Cy_Rect(0, 40, 400, 100), Cy_Rect(0, 0, 160, 200), 120, 40},
        {"owner given reversed", Cy_Rect(400, 300, 0, 0), Cy_Rect(0, 0, 160, 80), 120, 110},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        int x = -1;
        int y = -1;
        EXPECT_EQ(Cy_ApplicationObject::CalcDialogPosition(row.owner, row.dialog, x, y), 0);
        EXPECT_EQ(x, row.x);
        EXPECT_EQ(y, row.y);
    }
}

TEST(ApplicationDialogRules, TypeOptions)
{
    const struct {
        const char* text;
        const char* type;
        const char* lock;
    } rows[] = {
        {"icon=warning;lock=all", "warning", "all"},
        {"lock=ALL", "lock=ALL", "ALL"},
        {"ICON=error", "error", ""},
        {"default", "default", ""},
        {"=x;icon=y", "=x;icon=y", ""},  // "=" first: no options at all
        {"info=1", "info=1", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Cy_XString type;
        Cy_XString lock;
        Cy_ApplicationObject::ParseDialogType(X(row.text), type, lock);
        EXPECT_EQ(S(type), row.type);
        EXPECT_EQ(S(lock), row.lock);
    }
}

// --- the script methods ----------------------------------------------------------------------

TEST_F(ApplicationDialogsTest, AlertAndConfirmArgumentsAndCaptions)
{
    Cy_Variant result;
    EXPECT_EQ(App().method_alert(nullptr, 0, result), kArgumentCount);
    EXPECT_EQ(App().method_confirm(nullptr, 0, result), kArgumentCount);

    // No themed dialog can be made yet: the message box shows the texts.
    const struct {
        const char* what;
        std::vector<Cy_Variant> args;
        const char* caption;
    } rows[] = {
        {"one argument", {Cy_Variant(X("m"))}, ""},
        {"empty caption", {Cy_Variant(X("m")), Cy_Variant(X(""))}, " "},
        {"null caption", {Cy_Variant(X("m")), Null()}, " "},
        {"caption", {Cy_Variant(X("m")), Cy_Variant(X("t"))}, "t"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        plat::headless::ResetServices();
        plat::headless::AnswerMessageBox(1);
        EXPECT_EQ(App().method_alert(row.args.data(), int(row.args.size()), result), 0);
        const auto shown = plat::headless::MessageBoxesShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(U8(shown[0].text), "m");
        EXPECT_EQ(U8(shown[0].caption), row.caption);
        EXPECT_EQ(shown[0].type, 0u);
        EXPECT_EQ(global->GetMessageDialogFlag(), 0);
    }

    // Confirm answers a boolean: OK true, Cancel false.
    for (const auto& [answer, expected] : {std::pair{1, true}, std::pair{2, false}}) {
        plat::headless::ResetServices();
        plat::headless::AnswerMessageBox(answer);
        const Cy_Variant args[] = {Cy_Variant(X("sure?"))};
        ASSERT_EQ(App().method_confirm(args, 1, result), 0);
        EXPECT_EQ(result.GetTag(), CY_VT_BOOLEAN);
        EXPECT_EQ(result.ToBoolean(), expected);
        ASSERT_EQ(plat::headless::MessageBoxesShown().size(), 1u);
        EXPECT_EQ(plat::headless::MessageBoxesShown()[0].type, 1u);
    }
}

TEST_F(ApplicationDialogsTest, DesignModeShowsNothingAndKeepsTheResult)
{
    global->SetDesignMode(1);
    Cy_Variant result(int32_t(7));
    const Cy_Variant args[] = {Cy_Variant(X("m"))};
    EXPECT_EQ(App().method_confirm(args, 1, result), 0);
    EXPECT_EQ(App().method_alert(args, 1, result), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_INT32);
    EXPECT_EQ(result.ToInt32(), 7);
    EXPECT_TRUE(plat::headless::MessageBoxesShown().empty());
}

TEST(ApplicationDialogMethods, WithoutPlatformWindowTheMethodsFail)
{
    Cy_ObjectPtrT<DialogGlobal> bare = new DialogGlobal();
    Cy_ApplicationObject& app = *bare->GetApplication();
    Cy_Variant result;
    const Cy_Variant args[] = {Cy_Variant(X("m"))};
    EXPECT_EQ(app.method_alert(args, 1, result), kNoPlatformGlobal);
    EXPECT_EQ(app.method_confirm(args, 1, result), kNoPlatformGlobal);
    EXPECT_EQ(app.CallUserConfirm(X("http://h/"), 1), 0);

    // Without a catalogue the built-in texts ask; the box still stands in.
    plat::headless::ResetServices();
    plat::headless::AnswerMessageBox(2);
    EXPECT_EQ(app.ShowUserConfirmForm(X("C:\\x\\f.txt"), &app, X("default"), 0), 0);
    const auto shown = plat::headless::MessageBoxesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(U8(shown[0].text), "An attempt to access unsafe file.\nContinue?\n\nC:\\x\\f.txt");
    plat::headless::ResetServices();
    bare->OnDestroy();
}

// --- the themed dialogs ----------------------------------------------------------------------

TEST_F(ApplicationDialogsTest, ConfirmShowsItsFormAndAnswersWithTheButton)
{
    EnableDialogs();
    for (const int yes : {1, 0}) {
        SCOPED_TRACE(yes);
        Seen seen;
        AnswerDialog(yes, seen);
        Cy_Variant result;
        const Cy_Variant args[] = {Cy_Variant(X("Go on?")), Cy_Variant(X("Question"))};
        ASSERT_EQ(App().method_confirm(args, 2, result), 0);
        EXPECT_EQ(result.GetTag(), CY_VT_BOOLEAN);
        EXPECT_EQ(result.ToBoolean(), yes == 1);
        EXPECT_EQ(seen.text, "Go on?");
        EXPECT_EQ(seen.title, "Question");
        EXPECT_EQ(seen.type, "default");
        EXPECT_EQ(seen.messageDialogFlag, 1);
        EXPECT_EQ(global->GetMessageDialogFlag(), 0);
    }
    EXPECT_TRUE(plat::headless::MessageBoxesShown().empty());
}

TEST_F(ApplicationDialogsTest, TheDialogTakesTheFitSizeAboveItsMinimum)
{
    EnableDialogs();
    const struct {
        int width, height, wantWidth, wantHeight;
    } rows[] = {{120, 40, 160, 80}, {300, 50, 300, 80}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.width);
        SizedAlert::fitWidth = row.width;
        SizedAlert::fitHeight = row.height;
        SizedAlert::moves.clear();
        Seen seen;
        AnswerDialog(1, seen);
        EXPECT_EQ(App().ShowAlertForm(X("t"), X("m"), &App(), X("default")), 0);
        ASSERT_FALSE(SizedAlert::moves.empty());
        const Cy_Rect placed = SizedAlert::moves.front();
        EXPECT_EQ(placed.left, 0);
        EXPECT_EQ(placed.top, 0);
        EXPECT_EQ(placed.right, row.wantWidth);
        EXPECT_EQ(placed.bottom, row.wantHeight);
    }
}

TEST_F(ApplicationDialogsTest, TypeOptionsSetTheComponentTypeAndTheLock)
{
    EnableDialogs(true);  // frames start locked
    const struct {
        const char* type;
        const char* shown;
        int lockAll;
    } rows[] = {{"icon=warning;lock=all", "warning", 1}, {"lock=ALL", "lock=ALL", 0}, {"info", "info", 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        Seen seen;
        AnswerDialog(1, seen);
        EXPECT_EQ(App().ShowConfirmForm(X("t"), X("m"), &App(), X(row.type)), 1);
        EXPECT_EQ(seen.type, row.shown);
        EXPECT_EQ(seen.lockAll, row.lockAll);
    }
}

// A form closed (here by a step of the loop, as a timer would) while its
// confirm is open: the script that asked stops, and the form's release is
// left to its own message.
TEST_F(ApplicationDialogsTest, AnOpenerClosedMeanwhileStopsTheScript)
{
    EnableDialogs();
    for (const int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        Cy_ObjectPtrT<Cy_FormBase> form(new Cy_FormBase());
        form->SetPlatformGlobal(global.Get());
        form->SetRunBaseObject(form.Get());
        Seen seen;
        AnswerDialog(1, seen, [&](Cy_TestMessageDialog*) { (void)App().UpdateOpenFrameList(form.Get()); });
        Cy_Variant result(int32_t(5));
        const Cy_Variant args[] = {Cy_Variant(X("m"))};
        if (kind == 0) {
            EXPECT_EQ(form->method_confirm(args, 1, result), 16);
            EXPECT_TRUE(result.IsNull());
        } else {
            EXPECT_EQ(App().ShowAlertForm(X("t"), X("m"), form.Get(), X("default")), 16);
        }
        // The form's release was posted with a reference of its own; it runs
        // once the call has unwound, and only the test's reference is left.
        EXPECT_GT(form->GetRefCount(), 1);
        Pump();
        EXPECT_EQ(form->GetRefCount(), 1);
    }
    // An alert of the application itself never looks at the answer.
    Seen seen;
    AnswerDialog(1, seen);
    Cy_Variant result;
    const Cy_Variant args[] = {Cy_Variant(X("m"))};
    EXPECT_EQ(App().method_alert(args, 1, result), 0);
}

// Dialog runs any form definition text; what cannot be made answers EMPTY.
TEST_F(ApplicationDialogsTest, GenericDialogRunsAnyFormText)
{
    EnableDialogs();
    const Cy_XString text(R"(<FDL version="1.0"><Form id="form"><Layout>
      <Confirm id="ask" position="absolute 0 0 160 80"/></Layout></Form></FDL>)");
    EXPECT_EQ(App().Dialog(X("not a definition"), &App(), X("f.jfdl"), X("ask")).GetTag(), CY_VT_EMPTY);
    EXPECT_EQ(App().Dialog(text, &App(), X("f.jfdl"), X("missing")).GetTag(), CY_VT_EMPTY);
    for (Cy_Object* parent : {static_cast<Cy_Object*>(&App()), static_cast<Cy_Object*>(nullptr)}) {
        Seen seen;
        AnswerDialog(1, seen);
        const Cy_Variant answer = App().Dialog(text, parent, X("f.jfdl"), X("ask"));
        EXPECT_EQ(answer.Deref().ToInt32(), 1);
        EXPECT_EQ(seen.text, "");  // the component is not filled
    }
}

// --- the user confirmation -------------------------------------------------------------------

TEST_F(ApplicationDialogsTest, PrivateLevelsRefuseUnseen)
{
    EnableDialogs();
    EXPECT_EQ(App().CallUserConfirm(X("http://h:8080/x"), 1), 0);
    EXPECT_EQ(App().CallUserConfirm(X("C:\\data\\a.txt"), 0), 0);
    EXPECT_EQ(App().CanAccessNonPrivate(1), 0);
    EXPECT_EQ(App().CanAccessNonPrivate(0), 0);
    EXPECT_EQ(App().CanAccessNonPrivate(5), 1);

    ASSERT_EQ(App().SetProperty(X("networksecurelevel"), Cy_Variant(X("all"))), 0);
    EXPECT_EQ(App().CanAccessNonPrivate(1), 1);
    EXPECT_EQ(App().CallUserConfirm(X("C:\\data\\a.txt"), 0), 0);  // files stay private
    Seen seen;
    AnswerDialog(0, seen);
    EXPECT_EQ(App().CallUserConfirm(X("http://h:8080/x"), 1), 0);
    EXPECT_EQ(seen.text, std::string(kUnsafeUrl) + "http://h:8080/x");
    EXPECT_EQ(seen.checkText, kTrustUrl);
    EXPECT_EQ(TrustedDomains(), "");
}

TEST_F(ApplicationDialogsTest, TickingTheBoxStoresTheTrust)
{
    EnableDialogs();
    ASSERT_EQ(App().SetProperty(X("networksecurelevel"), Cy_Variant(X("all"))), 0);
    ASSERT_EQ(App().SetProperty(X("filesecurelevel"), Cy_Variant(X("all"))), 0);
    // The user ticks the box with the space bar.
    auto tick = [](Cy_TestMessageDialog* component) {
        CY_WINMSG_KEY_ARG record;
        record.size = sizeof record;
        record.virtualKey = VK_SPACE;
        Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        EXPECT_EQ(component->OnKeyDown(nullptr, info.Get()), 1);
        EXPECT_EQ(component->GetCheck(), 1);
    };
    const struct {
        const char* target;
        int kind;
        const char* domains;
        const char* paths;
    } rows[] = {
        {"http://h:8080/x", 1, "h:8080", ""},
        {"http://g/x", 1, "g:-1,h:8080", ""},
        {"C:\\data\\in\\a.txt", 0, "g:-1,h:8080", "C:\\data\\in\\"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.target);
        Seen seen;
        AnswerDialog(1, seen, tick);
        EXPECT_EQ(App().CallUserConfirm(X(row.target), row.kind), 1);
        EXPECT_EQ(TrustedDomains(), row.domains);
        EXPECT_EQ(TrustedPaths(), row.paths);
    }
    // Allowed without the box ticked: this access only.
    Seen seen;
    AnswerDialog(1, seen);
    EXPECT_EQ(App().CallUserConfirm(X("http://k:81/"), 1), 1);
    EXPECT_EQ(TrustedDomains(), "g:-1,h:8080");
}

// The message box that stands in has no check box: its OK allows the one
// access and stores no trust.
TEST_F(ApplicationDialogsTest, TheMessageBoxSubstituteNeverStoresTrust)
{
    ASSERT_EQ(App().SetProperty(X("networksecurelevel"), Cy_Variant(X("all"))), 0);
    plat::headless::AnswerMessageBox(1);
    EXPECT_EQ(App().CallUserConfirm(X("http://h:8080/x"), 1), 1);
    const auto shown = plat::headless::MessageBoxesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(U8(shown[0].caption), "lumetra platform");
    EXPECT_EQ(U8(shown[0].text), std::string(kUnsafeUrl) + "http://h:8080/x");
    EXPECT_EQ(shown[0].type, 1u);
    EXPECT_EQ(TrustedDomains(), "");
    plat::headless::AnswerMessageBox(2);
    EXPECT_EQ(App().CallUserConfirm(X("http://h:8080/x"), 1), 0);
}

// Trust records key on the host and port the URL parser reads: user-info
// never passes for the host, and a port that is no port stores nothing.
TEST_F(ApplicationDialogsTest, TrustRecordsKeyOnTheParsedHostAndPort)
{
    const struct {
        const char* target;
        int kind;
        int stored;
        const char* record;
    } rows[] = {
        {"http://h:8080/x", 1, 0, "h:8080"},
        {"https://h/x", 1, 0, "h:-1"},
        {"http://user:pw@h:81/x", 1, 0, "h:81"},
        {"http://h:8080@evil.example/x", 1, 0, "evil.example:-1"},
        {"http://h:80x/", 1, -1, ""},
        {"http://h:0/", 1, -1, ""},
        {"http://h:99999/", 1, -1, ""},
        {"no host at all", 1, -1, ""},
        {"C:\\data\\in\\a.txt", 0, 0, "C:\\data\\in\\"},
        {"/srv/app/a.txt", 0, 0, "/srv/app/"},
        {"a.txt", 0, -1, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.target);
        ASSERT_EQ(global->GetCacheManager().DeleteSBTrustDomain(Cy_PlatformGlobal::GetTrustUserId()), 0);
        ASSERT_EQ(global->GetCacheManager().DeleteSBTrustPath(Cy_PlatformGlobal::GetTrustUserId()), 0);
        EXPECT_EQ(App().StoreTrustRecord(X(row.target), row.kind), row.stored);
        EXPECT_EQ(row.kind == 1 ? TrustedDomains() : TrustedPaths(), row.record);
    }
}

// --- a control waiting for its download ------------------------------------------------------

class DownloadWatcher : public Cy_Object {
public:
    int32_t OnDownload(const Cy_Object* sender, Cy_Object* info)
    {
        ++calls;
        fromSender = sender;
        if (auto* load = dynamic_cast<Cy_LoadEventInfo*>(info)) {
            url = S(load->GetUrl());
            from = load->GetFromObject();
            fromReference = load->GetFromReferenceObject();
        }
        return 0;
    }
    int calls = 0;
    const Cy_Object* fromSender = nullptr;
    std::string url;
    Cy_Object* from = nullptr;
    Cy_Object* fromReference = nullptr;
};

TEST_F(ApplicationDialogsTest, DownloadOfAControlAlertsOrFiresTheApplicationsEvent)
{
    Cy_ObjectPtr component = new Cy_Object();
    const Cy_XString codebase("http://h/ctl.cab#version=1,0,0,1");
    // A hosting library reaches the event through the application's
    // service, as it sees no platform global.
    Cy_AxDownloadEvents* events = Cy_AxDownloadEventsOf(global.Get());
    ASSERT_EQ(events, static_cast<Cy_AxDownloadEvents*>(global.Get()));
    EXPECT_EQ(Cy_AxDownloadEventsOf(nullptr), nullptr);

    // Without a handler the user is told to wait.
    plat::headless::ResetServices();
    plat::headless::AnswerMessageBox(1);
    EXPECT_EQ(events->FireEventDownLoadActiveX(component.Get(), codebase), 0);
    auto shown = plat::headless::MessageBoxesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(U8(shown[0].text), "Download ActiveX. Please wait...");

    // With one the application's event carries the component and the address.
    Cy_ObjectPtrT<DownloadWatcher> watcher = new DownloadWatcher();
    App().GetEventObject(Cy_ApplicationObject::kOnDownloadActiveX, 1)
        ->AddHandler(watcher.Get(), CyEventHandler(&DownloadWatcher::OnDownload));
    plat::headless::ResetServices();
    EXPECT_EQ(events->FireEventDownLoadActiveX(component.Get(), codebase), 0);
    EXPECT_TRUE(plat::headless::MessageBoxesShown().empty());
    EXPECT_EQ(watcher->calls, 1);
    EXPECT_EQ(watcher->fromSender, &App());
    EXPECT_EQ(watcher->url, "http://h/ctl.cab#version=1,0,0,1");
    EXPECT_EQ(watcher->from, component.Get());
    EXPECT_EQ(watcher->fromReference, component.Get());
    App().GetEventObject(Cy_ApplicationObject::kOnDownloadActiveX, 0)->RemoveHandler(watcher.Get());
}

}  // namespace
