// The engine window: the handle-to-object link, message conversion, the
// messages answered before conversion, engine timers, the kinetic tick,
// and what a window keeps of a canvas that goes away.
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstring>
#include <new>

#include <gtest/gtest.h>

using namespace cy_window_test;

namespace {

class Cy_WindowTest : public WindowScene {};

}  // namespace

TEST_F(Cy_WindowTest, HandleLinksToObjectOnlyWithMarker)
{
    Cy_Window* window = MakeWindow("root", 100, 50, 200, 100);
    HWND hwnd = window->GetWindowHandle();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(Cy_Window::GetWindowObject(hwnd), window);
    EXPECT_EQ(static_cast<uint32_t>(GetWindowLongW(hwnd, 0)), 0x12345678u);
    EXPECT_EQ(GetWindowLongW(hwnd, 4), 0);
    EXPECT_EQ(window->GetWindowType(), CY_WINDOWTYPE_WINDOW);
    EXPECT_EQ(window->GetCanvasRect(), Cy_Rect(0, 0, 200, 100));
    ASSERT_NE(window->GetPainter(), nullptr);

    // A window of the same class without the marker holds a pointer where
    // the object would be, and still is no engine window.
    HWND foreign = CreateWindowExW(0, u"CyWindowClass", nullptr, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                   nullptr);
    ASSERT_NE(foreign, nullptr);
    SetWindowLongPtrW(foreign, 8, reinterpret_cast<LONG_PTR>(window));
    EXPECT_EQ(Cy_Window::GetWindowObject(foreign), nullptr);
    DestroyWindow(foreign);
    EXPECT_EQ(Cy_Window::GetWindowObject(static_cast<HWND>(nullptr)), nullptr);
}

// A WM_DESTROY that reaches the window without anyone marking it handled
// still takes the object off the handle and ends its system window.
TEST_F(Cy_WindowTest, DestroyedHandleNeverLeadsToTheObject)
{
    Cy_ObjectPtrT<Cy_Window> window(MakeWindow("root", 0, 0, 100, 100));
    const int32_t before = window->GetRefCount();
    HWND hwnd = window->GetWindowHandle();
    ASSERT_TRUE(DestroyWindow(hwnd));
    EXPECT_EQ(Only({CYWM_DESTROY}), (std::vector<LogEntry>{{"root", CYWM_DESTROY}}));
    EXPECT_EQ(window->GetWindowHandle(), nullptr);
    EXPECT_EQ(Cy_Window::GetWindowObject(hwnd), nullptr);
    EXPECT_EQ(window->GetRefCount(), before - 1);
    EXPECT_EQ(window->GetAttachedCanvas()->GetRootWindowMember(), nullptr);
    window->Destroy();  // nothing left to do
}

// Child windows join their parent's list and leave it when they go; a
// parent destroyed first takes its children with it and keeps no list.
TEST_F(Cy_WindowTest, ChildWindowsFollowTheirParent)
{
    Cy_ObjectPtrT<Cy_Window> parent(MakeWindow("parent", 0, 0, 200, 100));
    Cy_ObjectPtrT<Cy_Window> first(new Cy_Window());
    Cy_ObjectPtrT<Cy_Window> second(new Cy_Window());
    ASSERT_EQ(first->Create(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, parent->GetWindowHandle()), 1);
    ASSERT_EQ(second->Create(WS_CHILD | WS_VISIBLE, 60, 0, 50, 50, parent->GetWindowHandle()), 1);
    EXPECT_EQ(parent->GetChildWindows(), (std::vector<Cy_Window*>{first.Get(), second.Get()}));
    EXPECT_EQ(first->GetParentWindow(), parent.Get());
    EXPECT_EQ(parent->GetParentWindow(), nullptr);
    first->Destroy();
    EXPECT_EQ(parent->GetChildWindows(), (std::vector<Cy_Window*>{second.Get()}));

    HWND secondHandle = second->GetWindowHandle();
    DestroyWindow(parent->GetWindowHandle());
    EXPECT_TRUE(parent->GetChildWindows().empty());
    EXPECT_EQ(second->GetWindowHandle(), nullptr);
    EXPECT_FALSE(IsWindow(secondHandle));
    EXPECT_EQ(second->GetParentWindow(), nullptr);
}

namespace {

struct ConversionRow {
    const char* what;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    uint32_t code;
    uint32_t size;
    const char* target;  // null: the root canvas
    int32_t buttons;     // pointer form only; -1 when not checked
    int32_t x, y;        // client point (pointer form)
    WPARAM wParamOut;
};

}  // namespace

// Window at screen (100, 50); canvas "a" covers client (10,10)-(60,60).
TEST_F(Cy_WindowTest, ConversionTable)
{
    Cy_Window* window = MakeWindow("root", 100, 50, 200, 100);
    Cy_Canvas* a = AddCanvas("a", window->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 60));
    const uint32_t mouseSize = sizeof(CY_WINMSG_MOUSE_ARG);
    const ConversionRow rows[] = {
        {"left press", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20), 1041, mouseSize, "a", 1, 20, 20, MK_LBUTTON},
        {"right release", WM_RBUTTONUP, 0, MAKELPARAM(20, 20), 1058, mouseSize, "a", 2, 20, 20, 0},
        {"middle press", WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(20, 20), 1121, mouseSize, "a", 4, 20, 20, MK_MBUTTON},
        {"extra press", WM_XBUTTONDOWN, MAKEWPARAM(0, XBUTTON1), MAKELPARAM(20, 20), 1121, mouseSize, "a", 8, 20, 20,
         MAKEWPARAM(0, XBUTTON1)},
        {"extra double click", WM_XBUTTONDBLCLK, 0, MAKELPARAM(20, 20), 1127, mouseSize, "a", 8, 20, 20, 0},
        {"move with buttons", WM_MOUSEMOVE, MK_LBUTTON | MK_XBUTTON2, MAKELPARAM(150, 90), 1024, mouseSize, nullptr,
         17, 150, 90, MK_LBUTTON | MK_XBUTTON2},
        {"non-client move", WM_NCMOUSEMOVE, HTNOWHERE, MAKELPARAM(130, 80), 1024, mouseSize, "a", 0, 30, 30,
         HTNOWHERE},
        {"wheel", WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(130, 80), 1152, mouseSize, "a", 255, 30, 30,
         MAKEWPARAM(0, 120)},
        {"unknown timer", WM_TIMER, 77, 0, 1667, sizeof(CY_WINMSG_STATE_ARG), nullptr, -1, 0, 0, 77},
        {"IME switch-off", 0x612, 5, 6, 1554, sizeof(CY_WINDOW_MESSAGE_ARGUMENT), nullptr, -1, 0, 0, 5},
        {"size", WM_SIZE, SIZE_RESTORED, MAKELPARAM(150, 80), 1668, sizeof(CY_WINMSG_SIZE_ARG), nullptr, -1, 0, 0,
         SIZE_RESTORED},
        {"close", WM_CLOSE, 0, 0, 1811, sizeof(CY_WINMSG_VALUE_ARG), nullptr, -1, 0, 0, 0},
        {"key down", WM_KEYDOWN, 'Q', 0, 1280, sizeof(CY_WINMSG_KEY_ARG), nullptr, -1, 0, 0, 'Q'},
        {"non-client release", WM_NCLBUTTONUP, 0, 0, 0, sizeof(CY_WINDOW_MESSAGE_ARGUMENT), nullptr, -1, 0, 0, 0},
    };
    for (const ConversionRow& row : rows) {
        SCOPED_TRACE(row.what);
        CY_WINDOW_MESSAGE_BUFFER buffer;
        CY_WINDOW_MESSAGE_ARGUMENT* record = &buffer.header;
        HWND hwnd = window->GetWindowHandle();
        // The key form's target is the focused canvas: none here.
        ASSERT_EQ(window->ConvertToWindowMsg(hwnd, row.message, row.wParam, row.lParam, record), 1);
        EXPECT_EQ(record->code, row.code);
        EXPECT_EQ(record->size, row.size);
        EXPECT_EQ(record->window, window);
        EXPECT_EQ(record->hwnd, hwnd);
        EXPECT_EQ(record->message, row.message);
        EXPECT_EQ(record->wParam, row.wParamOut);
        EXPECT_EQ(record->result, 0);
        EXPECT_EQ(record->bubbleCanvas, nullptr);
        if (row.message == WM_KEYDOWN)
            EXPECT_EQ(record->target, nullptr);
        else
            EXPECT_EQ(record->target, row.target ? a : window->GetAttachedCanvas());
        if (row.buttons >= 0) {
            auto* mouse = static_cast<CY_WINMSG_MOUSE_ARG*>(record);
            EXPECT_EQ(mouse->buttons, row.buttons);
            EXPECT_EQ(mouse->x, row.x);
            EXPECT_EQ(mouse->y, row.y);
            EXPECT_EQ(mouse->screenX, row.x + 100);
            EXPECT_EQ(mouse->screenY, row.y + 50);
            EXPECT_EQ(mouse->mouseReserved, -1);
            if (row.code == 1152) {
                EXPECT_EQ(mouse->wheelDelta, 120);
            }
        }
    }

    // A control message whose lParam is null converts to nothing.
    CY_WINDOW_MESSAGE_BUFFER buffer;
    EXPECT_EQ(window->ConvertToWindowMsg(window->GetWindowHandle(), Cy_Window::GetControlMessage(), 0, 0,
                                         &buffer.header),
              0);
    EXPECT_EQ(window->ConvertToWindowMsg(window->GetWindowHandle(), Cy_Window::GetControlMessageEx(), 0, 0,
                                         &buffer.header),
              0);
}

namespace {

// What one argument of a focus record holds: nothing, canvas a or b, or an
// object that is no canvas.
enum Held { kEmpty, kA, kB, kOther };

struct FocusFormRow {
    const char* what;
    bool withArguments;
    Held held[4];      // the arguments 0 to 3
    Held expected[4];  // oldFocus, oldBoundary, focusRequest, newBoundary
};

}  // namespace

// A control record fills every member of its form, whatever the buffer
// held before: nothing of an earlier record shows through. A boundary
// that is the same object as the canvas beside it gets the same answer.
TEST_F(Cy_WindowTest, ControlRecordsSetTheirWholeFormInAWornBuffer)
{
    Cy_Window* window = MakeWindow("root", 0, 0, 200, 100);
    Cy_Canvas* a = AddCanvas("a", window->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 60));
    Cy_Canvas* b = AddCanvas("b", window->GetAttachedCanvas(), Cy_Rect(70, 10, 120, 60));
    Cy_ObjectPtrT<CanvasOwner> other(new CanvasOwner(a));
    auto object = [&](Held held) -> Cy_Object* {
        switch (held) {
        case kA: return a;
        case kB: return b;
        case kOther: return other.Get();
        default: return nullptr;
        }
    };
    const FocusFormRow rows[] = {
        {"no arguments", false, {kA, kB, kA, kB}, {kEmpty, kEmpty, kEmpty, kEmpty}},
        {"boundaries are the canvases", true, {kA, kB, kA, kB}, {kA, kA, kB, kB}},
        {"boundaries are the other canvases", true, {kA, kB, kB, kA}, {kA, kB, kB, kA}},
        {"objects that are no canvases", true, {kOther, kOther, kOther, kA}, {kEmpty, kEmpty, kEmpty, kA}},
        {"no old side", true, {kEmpty, kB, kEmpty, kB}, {kEmpty, kEmpty, kB, kB}},
    };
    for (uint32_t code : {uint32_t(CYWM_SETFOCUS), uint32_t(CYWM_KILLFOCUS)}) {
        for (const FocusFormRow& row : rows) {
            SCOPED_TRACE(row.what);
            Cy_Variant arguments[4];
            for (int i = 0; i < 4; ++i)
                if (Cy_Object* held = object(row.held[i]))
                    arguments[i].SetObject(held, 0);
            CY_WINDOW_CONTROL_RECORD* control =
                Cy_Window::CreateControlRecord(b, code, 2, row.withArguments ? arguments : nullptr, nullptr, nullptr);
            ASSERT_NE(control, nullptr);
            CY_WINDOW_MESSAGE_BUFFER buffer;
            std::memset(buffer.bytes, 0xAB, sizeof buffer.bytes);
            ASSERT_EQ(window->ConvertToWindowMsg(window->GetWindowHandle(), Cy_Window::GetControlMessage(), 0,
                                                 reinterpret_cast<LPARAM>(control), &buffer.header),
                      1);
            const auto& focus = *static_cast<const CY_WINMSG_FOCUS_ARG*>(&buffer.header);
            EXPECT_EQ(focus.size, sizeof(CY_WINMSG_FOCUS_ARG));
            EXPECT_EQ(focus.code, code);
            EXPECT_EQ(focus.target, b);
            EXPECT_EQ(focus.oldFocus, object(row.expected[0]));
            EXPECT_EQ(focus.oldBoundary, object(row.expected[1]));
            EXPECT_EQ(focus.focusRequest, object(row.expected[2]));
            EXPECT_EQ(focus.newBoundary, object(row.expected[3]));
            Cy_Window::FreeControlRecord(control);
        }
    }

    // Any other code takes the control form.
    Cy_Variant arguments[1];
    Cy_Variant result;
    CY_WINDOW_CONTROL_RECORD* control = Cy_Window::CreateControlRecord(a, 2848, 7, arguments, &result, nullptr);
    ASSERT_NE(control, nullptr);
    CY_WINDOW_MESSAGE_BUFFER buffer;
    std::memset(buffer.bytes, 0xAB, sizeof buffer.bytes);
    ASSERT_EQ(window->ConvertToWindowMsg(window->GetWindowHandle(), Cy_Window::GetControlMessageEx(), 0,
                                         reinterpret_cast<LPARAM>(control), &buffer.header),
              1);
    const auto& form = *static_cast<const CY_WINMSG_CONTROL_ARG*>(&buffer.header);
    EXPECT_EQ(form.size, sizeof(CY_WINMSG_CONTROL_ARG));
    EXPECT_EQ(form.code, 2848u);
    EXPECT_EQ(form.target, a);
    EXPECT_EQ(form.parameter, 7);
    EXPECT_EQ(form.arguments, arguments);
    EXPECT_EQ(form.resultValue, &result);
    Cy_Window::FreeControlRecord(control);
}

// A new buffer made over used storage reads as zeros as far as the widest
// form reaches, so a handler that reads a record as a wider form than its
// own finds no stale bytes.
TEST_F(Cy_WindowTest, AFreshBufferIsClearAsFarAsAnyFormReaches)
{
    Cy_Window* window = MakeWindow("root", 0, 0, 200, 100);
    alignas(CY_WINDOW_MESSAGE_BUFFER) unsigned char storage[sizeof(CY_WINDOW_MESSAGE_BUFFER)];
    std::memset(storage, 0xCD, sizeof storage);
    auto* buffer = new (storage) CY_WINDOW_MESSAGE_BUFFER;
    EXPECT_EQ(CY_WINDOW_MESSAGE_FORM_EXTENT, sizeof(CY_WINMSG_DRAG_ARG));
    ASSERT_EQ(window->ConvertToWindowMsg(window->GetWindowHandle(), WM_NCLBUTTONUP, 0, 0, &buffer->header), 1);
    EXPECT_EQ(buffer->header.size, sizeof(CY_WINDOW_MESSAGE_ARGUMENT));
    for (size_t i = sizeof(CY_WINDOW_MESSAGE_ARGUMENT); i < CY_WINDOW_MESSAGE_FORM_EXTENT; ++i)
        ASSERT_EQ(storage[i], 0) << "byte " << i;
}

TEST_F(Cy_WindowTest, MoveAtTheLastPositionIsDropped)
{
    Cy_Window* window = MakeWindow("root", 0, 0, 200, 100);
    HWND hwnd = window->GetWindowHandle();
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(20, 30));
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(20, 30));
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(21, 30));
    SendMessageW(hwnd, WM_NCMOUSEMOVE, 0, MAKELPARAM(21, 30));  // same raw words as the last move
    EXPECT_EQ(Only({CYWM_MOUSEMOVE}).size(), 2u);
}

TEST_F(Cy_WindowTest, ProcessKeyKeepsOrCarriesTheMappedKey)
{
    Cy_Window* window = MakeWindow("root", 0, 0, 200, 100);
    Cy_Canvas* a = AddCanvas("a", window->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 60));
    m_global->SetGlobalFocusedWindow(a);
    const struct {
        UINT scanCode;
        int32_t virtualKey;
    } rows[] = {
        {0x1C, VK_PROCESSKEY},  // Enter: left to the IME
        {0x1E, 'A'},            // a letter without Ctrl carries the letter
    };
    for (const auto& row : rows) {
        SendMessageW(window->GetWindowHandle(), WM_KEYDOWN, VK_PROCESSKEY, static_cast<LPARAM>(row.scanCode << 16 | 1));
        const CY_WINDOW_MESSAGE_ARGUMENT& record = ComponentOf(a)->last;
        EXPECT_EQ(record.code, 1280u);
        EXPECT_EQ(record.size, sizeof(CY_WINMSG_KEY_ARG));
        EXPECT_EQ(record.wParam, static_cast<WPARAM>(row.virtualKey));
    }
    // The keys kept: editing and moving keys always, some letters with Ctrl.
    EXPECT_EQ(Cy_Window::IsProcessKey(VK_HOME), 1);
    EXPECT_EQ(Cy_Window::IsProcessKey('C'), 0);
    plat::headless::KeyDown(VK_CONTROL);
    Pump();
    EXPECT_EQ(Cy_Window::IsProcessKey('C'), 1);
    EXPECT_EQ(Cy_Window::IsProcessKey('B'), 0);
    plat::headless::KeyUp(VK_CONTROL);
    Pump();

    const size_t received = m_log.size();
    SendMessageW(window->GetWindowHandle(), WM_KEYDOWN, 0, 0);
    SendMessageW(window->GetWindowHandle(), WM_CHAR, 0, 0);
    EXPECT_EQ(m_log.size(), received);  // key 0 never reaches a canvas
}

TEST_F(Cy_WindowTest, CharacterFollowsTheKeyDownCanvas)
{
    Cy_Window* window = MakeWindow("root", 0, 0, 200, 100);
    Cy_Canvas* a = AddCanvas("a", window->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 60));
    Cy_Canvas* b = AddCanvas("b", window->GetAttachedCanvas(), Cy_Rect(70, 10, 120, 60));
    HWND hwnd = window->GetWindowHandle();
    m_global->SetGlobalFocusedWindow(a);
    SendMessageW(hwnd, WM_KEYDOWN, 'X', 1);
    EXPECT_EQ(window->GetKeyDownCanvas(), a);
    m_global->SetGlobalFocusedWindow(b);  // focus moves between key-down and character
    SendMessageW(hwnd, WM_CHAR, 'x', 1);
    SendMessageW(hwnd, WM_KEYUP, 'X', 1);
    SendMessageW(hwnd, WM_CHAR, 'y', 1);
    // Each character is first offered as a character change (2052).
    EXPECT_EQ(m_log, (std::vector<LogEntry>{
                         {"a", 1280}, {"a", 2052}, {"a", 2051}, {"b", 1281}, {"b", 2052}, {"b", 2051}}));
    EXPECT_EQ(ComponentOf(a)->last.size, sizeof(CY_WINMSG_CHAR_ARG));
}

TEST_F(Cy_WindowTest, EngineTimersMapCanvasAndCallerId)
{
    Cy_Window* window = MakeWindow("root", 0, 0, 200, 100);
    Cy_Canvas* a = AddCanvas("a", window->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 60));
    Cy_Canvas* b = AddCanvas("b", window->GetAttachedCanvas(), Cy_Rect(70, 10, 120, 60));
    CanvasOwner ownerA(a), ownerB(b);
    EXPECT_NE(window->SetTimer(&ownerA, 7, 1000), 0u);
    EXPECT_NE(window->SetTimer(&ownerB, 7, 1000), 0u);
    EXPECT_NE(window->SetTimer(&ownerA, 7, 500), 0u);  // the same pair keeps its entry

    // System ids 1 and 2 come back with the caller's id; 3 is no one's.
    HWND hwnd = window->GetWindowHandle();
    for (WPARAM systemId : {1, 2, 3})
        SendMessageW(hwnd, WM_TIMER, systemId, 0);
    EXPECT_EQ(m_log, (std::vector<LogEntry>{{"a", 1667}, {"b", 1667}, {"root", 1667}}));
    EXPECT_EQ(ComponentOf(a)->last.wParam, 7u);
    EXPECT_EQ(ComponentOf(b)->last.wParam, 7u);
    EXPECT_EQ(ComponentOf(window->GetAttachedCanvas())->last.wParam, 3u);

    EXPECT_EQ(window->KillTimer(&ownerA, 7), 1);
    EXPECT_EQ(window->KillTimer(&ownerA, 7), 0);
    // A freed id is not reused while a larger one lives: the next is 3.
    CanvasOwner ownerRoot(window->GetAttachedCanvas());
    window->SetTimer(&ownerRoot, 1, 1000);
    m_log.clear();
    SendMessageW(hwnd, WM_TIMER, 3, 0);
    EXPECT_EQ(ComponentOf(window->GetAttachedCanvas())->last.wParam, 1u);
    EXPECT_EQ(window->AllKillTimer(&ownerB), 1);
    SendMessageW(hwnd, WM_TIMER, 2, 0);
    EXPECT_EQ(ComponentOf(window->GetAttachedCanvas())->last.wParam, 2u);
}

TEST_F(Cy_WindowTest, KineticTickSlowsCanvasesAndStopsWithTheLast)
{
    Cy_Window* window = MakeWindow("root", 0, 0, 200, 100);
    Cy_Canvas* a = AddCanvas("a", window->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 60));
    Cy_Canvas* b = AddCanvas("b", window->GetAttachedCanvas(), Cy_Rect(70, 10, 120, 60));
    a->KineticVelocityX() = 10;
    a->KineticVelocityY() = 0.1;
    b->KineticVelocityX() = 1.0;
    b->KineticVelocityY() = -0.5;
    window->AddKineticScrollCanvas(a);
    window->AddKineticScrollCanvas(b);

    // The tick timer runs at 20 ms.
    plat::headless::AdvanceClock(20);
    Pump();
    ASSERT_EQ(window->GetKineticScrollCount(), 1u);  // b fell to (0.85, -0.425): both truncate to 0
    EXPECT_DOUBLE_EQ(a->KineticVelocityX(), 8.5);
    EXPECT_DOUBLE_EQ(a->KineticVelocityY(), 0);  // 0.085 is below 0.1
    EXPECT_DOUBLE_EQ(b->KineticVelocityX(), 0.85);

    a->KineticVelocityX() = 1.1;
    SendMessageW(window->GetWindowHandle(), WM_TIMER, CY_TIMER_KINETIC, 0);
    EXPECT_EQ(window->GetKineticScrollCount(), 0u);
    // The timer went with the last canvas: no tick comes any more.
    m_log.clear();
    plat::headless::AdvanceClock(100);
    Pump();
    EXPECT_TRUE(Only({CYWM_TIMER}).empty());
}

// The canvas's destruction tells its window: nothing the window keeps names
// the canvas afterwards.
TEST_F(Cy_WindowTest, CanvasGoingAwayLeavesNothingBehind)
{
    Cy_Window* window = MakeWindow("root", 0, 0, 200, 100);
    Cy_Canvas* a = AddCanvas("a", window->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 60));
    HWND hwnd = window->GetWindowHandle();
    m_global->SetGlobalFocusedWindow(a);
    SendMessageW(hwnd, WM_KEYDOWN, 'X', 1);
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
    CanvasOwner owner(a);
    window->SetTimer(&owner, 4, 100);
    a->KineticVelocityX() = 50;
    window->AddKineticScrollCanvas(a);
    ASSERT_EQ(window->GetKeyDownCanvas(), a);
    ASSERT_EQ(window->GetPointerCanvas(), a);

    a->Destroy();
    EXPECT_EQ(window->GetKeyDownCanvas(), nullptr);
    EXPECT_EQ(window->GetPointerCanvas(), nullptr);
    EXPECT_EQ(window->GetKineticScrollCount(), 0u);
    m_log.clear();
    SendMessageW(hwnd, WM_TIMER, 1, 0);  // the canvas's old system id
    SendMessageW(hwnd, WM_CHAR, 'x', 1);
    EXPECT_TRUE(CodesOf("a").empty());
    EXPECT_EQ(CodesOf("root"), (std::vector<uint32_t>{1667}));
}
