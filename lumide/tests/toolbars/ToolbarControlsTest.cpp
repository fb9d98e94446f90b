// The explorer, property and text-style toolbars and the mini toolbar's
// line and popup buttons: what each builds, the search memory, F3 kept
// from the kit, the pseudo rows, the font sizes, the line samples' pixels
// and the popup clicks.
#include "lumide/toolbars/explorer/CQDExplorerToolBar.h"
#include "lumide/toolbars/lines/CQDToolBarLineButtons.h"
#include "lumide/toolbars/lines/CQDToolBarPopup.h"
#include "lumide/toolbars/property/CQDPropertyToolBar.h"
#include "lumide/toolbars/textstyle/CQDTextStyleToolBar.h"

#include "tests/controls/ControlScenes.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumide/resources/StudioIds.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "tests/toolbars/ComboEntries.h"
#include "lumuikit/commandbars/CXTPControlGallery.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPPaintManager.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/commandbars/CXTPPropExchange.h"
#include "platform/window/WinMessages.h"
#include "tests/TiDesignForm.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace toolbar_controls_test {

class ServiceSite : public CQDExplorerToolBarSite {
public:
    std::optional<std::vector<CString>> GetServicePrefixes() override { return prefixes; }
    // No value means there is no list at all: the combo then stays empty, without even its "Entire
    // Project" row.
    std::optional<std::vector<CString>> prefixes;
};

using toolbar_test_support::Entries;

// Follows one bar from a failed load through the service groups and the search memory to the
// filter button. The steps build on each other: the search rows expected later depend on the texts
// entered before them.
TEST(ToolbarExplorerSuite, BuildsItsControlsAndRemembersSearches)
{
    lumide::RegisterStudioResources();
    ServiceSite site;
    site.prefixes = std::vector<CString>{u"Base", u"Image"};
    CQDExplorerToolBar bar;
    bar.SetSite(&site);
    EXPECT_FALSE(bar.LoadToolBar(9999)) << "no table";
    // The same bar is used after the failed load, so an unknown ID must leave it fit to load a
    // real table.
    ASSERT_TRUE(bar.LoadToolBar(lumide::IDR_TOOLBAR_BUILD));
    std::vector<int> ids;
    for (int i = 0; i < bar.GetControls()->GetCount(); ++i)
        ids.push_back(bar.GetControls()->GetAt(i)->GetID());
    EXPECT_EQ((std::vector<int>{40011, 40012, 40013, 40014, 40015}), ids) << "the table's own controls gone";
    CXTPControlComboBox* search = bar.GetSearchCombo();
    EXPECT_EQ("Search What...", search->GetTooltip().ToUtf8());
    EXPECT_EQ(130, search->GetWidth());
    EXPECT_EQ(250, search->GetDropDownWidth());
    // Not a plain drop-down list, so the combo has an edit part; the search steps below type into
    // it.
    EXPECT_FALSE(search->GetDropDownListStyle());
    // The fixed row comes before the site's prefixes, so two prefixes give three rows and row 0
    // stands for the whole project.
    EXPECT_EQ((std::vector<std::string>{"Entire Project", "Base", "Image"}), Entries(bar.GetServiceGroupCombo()));
    CString group;
    EXPECT_EQ(0, bar.GetServiceGroup(group));
    EXPECT_EQ("Entire Project", group.ToUtf8());
    site.prefixes.reset();
    bar.FillServiceGroups();
    EXPECT_EQ(0, bar.GetServiceGroupCombo()->GetCount());
    EXPECT_EQ(-1, bar.GetServiceGroup(group));

    CString text;
    search->SetEditText(u"alpha");
    // With FALSE the text is handed back but not remembered. The list is still empty, so there is
    // no row to report and the result is -1.
    EXPECT_EQ(-1, bar.GetSearchText(text, FALSE));
    EXPECT_EQ("alpha", text.ToUtf8());
    EXPECT_EQ(0, bar.GetSearchText(text, TRUE));
    search->SetEditText(u"beta");
    // A new text goes in at row 0 and pushes the older ones down: "beta" takes row 0 and "alpha"
    // moves to row 1.
    EXPECT_EQ(0, bar.GetSearchText(text, TRUE));
    search->SetEditText(u"alpha");
    // A text already in the list keeps its place and its row is returned; it isn't moved to the
    // top.
    EXPECT_EQ(1, bar.GetSearchText(text, TRUE)) << "found again, not added";
    EXPECT_EQ((std::vector<std::string>{"beta", "alpha"}), Entries(search));
    search->SetEditText(u"Alpha");
    EXPECT_EQ(0, bar.GetSearchText(text, TRUE)) << "case counts";
    // The list now holds "Alpha", "beta" and "alpha".
    EXPECT_EQ(3, search->GetCount());

    // Checking the filter keeps the typed text; unchecking it below clears the edit as well as the
    // button.
    bar.SetFilterChecked(TRUE);
    EXPECT_TRUE(bar.FindControl(40012)->GetChecked());
    EXPECT_EQ("Alpha", search->GetEditText().ToUtf8());
    bar.SetFilterChecked(FALSE);
    EXPECT_FALSE(bar.FindControl(40012)->GetChecked());
    EXPECT_EQ("", search->GetEditText().ToUtf8());

    EXPECT_TRUE(bar.OnHookKeyDown(VK_F3, 0)) << "F3 is the pane's, never the kit's";
}

// A pseudo table as a component class declares it.
_MAP_OBJPSEUDO_INFO Row(int third, int code)
{
    // The braces zero the whole entry, so fields not set here hold zero or null rather than
    // leftover stack bytes.
    _MAP_OBJPSEUDO_INFO row{};
    // A value of -1 here marks an entry that the combo must leave out.
    row.reserved = third;
    row.pseudoValue = code;
    return row;
}

// Fills the pseudo combo from a hand-made table, so the expected rows don't depend on a real
// component. The value returned by the fill is a row of the combo, not of the table.
TEST(ToolbarPropertySuite, PseudoRowsAndTheStateChosen)
{
    lumide::RegisterStudioResources();
    CQDPropertyToolBar bar;
    ASSERT_TRUE(bar.LoadToolBar(CQDPropertyToolBar::kBarId));
    ASSERT_EQ(7, bar.GetControlCount());
    // Tooltips in button order; the seventh control, at index 6, is the pseudo combo and is
    // checked on its own.
    const char* tips[] = {"Group Sort", "Alphabet Sort", "Attribute Info", "Init Info", "Event Info", "Bind Info"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tips[i], bar.GetControl(i)->GetTooltip().ToUtf8());
    CXTPControlComboBox* pseudo = bar.GetPseudoCombo();
    ASSERT_EQ(pseudo, bar.GetControl(6));
    EXPECT_EQ(CQDPropertyToolBar::kPseudo, pseudo->GetID());
    EXPECT_EQ(180, pseudo->GetWidth());
    EXPECT_TRUE(pseudo->GetBeginGroup());
    EXPECT_FALSE(pseudo->GetEnabled());
    EXPECT_EQ(1, bar.GetSelectedPseudo()) << "nothing chosen: enabled";

    // The second entry is skipped, so codes 0, 1 and 4 land in combo rows 0, 1 and 2. State 4 is
    // entry 3 of the table but gives row 2.
    const _MAP_OBJPSEUDO_INFO rows[] = {Row(0, 0), Row(-1, 2), Row(0, 1), Row(0, 4)};
    // State 0 selects the row of code 1, not that of code 0, and state 9 has no row and gives -1.
    const struct {
        int state;
        int selected;
    } cases[] = {{0, 1}, {1, 1}, {4, 2}, {9, -1}};
    for (const auto& row : cases) {
        // Emptied before each case, so the count of 3 below comes from this fill alone.
        pseudo->ResetContent();
        const int selected = bar.FillPseudoCombo(rows, 4, row.state);
        EXPECT_EQ(row.selected, selected) << row.state;
        ASSERT_EQ(3, pseudo->GetCount()) << "the row marked -1 is skipped";
        EXPECT_EQ(0u, pseudo->GetItemData(0));
        EXPECT_EQ(1u, pseudo->GetItemData(1));
        EXPECT_EQ(4u, pseudo->GetItemData(2));
    }
    // The label of code 0 comes from the style library; only when that is empty does the row read
    // "enabled", so the expected text is worked out the same way.
    const std::string zero = Cy_CSSObject::GetPseudoString(0).GetString();
    EXPECT_EQ(zero.empty() ? "enabled" : zero, pseudo->GetLBText(0).ToUtf8());
    pseudo->SetCurSel(0);
    EXPECT_EQ(1, bar.GetSelectedPseudo()) << "code 0 reads as enabled";
    pseudo->SetCurSel(2);
    EXPECT_EQ(4, bar.GetSelectedPseudo());
    bar.SetPseudoObject(nullptr, TRUE);
    EXPECT_EQ(nullptr, bar.GetPseudoObject());
}

// Uses a real button from an opened form, so the pseudo states come from its component class. The
// check decides whether the bar accepts an object at all.
TEST(ToolbarPropertySuite, APseudoObjectOfTheDesignForm)
{
    lumide::RegisterStudioResources();
    TiDesignForm form;
    ASSERT_TRUE(form.Open("<FDL version=\"1.5\"><Form id=\"f\" width=\"200\" height=\"100\"><Layout>"
                          "<Button id=\"bt\" left=\"0\" top=\"0\" width=\"80\" height=\"20\"/>"
                          "</Layout></Form></FDL>"));
    Cy_Object* button = form.Find("bt");
    ASSERT_NE(nullptr, button);
    CQDPropertyToolBar bar;
    ASSERT_TRUE(bar.LoadToolBar(CQDPropertyToolBar::kBarId));
    bool styleView = true;
    // The lambda holds the local by reference, so changing the flag below changes the answer
    // without setting a new check.
    bar.SetStyleViewCheck([&] { return styleView; });
    bar.SetPseudoObject(button, TRUE);
    EXPECT_EQ(nullptr, bar.GetPseudoObject()) << "no pseudo states in the style view";
    EXPECT_EQ(0, bar.GetPseudoCombo()->GetCount());

    styleView = false;
    bar.SetPseudoObject(button, TRUE);
    EXPECT_EQ(button, bar.GetPseudoObject());
    CXTPControlComboBox* pseudo = bar.GetPseudoCombo();
    ASSERT_GT(pseudo->GetCount(), 1) << "a button has pseudo states";
    EXPECT_TRUE(pseudo->GetEnabled());
    // Needed before the next check: with nothing selected GetSelectedPseudo also returns 1, so
    // that value alone wouldn't show that a row was chosen.
    ASSERT_GE(pseudo->GetCurSel(), 0) << "its current state chosen";
    EXPECT_EQ(1, bar.GetSelectedPseudo()) << "a fresh button is in the plain state";
    const int count = pseudo->GetCount();
    // Picks the last row by hand, so that a refill that went back to the button's own state would
    // show as a changed selection.
    pseudo->SetCurSel(count - 1);
    bar.SetPseudoObject(button, FALSE);
    EXPECT_EQ(count - 1, pseudo->GetCurSel()) << "the same object again changes nothing";
    bar.SetPseudoObject(nullptr, TRUE);
    EXPECT_EQ(0, pseudo->GetCount());
    EXPECT_FALSE(pseudo->GetEnabled());
}

// Checks the two font combos, the gallery behind the size list and the stepping between sizes.
TEST(ToolbarTextStyleSuite, FontControlsAndTheNextSize)
{
    lumide::RegisterStudioResources();
    CQDTextStyleToolBar bar;
    ASSERT_TRUE(bar.SetButtons(CQDTextStyleToolBar::kButtons, 18));
    bar.CreateFontControls();
    bar.CreateFontControls();  // a reset makes them again, never twice
    ASSERT_EQ(16, bar.GetSizeItems()->GetItemCount());
    EXPECT_EQ(17, bar.GetSizeItems()->GetItemSize().cy);
    EXPECT_EQ(26, bar.GetFaceItems()->GetItemSize().cy);
    EXPECT_EQ(25101, bar.GetControl(0)->GetID());
    EXPECT_EQ(25102, bar.GetControl(1)->GetID());
    // Counts both IDs over the whole bar, since looking at the first two positions alone would
    // miss a second pair further along.
    int names = 0;
    for (int i = 0; i < bar.GetControlCount(); ++i)
        names += bar.GetControl(i)->GetID() == 25101 || bar.GetControl(i)->GetID() == 25102;
    EXPECT_EQ(2, names);
    EXPECT_EQ(bar.GetFontNameCombo(), bar.GetControl(0));
    EXPECT_EQ(145, bar.GetFontNameCombo()->GetWidth());
    EXPECT_EQ(45, bar.GetFontSizeCombo()->GetWidth());
    // The size combo's drop-down is a command bar of its own, whose first control is the gallery.
    // The cast gives null for another kind of control, which the next line catches before it is
    // used.
    auto* gallery = dynamic_cast<CXTPControlGallery*>(bar.GetFontSizeCombo()->GetCommandBar()->GetControl(0));
    ASSERT_NE(nullptr, gallery);
    EXPECT_EQ(bar.GetSizeItems(), gallery->GetItems()) << "the collection is shared";
    EXPECT_EQ(25181, gallery->GetID());

    // Stepping stops at the ends: 72 up stays 72 and 8 down stays 8. The start may lie outside
    // that range: 100 down gives 72, the largest size below it, and 1 up gives 8. From 28 the step
    // goes straight to 36.
    const struct {
        int size;
        BOOL up;
        int next;
    } rows[] = {{72, TRUE, 72}, {8, FALSE, 8}, {10, TRUE, 11}, {10, FALSE, 9}, {13, TRUE, 14},
                {13, FALSE, 12}, {100, FALSE, 72}, {1, TRUE, 8}, {28, TRUE, 36}};
    for (const auto& row : rows)
        EXPECT_EQ(row.next, bar.NextFontSize(row.size, row.up)) << row.size << (row.up ? " up" : " down");
}

// The line buttons drawn on one toolbar into a memory picture.
class LinePicture {
public:
    // Sets up a 32-bit bitmap in a memory context and fills it white, so areas no button covers
    // have a known colour.
    LinePicture(int width, int height) : m_width(width), m_height(height)
    {
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateBitmap(width, height, 1, 32, nullptr);
        m_old = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    }
    // The old bitmap must go back before the members are destroyed: m_bitmap is declared after
    // m_dc and so goes first, and GDI doesn't delete a bitmap that is still selected into a
    // context.
    ~LinePicture() { m_dc.SelectObject(m_old); }
    void Draw(CXTPControl& control, CRect rc)
    {
        // Draw takes no position, so the rectangle has to be set first.
        control.SetRect(rc);
        control.Draw(&m_dc);
    }
    COLORREF At(int x, int y) const { return m_dc.GetPixel(x, y); }
    plat::headless::Image Image() const
    {
        plat::headless::Image image;
        image.width = m_width;
        image.height = m_height;
        image.bgra.resize(size_t(m_width) * size_t(m_height) * 4);
        // At 32 bits a pixel the rows need no padding, so the bits fit a buffer of exactly width *
        // height * 4 bytes.
        m_bitmap.GetBitmapBits(DWORD(image.bgra.size()), image.bgra.data());
        // GDI drawing doesn't keep the fourth byte of a pixel meaningful, so it is made opaque and
        // only colours count in the comparison.
        for (size_t i = 3; i < image.bgra.size(); i += 4)
            image.bgra[i] = 255;
        return image;
    }

private:
    int m_width;
    int m_height;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_old = nullptr;
};

// Draws five style samples and five width samples in one picture, then probes pixels on both sides
// of each edge.
TEST(ToolbarLineSuite, StyleAndWidthSamplesAsDrawn)
{
    CXTPToolBar bar;
    const int styles[] = {25127, 25128, 25129, 25130, 25131};
    const int widths[] = {1, 2, 3, 4, 8};
    // Five style rows of 16 take y 0 to 79 and five width rows of 20 take y 80 to 179.
    LinePicture picture(160, 5 * 16 + 5 * 20);
    std::vector<CQDToolBarLineStyleButton*> styleButtons;
    for (int i = 0; i < 5; ++i) {
        auto* button = new CQDToolBarLineStyleButton(styles[i]);
        // Buttons added to the bar aren't released by the test, unlike those in the later tests
        // that never join one.
        bar.GetControls()->Add(button, styles[i]);
        EXPECT_EQ(CSize(110, 16), button->GetSize(nullptr));
        picture.Draw(*button, CRect(0, i * 16, 110, i * 16 + 16));
    }
    for (int i = 0; i < 5; ++i) {
        auto* button = new CQDToolBarLineWidthButton(widths[i]);
        bar.GetControls()->Add(button, 25122 + i);
        picture.Draw(*button, CRect(0, 80 + i * 20, 160, 100 + i * 20));
    }
    CXTPPaintManager* paint = CXTPCommandBars::GetDefaultPaintManager();
    const COLORREF ink = paint->GetXtremeColor(18);
    const COLORREF highlight = paint->GetXtremeColor(13);
    // Taken from inside the first sample but outside its band, so the checks follow the background
    // as drawn instead of assuming white.
    const COLORREF ground = picture.At(1, 1);
    // Solid: the band from left + 3 to right - 3, mid - 2 to mid + 2.
    EXPECT_EQ(ink, picture.At(3, 6));
    // The far edges are exclusive: in a sample 110 wide and 16 high the band covers x 3 to 106 and
    // y 6 to 9, so x 107 and y 10 are ground.
    EXPECT_EQ(ink, picture.At(106, 9));
    EXPECT_EQ(ground, picture.At(2, 7));
    EXPECT_EQ(ground, picture.At(107, 7));
    EXPECT_EQ(ground, picture.At(50, 5));
    EXPECT_EQ(ground, picture.At(50, 10));
    // Two-tone: the lower half outlined in the highlight colour.
    EXPECT_EQ(ink, picture.At(50, 16 + 6));
    EXPECT_EQ(highlight, picture.At(50, 16 + 9));
    // Dotted: 3 on, 3 off; dashed: 9 on, 9 off.
    EXPECT_EQ(ink, picture.At(5, 32 + 7));
    // Counting from x 3, the dots cover 3 to 5 and 9 to 11, with 6 to 8 left as ground.
    EXPECT_EQ(ground, picture.At(7, 32 + 7));
    EXPECT_EQ(ink, picture.At(9, 32 + 7));
    // The dashes cover x 3 to 11 and 21 to 29, with 12 to 20 left as ground.
    EXPECT_EQ(ink, picture.At(11, 48 + 7));
    EXPECT_EQ(ground, picture.At(13, 48 + 7));
    EXPECT_EQ(ink, picture.At(21, 48 + 7));
    // Any other style: the ground only.
    for (int x = 0; x < 110; ++x)
        ASSERT_EQ(ground, picture.At(x, 64 + 8)) << x;
    // 8 px: a bar 9 high centred on mid (90 + 80 = 170 / 2 at the fifth).
    const int top = (160 + 180) / 2 - 4;
    // The fifth row spans y 160 to 180, so mid is 170, top is 166 and the bar fills y 166 to 174;
    // 165 and 175 must be ground.
    EXPECT_EQ(ink, picture.At(156, top));
    EXPECT_EQ(ink, picture.At(156, top + 8));
    EXPECT_EQ(ground, picture.At(156, top - 1));
    EXPECT_EQ(ground, picture.At(156, top + 9));
    EXPECT_EQ(ground, picture.At(158, top + 4)) << "the bar ends at right - 3";
    // Among the widths only the 8 px sample is probed above; the reference picture covers 1 to 4
    // as well.
    controlscenes::ExpectReference(picture.Image(), "toolbars/lines");
}

// Stores each button's value in one exchange and loads it into a new button through another, as a
// saved layout would.
TEST(ToolbarLineSuite, ValuesSurviveTheSavedLayout)
{
    CQDToolBarLineStyleButton style(25129);
    CQDToolBarLineWidthButton width(8);
    // FALSE makes an exchange that stores, TRUE one that loads.
    CXTPPropExchange storeStyle(FALSE);
    CXTPPropExchange storeWidth(FALSE);
    style.DoPropExchange(&storeStyle);
    width.DoPropExchange(&storeWidth);

    auto* restoredStyle = dynamic_cast<CQDToolBarLineStyleButton*>(CQDToolBarLineStyleButton::CreateObject());
    auto* restoredWidth = dynamic_cast<CQDToolBarLineWidthButton*>(CQDToolBarLineWidthButton::CreateObject());
    ASSERT_NE(nullptr, restoredStyle);
    ASSERT_NE(nullptr, restoredWidth);
    // Starting from 0 shows that the values checked after the load came from the stored
    // properties.
    EXPECT_EQ(0, restoredStyle->GetStyleValue()) << "made by its runtime class";
    EXPECT_EQ(0, restoredWidth->GetLineWidth());
    CXTPPropExchange loadStyle(TRUE);
    loadStyle.SetProperties(storeStyle.GetProperties());
    CXTPPropExchange loadWidth(TRUE);
    loadWidth.SetProperties(storeWidth.GetProperties());
    restoredStyle->DoPropExchange(&loadStyle);
    restoredWidth->DoPropExchange(&loadWidth);
    EXPECT_EQ(25129, restoredStyle->GetStyleValue());
    EXPECT_EQ(8, restoredWidth->GetLineWidth());

    CQDToolBarLineWidthButton copy;
    copy.Copy(restoredWidth);
    EXPECT_EQ(8, copy.GetLineWidth());
    // These two were never added to a bar, so the test has to give up its own references.
    restoredStyle->InternalRelease();
    restoredWidth->InternalRelease();
}

// A bar that records the controls it executes.
template <typename Bar>
class RecordingBar : public Bar {
public:
    // The base isn't called, so a click ends in the list and no command runs on from here.
    void OnExecute(CXTPControl* pControl) override { executed.push_back(pControl->GetID()); }
    std::vector<int> executed;
};

// Runs the same clicks on a popup bar and on a toolbar, since only a toolbar runs the command as
// soon as the mouse goes down.
TEST(ToolbarPopupSuite, SplitButtonClicksByBar)
{
    for (bool onPopupBar : {true, false}) {
        RecordingBar<CXTPPopupBar> popupBar;
        RecordingBar<CXTPToolBar> toolBar;
        // The two bar types are unrelated, so one side is cast to the common base to give the
        // conditional a single type; without it this wouldn't compile.
        CXTPCommandBar& bar = onPopupBar ? static_cast<CXTPCommandBar&>(popupBar) : toolBar;
        std::vector<int>& executed = onPopupBar ? popupBar.executed : toolBar.executed;
        CQDToolBarPopup* split = CQDToolBarPopup::CreateToolBarPopup(xtpControlSplitButtonPopup);
        bar.GetControls()->Add(split, 500);
        split->SetRect(CRect(0, 0, 40, 22));
        // The part of the button that stands for its command, apart from the arrow; a point 2 px
        // inside its left edge hits it.
        const CRect command = split->GetSplitButtonCommandRect();
        ASSERT_FALSE(command.IsRectEmpty());
        EXPECT_TRUE(split->OnLButtonDown(CPoint(command.left + 2, 10)));
        EXPECT_FALSE(split->GetPopuped());
        EXPECT_EQ(onPopupBar ? std::vector<int>{} : std::vector<int>{500}, executed)
            << (onPopupBar ? "a popup bar only stops its timer" : "a toolbar runs the command");
        // The keyboard click counts on either bar: the popup bar goes from 0 to 1 and the toolbar
        // from 1 to 2.
        split->OnClick(TRUE, CPoint(0, 0));
        EXPECT_EQ(onPopupBar ? 1u : 2u, executed.size()) << "a keyboard click runs the command";
        split->SetEnabled(FALSE);
        // The same spot as the first click, so only the disabled state can keep the counts
        // unchanged.
        split->OnClick(FALSE, CPoint(command.left + 2, 10));
        EXPECT_EQ(onPopupBar ? 1u : 2u, executed.size()) << "disabled: nothing";
    }
    CQDToolBarPopup* plain = CQDToolBarPopup::CreateToolBarPopup(xtpControlButtonPopup);
    EXPECT_EQ(xtpControlButtonPopup, plain->GetType());
    plain->InternalRelease();
}

} // namespace toolbar_controls_test
