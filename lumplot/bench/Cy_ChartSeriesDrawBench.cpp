// The cost of drawing series: one line series of 100,000 rows (no point
// shape, no data-text font) on a 1000 x 400 plot, beside Cairo stroking
// the same 100,000-point polyline at width 1 without antialiasing; a bar
// series of 1,000 rows with circles and labels; and the heap one
// registered hit item holds (100,000 registered into a table of their
// own, glibc's mallinfo2 in use after less before).
//
//   line, first   the series' first drawing: its styles, every row's
//                 paint set, the polyline, the 100,000 hit items made
//   line, again   the next repaint, as the series' client drawing does
//                 it: the series' items dropped, then drawn once more
//   replaced      drawn once more without the drop: every hit item
//                 registered again under its identifier
//   cairo         the polyline of the same points stroked by Cairo
//   painter       the same points stroked by the painter alone (a path,
//                 a pen of width 1 without antialiasing), as the line
//                 series strokes them
//   bars          the bar series drawn (bars, circles, labels)
//
// Before any time counts each side is checked once: the line covers
// pixels in every tenth of the plot and about as much ink as Cairo's, the
// hit table holds one item a row, the bars cover the plot's lower half.
// The sides run interleaved, round by round; printed are min and median
// milliseconds and the ratio to Cairo.
//
//   lumplot_series_draw_bench [rounds]
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Hit/ChartHitState.h"
#include "lumplot/Series/BarSeriesPainter.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"
#include "lumplot/Series/LineSeriesPainter.h"
#include "lumplot/Series/SeriesStyleSet.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdata/Cy_Dataset.h"

#include <cairo.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kLineRows = 100000, kBarRows = 1000, kWidth = 1000, kHeight = 400;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "check failed: %s\n", what);
    std::exit(1);
}

double Value(int row)
{
    return 50 + 40 * std::sin(row * 0.001) + (row * 7919 % 13);
}

Cy_ObjectPtrT<Cy_NormalDataset> Rows(int count)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows(new Cy_NormalDataset);
    if (rows->AddColumn(Cy_XString("v"), CY_COLTYPE_FLOAT, 8, 0) < 0)
        Fail("column");
    for (int i = 0; i < count; ++i) {
        const int row = rows->AppendRow(CY_ROWTYPE_NORMAL);
        if (row < 0 || rows->SetColumn(row, 0, Cy_Variant(Value(i))) < 0)
            Fail("row");
    }
    return rows;
}

// A chart of one series over the rows, all of them shown, y from 0 to 110.
Cy_ObjectPtrT<Cy_Chart> MakeChart(const char* series, Cy_NormalDataset& rows)
{
    const std::string text =
        std::string(R"(<Chart id="c" left="0" top="0" width="1000" height="400" autofit="true"><Formats>)"
                    R"(<Format id="Default"><ChartAxis id="yaxis" rulermajorunit="10" rulermin="0" rulermax="110"/>)"
                    R"(<ChartAxis id="xaxis"/><ChartSeriesSet id="seriesset">)") +
        series + "</ChartSeriesSet></Format></Formats></Chart>";
    Cy_XmlDoc document;
    if (!document.LoadXML(text.c_str(), int(text.size())))
        Fail("parse");
    Cy_XmlNode root(document.GetRootNode());
    Cy_ObjectPtrT<Cy_Chart> chart(static_cast<Cy_Chart*>(Cy_Chart::GetClassObject()->CreateInstanceObject()));
    if (!chart || chart->RunOnCreate(nullptr, &root, nullptr, 0) != 0 || chart->RunOnCreated() != 0)
        Fail("build");
    Cy_Variant given;
    given.SetObject(&rows, 0);
    if (chart->SetProperty(Cy_XString("binddataset"), given) != 0 || !chart->GetSeriesSet() ||
        chart->GetSeriesSet()->GetSeriesCount() != 1)
        Fail("bind");
    return chart;
}

struct Target {
    Cy_ObjectPtrT<Cy_Painter> painter = new Cy_Painter;
    Target()
    {
        if (painter->GetWindowImageBitmap().Init(kWidth, kHeight) != 1)
            Fail("bitmap");
    }
    void Clear()
    {
        const Cy_Rect all(0, 0, kWidth, kHeight);
        (void)painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(255, 255, 255, 255), 0);
    }
    // Coverage of anything not white, summed as ink, and the tenths of the
    // plot's width that hold any.
    double Ink(int& tenths) const
    {
        const uint32_t* pixels = painter->GetWindowImageBitmap().GetPixels();
        double ink = 0;
        bool seen[10] = {};
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const double cover = (255 - double(pixels[y * kWidth + x] >> 16 & 0xFF)) / 255.0;
                ink += cover;
                seen[x * 10 / kWidth] |= cover > 0;
            }
        tenths = int(std::count(std::begin(seen), std::end(seen), true));
        return ink;
    }
};

// The series drawn as its client drawing draws its items.
template <class Painter>
void DrawSeries(Painter& painter, Cy_ChartSeries& series, Target& target)
{
    SeriesStyleSet styles;
    (void)series.ResolveSeriesStyles(&styles);
    if (painter.Draw(target.painter.Get(), Cy_Rect(0, 0, kWidth, kHeight), &styles) != 1)
        Fail("draw");
    Cy_ChartSeries::ReleaseSeriesStyles(styles);
}

struct CairoLine {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    std::vector<std::pair<double, double>> points;
    explicit CairoLine(const std::vector<std::pair<double, double>>& p) : points(p) {}
    ~CairoLine() { cairo_surface_destroy(surface); }
    void Draw()
    {
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgb(cr, 0, 0, 1);
        cairo_move_to(cr, points[0].first + 0.5, points[0].second + 0.5);
        for (size_t i = 1; i < points.size(); ++i)
            cairo_line_to(cr, points[i].first + 0.5, points[i].second + 0.5);
        cairo_stroke(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    double Ink() const
    {
        const uint8_t* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        double ink = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                ink += (255 - double(reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 16 & 0xFF)) / 255.0;
        return ink;
    }
};

// The polyline through the painter, as the line series strokes its rows.
struct PainterLine {
    Cy_ObjectPtrT<Cy_PainterPath> path = new Cy_PainterPath;
    Cy_Pen pen{Cy_Colorref(0, 0, 255, 255)};
    explicit PainterLine(const std::vector<std::pair<double, double>>& points)
    {
        pen.SetAntiAliasing(0);
        for (const auto& [x, y] : points)
            path->AddPoint(x, y);
    }
    void Draw(Target& target) { target.painter->DrawPath(pen, *path, 0); }
};

template <class F>
double Millis(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Samples {
    std::vector<double> values;
    double Min() const { return *std::min_element(values.begin(), values.end()); }
    double Median() const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

void Print(const char* name, const Samples& s, const Samples* cairo)
{
    std::printf("  %-12s min %8.2f ms  median %8.2f ms", name, s.Min(), s.Median());
    if (cairo)
        std::printf("  (%.2fx cairo's median)", s.Median() / cairo->Median());
    std::printf("\n");
}

size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    Cy_ObjectPtrT<Cy_NormalDataset> lineRows = Rows(kLineRows);
    Cy_ObjectPtrT<Cy_NormalDataset> barRows = Rows(kBarRows);
    Cy_ObjectPtrT<Cy_Chart> lineChart =
        MakeChart(R"(<ChartSeries id="l" type="line" data="bind:v" strokepen="1px solid #0000ff"/>)", *lineRows);
    Cy_ObjectPtrT<Cy_Chart> barChart = MakeChart(
        R"(<ChartSeries id="b" type="bar" data="bind:v" strokepen="1px solid #000000" fillbrush="#4a90d9")"
        R"( pointshape="circle" pointsize="7" pointfillbrush="#ff8000" datatextfont="8 DejaVu Sans"/>)",
        *barRows);
    Cy_ChartSeries& line = *lineChart->GetSeriesSet()->GetSeries(0);
    Cy_ChartSeries& bars = *barChart->GetSeriesSet()->GetSeries(0);
    LineSeriesPainter linePainter(&line);
    BarSeriesPainter barPainter(&bars);

    // The polyline Cairo gets: the painter's positions.
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < kLineRows; ++i)
        points.emplace_back(std::round((i + 0.5) * kWidth / double(kLineRows)),
                            std::round(kHeight - Value(i) * kHeight / 110.0));
    CairoLine cairo(points);
    PainterLine alone(points);

    // The checks, once.
    Target target;
    target.Clear();
    DrawSeries(linePainter, line, target);
    int tenths = 0;
    const double ink = target.Ink(tenths);
    cairo.Draw();
    const double cairoInk = cairo.Ink();
    const ChartHitState& state = lineChart->GetHitState();
    if (tenths != 10 || !state.table || state.table->Count() != kLineRows)
        Fail("line drawing");
    if (ink < cairoInk * 0.5 || ink > cairoInk * 2)
        Fail("line ink against cairo's");
    DrawSeries(linePainter, line, target);
    if (state.table->Count() != kLineRows)
        Fail("line drawn again");
    target.Clear();
    alone.Draw(target);
    if (std::abs(target.Ink(tenths) - ink) > 1 || tenths != 10)
        Fail("the painter's polyline against the series' line");
    Target barTarget;
    barTarget.Clear();
    DrawSeries(barPainter, bars, barTarget);
    (void)barTarget.Ink(tenths);
    if (tenths != 10 || barChart->GetHitState().table->Count() != kBarRows)
        Fail("bar drawing");

    Samples first, again, replaced, theirs, painter, bar;
    for (int round = 0; round < rounds; ++round) {
        // A fresh chart state for the first drawing: no hit table yet.
        lineChart->GetHitState().table.reset();
        target.Clear();
        first.values.push_back(Millis([&] { DrawSeries(linePainter, line, target); }));
        theirs.values.push_back(Millis([&] { cairo.Draw(); }));
        target.Clear();
        painter.values.push_back(Millis([&] { alone.Draw(target); }));
        target.Clear();
        again.values.push_back(Millis([&] {
            ForgetSeriesHitItems(lineChart->GetHitState(), 0);
            DrawSeries(linePainter, line, target);
        }));
        target.Clear();
        replaced.values.push_back(Millis([&] { DrawSeries(linePainter, line, target); }));
        barTarget.Clear();
        bar.values.push_back(Millis([&] { DrawSeries(barPainter, bars, barTarget); }));
    }
    std::printf("a line of %d rows on %d x %d (ink %.0f, cairo's %.0f); %d bars with circles and labels; %d rounds\n",
                kLineRows, kWidth, kHeight, ink, cairoInk, kBarRows, rounds);
    Print("line, first", first, &theirs);
    Print("line, again", again, &theirs);
    Print("replaced", replaced, &theirs);
    Print("cairo", theirs, nullptr);
    Print("painter", painter, &theirs);
    Print("bars", bar, nullptr);

    // One item alone, registered into a table of its own.
    {
        ChartHitState lone;
        const size_t start = HeapInUse();
        for (int i = 0; i < kLineRows; ++i) {
            const Cy_Rect marker(i, 0, i + 20, 20);
            (void)RegisterHitItem(lone, MakePointShapeHitItem(12.5, 0, i, marker));
        }
        std::printf("  heap per registered hit item: %zu bytes\n", (HeapInUse() - start) / kLineRows);
    }
    return 0;
}
