// The text page in the style pane: the font type keywords toggled on the
// row's text, a typed face written as typed, the colour group's pick,
// commit and empty colour, the alignment choices, loading, and Tab and
// Enter; its picture against the reference.
#include "lumide/tests/views/style/StylePageHarness.h"

#include "lumide/tests/controls/ControlScenes.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"

namespace TextPageTest_ns {

using namespace lumide::style;
using stylepagetest::PageFixture;
using Written = std::vector<std::string>;

// Runs each test on the text page, page 0 of the set, with its window already made.
class TextPageSuite : public PageFixture {
protected:
    void SetUp() override
    {
        // The base must run first, since it creates the holder and the page set that Make uses.
        PageFixture::SetUp();
        ASSERT_NE(nullptr, Make(0, 130));
        // A fixed face list, whatever the desktop has.
        page().m_faceCombo.ResetContent();
        // The tests count on these positions: 1 is DejaVu Sans, the first face beginning with
        // "dej", and 3 is Liberation Mono.
        for (const char16_t* face : {u"Arial", u"DejaVu Sans", u"DejaVu Serif", u"Liberation Mono"})
            page().m_faceCombo.AddString(face);
    }
    CDlgSPEText& page() { return pages->Text(); }
    // The alpha as the combo shows it, a percentage and not the byte: 128 reads "50".
    std::string Alpha() { return page().ItemText(kTextAlphaComboId); }
};

// A click takes the type text from the row, toggles one keyword in it and writes the whole text
// back. An unknown state leaves the button checked, just as a state not set does.
TEST_F(TextPageSuite, TypeButtonsToggleTheirKeywordInTheRowText)
{
    const struct {
        int button;
        const char* type;
        int state;
        const char* written;
        bool checked;
    } cases[] = {
        {kBoldButtonId, "bold italic", kStateSet, "font/type= italic", false},
        {kItalicButtonId, "bold italic", kStateSet, "font/type=bold ", false},
        {kUnderlineButtonId, "", kStateNotSet, "font/type= underline", true},
        {kAntialiasButtonId, "Bold", kStateUnknown, "font/type=Bold antialias", true},
        {kStrikeoutButtonId, " strikeout ", kStateSet, "font/type=", false},
    };
    for (const auto& c : cases) {
        rows.written.clear();
        rows.values["font/type"] = c.type;
        rows.states.clear();
        // Item states are looked up by item code, not by control id, so each button is mapped to
        // its code here.
        const int code = c.button == kBoldButtonId        ? 3
                         : c.button == kItalicButtonId    ? 4
                         : c.button == kStrikeoutButtonId ? 5
                         : c.button == kUnderlineButtonId ? 6
                                                          : 7;
        rows.states[code] = c.state;
        // Only the command is sent and the button itself is never pressed, so the check mark
        // tested below is the page's doing.
        Click(page(), c.button);
        EXPECT_EQ(Written{c.written}, rows.written) << c.type;
        EXPECT_EQ(c.checked, page().IsButtonChecked(c.button)) << c.type;
    }
}

TEST_F(TextPageSuite, ATypedFaceIsWrittenAsTypedWhileTheListedFaceShows)
{
    // The combo's edit tells its change as typing does.
    page().m_faceCombo.SetWindowText(u"dej");
    // The row gets the three letters typed, while the combo selects the first face that begins
    // with them, whatever the case.
    EXPECT_EQ(Written{"font/face=dej"}, rows.written);
    EXPECT_EQ(1, page().m_faceCombo.GetCurSel());
    EXPECT_EQ("DejaVu Sans", page().m_faceCombo.GetLBText(page().m_faceCombo.GetCurSel()).ToUtf8());
    // No face begins with it: nothing.
    page().m_faceCombo.SetWindowText(u"Zz");
    EXPECT_EQ(1u, rows.written.size());
    // A chosen face and size are written whole; a typed size is not.
    page().m_faceCombo.SetCurSel(3);
    // Selecting an entry by program sends no notification, so the test sends the one a user's
    // choice would cause.
    Notify(page(), kFaceComboId, CBN_SELCHANGE);
    page().SetItemText(kSizeComboId, "13");
    // An edit change on the size combo must write nothing, so 13 is missing from the writes
    // checked at the end.
    Notify(page(), kSizeComboId, CBN_EDITCHANGE);
    ::SendMessageW(page().GetDlgItem(kSizeComboId)->GetSafeHwnd(), CB_SETCURSEL, 5, 0);
    // Entry 5 of the size list is 14, which is written as soon as it is chosen.
    Notify(page(), kSizeComboId, CBN_SELCHANGE);
    EXPECT_EQ((Written{"font/face=dej", "font/face=Liberation Mono", "font/size=14"}), rows.written);
}

TEST_F(TextPageSuite, TheColourGroupPicksCommitsAndEmpties)
{
    // Cancel changes nothing.
    Notify(page(), kTextSwatchId, STN_CLICKED);
    // With no script set, the picker answers as if the user had cancelled.
    EXPECT_TRUE(rows.written.empty());
    picker.script = PickedColour{0xff, 0x00, 0x00, 128};
    Notify(page(), kTextSwatchId, STN_CLICKED);
    // The picked alpha byte goes into the row unchanged, 128 as 80, although the combo can show it
    // only as 50.
    EXPECT_EQ(Written{"color=#ff000080"}, rows.written);
    EXPECT_EQ("#ff0000", page().ItemText(kTextColourEditId));
    EXPECT_EQ("50", Alpha());
    const ColourGroup* group = page().FindColourGroup(kTextSwatchId);
    ASSERT_NE(nullptr, group);
    // The group keeps the exact byte; working it out again from the combo's 50 would give 127.
    EXPECT_EQ(128, group->alpha);
    // The next pick starts from the edit with its alpha.
    struct Starting : ColourPicker {
        std::optional<PickedColour> Pick(int32_t start) override
        {
            // Notes the colour the page offers as the start, then cancels so that the page stays
            // as it was.
            seen = start;
            return std::nullopt;
        }
        int32_t seen = 0;
    } starting;
    page().SetColourPicker(&starting);
    Notify(page(), kTextSwatchId, STN_CLICKED);
    // The start is built from the texts shown, so its alpha is 7F from the combo's 50 and not the
    // stored 128.
    EXPECT_EQ(ParseColor("#ff00007F"), starting.seen);
    // A typed colour with the alpha chosen; the swatch shows it at once.
    rows.written.clear();
    page().SetItemText(kTextColourEditId, "#00ff00");
    // Setting the text writes nothing by itself; losing the focus is what commits it.
    Notify(page(), kTextColourEditId, EN_KILLFOCUS);
    EXPECT_EQ(Written{"color=#00ff007F"}, rows.written);
    // What the swatch shows is held apart from the group's colour bytes, so a typed colour changes
    // this word only.
    EXPECT_EQ(ParseColor("#00ff007F"), group->shownWord);
    EXPECT_EQ(0, group->green) << "the stored bytes keep the picked colour";
    // Emptied: an empty colour, and the row's alpha slider gets 50 x 2.55.
    rows.written.clear();
    page().SetItemText(kTextColourEditId, "");
    Notify(page(), kTextColourEditId, EN_KILLFOCUS);
    // The order counts: the colour is emptied first, then the slider is set. The slider's text is
    // a decimal byte, where colour texts use hex.
    EXPECT_EQ((Written{"color=", "color/alpha slider=127"}), rows.written);
    // An alpha that is no number writes nothing; one above 100 is 100.
    rows.written.clear();
    page().SetItemText(kTextColourEditId, "#0000ff");
    ::SendMessageW(page().GetDlgItem(kTextAlphaComboId)->GetSafeHwnd(), CB_SETCURSEL, WPARAM(-1), 0);
    // The list choice was cleared just before, so the typed text is what the page reads as the
    // alpha.
    page().SetItemText(kTextAlphaComboId, "half");
    Notify(page(), kTextAlphaComboId, CBN_KILLFOCUS);
    page().SetItemText(kTextAlphaComboId, "150");
    Notify(page(), kTextAlphaComboId, CBN_KILLFOCUS);
    // One entry covers both commits: "half" added nothing, and "150" was clamped to 100, giving
    // FF.
    EXPECT_EQ(Written{"color=#0000ffFF"}, rows.written);
}

// The buttons form two groups, vertical and horizontal. A press unchecks the others of its own
// group and leaves the other group alone.
TEST_F(TextPageSuite, AlignmentChoicesClearOnlyTheirOwnGroup)
{
    Click(page(), kTopButtonId);
    Click(page(), kCenterButtonId);
    Click(page(), kRightButtonId);
    EXPECT_TRUE(page().IsButtonChecked(kTopButtonId));
    EXPECT_FALSE(page().IsButtonChecked(kCenterButtonId));
    EXPECT_TRUE(page().IsButtonChecked(kRightButtonId));
    // The recorded writes do not change the item states, so the test marks right alignment as set
    // by hand. The next click then clears the choice and writes an empty text.
    rows.states[35] = kStateSet;
    Click(page(), kRightButtonId);
    EXPECT_FALSE(page().IsButtonChecked(kRightButtonId));
    EXPECT_TRUE(page().IsButtonChecked(kTopButtonId));
    // Going from center to right is a single write of the new value; the old choice is not emptied
    // first.
    EXPECT_EQ((Written{"align/valign=top", "align/halign=center", "align/halign=right", "align/halign="}),
              rows.written);
}

TEST_F(TextPageSuite, LoadsAndResetsWithoutWriting)
{
    Cy_ObjectPtrT<Cy_Font> font(new Cy_Font());
    font->Init(Cy_XString("bold italic 14 DejaVu Serif"));
    Cy_ObjectPtrT<Cy_Align> align(new Cy_Align());
    align->Init(Cy_XString("center middle"));
    Cy_ObjectPtrT<Cy_Color> colour(new Cy_Color());
    colour->Init(Cy_XString("#12345680"));
    // Parts are loaded through the page set by their key, the way the pane does it, and not by
    // calling the page.
    pages->LoadPart("font", *font);
    pages->LoadPart("align", *align);
    pages->LoadPart("color", *colour);
    EXPECT_EQ("DejaVu Serif", page().m_faceCombo.GetLBText(page().m_faceCombo.GetCurSel()).ToUtf8());
    EXPECT_EQ("14", page().ItemText(kSizeComboId));
    // Used twice: for the expected marks after loading, and as the list of buttons that must all
    // be unchecked after the reset.
    const struct {
        int id;
        bool checked;
    } checks[] = {{kBoldButtonId, true},      {kItalicButtonId, true},  {kUnderlineButtonId, false},
                  {kStrikeoutButtonId, false}, {kCenterButtonId, true},  {kLeftButtonId, false},
                  {kMiddleButtonId, true},     {kTopButtonId, false}};
    for (const auto& c : checks)
        EXPECT_EQ(c.checked, page().IsButtonChecked(c.id)) << c.id;
    EXPECT_EQ("#123456", page().ItemText(kTextColourEditId));
    // The alpha 80 in the loaded colour is 128, shown as 50 percent.
    EXPECT_EQ("50", Alpha());
    pages->ResetParts();
    for (const auto& c : checks)
        EXPECT_FALSE(page().IsButtonChecked(c.id)) << c.id;
    EXPECT_EQ("", page().ItemText(kTextColourEditId));
    // A reset puts the alpha at 100 and not at blank, so a colour typed next is written opaque.
    EXPECT_EQ("100", Alpha());
    EXPECT_EQ(-1, page().m_faceCombo.GetCurSel());
    // Loading and resetting change the same controls a user edits, and none of those changes may
    // come back as a write to the rows.
    EXPECT_TRUE(rows.written.empty());
    // The enable keys: a Static without "align" leaves the six buttons off.
    pages->EnablePart("align", false);
    // A part's key reaches only that part's controls, so the bold button stays enabled.
    EXPECT_FALSE(page().IsItemEnabled(kRightButtonId));
    EXPECT_TRUE(page().IsItemEnabled(kBoldButtonId));
    // This goes beyond the parts: the colour edit and the face combo are disabled as well.
    pages->EnableAllControls(false);
    EXPECT_FALSE(page().IsItemEnabled(kTextColourEditId));
    EXPECT_FALSE(page().IsItemEnabled(kFaceComboId));
}

TEST_F(TextPageSuite, EnterAppliesATypedColourAndTabGoesToTheBorderPage)
{
    // The border page has to exist before Tab is tried, since the focus is to land on one of its
    // controls.
    ASSERT_NE(nullptr, Make(1, 250));
    CWnd* edit = page().GetDlgItem(kTextColourEditId);
    edit->SetFocus();
    page().SetItemText(kTextColourEditId, "#abcdef");
    // No message loop runs here, so the key message is built by hand and given to the page's own
    // filter.
    MSG enter{edit->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EXPECT_TRUE(page().PreTranslateMessage(&enter));
    // Enter commits the colour while the edit still has the focus. The alpha is the untouched 100,
    // hence FF.
    EXPECT_EQ(Written{"color=#abcdefFF"}, rows.written);
    CWnd* right = page().GetDlgItem(kRightButtonId);
    right->SetFocus();
    MSG tab{right->GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_TRUE(page().PreTranslateMessage(&tab));
    // Tab on the right-align button leaves this page and goes to the border page's colour edit.
    EXPECT_EQ(pages->Border().GetDlgItem(kBorderColourEditId)->GetSafeHwnd(), ::GetFocus());
    // Tab elsewhere on the page moves within it, as the dialog's own.
    MSG inner{edit->GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    edit->SetFocus();
    (void)page().PreTranslateMessage(&inner);
    // Checks only that the focus is still inside this page, not which control received it.
    EXPECT_TRUE(::IsChild(page().GetSafeHwnd(), ::GetFocus()));
}

TEST_F(TextPageSuite, ThePicture)
{
    Cy_ObjectPtrT<Cy_Font> font(new Cy_Font());
    font->Init(Cy_XString("bold 12 DejaVu Sans"));
    Cy_ObjectPtrT<Cy_Align> align(new Cy_Align());
    align->Init(Cy_XString("left top"));
    Cy_ObjectPtrT<Cy_Color> colour(new Cy_Color());
    colour->Init(Cy_XString("#3366cc"));
    pages->LoadPart("font", *font);
    pages->LoadPart("align", *align);
    pages->LoadPart("color", *colour);
    // Waiting messages are handled first, so that painting is done before the image is taken.
    wizardharness::Pump();
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(page().GetSafeHwnd(), &image));
    controlscenes::ExpectReference(image, "style/text-page");
}

}  // namespace TextPageTest_ns
