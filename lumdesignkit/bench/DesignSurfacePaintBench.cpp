// Repainting a form of 500 components (Buttons, Edits and Statics in a
// 25 x 20 grid) on the design surface, beside (a) the same form in a
// run-mode engine window and (b) a GtkLayout of 500 GtkButton, GtkEntry and
// GtkLabel widgets at the same places, drawn with gtk_widget_draw into a
// cairo image of the same size: the whole window, and a 200 x 100 dirty
// area. Our two windows repaint through the engine's paint road (the area
// invalidated, the window updated) on the headless back end, whose present
// is a copy into memory like GTK's cairo image. Rounds interleave the
// three sides, alternating the order; each round checks that every side
// drew (ink on the Button in the area) and, once, that the surface drew
// each Button and Static as the run-mode window did. Medians per repaint and their
// ratios are reported. GTK needs a display: run it under xvfb-run.
#include "Cy_BenchKit.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/Cy_PIDTypes.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using cy_bench::Samples;

constexpr int kColumns = 25;
constexpr int kRows = 20;
constexpr int kCellWidth = 40;
constexpr int kCellHeight = 25;
constexpr int kWidth = kColumns * kCellWidth;
constexpr int kHeight = kRows * kCellHeight;
// The design surface's margin with the rulers hidden.
constexpr int kZero = 10;
constexpr int kRounds = 31;
constexpr int kRepaintsPerRound = 5;
// The dirty area, in form pixels.
const Cy_Rect kArea(400, 200, 600, 300);

const char* KindOf(int index)
{
    static const char* const kinds[] = {"Button", "Edit", "Static"};
    return kinds[index % 3];
}

// Opaque backgrounds, so that every component covers its cell.
const char* const kBackgrounds[] = {"#3366cc", "#ffffff", "#eeeecc"};

std::string FormText()
{
    std::string text = "<FDL version=\"2.0\"><Form id=\"bench\" left=\"0\" top=\"0\" width=\"" +
                       std::to_string(kWidth) + "\" height=\"" + std::to_string(kHeight) +
                       "\" background=\"#ffffff\"><Layout>";
    for (int i = 0; i < kColumns * kRows; ++i) {
        const int x = i % kColumns * kCellWidth, y = i / kColumns * kCellHeight;
        text += std::string("<") + KindOf(i) + " id=\"c" + std::to_string(i) + "\" left=\"" + std::to_string(x) +
                "\" top=\"" + std::to_string(y) + "\" width=\"" + std::to_string(kCellWidth) + "\" height=\"" +
                std::to_string(kCellHeight) + "\" " + (i % 3 == 1 ? "value" : "text") + "=\"" + KindOf(i)[0] +
                std::to_string(i) + "\" background=\"" + kBackgrounds[i % 3] + "\"/>";
    }
    return text + "</Layout></Form></FDL>";
}

// The engine's process state of both of our sides.
struct Engine {
    Cy_PlatformGlobal* global = nullptr;
    plat::ModuleHandle widgets = nullptr;
};

bool StartEngine(Engine& engine)
{
    plat::headless::Reset();
    engine.global = new Cy_PlatformGlobal();
    engine.global->AddRef();
    if (engine.global->InitClassRegistry() != 0)
        return false;
    engine.widgets = plat::LoadModule("lumwidgets");
    return engine.widgets && engine.global->RegisterModuleClasses(engine.widgets) == 0;
}

// (a) The form in an ordinary engine window, as a frame shows it.
struct RunModeWindow {
    Cy_ObjectPtrT<Cy_FormBase> form;
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
    Cy_ObjectPtrT<Cy_Window> window;

    bool Build(Engine& engine, const std::string& text)
    {
        Cy_ClassObjectBase* formClass = engine.global->GetClassObjectManager().Find("Form");
        if (!formClass)
            return false;
        form = dynamic_cast<Cy_FormBase*>(formClass->CreateInstanceObject());
        if (!form)
            return false;
        form->SetPlatformGlobal(engine.global);
        form->SetUrl(Cy_XString("file:///tmp/bench.xfdl"));
        doc = new Cy_XmlDoc();
        if (!doc->LoadXML(text.c_str(), int(text.size())) || form->LoadUrl(doc.Get(), nullptr, 0) != 0)
            return false;
        const Cy_Rect all(0, 0, kWidth, kHeight);
        if (form->CreateCanvas(nullptr, nullptr, nullptr, all, 0, form->GetCanvasCreateFlag()) != 0)
            return false;
        Cy_Canvas* root = form->GetComponentCanvas();
        (void)form->CreateChildCanvas(root, form.Get());
        window = new Cy_Window();
        window->AttachCanvas(root, 0);
        if (window->Create(WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr) != 1)
            return false;
        (void)form->RunOnCreated();
        form->Cy_Component::MovePosition(all);
        return true;
    }
    void TearDown()
    {
        if (window) {
            window->Destroy();
            window->DetachCanvas();
        }
        if (form)
            form->Destroy();
        window = nullptr;
        form = nullptr;
    }
};

// The design surface's host: a window to live in and the client rectangle
// the surface invalidates.
class BenchSurface : public Cy_PIDFormBase {
public:
    // Rulers hidden from the start: the form begins at the margin.
    BenchSurface() { m_bShowRuler = 0; }
    int GetHandledWndClientRect(Cy_Rect& out) override
    {
        out = Cy_Rect(0, 0, kWidth + kZero, kHeight + kZero);
        return 1;
    }
};

struct SurfaceWindow {
    HWND host = nullptr;
    Cy_ObjectPtrT<BenchSurface> surface;

    bool Build(Engine& engine, const std::string& text)
    {
        host = CreateWindowExW(0, u"STATIC", u"", WS_POPUP | WS_VISIBLE, 0, 0, kWidth + kZero, kHeight + kZero,
                               nullptr, nullptr, nullptr, nullptr);
        surface = new BenchSurface();
        surface->SetPlatformGlobal(engine.global);
        surface->SetUrl(Cy_XString("file:///tmp/bench.xfdl"));
        if (!host || surface->Init(host, CY_PIDLAYOUT_FORM, 0, 0, kWidth + kZero, kHeight + kZero, 0, 0, 0, 0) != 1)
            return false;
        Cy_Buffer buffer(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
        if (surface->LoadFDL(buffer) != 1)
            return false;
        surface->SetZoom(100);
        return surface->GetFormBaseWnd() != nullptr;
    }
    Cy_Window* Window() const { return surface->GetFormBaseWnd(); }
    void TearDown()
    {
        if (surface)
            surface->Destroy();
        surface = nullptr;
        if (host)
            DestroyWindow(host);
    }
};

void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// One repaint of the rectangle (window pixels, or the whole window when
// null) through the paint road.
void Repaint(Cy_Window* window, const Cy_Rect* rect)
{
    window->InvalidateRect(rect, 1);
    window->UpdateWindow();
    Pump();
}

// (b) GTK's widgets on a layout inside an offscreen window.
struct GtkSide {
    GtkWidget* window = nullptr;
    GtkWidget* layout = nullptr;
    cairo_surface_t* image = nullptr;

    void Build()
    {
        window = gtk_offscreen_window_new();
        layout = gtk_layout_new(nullptr, nullptr);
        gtk_widget_set_size_request(layout, kWidth, kHeight);
        for (int i = 0; i < kColumns * kRows; ++i) {
            const std::string text = std::string(1, KindOf(i)[0]) + std::to_string(i);
            GtkWidget* widget = nullptr;
            if (i % 3 == 0) {
                widget = gtk_button_new_with_label(text.c_str());
            } else if (i % 3 == 1) {
                widget = gtk_entry_new();
                gtk_entry_set_text(GTK_ENTRY(widget), text.c_str());
                gtk_entry_set_width_chars(GTK_ENTRY(widget), 1);
            } else {
                widget = gtk_label_new(text.c_str());
            }
            gtk_widget_set_size_request(widget, kCellWidth, kCellHeight);
            gtk_layout_put(GTK_LAYOUT(layout), widget, i % kColumns * kCellWidth, i / kColumns * kCellHeight);
        }
        gtk_container_add(GTK_CONTAINER(window), layout);
        gtk_widget_show_all(window);
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    }
    void Draw(const Cy_Rect* rect)
    {
        cairo_t* cr = cairo_create(image);
        if (rect) {
            cairo_rectangle(cr, rect->left, rect->top, double(rect->Width()), double(rect->Height()));
            cairo_clip(cr);
        }
        gtk_widget_draw(layout, cr);
        cairo_destroy(cr);
        cairo_surface_flush(image);
    }
    // Pixels of the rectangle that differ from its first pixel.
    int Ink(const Cy_Rect& rect) const
    {
        const unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        const uint32_t first = *reinterpret_cast<const uint32_t*>(data + rect.top * stride + rect.left * 4);
        int ink = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                ink += *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) != first;
        return ink;
    }
    void TearDown()
    {
        if (image)
            cairo_surface_destroy(image);
        if (window)
            gtk_widget_destroy(window);
    }
};

plat::headless::Image Shot(HWND hwnd)
{
    plat::headless::Image image;
    if (!plat::headless::GetWindowImage(hwnd, &image))
        cy_bench::Fail("window image");
    return image;
}

uint32_t PixelOf(const plat::headless::Image& image, int x, int y)
{
    const uint8_t* p = &image.bgra[(size_t(y) * image.width + x) * 4];
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
}

// The pixels of the rectangle in the Button's blue.
int Ink(const plat::headless::Image& image, const Cy_Rect& rect, int dx, int dy)
{
    int ink = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            ink += PixelOf(image, x + dx, y + dy) == 0x3366CCu;
    return ink;
}

// The surface draws each Button and Static as the run-mode window does:
// the same pixels inside every cell, moved by the zero position.
void CheckSamePixels(HWND runMode, HWND design)
{
    const plat::headless::Image reference = Shot(runMode), ours = Shot(design);
    if (const char* folder = std::getenv("LUM_SURFACE_BENCH_SAVE")) {
        (void)plat::headless::SaveWindowPng(runMode, std::string(folder) + "/run-mode.png");
        (void)plat::headless::SaveWindowPng(design, std::string(folder) + "/surface.png");
    }
    for (int i = 0; i < kColumns * kRows; ++i) {
        // A run-mode Edit shows its editor, a design-mode one its design look.
        if (i % 3 == 1)
            continue;
        const int x0 = i % kColumns * kCellWidth, y0 = i / kColumns * kCellHeight;
        for (int y = y0; y < y0 + kCellHeight; ++y)
            for (int x = x0; x < x0 + kCellWidth; ++x)
                if (PixelOf(reference, x, y) != PixelOf(ours, x + kZero, y + kZero))
                    cy_bench::Fail("the surface drew a component otherwise than the run-mode window", i);
    }
}

// The cell of the first Button inside the dirty area.
Cy_Rect ButtonInArea()
{
    const int column = kArea.left / kCellWidth, row = kArea.top / kCellHeight;
    int index = row * kColumns + column;
    while (index % 3 != 0)
        ++index;
    const int x = index % kColumns * kCellWidth, y = index / kColumns * kCellHeight;
    return Cy_Rect(x, y, x + kCellWidth, y + kCellHeight);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "design surface bench: no display (run it under xvfb-run)\n");
        return 2;
    }
    Engine engine;
    if (!StartEngine(engine))
        cy_bench::Fail("engine set-up");
    const std::string text = FormText();

    RunModeWindow runMode;
    if (!runMode.Build(engine, text))
        cy_bench::Fail("run-mode window");
    Cy_PlatformApp::SetDesignMode(1);
    engine.global->SetDesignMode(1);
    SurfaceWindow design;
    if (!design.Build(engine, text))
        cy_bench::Fail("design surface");
    GtkSide gtk;
    gtk.Build();

    Repaint(runMode.window.Get(), nullptr);
    Repaint(design.Window(), nullptr);
    CheckSamePixels(runMode.window->GetWindowHandle(), design.Window()->GetWindowHandle());

    const Cy_Rect button = ButtonInArea();
    Cy_Rect designArea = kArea;
    designArea.Offset(kZero, kZero);
    struct Case {
        const char* name;
        const Cy_Rect* ours;
        const Cy_Rect* runMode;
        const Cy_Rect* gtk;
    };
    const Case cases[] = {{"whole window", nullptr, nullptr, nullptr}, {"200 x 100 area", &designArea, &kArea, &kArea}};
    for (const Case& c : cases) {
        Samples surface, engineWindow, widgets;
        for (int round = 0; round < kRounds; ++round) {
            auto ours = [&] {
                surface.values.push_back(cy_bench::Millis([&] {
                    for (int i = 0; i < kRepaintsPerRound; ++i)
                        Repaint(design.Window(), c.ours);
                }) / kRepaintsPerRound);
                if (Ink(Shot(design.Window()->GetWindowHandle()), button, kZero, kZero) == 0)
                    cy_bench::Fail("the surface drew no Button", round);
            };
            auto theirs = [&] {
                Cy_PlatformApp::SetDesignMode(0);
                engineWindow.values.push_back(cy_bench::Millis([&] {
                    for (int i = 0; i < kRepaintsPerRound; ++i)
                        Repaint(runMode.window.Get(), c.runMode);
                }) / kRepaintsPerRound);
                Cy_PlatformApp::SetDesignMode(1);
                if (Ink(Shot(runMode.window->GetWindowHandle()), button, 0, 0) == 0)
                    cy_bench::Fail("the run-mode window drew no Button", round);
            };
            auto peer = [&] {
                widgets.values.push_back(cy_bench::Millis([&] {
                    for (int i = 0; i < kRepaintsPerRound; ++i)
                        gtk.Draw(c.gtk);
                }) / kRepaintsPerRound);
                if (gtk.Ink(button) == 0)
                    cy_bench::Fail("GTK drew no button", round);
            };
            if (round % 2) {
                ours();
                theirs();
                peer();
            } else {
                peer();
                theirs();
                ours();
            }
        }
        std::printf("%s: surface %.3f ms, run-mode window %.3f ms, GtkLayout %.3f ms; "
                    "surface / run-mode %.2f, surface / GTK %.2f\n",
                    c.name, surface.Median(), engineWindow.Median(), widgets.Median(),
                    surface.Median() / engineWindow.Median(), surface.Median() / widgets.Median());
    }

    gtk.TearDown();
    design.TearDown();
    Cy_PlatformApp::ClearDesignMode();
    runMode.TearDown();
    engine.global->Close();
    engine.global->Release();
    plat::FreeModule(engine.widgets);
    return 0;
}
