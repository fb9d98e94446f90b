// The report tests' scene (see the header).
#include "ReportScene.h"

#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"

#include <string>

namespace report_scene {
namespace {

// The window procedure is static and gets no object, so it finds the scene here. That allows one
// live Scene at a time: a second would take over the notifications of the first.
Scene* g_scene = nullptr;
constexpr const char16_t* kOwnerClass = u"LumReportTestOwner";

}  // namespace

// Records each WM_NOTIFY while a scene is set, then lets the test's answer callback decide the
// result; without a callback the result is 0. Other messages get the default handling.
LRESULT Scene::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && g_scene) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        Heard heard;
        heard.code = header->code;
        const UINT code = header->code;
        const bool itemRecord = code == XTP_NM_REPORT_CHECKED || code == XTP_NM_REPORT_VALUECHANGED ||
                                code == XTP_NM_REPORT_INPLACEBUTTONDOWN || code == NM_DBLCLK;
        // Only these codes are read as the larger item record. For the rest, just the common
        // header is touched, and row, item and column keep the defaults of Heard.
        if (itemRecord) {
            auto* record = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
            heard.row = record->pRow;
            heard.item = record->pItem;
            heard.column = record->pColumn;
        }
        // This code is also in the list above, so its entry carries the row, item and column as
        // well as the button.
        if (code == XTP_NM_REPORT_INPLACEBUTTONDOWN)
            heard.button = reinterpret_cast<XTP_NM_REPORTINPLACEBUTTON*>(lParam)->pButton;
        // Stored before the callback runs, so the callback already finds the current notification
        // at the end of the list.
        g_scene->heard.push_back(heard);
        return g_scene->answer ? g_scene->answer(header) : 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

Scene::Scene(int width, int height)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // The class outlives a single scene, so it is registered only when the lookup does not find
    // it.
    if (!GetClassInfoExW(nullptr, kOwnerClass, &wc)) {
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = &Scene::Proc;
        wc.lpszClassName = kOwnerClass;
        RegisterClassExW(&wc);
    }
    // The owner is larger than the control by 40 and 60, which leaves room for its frame and
    // caption around the client area.
    m_owner = CreateWindowExW(0, kOwnerClass, u"owner", WS_OVERLAPPED | WS_VISIBLE, 0, 0, width + 40, height + 60,
                              nullptr, nullptr, nullptr, nullptr);
    // Set before the control is created, so that whatever it sends during creation is heard too.
    g_scene = this;
    m_report = std::make_unique<CXTPReportControl>();
    m_report->Create(WS_VISIBLE, CRect(0, 0, width, height), CWnd::FromHandle(m_owner), 1001);
    // Columns then keep the widths they are given. Tests count on this, for example on three
    // columns of 100 starting at 0, 100 and 200.
    m_report->GetReportHeader()->SetAutoColumnSizing(FALSE);
    Pump();
}

Scene::~Scene()
{
    // The control goes first, while its owner window still exists. The scene pointer is cleared
    // only after both are gone, and the last Pump then runs without a scene to record into.
    m_report.reset();
    DestroyWindow(m_owner);
    g_scene = nullptr;
    Pump();
}

size_t Scene::Count(UINT code) const
{
    return Of(code).size();
}

std::vector<Heard> Scene::Of(UINT code) const
{
    std::vector<Heard> out;
    for (const Heard& h : heard)
        if (h.code == code)
            out.push_back(h);
    return out;
}

void Scene::Fill(int columns, int records)
{
    for (int c = 0; c < columns; ++c) {
        // Column 0 is "Column A" and column 2 is "Column C". The letters last for 26 columns;
        // after that the captions run on into other characters.
        const std::u16string caption = u"Column " + std::u16string(1, static_cast<char16_t>(u'A' + c));
        m_report->AddColumn(new CXTPReportColumn(c, caption.c_str(), 100, FALSE));
    }
    for (int r = 0; r < records; ++r) {
        auto* record = new CXTPReportRecord();
        for (int c = 0; c < columns; ++c) {
            // The text names its own place, such as r1c2 for record 1, item 2, so a test can tell
            // where a cell came from after sorting or pasting.
            const std::string text = "r" + std::to_string(r) + "c" + std::to_string(c);
            record->AddItem(new CXTPReportRecordItemText(CString(text.c_str()).GetString()));
        }
        m_report->AddRecord(record);
    }
}

// The column is given by its present position, which changes when columns are reordered. A
// negative x means the middle of the cell: for a cell from 100 to 200 it gives 150, while x = 5
// gives 105. Row and column must exist.
POINT Scene::CellPoint(int row, int columnPosition, int x)
{
    CXTPReportRow* target = m_report->GetRows()->GetAt(row);
    CXTPReportColumn* column = m_report->GetColumns()->GetAt(columnPosition);
    const CRect cell = m_report->GetCellRect(target, column);
    return POINT{x < 0 ? cell.left + cell.Width() / 2 : cell.left + x, cell.top + cell.Height() / 2};
}

void Pump()
{
    MSG msg;
    // Runs until the queue is empty, so messages posted by the handlers themselves are dispatched
    // as well.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

namespace {

void HoldModifiers(UINT modifiers, bool down)
{
    if (modifiers & MK_SHIFT)
        down ? plat::headless::KeyDown(VK_SHIFT) : plat::headless::KeyUp(VK_SHIFT);
    if (modifiers & MK_CONTROL)
        down ? plat::headless::KeyDown(VK_CONTROL) : plat::headless::KeyUp(VK_CONTROL);
}

}  // namespace

void ClickAt(HWND hwnd, POINT client, UINT modifiers)
{
    POINT at = client;
    ClientToScreen(hwnd, &at);
    HoldModifiers(modifiers, true);
    plat::headless::Click(at.x, at.y);
    Pump();
    // The keys are let go only after the click has been dispatched, so a handler that asks for the
    // key state still finds them down.
    HoldModifiers(modifiers, false);
    Pump();
    // Far enough in time that the next click is no double click.
    plat::headless::AdvanceClock(1000);
}

void DoubleClickAt(HWND hwnd, POINT client)
{
    POINT at = client;
    ClientToScreen(hwnd, &at);
    plat::headless::Click(at.x, at.y);
    // The clock does not move between the two clicks, so they fall within the double-click time.
    // It is moved on afterwards to keep a later click from joining them.
    plat::headless::Click(at.x, at.y);
    Pump();
    plat::headless::AdvanceClock(1000);
}

void Type(const std::u16string& text)
{
    plat::headless::Characters(text);
    Pump();
}

void Press(UINT key)
{
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    Pump();
}

// The headless platform's state is shared by the tests in the process, so it is reset before and
// after each one. A Scene local to a test body is already destroyed when TearDown runs.
void ReportTest::SetUp()
{
    plat::headless::Reset();
    plat::headless::ResetServices();
}

void ReportTest::TearDown()
{
    plat::headless::Reset();
    plat::headless::ResetServices();
}

}  // namespace report_scene
