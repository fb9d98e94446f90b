// The background page in the style pane: the gradation directions loaded
// from their points and the style buttons' writes, the "@gradation"
// colour, position, edge and image texts, the image ids listed once;
// its picture against the reference.
#include "lumide/tests/views/style/StylePageHarness.h"

#include "lumide/tests/controls/ControlScenes.h"
#include "platform/window/HeadlessScript.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"

namespace BackgroundPageTest_ns {

using namespace lumide::style;
using stylepagetest::PageFixture;
using Written = std::vector<std::string>;

// Drives the background page from both sides: style values go in through LoadPart and must show in
// the controls, while clicks and notifications go to the controls and must come out as
// "property=text" entries in rows.written. Each test gets a page made anew by SetUp. The write log
// grows through a test, so an expected list covers everything since the start or the last clear,
// in order. Loads must leave that log empty.
class BackgroundPageSuite : public PageFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as Make works on what the fixture prepares.
        PageFixture::SetUp();
        ASSERT_NE(nullptr, Make(2, 290));
    }
    CDlgSPEBackground& page() { return pages->Background(); }
    std::vector<bool> Styles()
    {
        std::vector<bool> checked;
        for (int id : kGradationStyleIds)
            checked.push_back(page().IsButtonChecked(id));
        return checked;
    }
    bool Checked(int id)
    {
        // Asks the control itself for its check state, where Styles goes through the page's
        // IsButtonChecked.
        return ::SendMessageW(page().GetDlgItem(id)->GetSafeHwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
};

TEST_F(BackgroundPageSuite, GradationsLoadByTheirPoints)
{
    // The flags follow the order of kGradationStyleIds. A button matches only when both points
    // fit: 100,0 to 0,50 checks the second button, but with the start moved to 100,50 none is
    // checked. "none" checks the first.
    const struct {
        const char* text;
        std::vector<bool> checked;
    } cases[] = {
        {"linear 100,0 red 0,50 blue", {false, true, false, false, false, false}},
        {"linear 100,50 red 0,50 blue", {false, false, false, false, false, false}},
        {"linear 50,0 red 50,100 blue", {false, false, false, false, true, false}},
        {"none", {true, false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        Cy_ObjectPtrT<Cy_Gradations> gradation(new Cy_Gradations());
        gradation->Init(Cy_XString(c.text));
        // Starts each case from a reset page, so that a button checked by the previous text cannot
        // pass for this one's result.
        pages->ResetParts();
        pages->LoadPart("gradation", *gradation);
        EXPECT_EQ(c.checked, Styles()) << c.text;
    }
    EXPECT_TRUE(rows.written.empty());
}

TEST_F(BackgroundPageSuite, StyleButtonsWriteStyleThenPoints)
{
    Click(page(), kGradationStyleIds[1]);
    EXPECT_TRUE(page().IsButtonChecked(kGradationStyleIds[1]));
    // A checked linear button clears the style and both points.
    Click(page(), kGradationStyleIds[1]);
    EXPECT_FALSE(page().IsButtonChecked(kGradationStyleIds[1]));
    Click(page(), kGradationStyleIds[3]);
    // Choosing another style replaces the current one without clearing it first: three writes for
    // the new style, and the old button loses its check.
    Click(page(), kGradationStyleIds[5]);
    EXPECT_EQ((std::vector<bool>{false, false, false, false, false, true}), Styles());
    // The row state is marked as set before the second click on this button, and that click then
    // clears the style and both points. The linear button above was cleared without any row state.
    rows.states[307] = kStateSet;
    Click(page(), kGradationStyleIds[5]);
    // Five clicks with three writes each, the style always ahead of its start and end points.
    EXPECT_EQ((Written{"gradation/style=linear", "gradation/start/point=100 0", "gradation/end/point=0 50",
                       "gradation/style=", "gradation/start/point=", "gradation/end/point=",
                       "gradation/style=linear", "gradation/start/point=50 100", "gradation/end/point=50 0",
                       "gradation/style=radial", "gradation/start/point=50 50", "gradation/end/point=100 100",
                       "gradation/style=", "gradation/start/point=", "gradation/end/point="}),
              rows.written);
}

TEST_F(BackgroundPageSuite, BackgroundTextsAndLoading)
{
    Cy_ObjectPtrT<Cy_BackGround> background(new Cy_BackGround());
    background->Init(Cy_XString("@gradation"));
    pages->LoadPart("background", *background);
    EXPECT_TRUE(Checked(kSetGradationId));
    // "@gradation" is a marker and not a colour, so it checks the box and leaves the colour edit
    // empty.
    EXPECT_EQ("", page().ItemText(kBackColourEditId));
    Cy_ObjectPtrT<Cy_BackGround> positioned(new Cy_BackGround());
    positioned->Init(Cy_XString("#102030 no-repeat 30 100"));
    // The edge is set apart from the background text; "3,12" is split at the comma into the X and
    // Y edits.
    ASSERT_EQ(0, positioned->set_imageedge(Cy_Variant(Cy_XString("3,12"))));
    pages->ResetParts();
    pages->LoadPart("background", *positioned);
    EXPECT_FALSE(Checked(kSetGradationId));
    EXPECT_EQ("#102030", page().ItemText(kBackColourEditId));
    EXPECT_TRUE(page().IsButtonChecked(kRepeatIds[3]));
    EXPECT_EQ("30", page().ItemText(kPositionXComboId));
    EXPECT_EQ("3", page().ItemText(kEdgeXEditId));
    EXPECT_EQ("12", page().ItemText(kEdgeYEditId));
    EXPECT_TRUE(rows.written.empty());
    // Choosing "top" writes both texts; an empty edge edit writes 0.
    ::SendMessageW(page().GetDlgItem(kPositionYComboId)->GetSafeHwnd(), CB_SETCURSEL, 0, 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the test sends it. The page joins both combos into
    // one text: the loaded 30 and the chosen "top" give "30 top".
    Notify(page(), kPositionYComboId, CBN_SELCHANGE);
    page().SetItemText(kEdgeXEditId, "");
    page().SetItemText(kEdgeYEditId, "7");
    // Losing the focus in one edge edit writes both values: empty and 7 become "0,7". Setting the
    // texts alone wrote nothing.
    Notify(page(), kEdgeXEditId, EN_KILLFOCUS);
    Click(page(), kRepeatIds[1]);
    ::SendMessageW(page().GetDlgItem(kClientOnlyId)->GetSafeHwnd(), BM_SETCHECK, BST_CHECKED, 0);
    // The click does not toggle the box; the page writes the state it finds, which is why the
    // check is set beforehand.
    Click(page(), kClientOnlyId);
    EXPECT_EQ((Written{"background/position=30 top", "background/imageedge=0,7", "background/repeat=repeat-x",
                       "background/clientonly=true"}),
              rows.written);
    // "Set Gradation" with no colour row remembers nothing; unchecked it
    // writes back what it remembered.
    rows.written.clear();
    ::SendMessageW(page().GetDlgItem(kSetGradationId)->GetSafeHwnd(), BM_SETCHECK, BST_CHECKED, 0);
    Click(page(), kSetGradationId);
    ::SendMessageW(page().GetDlgItem(kSetGradationId)->GetSafeHwnd(), BM_SETCHECK, BST_UNCHECKED, 0);
    // The "#102030" loaded earlier does not come back: what is remembered comes from the colour
    // row, and without one the text written is empty.
    Click(page(), kSetGradationId);
    EXPECT_EQ((Written{"background/color=@gradation", "background/color="}), rows.written);
}

TEST_F(BackgroundPageSuite, TheImageComboListsTheIdsOnceAndWritesTheChoice)
{
    page().SetImageIds([] { return std::vector<std::string>{"imgLogo", "imgBack", "imgLogo"}; });
    Notify(page(), kImageComboId, CBN_DROPDOWN);
    // The second drop-down must refill the list, not add to it: the count stays at 2.
    Notify(page(), kImageComboId, CBN_DROPDOWN);
    const HWND combo = page().GetDlgItem(kImageComboId)->GetSafeHwnd();
    ASSERT_EQ(2, int(::SendMessageW(combo, CB_GETCOUNT, 0, 0)));
    // The ids are listed in text order, not as supplied: "imgBack" comes second from the source
    // but stands in row 0, which puts "imgLogo" in row 1.
    EXPECT_EQ("imgBack", ComboRowText(combo, 0));
    ::SendMessageW(combo, CB_SETCURSEL, 1, 0);
    Notify(page(), kImageComboId, CBN_SELCHANGE);
    EXPECT_EQ(Written{"background/image=imgLogo"}, rows.written);
}

// The browse button's file: the value the page is given for it (a
// service URL, a path relative to the form), else the full path; the
// combo keeps its text; a cancelled dialog writes nothing.
TEST_F(BackgroundPageSuite, TheBrowseButtonWritesTheChosenFilesValue)
{
    page().SetImageValueOf([](const std::string& path) {
        // The prefix is 15 characters long, so "/project/theme/logo.png" becomes
        // "Theme::logo.png". The empty string for other paths makes the page fall back to the full
        // path.
        return path.rfind("/project/theme/", 0) == 0 ? "Theme::" + path.substr(15) : std::string();
    });
    page().SetItemText(kImageComboId, "kept");
    for (const char16_t* chosen : {u"/project/theme/logo.png", u"/elsewhere/photo.jpg"}) {
        // The answer has to be in place before the click, because the click is what opens the
        // dialog.
        plat::headless::AnswerFileDialog({chosen});
        Click(page(), kImageBrowseId);
    }
    plat::headless::CancelFileDialog();
    Click(page(), kImageBrowseId);
    EXPECT_EQ((Written{"background/image=Theme::logo.png", "background/image=/elsewhere/photo.jpg"}), rows.written);
    EXPECT_EQ("kept", page().ItemText(kImageComboId));
    const std::vector<plat::headless::FileDialogShown> shown = plat::headless::FileDialogsShown();
    // The cancelled dialog counts as shown too: three dialogs, but two writes.
    ASSERT_EQ(3u, shown.size());
    EXPECT_EQ(u"Choose a image file:", shown[0].title);
    ASSERT_EQ(6u, shown[0].filters.size());
    EXPECT_EQ(u"All image files(*.bmp;*.jpg;*.jpeg;*.jpe;*.jfif;*.gif;*.png)", shown[0].filters[0].first);
    EXPECT_EQ(u"*.bmp;*.jpg;*.jpeg;*.jpe;*.jfif;*.gif;*.png", shown[0].filters[0].second);
    EXPECT_EQ(u"*.*", shown[0].filters[5].second);
}

TEST_F(BackgroundPageSuite, GradientPegsAreWrittenAsTheirList)
{
    PegCreateNMHDR create{{page().m_gradient.GetSafeHwnd(), UINT_PTR(kGradientCtrlId), CGradientCtrl::kCreatePeg},
                          0.25f, RGB(255, 0, 0)};
    page().SendMessage(WM_NOTIFY, kGradientCtrlId, reinterpret_cast<LPARAM>(&create));
    // The same structure is sent again with a new position and colour, giving a second peg at 75%.
    create.position = 0.75f;
    create.colour = RGB(0, 0, 255);
    page().SendMessage(WM_NOTIFY, kGradientCtrlId, reinterpret_cast<LPARAM>(&create));
    // Each change writes the whole list, so the last entry holds both pegs. Positions become
    // percentages: 0.25 is written as 25%.
    EXPECT_EQ("gradation/peglist=[25%, #ff0000][75%, #0000ff]", rows.written.back());
    // The end point edited: its colour with the picked alpha.
    rows.written.clear();
    picker.script = PickedColour{0x11, 0x22, 0x33, 0x80};
    // Index -2 addresses the end point, which has its own colour row; inner pegs count from 0.
    PegNMHDR edit{{page().m_gradient.GetSafeHwnd(), UINT_PTR(kGradientCtrlId), CGradientCtrl::kEditPeg}, CPeg(), -2};
    page().SendMessage(WM_NOTIFY, kGradientCtrlId, reinterpret_cast<LPARAM>(&edit));
    EXPECT_EQ(Written{"gradation/end/color=#11223380"}, rows.written);
    // The alpha 0x80 goes into the written text only; the control keeps the plain RGB colour.
    EXPECT_EQ(RGB(0x11, 0x22, 0x33), page().m_gradient.Gradient().GetEndPegColour());
    // An inner peg takes the colour without its alpha.
    rows.written.clear();
    // The picker still answers with the same colour. The first peg keeps its 25% and the other peg
    // is written back unchanged.
    edit.index = 0;
    page().SendMessage(WM_NOTIFY, kGradientCtrlId, reinterpret_cast<LPARAM>(&edit));
    EXPECT_EQ(Written{"gradation/peglist=[25%, #112233][75%, #0000ff]"}, rows.written);
    // A load brings the pegs; a reset clears them.
    Cy_ObjectPtrT<Cy_Gradations> gradation(new Cy_Gradations());
    gradation->Init(Cy_XString("linear 0,0 white 100,100 black [50 red]"));
    pages->LoadPart("gradation", *gradation);
    // One peg and not three: the load replaces the two created by hand, and "50" in the text
    // becomes position 0.5.
    ASSERT_EQ(1, page().m_gradient.Gradient().PegCount());
    EXPECT_FLOAT_EQ(0.5f, page().m_gradient.Gradient().PegAt(0).position);
    pages->ResetParts();
    EXPECT_EQ(0, page().m_gradient.Gradient().PegCount());
    EXPECT_EQ(RGB(255, 255, 255), page().m_gradient.Gradient().GetStartPegColour());
}

TEST_F(BackgroundPageSuite, ThePicture)
{
    Cy_ObjectPtrT<Cy_BackGround> background(new Cy_BackGround());
    background->Init(Cy_XString("#66aa33 repeat-x 50 0"));
    pages->LoadPart("background", *background);
    Cy_ObjectPtrT<Cy_Gradations> gradation(new Cy_Gradations());
    gradation->Init(Cy_XString("linear 50,0 red 50,100 blue [40 yellow]"));
    pages->LoadPart("gradation", *gradation);
    // Makes sure the inner yellow stop was loaded, so that a picture that differs is not simply
    // short of a peg.
    EXPECT_EQ(1, page().m_gradient.Gradient().PegCount());
    // Pending messages are handled before the image is taken, so that it shows the page after both
    // loads.
    wizardharness::Pump();
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(page().GetSafeHwnd(), &image));
    controlscenes::ExpectReference(image, "style/background-page");
}

}  // namespace BackgroundPageTest_ns
