// Fuzzes the frame's title and status bars with random title and status
// texts, frame widths, bar sizes and title orientations, painted through
// the headless window layer, hunting for crashes, leaks and undefined
// behaviour in their layout and painting (the title's modes and its cut,
// the status text cut before the busy bar). The frame, its bars and the
// window are built once per process; each input sets the texts and sizes,
// lays the frame out and paints it. It aborts when:
//   1. the frame's window text is not the title the bar painted (checked
//      for printable ASCII titles, whose conversion is plain);
//   2. the busy bar leaves the status bar's height.
//
// The first byte chooses the frame's width (its low six bits, 40 to 292
// pixels), and whether the title bar is turned (bit 6); the second the
// progress bar's width and height; the rest is the title, a NUL, then the
// status text (each at most 2 KiB).
#include "FormFuzzScene.h"
#include "FuzzFonts.h"

#include "lumwidgets/Display/Cy_ProgressBar.h"
#include "lumwidgets/Form/Cy_StatusbarForm.h"
#include "lumwidgets/Form/Cy_TitlebarForm.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kWindowWidth = 300;
constexpr int kWindowHeight = 90;
constexpr size_t kMaxText = 2048;

// A frame that shows the texts the input gives.
class TextFrame : public Cy_FrameBase {
public:
    int32_t GetTitleText(Cy_XString& out, int) override
    {
        out = title;
        return 0;
    }
    int32_t GetStatusText(Cy_XString& out, int) override
    {
        out = status;
        return 0;
    }
    Cy_XString title;
    Cy_XString status;
};

// The process-wide scene: built on the first input, kept to the end.
struct Scene {
    form_fuzz::Scene engine;  // the window the bars are painted in
    TextFrame* frame = nullptr;
    Cy_TitlebarForm* title = nullptr;
    Cy_StatusbarForm* status = nullptr;
};

using form_fuzz::Pump;

void Style(Cy_Component* component, const char* name, const char* value)
{
    if (component)
        (void)component->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value)));
}

Scene* Build()
{
    auto* scene = new Scene;
    form_fuzz::BuildWindow(scene->engine, kWindowWidth, kWindowHeight, false);

    auto* frame = scene->frame = new TextFrame();
    frame->AddRef();
    Cy_Variant args[1];
    args[0].SetObject(scene->engine.global, 0);
    if (frame->RunOnCreate(nullptr, nullptr, args, 1) != 0)
        std::abort();
    frame->position->SetValueRect(Cy_Rect(0, 0, kWindowWidth, kWindowHeight));
    frame->SetShowTitleBarFlag(1);
    frame->SetShowStatusBarFlag(1);
    if (!frame->CreateComponentCanvas(frame, scene->engine.root, nullptr))
        std::abort();
    frame->statusFlags = CY_COMPONENT_CREATING;
    (void)frame->RunOnCreated();
    frame->SetWindow(scene->engine.window);
    scene->title = dynamic_cast<Cy_TitlebarForm*>(frame->GetTitlebar());
    scene->status = dynamic_cast<Cy_StatusbarForm*>(frame->GetStatusbar());
    if (!scene->title || !scene->status || !scene->status->GetProgressBar())
        std::abort();
    for (Cy_Component* bar : {static_cast<Cy_Component*>(scene->title), static_cast<Cy_Component*>(scene->status)}) {
        Style(bar, "background", "#2b4c7e");
        Style(bar, "color", "#ffffff");
        Style(bar, "font", "antialias 9 DejaVu Sans");
    }
    return scene;
}

// The engine text of a stretch of the input, at most kMaxText bytes.
Cy_XString TextOf(const uint8_t* data, size_t size)
{
    return Cy_XString(std::string(reinterpret_cast<const char*>(data), std::min(size, kMaxText)).c_str());
}

// The frame's window text in the engine's text form.
std::u16string WindowText(const Cy_Window& window)
{
    char16_t buffer[4 * kMaxText + 1] = {};
    const int length =
        GetWindowTextW(window.GetWindowHandle(), reinterpret_cast<LPWSTR>(buffer), int(std::size(buffer)));
    return std::u16string(buffer, size_t(std::max(length, 0)));
}

}  // namespace

// The bars draw text: fontconfig is pinned to the bundled set before
// anything starts it.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lum_fuzz_fonts::PinBundledFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 2 * kMaxText + 3)
        return 0;
    static Scene* const scene = Build();
    const int width = 40 + (data[0] & 0x3F) * 4;
    const bool turned = (data[0] & 0x40) != 0;
    const std::string barWidth = std::to_string(data[1] & 0x7F);
    const std::string barHeight = std::to_string(data[1] >> 4);
    const uint8_t* text = data + 2;
    const size_t rest = size - 2;
    const auto* nul = static_cast<const uint8_t*>(std::memchr(text, 0, rest));
    const size_t titleLength = nul ? size_t(nul - text) : rest;
    scene->frame->title = TextOf(text, titleLength);
    scene->frame->status = nul ? TextOf(nul + 1, rest - titleLength - 1) : Cy_XString();

    (void)scene->title->SetProperty(Cy_XString("titlealign"), Cy_Variant(Cy_XString(turned ? "top" : "left")));
    (void)scene->status->set_progressbarwidth(Cy_Variant(Cy_XString(barWidth.c_str())));
    (void)scene->status->set_progressbarheight(Cy_Variant(Cy_XString(barHeight.c_str())));
    const Cy_Rect rect(0, 0, width, kWindowHeight);
    scene->frame->Cy_Component::MovePosition(rect);
    (void)scene->frame->OnRecalcLayout();
    (void)scene->title->OnRecalcLayout();
    (void)scene->status->OnRecalcLayout();
    scene->engine.root->RedrawCanvas(4);
    scene->engine.window->UpdateWindow();
    Pump();

    // 1. The title painted is the window's text.
    if (scene->frame->GetWindow() != scene->engine.window)
        std::abort();
    const bool plain = std::all_of(text, text + titleLength, [](uint8_t c) { return c >= 0x20 && c < 0x7F; });
    if (plain && titleLength <= kMaxText) {
        const std::u16string shown = WindowText(*scene->engine.window);
        if (shown != std::u16string(text, text + titleLength))
            std::abort();
    }

    // 2. The busy bar stays within the status bar's height.
    Cy_Rect statusClient;
    (void)scene->status->GetClientRect(statusClient, CY_COORD_CLIENT);
    const Cy_Rect bar = scene->status->GetProgressBar()->GetRect();
    if (bar.top < statusClient.top || bar.bottom > statusClient.bottom)
        std::abort();
    return 0;
}
