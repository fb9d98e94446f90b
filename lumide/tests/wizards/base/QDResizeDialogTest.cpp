// The IDE's resizable dialog base: what it hands the kit, the application
// icon on a template without one (and with the icon missing), the answer
// of OnInitDialog, its class record, and anchored OK and Cancel buttons.
#include "WizardHarness.h"

#include "lumide/resources/IdeResources.h"
#include "lumide/wizards/base/QDResizeDialog.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/Icon.h"
#include "platform/window/WinUser.h"

using namespace wizardharness;

namespace QDResizeDialogTest {

constexpr UINT kDialogId = 29201;
constexpr DWORD kResizable = WS_POPUP | WS_CAPTION | WS_THICKFRAME;

// The module is a parameter because one test swaps the application module and needs the same table
// under the replacement.
void RegisterTable(HINSTANCE module)
{
    DialogTemplate t = PixelDialog(89, 40, kResizable);
    t.items = {PixelItem(u"Button", IDOK, 90, 70, 45, 20, WS_VISIBLE),
               PixelItem(u"Button", IDCANCEL, 144, 70, 45, 20, WS_VISIBLE)};
    lummfc::RegisterDialogTemplate(module, kDialogId, t);
}

// A dialog as the IDE writes one: base set-up first, then anchors. It
// keeps the answers of its base and of the kit.
class AnchoredDialog : public CQDResizeDialog {
public:
    AnchoredDialog(CWnd* parent = nullptr, UINT flags = 0) : CQDResizeDialog(kDialogId, parent, flags) {}
    using CXTPResize::GetFlags;

    // Neither TRUE nor FALSE, so an OnInitDialog that never ran cannot pass for one that answered.
    BOOL answer = -1;

protected:
    BOOL OnInitDialog() override
    {
        answer = CQDResizeDialog::OnInitDialog();
        // The first point anchors the top left corner, the second the bottom right. With both at
        // 1.0 the two corners take the full growth, so the button moves and keeps its size.
        SetResize(IDOK, CXTPResizePoint(1.0f, 1.0f), CXTPResizePoint(1.0f, 1.0f));
        SetResize(IDCANCEL, CXTPResizePoint(1.0f, 1.0f), CXTPResizePoint(1.0f, 1.0f));
        return answer;
    }
};

// The kit's own dialog on the same table, for the kit's answer.
class KitDialog : public CXTPResizeDialog {
public:
    KitDialog() : CXTPResizeDialog(kDialogId, nullptr, 0) {}
    BOOL answer = -1;

protected:
    BOOL OnInitDialog() override { return answer = CXTPResizeDialog::OnInitDialog(); }
};

class QDResizeDialogSuite : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        RegisterTable(nullptr);
    }
};

// The dialogs are constructed but never created, so a parent object without a window is enough:
// what is compared is the stored pointer and flags.
TEST_F(QDResizeDialogSuite, PassesTemplateParentAndFlagsToTheKitUnchanged)
{
    CWnd parent;
    struct Row {
        CWnd* parent;
        UINT flags;
    } rows[] = {{nullptr, 0}, {&parent, xtpResizeNoSizeGrip | xtpResizeNoMinSize}};
    for (const Row& row : rows) {
        AnchoredDialog dlg(row.parent, row.flags);
        EXPECT_EQ(dlg.m_nIDTemplate, kDialogId);
        EXPECT_EQ(dlg.m_pParentWnd, row.parent);
        EXPECT_EQ(dlg.GetFlags(), row.flags);
    }
}

TEST_F(QDResizeDialogSuite, ShowsIcon128AsTheSmallIconOnly)
{
    AnchoredDialog dlg;
    ASSERT_TRUE(dlg.Create(kDialogId));
    const HICON small = dlg.GetIcon(FALSE);
    ASSERT_NE(small, nullptr);
    // Comparing handles works because LoadAppIcon gives the same one again for the same size.
    EXPECT_EQ(small, lumide::LoadAppIcon(16));
    EXPECT_EQ(dlg.GetIcon(TRUE), nullptr);
    // Asks by window message as well, since that is how code outside the class library would get
    // the icon.
    EXPECT_EQ(reinterpret_cast<HICON>(dlg.SendMessage(WM_GETICON, ICON_SMALL)), small);

    // The group's 16-pixel picture: a blue square framed darker, a white L.
    plat::IconPixels pixels;
    ASSERT_TRUE(plat::GetIconPixels(small, pixels));
    ASSERT_EQ(pixels.width, 16);
    ASSERT_EQ(pixels.height, 16);
    // The row length of 16 is fixed here, which is why width and height are asserted first. The
    // point (5, 5) starts at byte (5 * 16 + 5) * 4 = 340, and the bytes run blue, green, red.
    auto at = [&](int x, int y) {
        const uint8_t* p = &pixels.bgra[(y * 16 + x) * 4];
        return RGB(p[2], p[1], p[0]);
    };
    EXPECT_EQ(at(0, 0), RGB(0, 60, 110));
    EXPECT_EQ(at(8, 6), RGB(0, 110, 190));
    EXPECT_EQ(at(5, 5), RGB(255, 255, 255));
    // Its 32-pixel picture is the large form, made on asking.
    plat::IconPixels large;
    ASSERT_TRUE(plat::GetIconPixels(lumide::LoadAppIcon(32), large));
    EXPECT_EQ(large.width, 32);
}

TEST_F(QDResizeDialogSuite, AnswersTheKitsValueWithAndWithoutTheIcon)
{
    // Only the address of this variable matters: it serves as a module handle that belongs to no
    // other module. Being static, it stays valid for as long as the handle is in use.
    static int blankModuleAnchor;
    const HINSTANCE application = lummfc::GetApplicationModule();
    const HINSTANCE blank = reinterpret_cast<HINSTANCE>(&blankModuleAnchor);
    // The run with the icon has to come first, because the second one replaces the application
    // module and leaves it replaced until after the loop.
    for (bool iconPresent : {true, false}) {
        if (!iconPresent) {
            lummfc::SetApplicationModule(blank);
            // The blank module gets the dialog table and nothing else, so the dialogs can still be
            // created while the icon cannot be found.
            RegisterTable(blank);
        }
        // The kit's dialog is made under the same conditions, so the expected answer is taken from
        // the kit itself and not written down as a constant.
        KitDialog kit;
        ASSERT_TRUE(kit.Create(kDialogId));
        AnchoredDialog dlg;
        ASSERT_TRUE(dlg.Create(kDialogId));
        EXPECT_EQ(dlg.answer, kit.answer) << "icon present " << iconPresent;
        EXPECT_EQ(dlg.GetIcon(FALSE) != nullptr, iconPresent);
        EXPECT_EQ(dlg.GetIcon(TRUE), nullptr);
        dlg.DestroyWindow();
        kit.DestroyWindow();
    }
    // The application module is shared by the whole process, so later tests depend on its being
    // put back. Loading the icon once more confirms that it is.
    lummfc::UnregisterDialogTemplate(blank, kDialogId);
    lummfc::SetApplicationModule(application);
    EXPECT_NE(lumide::LoadAppIcon(16), nullptr);
}

TEST_F(QDResizeDialogSuite, ClassRecordNamesTheKitAsBaseAndCannotBeMadeByName)
{
    const CRuntimeClass* record = CQDResizeDialog::GetThisClass();
    EXPECT_STREQ(record->m_lpszClassName, "CQDResizeDialog");
    EXPECT_EQ(record->GetBaseClass(), CXTPResizeDialog::GetThisClass());
    // Creation is tried through the record and through the class name; both must give null.
    EXPECT_EQ(record->CreateObject(), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CQDResizeDialog"), nullptr);
    AnchoredDialog dlg;
    EXPECT_TRUE(dlg.IsKindOf(record));
    EXPECT_TRUE(dlg.IsKindOf(CXTPResizeDialog::GetThisClass()));
    // AnchoredDialog adds no record, so its runtime class is that of its base.
    EXPECT_EQ(dlg.GetRuntimeClass(), record);
}

TEST_F(QDResizeDialogSuite, AnchoredButtonsKeepTheirDistanceToTheCorner)
{
    AnchoredDialog dlg;
    ASSERT_TRUE(dlg.Create(kDialogId));
    const HWND hwnd = dlg.GetSafeHwnd();
    CRect client;
    dlg.GetClientRect(&client);
    const CRect ok = ChildRect(hwnd, IDOK);
    const CRect cancel = ChildRect(hwnd, IDCANCEL);
    CRect window;
    dlg.GetWindowRect(&window);
    // The outer size is set, but the frame stays as thick as it was, so the client area should
    // grow by the same 120 and 80. The asserts below make sure of that before the buttons are
    // judged.
    SetWindowPos(hwnd, nullptr, 0, 0, window.Width() + 120, window.Height() + 80, SWP_NOMOVE | SWP_NOZORDER);
    CRect grown;
    dlg.GetClientRect(&grown);
    ASSERT_EQ(grown.Width(), client.Width() + 120);
    ASSERT_EQ(grown.Height(), client.Height() + 80);
    // A button at 90, 70 has to end up at 210, 150 with its size unchanged. The distances to the
    // right and bottom edges then stay equal, as edge and button have both moved by the same
    // amount.
    for (const auto& [id, before] : {std::pair{IDOK, ok}, std::pair{IDCANCEL, cancel}}) {
        const CRect after = ChildRect(hwnd, id);
        EXPECT_EQ(after, CRect(before.left + 120, before.top + 80, before.right + 120, before.bottom + 80))
            << "control " << id;
        EXPECT_EQ(grown.right - after.right, client.right - before.right);
        EXPECT_EQ(grown.bottom - after.bottom, client.bottom - before.bottom);
    }
}

}  // namespace QDResizeDialogTest
