// The MDI child frame's drawn caption and border: the view lies inside
// them; the active child's caption takes the active colours and the
// others the inactive ones; its buttons minimise, maximise, restore and
// close.
#include "FrameScene.h"

#include "lummfc/gdi/CDC.h"
#include "platform/window/Headless.h"

#include <cstdlib>

namespace MdiChildCaptionTest_ns {

using namespace frame_scene;

// Opens two documents, so one child is active while the other is not. The frames are kept in
// opening order, so children[1], opened last, starts as the active one.
class MdiChildCaption : public FrameScene {
protected:
    void SetUp() override
    {
        FrameScene::SetUp();
        AddTemplate(130, u"\nCSS\nCSS\nCSS Files (*.css)\n.css\nCSS.Document\nCSS.Document");
        // Each document has one frame here, so front() is its child frame. The cast is unchecked
        // and relies on the template making CMDIChildWnd frames.
        for (const char16_t* path : {u"/p/a.css", u"/p/b.css"})
            children.push_back(static_cast<CMDIChildWnd*>(app->OpenDocumentFile(path)->GetFrames().front()));
        Pump();
    }
    // Reads one pixel of the child's composed image, or CLR_INVALID when there is no image. p must
    // lie inside the image. The picture is written only when a name is given and LUM_MFC_PICTURES
    // names a folder.
    COLORREF Pixel(CWnd* child, CPoint p, const char* picture = nullptr)
    {
        plat::headless::Image image;
        if (!plat::headless::GetComposedImage(child->GetSafeHwnd(), &image))
            return CLR_INVALID;
        if (const char* folder = std::getenv("LUM_MFC_PICTURES"); folder && picture)
            plat::headless::SaveImagePng(image, std::string(folder) + "/" + picture);
        // Four bytes a pixel in blue, green, red order and no padding between rows: in an image
        // 300 wide, the point 2, 40 starts at byte (40 * 300 + 2) * 4 = 48008.
        const uint8_t* at = &image.bgra[static_cast<size_t>(p.y * image.width + p.x) * 4];
        return RGB(at[2], at[1], at[0]);
    }
    void ClickButton(CMDIChildWnd* child, UINT command)
    {
        // Asked for at each click, since maximising or restoring changes the child's size. The
        // rectangle is in client coordinates while the click takes screen ones.
        const CPoint centre = child->GetCaptionButtonRect(command).CenterPoint();
        POINT at{centre.x, centre.y};
        ::ClientToScreen(child->GetSafeHwnd(), &at);
        plat::headless::Click(at.x, at.y);
        Pump();
    }

    std::vector<CMDIChildWnd*> children;
};

TEST_F(MdiChildCaption, TheViewLiesInsideTheCaptionAndBorder)
{
    CMDIChildWnd* child = children[1];
    CRect client, view;
    child->GetClientRect(&client);
    child->GetActiveView()->GetWindowRect(&view);
    child->ScreenToClient(&view);
    const int border = GetSystemMetrics(SM_CXFRAME);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    // The view starts one border in from the left but a border and a caption down from the top;
    // with a border of 4 and a caption of 20 that is 4, 24.
    EXPECT_EQ(CRect(border, border + caption, client.right - border, client.bottom - border), view);
    EXPECT_EQ(CRect(border, border, client.right - border, border + caption), child->GetCaptionRect());
    const CRect close = child->GetCaptionButtonRect(SC_CLOSE);
    const CRect maximise = child->GetCaptionButtonRect(SC_MAXIMIZE);
    EXPECT_LT(maximise.right, close.left);
    EXPECT_TRUE(child->GetCaptionRect().PtInRect(close.CenterPoint()));
    EXPECT_LT(child->GetCaptionButtonRect(SC_MINIMIZE).right, maximise.left);
    // SC_MOVE has no caption button, so its rectangle is empty.
    EXPECT_TRUE(child->GetCaptionButtonRect(SC_MOVE).IsRectEmpty());
}

TEST_F(MdiChildCaption, TheActiveChildsCaptionTakesTheActiveColours)
{
    // In client coordinates, so the one point taken from children[0] serves both children.
    const CPoint inCaption(children[0]->GetCaptionRect().left + 2, children[0]->GetCaptionRect().top + 2);
    const CPoint inBorder(2, 40);
    struct Case {
        CMDIChildWnd* active;
        CMDIChildWnd* other;
    };
    // Each child is the active one once, so the colours must change in both directions. The second
    // round writes over the pictures of the first.
    for (const Case& c : {Case{children[1], children[0]}, Case{children[0], children[1]}}) {
        main->MDIActivate(c.active);
        Pump();
        ASSERT_EQ(c.active, main->MDIGetActive());
        EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), Pixel(c.active, inCaption, "MdiChildActive.png"));
        EXPECT_EQ(GetSysColor(COLOR_INACTIVECAPTION), Pixel(c.other, inCaption, "MdiChildInactive.png"));
        EXPECT_EQ(GetSysColor(COLOR_ACTIVEBORDER), Pixel(c.active, inBorder));
        EXPECT_EQ(GetSysColor(COLOR_INACTIVEBORDER), Pixel(c.other, inBorder));
    }
}

TEST_F(MdiChildCaption, TheButtonsMaximiseRestoreAndClose)
{
    CMDIChildWnd* child = children[1];
    BOOL maximised = FALSE;
    ClickButton(child, SC_MAXIMIZE);
    EXPECT_EQ(child, main->MDIGetActive(&maximised));
    EXPECT_TRUE(maximised);
    ClickButton(child, SC_MAXIMIZE);
    main->MDIGetActive(&maximised);
    EXPECT_FALSE(maximised) << "the same button restores";

    // A press that leaves the button before the release does nothing.
    const CPoint centre = child->GetCaptionButtonRect(SC_CLOSE).CenterPoint();
    POINT down{centre.x, centre.y};
    ::ClientToScreen(child->GetSafeHwnd(), &down);
    plat::headless::MouseDown(down.x, down.y);
    // 60 pixels left and down of the press, so the release falls outside the close button and both
    // children must remain.
    plat::headless::MouseUp(down.x - 60, down.y + 60);
    Pump();
    EXPECT_EQ(2u, main->GetChildFrames().size());
    EXPECT_EQ(::GetCapture(), nullptr) << "the release let the mouse go";
    // Past the double-click time, so the next press is a click of its own.
    plat::headless::AdvanceClock(1000);

    ClickButton(child, SC_CLOSE);
    EXPECT_EQ(1u, main->GetChildFrames().size());
    EXPECT_EQ(children[0], main->MDIGetActive());
}

}  // namespace MdiChildCaptionTest_ns
