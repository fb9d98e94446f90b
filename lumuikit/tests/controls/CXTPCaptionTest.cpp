// The caption bar: it owns the theme it is given (also before its window
// exists) and hands it the text, the text rectangle inside the edge and
// margins, and the window's font.
#include "ControlsScene.h"

#include "lumuikit/controls/CXTPCaption.h"

#include "lummfc/gdi/CGdiObject.h"

namespace CXTPCaptionTest {

using namespace controls_scene;

struct CountingCaptionTheme : CXTPCaptionTheme {
    int* refreshed;
    bool* deleted;
    CountingCaptionTheme(int* r, bool* d) : refreshed(r), deleted(d) {}
    ~CountingCaptionTheme() override { *deleted = true; }
    void RefreshMetrics() override
    {
        CXTPCaptionTheme::RefreshMetrics();
        ++*refreshed;
    }
};

class KitCaption : public SceneTest {};

TEST_F(KitCaption, OwnsItsThemeAndHandsItTheState)
{
    int refreshed = 0;
    bool deleted = false;
    {
        SceneParent parent;
        CXTPCaption caption;
        auto* theme = new CountingCaptionTheme(&refreshed, &deleted);
        caption.SetTheme(theme);  // before the window, as a derived caption's constructor does
        EXPECT_EQ(refreshed, 1);
        EXPECT_EQ(caption.GetTheme(), theme);
        ASSERT_TRUE(caption.Create(u"Properties", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 32), &parent, 1153));
        CFont font;
        font.CreatePointFont(90, u"DejaVu Sans");
        caption.SetFont(&font);
        const XTP_CAPTION_STATE state = caption.GetCaptionState();
        EXPECT_EQ(state.rcCaption, CRect(0, 0, 200, 22));
        EXPECT_EQ(state.rcText, CRect(5, 1, 195, 21));
        EXPECT_EQ(state.strText, CString(u"Properties"));
        EXPECT_EQ(state.hFont, static_cast<HFONT>(font.GetSafeHandle()));
        caption.SetBorders(0, 0);
        EXPECT_EQ(caption.GetTextRect(), CRect(0, 0, 200, 22));
        caption.SetWindowText(u"");
        EXPECT_TRUE(caption.GetCaptionState().strText.IsEmpty());
        caption.DestroyWindow();
        EXPECT_FALSE(deleted);
    }
    EXPECT_TRUE(deleted);
}

}  // namespace CXTPCaptionTest
