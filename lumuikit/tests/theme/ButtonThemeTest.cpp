// The button themes, probed on a memory DC: the Office 2013 theme draws
// the five colours a derived theme sets, by state; ultra-flat frames only
// when hot or pushed; a flat button at rest draws nothing; the older
// theme reads its state from the draw-item record; the theme host makes
// themes from run-time classes.
#include "lumuikit/theme/CXTButtonTheme.h"
#include "lumuikit/theme/CXTPButtonTheme.h"
#include "lumuikit/theme/CXTPCaptionTheme.h"
#include "lumuikit/theme/KitPalette.h"

#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace button_theme_test {

using namespace lumuikit::palette;

// A colour that no theme here uses, so a pixel that still has it was not drawn on.
constexpr COLORREF kGround = RGB(1, 2, 3);

// The zoom button's theme: the Office 2013 metrics, then its five colours
// in the theme's member order.
class ZoomTheme : public CXTPButtonThemeOffice2013 {
public:
    // The colours must be in place before the first DrawButton. The call is made here because a
    // virtual call from a base constructor would not reach this class's override.
    ZoomTheme() { RefreshMetrics(nullptr); }
    void RefreshMetrics(CXTPButton* pButton) override
    {
        // The base sets its own metrics first and the five colours then replace some of them. In
        // the other order the base would overwrite them.
        CXTPButtonThemeOffice2013::RefreshMetrics(pButton);
        m_crBorderHilite = RGB(255, 126, 0);
        m_crBackNormal = RGB(57, 57, 60);
        m_crBackHilite = RGB(35, 31, 32);
        m_crBackPushed = RGB(60, 70, 72);
        m_crBorderPushed = RGB(251, 176, 63);
    }
};

class ButtonThemeKit : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 120, 40));
        // Drawing on a memory DC lands in the selected bitmap, so this must come before Clear.
        dc.SelectObject(&bitmap);
        Clear();
    }
    void Clear() { dc.FillSolidRect(0, 0, 120, 40, kGround); }
    XTP_BUTTON_STATE State(bool hot, bool pushed, bool checked = false, bool enabled = true) const
    {
        XTP_BUTTON_STATE state;
        // Leaves a margin of 10 at the sides and 5 above and below in the 120 x 40 bitmap. Right
        // and bottom are exclusive, so the button's last pixel is (109, 34).
        state.rcButton = CRect(10, 5, 110, 35);
        state.nStyle = BS_PUSHBUTTON;
        state.bHot = hot;
        state.bPushed = pushed;
        state.bChecked = checked;
        state.bEnabled = enabled;
        return state;
    }
    // The face inside and the frame at the top-left corner.
    void ExpectFace(COLORREF fill, COLORREF frame, const char* what)
    {
        // The points fit the rect that State sets: the middle, the first and last pixel of the
        // frame, and (9, 4) just outside the corner. A button with another rect can't be checked
        // with this.
        EXPECT_EQ(dc.GetPixel(60, 20), fill) << what;
        EXPECT_EQ(dc.GetPixel(10, 5), frame) << what;
        EXPECT_EQ(dc.GetPixel(109, 34), frame) << what;
        EXPECT_EQ(dc.GetPixel(9, 4), kGround) << what << ": nothing outside";
    }

    // With LUM_UIKIT_PICTURES set, the picture goes there to be looked at.
    void SaveForViewing(const char* name) const
    {
        // Without the variable nothing is written, so an ordinary run leaves no files behind.
        const char* folder = std::getenv("LUM_UIKIT_PICTURES");
        if (folder == nullptr)
            return;
        plat::headless::Image image;
        image.width = bitmap.GetWidth();
        image.height = bitmap.GetHeight();
        // Four bytes a pixel: 120 x 40 gives 19200 bytes. The size_t cast widens the product
        // before it is multiplied out.
        image.bgra.assign(bitmap.GetPixels(), bitmap.GetPixels() + size_t(image.width) * image.height * 4);
        plat::headless::SaveImagePng(image, std::string(folder) + "/" + name + ".png");
    }

    CDC dc;
    CBitmap bitmap;
};

TEST_F(ButtonThemeKit, Office2013DrawsTheFiveColoursByState)
{
    ZoomTheme theme;
    struct Row {
        const char* what;
        bool hot, pushed, checked, enabled;
        COLORREF fill, frame;
    };
    // The pushed row is hot as well, and pushed wins; the disabled row is hot, and disabled wins.
    // Checked alone looks like pushed. The resting frame is not among the five colours, so it
    // comes from the base theme.
    const Row rows[] = {
        {"normal", false, false, false, true, RGB(57, 57, 60), kButtonBorder},
        {"hot", true, false, false, true, kHotFill, kHotFrame},
        {"pushed", true, true, false, true, kPressedFill, kPressedFrame},
        {"checked", false, false, true, true, kPressedFill, kPressedFrame},
        {"disabled", true, false, false, false, RGB(57, 57, 60), kButtonBorder},
    };
    for (const Row& row : rows) {
        // The rows share one bitmap; without clearing, a row that drew nothing could pass on the
        // pixels of the row before.
        Clear();
        theme.DrawButton(&dc, nullptr, State(row.hot, row.pushed, row.checked, row.enabled));
        ExpectFace(row.fill, row.frame, row.what);
    }
    // A flat button at rest leaves its parent's ground.
    Clear();
    // Neither hot nor pushed, so with bFlat set both the face and the frame must be left out.
    XTP_BUTTON_STATE flat = State(false, false);
    flat.bFlat = TRUE;
    theme.DrawButton(&dc, nullptr, flat);
    EXPECT_EQ(dc.GetPixel(60, 20), kGround);
    EXPECT_EQ(dc.GetPixel(10, 5), kGround);
}

TEST_F(ButtonThemeKit, UltraFlatFramesOnlyWhenHotOrPushed)
{
    CXTPButtonThemeUltraFlat theme;
    // Both backs get the same colour, so the frame is the one thing that can differ between the
    // two drawings. At rest the corner pixels must match the fill.
    theme.m_crBackNormal = kGroundDark;
    theme.m_crBackHilite = kGroundDark;
    theme.m_crBorderHilite = RGB(199, 199, 199);
    theme.DrawButton(&dc, nullptr, State(false, false));
    ExpectFace(kGroundDark, kGroundDark, "normal: no frame");
    Clear();
    theme.DrawButton(&dc, nullptr, State(true, false));
    ExpectFace(kGroundDark, RGB(199, 199, 199), "hot");
    EXPECT_EQ(theme.GetTextColor(nullptr), theme.m_crTextNormal.GetColor()) << "outside a drawing: at rest";
}

TEST_F(ButtonThemeKit, PushStyleThreeDrawsItsDropDownPartAndTextInTheThemeColour)
{
    ZoomTheme theme;
    theme.m_crText = RGB(255, 255, 255);
    XTP_BUTTON_STATE state = State(false, false);
    state.strText = u"100%";
    state.nPushButtonStyle = XTP_BUTTON_PUSHSTYLE_DROPDOWN;
    theme.DrawButton(&dc, nullptr, state);
    // The arrow's widest row, centred in the drop-down part at the right.
    const int partLeft = 110 - theme.GetDropDownWidth();
    // For a drop-down part 16 wide, partLeft would be 94 and the centre 94 + 8 = 102.
    const int centre = partLeft + (110 - partLeft) / 2;
    EXPECT_EQ(dc.GetPixel(centre, 19), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(partLeft, 20), kButtonBorder) << "the divider";
    // Some text pixel in white left of the part.
    bool white = false;
    // The arrow is white too, so the scan stops at partLeft and can find nothing but caption
    // pixels. It starts at 14 to stay clear of the frame at 10.
    for (int x = 14; x < partLeft && !white; ++x)
        for (int y = 10; y < 30 && !white; ++y)
            white = dc.GetPixel(x, y) == RGB(255, 255, 255);
    EXPECT_TRUE(white);
    SaveForViewing("button-dropdown");
}

TEST_F(ButtonThemeKit, TheOlderThemeReadsTheDrawItemRecord)
{
    CXTButtonTheme theme;
    // Zeroed first, so the fields that the test leaves alone have known values; the loop changes
    // itemState and nothing else.
    DRAWITEMSTRUCT item{};
    item.hDC = dc.GetSafeHdc();
    item.rcItem = RECT{10, 5, 110, 35};
    struct Row {
        UINT state;
        COLORREF fill, frame;
    };
    // The combined states show the order of precedence: selected wins over hot for the face, while
    // disabled ignores hot and takes a shadow-coloured frame. The plain row asks the theme for its
    // own colours.
    const Row rows[] = {
        {0, theme.GetFaceColor(), theme.GetBorderColor()},
        {ODS_HOTLIGHT, kButtonHotFace, kButtonBorderFocus},
        {ODS_SELECTED | ODS_HOTLIGHT, kButtonPushedFace, kButtonBorderFocus},
        {ODS_DISABLED | ODS_HOTLIGHT, theme.GetFaceColor(), XTPColorManager()->GetColor(COLOR_BTNSHADOW)},
    };
    for (const Row& row : rows) {
        Clear();
        item.itemState = row.state;
        EXPECT_TRUE(theme.DrawButtonThemeBackground(&item, nullptr));
        ExpectFace(row.fill, row.frame, "older theme");
    }
    EXPECT_EQ(theme.GetTextColor(ODS_DISABLED, nullptr), XTPColorManager()->GetColor(COLOR_GRAYTEXT));
    EXPECT_FALSE(theme.UseVisualStyle(nullptr)) << "visual styles are off unless the application turns them on";
}

TEST_F(ButtonThemeKit, GroupBoxFrameSitsUnderTheCaptionsMiddle)
{
    CXTPButtonTheme theme;
    XTP_BUTTON_STATE state;
    // The box fills the whole bitmap, so its bottom corners are the pixels (0, 39) and (119, 39).
    state.rcButton = CRect(0, 0, 120, 40);
    state.nStyle = BS_GROUPBOX;
    state.strText = u"Group";
    theme.DrawButton(&dc, nullptr, state);
    // The text rect depends on the state being drawn, which is gone once DrawButton returns; that
    // is why the result is empty although the caption was "Group".
    const CRect text = theme.GetGroupBoxTextRect(&dc);  // outside the drawing: empty state
    EXPECT_TRUE(text.IsRectEmpty());
    // The frame's left edge runs below the caption's middle; the top edge
    // right of the caption is drawn, under it the caption's ground.
    bool leftFrame = false;
    // The row where the left edge begins depends on the height of the caption's font, so any frame
    // pixel in column 0 will do.
    for (int y = 0; y < 40; ++y)
        leftFrame = leftFrame || dc.GetPixel(0, y) == kButtonBorder;
    EXPECT_TRUE(leftFrame);
    EXPECT_EQ(dc.GetPixel(0, 39), kButtonBorder);
    EXPECT_EQ(dc.GetPixel(119, 39), kButtonBorder);
    SaveForViewing("groupbox");
}

// Counts the themes alive, to see the host own them.
int liveThemes = 0;

class CountedTheme : public CXTButtonTheme {
    // The run-time class lets the host make the theme by itself, through the default constructor.
    LUM_DECLARE_DYNCREATE(CountedTheme)

public:
    CountedTheme() { ++liveThemes; }
    // The host deletes through a base pointer, and the virtual destructor makes the count go down
    // all the same.
    ~CountedTheme() override { --liveThemes; }
    // The constructor doesn't call this, so a theme with kFaceDataset as its face must have been
    // refreshed by whoever made it.
    void RefreshMetrics() override
    {
        CXTButtonTheme::RefreshMetrics();
        m_crFace = kFaceDataset;
    }
};
LUM_IMPLEMENT_DYNCREATE(CountedTheme, CXTButtonTheme)

TEST(ThemeHostKit, MakesThemesOfItsFamilyAndOwnsThem)
{
    {
        // The first class is the one to make, the second is the default that the host falls back
        // on.
        CXTThemeManagerStyleHost host(LUM_RUNTIME_CLASS(CountedTheme), LUM_RUNTIME_CLASS(CXTButtonTheme));
        auto* theme = LUM_DYNAMIC_DOWNCAST(CountedTheme, host.GetSafeTheme());
        ASSERT_NE(theme, nullptr);
        EXPECT_EQ(theme->GetFaceColor(), kFaceDataset) << "metrics refreshed once made";
        EXPECT_EQ(liveThemes, 1);

        // Null doesn't leave the host empty: the next GetSafeTheme gives a theme of the default
        // class, not another CountedTheme, so the count stays at 0.
        host.SetTheme(nullptr);
        EXPECT_EQ(liveThemes, 0) << "the old theme is deleted";
        EXPECT_EQ(host.GetSafeTheme()->GetRuntimeClass(), LUM_RUNTIME_CLASS(CXTButtonTheme));

        // The host takes over the raw pointer; the test must not delete it.
        host.SetTheme(new CountedTheme);
        EXPECT_EQ(liveThemes, 1);
        // A class of another family makes the default.
        EXPECT_TRUE(host.SetThemeClass(LUM_RUNTIME_CLASS(CXTPCaptionTheme)));
        // The call above returned TRUE although the class was not used: the current theme is gone
        // and the default has taken its place.
        EXPECT_EQ(liveThemes, 0);
        EXPECT_EQ(host.GetSafeTheme()->GetRuntimeClass(), LUM_RUNTIME_CLASS(CXTButtonTheme));
        // Puts a counted theme back so that the host's destructor at the end of the scope has one
        // to delete.
        host.SetTheme(new CountedTheme);
    }
    EXPECT_EQ(liveThemes, 0) << "the host deletes its theme";

    // With no class to make, the host goes straight to the default.
    CXTThemeManagerStyleHost plain(nullptr, LUM_RUNTIME_CLASS(CXTButtonTheme));
    EXPECT_NE(LUM_DYNAMIC_DOWNCAST(CXTButtonTheme, plain.GetSafeTheme()), nullptr);
}

TEST_F(ButtonThemeKit, CaptionThemeDrawsFaceAndText)
{
    CXTPCaptionTheme theme;
    theme.m_clrFace = kGroundDark;
    theme.m_clrText = RGB(255, 255, 255);
    XTP_CAPTION_STATE state;
    state.rcCaption = CRect(0, 0, 120, 40);
    state.rcText = CRect(4, 0, 116, 40);
    state.strText = u"Properties";
    theme.DrawCaption(&dc, nullptr, state);
    // x 118 lies right of the text rect, which ends at 116, so no letter can cover the face there.
    EXPECT_EQ(dc.GetPixel(118, 20), kGroundDark);
    bool white = false;
    for (int x = 4; x < 80 && !white; ++x)
        for (int y = 10; y < 30 && !white; ++y)
            white = dc.GetPixel(x, y) == RGB(255, 255, 255);
    EXPECT_TRUE(white);
    SaveForViewing("caption");
}

}  // namespace button_theme_test

namespace button_theme_test {

TEST(VisualStyleKit, OffUntilTheApplicationTurnsItOn)
{
    CXTPVisualStyle style;
    COLORREF colour = 0;
    // While styles are off the open fails, and the colour query then fails as well because no data
    // is open.
    EXPECT_FALSE(style.OpenThemeData(nullptr, u"BUTTON"));
    EXPECT_EQ(style.GetThemeColor(BP_PUSHBUTTON, PBS_NORMAL, TMT_TEXTCOLOR, &colour), E_FAIL);

    // The switch is static and so shared by every style object and test in the process. It has to
    // be turned off again, or later tests would start themed.
    CXTPVisualStyle::SetAppThemed(TRUE);
    EXPECT_FALSE(style.OpenThemeData(nullptr, u"TREEVIEW")) << "a class the kit does not draw";
    // The class name is matched without regard to case: "Button" opens here and "BUTTON" in the
    // radio test.
    ASSERT_TRUE(style.OpenThemeData(nullptr, u"Button"));
    EXPECT_EQ(style.GetThemeColor(BP_PUSHBUTTON, PBS_DISABLED, TMT_TEXTCOLOR, &colour), S_OK);
    EXPECT_EQ(colour, XTPColorManager()->GetColor(COLOR_GRAYTEXT));
    EXPECT_EQ(style.GetThemeColor(BP_PUSHBUTTON, PBS_HOT, TMT_FILLCOLOR, &colour), S_OK);
    EXPECT_EQ(colour, kButtonHotFace);
    // 9 is beyond the push button's states, and an unknown state gives an error, not a default
    // colour.
    EXPECT_EQ(style.GetThemeColor(BP_PUSHBUTTON, 9, TMT_FILLCOLOR, &colour), E_FAIL);
    CXTPVisualStyle::SetAppThemed(FALSE);
    EXPECT_FALSE(style.IsAppThemeReady()) << "turning styles off reaches open data too";
}

// Radio marks: a size of their own, a dot only when checked, a bar when
// mixed, nothing while styles are off.
TEST(VisualStyleKit, RadioMarksHaveASizeAndADotWhenChecked)
{
    CDC dc;
    CBitmap bitmap;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 60, 20));
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 60, 20, kGround);
    CXTPVisualStyle style;
    SIZE size{};
    // Three squares of 13 x 13, set 20 apart, so their centres are (6, 6), (26, 6) and (46, 6).
    const RECT first{0, 0, 13, 13}, second{20, 0, 33, 13}, third{40, 0, 53, 13};
    EXPECT_EQ(style.GetThemePartSize(&dc, BP_RADIOBUTTON, RBS_UNCHECKEDNORMAL, nullptr, TS_TRUE, &size), E_FAIL);
    EXPECT_EQ(style.DrawThemeBackground(&dc, BP_RADIOBUTTON, RBS_CHECKEDNORMAL, &first), E_FAIL);
    CXTPVisualStyle::SetAppThemed(TRUE);
    ASSERT_TRUE(style.OpenThemeData(nullptr, u"BUTTON"));
    // RBS_MIXEDDISABLED is 12, the last radio state, so it still has a size while 13 below has
    // none.
    ASSERT_EQ(style.GetThemePartSize(&dc, BP_RADIOBUTTON, RBS_MIXEDDISABLED, nullptr, TS_TRUE, &size), S_OK);
    EXPECT_EQ(13, size.cx);
    EXPECT_EQ(13, size.cy);
    EXPECT_EQ(style.GetThemePartSize(&dc, BP_RADIOBUTTON, 13, nullptr, TS_TRUE, &size), E_FAIL);
    // A push button has no size of its own, so asking for one fails even with valid data open.
    EXPECT_EQ(style.GetThemePartSize(&dc, BP_PUSHBUTTON, PBS_NORMAL, nullptr, TS_TRUE, &size), E_FAIL);
    EXPECT_EQ(style.DrawThemeBackground(&dc, BP_RADIOBUTTON, RBS_UNCHECKEDNORMAL, &first), S_OK);
    EXPECT_EQ(style.DrawThemeBackground(&dc, BP_RADIOBUTTON, RBS_CHECKEDNORMAL, &second), S_OK);
    EXPECT_EQ(style.DrawThemeBackground(&dc, BP_RADIOBUTTON, RBS_MIXEDNORMAL, &third), S_OK);
    // The marks are already in the bitmap, so the probes below don't need the styles on.
    CXTPVisualStyle::SetAppThemed(FALSE);
    const COLORREF text = XTPColorManager()->GetColor(COLOR_BTNTEXT);
    EXPECT_EQ(dc.GetPixel(6, 6), RGB(255, 255, 255));
    // The middle of a checked mark has the text colour, where the unchecked one is white.
    EXPECT_EQ(dc.GetPixel(26, 6), text);
    EXPECT_EQ(dc.GetPixel(46, 6), text);
    // Three pixels above the middle the mixed mark is white again, so the mark is a flat bar and
    // doesn't fill the disc.
    EXPECT_EQ(dc.GetPixel(46, 3), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(0, 0), kGround) << "the corners stay outside the disc";
}

TEST_F(ButtonThemeKit, AButtonAskingForVisualStylesGetsThemOnlyWhileThemed)
{
    XTP_BUTTON_STATE state = State(true, false);
    // This is a request only; whether it is met depends on the theme having opened its data, so
    // the same state is drawn by two themes.
    state.bUseVisualStyle = TRUE;
    {
        ZoomTheme plain;
        plain.DrawButton(&dc, nullptr, state);
        ExpectFace(kHotFill, kHotFrame, "not themed: the theme's own colours");
    }
    CXTPVisualStyle::SetAppThemed(TRUE);
    ZoomTheme themed;  // opens its data while themed
    // Removes the first theme's picture, whose hot face and frame would otherwise stay where the
    // second draws nothing.
    Clear();
    themed.DrawButton(&dc, nullptr, state);
    CXTPVisualStyle::SetAppThemed(FALSE);
    // These colours differ in origin from the five that ZoomTheme sets, so the visual style takes
    // precedence over the theme's own hot colours.
    ExpectFace(kButtonHotFace, kButtonBorderFocus, "themed: the kit's visual style");
}

}  // namespace button_theme_test
