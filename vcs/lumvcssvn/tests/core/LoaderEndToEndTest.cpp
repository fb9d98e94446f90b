// The library through the loader, as the IDE binds it, over a working copy
// of a file:// repository whose login the registry holds: the project
// opens without a dialog, status words single and bulk equal an
// independent reading of svn status --xml, an edit is reported, the
// update runs in the progress dialog (headless, OK pressed once it is
// done) and brings another copy's commit, and the icons draw.
#include "core/CSvnProc.h"

#include "CoreFixture.h"
#include "VcsTestLoader.h"

#include "vcs/common/auth/RepositoryLogins.h"

#include "lummfc/gdi/CDC.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <chrono>
#include <functional>
#include <map>
#include <thread>

namespace {

#ifdef LUMVCSSVN_MODULES

namespace headless = plat::headless;
using svntest::CoreTest;

// Presses OK in the progress dialog until it closes.
void PressOkWhenDone(int& presses)
{
    headless::ScriptWhenBlocked([&presses] {
        const HWND dialog = ::FindWindowW(nullptr, u"SVN - UPDATE");
        if (!dialog)
            return;
        ++presses;
        ::SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        if (::IsWindow(dialog)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            PressOkWhenDone(presses);
        }
    });
}

TEST_F(CoreTest, ThroughTheLoaderWithASavedLogin)
{
    headless::Reset();
    CRepositoryAuthList saved;
    saved.Add(CString::FromUtf8(m_repository->Url()), u"tester", u"s3cret word");
    ASSERT_EQ(lumvcs::SaveRepositoryLogins(plat::HKEY_CURRENT_USER, CString(lumvcssvn::kIdeKey) + u"\\SVN", saved),
              1);
    const std::string other = m_repository->Checkout("other");
    svntest::WriteFile(other + "/b.js", "newer\n");
    Svn("commit -q -m newer " + svntest::Quote(other));

    VcsTestLoader loader;
    ASSERT_TRUE(loader.Load(LUMVCSSVN_MODULES, "lumvcssvn.dll"));
    ASSERT_TRUE(loader.Bind(u"SVN"));
    ASSERT_EQ(loader.SetProjectInfo(u"/opt/lumetra", u"app", Wc()), 1);
    ASSERT_EQ(loader.ProjectOpen(), 1);
    EXPECT_EQ(loader.IsUnderSourceControl(Wc()), 1);

    svntest::WriteFile(m_wc + "/a.js", "edited\n");
    auto expectOracle = [&](const std::string& step) {
        const std::map<std::string, unsigned> expected = svntest::OracleWords(m_wc);
        ASSERT_GE(expected.size(), 5u);
        EXPECT_EQ(loader.RefreshStatusAll(), 0);
        for (const auto& [path, word] : expected) {
            int single = 0;
            int bulk = 0;
            EXPECT_EQ(loader.RefreshStatus(CString::FromUtf8(path), &single, 0), 1);
            EXPECT_EQ(loader.RefreshStatus(CString::FromUtf8(path), &bulk, 1), 1);
            EXPECT_EQ(unsigned(single), word) << step << " " << path;
            EXPECT_EQ(unsigned(bulk), (word & 0xFFFF0000u) | 0xFFFFu) << step << " " << path;
        }
    };
    expectOracle("edited");
    int word = 0;
    loader.RefreshStatus(Wc("a.js"), &word, 0);
    EXPECT_EQ(loader.FileEdit(Wc("a.js"), word), 1);

    int presses = 0;
    PressOkWhenDone(presses);
    CStringArray paths;
    paths.Add(Wc());
    EXPECT_EQ(loader.Execute(lumvcssvn::kIdUpdate, &paths), 1);
    EXPECT_GE(presses, 1);
    EXPECT_EQ(svntest::ReadFile(m_wc + "/b.js"), "newer\n");
    EXPECT_EQ(svntest::ReadFile(m_wc + "/a.js"), "edited\n");
    expectOracle("updated");

    // The modified file's icon: not the background where the cell draws.
    CDC dc;
    CBitmap bitmap;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateBitmap(16, 16, 1, 32, nullptr));
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 16, 16, RGB(10, 200, 30));
    loader.RefreshStatus(Wc("a.js"), &word, 0);
    EXPECT_EQ(loader.DrawStatusIcon(word, &dc, 0, 0, 16, 16), 0);
    int drawn = 0;
    for (int y = 8; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            drawn += (dc.GetPixel(x, y) & 0xFFFFFF) != RGB(10, 200, 30);
    EXPECT_GT(drawn, 20);

    EXPECT_EQ(loader.ProjectClose(), 1);
    loader.Unload();
    headless::Reset();
}

#endif

}  // namespace
