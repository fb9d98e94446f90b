// The wait window on the headless back end: the images its names load,
// the stage texts, the animation of several frames only while shown, Esc
// and the owner form's transactions, the input it keeps from the form
// beneath, and the hide that waits for the parent to open. Waits are for
// states, never for time.
#include "lumcore/PlatformLib/App/Cy_WaitWnd.h"

#include "lumcore/PlatformLib/Animation/Cy_AnimationGIF.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/AppServices/Cy_FocusState.h"
#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/text/Cy_Buffer.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace cy_window_test;

namespace {

// Exercises the wait window by sending it messages and reading back its handle, rectangle, cursor,
// frame number and status text. MakeUncreated stops before OnCreated, so a test can still change
// settings; Make goes on through OnCreated and pumps the queue, which also brings the first paint.
// Both leave the object in m_waits, so the raw pointers the tests use stay valid until TearDown,
// even after Destroy. The animation tests also look at the GIF thread, which all windows share,
// and the focus and input tests use the canvases and the log of the base scene.
class Cy_WaitWndTest : public WindowScene {
protected:
    void TearDown() override
    {
        // The windows are destroyed while m_waits still holds the objects, and the base scene goes
        // last. Many tests have called Destroy themselves; a repeated call does no harm.
        for (auto& wait : m_waits)
            wait->Destroy();
        m_waits.clear();
        WindowScene::TearDown();
    }

    // A wait window for the image, created (and so shown) for owner.
    Cy_WaitWnd* Make(const char* image, Cy_Object* owner = nullptr)
    {
        Cy_WaitWnd* wait = MakeUncreated(image, owner);
        // Not fatal, so the pointer is returned even if creation failed; the image name in the
        // message tells which one.
        EXPECT_EQ(wait->OnCreated(), 0) << image;
        // Messages queued by the creation are handled here. The animation test relies on it: it
        // finds its picture with the GIF thread right after Make.
        Pump();
        return wait;
    }

    Cy_WaitWnd* MakeUncreated(const char* image, Cy_Object* owner = nullptr)
    {
        auto* wait = new Cy_WaitWnd();
        m_waits.emplace_back(wait);
        // The order is OnCreate with the owner, then the image, then OnCreated by the caller,
        // which loads the image and makes the window.
        EXPECT_EQ(wait->OnCreate(owner, nullptr, nullptr, 0), 0);
        wait->SetImage(Cy_XString(image));
        return wait;
    }

    // Dispatches messages, blocking for each, until done() holds.
    template <class Done>
    static void PumpUntil(Done done)
    {
        MSG msg{};
        // The state is tested before GetMessageW, so nothing blocks once it is reached.
        // GetMessageW gives 0 for WM_QUIT and -1 for an error, and both end the loop, so callers
        // check the state again afterwards.
        while (!done() && GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    // Shared by the whole process, so its count includes the pictures of any other window still
    // animating.
    static Cy_AnimationGIFThread& Gif() { return Cy_AnimationGIFThread::Get(); }

    std::vector<Cy_ObjectPtrT<Cy_WaitWnd>> m_waits;
};

std::string ImagePath(const char* name) { return std::string(LUM_IMAGE_TEST_DIR) + "/" + name; }

}  // namespace

TEST_F(Cy_WaitWndTest, ItsNameSaysWhichImageItShowsAndFailsQuietlyWithout)
{
    const std::string gif = ImagePath("anim.gif");
    // This source file itself: it exists and can be read, but holds no image, which sets it apart
    // from the missing file.
    const std::string notAnImage = std::string(LUM_SCENE_TEST_DIR) + "/../Cy_WaitWndTest.cpp";
    // A file past the ceiling is refused before it is read (sparse: it
    // costs no disk).
    const std::string huge = std::filesystem::temp_directory_path() / "lum-waitwnd-huge.gif";
    // The start is a valid GIF, so the length is what must refuse it. Overwriting copes with a
    // copy left behind when a failed ASSERT skips the removal at the end.
    std::filesystem::copy_file(ImagePath("anim.gif"), huge, std::filesystem::copy_options::overwrite_existing);
    // 64 << 20 is 67,108,864 bytes; one more puts the file just past the ceiling.
    std::filesystem::resize_file(huge, (64u << 20) + 1);
    // A width of -1 means the image's size is not compared with fixed numbers; the window must
    // still match whatever size the image reports.
    struct Row {
        std::string image;
        int32_t created;
        int32_t width, height;
        bool severalFrames;
    } const rows[] = {
        {"default_splash", 0, 360, 200, false},
        {"DEFAULT_SPLASH", 0, 360, 200, false},
        {"Default_WaitImage", 0, 48, 48, true},
        {gif, 0, -1, -1, true},
        {"", -1, 0, 0, false},
        {ImagePath("no-such-image.png"), -1, 0, 0, false},
        {notAnImage, -1, 0, 0, false},
        {huge, -1, 0, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.image);
        Cy_WaitWnd* wait = MakeUncreated(row.image.c_str());
        ASSERT_EQ(wait->OnCreated(), row.created);
        if (row.created != 0) {
            // A failed load leaves no window behind, and Destroy is not needed before the next
            // row.
            EXPECT_EQ(wait->GetWindowHandle(), nullptr);
            EXPECT_EQ(wait->SetVisible(1), 1);  // no window: nothing to show
            continue;
        }
        if (row.width > 0) {
            EXPECT_EQ(wait->GetImageWidth(), row.width);
            EXPECT_EQ(wait->GetImageHeight(), row.height);
        }
        EXPECT_EQ(wait->GetFrameCount() >= 2, row.severalFrames);
        // The window is the image's size, centred on the screen and shown.
        Cy_Rect rect;
        ASSERT_EQ(wait->GetWindowRect(rect), 1);
        EXPECT_EQ(rect.Width(), wait->GetImageWidth());
        EXPECT_EQ(rect.Height(), wait->GetImageHeight());
        EXPECT_EQ(rect.left, (plat::headless::kScreenWidth - wait->GetImageWidth()) / 2);
        EXPECT_EQ(rect.top, (plat::headless::kScreenHeight - wait->GetImageHeight()) / 2);
        EXPECT_EQ(wait->IsVisible(), 1);
        // A second OnCreated reports success again instead of failing.
        EXPECT_EQ(wait->OnCreated(), 0);  // once made, made
        wait->Destroy();
        EXPECT_EQ(wait->GetWindowHandle(), nullptr);
        wait->Destroy();
    }
    std::filesystem::remove(huge);
}

TEST_F(Cy_WaitWndTest, ACanvasOwnersWindowIsItsParentAndItsCentre)
{
    Cy_Window* form = MakeWindow("form", 100, 50, 800, 600);
    Cy_Component* owner = ComponentOf(form->GetAttachedCanvas());
    // The owner's canvas leads from the component to the form's window, which becomes the parent.
    owner->canvas = form->GetAttachedCanvas();
    Cy_WaitWnd* wait = Make("default_splash", owner);
    EXPECT_EQ(wait->GetParentHandle(), form->GetWindowHandle());
    Cy_Rect rect;
    ASSERT_EQ(wait->GetWindowRect(rect), 1);
    // The form's centre is (100 + 400, 50 + 300) = (500, 350). Half of the 360 by 200 splash on
    // each side gives 320, 250, 680, 450.
    EXPECT_EQ(rect, Cy_Rect(100 + 400 - 180, 50 + 300 - 100, 100 + 400 + 180, 50 + 300 + 100));
}

TEST_F(Cy_WaitWndTest, ShowOnCreateAndTheToolWindowFlag)
{
    Cy_WaitWnd* wait = MakeUncreated("default_splash");
    // Must come before OnCreated, which would otherwise show the window at once.
    wait->SetShowOnCreate(0);
    ASSERT_EQ(wait->ReservedMethod(0, reinterpret_cast<void*>(intptr_t(1)), 1, nullptr), 0);
    ASSERT_EQ(wait->OnCreated(), 0);
    EXPECT_EQ(wait->IsVisible(), 0);
    // Hidden before it was ever shown: the pointer keeps its shape.
    HCURSOR beam = LoadCursorW(nullptr, IDC_IBEAM);
    // Without a real cursor here the comparisons below would prove nothing.
    ASSERT_NE(beam, nullptr);
    ::SetCursor(beam);
    EXPECT_EQ(wait->SetVisible(0), 1);
    EXPECT_EQ(::GetCursor(), beam);
    const DWORD style = DWORD(GetWindowLongW(wait->GetWindowHandle(), GWL_EXSTYLE));
    // The tool window style keeps a window off the taskbar and WS_EX_APPWINDOW would force it on,
    // so one must be set and the other clear.
    EXPECT_NE(style & WS_EX_TOOLWINDOW, 0u);
    EXPECT_EQ(style & WS_EX_APPWINDOW, 0u);
    EXPECT_EQ(wait->SetVisible(1), 1);
    EXPECT_EQ(wait->IsVisible(), 1);
    EXPECT_EQ(::GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
    EXPECT_EQ(wait->SetVisible(0), 1);
    EXPECT_EQ(wait->IsVisible(), 0);
    EXPECT_EQ(::GetCursor(), beam);  // the shape it had when shown
    EXPECT_EQ(wait->SetVisible(1), 1);
    // The result is not simply "changed": hiding the window before it was ever shown gave 1 above,
    // while showing a shown one gives 0.
    EXPECT_EQ(wait->SetVisible(1), 0);  // already shown
}

TEST_F(Cy_WaitWndTest, StageMessagesShowTheCataloguesTexts)
{
    Cy_WaitWnd* wait = Make("default_splash");
    EXPECT_STREQ(wait->GetStatusText().GetString(), "");
    // The four stages and their text codes rise together, from 3093 with 0x00010016 to 3096 with
    // 0x00010019. 3092 and 3097 lie just outside at either end and give code 0. The order of the
    // rows matters: the last two expect the text that 3096 left.
    struct Row {
        uint32_t stage;
        uint32_t textCode;
        const char* text;
    } const rows[] = {
        {3093, 0x00010016, "실행 환경을 시작하는 중입니다."},
        {3094, 0x00010017, "프록시 설정을 검색하는 중입니다."},
        {3095, 0x00010018, "실행 환경을 업데이트하는 중입니다."},
        {3096, 0x00010019, "컨텐츠를 다운로드하는 중입니다."},
        // Not a stage: the text stays.
        {3097, 0, "컨텐츠를 다운로드하는 중입니다."},
        {3092, 0, "컨텐츠를 다운로드하는 중입니다."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stage);
        EXPECT_EQ(Cy_WaitWnd::GetStageTextCode(row.stage), row.textCode);
        // The result is 0 for a stage and for any other message here, so the text alone tells them
        // apart.
        EXPECT_EQ(wait->SendWindowMessage(row.stage, 0, nullptr, nullptr), 0);
        EXPECT_STREQ(wait->GetStatusText().GetString(), row.text);
    }
}

TEST_F(Cy_WaitWndTest, OnlyAnImageOfSeveralFramesAnimatesAndOnlyWhileShown)
{
    // One frame: painted, shown again, never handed to the GIF thread.
    Cy_WaitWnd* splash = Make("default_splash");
    splash->InvalidateWindow();
    // Forces a paint now, so the zero count below comes after the splash has really been drawn.
    splash->UpdateWindow();
    EXPECT_EQ(splash->SetVisible(0), 1);
    EXPECT_EQ(splash->SetVisible(1), 1);
    Pump();
    EXPECT_EQ(Gif().GetInfoCount(), 0);
    EXPECT_EQ(splash->GetCurrentFrame(), 0);
    splash->Destroy();

    // Several frames: the first paint hands the picture over and the
    // frames advance; hiding stops them, showing starts them again.
    Cy_WaitWnd* wait = Make(ImagePath("anim.gif").c_str());
    ASSERT_GE(wait->GetFrameCount(), 2);
    // One entry, because the splash was destroyed above and never entered a picture of its own.
    EXPECT_EQ(Gif().GetInfoCount(), 1);
    PumpUntil([&] { return wait->GetCurrentFrame() != 0; });
    // PumpUntil may also end because the message loop did, so the frame is checked once more.
    EXPECT_NE(wait->GetCurrentFrame(), 0);
    EXPECT_EQ(wait->SetVisible(0), 1);
    // No pump comes between: hiding takes the picture off the thread before SetVisible returns,
    // and showing puts it back in the same way.
    EXPECT_EQ(Gif().GetInfoCount(), 0);
    EXPECT_EQ(wait->SetVisible(1), 1);
    EXPECT_EQ(Gif().GetInfoCount(), 1);
    wait->Destroy();
    // Destroyed while shown, the window must take its picture back itself, as no hide came first.
    EXPECT_EQ(Gif().GetInfoCount(), 0);
}

namespace {

// A platform global that records the stops asked of it.
class StopGlobal : public Cy_PlatformGlobal {
public:
    // Only notes the call and stops nothing, so the test can compare the form and the flag.
    void Stop(Cy_Object* form, int flag) override { stopped.push_back({form, flag}); }
    std::vector<std::pair<Cy_Object*, int>> stopped;
};

// The application's onerror handler: what it saw and what it answers.
class ErrorHandler : public Cy_Object {
public:
    int32_t OnError(const Cy_Object*, Cy_Object* info)
    {
        // The cast is unchecked; it holds because the handler is added to the onerror event alone.
        auto* error = static_cast<Cy_ErrorEventInfo*>(info);
        codes.push_back(error->GetErrorCode());
        // A null text becomes an empty string, since std::string must not be built from a null
        // pointer.
        messages.push_back(error->GetErrorMsg().GetString() ? error->GetErrorMsg().GetString() : "");
        return answer;
    }
    // 0 lets Esc stop the transactions; the case that answers 1 keeps them.
    int32_t answer = 0;
    std::vector<int32_t> codes;
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(Cy_WaitWndTest, EscStopsTheOwnerFormsTransactionsUnlessOnErrorKeepsThem)
{
    // Esc asks onerror first and then stops, unless the answer forbids it. With no listener
    // nothing is fired and there is one stop; an answer of 1 gives one event and no stop; an
    // answer of 0 gives one of each.
    struct Case {
        const char* what;
        bool listening;
        int32_t handlerAnswer;
        size_t stops;
        size_t fired;
    } const cases[] = {
        {"nobody listens", false, 0, 1, 0},
        {"onerror keeps them", true, 1, 0, 1},
        {"onerror lets them go", true, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new global for each case, so stops and handlers from the previous one cannot be
        // counted.
        Cy_ObjectPtrT<StopGlobal> global(new StopGlobal());
        ASSERT_EQ(global->InitClassRegistry(), 0);
        static constexpr char kCatalogue[] = R"xml(<?xml version="1.0" encoding="utf-8"?>
<ErrorDefine><Data><Language id="korean"><Errors>
  <Error id="0x80010049" msg="Transaction이 Esc Key에 의해 중단됩니다. "/>
</Errors></Language></Data></ErrorDefine>)xml";
        // sizeof includes the closing zero of the literal, which is not part of the XML.
        const Cy_Buffer catalogue(reinterpret_cast<const unsigned char*>(kCatalogue), int(sizeof(kCatalogue) - 1));
        ASSERT_EQ(global->GetErrorAgent().Init(Cy_XString(), catalogue), 1);
        Cy_ObjectPtrT<ErrorHandler> handler(new ErrorHandler());
        handler->answer = c.handlerAnswer;
        if (c.listening)
            global->GetApplication()
                ->GetEventObject(Cy_ApplicationObject::kOnError, 1)
                ->AddHandler(handler.Get(), static_cast<CY_EVENT_HANDLER>(&ErrorHandler::OnError));
        Cy_ObjectPtrT<Cy_FormBase> form(new Cy_FormBase());
        form->SetPlatformGlobal(global.Get());

        Cy_WaitWnd* wait = Make("default_splash", form.Get());
        EXPECT_EQ(wait->GetOwner(), form.Get());
        // The wait window was given no global of its own; it reaches this one through the owner
        // form.
        EXPECT_EQ(wait->GetPlatformGlobal(), global.Get());
        // Other keys only go nowhere.
        EXPECT_EQ(SendMessageW(wait->GetWindowHandle(), WM_KEYDOWN, 'A', 0), 0);
        // Esc counts when it goes down; its release alone must not stop anything.
        EXPECT_EQ(SendMessageW(wait->GetWindowHandle(), WM_KEYUP, VK_ESCAPE, 0), 0);
        EXPECT_TRUE(global->stopped.empty());
        EXPECT_TRUE(handler->codes.empty());

        // SendMessageW returns after the window has handled the key, so the results can be read
        // without pumping.
        EXPECT_EQ(SendMessageW(wait->GetWindowHandle(), WM_KEYDOWN, VK_ESCAPE, 0), 0);
        ASSERT_EQ(global->stopped.size(), c.stops);
        if (c.stops)
            EXPECT_EQ(global->stopped[0], (std::pair<Cy_Object*, int>(form.Get(), 1)));
        ASSERT_EQ(handler->codes.size(), c.fired);
        if (c.fired) {
            // The code has its top bit set, so as an int32_t it is negative; the cast makes both
            // sides the same type.
            EXPECT_EQ(handler->codes[0], int32_t(0x80010049));
            // The catalogue's text alone: no source file or line of ours.
            EXPECT_EQ(handler->messages[0], "Transaction이 Esc Key에 의해 중단됩니다. ");
        }
        // m_waits keeps this object after the pass ends, while form and global go out of scope, so
        // its window is destroyed before the global closes.
        wait->Destroy();
        global->Close();
    }
}

TEST_F(Cy_WaitWndTest, ClicksAndKeysNeverReachTheFormBeneath)
{
    // The form fills the screen, so any click that got past the wait window would land on it and
    // be logged.
    Cy_Window* form = MakeWindow("form", 0, 0, plat::headless::kScreenWidth, plat::headless::kScreenHeight);
    // With the focus on the form beforehand, keys that leaked would have somewhere to go.
    SetFocus(form->GetWindowHandle());
    Pump();
    Cy_WaitWnd* wait = Make("default_splash");
    Cy_Rect rect;
    ASSERT_EQ(wait->GetWindowRect(rect), 1);
    // Making the windows writes to the log as well; what follows must be judged alone.
    m_log.clear();

    const int x = rect.left + rect.Width() / 2;
    const int y = rect.top + rect.Height() / 2;
    plat::headless::MouseMove(x, y);
    plat::headless::Click(x, y);
    plat::headless::Click(x, y, VK_RBUTTON);
    plat::headless::MouseWheel(x, y, 120);
    // Keys the window is given directly are swallowed too.
    for (UINT message : {UINT(WM_KEYDOWN), UINT(WM_CHAR), UINT(WM_KEYUP)})
        ASSERT_TRUE(PostMessageW(wait->GetWindowHandle(), message, 'A', 0));
    // The posted keys are still in the queue, so the log means nothing until they are dispatched.
    Pump();
    for (const LogEntry& entry : m_log) {
        EXPECT_FALSE(CyIsPointerCode(entry.code)) << entry;
        EXPECT_NE(entry.code, uint32_t(CYWM_KEYDOWN)) << entry;
        EXPECT_NE(entry.code, uint32_t(CYWM_CHAR)) << entry;
    }

    // Once the wait window is gone, the same click reaches the form.
    wait->Destroy();
    Pump();
    plat::headless::Click(x, y);
    Pump();
    // The counter-check: this click is logged, so the silence above was the wait window's doing
    // and not a spot that never answers.
    EXPECT_FALSE(Only({CYWM_LBUTTONDOWN, CYWM_LBUTTONUP}).empty());
}

TEST_F(Cy_WaitWndTest, HidingGivesAnOpenDropDownItsCaptureBack)
{
    Cy_Window* form = MakeWindow("form", 0, 0, 400, 300);
    Cy_Canvas* combo = AddCanvas("combo", form->GetAttachedCanvas(), Cy_Rect(10, 10, 110, 30));
    Cy_Component* owner = ComponentOf(combo);
    owner->canvas = combo;
    Cy_ObjectPtrT<Cy_PopupComponent> popup(
        static_cast<Cy_PopupComponent*>(Cy_PopupComponent::GetClassObject()->CreateInstanceObject()));
    popup->SetPlatformGlobal(m_global);
    (void)popup->OnCreate(nullptr, nullptr, nullptr, 0);
    popup->GetPositionValue()->SetValueRect(Cy_Rect(0, 0, 100, 80));
    popup->positionType->Load(Cy_XString("position"));
    popup->CreateComponentCanvas(nullptr, nullptr, nullptr);
    (void)popup->RunOnCreated();
    ASSERT_GE(owner->AddControl(popup.Get()), 0);
    ASSERT_EQ(popup->Popup(10, 30, 100, 80, nullptr), 1);
    ASSERT_EQ(popup->IsPopup(), 1);
    // The focus is put on the combo after its drop-down opens, because showing the wait window
    // notes whichever canvas has the focus at that time.
    combo->SetFocus(0);
    Cy_FocusState* focus = Cy_FocusStateOf(m_global);
    ASSERT_EQ(focus->GetGlobalFocusedWindow(), combo);

    Cy_ObjectPtrT<Cy_FormBase> waitOwner(new Cy_FormBase());
    // Gives the wait window the same global, and so the same focus state, as the combo.
    waitOwner->SetPlatformGlobal(m_global);
    Cy_WaitWnd* wait = Make("default_splash", waitOwner.Get());
    EXPECT_EQ(wait->SetVisible(1), 0);  // shown already; the focus is noted
    // The canvas noted by the show call is kept in slot 3, even though that call returned 0.
    EXPECT_EQ(wait->GetExtensionSlots()[3], combo);
    EXPECT_EQ(wait->SetVisible(0), 1);
    // Hiding returns the capture to the noted canvas because its drop-down is still open.
    EXPECT_EQ(focus->GetGlobalCapturedWindow(), combo);

    // Once the drop-down is closed, hiding gives nobody the capture.
    combo->ReleaseCapture();
    popup->ClosePopup();
    EXPECT_EQ(wait->SetVisible(1), 1);
    EXPECT_EQ(wait->SetVisible(0), 1);
    EXPECT_EQ(focus->GetGlobalCapturedWindow(), nullptr);
    (void)owner->DelControl(popup.Get());
    // The popup was set up by hand, so it is taken down by hand, after its owner has let go of it.
    popup->OnDestroy();
    popup->SetParentObject(nullptr);
}

TEST_F(Cy_WaitWndTest, HidesAtTheNextMoveOnceItsParentOpens)
{
    Cy_WaitWnd* wait = Make("default_splash");
    void** slots = wait->GetExtensionSlots();
    auto* hideWithParent = static_cast<Cy_Boolean*>(slots[1]);
    // Slot 1 must hold the flag object before it is used; slot 2 points to a plain int32_t that
    // the test writes directly.
    ASSERT_NE(hideWithParent, nullptr);
    *static_cast<int32_t*>(slots[2]) = 1;
    // The position message is made up by the test: the window does not move, and just the handle
    // is filled in.
    WINDOWPOS pos{};
    pos.hwnd = wait->GetWindowHandle();

    // Without the flag, the parent's opening changes nothing.
    SendMessageW(wait->GetWindowHandle(), WM_SHOWWINDOW, TRUE, SW_PARENTOPENING);
    SendMessageW(wait->GetWindowHandle(), WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    EXPECT_EQ(wait->IsVisible(), 1);
    EXPECT_EQ(*static_cast<int32_t*>(slots[2]), 1);

    // The same two messages are sent again with the flag set, so the flag is the one difference
    // from the part above.
    hideWithParent->Init(1);
    SendMessageW(wait->GetWindowHandle(), WM_SHOWWINDOW, TRUE, SW_PARENTOPENING);
    // The parent's opening uses the flag up but hides nothing yet; the hide comes with the next
    // position change, which also sets the number in slot 2 back to 0.
    EXPECT_FALSE(hideWithParent->GetValue().ToBoolean());
    EXPECT_EQ(wait->IsVisible(), 1);
    SendMessageW(wait->GetWindowHandle(), WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    EXPECT_EQ(wait->IsVisible(), 0);
    EXPECT_EQ(*static_cast<int32_t*>(slots[2]), 0);
}
