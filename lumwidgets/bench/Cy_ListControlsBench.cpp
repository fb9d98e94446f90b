// The cost of a long list on the screen: a list box over 10,000 rows
// painted whole and scrolled, and a combo over the same rows opening its
// drop-down list, each beside the painter drawing the same row texts
// directly.
//
// The form: the library loaded by name, a definition with a dataset of
// 10,000 (code, data) rows filled before the components take it, a list
// box of 240 x 396 (22 rows of 18 px, a vertical bar) and a combo of
// 160 x 22 whose list shows 20 rows of 18 px, in a 420 x 420 window of the
// headless window layer.
//
//   direct  the painter, on a back buffer of the list box's client size:
//           a white fill, then for each row in view its text in the list
//           box's font and colour, clipped to the row less the bar, the
//           way the list box lays it out
//   paint   the list box asked to repaint and the window painting what
//           that invalidated, through the paint road into the back buffer
//   scroll  one line step of the bar (ScrollDown) and that repaint; the
//           walk starts at the top again when it reaches the end
//   open    the combo's list opened (the dropdown method: placing the
//           popup over 10,000 rows, its width from every row's text in
//           every item state, its list's layout) and painted in its own
//           window, then closed
//
// Before any time counts each side is checked once: the direct drawing
// and the list box's client pixels agree on every pixel of the text
// column; after n line steps the row at the list's top is row n and the
// pixels agree again; the open combo shows all 10,000 rows in a list of 20
// rows' height and closes again. The sides run interleaved, round by
// round. Printed: min and median per operation and the ratio of each to
// the direct drawing of the same rows.
//
//   lumwidgets_list_bench [rounds]
#include "../../lumcore/bench/BenchTiming_p.h"

#include "lumwidgets/List/Cy_Combo.h"
#include "lumwidgets/List/Cy_ListBox.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using lum_bench::Samples;
using lum_bench::Time;

namespace {

constexpr int kRows = 10000;
constexpr int kItemHeight = 18;
constexpr int kBoxWidth = 240, kBoxHeight = 22 * kItemHeight;
constexpr int kWidth = 420, kHeight = 420;
constexpr int kComboRows = 20;
const Cy_Colorref kInk(0x1a, 0x20, 0x2c, 255);
constexpr unsigned kLeftMiddle = 0 | 1;  // the painter's flags for "left middle"


[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "check failed: %s\n", what);
    std::exit(1);
}

std::string RowText(int row)
{
    return "Item " + std::to_string(row) + " of the long list";
}

constexpr char kDefinition[] =
    R"(<FDL version="2.0"><Form id="main"><Objects><Dataset id="dsRows"/></Objects><Layout>)"
    R"(<ListBox id="box" left="0" top="0" width="240" height="396" border="0px none" padding="0")"
    R"( itemheight="18" itempadding="0" align="left middle" background="#ffffff" color="#1a202c")"
    R"( font="antialias 11 DejaVu Sans" codecolumn="code" datacolumn="data"/>)"
    R"(<Combo id="combo" left="256" top="0" width="160" height="22" itemheight="18" displayrowcount="20")"
    R"( color="#1a202c" font="antialias 11 DejaVu Sans" codecolumn="code" datacolumn="data"/>)"
    R"(</Layout></Form></FDL>)";

// --- the engine's side --------------------------------------------------------------------

class Engine {
public:
    Engine()
    {
        plat::headless::Reset();
        library = plat::LoadModule("lumwidgets");
        if (!library || global->InitClassRegistry() != 0 || global->RegisterModuleClasses(library) != 0)
            Fail("the library's classes");
        formClass->SetOwningManager(&global->GetClassObjectManager());
        form->SetPlatformGlobal(global.Get());
        form->SetClassObjectBase(formClass.Get());
        form->SetUrl(Cy_XString("http://host/app/list.xfdl"));
        doc = new Cy_XmlDoc();
        if (!doc->LoadXML(kDefinition, int(sizeof kDefinition - 1)) || form->LoadUrl(doc.Get(), nullptr, 0) != 0)
            Fail("form build");
        FillRows();
        const Cy_Rect all(0, 0, kWidth, kHeight);
        if (form->CreateCanvas(nullptr, nullptr, nullptr, all, 0,
                               form->GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT) != 0)
            Fail("form canvas");
        for (int i = 0; i < form->GetComponentObjectCount(); ++i) {
            auto* component = static_cast<Cy_Component*>(form->GetComponentObject(i));
            if (!component->CreateComponentCanvas(component, form->GetComponentCanvas(), form.Get()))
                Fail("component canvas");
        }
        (void)form->RunOnCreated();
        form->Cy_Component::MovePosition(all);
        window = new Cy_Window();
        window->AttachCanvas(form->GetComponentCanvas(), 0);
        if (window->Create(WS_VISIBLE | WS_POPUP, 0, 0, kWidth, kHeight, nullptr) != 1)
            Fail("window");
        box = dynamic_cast<Cy_ListBox*>(form->GetComponentObject(Cy_XString("box")));
        combo = dynamic_cast<Cy_Combo*>(form->GetComponentObject(Cy_XString("combo")));
        if (!box || !combo)
            Fail("the components");
        for (Cy_Component* component : {static_cast<Cy_Component*>(box), static_cast<Cy_Component*>(combo)})
            if (component->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString("dsRows"))) != 0)
                Fail("innerdataset");
        if (box->GetItemCount() != kRows || combo->SetProperty(Cy_XString("index"), Cy_Variant(int32_t(0))) != 0)
            Fail("the rows");
        PaintAll();
    }
    ~Engine()
    {
        window->Destroy();
        Pump();
        window->DetachCanvas();
        for (int i = form->GetComponentObjectCount() - 1; i >= 0; --i) {
            auto* component = static_cast<Cy_Component*>(form->GetComponentObject(i));
            (void)component->DestroyComponentCanvas(component);
        }
        (void)form->DestroyComponentCanvas(form.Get());
        form->Destroy();
        form = nullptr;
        global->Close();
        plat::headless::Reset();
        plat::FreeModule(library);
    }

    void FillRows()
    {
        auto* rows = dynamic_cast<Cy_NormalDataset*>(form->GetDatasetObject(Cy_XString("dsRows")));
        if (!rows || rows->AddColumn(Cy_XString("code"), CY_COLTYPE_STRING, 8, 0) < 0 ||
            rows->AddColumn(Cy_XString("data"), CY_COLTYPE_STRING, 40, 0) < 0)
            Fail("the dataset's columns");
        for (int i = 0; i < kRows; ++i) {
            const int row = rows->AppendRow(0);
            if (row < 0 || rows->SetColumn(row, 0, Cy_Variant(Cy_XString(std::to_string(i).c_str()))) < 0 ||
                rows->SetColumn(row, 1, Cy_Variant(Cy_XString(RowText(i).c_str()))) < 0)
                Fail("a row");
        }
    }

    // The application's loop, the window's own look at each message first.
    void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (window && msg.hwnd == window->GetWindowHandle() && window->WalkPreTranslateTree(msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    void PaintAll()
    {
        (void)form->GetComponentCanvas()->RedrawCanvas(4);
        window->UpdateWindow();
        Pump();
    }
    void PaintBox()
    {
        box->Redraw(4);
        window->UpdateWindow();
        Pump();
    }
    // One line down, from the top again past the end; the row now at the top.
    int Scroll()
    {
        if (box->ScrollDown() == 0) {
            while (box->ScrollUp() != 0) {
            }
        }
        window->UpdateWindow();
        Pump();
        return TopRow();
    }
    int TopRow() { return box->Pos2Index(Cy_Point(4, 1), 1); }

    // The combo's list opened, painted in its window and closed; 1 when it
    // opened. height, when given, takes the open list's height.
    int OpenCombo(int* height = nullptr)
    {
        Cy_Variant result;
        (void)combo->CallMethod(Cy_XString("dropdown"), nullptr, 0, result);
        const int opened = combo->IsDropped();
        if (Cy_Window* list = combo->GetPopup() ? combo->GetPopup()->GetInnerWindow() : nullptr) {
            list->UpdateWindow();
            Pump();
        }
        if (height && combo->GetPopup()) {
            Cy_Rect rect;
            (void)combo->GetPopup()->GetCanvasRect(rect, CY_COORD_SCREEN);
            *height = int(rect.Height());
        }
        (void)combo->CallMethod(Cy_XString("closeDropdown"), nullptr, 0, result);
        Pump();
        return opened;
    }

    // The list box's client area as the window shows it.
    std::vector<uint32_t> BoxPixels(int width, int height)
    {
        plat::WindowPixels shown;
        if (!plat::ReadWindowPixels(window->GetWindowHandle(), &shown))
            Fail("read back");
        std::vector<uint32_t> pixels(size_t(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const uint8_t* p = &shown.bgra[(size_t(y) * shown.width + x) * 4];
                pixels[size_t(y) * width + x] =
                    uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
            }
        return pixels;
    }

    Cy_VGFontInfo Font()
    {
        Cy_Variant value;
        (void)box->GetProperty(Cy_XString("font"), value);
        auto* font = dynamic_cast<Cy_Font*>(value.Deref().ToObject());
        if (!font)
            Fail("the list box's font");
        return font->GetFontInfo();
    }

    plat::ModuleHandle library = nullptr;
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_ObjectPtrT<Cy_ClassObject> formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
    Cy_ObjectPtrT<Cy_Window> window;
    Cy_ListBox* box = nullptr;
    Cy_Combo* combo = nullptr;
};

// --- the painter drawing the texts itself -----------------------------------------------------

class Direct {
public:
    Direct(const Cy_VGFontInfo& font, int textWidth) : m_font(font), m_textWidth(textWidth)
    {
        m_painter->AddRef();
        if (m_painter->GetWindowImageBitmap().Init(kBoxWidth, kBoxHeight) != 1)
            Fail("the painter's back buffer");
    }
    ~Direct() { m_painter->Release(); }

    // The rows from top on, as the list box lays them out.
    void Draw(int top)
    {
        const Cy_Rect all(0, 0, kBoxWidth, kBoxHeight);
        (void)m_painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(255, 255, 255, 255), 0);
        for (int row = top, y = 0; row < kRows && y < kBoxHeight; ++row, y += kItemHeight) {
            const Cy_Rect rect(0, y, m_textWidth, std::min(y + kItemHeight, kBoxHeight));
            m_painter->BeginClipping();
            m_painter->SetClippingRect(rect);
            m_painter->CyDrawText(m_font, kInk, rect, Cy_XString(RowText(row).c_str()), kLeftMiddle, 0, 0);
            m_painter->EndClipping();
        }
    }
    const uint32_t* Pixels() { return m_painter->GetWindowImageBitmap().GetPixels(); }

private:
    Cy_Painter* m_painter = new Cy_Painter();
    Cy_VGFontInfo m_font;
    int m_textWidth;
};

// --- checks -------------------------------------------------------------------------------

// The text column (the client less the bar) of both sides, pixel for pixel.
void CheckSame(Engine& engine, Direct& direct, int top, int textWidth, const char* what)
{
    direct.Draw(top);
    const std::vector<uint32_t> shown = engine.BoxPixels(kBoxWidth, kBoxHeight);
    int differing = 0;
    for (int y = 0; y < kBoxHeight; ++y)
        for (int x = 0; x < textWidth; ++x)
            differing += shown[size_t(y) * kBoxWidth + x] != direct.Pixels()[size_t(y) * kBoxWidth + x];
    if (differing) {
        std::fprintf(stderr, "%s: %d pixels differ from the direct drawing\n", what, differing);
        Fail(what);
    }
}

int TextWidth(Engine& engine)
{
    Cy_Size client;
    engine.box->canvas->GetClientSize(client);
    int barWidth = 0;
    Cy_Variant bar;
    (void)engine.box->GetProperty(Cy_XString("vscrollbar"), bar);
    if (auto* component = dynamic_cast<Cy_Component*>(bar.Deref().ToObject()); component && component->canvas)
        barWidth = int(component->canvas->GetCanvasRect().Width());
    return int(client.cx) - barWidth;
}

}  // namespace

int main(int argc, char** argv)
{
#ifdef LUM_FONT_TEST_CONFIG
    // The bundled fonts, as the tests draw with them.
    char resolved[PATH_MAX];
    setenv("FONTCONFIG_FILE", realpath(LUM_FONT_TEST_CONFIG, resolved) ? resolved : LUM_FONT_TEST_CONFIG, 1);
#endif
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    constexpr int kPaints = 50;   // whole-list paints per round
    constexpr int kSteps = 200;   // line steps per round
    constexpr int kOpens = 2;     // combo opens per round (each measures every row)
    Engine engine;
    const int textWidth = TextWidth(engine);
    Direct direct(engine.Font(), textWidth);

    CheckSame(engine, direct, 0, textWidth, "the first rows");
    for (int i = 1; i <= 37; ++i)
        if (engine.Scroll() != i)
            Fail("a line step moves the list one row");
    CheckSame(engine, direct, 37, textWidth, "the rows after 37 line steps");
    int listHeight = 0;
    if (engine.OpenCombo(&listHeight) != 1 || engine.combo->GetList()->GetItemCount() != kRows ||
        listHeight != kComboRows * kItemHeight || engine.combo->IsDropped() != 0)
        Fail("the combo opens over every row and closes");

    Samples drawn, painted, scrolled, opened;
    int top = engine.TopRow();
    for (int round = 0; round < rounds; ++round) {
        drawn.seconds.push_back(Time([&] {
                                    for (int i = 0; i < kPaints; ++i)
                                        direct.Draw((round * 131 + i * 17) % (kRows - 30));
                                }) /
                                kPaints);
        painted.seconds.push_back(Time([&] {
                                      for (int i = 0; i < kPaints; ++i)
                                          engine.PaintBox();
                                  }) /
                                  kPaints);
        scrolled.seconds.push_back(Time([&] {
                                       for (int i = 0; i < kSteps; ++i)
                                           top = engine.Scroll();
                                   }) /
                                   kSteps);
        opened.seconds.push_back(Time([&] {
                                     for (int i = 0; i < kOpens; ++i)
                                         (void)engine.OpenCombo();
                                 }) /
                                 kOpens);
    }
    if (top < 0)
        Fail("the walk left the rows");

    std::printf("\n%d rows; a list box of %d x %d (%d rows in view), a combo list of %d rows; %d rounds\n", kRows,
                kBoxWidth, kBoxHeight, kBoxHeight / kItemHeight, kComboRows, rounds);
    std::printf("  %-40s %12s %12s %10s\n", "operation", "min us", "median us", "x direct");
    const auto row = [&](const char* label, const Samples& s) {
        std::printf("  %-40s %12.2f %12.2f %10.2f\n", label, s.Min() * 1e6, s.Median() * 1e6,
                    s.Median() / drawn.Median());
    };
    row("direct: the painter draws the rows", drawn);
    row("list box paint", painted);
    row("list box line step and repaint", scrolled);
    row("combo list open, paint, close", opened);
    return 0;
}
