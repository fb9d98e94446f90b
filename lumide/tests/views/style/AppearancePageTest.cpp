// The appearance page in the style pane: a release of the slider at a new
// position writes "opacity" through the property pane's row, a loaded
// opacity above 100 shows 100 without writing and the next release at 100
// writes nothing; a mouse press and release on the track is what reaches
// the page (the trackbar lets the capture go and says so).
#include "lumide/views/style/pages/StylePageSet.h"

#include "lumide/resources/IdeResources.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "platform/window/Headless.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "tests/controls/ControlScenes.h"
#include "tests/wizards/base/WizardHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace AppearancePageTest_ns {

using namespace lumide::style;

struct Site : StylePaneSite {};

// The rows as the page uses them: each write recorded.
class RecordingRows : public StylePropertyRows {
public:
    explicit RecordingRows(StylePaneHost& host) : StylePropertyRows(host) {}
    int SetPropValue(const std::string& property, const std::string& caption, const std::string& text) override
    {
        written.push_back(property + (caption.empty() ? "" : "/" + caption) + "=" + text);
        return kWritten;
    }
    std::vector<std::string> written;
};

class AppearancePageSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        LumRegisterControlClasses();
        lumide::RegisterIdeResources();
        ASSERT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        pages = std::make_unique<StylePageSet>(rows);
        ASSERT_NE(nullptr, pages->CreatePage(3, &holder));
        page().SetWindowPos(nullptr, 0, 0, 285, 60, SWP_NOZORDER | SWP_SHOWWINDOW);
    }
    void TearDown() override
    {
        page().DestroyWindow();
        pages.reset();
        holder.DestroyWindow();
        wizardharness::DestroyAllWindows();
        plat::headless::Reset();
    }
    CDlgSPEAppearance& page() { return pages->Appearance(); }
    std::string Label()
    {
        CString text;
        page().GetDlgItem(kOpacityLabelId)->GetWindowText(text);
        return text.ToUtf8();
    }
    // What the slider tells its page when the mouse lets it go.
    void Release(int position)
    {
        page().m_slider.SetPos(position);
        NMHDR header{page().m_slider.GetSafeHwnd(), UINT_PTR(kOpacitySliderId), NM_RELEASEDCAPTURE};
        page().SendMessage(WM_NOTIFY, kOpacitySliderId, reinterpret_cast<LPARAM>(&header));
    }

    Site site;
    RecordingRows rows{site};
    CWnd holder;
    std::unique_ptr<StylePageSet> pages;
};

TEST_F(AppearancePageSuite, StartsAtAHundredAndLoadsClamped)
{
    EXPECT_EQ(100, page().GetShownValue());
    EXPECT_EQ("100%", Label());
    EXPECT_EQ(100, page().m_slider.GetPos());
    const struct {
        int value, shown;
    } cases[] = {{40, 40}, {150, 100}, {-20, 0}};
    for (const auto& c : cases) {
        Cy_ObjectPtrT<Cy_Scalar> opacity(new Cy_Scalar());
        opacity->Init(c.value);
        pages->LoadPart("opacity", *opacity);
        EXPECT_EQ(c.shown, page().GetShownValue()) << c.value;
        EXPECT_EQ(std::to_string(c.shown) + "%", Label()) << c.value;
        EXPECT_EQ(c.shown, page().m_slider.GetPos()) << c.value;
    }
    pages->ResetParts();
    EXPECT_EQ("100%", Label());
    EXPECT_TRUE(rows.written.empty()) << "a load writes nothing";
}

TEST_F(AppearancePageSuite, OnlyAReleaseAtANewPositionWrites)
{
    Cy_ObjectPtrT<Cy_Scalar> opacity(new Cy_Scalar());
    opacity->Init(150);
    pages->LoadPart("opacity", *opacity);
    Release(100);
    EXPECT_TRUE(rows.written.empty());
    Release(50);
    Release(50);
    EXPECT_EQ((std::vector<std::string>{"opacity=50"}), rows.written);
    EXPECT_EQ("50%", Label());
    // The keyboard moves the slider without a release: nothing written.
    page().m_slider.SetFocus();
    plat::headless::KeyDown(VK_RIGHT);
    plat::headless::KeyUp(VK_RIGHT);
    wizardharness::Pump();
    EXPECT_EQ(1u, rows.written.size());
}

// A press on the track and its release: the trackbar pages towards the
// press and tells the page it let the capture go.
TEST_F(AppearancePageSuite, AMouseReleaseOnTheTrackWrites)
{
    CRect track;
    page().m_slider.GetWindowRect(&track);
    const int x = track.left + 8, y = track.CenterPoint().y;
    plat::headless::MouseMove(x, y);
    plat::headless::Click(x, y);
    wizardharness::Pump();
    ASSERT_EQ(1u, rows.written.size());
    EXPECT_EQ("opacity=" + std::to_string(page().GetShownValue()), rows.written[0]);
    EXPECT_LT(page().GetShownValue(), 100);
}

TEST_F(AppearancePageSuite, ThePicture)
{
    Cy_ObjectPtrT<Cy_Scalar> opacity(new Cy_Scalar());
    opacity->Init(40);
    pages->LoadPart("opacity", *opacity);
    wizardharness::Pump();
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(page().GetSafeHwnd(), &image));
    controlscenes::ExpectReference(image, "style/appearance-page");
}

}  // namespace AppearancePageTest_ns
