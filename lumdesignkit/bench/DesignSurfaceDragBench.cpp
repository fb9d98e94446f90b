// Dragging a selection of 500 components on the design surface (Buttons,
// Edits and Statics in a 25 x 20 grid, all selected, grid snapping on),
// beside a GtkLayout of 500 GtkButton, GtkEntry and GtkLabel widgets moved
// by the same offsets with gtk_layout_move and drawn with gtk_widget_draw
// into a cairo image of the window's size. A drag is 100 mouse moves (each
// snaps, draws the ghosts and presents the repainted window on the
// headless back end, whose present is a copy into memory like GTK's cairo
// image) and the release (one OnUpdateProperty, 500 positions written).
// Rounds interleave the two sides, alternating the order, and drag there
// and back; each checks that every component moved by the same offset and
// that the host heard of the release once, and GTK's widgets where they
// were put. Medians per move, per whole drag and for the release are
// reported, the release beside GTK's last step. GTK needs a display: run
// it under xvfb-run.
#include "Cy_BenchKit.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using cy_bench::Samples;

constexpr int kColumns = 25;
constexpr int kRows = 20;
constexpr int kCount = kColumns * kRows;
constexpr int kCellWidth = 40;
constexpr int kCellHeight = 25;
constexpr int kWidth = kColumns * kCellWidth + 120;
constexpr int kHeight = kRows * kCellHeight + 80;
constexpr int kZero = 10;  // the surface's margin, rulers hidden
constexpr int kMoves = 100;
constexpr int kRounds = 11;

const char* KindOf(int index)
{
    static const char* const kinds[] = {"Button", "Edit", "Static"};
    return kinds[index % 3];
}

std::string FormText()
{
    std::string text = "<FDL version=\"2.0\"><Form id=\"drag\" left=\"0\" top=\"0\" width=\"" +
                       std::to_string(kWidth - kZero) + "\" height=\"" + std::to_string(kHeight - kZero) +
                       "\" background=\"#ffffff\"><Layout>";
    static const char* const backgrounds[] = {"#3366cc", "#ffffff", "#eeeecc"};
    for (int i = 0; i < kCount; ++i) {
        const int x = i % kColumns * kCellWidth, y = i / kColumns * kCellHeight;
        text += std::string("<") + KindOf(i) + " id=\"c" + std::to_string(i) + "\" left=\"" + std::to_string(x) +
                "\" top=\"" + std::to_string(y) + "\" width=\"" + std::to_string(kCellWidth) + "\" height=\"" +
                std::to_string(kCellHeight) + "\" background=\"" + backgrounds[i % 3] + "\"/>";
    }
    return text + "</Layout></Form></FDL>";
}

// The offset of move k (1 ... kMoves) of a drag, outward or back.
Cy_Point OffsetAt(int k, int back) { return back ? Cy_Point(-k, -k / 2) : Cy_Point(k, k / 2); }

void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The host: the client rectangle to invalidate, and a count of the
// release's property notes.
class DragSurface : public Cy_PIDFormBase {
public:
    DragSurface() { m_bShowRuler = 0; }
    int GetHandledWndClientRect(Cy_Rect& out) override
    {
        out = Cy_Rect(0, 0, kWidth, kHeight);
        return 1;
    }
    long OnUpdateProperty(Cy_XString, Cy_XString) override
    {
        ++updates;
        return 0;
    }
    int updates = 0;
};

struct OurSide {
    Cy_PlatformGlobal* global = nullptr;
    plat::ModuleHandle widgets = nullptr;
    HWND host = nullptr;
    Cy_ObjectPtrT<DragSurface> surface;
    std::vector<Cy_Object*> components;

    void Build()
    {
        plat::headless::Reset();
        global = new Cy_PlatformGlobal();
        global->AddRef();
        widgets = plat::LoadModule("lumwidgets");
        if (global->InitClassRegistry() != 0 || !widgets || global->RegisterModuleClasses(widgets) != 0)
            cy_bench::Fail("engine set-up");
        Cy_PlatformApp::SetDesignMode(1);
        global->SetDesignMode(1);
        host = CreateWindowExW(0, u"STATIC", u"", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, nullptr,
                               nullptr, nullptr);
        surface = new DragSurface();
        surface->SetPlatformGlobal(global);
        surface->SetUrl(Cy_XString("file:///tmp/drag.xfdl"));
        if (!host || surface->Init(host, CY_PIDLAYOUT_FORM, 0, 0, kWidth, kHeight, 0, 0, 0, 0) != 1)
            cy_bench::Fail("design surface");
        const std::string text = FormText();
        Cy_Buffer buffer(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
        if (surface->LoadFDL(buffer) != 1)
            cy_bench::Fail("form");
        surface->SetZoom(100);
        surface->EnableMagnetic(1);
        surface->EnableGridMagnetic(1);
        for (int i = 0; i < kCount; ++i) {
            Cy_Object* component = surface->GetComponentObject(Cy_XString(("c" + std::to_string(i)).c_str()));
            if (!component || surface->AddTracker(CYTRCK_COMPONENT, nullptr, component, i > 0) != 1)
                cy_bench::Fail("selection", i);
            components.push_back(component);
        }
        Present();
    }
    void Present()
    {
        surface->GetFormBaseWnd()->UpdateWindow();
        Pump();
    }
    // The window point on the first component, where it lies now.
    Cy_Point Grip() const
    {
        const Cy_Rect r = Cy_PIDFormBase::GetRect(components[0]);
        return Cy_Point(r.left + kZero + 20, r.top + kZero + 12);
    }
    void Press(Cy_Point at) { (void)surface->OnFormLButtonDown(at, 0); }
    void Move(Cy_Point at)
    {
        (void)surface->OnFormMouseMove(at, 0);
        Present();
    }
    void Release(Cy_Point at)
    {
        surface->updates = 0;
        (void)surface->OnFormLButtonUp(at, 0);
        Present();
    }
    // Every component moved by one offset, and the host heard once.
    void Check(const std::vector<Cy_Rect>& before, int round)
    {
        if (surface->updates != 1)
            cy_bench::Fail("one OnUpdateProperty for the release", round);
        const Cy_Rect first = Cy_PIDFormBase::GetRect(components[0]);
        const int dx = first.left - before[0].left, dy = first.top - before[0].top;
        if (dx == 0 || std::abs(dx) > kMoves + 8)
            cy_bench::Fail("the release's offset", round);
        for (int i = 0; i < kCount; ++i) {
            Cy_Rect expected = before[size_t(i)];
            expected.Offset(dx, dy);
            if (Cy_PIDFormBase::GetRect(components[size_t(i)]) != expected)
                cy_bench::Fail("a component left behind", i);
        }
    }
    std::vector<Cy_Rect> Rects() const
    {
        std::vector<Cy_Rect> out;
        for (Cy_Object* component : components)
            out.push_back(Cy_PIDFormBase::GetRect(component));
        return out;
    }
    void TearDown()
    {
        surface->Destroy();
        surface = nullptr;
        DestroyWindow(host);
        Cy_PlatformApp::ClearDesignMode();
        global->Close();
        global->Release();
        plat::FreeModule(widgets);
    }
};

struct GtkSide {
    GtkWidget* window = nullptr;
    GtkWidget* layout = nullptr;
    cairo_surface_t* image = nullptr;
    std::vector<GtkWidget*> children;
    std::vector<Cy_Point> places;

    void Build()
    {
        window = gtk_offscreen_window_new();
        layout = gtk_layout_new(nullptr, nullptr);
        gtk_widget_set_size_request(layout, kWidth, kHeight);
        for (int i = 0; i < kCount; ++i) {
            const std::string text = std::string(1, KindOf(i)[0]) + std::to_string(i);
            GtkWidget* widget = i % 3 == 0   ? gtk_button_new_with_label(text.c_str())
                                : i % 3 == 1 ? gtk_entry_new()
                                             : gtk_label_new(text.c_str());
            if (i % 3 == 1)
                gtk_entry_set_width_chars(GTK_ENTRY(widget), 1);
            gtk_widget_set_size_request(widget, kCellWidth, kCellHeight);
            const Cy_Point at(kZero + i % kColumns * kCellWidth, kZero + i / kColumns * kCellHeight);
            gtk_layout_put(GTK_LAYOUT(layout), widget, at.x, at.y);
            children.push_back(widget);
            places.push_back(at);
        }
        gtk_container_add(GTK_CONTAINER(window), layout);
        gtk_widget_show_all(window);
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    }
    // Every widget at its place plus the offset, then one draw.
    void Step(Cy_Point offset)
    {
        for (size_t i = 0; i < children.size(); ++i)
            gtk_layout_move(GTK_LAYOUT(layout), children[i], places[i].x + offset.x, places[i].y + offset.y);
        // The layout pass a frame runs before it draws.
        gtk_container_check_resize(GTK_CONTAINER(window));
        cairo_t* cr = cairo_create(image);
        gtk_widget_draw(layout, cr);
        cairo_destroy(cr);
        cairo_surface_flush(image);
    }
    void Settle(Cy_Point offset)
    {
        for (Cy_Point& place : places)
            place = Cy_Point(place.x + offset.x, place.y + offset.y);
    }
    void Check(int round) const
    {
        for (size_t i = 0; i < children.size(); i += 97) {
            int x = 0, y = 0;
            gtk_container_child_get(GTK_CONTAINER(layout), children[i], "x", &x, "y", &y, nullptr);
            if (x != places[i].x || y != places[i].y)
                cy_bench::Fail("a GTK widget left behind", round);
        }
    }
    void TearDown()
    {
        cairo_surface_destroy(image);
        gtk_widget_destroy(window);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "design surface drag bench: no display (run it under xvfb-run)\n");
        return 2;
    }
    OurSide ours;
    ours.Build();
    GtkSide gtk;
    gtk.Build();

    Samples ourMove, ourDrag, ourRelease, gtkMove, gtkDrag, gtkLast;
    for (int round = 0; round < kRounds; ++round) {
        const int back = round % 2;
        auto surfaceDrag = [&] {
            const std::vector<Cy_Rect> before = ours.Rects();
            const Cy_Point grip = ours.Grip();
            ours.Press(grip);
            Cy_Point at = grip;
            const double drag = cy_bench::Millis([&] {
                for (int k = 1; k <= kMoves; ++k) {
                    const Cy_Point offset = OffsetAt(k, back);
                    at = Cy_Point(grip.x + offset.x, grip.y + offset.y);
                    ours.Move(at);
                }
            });
            ourDrag.values.push_back(drag);
            ourMove.values.push_back(drag / kMoves);
            ourRelease.values.push_back(cy_bench::Millis([&] { ours.Release(at); }));
            ours.Check(before, round);
        };
        auto gtkDragOnce = [&] {
            const double drag = cy_bench::Millis([&] {
                for (int k = 1; k < kMoves; ++k)
                    gtk.Step(OffsetAt(k, back));
            });
            const double last = cy_bench::Millis([&] { gtk.Step(OffsetAt(kMoves, back)); });
            gtkDrag.values.push_back(drag + last);
            gtkMove.values.push_back((drag + last) / kMoves);
            gtkLast.values.push_back(last);
            gtk.Settle(OffsetAt(kMoves, back));
            gtk.Check(round);
        };
        if (round % 2) {
            surfaceDrag();
            gtkDragOnce();
        } else {
            gtkDragOnce();
            surfaceDrag();
        }
    }
    std::printf("drag of 500 selected components, %d moves: surface %.3f ms per move (%.1f ms the drag), "
                "GtkLayout %.3f ms per move (%.1f ms); surface / GTK %.2f\n",
                kMoves, ourMove.Median(), ourDrag.Median(), gtkMove.Median(), gtkDrag.Median(),
                ourDrag.Median() / gtkDrag.Median());
    std::printf("release: surface %.3f ms, GTK's last step %.3f ms; surface / GTK %.2f\n", ourRelease.Median(),
                gtkLast.Median(), ourRelease.Median() / gtkLast.Median());
    gtk.TearDown();
    ours.TearDown();
    return 0;
}
