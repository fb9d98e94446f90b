// The report tests' scene (see the header).
#include "TiReportScene.h"

#include "tests/TiScenes.h"

#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ti_report_scene {

// Gives the report tests a window to drive and a log of what it says. A Scene owns an owner window
// with the report control as its child, and messages reaching the owner pass through Hear, which
// records them and may answer through a hook. The free functions act as the user: they pump
// messages, click, type and move text through the clipboard. Tests then read the log by code, or
// compare a composed picture with a reference. The fixture resets the headless layer around each
// test.
LRESULT Scene::OwnerWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (m_scene->Hear(message, wParam, lParam, result))
        return result;
    return CWnd::WindowProc(message, wParam, lParam);
}

bool Scene::Hear(UINT message, WPARAM, LPARAM lParam, LRESULT& result)
{
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        Heard heard;
        heard.code = header->code;
        const UINT code = header->code;
        // Only these codes are read as the larger record with row, item and column. For other
        // notifications nothing beyond the NMHDR is touched, and the three pointers stay null.
        if (code == XTP_NM_REPORT_CHECKED || code == XTP_NM_REPORT_VALUECHANGED || code == XTP_NM_REPORT_EDITBYCHAR ||
            code == XTP_NM_REPORT_CREATEBUTTONS || code == XTP_NM_REPORT_BEGINEDITDONE ||
            code == XTP_NM_REPORT_INPLACEBUTTONDOWN || code == NM_DBLCLK) {
            auto* record = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
            heard.row = record->pRow;
            heard.item = record->pItem;
            heard.column = record->pColumn;
        }
        // Logged before the hook runs, so the hook already finds this notification in the log, and
        // anything it sets off is logged after it. The local variable hides the member, hence
        // "this->".
        this->heard.push_back(heard);
        result = answer ? answer(header) : 0;
        return true;
    }
    if (message == kTiReportOwnerDblClick || message == kTiReportOwnerScroll) {
        Heard heard;
        heard.code = message;
        heard.lParam = lParam;
        this->heard.push_back(heard);
        result = 0;
        return true;
    }
    return false;
}

Scene::Scene(int kind, int width, int height)
{
    m_ownerWindow.CreateEx(0, nullptr, u"owner", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, width + 40, height + 60),
                           nullptr, 0);
    m_owner = m_ownerWindow.m_hWnd;
    m_report = std::make_unique<CTiReportControl>();
    m_report->Create(CRect(0, 0, width, height), &m_ownerWindow, 1001, WS_CHILD | WS_VISIBLE | WS_BORDER, kind);
    Pump();
}

Scene::~Scene()
{
    // The control goes first, while its parent window still exists; destroying the owner first
    // would take the child window with it.
    m_report.reset();
    m_ownerWindow.DestroyWindow();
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

std::string Scene::Codes() const
{
    std::string out;
    for (const Heard& h : heard) {
        if (!out.empty())
            out += ' ';
        // Notification codes are negative numbers held in a UINT: 0xFFFFFFFD gives 0x100000000 -
        // 0xFFFFFFFD = 3 and prints as "-3", while 9025 is below the limit and prints unchanged.
        out += std::to_string(h.code > 0x80000000U ? -static_cast<long long>(0x100000000ULL - h.code)
                                                   : static_cast<long long>(h.code));
    }
    return out;
}

// Both indexes must exist, as the row and column are used unchecked.
POINT Scene::CellPoint(int row, int position)
{
    CXTPReportRow* target = m_report->GetRows()->GetAt(row);
    CXTPReportColumn* column = m_report->GetColumns()->GetAt(position);
    const CRect cell = m_report->GetCellRect(target, column);
    return POINT{cell.left + cell.Width() / 2, cell.top + cell.Height() / 2};
}

POINT Scene::HeaderPoint(int position)
{
    // Lays the columns out before reading the rectangle, so that a width or order changed just
    // before is taken into account.
    m_report->LayoutColumns();
    const CRect rect = m_report->GetColumns()->GetAt(position)->GetRect();
    return POINT{rect.left + rect.Width() / 2, rect.top + rect.Height() / 2};
}

void Pump()
{
    MSG msg;
    // A null window takes the messages of every window on this thread, and the loop ends without
    // waiting once the queue is empty.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // As the framework's pump does: the window's own pre-translation
        // first (the report's keys and characters go there).
        if (LumWalkPreTranslateTree(nullptr, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void ClickAt(HWND hwnd, POINT client, UINT modifiers)
{
    TiScenes::ClickAt(hwnd, client, modifiers);
}

void RightClickAt(HWND hwnd, POINT client)
{
    TiScenes::RightClickAt(hwnd, client);
}

void DoubleClickAt(HWND hwnd, POINT client)
{
    TiScenes::DoubleClickAt(hwnd, client);
}

void Press(UINT key, UINT modifiers)
{
    TiScenes::Press(key, modifiers);
}

void Type(const std::u16string& text)
{
    TiScenes::Type(text);
}

void SetClipboardText(const std::u16string& text)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // The extra character is the terminating zero that CF_UNICODETEXT needs: "ab" takes (2 + 1) *
    // 2 = 6 bytes.
    HGLOBAL block = plat::NewGlobalBlock(text.c_str(), (text.size() + 1) * sizeof(char16_t));
    ASSERT_NE(block, nullptr);
    // From a successful call on, the clipboard owns the block, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}

std::u16string ClipboardText()
{
    std::u16string text;
    if (!OpenClipboard(nullptr))
        return text;
    if (auto block = static_cast<HGLOBAL>(GetClipboardData(CF_UNICODETEXT))) {
        std::string bytes;
        if (plat::CopyGlobalBlock(block, bytes)) {
            // Half the byte count gives whole characters; an odd last byte is dropped.
            text.assign(bytes.size() / 2, u'\0');
            std::memcpy(text.data(), bytes.data(), text.size() * 2);
            // A block can be larger than its text, so the text ends at the first zero, which also
            // removes the terminator.
            const size_t zero = text.find(u'\0');
            if (zero != std::u16string::npos)
                text.resize(zero);
        }
    }
    CloseClipboard();
    return text;
}

void ExpectPicture(const std::string& name, HWND window, std::initializer_list<HWND> popups)
{
    TiScenes::ExpectPictureIn(TiScenes::ComposeWithPopups(window, popups), LUM_DESIGNKIT_REPORT_SCENES,
                              "lumdesignkit-report-", name);
}

void TiReportTest::SetUp()
{
    plat::headless::Reset();
    plat::headless::ResetServices();
}

// A Scene local to a test body is already destroyed when this runs, so its windows close before
// the layer is reset.
void TiReportTest::TearDown()
{
    plat::headless::Reset();
    plat::headless::ResetServices();
}

}  // namespace ti_report_scene
