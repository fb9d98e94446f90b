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
#include "FormBench.h"

#include "lumwidgets/List/Cy_Combo.h"
#include "lumwidgets/List/Cy_ListBox.h"

#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumdata/Cy_Dataset.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using lum_bench::Fail;
using lum_bench::FormBench;
using lum_bench::PerRun;
using lum_bench::Samples;

namespace {

constexpr int kRows = 10000;
constexpr int kItemHeight = 18;
constexpr int kBoxWidth = 240, kBoxHeight = 22 * kItemHeight;
constexpr int kWidth = 420, kHeight = 420;
constexpr int kComboRows = 20;
const Cy_Colorref kInk(0x1a, 0x20, 0x2c, 255);
constexpr unsigned kLeftMiddle = 0 | 1;  // the painter's flags for "left middle"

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

class Engine : public FormBench {
public:
    Engine()
        : FormBench(kDefinition, sizeof kDefinition - 1, "http://host/app/list.xfdl", kWidth, kHeight,
                    [](Cy_FormBase& built) { FillRows(built); })
    {
        box = Get<Cy_ListBox>("box");
        combo = Get<Cy_Combo>("combo");
        if (!box || !combo)
            Fail("the components");
        for (Cy_Component* component : {static_cast<Cy_Component*>(box), static_cast<Cy_Component*>(combo)})
            if (component->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString("dsRows"))) != 0)
                Fail("innerdataset");
        if (box->GetItemCount() != kRows || combo->SetProperty(Cy_XString("index"), Cy_Variant(int32_t(0))) != 0)
            Fail("the rows");
        PaintAll();
    }

    static void FillRows(Cy_FormBase& built)
    {
        auto* rows = dynamic_cast<Cy_NormalDataset*>(built.GetDatasetObject(Cy_XString("dsRows")));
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

    void PaintBox() { Repaint(*box); }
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
        const plat::WindowPixels shown = Shown();
        std::vector<uint32_t> pixels(size_t(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[size_t(y) * width + x] = PixelAt(shown, x, y);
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
    lum_bench::UseBundledFonts();
    const int rounds = lum_bench::Rounds(argc, argv);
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
        drawn.seconds.push_back(PerRun(kPaints, [&, i = 0]() mutable {
            direct.Draw((round * 131 + i++ * 17) % (kRows - 30));
        }));
        painted.seconds.push_back(PerRun(kPaints, [&] { engine.PaintBox(); }));
        scrolled.seconds.push_back(PerRun(kSteps, [&] { top = engine.Scroll(); }));
        opened.seconds.push_back(PerRun(kOpens, [&] { (void)engine.OpenCombo(); }));
    }
    if (top < 0)
        Fail("the walk left the rows");

    std::printf("\n%d rows; a list box of %d x %d (%d rows in view), a combo list of %d rows; %d rounds\n", kRows,
                kBoxWidth, kBoxHeight, kBoxHeight / kItemHeight, kComboRows, rounds);
    lum_bench::PrintHeader(40, "x direct");
    lum_bench::PrintRow(40, "direct: the painter draws the rows", drawn, drawn);
    lum_bench::PrintRow(40, "list box paint", painted, drawn);
    lum_bench::PrintRow(40, "list box line step and repaint", scrolled, drawn);
    lum_bench::PrintRow(40, "combo list open, paint, close", opened, drawn);
    return 0;
}
