// What the resize tests share: a fixture that resets the headless window
// layer and installs an application whose profile is a map in memory,
// dialog tables in pixels (12-point dialogs, 9 x 20 base units), and a pump
// for injected input.
#pragma once

#include "lummfc/frame/CAppLink.h"
#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/WinDef.h"

#include "lummfc/gdi/CGeometry.h"

#include <map>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

// Rectangles and sizes print as numbers in failures.
inline void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}
inline void PrintTo(const CSize& s, std::ostream* os)
{
    *os << s.cx << " x " << s.cy;
}

namespace resizeharness {

// A profile in memory behind the framework's application link.
class MemoryProfileApp : public CAppLink {
public:
    CCmdTarget* GetAppCmdTarget() override { return nullptr; }
    CWnd* GetMainWnd() override { return nullptr; }
    void OnMainWndDestroyed(CWnd*) override {}
    BOOL SaveAllModified() override { return TRUE; }
    void CloseAllDocuments(BOOL) override {}
    void AddToRecentFileList(const char16_t*) override {}
    BOOL DoPromptFileName(CString&, UINT, DWORD, BOOL, CDocTemplate*) override { return FALSE; }
    CString GetAppName() override { return CString(u"ResizeTests"); }
    BOOL GetProfileBinary(const char16_t* section, const char16_t* entry, std::vector<BYTE>& data) override;
    BOOL WriteProfileBinary(const char16_t* section, const char16_t* entry, const BYTE* data, UINT bytes) override;

    std::map<std::pair<std::u16string, std::u16string>, std::vector<BYTE>> values;
};

// A dialog table whose pixel size is (width, height), both multiples the
// 12-point base units reach: width = round(cx * 9 / 4), height = cy * 5 / 2.
DialogTemplate PixelDialog(int widthDlu, int heightDlu, DWORD style);
// A static control row at pixel place (x, y) and size (cx, cy) of a
// 12-point table (x, cx multiples of 9, y, cy of 5).
DialogItemTemplate PixelStatic(int id, int x, int y, int cx, int cy);

// Runs every queued message.
void Pump();
// Child `id` of `holder`, in the holder's client coordinates.
CRect ChildRect(HWND holder, int id);

class ResizeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    MemoryProfileApp m_app;
    CAppLink* m_previous = nullptr;
};

}  // namespace resizeharness
