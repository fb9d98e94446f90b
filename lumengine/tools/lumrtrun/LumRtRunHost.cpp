// The host table: windows, text boxes, controls, tooltips and repaints for
// the test module's natives. Everything stands in the window's own scene,
// the embedded controls of LumRtRunWrappers.cpp too, linked, placed and
// decorated by commands queued to the pre-render thread; the text boxes
// draw themselves through the painter's flat calls.
#include "LumRtRunHost.h"

#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/painter/Cy_Brush.h"
#include "lumengine/graphics/painter/Cy_PainterFlat.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGInputNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/scenegraph/Cy_SGNodeCommands.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumengine/text/Cy_InputDrawInfo.h"
#include "lumengine/window/Cy_TooltipWindow.h"
#include "lumengine/tests/modules/LumRtTestModule.h"
#include "lumengine/window/Cy_EventHandler.h"
#include "lumengine/window/Cy_ScriptFunctionV8.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/image/PngWrite.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace lumrt::lumrtrun {

namespace {

// A box filled with its colour and its text in white.
class TextBox : public Cy_SGNode {
public:
    TextBox(uint32_t rgb, std::u16string t) : colour(rgb), text(std::move(t)) {}
    // Packed as 0xRRGGBB; any bits above the low 24 are ignored, since Rgb sets the alpha itself.
    uint32_t colour;
    std::u16string text;

    // Runs anew for each render request and keeps nothing between calls, so the font is rebuilt on
    // the stack and the painter gets pointers valid only during the call.
    int MakeRenderRequest(Cy_Painter* painter) override
    {
        Cy_VGFontInfo font;
        font.face.Set(u"DejaVu Sans");
        font.height = Cy_VGFontInfo::GetFontHeight(10);
        const Cy_Rect r = GetBoundRect();
        CyPainterFillRect(painter, Cy_Brush(Rgb(colour)), r);
        Cy_Colorref white{255, 255, 255, 255};
        CyPainterDrawText(painter, &font, white, {r.left + 4, r.top + 2, r.right - 4, r.bottom - 2}, text.c_str(),
                          static_cast<int>(text.size()), 0, 0x20 | 1, 0, 0);
        return 0;
    }
    // Static because AddButton converts its colour here too. For 0x20A040 the shifts give red 32,
    // green 160 and blue 64, with alpha 255, so a box is opaque.
    static Cy_Colorref Rgb(uint32_t rgb)
    {
        Cy_Colorref c;
        c.red = (rgb >> 16) & 0xFF;
        c.green = (rgb >> 8) & 0xFF;
        c.blue = rgb & 0xFF;
        c.alpha = 255;
        return c;
    }
};

// The program's test component: its snapshot is a green picture.
struct RunComponent : Cy_WrapperComponent {
    // Owned by the component; GetSnapshotImage hands out its address, which is good only while the
    // component lives.
    Cy_RawImage picture;
    RunComponent()
    {
        picture.Create(64, 48, 32, 256);
        // 64 pixels of 4 bytes make the 256 given above, so rows have no padding and all 3072
        // pixels can be filled in one run. A change of width must change both.
        for (int i = 0; i < 64 * 48; ++i)
            reinterpret_cast<uint32_t*>(picture.pixels)[i] = 0xFF20A040u;
    }
    void* GetSnapshotImage() override { return &picture; }
    int DrawSnapshot() override { return 1; }
};

// A plain function, so that AddControl can pass its address to SetPluginFactory. It keeps no
// pointer to the component it returns.
Cy_WrapperComponent* MakeRunComponent()
{
    return new RunComponent;
}

// One entry per window made. The entry holds the reference taken in CreateRunWindow until
// DestroyWindows gives it back; width and height are the size at creation, which Refresh uses as
// the area to repaint.
struct RunWindow {
    Cy_Window* window = nullptr;
    int width = 0;
    int height = 0;
};

// The index in this vector is the window number the scripts use. Entries are never erased, only
// their window pointer is cleared, so a number stays bound to its window. The vector is never
// deleted, so no destructor runs on it at exit.
std::vector<RunWindow>& Windows()
{
    static auto* windows = new std::vector<RunWindow>;
    return *windows;
}

// The range is tested before the element is touched: with two windows, -1 and 2 both give null,
// and so does a window already destroyed. The pointer leads into the vector and must not be kept
// across CreateRunWindow, whose push_back may move the entries.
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

// Returns the new window's number, or -1 for a refused size or a failed creation. 4096 is still
// accepted, 4097 is not.
int32_t CreateRunWindow(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
        return -1;
    RunWindow made;
    made.window = new Cy_Window;
    // The table's own reference, taken before Create so the object is held throughout; the failure
    // path below has to give it back.
    made.window->AddRef();
    // The scripts' first window stands for the application's main one.
    made.window->mainWindow = Windows().empty() ? 1 : 0;
    // A failed window is not added to the table, so it uses up no number, and if it was the first,
    // the next one tried still becomes the main window.
    if (!made.window->Create(WS_POPUP | WS_VISIBLE, x, y, width, height, nullptr, 1)) {
        made.window->Release();
        return -1;
    }
    made.window->scene.SetSceneSize(width, height);
    made.width = width;
    made.height = height;
    Windows().push_back(std::move(made));
    return static_cast<int32_t>(Windows().size() - 1);
}

// Callers pass a freshly allocated command and do not touch it again; none of them deletes it or
// looks at the result.
int Queue(Cy_SGCommand* command)
{
    return Cy_SGCommand::RequestToPreRander(command);
}

// The next element handle of the program's controls.
int32_t NextHandle()
{
    // One counter for all windows, so handles differ across windows as well. It is raised before
    // use: the first handle is 0x7001.
    static int32_t next = 0x7000;
    return ++next;
}

// Gives the node its window and handle on the calling thread before the add is queued, so it is
// complete when the pre-render thread links it. A parent must be placed before its children, so
// that its own add is queued first. The node comes back with its own type for further commands.
template <class Node>
Node* Place(Cy_Window* window, Cy_SGNode* parent, Node* node, const Cy_Rect& area)
{
    Cy_SceneGraph* graph = &window->scene;
    node->SetWindow(window);
    const int32_t handle = NextHandle();
    node->SetElementHandle(handle);
    Cy_ElementHandleManager::Register(handle, node);
    Queue(new Cy_SGCMD_AddNode(graph, parent, node));
    Queue(new Cy_SGCMD_SetArea(graph, node, area));
    return node;
}

// The box's element handle. The root's children are the pre-render
// thread's from the queued add on: nothing here reads them.
int32_t AddBox(int32_t number, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t colour,
               const char16_t* text)
{
    RunWindow* run = Find(number);
    if (!run)
        return -1;
    // A null text counts as empty; std::u16string must not be built from a null pointer.
    auto* box = new TextBox(colour, text ? text : u"");
    // Width and height become edges: x 10 with width 100 gives left 10 and right 110.
    Place(run->window, run->window->scene.GetRoot(), box, {x, y, x + width, y + height});
    return box->GetElementHandle();
}

// Allocates a new record on each call, since each one is handed to its own border command; callers
// do not free it.
tagCY_SG_BORDER_EACHSIDE_INFO* Edge(int32_t width)
{
    auto* side = new tagCY_SG_BORDER_EACHSIDE_INFO;
    side->width = width;
    side->style = 1;
    side->outerPen = Cy_Pen(Cy_Colorref{40, 40, 40, 255});
    return side;
}

// Shared by button labels and inputs, so both show the same face and size.
Cy_VGFontInfo ControlFont()
{
    Cy_VGFontInfo font;
    font.face.Set(u"DejaVu Sans");
    font.height = -13;
    return font;
}

// Expects a button already placed, as its commands must follow the one that adds it. The caption
// is a child text node covering the whole button, not a property of the button.
void AddButton(Cy_Window* window, Cy_SGNode* button, const Cy_Rect& area, uint32_t colour, const char16_t* text,
               const char16_t* tooltip)
{
    Cy_SceneGraph* graph = &window->scene;
    Queue(new Cy_SGCMD_SetBackGroundColor(graph, button, TextBox::Rgb(colour)));
    Queue(new Cy_SGCMD_SetBorderType(graph, button, 1, 0xF, 8, 8));
    Queue(new Cy_SGCMD_SetBorder(graph, button, Edge(2)));
    auto* shadow = new tagCY_SG_EFFECT_SHADOW_INFO;
    shadow->blur = 4;
    shadow->offsetX = 4;
    shadow->offsetY = 4;
    shadow->colour = {0, 0, 0, 110};
    Queue(new Cy_SGCMD_SetShadowEffect(graph, button, shadow));
    // Null and empty both leave the button without a tooltip, and ShowTooltip then passes over it.
    if (tooltip && *tooltip)
        Queue(new Cy_SGCMD_SetToolTip(graph, button, Cy_XString(tooltip), 0));
    // The label's area starts at 0, 0 because it is relative to the button: a button from 20, 30
    // to 120, 60 gets a label of 0, 0, 100, 30.
    auto* label = Place(window, button, new Cy_SGTextNode, {0, 0, area.right - area.left, area.bottom - area.top});
    Queue(new Cy_SGCMD_SetFont(graph, label, ControlFont()));
    Queue(new Cy_SGCMD_SetColor(graph, label, Cy_Colorref{255, 255, 255, 255}));
    Queue(new Cy_SGCMD_SetAlign(graph, label, 0x1 | 0x4));
    Queue(new Cy_SGCMD_SetText(graph, label, Cy_XString(text), 0));
}

// The input's record as an edit model hands it over: one line, no
// selection, the caret after the text.
void AddInput(Cy_Window* window, Cy_SGNode* field, const Cy_Rect& area, const char16_t* text)
{
    Cy_SceneGraph* graph = &window->scene;
    Queue(new Cy_SGCMD_SetBackGroundColor(graph, field, Cy_Colorref{255, 255, 255, 255}));
    Queue(new Cy_SGCMD_SetBorder(graph, field, Edge(1)));
    auto* input = Place(window, field, new Cy_SGInputNode, {0, 0, area.right - area.left, area.bottom - area.top});
    Cy_InputDrawInfo info;
    info.text = Cy_XString(text);
    // The line's start and then the text's end: "abc" gives 0 and 3, an empty text 0 and 0.
    info.lineStarts.Add(0);
    info.lineStarts.Add(info.text.GetLength());
    // Inset by 4 on every side: a field of 200 by 24 gives 4, 4, 196, 20.
    info.lineRects.Add(Cy_Rect{4, 4, area.right - area.left - 4, area.bottom - area.top - 4});
    info.textColour = {0, 0, 0, 255};
    info.font = ControlFont();
    Queue(new Cy_SGCMD_SetInputDrawInfo(window, input, info));
}

// Kind 1 is a button, 2 an input and 3 the hosted component. Colour and tooltip matter only to the
// button, and the hosted component ignores the text as well. Returns the element handle, or -1
// when the window, kind or size is refused or the component cannot be created.
int32_t AddControl(int32_t number, int32_t kind, int32_t x, int32_t y, int32_t width, int32_t height,
                   uint32_t colour, const char16_t* text, const char16_t* tooltip)
{
    RunWindow* run = Find(number);
    if (!run || kind < 1 || kind > 3 || width <= 0 || height <= 0)
        return -1;
    Cy_Window* window = run->window;
    const Cy_Rect area{x, y, x + width, y + height};
    if (kind == 3) {
        // The hosted component is made before the node is linked, as the
        // script module makes it.
        auto* node = new Cy_SGWrapperNode;
        // Place sets the window too, but only after the component exists, so it is set here
        // beforehand.
        node->SetWindow(window);
        Cy_WrapperObject& hosted = node->Wrapper();
        hosted.parentWindow = window->hwnd;
        hosted.SetPluginMIMEType(u"application/x-lumrtrun");
        // The factory stands only for this creation: the embedded
        // controls' plug-ins are real ones.
        Cy_WrapperObject::SetPluginFactory(&MakeRunComponent);
        const int created = hosted.CreateWrapperComponent();
        Cy_WrapperObject::SetPluginFactory(nullptr);
        if (created != 0) {
            // At this point the node has no handle, no parent and no place in the window's wrapper
            // list, so destroying it is all the undoing needed.
            node->Destroy();
            return -1;
        }
        window->AppendWrapperList(node);
        Place(window, window->scene.GetRoot(), node, area);
        // Queued after Place's area command, because the position depends on the area.
        Queue(new Cy_SGCMD_UpdateWrapperPosition(&window->scene, node));
        return node->GetElementHandle();
    }
    auto* control = Place(window, window->scene.GetRoot(), new Cy_SGControlNode, area);
    if (kind == 1)
        AddButton(window, control, area, colour, text ? text : u"", tooltip);
    else
        AddInput(window, control, area, text ? text : u"");
    return control->GetElementHandle();
}

// Returns -1 for no such window, 0 when no tooltip came up and 1 when one is visible.
int32_t ShowTooltip(int32_t number, int32_t x, int32_t y)
{
    RunWindow* run = Find(number);
    if (!run)
        return -1;
    // The scene's own lookups want script elements, which these nodes
    // have none of: the topmost control under the point that has a tooltip.
    Cy_SGNode* owner = nullptr;
    Cy_SGNodeArray* children = run->window->scene.GetRoot()->GetChildren();
    // Later children lie over earlier ones, so the walk goes backwards and stops at the first
    // match. Right and bottom edges are outside: a control at x 10 with width 100 takes 109 but
    // not 110.
    for (int32_t i = children->count - 1; i >= 0 && !owner; --i) {
        Cy_SGNode* child = children->items[i];
        const Cy_Rect r = child->GetBoundRect();
        if (child->GetKind() == NODE_CONTROL && !child->GetTooltipText().IsEmpty() && x >= r.left && x < r.right &&
            y >= r.top && y < r.bottom)
            owner = child;
    }
    if (!owner)
        return 0;
    // The script's handler runs before the window notes where the pointer
    // went, and the tooltip stands by the pointer.
    run->window->lastMousePoint = {x, y};
    run->window->ShowTooltipWnd(owner, x, y);
    // Kept up past its usual time, for the run's pictures at the end.
    ::KillTimer(run->window->hwnd, Cy_Window::kTimerTooltipHide);
    // Asks the tooltip's real window rather than assuming that the call above showed it.
    return run->window->tooltipWindow && IsWindowVisible(run->window->tooltipWindow->hwnd) ? 1 : 0;
}

int32_t Refresh(int32_t number)
{
    RunWindow* run = Find(number);
    if (!run)
        return -1;
    // The embedded controls are brought up to date first, so that the repaint requested below
    // covers their new state.
    UpdateWrappers(number);
    run->window->scene.ExpendDirtyRect({0, 0, run->width, run->height});
    run->window->refreshPending = 1;
    return run->window->scene.RequestRefresh();
}

// The value must point to a live v8::Local, so the call has to come from within the caller's
// handle scope. A null event or value, or a value that yields no script function, gives -1.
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

// Flushed after each line, so the output so far is kept if the run ends abruptly.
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
    // Done before the table is handed over, so the hooks are in place before a script can reach
    // SetHandler.
    CyInstallV8ScriptHooks();
    // Static because the module receives its address and uses it after this function returns. The
    // entries are matched by position, so their order must follow the members of LumRtTestHost.
    static const LumRtTestHost host{PlatformGlobal, CreateRunWindow,  AddBox,     Refresh,    Log,
                                    SetHandler,     WrapperOperation, AddControl, ShowTooltip};
    set(&host);
    return true;  // the module stays loaded for the run
}

namespace {

// Headless, the screen's view is composed here: the window with its child
// windows (the windowed controls) over it.
bool WritePicture(HWND hwnd, bool composed, const std::string& path)
{
    // Tested first because a window whose creation left no handle has nothing to read.
    if (!hwnd)
        return false;
    plat::WindowPixels shown;
    if (composed) {
        plat::headless::Image image;
        if (!plat::headless::GetComposedImage(hwnd, &image))
            return false;
        shown.width = image.width;
        shown.height = image.height;
        shown.bgra = std::move(image.bgra);
    } else if (!plat::ReadWindowPixels(hwnd, &shown)) {
        return false;
    }
    if (shown.width <= 0)
        return false;
    // The stride is four bytes per pixel without padding: 300 pixels make rows of 1200 bytes.
    const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                            plat::PixelOrder::BGRA, false);
    std::ofstream(path, std::ios::binary) << png;
    return true;
}

}  // namespace

// Must run before DestroyWindows, which clears the entries read here. Window 0 on the headless
// back end becomes lumrtrun-window0-headless.png. Windows that cannot be read are reported and
// left out of the result.
std::vector<std::string> WritePictures(const std::string& folder, const char* backend)
{
    std::vector<std::string> written;
    const bool composed = std::string(backend) == "headless";
    for (size_t i = 0; i < Windows().size(); ++i) {
        RunWindow& run = Windows()[i];
        const std::string number = std::to_string(i) + "-" + backend + ".png";
        const std::string path = folder + "/lumrtrun-window" + number;
        // A window that cannot be read is skipped together with its tooltip.
        if (!run.window || !WritePicture(run.window->hwnd, composed, path)) {
            std::printf("unread: window %zu\n", i);
            continue;
        }
        written.push_back(path);
        // A tooltip still up is shown too.
        Cy_TooltipWindow* tip = run.window->tooltipWindow;
        const std::string tipPath = folder + "/lumrtrun-tooltip" + number;
        if (tip && IsWindowVisible(tip->hwnd)) {
            if (WritePicture(tip->hwnd, composed, tipPath))
                written.push_back(tipPath);
            else
                std::printf("unread: tooltip of window %zu\n", i);
        }
    }
    return written;
}

// The pointer is borrowed: no reference is added, so it is good only until DestroyWindows unless
// the caller takes its own.
Cy_Window* RunWindowObject(int32_t number)
{
    RunWindow* run = Find(number);
    return run ? run->window : nullptr;
}

// The scene is a member of the window object and lives no longer than it does.
Cy_SceneGraph* RunWindowGraph(int32_t number)
{
    RunWindow* run = Find(number);
    return run ? &run->window->scene : nullptr;
}

// Embedded controls are unloaded while their windows still exist. A second call finds the entries
// cleared and skips them.
void DestroyWindows()
{
    UnloadWrappers();
    for (RunWindow& run : Windows()) {
        if (!run.window)
            continue;
        // A script or the user may have closed the window already, leaving the object but no live
        // handle.
        if (run.window->hwnd && IsWindow(run.window->hwnd))
            DestroyWindow(run.window->hwnd);
        // Released only after DestroyWindow, so the object is still there for the messages sent
        // during destruction.
        run.window->Release();
        run.window = nullptr;
    }
}

// Gives null once the main window has closed, even if others are open; the message loop then posts
// no duplicate-execution message.
HWND MainWindowHandle()
{
    for (RunWindow& run : Windows())
        if (run.window && run.window->mainWindow && run.window->hwnd && IsWindow(run.window->hwnd))
            return run.window->hwnd;
    return nullptr;
}

// Counts live handles, not table entries, since a closed window keeps its entry. The message loop
// ends the run when this falls back to 0 after a successful load.
int OpenWindowCount()
{
    int open = 0;
    for (RunWindow& run : Windows())
        open += run.window && run.window->hwnd && IsWindow(run.window->hwnd);
    return open;
}

}  // namespace lumrt::lumrtrun
