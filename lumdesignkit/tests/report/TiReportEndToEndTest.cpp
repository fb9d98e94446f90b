// The grid end to end on the headless back end, driven as a user drives
// it: a grid of 20 rows over a text, a drop-down, a check-box, a number,
// an image drop-down and a multiple-choice column; a block selected with
// a press and a Shift+press, copied with Ctrl+C and pasted two rows down
// with Ctrl+V; a drop-down cell edited from its list; the check-all header
// ticked; a Korean syllable typed into a text cell through the IME. The
// owner's notifications, every cell's text and the pictures before and
// after are compared with what they must be.
#include "TiReportScene.h"

#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WindowBackend.h"
#include "tests/TiScenes.h"

#include <cstdlib>
#include <cstring>
#include <thread>

using ti_report_scene::ClickAt;
using ti_report_scene::ExpectPicture;
using ti_report_scene::Press;
using ti_report_scene::Scene;
using ti_report_scene::TiReportTest;

namespace ti_report_end_to_end_test {

constexpr int kRows = 20;

void Build(CTiReportControl& report)
{
    report.AddColumn(u"Name", 70, TIG_CELL_TEXT, 0);
    report.AddColumn(u"Kind", 70, TIG_CELL_COMBO, 0);
    report.AddColumn(u"Done", 50, TIG_CELL_CHECKBOX, 0);
    report.AddColumn(u"Amount", 60, TIG_CELL_NUMBER, 0);
    report.AddColumn(u"Icon", 60, TIG_CELL_IMAGECOMBO, 0);
    report.AddColumn(u"Style", 90, TIG_CELL_MULTIENUM, 0);
    report.GetColumns()->GetAt(3)->SetIconID(kTiCheckUnchecked);
    report.SetCellList(0, 1, u"form,script,style");
    report.SetCellList(0, 4, u"1,2,3");
    report.SetCellList(0, 5, u"none,bold,italic");
    for (int r = 0; r < kRows; ++r) {
        report.AddRow();
        const std::string name = "item" + std::to_string(r);
        report.SetCellData(r, 0, CString(name.c_str()).GetString());
        report.SetCellData(r, 1, r % 2 ? u"script" : u"form");
        report.SetCellData(r, 3, CString(std::to_string(r * 10).c_str()).GetString());
        report.SetCellData(r, 4, r % 3 == 0 ? u"1" : u"2");
        report.SetCellData(r, 5, u"none");
    }
    report.Populate();
}

// Every cell as "text" (check boxes as their state), a row a line.
std::string Table(CTiReportControl& report)
{
    std::string out;
    for (int r = 0; r < report.GetRowCount(); ++r) {
        for (int c = 0; c < report.GetColCount(); ++c) {
            CString cell;
            const BOOL answer = report.GetCellData(r, c, cell);
            out += (c ? "|" : "") + (c == 2 ? std::to_string(answer) : cell.ToUtf8());
        }
        out += "\n";
    }
    return out;
}

// The cells' notifications the owner heard, as "-57@2 -53@0 ...".
std::string CellLog(const Scene& scene)
{
    std::string log;
    for (const ti_report_scene::Heard& heard : scene.heard) {
        const int code = -static_cast<int>(0U - heard.code);
        if (code != -57 && code != -53 && code != -58 && code != -62 && code != -66 && code != -78)
            continue;
        log += (log.empty() ? "" : " ") + std::to_string(code);
        if (heard.row)
            log += "@" + std::to_string(heard.row->GetIndex());
    }
    return log;
}

// What the road leaves: copy, paste, the drop-down, the check-all, then
// the typed cell's notifications.
std::string ExpectedLog(const std::string& typed)
{
    // The combo pressed while its text is edited edits the cell again; the
    // press is told to the owner before the list opens.
    std::string expected = "-57@2 -57@2 -57@2 -57@2 -57@3 -57@3 -57@3 -57@3 -66@5 -78@5 -66@5 -58@5 -78@5 -57@5";
    for (int r = 0; r < kRows; ++r)
        expected += " -53@" + std::to_string(r);
    return expected + " " + typed;
}

std::string ExpectedTable(const std::string& typedName)
{
    std::string table;
    for (int r = 0; r < kRows; ++r) {
        const int source = r == 2 || r == 3 ? r - 2 : r;
        const std::string name = r == 7 ? typedName : "item" + std::to_string(source);
        const std::string kind = r == 5 ? "style" : (source % 2 ? "script" : "form");
        table += name + "|" + kind + "|1|" + std::to_string(source * 10) + "|" + (r % 3 == 0 ? "1" : "2") + "|none\n";
    }
    return table;
}

// Runs the thread's loop for a while, as a program's loop reads the
// display's events (the framework's pre-translation first).
using TiScenes::PumpFor;

}  // namespace ti_report_end_to_end_test

TEST_F(TiReportTest, AUserCopiesPastesEditsTicksAndTypesInTheGrid)
{
    Scene scene(TIR_CONTROL_GRID, 540, 300);
    CTiReportControl& report = scene.Report();
    ti_report_end_to_end_test::Build(report);
    const HWND hwnd = report.m_hWnd;
    ti_report_scene::Pump();
    ExpectPicture("e2e-before", hwnd);

    // A block of two rows and four columns, copied and pasted two rows down.
    ClickAt(hwnd, scene.CellPoint(0, 1));
    ClickAt(hwnd, scene.CellPoint(1, 4), MK_SHIFT);
    Press('C', MK_CONTROL);
    EXPECT_EQ(ti_report_scene::ClipboardText(), u"item0\tform\t\t0\nitem1\tscript\t\t10");
    ClickAt(hwnd, scene.CellPoint(2, 1));
    Press('V', MK_CONTROL);

    // The drop-down of row 5 edited from its list: F2 opens its text, the
    // combo button its list, Down and Enter choose the next entry.
    ClickAt(hwnd, scene.CellPoint(5, 2));
    Press(VK_F2);
    ASSERT_EQ(report.GetInplaceButtons().size(), 1U);
    CRect button;
    ::GetWindowRect(report.GetInplaceButtons()[0]->m_hWnd, &button);
    plat::headless::Click(button.CenterPoint().x, button.CenterPoint().y);
    ti_report_scene::Pump();
    ASSERT_NE(report.GetInplaceList()->GetSafeHwnd(), nullptr);
    Press(VK_DOWN);
    Press(VK_RETURN);
    plat::headless::AdvanceClock(1000);

    // The check-all header of Done.
    ClickAt(hwnd, scene.HeaderPoint(3));

    // A Korean syllable into the Name of row 7, committed with Enter.
    ClickAt(hwnd, scene.CellPoint(7, 1));
    plat::headless::SetKeyboardLayout(reinterpret_cast<HKL>(static_cast<uintptr_t>(0x04120412)));
    ASSERT_TRUE(plat::headless::ImeSetOpen(hwnd, true));
    ASSERT_TRUE(plat::headless::ImeCompose(hwnd, "\xED\x95\x9C"));
    ASSERT_TRUE(plat::headless::ImeCommit(hwnd, "\xED\x95\x9C"));
    ti_report_scene::Pump();
    Press(VK_RETURN);
    report.RedrawControl();
    ti_report_scene::Pump();
    ExpectPicture("e2e-after", hwnd);

    EXPECT_EQ(ti_report_end_to_end_test::CellLog(scene), ti_report_end_to_end_test::ExpectedLog("-57@7"));
    EXPECT_EQ(ti_report_end_to_end_test::Table(report), ti_report_end_to_end_test::ExpectedTable("\xED\x95\x9C"));
}

// The same road on the GTK back end with real X input (xdotool), the
// syllable typed as X key input ("x"): the same notifications and cells,
// and the first picture equal to the headless one.
TEST(TiReportDisplay, AUserCopiesPastesEditsTicksAndTypesByXInput)
{
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0 || !std::getenv("DISPLAY") ||
        std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    namespace e2e = ti_report_end_to_end_test;
    Scene scene(TIR_CONTROL_GRID, 540, 300);
    CTiReportControl& report = scene.Report();
    e2e::Build(report);
    const HWND hwnd = report.m_hWnd;
    e2e::PumpFor(hwnd, 600);  // mapped and placed
    ExpectPicture("e2e-before", hwnd);
    const auto run = [&](const std::string& step, UINT settle = 250) {
        std::thread driver([step] { (void)std::system(step.c_str()); });
        e2e::PumpFor(hwnd, settle);
        driver.join();
        e2e::PumpFor(hwnd, 60);
    };
    const auto at = [&](POINT client) {
        ClientToScreen(hwnd, &client);
        return "xdotool mousemove " + std::to_string(client.x) + " " + std::to_string(client.y) + " click 1";
    };
    run(at(scene.CellPoint(0, 1)), 600);
    run("xdotool keydown shift " + at(scene.CellPoint(1, 4)).substr(8) + " keyup shift", 600);
    run("xdotool key ctrl+c");
    run(at(scene.CellPoint(2, 1)), 600);
    run("xdotool key ctrl+v");
    run(at(scene.CellPoint(5, 2)), 600);
    run("xdotool key F2");
    ASSERT_EQ(report.GetInplaceButtons().size(), 1U);
    CRect button;
    ::GetWindowRect(report.GetInplaceButtons()[0]->m_hWnd, &button);
    run("xdotool mousemove " + std::to_string(button.CenterPoint().x) + " " + std::to_string(button.CenterPoint().y) +
            " click 1",
        600);
    run("xdotool key Down");
    run("xdotool key Return", 600);
    run(at(scene.HeaderPoint(3)), 600);
    run(at(scene.CellPoint(7, 1)), 600);
    run("xdotool type x");
    run("xdotool key Return");
    EXPECT_EQ(e2e::CellLog(scene), e2e::ExpectedLog("-62@7 -57@7"));
    EXPECT_EQ(e2e::Table(report), e2e::ExpectedTable("x"));
}
