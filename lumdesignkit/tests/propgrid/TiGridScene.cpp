// The headless grid scene of the property grid tests.
#include "tests/propgrid/TiGridScene.h"
#include "tests/TiScenes.h"

#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdlib>

namespace TiGridSceneFonts {

// Pictures of the grid are drawn with the bundled font set.
const bool g_testFonts = [] {
    char resolved[PATH_MAX];
    // A path that realpath cannot resolve is used as configured. The last argument of setenv
    // replaces a FONTCONFIG_FILE already in the environment, and the initializer runs before main,
    // so the tests start with it set.
    const char* path = realpath(LUM_FONT_TEST_CONFIG, resolved) ? resolved : LUM_FONT_TEST_CONFIG;
    setenv("FONTCONFIG_FILE", path, 1);
    return true;
}();

} // namespace TiGridSceneFonts

LUM_BEGIN_MESSAGE_MAP(TiGridOwner, CWnd)
    LUM_ON_MESSAGE(XTPWM_PROPERTYGRID_NOTIFY, OnGridNotify)
LUM_END_MESSAGE_MAP()

std::vector<LPARAM> TiGridOwner::Params(WPARAM code) const
{
    std::vector<LPARAM> params;
    for (const TiGridHeard& h : heard)
        if (h.code == code)
            params.push_back(h.param);
    return params;
}

LRESULT TiGridOwner::OnGridNotify(WPARAM wParam, LPARAM lParam)
{
    // Logged first, so that the hook finds its own notification in heard and Count.
    heard.push_back({wParam, lParam});
    if (during)
        during(wParam, lParam);
    // The script is looked up after the hook has run, so a hook can still set the answer to the
    // notification it is in.
    auto scripted = answers.find(wParam);
    if (scripted != answers.end())
        return scripted->second;
    return wParam == XTP_PGN_EDIT_CHANGED || wParam == XTP_PGN_EDIT_DBLCLICK || wParam == XTP_PGN_EDIT_ENTER ? -1 : 0;
}

TiGridScene::TiGridScene()
{
    plat::headless::Reset();
    plat::headless::ResetServices();
    owner.CreateEx(0, nullptr, u"owner", WS_POPUP | WS_VISIBLE, 40, 40, 420, 520, nullptr, nullptr);
    grid.Create(CRect(0, 0, 400, 500), &owner, 7);
    Pump();
}

TiGridScene::~TiGridScene()
{
    // No reset here: a design form of the same test may still hold its
    // project tree's window, which its own end destroys before resetting.
    grid.DestroyWindow();
    owner.DestroyWindow();
}

CTiPropGridItem* TiGridScene::AddRow(const char16_t* caption, int category)
{
    CXTPPropertyGridItem* parent = grid.GetCategoryItem(category, true);
    auto* row = new CTiPropGridItem(CString(caption));
    // A null category and a refused row both end in the delete, so a caller that gets null has
    // nothing to free.
    return parent && parent->AddChildItem(row) ? row : (delete row, nullptr);
}

std::string TiGridScene::FileBytes(const std::string& path)
{
    return TiScenes::FileBytes(path);
}

void TiGridScene::Pump()
{
    MSG msg;
    // PeekMessageW returns at once on an empty queue, so this never waits. Messages posted by the
    // handlers are taken in the same call.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A message consumed here is not dispatched as well, or one key press could act twice.
        if (CWnd::WalkPreTranslateTree(nullptr, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void TiGridScene::Press(UINT key)
{
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    Pump();
}

void TiGridScene::Type(const std::u16string& text)
{
    plat::headless::Characters(text);
    Pump();
}

void TiGridScene::EditRow(CXTPPropertyGridItem* row)
{
    // Paint and queued messages come first, so that the rectangle read below belongs to the
    // current layout.
    grid.GetGridView().UpdateWindow();
    Pump();
    CRect rc = row->GetValueRect();
    // A value rectangle from (200, 40) to (400, 60) gives the point (220, 50), in client
    // coordinates until the conversion below.
    CPoint at(rc.left + 20, rc.CenterPoint().y);
    grid.GetGridView().ClientToScreen(&at);
    plat::headless::Click(at.x, at.y);
    Pump();
    grid.GetInplaceEdit().SetSel(0, -1);
}

void TiGridScene::EnterText(CXTPPropertyGridItem* row, const std::u16string& text)
{
    EditRow(row);
    grid.GetInplaceEdit().SetWindowText(u"");
    Type(text);
    Press(VK_RETURN);
}

void TiGridScene::ExpectPicture(const std::string& name)
{
    grid.RedrawControl();
    owner.UpdateWindow();
    grid.UpdateWindow();
    ExpectWindowPicture(grid.GetSafeHwnd(), name);
}

void TiGridScene::ExpectWindowPicture(HWND window, const std::string& name)
{
    Pump();
    plat::headless::Image picture;
    // A failed ASSERT leaves just this function. The calling test goes on, marked as failed.
    ASSERT_TRUE(plat::headless::GetComposedImage(window, &picture));
    const std::string shot = ::testing::TempDir() + name;
    ASSERT_TRUE(plat::headless::SaveImagePng(picture, shot));
    const std::string reference = std::string(LUM_DESIGNKIT_FIXTURES) + "/propgrid/" + name;
    // Just the variable's presence counts, not its value. After the copy the comparison below
    // compares the shot with itself.
    if (std::getenv("LUM_UPDATE_PICTURES"))
        std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
    // Whole PNG files are compared, not decoded pixels. A missing reference reads as empty and so
    // differs from the shot.
    EXPECT_EQ(FileBytes(reference), FileBytes(shot)) << shot;
}
