// The cost of a month calendar over a large inner dataset: a "monthonly"
// calendar of March 2024 whose days a 10,000-row dataset colours, painted
// whole, beside one pass reading the dataset's date column, the least any
// painting that looks its days up must do.
//
// The form: the library loaded by name, a definition with a dataset of
// 10,000 (day, ink, paper) rows, one a day from 1 January 2000 in a fixed
// shuffled order, every seventh with a colour and a background, and a
// calendar of 190 x 200 in a 220 x 220 window of the headless window layer.
//
//   pass    every row's date cell read and taken as a date (the key the
//           month's days are matched by)
//   paint   the calendar asked to repaint and the window painting what
//           that invalidated, through the paint road into the back buffer
//   bare    the same paint with no dataset bound, for scale
//
// Before any time counts: the month's rows found in one pass are those a
// search of each day alone finds, the pass sees every row, and a coloured
// day paints on its row's background while an uncoloured one does not.
// The sides run interleaved, round by round. Printed: min and median per
// operation and the ratio of each to the pass; the goal for the paint is
// within 3x of it.
//
//   lumwidgets_calendar_bench [rounds]
#include "FormBench.h"

#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/Calendar/Cy_DatePicker.h"
#include "lumwidgets/Calendar/Cy_DatePickerLayout.h"

#include "lumbase/value/Cy_DateTime.h"
#include "lumdata/Cy_Dataset.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using lum_bench::Fail;
using lum_bench::FormBench;
using lum_bench::PerRun;
using lum_bench::Samples;

namespace {

constexpr int kRows = 10000;
constexpr int kWidth = 220, kHeight = 220;
constexpr uint32_t kPaper = 0xFFFFE0E0u;

constexpr char kDefinition[] =
    R"(<FDL version="2.0"><Form id="main"><Objects><Dataset id="days"/></Objects><Layout>)"
    R"(<Calendar id="month" left="10" top="10" width="190" height="200" type="monthonly" value="20240305")"
    R"( locale="en_US" border="1px solid #5a6470" background="#ffffff" datecolumn="day")"
    R"( textcolorcolumn="ink" backgroundcolumn="paper" style="daysize:26 26;)"
    R"( dayfont:antialias 10 DejaVu Sans; daycolor:#1a202c; popupbackground:#ffffff")"
    R"(/></Layout></Form></FDL>)";

// The days from 1 January 2000 as yyyymmdd, one a row, in an order that
// scatters each month's days over the whole dataset.
std::vector<int32_t> ShuffledDays()
{
    std::vector<int32_t> days(kRows);
    for (int i = 0; i < kRows; ++i) {
        Cy_DateTime day;
        day.SetDate(2000, 0, 1 + i);
        days[size_t(i)] = day.GetYear() * 10000 + (day.GetMonth() + 1) * 100 + day.GetDay();
    }
    uint32_t state = 12345;
    for (int i = kRows - 1; i > 0; --i) {
        state = state * 1103515245u + 12345u;
        std::swap(days[size_t(i)], days[size_t((state >> 8) % uint32_t(i + 1))]);
    }
    return days;
}

class Engine : public FormBench {
public:
    Engine()
        : FormBench(kDefinition, sizeof kDefinition - 1, "http://host/app/month.xfdl", kWidth, kHeight,
                    [](Cy_FormBase& built) { FillRows(built); })
    {
        rows = dynamic_cast<Cy_NormalDataset*>(form->GetDatasetObject(Cy_XString("days")));
        calendar = Get<Cy_Calendar>("month");
        if (!calendar || !calendar->popupcalendar)
            Fail("the calendar");
        Bind(true);
        PaintAll();
    }

    static void FillRows(Cy_FormBase& built)
    {
        auto* dataset = dynamic_cast<Cy_NormalDataset*>(built.GetDatasetObject(Cy_XString("days")));
        if (!dataset || dataset->AddColumn(Cy_XString("day"), CY_COLTYPE_STRING, 8, 0) < 0 ||
            dataset->AddColumn(Cy_XString("ink"), CY_COLTYPE_STRING, 9, 0) < 0 ||
            dataset->AddColumn(Cy_XString("paper"), CY_COLTYPE_STRING, 9, 0) < 0)
            Fail("the dataset's columns");
        const std::vector<int32_t> days = ShuffledDays();
        for (int i = 0; i < kRows; ++i) {
            const int row = dataset->AppendRow(0);
            if (row < 0 || dataset->SetColumn(row, 0, Cy_Variant(Cy_XString(std::to_string(days[i]).c_str()))) < 0)
                Fail("a row");
            if (days[size_t(i)] % 7 == 0 && (dataset->SetColumn(row, 1, Cy_Variant(Cy_XString("#ff00ff"))) < 0 ||
                                              dataset->SetColumn(row, 2, Cy_Variant(Cy_XString("#ffe0e0"))) < 0))
                Fail("a coloured row");
        }
    }

    void Bind(bool bound)
    {
        Cy_Variant source;
        if (bound)
            source = Cy_Variant(Cy_XString("days"));
        else
            source.SetNULL();
        if (calendar->SetProperty(Cy_XString("innerdataset"), source) != 0)
            Fail("innerdataset");
    }

    void PaintMonth() { Repaint(*calendar); }

    // The pixel a little inside the top-left corner of a day's box.
    uint32_t DayCorner(int day)
    {
        Cy_DatePicker& picker = *calendar->popupcalendar;
        const cy_datepicker_layout::MonthGrid month = picker.GetMonthGrid(0);
        const int cell = day - 1 + month.firstWeekday;
        const Cy_Rect box = cy_datepicker_layout::DayBox(month, 1 + cell / 7, cell % 7);
        Cy_Rect client;
        (void)picker.GetClientRect(client, CY_COORD_ROOTWINDOW);
        return PixelAt(Shown(), client.left + box.left + 2, client.top + box.top + 2);
    }

    Cy_NormalDataset* rows = nullptr;
    Cy_Calendar* calendar = nullptr;
};

// One pass over the date column: every cell read and taken as a date.
// Returns how many rows held a date and adds their keys to sum.
int ReadDateColumn(Cy_Dataset& rows, int64_t& sum)
{
    int dates = 0;
    for (int row = 0, count = rows.GetRowCount(); row < count; ++row) {
        Cy_Variant cell;
        if (rows.GetColumn(row, 0, cell) <= 0)
            continue;
        if (const Cy_DateTimePtr date = cell.ToDate()) {
            sum += date->GetYear() * 10000 + (date->GetMonth() + 1) * 100 + date->GetDay();
            ++dates;
        }
    }
    return dates;
}

void Check(Engine& engine)
{
    int64_t sum = 0;
    if (ReadDateColumn(*engine.rows, sum) != kRows || sum <= 0)
        Fail("the pass reads a date from every row");
    Cy_DatePicker& picker = *engine.calendar->popupcalendar;
    int found[32];
    picker.FindMonthRows(2024, 2, found);
    for (int day = 1; day <= 31; ++day)
        if (found[day] < 0 || found[day] != picker.FindDateRow(20240300 + day))
            Fail("the month's rows are those each day's own search finds");
    // 20240304 and 20240311 are multiples of 7, coloured; the 5th is not.
    engine.PaintMonth();
    if (engine.DayCorner(4) != kPaper || engine.DayCorner(11) != kPaper || engine.DayCorner(5) == kPaper)
        Fail("the coloured days paint on their rows' background");
}

}  // namespace

int main(int argc, char** argv)
{
    lum_bench::UseBundledFonts();
    const int rounds = lum_bench::Rounds(argc, argv);
    constexpr int kRuns = 20;  // of each operation per round
    Engine engine;
    Check(engine);

    Samples passed, painted, bare;
    int64_t sum = 0;
    for (int round = 0; round < rounds; ++round) {
        passed.seconds.push_back(PerRun(kRuns, [&] { (void)ReadDateColumn(*engine.rows, sum); }));
        painted.seconds.push_back(PerRun(kRuns, [&] { engine.PaintMonth(); }));
        engine.Bind(false);
        bare.seconds.push_back(PerRun(kRuns, [&] { engine.PaintMonth(); }));
        engine.Bind(true);
    }
    if (sum <= 0)
        Fail("the passes read the dates");

    std::printf("\n%d rows; a month of %d x %d; %d rounds\n", kRows, 190, 200, rounds);
    lum_bench::PrintHeader(44, "x pass");
    lum_bench::PrintRow(44, "pass: the date column read once", passed, passed);
    lum_bench::PrintRow(44, "month paint over the dataset (goal: 3x)", painted, passed);
    lum_bench::PrintRow(44, "month paint, no dataset", bare, passed);
    return 0;
}
