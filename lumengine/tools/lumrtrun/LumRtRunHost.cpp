// The host table: windows, text boxes and repaints for the test module's
// natives, drawn through the painter's flat calls.
#include "LumRtRunHost.h"

#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/painter/Cy_Brush.h"
#include "lumengine/graphics/painter/Cy_PainterFlat.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGNodeCommands.h"
#include "lumengine/tests/modules/LumRtTestModule.h"
#include "lumengine/window/Cy_EventHandler.h"
#include "lumengine/window/Cy_ScriptFunctionV8.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/module/Module.h"
#include "platform/window/WinUser.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace lumrt::lumrtrun {

namespace {

class TextBox : public Cy_SGNode {
public:
    TextBox(uint32_t rgb, std::u16string t) : colour(rgb), text(std::move(t)) {}
    uint32_t colour;
    std::u16string text;
};

// The scene's drawing: the root's boxes in z order, each filled with its
// colour and its text in white, and the embedded controls' snapshots.
class BoxGraph : public Cy_SceneGraph {
public:
    using Cy_SceneGraph::Cy_SceneGraph;

protected:
    void DrawNodes(Cy_Painter* painter, const Cy_Rect&) override
    {
        Cy_VGFontInfo font;
        font.face.Set(u"DejaVu Sans");
        font.height = Cy_VGFontInfo::GetFontHeight(10);
        Cy_SGNodeArray* children = GetRoot()->GetChildren();
        for (int32_t i = 0; i < children->count; ++i) {
            auto* box = dynamic_cast<TextBox*>(children->items[i]);
            if (!box) {
                DrawWrapper(painter, children->items[i]);
                continue;
            }
            Cy_Rect r;
            box->GetRealBoundRect(r, 0);
            Cy_Colorref c;
            c.red = (box->colour >> 16) & 0xFF;
            c.green = (box->colour >> 8) & 0xFF;
            c.blue = box->colour & 0xFF;
            c.alpha = 255;
            CyPainterFillRect(painter, Cy_Brush(c), r);
            Cy_Colorref white{255, 255, 255, 255};
            CyPainterDrawText(painter, &font, white, {r.left + 4, r.top + 2, r.right - 4, r.bottom - 2},
                              box->text.c_str(), static_cast<int>(box->text.size()), 0, 0x20 | 1, 0, 0);
        }
    }
};

struct RunWindow {
    Cy_Window* window = nullptr;
    std::unique_ptr<BoxGraph> graph;
    int width = 0;
    int height = 0;
};

std::vector<RunWindow>& Windows()
{
    static auto* windows = new std::vector<RunWindow>;
    return *windows;
}

RunWindow* Find(int32_t number)
{
    return number >= 0 && number < static_cast<int32_t>(Windows().size()) && Windows()[number].window
               ? &Windows()[number]
               : nullptr;
}

void* PlatformGlobal()
{
    return Cy_PlatformGlobal::GetPlatformGlobalFromCurrentContext();
}

int32_t CreateRunWindow(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
        return -1;
    RunWindow made;
    made.window = new Cy_Window;
    made.window->AddRef();
    // The scripts' first window stands for the application's main one.
    made.window->mainWindow = Windows().empty() ? 1 : 0;
    if (!made.window->Create(WS_POPUP | WS_VISIBLE, x, y, width, height, nullptr, 1)) {
        made.window->Release();
        return -1;
    }
    made.graph = std::make_unique<BoxGraph>(made.window, width, height);
    made.width = width;
    made.height = height;
    Windows().push_back(std::move(made));
    return static_cast<int32_t>(Windows().size() - 1);
}

int32_t AddBox(int32_t number, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t colour,
               const char16_t* text)
{
    RunWindow* run = Find(number);
    if (!run)
        return -1;
    auto* box = new TextBox(colour, text ? text : u"");
    BoxGraph* graph = run->graph.get();
    if (Cy_SGCommand::RequestToPreRander(new Cy_SGCMD_AddNode(graph, graph->GetRoot(), box)) != 0)
        return -1;
    Cy_SGCommand::RequestToPreRander(new Cy_SGCMD_SetArea(graph, box, {x, y, x + width, y + height}));
    return graph->GetRoot()->GetChildren()->count;
}

int32_t Refresh(int32_t number)
{
    RunWindow* run = Find(number);
    if (!run)
        return -1;
    UpdateWrappers(number);
    run->graph->ExpendDirtyRect({0, 0, run->width, run->height});
    run->window->refreshPending = 1;
    return run->graph->RequestRefresh();
}

int32_t SetHandler(int32_t number, const char16_t* event, void* value)
{
    RunWindow* run = Find(number);
    if (!run || !run->window->GetEventHandler() || !event || !value)
        return -1;
    Cy_ScriptFunction fn = CyMakeScriptFunction(*static_cast<v8::Local<v8::Value>*>(value));
    if (!fn)
        return -1;
    run->window->GetEventHandler()->SetHandle(Cy_XString(event), fn);
    return 0;
}

void Log(const char16_t* line)
{
    std::printf("log: %s\n", Cy_XString(line).ToUtf8String().c_str());
    std::fflush(stdout);
}

}  // namespace

bool InstallHost()
{
    plat::ModuleHandle module = plat::LoadModule("lumscriptapi.dll");
    auto set = module ? reinterpret_cast<LumRtTestSetHostFn>(plat::GetProcAddress(module, "LumRtTestSetHost")) : nullptr;
    if (!set)
        return false;
    CyInstallV8ScriptHooks();
    static const LumRtTestHost host{PlatformGlobal, CreateRunWindow, AddBox, Refresh, Log, SetHandler,
                                    WrapperOperation};
    set(&host);
    return true;  // the module stays loaded for the run
}

std::vector<std::string> WritePictures(const std::string& folder, const char* backend)
{
    std::vector<std::string> written;
    for (size_t i = 0; i < Windows().size(); ++i) {
        RunWindow& run = Windows()[i];
        plat::WindowPixels shown;
        if (run.window && std::string(backend) == "headless") {
            // The screen's view: the window with its child windows (the
            // windowed controls) over it.
            plat::headless::Image composed;
            if (plat::headless::GetComposedImage(run.window->hwnd, &composed)) {
                shown.width = composed.width;
                shown.height = composed.height;
                shown.bgra = std::move(composed.bgra);
            }
        } else if (run.window) {
            plat::ReadWindowPixels(run.window->hwnd, &shown);
        }
        if (!run.window || shown.width <= 0) {
            std::printf("unread: window %zu\n", i);
            continue;
        }
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, false);
        const std::string path = folder + "/lumrtrun-window" + std::to_string(i) + "-" + backend + ".png";
        std::ofstream(path, std::ios::binary) << png;
        written.push_back(path);
    }
    return written;
}

Cy_Window* RunWindowObject(int32_t number)
{
    RunWindow* run = Find(number);
    return run ? run->window : nullptr;
}

Cy_SceneGraph* RunWindowGraph(int32_t number)
{
    RunWindow* run = Find(number);
    return run ? run->graph.get() : nullptr;
}

void DestroyWindows()
{
    UnloadWrappers();
    for (RunWindow& run : Windows()) {
        if (!run.window)
            continue;
        if (run.window->hwnd && IsWindow(run.window->hwnd))
            DestroyWindow(run.window->hwnd);
        run.graph->Destroy();
        run.graph.reset();
        run.window->Release();
        run.window = nullptr;
    }
}

HWND MainWindowHandle()
{
    for (RunWindow& run : Windows())
        if (run.window && run.window->mainWindow && run.window->hwnd && IsWindow(run.window->hwnd))
            return run.window->hwnd;
    return nullptr;
}

int OpenWindowCount()
{
    int open = 0;
    for (RunWindow& run : Windows())
        open += run.window && run.window->hwnd && IsWindow(run.window->hwnd);
    return open;
}

}  // namespace lumrt::lumrtrun
