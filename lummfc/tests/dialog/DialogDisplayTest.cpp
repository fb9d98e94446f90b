// A dialog and a message box answered by a user: on the headless back end
// by scripted input, on GTK under an X display by real input made with
// xdotool (skipped without a display or xdotool). The same end: the text
// typed reaches the member through the data exchange, OK ends the dialog,
// and a click on the box's No answers IDNO.
#include "DialogTestSupport.h"

#include "lummfc/dialog/CDialog.h"
#include "lummfc/dialog/MessageBoxFace.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <cstdlib>
#include <cstring>
#include <string>

using namespace dialogtest;

namespace DialogDisplayTest {

constexpr UINT kTypedDialogId = 4500;

bool OnGtk()
{
    return std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") == 0;
}

POINT CentreOf(HWND control)
{
    RECT r{};
    GetWindowRect(control, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::string At(POINT p)
{
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

// A user clicks the edit, types, then clicks OK: xdotool on a display, the
// headless back end's input otherwise.
void TypeThenClick(HWND edit, const char* text, HWND button)
{
    const POINT into = CentreOf(edit);
    const POINT press = CentreOf(button);
    if (OnGtk()) {
        const std::string command = "(sleep 0.5; xdotool mousemove " + At(into) + " click 1 sleep 0.2 type '" + text +
            "'; sleep 0.2; xdotool mousemove " + At(press) + " click 1) >/dev/null 2>&1 &";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return;
    }
    plat::headless::Click(into.x, into.y);
    plat::headless::Characters(CString(text).str());
    plat::headless::Click(press.x, press.y);
}

// What the screen shows of the dialog, written where LUM_TEST_PICTURES
// names, one picture a back end.
void SavePicture(HWND dialog)
{
    const char* folder = std::getenv("LUM_TEST_PICTURES");
    if (folder == nullptr)
        return;
    plat::headless::Image image;
    plat::WindowPixels pixels;
    if (!OnGtk()) {
        plat::headless::GetComposedImage(dialog, &image);
    } else if (plat::ReadWindowPixels(dialog, &pixels)) {
        image = plat::headless::Image{pixels.width, pixels.height, std::move(pixels.bgra)};
    }
    plat::headless::SaveImagePng(image,
                                 std::string(folder) + "/keys_dialog_" + plat::CurrentWindowBackend().Name() + ".png");
}

class TypedDialog : public CDialog {
public:
    TypedDialog() : CDialog(kTypedDialogId) {}
    CString name;

protected:
    BOOL OnInitDialog() override
    {
        const BOOL result = CDialog::OnInitDialog();
        // A timer comes on every back end once the dialog shows.
        SetTimer(1, 50, nullptr);
        return result;
    }
    void OnTimer(UINT_PTR id)
    {
        KillTimer(id);
        SavePicture(GetSafeHwnd());
        TypeThenClick(::GetDlgItem(GetSafeHwnd(), kEditId), "abc", ::GetDlgItem(GetSafeHwnd(), IDOK));
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kEditId, name); }
    LUM_DECLARE_MESSAGE_MAP()
};

LUM_BEGIN_MESSAGE_MAP(TypedDialog, CDialog)
LUM_ON_WM_TIMER()
LUM_END_MESSAGE_MAP()

}  // namespace DialogDisplayTest

using namespace DialogDisplayTest;

class DialogDisplay : public DialogTest {
protected:
    void SetUp() override
    {
        if (OnGtk() && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the GTK back end";
        if (OnGtk() && std::system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdotool is missing";
        DialogTest::SetUp();
        DialogTemplate t = KeysDialog();
        t.style |= DS_CENTER;
        lummfc::RegisterDialogTemplate(nullptr, kTypedDialogId, t);
    }
};

TEST_F(DialogDisplay, AUserTypesIntoTheDialogAndClicksOk)
{
    HWND owner = MakeOwner();
    TypedDialog dialog;
    dialog.m_pParentWnd = CWnd::FromHandle(owner);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.name, u"abc");
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogDisplay, AUserClicksTheMessageBoxFace)
{
    lummfc::InstallMessageBoxFace();
    HWND owner = MakeOwner();
    // The first timer tick while the box shows clicks its No.
    struct Clicker {
        static void Tick(HWND, UINT, UINT_PTR id, DWORD)
        {
            KillTimer(nullptr, id);
            HWND box = GetActiveWindow();
            const POINT no = CentreOf(GetDlgItem(box, IDNO));
            if (OnGtk()) {
                const std::string command = "(sleep 0.5; xdotool mousemove " + At(no) + " click 1) >/dev/null 2>&1 &";
                EXPECT_EQ(std::system(command.c_str()), 0);
            } else {
                plat::headless::Click(no.x, no.y);
            }
        }
    };
    SetTimer(nullptr, 0, 50, &Clicker::Tick);
    EXPECT_EQ(MessageBoxW(owner, u"Keep the changes?", u"Lumetra", MB_YESNO | MB_ICONQUESTION), IDNO);
    lummfc::RemoveMessageBoxFace();
}

// The fault was seen on the display: the box's text, read back as the back
// end shows it, keeps the underscores of a path.
TEST_F(DialogDisplay, TheMessageBoxTextKeepsItsUnderscores)
{
    lummfc::InstallMessageBoxFace();
    HWND owner = MakeOwner();
    static TextInkBottoms ink;
    static bool read;
    ink = {};
    read = false;
    struct Reader {
        static void Tick(HWND, UINT, UINT_PTR id, DWORD)
        {
            KillTimer(nullptr, id);
            HWND box = GetActiveWindow();
            UpdateWindow(box);
            for (HWND c = GetWindow(box, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
                UpdateWindow(c);
            plat::WindowPixels shown;
            if (OnGtk()) {
                read = plat::ReadWindowPixels(box, &shown);
            } else {
                plat::headless::Image image;
                read = plat::headless::GetComposedImage(box, &image);
                shown.width = image.width;
                shown.bgra = std::move(image.bgra);
            }
            if (read)
                ink = MessageBoxTextInk(box, shown.bgra, shown.width);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        }
    };
    SetTimer(nullptr, 0, 50, &Reader::Tick);
    EXPECT_EQ(MessageBoxW(owner, u"/tmp/shot-rt_fgnqg", u"Lumetra", MB_OK), IDOK);
    lummfc::RemoveMessageBoxFace();
    ASSERT_TRUE(read);
    ASSERT_GT(ink.drawn, 0);
    EXPECT_EQ(ink.shown, ink.drawn) << "the text's last rows are cut";
}
