// Fuzzes keyboard and IME input through the whole road: the scripted
// headless IME and injected characters, the engine window, its input
// handler and components that answer the character-change records at
// random, hunting for crashes, uses after free, leaks, undefined behaviour
// and runaway echoes between the engine and the IME.
//
// The first bytes choose the keyboard layout and the components' IME
// policies. The rest is a script: compositions and results whose text may
// hold lone surrogates and invalid UTF-8, attributes that do not match the
// text, cursors out of range, open and mode switches, typed characters with
// modifiers, the Hanja key, focus moves, composition backup and restore,
// commits and drops, and raw IME messages. Each component's reply to a
// character change (accept, reject, cancel) and its rewrites of the result
// and the composition come from the input too.
#include "FuzzInput_p.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Input/Cy_InputController.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/Imm.h"
#include "platform/window/WinUser.h"
#include "tests/doubles/Cy_TestComponent.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kInputs = 3;
constexpr int kWidth = 200;
constexpr int kHeight = 120;

class Input : public FuzzInput {
public:
    using FuzzInput::FuzzInput;

    // Up to 12 bytes of text: plain letters, Hangul, a character beyond
    // the BMP, lone surrogates in the engine's 3-byte form, or raw bytes.
    std::string Text()
    {
        static const char* const kFragments[] = {
            "a", "b", "\xEA\xB0\x80", "\xEB\x82\x98", "\xF0\x9F\x98\x80", "\xED\xA0\xBD", "\xED\xB8\x80", "\n",
        };
        std::string text;
        const int count = Range(5);
        for (int i = 0; i < count; ++i) {
            const uint8_t b = Byte();
            if (b < 0xC0)
                text += kFragments[b % (sizeof kFragments / sizeof kFragments[0])];
            else
                text += char(Byte());
        }
        return text;
    }

    std::vector<BYTE> Attributes()
    {
        std::vector<BYTE> attributes(size_t(Range(8)));
        for (BYTE& a : attributes)
            a = BYTE(Range(7));
        return attributes;
    }

    LONG Cursor() { return LONG(int8_t(Byte())); }
};

struct Scene {
    Cy_ObjectPtrT<Cy_PlatformGlobal> global{new Cy_PlatformGlobal};
    Cy_ObjectPtrT<Cy_Window> window;
    std::vector<Cy_ObjectPtrT<Cy_Canvas>> canvases;  // 0: the root
    std::vector<Cy_ObjectPtrT<Cy_TestComponent>> components;
    HWND hwnd = nullptr;
    int depth = 0;
};

void Pump()
{
    MSG msg{};
    for (int i = 0; i < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// A component's answer to a character change. Past a few nested changes
// (the IME answering the engine's own rewrites) it accepts as proposed.
void Answer(Scene& scene, Input& in, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    if ((record->code != CYWM_CHARCHANGE && record->code != CYWM_CHARCHANGEEND) ||
        record->size != sizeof(CY_WINMSG_CHARCHANGE_ARG))
        return;
    auto* change = static_cast<CY_WINMSG_CHARCHANGE_ARG*>(record);
    if (scene.depth > 8)
        return;
    static const int32_t kReplies[] = {1, 0, -1, 2};
    change->reply = kReplies[in.Range(4)];
    const int rewrite = in.Range(4);
    if (rewrite & 1)
        *change->resultText = in.Text().c_str();
    if (rewrite & 2)
        *change->newComposition = in.Text().c_str();
}

void Build(Scene& scene, Input& in)
{
    static const uintptr_t kLayouts[] = {0x04090409, 0x04120412, 0x04110411, 0x08040804};
    plat::headless::SetKeyboardLayout(reinterpret_cast<HKL>(kLayouts[in.Range(4)]));
    for (int i = 0; i <= kInputs; ++i) {
        auto* component = new Cy_TestComponent;
        component->SetPlatformGlobal(scene.global);
        scene.components.emplace_back(component);
    }
    auto* root = new Cy_ContainerCanvas;
    scene.canvases.emplace_back(root);
    scene.components[0]->canvas = root;
    root->Create(scene.components[0], nullptr, nullptr, Cy_Rect(0, 0, kWidth, kHeight), 0,
                 CY_CANVAS_FOCUSACCEPT | CY_CANVAS_TABSTOP);
    scene.window = new Cy_Window;
    scene.window->AttachCanvas(root, 0);
    // A headless window is always made; were it not, the input would reach
    // no canvas and the run would find nothing, which is no fault to report.
    (void)scene.window->Create(0x10000000 | 0x80000000, 0, 0, kWidth, kHeight, nullptr);
    scene.hwnd = scene.window->GetWindowHandle();
    for (int i = 1; i <= kInputs; ++i) {
        auto* canvas = new Cy_Canvas;
        scene.canvases.emplace_back(canvas);
        Cy_TestComponent* component = scene.components[size_t(i)];
        component->canvas = canvas;
        component->answerCaret = true;
        component->caretText = in.Text().c_str();
        canvas->Create(component, root, nullptr, Cy_Rect(10, 10 + 30 * i, 150, 35 + 30 * i), 0,
                       CY_CANVAS_FOCUSACCEPT | CY_CANVAS_TABSTOP);
        if (Cy_InputController* controller = canvas->GetInputController()) {
            controller->SetInputEnabled(in.Byte() & 1);
            controller->ChangeImeContext(uint32_t(in.Range(5)), uint32_t(in.Range(11)));
        }
    }
    for (auto& component : scene.components) {
        Scene* s = &scene;
        Input* input = &in;
        component->onMessage = [s, input](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) {
            ++s->depth;
            Answer(*s, *input, record);
            --s->depth;
        };
    }
    plat::headless::ImeSetOpen(scene.hwnd, true);
    Pump();
}

void Step(Scene& scene, Input& in)
{
    HWND hwnd = scene.hwnd;
    Cy_Canvas* canvas = scene.canvases[size_t(in.Range(int(scene.canvases.size())))].Get();
    switch (in.Range(14)) {
    case 0: {
        const std::string text = in.Text();
        std::optional<std::vector<BYTE>> attributes;
        std::optional<LONG> cursor;
        if (in.Byte() & 1)
            attributes = in.Attributes();
        if (in.Byte() & 1)
            cursor = in.Cursor();
        plat::headless::ImeCompose(hwnd, text, attributes, cursor);
        break;
    }
    case 1: {
        const std::string result = in.Text();
        plat::headless::ImeCommit(hwnd, result, in.Text());
        break;
    }
    case 2: {
        std::vector<BYTE> attributes = in.Attributes();
        plat::headless::ImeChangeAttributes(hwnd, attributes, in.Cursor());
        break;
    }
    case 3: plat::headless::ImeSetOpen(hwnd, in.Byte() & 1); break;
    case 4: plat::headless::ImeSetConversion(hwnd, DWORD(in.Byte()) & 0x1FF); break;
    case 5: canvas->SetFocus(1); break;
    case 6: {
        static const UINT kModifiers[] = {0, VK_CONTROL, VK_MENU, VK_MODECHANGE};
        const UINT modifier = kModifiers[in.Range(4)];
        if (modifier)
            plat::headless::KeyDown(modifier);
        Pump();
        const UINT message = (in.Byte() & 1) ? WM_SYSCHAR : WM_CHAR;
        SendMessageW(hwnd, message, WPARAM(in.Byte()) | (WPARAM(in.Range(3) == 0 ? 0xD8 : 0) << 8), 1);
        if (modifier)
            plat::headless::KeyUp(modifier);
        break;
    }
    case 7:
        plat::headless::SetImeHanjaAnswer(in.Range(3));
        SendMessageW(hwnd, WM_IME_KEYDOWN, (in.Byte() & 1) ? VK_HANJA : 'A', 0);
        break;
    case 8:
        if (Cy_InputController* controller = canvas->GetInputController()) {
            if (in.Byte() & 1)
                controller->BackupImeCharInfo(canvas);
            else
                controller->RestoreImeCharInfo(canvas);
        }
        break;
    case 9:
        if (in.Byte() & 1)
            Cy_InputController::EndCompositeChar(canvas);
        else
            Cy_InputController::ClearCompositeChar(canvas);
        break;
    case 10: SendMessageW(hwnd, WM_IME_NOTIFY, WPARAM(in.Range(16)), 0); break;
    case 11: {
        // What a foreign IME might send: any change bits, with whatever the
        // context holds.
        const LPARAM bits = LPARAM(in.Byte()) | (LPARAM(in.Byte()) << 8);
        SendMessageW(hwnd, WM_IME_COMPOSITION, in.Byte(), bits);
        break;
    }
    case 12:
        if (Cy_InputController* controller = canvas->GetInputController()) {
            controller->SetInputEnabled(in.Byte() & 1);
            controller->ChangeImeContext(uint32_t(in.Range(5)), uint32_t(in.Range(11)));
        }
        break;
    case 13: SendMessageW(hwnd, WM_IME_CHAR, WPARAM(in.Byte()) | (WPARAM(in.Byte()) << 8), 1); break;
    default: break;
    }
    Pump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    plat::headless::Reset();
    plat::headless::ResetServices();
    {
        Input in(data, size);
        Scene scene;
        Build(scene, in);
        for (int steps = 0; !in.Empty() && steps < 200; ++steps)
            Step(scene, in);
        scene.window->Destroy();
        Pump();
        scene.window->DetachCanvas();
        for (auto& canvas : scene.canvases)
            canvas->AttachObject(nullptr);
    }
    plat::headless::Reset();
    plat::headless::ResetServices();
    return 0;
}
