// The child frame's windows and dialogs: the error codes of the show
// methods, a modal dialog that runs inside the make-window send and gives
// back its return value, the lock-type text, an asynchronous dialog's
// covers and its callback, a modeless window and the hide methods, and an
// own window dragged by its main form.
#include "lumwidgets/Frame/Cy_ChildFrame.h"

#include "tests/Frame/FrameRoad.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumcore/PlatformLib/App/Cy_WaitWnd.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumcore/PlatformLib/Window/Cy_WindowUtil.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using lum_frame_test::FrameRoad;

const char kDialogForm[] = "<?xml version=\"1.0\"?><FDL version=\"1.0\"><Form id=\"d\" position=\"absolute 0 0 "
                           "120 60\" titletext=\"Dialog\"><Layout/></Form></FDL>";

// The code of an error result and its arguments as texts.
std::vector<std::string> ErrorArgs(const Cy_Variant& result)
{
    std::vector<std::string> texts;
    if (auto* info = dynamic_cast<Cy_ErrorInfo*>(result.ToObject()))
        for (int i = 0; i < info->arguments.GetCount(); ++i)
            texts.emplace_back(info->arguments.GetAt(i).ToString().GetString());
    return texts;
}

// An object whose script method records the calls it gets.
class Opener : public Cy_Object {
public:
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant&) override
    {
        std::string call = std::string(name.GetString()) + "(";
        for (int i = 0; i < argc; ++i)
            call += (i ? "," : "") + std::string(args[i].ToString().GetString());
        calls.push_back(call + ")");
        return 0;
    }
    std::vector<std::string> calls;
};

class ChildFrameWindowsTest : public FrameRoad {};

TEST_F(ChildFrameWindowsTest, ShowMethodErrors)
{
    Cy_ChildFrame* parent = NewFrame("parent");
    Cy_ChildFrame* taken = NewFrame("taken");
    ASSERT_NE(parent, nullptr);
    ASSERT_NE(taken, nullptr);
    ASSERT_EQ(App().AddOpenFrame(Cy_XString("open"), taken), 0);
    ASSERT_GE(parent->AddFrame("child", taken, -1), 0);

    Cy_Variant result;
    Cy_ChildFrame* alone = NewFrame("alone");
    EXPECT_EQ(Call(*alone, "show", {}, result), int32_t(0x8001002b));
    EXPECT_EQ(ErrorArgs(result), std::vector<std::string>{"alone"});

    Cy_ChildFrame* nested = NewFrame("nested");
    nested->SetOwnerFrame(parent);
    EXPECT_EQ(Call(*nested, "show", {}, result), int32_t(0x87000039));
    EXPECT_EQ(ErrorArgs(result), (std::vector<std::string>{"nested", "ChildFrame", "show"}));
    nested->SetOwnerFrame(nullptr);

    EXPECT_EQ(Call(*alone, "showModal", {}, result), int32_t(0x8500012b));
    Cy_ChildFrame* nameless = NewFrame("");
    EXPECT_EQ(Call(*nameless, "showModal", {Cy_Variant()}, result), int32_t(0x87000047));

    EXPECT_EQ(Call(*alone, "showModal", {Text("open"), Cy_Variant()}, result), int32_t(0x8001002a));
    EXPECT_EQ(ErrorArgs(result), std::vector<std::string>{"open"});
    EXPECT_EQ(Call(*alone, "showModalAsync", {Text("child"), Object(parent)}, result), int32_t(0x80010022));
    EXPECT_EQ(ErrorArgs(result), std::vector<std::string>{"child"});
    // A refused id is not left among the open frames.
    EXPECT_EQ(App().GetPopupFrames().Lookup("child"), nullptr);

    for (const char* hide : {"hideModal", "hideModalAsync", "hideModeless"}) {
        SCOPED_TRACE(hide);
        result.SetBoolean(1);
        EXPECT_EQ(Call(*alone, hide, {}, result), 0);
        EXPECT_FALSE(result.ToBoolean());
    }
    App().DelOpenFrame(taken);
}

// The dialog runs inside the send: the caller gets the value its form
// set when it closed, and the frame is no longer listed as open.
TEST_F(ChildFrameWindowsTest, ModalDialogReturnsItsValue)
{
    Cy_ChildFrame* frame = NewFrame("dlg", 120, 60, kDialogForm);
    ASSERT_NE(frame, nullptr);
    int sawModal = 0;
    int role = 0;
    Then([&] {
        sawModal = frame->GetNewFrameType();
        role = frame->GetAccessibleRole(0);
        Cy_FormBase* form = frame->GetMainForm();
        EXPECT_NE(form, nullptr);
        EXPECT_NE(App().GetPopupFrames().Lookup("dlg"), nullptr);
        Cy_Variant chosen(Cy_XString("chosen"));
        (void)frame->SetReturnValue(chosen);
        Cy_Variant closed;
        EXPECT_EQ(Call(*frame, "hideModal", {}, closed), 0);
        EXPECT_TRUE(closed.ToBoolean());
    });
    Cy_Variant result;
    ASSERT_EQ(Call(*frame, "showModal", {Cy_Variant(), Cy_Variant()}, result), 0);
    EXPECT_EQ(sawModal, CYNEWWND_MODAL);
    EXPECT_EQ(role, 18);
    EXPECT_STREQ(result.ToString().GetString(), "chosen");
    EXPECT_EQ(App().GetPopupFrames().Lookup("dlg"), nullptr);
    EXPECT_EQ(frame->GetFormWindow(), nullptr);
}

// An opener that went away while the dialog ran stops the calling script
// (16).
TEST_F(ChildFrameWindowsTest, ModalDialogWhoseOpenerWentStopsTheScript)
{
    Cy_ChildFrame* frame = NewFrame("dlg", 120, 60, kDialogForm);
    ASSERT_NE(frame, nullptr);
    Cy_ObjectPtrT<Opener> opener(new Opener());
    Then([&] {
        EXPECT_EQ(frame->GetOpener(), opener.Get());
        Cy_FrameBase::ForgetOpener(opener.Get());
        Cy_Variant closed;
        (void)Call(*frame, "hideModal", {}, closed);
    });
    Cy_Variant result;
    EXPECT_EQ(Call(*frame, "showModal", {Cy_Variant(), Cy_Variant(), Object(opener.Get())}, result), 16);
}

// The last "lock" item decides; without one the flag stays as it was.
TEST_F(ChildFrameWindowsTest, LockTypeText)
{
    const struct {
        const char* text;
        int before, after;
    } rows[] = {
        {"icon=x;lock=all", 0, 1},
        {"icon=x", 1, 1},
        {"lock=other", 1, 0},
        {"LOCK=all;lock=none", 1, 0},
        {"lock=none;Lock=all", 0, 1},
        {"", 1, 1},
        {"lock", 0, 0},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Cy_ChildFrame* frame = NewFrame(("f" + std::to_string(n++)).c_str(), 120, 60, kDialogForm);
        ASSERT_NE(frame, nullptr);
        frame->SetLockAll(row.before);
        Then([&] {
            Cy_Variant closed;
            (void)Call(*frame, "hideModal", {}, closed);
        });
        Cy_Variant result;
        ASSERT_EQ(Call(*frame, "showModal", {Cy_Variant(), Cy_Variant(), Cy_Variant(), Text(row.text)}, result), 0);
        EXPECT_EQ(frame->IsLockAll(), row.after);
    }
}

// An asynchronous dialog covers its parent's window and returns at once;
// when it closes the cover goes and the opener's callback runs once with
// the frame's name and return value.
TEST_F(ChildFrameWindowsTest, AsyncDialogCoversAndCallsBackOnce)
{
    Cy_ChildFrame* parent = NewFrame("parent", 300, 200, kDialogForm);
    ASSERT_NE(parent, nullptr);
    Cy_Variant made;
    ASSERT_EQ(Call(*parent, "showModeless", {Cy_Variant(), Cy_Variant()}, made), 0);
    ASSERT_TRUE(made.ToBoolean());
    ASSERT_NE(parent->GetFormWindow(), nullptr);

    Cy_ObjectPtrT<Opener> opener(new Opener());
    Cy_ChildFrame* dialog = NewFrame("async", 120, 60, kDialogForm);
    ASSERT_NE(dialog, nullptr);
    Cy_Variant result;
    ASSERT_EQ(Call(*dialog, "showModalAsync", {Object(parent), Cy_Variant(), Object(opener.Get()), Text("done")},
                   result),
              0);
    EXPECT_EQ(dialog->GetNewFrameType(), CYNEWWND_MODALASYNC);
    ASSERT_NE(dialog->GetFormWindow(), nullptr);
    ASSERT_NE(parent->GetCoverForm(), nullptr);
    EXPECT_STREQ(parent->GetCoverForm()->GetName(), "coverform");
    EXPECT_FALSE(parent->GetFormWindow()->GetEnable());
    EXPECT_TRUE(opener->calls.empty());

    Cy_Variant answer(int32_t(5));
    (void)dialog->SetReturnValue(answer);
    Cy_Variant closed;
    ASSERT_EQ(Call(*dialog, "hideModalAsync", {}, closed), 0);
    EXPECT_TRUE(closed.ToBoolean());
    EXPECT_EQ(parent->GetCoverForm(), nullptr);
    EXPECT_TRUE(parent->GetFormWindow()->GetEnable());
    EXPECT_EQ(opener->calls, std::vector<std::string>{"done(async,5)"});
    dialog->Destroy();
    EXPECT_EQ(opener->calls.size(), 1u);
    Cy_Variant gone;
    EXPECT_EQ(Call(*parent, "hideModeless", {}, gone), 0);
    EXPECT_TRUE(gone.ToBoolean());
}

// An asynchronous dialog torn down unclosed still lifts its cover; an
// opener that released its last reference is still held and called.
TEST_F(ChildFrameWindowsTest, AsyncDialogDestroyedUnclosedLiftsTheCover)
{
    Cy_ChildFrame* parent = NewFrame("parent", 300, 200, kDialogForm);
    Cy_Variant made;
    ASSERT_EQ(Call(*parent, "showModeless", {Cy_Variant(), Cy_Variant()}, made), 0);
    Cy_ChildFrame* dialog = NewFrame("async", 120, 60, kDialogForm);
    Cy_Variant result;
    ASSERT_EQ(Call(*dialog, "showModalAsync", {Object(parent), Cy_Variant()}, result), 0);
    ASSERT_NE(parent->GetCoverForm(), nullptr);
    dialog->Destroy();
    EXPECT_EQ(parent->GetCoverForm(), nullptr);
    EXPECT_TRUE(parent->GetFormWindow()->GetEnable());
    Cy_Variant gone;
    EXPECT_EQ(Call(*parent, "hideModeless", {}, gone), 0);
}

// With lock=all an asynchronous dialog covers every other open frame with
// a window too, and lifts them all when it closes.
TEST_F(ChildFrameWindowsTest, LockAllCoversEveryOpenFrame)
{
    Cy_ChildFrame* parent = NewFrame("parent", 300, 200, kDialogForm);
    Cy_ChildFrame* other = NewFrame("other", 300, 200, kDialogForm);
    Cy_Variant made;
    ASSERT_EQ(Call(*parent, "showModeless", {Cy_Variant(), Cy_Variant()}, made), 0);
    ASSERT_EQ(Call(*other, "showModeless", {Cy_Variant(), Cy_Variant()}, made), 0);
    for (const char* lock : {"lock=none", "lock=all"}) {
        SCOPED_TRACE(lock);
        Cy_ChildFrame* dialog = NewFrame(lock, 120, 60, kDialogForm);
        Cy_Variant result;
        ASSERT_EQ(Call(*dialog, "showModalAsync", {Object(parent), Cy_Variant(), Cy_Variant(), Cy_Variant(), Text(lock)},
                       result),
                  0);
        EXPECT_NE(parent->GetCoverForm(), nullptr);
        EXPECT_EQ(other->GetCoverForm() != nullptr, lock == std::string("lock=all"));
        Cy_Variant closed;
        ASSERT_EQ(Call(*dialog, "hideModalAsync", {}, closed), 0);
        EXPECT_EQ(parent->GetCoverForm(), nullptr);
        EXPECT_EQ(other->GetCoverForm(), nullptr);
        EXPECT_TRUE(other->GetFormWindow()->GetEnable());
    }
    Cy_Variant gone;
    EXPECT_EQ(Call(*parent, "hideModeless", {}, gone), 0);
    EXPECT_EQ(Call(*other, "hideModeless", {}, gone), 0);
}

TEST_F(ChildFrameWindowsTest, ModelessWindowAndTheWrongHide)
{
    Cy_ChildFrame* frame = NewFrame("win", 120, 60, kDialogForm);
    ASSERT_NE(frame, nullptr);
    Cy_Variant made;
    ASSERT_EQ(Call(*frame, "showModeless", {Cy_Variant(), Cy_Variant()}, made), 0);
    EXPECT_TRUE(made.ToBoolean());
    EXPECT_EQ(frame->GetNewFrameType(), CYNEWWND_WINDOW);
    EXPECT_NE(App().GetPopupFrames().Lookup("win"), nullptr);
    Cy_Variant result;
    EXPECT_EQ(Call(*frame, "hideModal", {}, result), -1);
    EXPECT_FALSE(result.ToBoolean());
    EXPECT_EQ(Call(*frame, "hideModeless", {}, result), 0);
    EXPECT_TRUE(result.ToBoolean());
    EXPECT_EQ(frame->GetNewFrameType(), CYNEWWND_NESTED);
    EXPECT_EQ(App().GetPopupFrames().Lookup("win"), nullptr);
}

// A press on the main form of a frame with a window of its own drags the
// window by the pointer's travel on the screen until the release, where
// "dragmovetype" "all" lets the client area drag it; with "none" the
// window stays.
TEST_F(ChildFrameWindowsTest, AnOwnWindowIsDraggedByItsMainForm)
{
    const auto pump = [] {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    };
    for (const char* moveType : {"all", "none"}) {
        SCOPED_TRACE(moveType);
        const bool drags = std::string(moveType) == "all";
        Cy_ChildFrame* frame = NewFrame(moveType, 120, 60, kDialogForm);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->SetProperty(Cy_XString("dragmovetype"), Text(moveType)), 0);
        Cy_Variant made;
        ASSERT_EQ(Call(*frame, "showModeless", {Cy_Variant(), Cy_Variant()}, made), 0);
        Cy_Window* window = frame->GetFormWindow();
        ASSERT_NE(window, nullptr);
        pump();
        Cy_Rect before;
        (void)window->GetWindowRect(before);
        Cy_Point press(40, 30);
        (void)window->ClientToScreen(press);
        plat::headless::MouseMove(press.x, press.y);
        plat::headless::MouseDown(press.x, press.y);
        pump();
        EXPECT_EQ(frame->IsDragMoving(), drags ? 1 : 0);
        plat::headless::MouseMove(press.x + 40, press.y + 25);
        pump();
        plat::headless::MouseMove(press.x + 55, press.y - 5);
        pump();
        Cy_Rect expected = before;
        if (drags)
            expected.Offset(55, -5);
        Cy_Rect now;
        (void)window->GetWindowRect(now);
        EXPECT_EQ(now, expected);
        plat::headless::MouseUp(press.x + 55, press.y - 5);
        pump();
        EXPECT_EQ(frame->IsDragMoving(), 0);
        plat::headless::MouseMove(press.x + 90, press.y + 40);
        pump();
        (void)window->GetWindowRect(now);
        EXPECT_EQ(now, expected);
        Cy_Variant result;
        EXPECT_EQ(Call(*frame, "hideModeless", {}, result), 0);
    }
}

// "openalign" places an own window against the screen (no dialog parent)
// and keeps it on it; at its default the rectangle stays as the frame's
// position gave it.
TEST_F(ChildFrameWindowsTest, OpenAlignPlacesTheOwnWindow)
{
    Cy_Rect screen;
    Cy_WindowUtil::GetScreenSize(nullptr, screen);
    ASSERT_GT(screen.Width(), 400);
    struct Row {
        const char* align;
        Cy_Rect given;
        int result;
        int left, top;
    };
    const int cx = int((screen.left + screen.right) / 2 - 60), cy = int((screen.top + screen.bottom) / 2 - 30);
    const int r = int(screen.right), b = int(screen.bottom);
    const Row rows[] = {
        {"", Cy_Rect(10, 20, 130, 80), -1, 10, 20},
        {"left top", Cy_Rect(10, 20, 130, 80), 0, int(screen.left), int(screen.top)},
        {"right bottom", Cy_Rect(10, 20, 130, 80), 0, r - 120, b - 60},
        {"center middle", Cy_Rect(10, 20, 130, 80), 0, cx, cy},
        // Only the vertical part given: the left stays, the top is centred.
        {"middle", Cy_Rect(10, 20, 130, 80), 0, 10, cy},
        // Kept where it stuck out: back on the screen.
        {"middle", Cy_Rect(r - 20, 20, r + 100, 80), 0, r - 120, cy},
    };
    Cy_ChildFrame* frame = NewFrame("aligned", 120, 60, kDialogForm);
    ASSERT_NE(frame, nullptr);
    for (const Row& row : rows) {
        ASSERT_EQ(frame->SetProperty(Cy_XString("openalign"), Cy_Variant(Cy_XString(row.align))), 0);
        Cy_Rect rect = row.given;
        EXPECT_EQ(frame->CalcOpenAlignRect(rect), row.result) << row.align;
        EXPECT_EQ(rect, Cy_Rect(row.left, row.top, row.left + 120, row.top + 60)) << row.align;
    }
    // Opening maximised: aligned, but the placement reports nothing.
    ASSERT_EQ(frame->SetProperty(Cy_XString("openalign"), Cy_Variant(Cy_XString("left top"))), 0);
    ASSERT_EQ(frame->SetProperty(Cy_XString("openstatus"), Cy_Variant(Cy_XString("maximize"))), 0);
    Cy_Rect rect(10, 20, 130, 80);
    EXPECT_EQ(frame->CalcOpenAlignRect(rect), -1);
    EXPECT_EQ(rect.left, int(screen.left));
}

// A frame in a window of its own waits under a wait window of its own; a
// frame not yet opened lends its waits to the frame around it.
TEST_F(ChildFrameWindowsTest, AnOwnWindowWaitsUnderItsWaitWindow)
{
    Cy_ChildFrame* frame = NewFrame("waiting", 120, 60, kDialogForm);
    ASSERT_NE(frame, nullptr);
    frame->BeginWaitCursor(nullptr, nullptr);
    EXPECT_EQ(frame->GetWaitCursorCount(), 0);
    EXPECT_EQ(frame->GetAuxWindow(), nullptr);
    Cy_Variant made;
    ASSERT_EQ(Call(*frame, "showModeless", {Cy_Variant(), Cy_Variant()}, made), 0);
    ASSERT_TRUE(made.ToBoolean());
    frame->BeginWaitCursor(nullptr, nullptr);
    frame->BeginWaitCursor(nullptr, nullptr);
    EXPECT_EQ(frame->GetWaitCursorCount(), 2);
    auto* wait = dynamic_cast<Cy_WaitWnd*>(frame->GetAuxWindow());
    ASSERT_NE(wait, nullptr);
    auto state = [wait] { return *static_cast<const int32_t*>(wait->GetExtensionSlots()[2]); };
    EXPECT_EQ(state(), 1);
    frame->EndWaitCursor(nullptr, nullptr);
    EXPECT_EQ(frame->GetWaitCursorCount(), 1);
    frame->EndWaitCursor(nullptr, nullptr);
    EXPECT_EQ(frame->GetWaitCursorCount(), 0);
    EXPECT_FALSE(wait->IsVisible());
    EXPECT_EQ(state(), 2);
    Cy_Variant result;
    EXPECT_EQ(Call(*frame, "hideModeless", {}, result), 0);
}

// A frame in a window of its own shows its icon file on that window; set
// again later, the window follows.
TEST_F(ChildFrameWindowsTest, AnOwnWindowShowsTheFramesIcon)
{
    std::ifstream source(std::string(LUM_IMAGE_TEST_DIR) + "/dib.ico", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    const std::string icon = folder.Write("app.ico", bytes);
    Cy_ChildFrame* frame = NewFrame("iconed", 120, 60, kDialogForm);
    ASSERT_NE(frame, nullptr);
    auto query = [frame](int kind) {
        CY_WINDOW_MESSAGE_ARGUMENT record;
        record.wParam = WPARAM(kind);
        record.result = 0;
        Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        return frame->OnGetIcon(frame->GetComponentCanvas(), info.Get()) ? record.result : 0;
    };
    Cy_Variant made;
    ASSERT_EQ(Call(*frame, "showModeless", {Cy_Variant(), Cy_Variant()}, made), 0);
    ASSERT_TRUE(made.ToBoolean());
    EXPECT_EQ(query(1), 0);
    ASSERT_EQ(frame->SetProperty(Cy_XString("icon"), Cy_Variant(Cy_XString(("URL('file://" + icon + "')").c_str()))),
              0);
    EXPECT_NE(query(1), 0);
    EXPECT_NE(query(0), 0);
    Cy_Variant result;
    EXPECT_EQ(Call(*frame, "hideModeless", {}, result), 0);
}

// Escape on a window whose form failed to load posts the frame's own
// close once (state 4 -> 5); the posted message closes the window; a
// second press goes to the base.
TEST_F(ChildFrameWindowsTest, EscapeClosesAFailedFormOnce)
{
    Cy_ChildFrame* frame = NewFrame("bad");
    ASSERT_NE(frame, nullptr);
    Cy_Variant made;
    ASSERT_EQ(Call(*frame, "showModeless", {Cy_Variant(), Cy_Variant()}, made), 0);
    ASSERT_NE(frame->GetFormWindow(), nullptr);
    frame->OnLoadingXmlDomResourceError(-1);
    ASSERT_EQ(frame->GetLoadErrorState(), 4);
    const auto escape = [&] {
        CY_WINMSG_KEY_ARG record{};
        record.size = sizeof(record);
        record.code = 0x500;
        record.virtualKey = 27;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        return frame->OnKeyDown(frame->GetComponentCanvas(), info.Get());
    };
    EXPECT_EQ(escape(), 1);
    EXPECT_EQ(frame->GetLoadErrorState(), 5);
    EXPECT_NE(escape(), 1);
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    EXPECT_EQ(frame->GetFormWindow(), nullptr);
    EXPECT_EQ(frame->GetNewFrameType(), CYNEWWND_NESTED);
}

// The application's dialog, open and dialogAsync with the library's own
// frame: the modal dialog answers what its form set, a modeless frame stays
// listed under its name and a second of that name is refused, and the
// asynchronous one returns while it is open.
TEST_F(ChildFrameWindowsTest, ApplicationOpensFramesOfTheLibrary)
{
    // The form comes as text in place of its address.
    auto args = [](const char* name) {
        return std::vector<Cy_Variant>{Text(name), Text(kDialogForm), Cy_Variant(), Cy_Variant(), Text(""),
                                       Cy_Variant(int32_t(0)), Cy_Variant(int32_t(0)), Cy_Variant(int32_t(120)),
                                       Cy_Variant(int32_t(60))};
    };
    Then([&] {
        auto* frame = dynamic_cast<Cy_ChildFrame*>(App().GetPopupFrames().Lookup("modal"));
        ASSERT_NE(frame, nullptr);
        EXPECT_NE(frame->GetMainForm(), nullptr);
        Cy_Variant chosen(Cy_XString("chosen"));
        (void)frame->SetReturnValue(chosen);
        Cy_Variant closed;
        EXPECT_EQ(Call(*frame, "hideModal", {}, closed), 0);
    });
    Cy_Variant result;
    ASSERT_EQ(Call(App(), "dialog", args("modal"), result), 0);
    EXPECT_STREQ(result.ToString().GetString(), "chosen");
    EXPECT_EQ(App().GetPopupFrames()->GetCount(), 0);

    ASSERT_EQ(Call(App(), "open", args("pop"), result), 0);
    auto* popup = dynamic_cast<Cy_ChildFrame*>(App().GetPopupFrames().Lookup("pop"));
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->GetFormWindow(), nullptr);
    EXPECT_NE(Call(App(), "open", args("pop"), result), 0);
    EXPECT_EQ(App().GetPopupFrames()->GetCount(), 1);

    std::vector<Cy_Variant> async = args("async");
    async.push_back(Cy_Variant());
    ASSERT_EQ(Call(App(), "dialogAsync", async, result), 0);
    auto* open = dynamic_cast<Cy_ChildFrame*>(App().GetPopupFrames().Lookup("async"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->GetNewFrameType(), CYNEWWND_MODALASYNC);
    const Cy_ObjectPtrT<Cy_ChildFrame> keepOpen(open);
    const Cy_ObjectPtrT<Cy_ChildFrame> keepPopup(popup);
    EXPECT_EQ(Call(*open, "hideModalAsync", {}, result), 0);
    EXPECT_EQ(Call(*popup, "hideModeless", {}, result), 0);
    open->Destroy();
    popup->Destroy();
}

}  // namespace
