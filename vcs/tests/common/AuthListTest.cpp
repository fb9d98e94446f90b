// The saved logins and the combo box that lists them.
#include "vcs/common/auth/CRepositoryAuthList.h"
#include "vcs/common/ui/CRepositoryCombo.h"

#include "lummfc/object/CException.h"
#include "lummfc/window/CWnd.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Add and Find answer the login's index, or -1 when nothing was added or found. The same index
// coming back from a second Add shows that an entry was replaced.
TEST(RepositoryAuthList, AddsFindsAndLooksUp)
{
    CRepositoryAuthList logins;
    EXPECT_EQ(logins.Add(u"svn://h/R", u"u", u"p"), 0);
    // Another spelling of the same URL replaces the login, not the URL.
    EXPECT_EQ(logins.Add(u"SVN://H/r", u"v", u"q"), 0);
    EXPECT_EQ(logins.GetCount(), 1);
    CString url, user, password;
    logins.GetAt(0, url, user, password);
    EXPECT_EQ(url, CString(u"svn://h/R"));
    EXPECT_EQ(user, CString(u"v"));
    EXPECT_EQ(password, CString(u"q"));

    // An empty part changes nothing.
    const struct {
        const char16_t* url;
        const char16_t* user;
        const char16_t* password;
    } empty[] = {{u"", u"u", u"p"}, {u"svn://h/S", u"", u"p"}, {u"svn://h/R", u"w", u""}};
    // The last row names a URL that is already in the list. It still gets -1 and not its index 0,
    // because the password is empty.
    for (const auto& row : empty)
        EXPECT_EQ(logins.Add(row.url, row.user, row.password), -1);
    EXPECT_EQ(logins.GetCount(), 1);
    // Index 1 shows that the refused rows took no place in the list.
    EXPECT_EQ(logins.Add(u"http://h/B", u"b", u"c"), 1);

    // The preset values would betray a write on a miss. Lookup fills the user and password only
    // when it finds the URL, so a caller's own entries survive a failed search.
    CString keptUser = u"mine", keptPassword = u"secret";
    EXPECT_EQ(logins.Lookup(u"svn://other", keptUser, keptPassword), -1);
    EXPECT_EQ(logins.Lookup(u"", keptUser, keptPassword), -1);
    EXPECT_EQ(keptUser, CString(u"mine"));
    EXPECT_EQ(keptPassword, CString(u"secret"));
    EXPECT_EQ(logins.Lookup(u"HTTP://H/B", keptUser, keptPassword), 1);
    EXPECT_EQ(keptUser, CString(u"b"));
    EXPECT_EQ(keptPassword, CString(u"c"));
    EXPECT_EQ(logins.Find(u""), -1);
    EXPECT_EQ(logins.Find(u"svn://H/R"), 0);
}

TEST(RepositoryAuthList, GetAtOutsideRaisesTheInvalidArgumentError)
{
    CRepositoryAuthList logins;
    logins.Add(u"svn://h/R", u"u", u"p");
    CString url = u"u0", user, password;
    // With one login only index 0 is valid. The values tried lie just below, just above and far
    // beyond it.
    for (int index : {-1, 1, 1000})
        EXPECT_THROW(logins.GetAt(index, url, user, password), CInvalidArgException) << index;
    // The preset text is still there, so the index is checked before anything is written to the
    // caller's strings.
    EXPECT_EQ(url, CString(u"u0"));
}

// Logs the key-downs that reach the combo's window procedure.
class SeenCombo : public CRepositoryCombo {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KEYDOWN)
            keys.push_back(UINT(wParam));
        // The key is only noted and then handled as usual, so the combo behaves as it would
        // without the log.
        return CRepositoryCombo::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> keys;
};

TEST(RepositoryCombo, ListsTheSavedUrlsAndPostsEnterToItsDialog)
{
    CRepositoryAuthList logins;
    logins.Add(u"svn://b/two", u"u", u"p");
    // Saved out of alphabetical order on purpose: the combo has no sorting style and must list the
    // URLs in the order of the logins.
    logins.Add(u"svn://a/one", u"u", u"p");
    CWnd dialog;
    ASSERT_TRUE(dialog.CreateEx(0, nullptr, u"dialog", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    SeenCombo combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWN | WS_CHILD | WS_VISIBLE, CRect(10, 10, 250, 150), &dialog, 1001));
    combo.FillFromSavedLogins(logins);
    ASSERT_EQ(combo.GetCount(), 2);
    EXPECT_EQ(combo.GetLBText(0), CString(u"svn://b/two"));
    EXPECT_EQ(combo.GetLBText(1), CString(u"svn://a/one"));

    // As a message loop runs: what PreTranslateMessage takes is not
    // dispatched.
    auto press = [&](UINT key) {
        MSG message{};
        message.hwnd = combo.GetSafeHwnd();
        message.message = WM_KEYDOWN;
        message.wParam = key;
        // The walk starts at the combo, the message's own window, and goes up through its parents
        // as far as the dialog, so the combo is asked first.
        const BOOL taken = CWnd::WalkPreTranslateTree(dialog.GetSafeHwnd(), &message);
        if (!taken)
            DispatchMessageW(&message);
        return taken;
    };
    EXPECT_TRUE(press(VK_RETURN));
    MSG posted{};
    // Both limits are 1025, so other messages in the queue are passed over. PM_REMOVE takes this
    // one out, and the second look below then proves that it was posted just once.
    ASSERT_TRUE(PeekMessageW(&posted, dialog.GetSafeHwnd(), 1025, 1025, PM_REMOVE));
    EXPECT_EQ(posted.message, 1025u);
    EXPECT_EQ(posted.wParam, 0u);
    EXPECT_EQ(posted.lParam, 0);
    EXPECT_FALSE(PeekMessageW(&posted, dialog.GetSafeHwnd(), 1025, 1025, PM_REMOVE));

    EXPECT_FALSE(press('A'));
    EXPECT_FALSE(PeekMessageW(&posted, dialog.GetSafeHwnd(), 1025, 1025, PM_REMOVE));
    // Only 'A' was logged: Enter was taken before dispatch and never reached the window procedure,
    // while an ordinary key goes through.
    EXPECT_EQ(combo.keys, std::vector<UINT>{'A'});
    // The child goes first, since destroying the dialog would destroy the combo's window along
    // with it.
    combo.DestroyWindow();
    dialog.DestroyWindow();
}

}  // namespace
