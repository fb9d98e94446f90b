// The project tree's item drawing: the reserved bits' markers from bitmap
// 310 left of the item's icon (bit 1 the upper marker, bit 0 the lower,
// both for 3), and the source-control icon asked for file items only,
// 20 pixels left of the label; the scene against its reference picture.
#include "tests/controls/ControlsHarness.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/controls/tree/QDTreeCtrl.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CImageList.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <string>
#include <vector>

using namespace wizardharness;

namespace QDTreeDrawTest {

// Draws a magenta box where the status icon goes, and notes it.
struct BoxSourceControl : CQDTreeSourceControl {
    bool active = true;
    std::vector<std::pair<CRect, int>> drawn;
    bool IsActive() override { return active; }
    bool GetFileStatus(const CTiFile& file, int& status) override
    {
        status = int(file.GetFileName(0).GetLength());
        return true;
    }
    void DrawStatusIcon(CDC* pDC, const CRect& rect, int status) override
    {
        drawn.emplace_back(rect, status);
        pDC->FillSolidRect(rect.left, rect.top + 2, 12, rect.Height() - 4, RGB(255, 0, 255));
    }
};

class QDTreeDrawSuite : public controlsharness::HolderTest {
protected:
    void SetUp() override
    {
        HolderTest::SetUp();
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                                CRect(0, 0, 220, 140), &holder, 3301));
        // Icons: one grey square a type, enough for type 47.
        ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 48, 0));
        CDC memory;
        ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
        CBitmap strip;
        ASSERT_TRUE(strip.CreateBitmap(16 * 48, 16, 1, 32, nullptr));
        CBitmap* old = memory.SelectObject(&strip);
        memory.FillSolidRect(0, 0, 16 * 48, 16, RGB(255, 255, 255));
        for (int i = 0; i < 48; ++i)
            memory.FillSolidRect(i * 16 + 2, 2, 12, 12, RGB(150, 150, 150));
        memory.SelectObject(old);
        ASSERT_GE(images.Add(&strip, CLR_NONE), 0);
        tree.CTreeCtrl::SetImageList(&images, TVSIL_NORMAL);
        tree.SetSourceControl(&sourceControl);

        project = tree.InsertItem("Project", 0, nullptr, 0, TVI_ROOT);
        service = tree.InsertItem("Main", 2, nullptr, 0, project);
        upper = tree.InsertItem("Upper.xfdl", 38, nullptr, 0, service);
        lower = tree.InsertItem("Lower.xfdl", 38, nullptr, 0, service);
        both = tree.InsertItem("both.js", 47, nullptr, 0, service);
        tree.SetItemReservedData(upper, 2);
        tree.SetItemReservedData(lower, 1);
        tree.SetItemReservedData(both, 3);
        auto* file = new CTiFile;
        file->SetPath("/nowhere/Upper.xfdl");
        dynamic_cast<CTiFileItem*>(tree.GetItemData(upper))->SetFile(file);
        tree.Expand(project, TVE_EXPAND);
        tree.Expand(service, TVE_EXPAND);
        tree.UpdateWindow();
        Pump();
    }
    void TearDown() override
    {
        tree.DeleteAllItems();
        tree.DestroyWindow();
        HolderTest::TearDown();
    }
    COLORREF Pixel(const plat::headless::Image& image, int x, int y)
    {
        const uint8_t* p = &image.bgra[size_t(y * image.width + x) * 4];
        return RGB(p[2], p[1], p[0]);
    }

    CQDTreeCtrl tree;
    CImageList images;
    BoxSourceControl sourceControl;
    HTREEITEM project = nullptr, service = nullptr, upper = nullptr, lower = nullptr, both = nullptr;
};

TEST_F(QDTreeDrawSuite, MarkersLeftOfTheIconAndTheStatusIconOfFileItems)
{
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(tree.GetSafeHwnd(), &image));
    constexpr COLORREF upperMarker = RGB(0, 120, 215), lowerMarker = RGB(16, 160, 16);
    struct Row {
        HTREEITEM* item;
        bool upperShown, lowerShown;
    } rows[] = {{&upper, true, false}, {&lower, false, true}, {&both, true, true}, {&service, false, false}};
    for (const Row& row : rows) {
        CRect label;
        ASSERT_TRUE(tree.GetItemRect(*row.item, &label, TRUE));
        // 6 pixels left of the icon: the upper marker's bar in the left
        // half, the lower's in the right, both at the item's top.
        const int x = label.left - 16 - 3 - 6, y = label.top + 3;
        const std::string name = tree.GetItemText(*row.item).GetString();
        EXPECT_EQ(Pixel(image, x + 1, y) == upperMarker, row.upperShown) << name;
        EXPECT_EQ(Pixel(image, x + 5, y) == lowerMarker, row.lowerShown) << name;
    }
    // Only the file item with a file asked for its icon, left of its label.
    ASSERT_FALSE(sourceControl.drawn.empty());
    CRect label;
    tree.GetItemRect(upper, &label, TRUE);
    label.OffsetRect(-20, 0);
    for (const auto& [rect, status] : sourceControl.drawn) {
        EXPECT_EQ(rect, label);
        EXPECT_EQ(status, 5);  // "Upper"
    }
    ExpectReferencePicture(tree.GetSafeHwnd(), "scenes/tree-markers");

    // Without source control no icon is asked for.
    sourceControl.drawn.clear();
    sourceControl.active = false;
    tree.Invalidate();
    tree.UpdateWindow();
    EXPECT_TRUE(sourceControl.drawn.empty());
}

}  // namespace QDTreeDrawTest
