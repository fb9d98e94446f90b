// Fuzzes a canvas tree under a headless engine window with random input,
// hunting for crashes, uses after free, leaks and undefined behaviour when
// the components' handlers destroy canvases (their own, a parent's, a
// capturing dialog's) while the window is still dispatching to them.
//
// The first bytes build a tree of up to eight canvases (parent, position
// in the zones, rectangle, status flags) and give each component a message
// code on which it destroys a chosen canvas. The rest is a script: pointer
// moves, presses and clicks, keys and characters, clock steps (hover and
// push timers), focus, capture and dialog capturing, direct destruction
// and the status, move and zone operations. The message queue is drained
// after every step. A handler that destroys its own canvas lets go of it
// after the step, as a component that is still inside its handler would;
// any other canvas it destroys is freed at once, while the window may be
// in the middle of walking the tree through it.
#include "FuzzFlags_p.h"
#include "FuzzInput_p.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/doubles/Cy_TestComponent.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr int kMaxCanvases = 8;
constexpr int kWidth = 320;
constexpr int kHeight = 240;

using Input = FuzzInput;

struct Scene {
    Cy_ObjectPtrT<Cy_PlatformGlobal> global{new Cy_PlatformGlobal};
    Cy_ObjectPtrT<Cy_Window> window;
    // Slot 0 is the root canvas; a destroyed canvas leaves its slot empty.
    std::vector<Cy_ObjectPtrT<Cy_Canvas>> canvases;
    std::vector<Cy_ObjectPtrT<Cy_TestComponent>> components;

    Cy_Canvas* At(int index) const
    {
        return index >= 0 && size_t(index) < canvases.size() ? canvases[size_t(index)].Get() : nullptr;
    }

    // Ends a canvas's life as the component core would: OnDestroy, then the
    // owner lets go, from a handler only once the handler has returned (a
    // canvas that is notifying its component is still running). The root
    // canvas is left to the window's teardown.
    void Destroy(int index, bool fromHandler, int handlerIndex = -1)
    {
        Cy_Canvas* canvas = At(index);
        if (!canvas || index == 0)
            return;
        Cy_ObjectPtrT<Cy_Canvas> keep(canvas);
        if (fromHandler && index == handlerIndex)
            released.push_back(canvas);
        canvases[size_t(index)].Release();
        canvas->OnDestroy();
        canvas->AttachObject(nullptr);
    }

    // References given up by handlers, let go between steps.
    std::vector<Cy_ObjectPtrT<Cy_Canvas>> released;
};

void Pump()
{
    MSG msg{};
    for (int i = 0; i < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void Build(Scene& scene, Input& in)
{
    auto* root = new Cy_ContainerCanvas;
    scene.canvases.emplace_back(root);
    const int count = 1 + in.Range(kMaxCanvases - 1);
    for (int i = 0; i < count + 1; ++i) {
        auto* component = new Cy_TestComponent;
        component->SetPlatformGlobal(scene.global);
        scene.components.emplace_back(component);
    }
    scene.components[0]->canvas = root;
    root->Create(scene.components[0], nullptr, nullptr, Cy_Rect(0, 0, kWidth, kHeight), 0,
                 CY_CANVAS_FOCUSACCEPT | CY_CANVAS_TABSTOP);
    scene.window = new Cy_Window;
    scene.window->AttachCanvas(root, 0);
    // A headless window is always made; were it not, the input would reach
    // no canvas and the run would find nothing, which is no fault to report.
    (void)scene.window->Create(0x10000000 | 0x80000000, 0, 0, kWidth, kHeight, nullptr);

    static const int kPositions[] = {0, -1, -2, 0x7FFF};
    for (int i = 1; i <= count; ++i) {
        Cy_Canvas* parent = scene.At(in.Range(i));
        const bool container = in.Byte() & 1;
        Cy_Canvas* canvas = container ? new Cy_ContainerCanvas : new Cy_Canvas;
        scene.canvases.emplace_back(canvas);
        const int left = in.Range(kWidth), top = in.Range(kHeight);
        const Cy_Rect rect(left, top, left + in.Range(kWidth), top + in.Range(kHeight));
        const int flags = (in.Byte() & 0x2F) | CY_CANVAS_TABSTOP;
        Cy_TestComponent* component = scene.components[size_t(i)];
        component->canvas = canvas;
        canvas->Create(component, parent, nullptr, rect, kPositions[in.Range(4)], flags);
    }
    // Each component destroys a chosen canvas when it receives a chosen
    // code; the codes are those input and focus bring.
    static const uint32_t kCodes[] = {1024, 1025, 1026, 1027, 1028, 1041, 1042, 1264,
                                      1280, 1672, 1797, 2051, 1536, 1537, 1217, 1219};
    for (size_t i = 0; i < scene.components.size(); ++i) {
        const uint32_t code = kCodes[in.Range(int(sizeof kCodes / sizeof kCodes[0]))];
        const int victim = in.Range(int(scene.canvases.size()));
        Scene* s = &scene;
        const int own = int(i);
        scene.components[i]->onMessage = [s, code, victim, own](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) {
            if (record->code == code)
                s->Destroy(victim, true, own);
        };
    }
    Pump();
}

void Step(Scene& scene, Input& in)
{
    const int x = in.Range(kWidth + 20) - 10;
    const int y = in.Range(kHeight + 20) - 10;
    const int a = in.Range(int(scene.canvases.size()));
    const int b = in.Range(int(scene.canvases.size()));
    Cy_Canvas* canvas = scene.At(a);
    // A caller holds the canvas it calls, whatever its handlers free.
    Cy_ObjectPtrT<Cy_Canvas> hold(canvas);
    Cy_ContainerCanvas* container = canvas ? canvas->ContainerCanvas() : nullptr;
    switch (in.Range(16)) {
    case 0: plat::headless::MouseMove(x, y); break;
    case 1: plat::headless::MouseDown(x, y); break;
    case 2: plat::headless::MouseUp(x, y); break;
    case 3: plat::headless::Click(x, y, (in.Byte() & 1) ? VK_RBUTTON : VK_LBUTTON); break;
    case 4: plat::headless::KeyDown((in.Byte() & 1) ? VK_RETURN : 'A'); break;
    case 5: plat::headless::Characters(u"a"); break;
    case 6: plat::headless::AdvanceClock(100u * (1 + in.Range(10))); break;
    case 7:
        if (canvas)
            canvas->SetFocus(in.Byte() & 1);
        break;
    case 8:
        if (canvas)
            (in.Byte() & 1) ? (void)canvas->SetCapture() : (void)canvas->ReleaseCapture();
        break;
    case 9:
        if (canvas)
            canvas->RunDialogCapturing(scene.At(b));
        break;
    case 10: scene.Destroy(a, false); break;
    case 11:
        if (canvas)
            canvas->MovePosition(Cy_Rect(x, y, x + in.Range(100), y + in.Range(100)));
        break;
    case 12:
        if (canvas) {
            canvas->SetVisible(in.Byte() & 1, 1);
            canvas->SetEnable(in.Byte() & 1, 1);
        }
        break;
    case 13:
        if (container && scene.At(b)) {
            switch (in.Range(5)) {
            case 0: container->BringChildToTopMost(scene.At(b)); break;
            case 1: container->BringChildToNonClient(scene.At(b)); break;
            case 2: container->BringChildToClient(scene.At(b)); break;
            case 3: container->BringChildToFront(scene.At(b)); break;
            default: container->DelChildCanvas(scene.At(b)); break;
            }
        }
        break;
    case 14:
        if (container) {
            container->SetVScrollPos(in.Range(200) - 100);
            container->SetScaleFactor(0.5 + in.Range(4) * 0.5);
        }
        break;
    default:
        if (canvas)
            (void)Cy_Canvas::PostWindowMessage(canvas, 1536 + in.Range(3), 0, nullptr, nullptr);
        break;
    }
    Pump();
    scene.released.clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    AddDefaultFuzzFlag(argc, argv, "-entropic=0");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    plat::headless::Reset();
    {
        Input in(data, size);
        Scene scene;
        Build(scene, in);
        for (int steps = 0; !in.Empty() && steps < 200; ++steps)
            Step(scene, in);
        scene.window->Destroy();
        Pump();
        scene.released.clear();
        scene.window->DetachCanvas();
        for (auto& canvas : scene.canvases)
            if (canvas)
                canvas->AttachObject(nullptr);
    }
    plat::headless::Reset();
    return 0;
}
