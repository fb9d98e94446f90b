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
#include "../../lumcore/bench/BenchTiming_p.h"

#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/Calendar/Cy_DatePicker.h"
#include "lumwidgets/Calendar/Cy_DatePickerLayout.h"

#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using lum_bench::Samples;
using lum_bench::Time;

namespace {

constexpr int kRows = 10000;
constexpr int kWidth = 220, kHeight = 220;
constexpr uint32_t kPaper = 0xFFFFE0E0u;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "check failed: %s\n", what);
    std::exit(1);
}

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
        form->SetUrl(Cy_XString("http://host/app/month.xfdl"));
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
        calendar = dynamic_cast<Cy_Calendar*>(form->GetComponentObject(Cy_XString("month")));
        if (!calendar || !calendar->popupcalendar)
            Fail("the calendar");
        Bind(true);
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
        rows = dynamic_cast<Cy_NormalDataset*>(form->GetDatasetObject(Cy_XString("days")));
        if (!rows || rows->AddColumn(Cy_XString("day"), CY_COLTYPE_STRING, 8, 0) < 0 ||
            rows->AddColumn(Cy_XString("ink"), CY_COLTYPE_STRING, 9, 0) < 0 ||
            rows->AddColumn(Cy_XString("paper"), CY_COLTYPE_STRING, 9, 0) < 0)
            Fail("the dataset's columns");
        const std::vector<int32_t> days = ShuffledDays();
        for (int i = 0; i < kRows; ++i) {
            const int row = rows->AppendRow(0);
            if (row < 0 || rows->SetColumn(row, 0, Cy_Variant(Cy_XString(std::to_string(days[i]).c_str()))) < 0)
                Fail("a row");
            if (days[size_t(i)] % 7 == 0 && (rows->SetColumn(row, 1, Cy_Variant(Cy_XString("#ff00ff"))) < 0 ||
                                              rows->SetColumn(row, 2, Cy_Variant(Cy_XString("#ffe0e0"))) < 0))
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

    void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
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
    void PaintMonth()
    {
        calendar->Redraw(4);
        window->UpdateWindow();
        Pump();
    }

    // The pixel a little inside the top-left corner of a day's box.
    uint32_t DayCorner(int day)
    {
        Cy_DatePicker& picker = *calendar->popupcalendar;
        const cy_datepicker_layout::MonthGrid month = picker.GetMonthGrid(0);
        const int cell = day - 1 + month.firstWeekday;
        const Cy_Rect box = cy_datepicker_layout::DayBox(month, 1 + cell / 7, cell % 7);
        Cy_Rect client;
        (void)picker.GetClientRect(client, CY_COORD_ROOTWINDOW);
        plat::WindowPixels shown;
        if (!plat::ReadWindowPixels(window->GetWindowHandle(), &shown))
            Fail("read back");
        const int x = client.left + box.left + 2, y = client.top + box.top + 2;
        const uint8_t* p = &shown.bgra[(size_t(y) * shown.width + x) * 4];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }

    plat::ModuleHandle library = nullptr;
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_ObjectPtrT<Cy_ClassObject> formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
    Cy_ObjectPtrT<Cy_Window> window;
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
#ifdef LUM_FONT_TEST_CONFIG
    // The bundled fonts, as the tests draw with them.
    char resolved[PATH_MAX];
    setenv("FONTCONFIG_FILE", realpath(LUM_FONT_TEST_CONFIG, resolved) ? resolved : LUM_FONT_TEST_CONFIG, 1);
#endif
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    constexpr int kRuns = 20;  // of each operation per round
    Engine engine;
    Check(engine);

    Samples passed, painted, bare;
    int64_t sum = 0;
    for (int round = 0; round < rounds; ++round) {
        passed.seconds.push_back(Time([&] {
                                     for (int i = 0; i < kRuns; ++i)
                                         (void)ReadDateColumn(*engine.rows, sum);
                                 }) /
                                 kRuns);
        painted.seconds.push_back(Time([&] {
                                      for (int i = 0; i < kRuns; ++i)
                                          engine.PaintMonth();
                                  }) /
                                  kRuns);
        engine.Bind(false);
        bare.seconds.push_back(Time([&] {
                                   for (int i = 0; i < kRuns; ++i)
                                       engine.PaintMonth();
                               }) /
                               kRuns);
        engine.Bind(true);
    }
    if (sum <= 0)
        Fail("the passes read the dates");

    std::printf("\n%d rows; a month of %d x %d; %d rounds\n", kRows, 190, 200, rounds);
    std::printf("  %-44s %12s %12s %10s\n", "operation", "min us", "median us", "x pass");
    const auto row = [&](const char* label, const Samples& s) {
        std::printf("  %-44s %12.2f %12.2f %10.2f\n", label, s.Min() * 1e6, s.Median() * 1e6,
                    s.Median() / passed.Median());
    };
    row("pass: the date column read once", passed);
    row("month paint over the dataset (goal: 3x)", painted);
    row("month paint, no dataset", bare);
    return 0;
}
