// The format toolbar over the real view, canvas host and design form: the
// font styles, sizes, alignments and colours written into the selected
// Buttons' `style` texts, the toolbar's state for a selection, when its
// commands are enabled, and a picture of a button made bold.
#include "tests/formdesigner/view/FormViewScene.h"

#include "lumdesignkit/designsurface/overlays/Cy_TransformLayout.h"
#include "lumide/formdesigner/menus/FormatToolbar.h"
#include "lumide/formdesigner/view/FormViewWindows.h"
#include "lummfc/object/CCmdUI.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/commandbars/CXTPControlPopupColor.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPMDIFrameWnd.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "tests/designsurface/TiScreen.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace format_toolbar_test {

using namespace form_design_view_test;
using namespace lumide::formmenus;

// Runs toolbar commands through the same message route a user's click takes and reads the result
// back from the form's XML document. The fixture opens a three-button form under a project tree,
// and its helpers then select buttons, send a command id, ask for a command's state, or fetch a
// button's style text. Tests replace hooks in formatSite and frameSites to watch or divert writes,
// supply positions and provide real command bars. Remembered colours outlive a single test, so
// tear-down puts them back. A selection has to exist before a command is sent, and its first
// button can decide the outcome for the rest.
class FormatUI : public CCmdUI {
public:
    void Enable(BOOL on) override
    {
        enabled = on ? 1 : 0;
        // This override does not call the base class, so it sets the flag itself. As in MFC,
        // DoUpdate reads it to learn that a handler has already decided; without it, a command
        // that was just enabled could be disabled again as having no handler.
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int check) override { checked = check; }
    // -1 means that Enable was not called at all, which keeps "disabled" (0) apart from "nobody
    // answered".
    int enabled = -1;
    int checked = -1;
};

// The three starting styles differ on purpose: B0 is bold, B1 is plain, and B2 is italic with a
// half-transparent colour. Tests compare whole style strings and one reads pixels from B1's
// rectangle, so a change here needs matching changes below.
constexpr char kButtons[] =
    "    <Layout>\n"
    "      <Button id=\"B0\" left=\"20\" top=\"20\" width=\"120\" height=\"40\" text=\"First\""
    " style=\"font:bold 12 arial;\"/>\n"
    "      <Button id=\"B1\" left=\"20\" top=\"80\" width=\"120\" height=\"40\" text=\"Second\""
    " style=\"font:12 arial;\"/>\n"
    "      <Button id=\"B2\" left=\"20\" top=\"140\" width=\"120\" height=\"40\" text=\"Third\""
    " style=\"font:italic 13 arial;color:#00000080;\"/>\n"
    "    </Layout>\n";

class FormatToolbar : public FormViewFixture {
protected:
    std::string FormText() const override { return FormWith("FDL", "1.5", kButtons); }
    void SetUp() override
    {
        FormViewFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so the failure has
        // to be checked here before its results are used.
        if (HasFatalFailure())
            return;
        // The form opened under a project tree, so its components have
        // their project items.
        model.emplace();
        lumide::project::CQDFilterTreeModel& tree = model->GetTree();
        const HTREEITEM formTree = tree.InsertItem("design.jfdl", 38, nullptr, 0, TVI_ROOT, TVI_LAST, 0);
        auto* opened = dynamic_cast<CTiFDLItem*>(tree.GetItemData(formTree));
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->Open(Cy_XString(formPath.c_str()), 127), 1);
        // The item from the base SetUp is kept in others, because item is about to be replaced by
        // the one that belongs to the tree.
        others.push_back(item);
        item = opened;
        // The host is pointed at the tree's item before OpenView, so the view opens on that item
        // and not on the earlier one.
        host.fileItem = item.Get();
        view = OpenView();
        ASSERT_NE(view, nullptr) << outputLines;
        ASSERT_EQ(model->LoadFormTree(opened, formTree), 1);
        form = view->GetDesignForm();
        ASSERT_NE(form, nullptr);
        canvas = view->GetCanvasHost();
    }
    void TearDown() override
    {
        // The views go before the project tree their items live in.
        for (CFormDesignView* made : views)
            if (::IsWindow(made->GetSafeHwnd()))
                made->DestroyWindow();
        views.clear();
        // Both holders of project items let go before model.reset() destroys the tree.
        item = nullptr;
        others.clear();
        model.reset();
        FormViewFixture::TearDown();
        // These are the values ColoursKeepTheAlphaTheValueHad expects at its start: RGB(192, 80,
        // 77) is c0504d and RGB(56, 93, 138) is 385d8a. Without the reset, a colour picked in one
        // test would leak into the next.
        SetRememberedColour(0, RGB(255, 0, 0));
        SetRememberedColour(1, RGB(192, 80, 77));
        SetRememberedColour(2, RGB(56, 93, 138));
    }
    // Replaces the selection with the given buttons, in the order given. The first is added with
    // keep 0, which drops the earlier selection, and the others with keep 1, which extends it. A
    // failed assertion leaves this helper but not the test that called it.
    void Select(std::initializer_list<const char*> ids)
    {
        int keep = 0;
        for (const char* id : ids) {
            ASSERT_EQ(form->AddTracker(CYTRCK_COMPONENT, nullptr, form->GetObjectByIDList(Cy_XString(id)), keep), 1)
                << id;
            keep = 1;
        }
        (void)form->OnUpdateSelection();
    }
    // The `style` attribute of a button's element, as the document holds it.
    std::string Style(const char* id)
    {
        // The search covers two levels, the form element's children and their children, so a
        // button nested deeper would be reported as "(no element)".
        _xmlNode* formNode = CFormDesignView::FormElementOf(view->GetCanvasHost()->GetFormDoc());
        for (_xmlNode* layout = formNode ? formNode->children : nullptr; layout; layout = layout->next)
            for (_xmlNode* child = layout->children; child; child = child->next) {
                // Line breaks and indentation between the buttons are text nodes in libxml2, not
                // elements.
                if (child->type != XML_ELEMENT_NODE)
                    continue;
                xmlChar* name = xmlGetProp(child, BAD_CAST "id");
                const bool match = name && std::strcmp(reinterpret_cast<char*>(name), id) == 0;
                // xmlGetProp returns a copy that the caller must free, so the comparison is
                // finished first.
                xmlFree(name);
                if (!match)
                    continue;
                xmlChar* style = xmlGetProp(child, BAD_CAST "style");
                // A button without a style attribute gives an empty string, which stays distinct
                // from "(no element)" for a button that was not found.
                std::string text = style ? reinterpret_cast<char*>(style) : "";
                xmlFree(style);
                return text;
            }
        return "(no element)";
    }
    // The command goes straight to the view without an update first, so a disabled command still
    // reaches its handler. The result is dropped; tests judge by the style text.
    void Send(UINT id) { (void)view->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    // Asks the view for a command's state. The TRUE passed to DoUpdate disables a command that has
    // no handler, so enabled can become 0 that way too.
    FormatUI Update(UINT id)
    {
        FormatUI ui;
        ui.m_nID = id;
        (void)ui.DoUpdate(view, TRUE);
        return ui;
    }

    // Optional so that SetUp can build the tree and TearDown can destroy it at a chosen moment,
    // after the views and items.
    std::optional<lumide::project::CBarProjectModel> model;
    CFormDesignView* view = nullptr;
    CQDPIDFormBase* form = nullptr;
    CQDFormCtrl* canvas = nullptr;
};

TEST_F(FormatToolbar, BoldIsDecidedAtTheFirstSelectedButton)
{
    Select({"B0", "B1", "B2"});
    // One bold button out of three counts as "not all", so the toolbar button is shown unpressed
    // even though B0 is bold.
    EXPECT_EQ(QueryFormatState(*canvas, formatSite, kFormatBold), kFormatNotAll);
    EXPECT_EQ(Update(25103).checked, 0);
    // B0 is bold: pressing Bold takes it away and gives it to nobody.
    Send(25103);
    EXPECT_EQ(Style("B0"), "font:12 arial;");
    EXPECT_EQ(Style("B1"), "font:12 arial;");
    // B2 was not bold and keeps its italic. Its color now stands before font, the reverse of
    // kButtons, so these strings check the order of the parts as well as their words.
    EXPECT_EQ(Style("B2"), "color:#00000080;font:italic 13 arial;");
    Send(25103);
    // B0 is no longer bold after the first press, so the same command now adds bold to all three.
    EXPECT_EQ(Style("B0"), "font:bold 12 arial;");
    EXPECT_EQ(Style("B1"), "font:bold 12 arial;");
    EXPECT_EQ(Style("B2"), "color:#00000080;font:bold italic 13 arial;");
    EXPECT_EQ(QueryFormatState(*canvas, formatSite, kFormatBold), kFormatAllSet);
    EXPECT_EQ(Update(25103).checked, 1);
    EXPECT_EQ(Update(25104).checked, 0);
}

TEST_F(FormatToolbar, TheTypeTextKeepsItsFivePlaces)
{
    std::vector<std::string> written;
    // Returning false leaves the write to the normal path, so this hook records values without
    // stopping them; the style check at the end depends on that.
    formatSite.writeRoute = [&](CTiObject*, const char* name, const Cy_Variant& value, bool&) {
        written.push_back(std::string(name) + "=" + value.Deref().ToString().GetString());
        return false;
    };
    Select({"B2"});
    Send(25103);
    Select({"B1"});
    Send(25103);
    Send(25106);
    // Fatal, because the lines below index into the vector.
    ASSERT_EQ(written.size(), 3u);
    // The value has five places joined by four spaces, and an unset place is left empty. Bold and
    // italic fill the first two, hence three trailing spaces; underline is the fourth, so "bold",
    // three spaces, "underline" and one space. The document's style text drops the empty places.
    EXPECT_EQ(written[0], "style.font.type=bold italic   ");
    EXPECT_EQ(written[1], "style.font.type=bold    ");
    EXPECT_EQ(written[2], "style.font.type=bold   underline ");
    EXPECT_EQ(Style("B1"), "font:bold underline 12 arial;");
}

TEST_F(FormatToolbar, FontSizesStepAlongTheList)
{
    // Covers a plain step (13 to 14, 12 to 11), both ends of the list, where 72 and 8 stay put,
    // and a font with no size, where up gives 10 and down gives 8.
    struct Case {
        const char* size;
        UINT id;
        const char* style;
    } cases[] = {
        {"13", 25108, "font:14 arial;"}, {"72", 25108, "font:72 arial;"}, {"8", 25109, "font:8 arial;"},
        {"12", 25109, "font:11 arial;"}, {"", 25108, "font:10 arial;"},   {"", 25109, "font:8 arial;"},
    };
    for (const Case& c : cases) {
        Select({"B1"});
        // The separating space is added only when there is a size: "13 arial", or just "arial".
        const std::string face = std::string(c.size) + (*c.size ? " " : "") + "arial";
        ASSERT_EQ(ApplyFormatValue(*canvas, formatSite, kFormatFontName, Cy_XString("arial")), 1);
        CTiObject* item = static_cast<CTiObject*>(form->GetSelectedItems().GetAt(0));
        // Overwrites the whole font, so no case inherits the size left by the one before. Success
        // is 0 here but 1 for ApplyFormatValue.
        ASSERT_EQ(item->SetProperty("style.font", Cy_Variant(Cy_XString(face.c_str())), canvas->GetPendingUndo(), 1,
                                    "enabled", nullptr),
                  0);
        Send(c.id);
        EXPECT_EQ(Style("B1"), c.style) << c.size << " " << c.id;
    }
}

TEST_F(FormatToolbar, AlignmentsAndBordersAreWordsOfTheirParts)
{
    Select({"B1"});
    // No alignment in the button's style: nothing could be asked.
    EXPECT_EQ(QueryFormatState(*canvas, formatSite, kFormatAlignLeft), kFormatNoneAsked);
    Send(25111);
    Send(25116);
    Send(25129);
    Send(25124);
    // B1 had no border, yet the result has a width, a line style and a colour. The grey is none of
    // the three remembered colours, and the space before the semicolon is part of the expected
    // text.
    EXPECT_EQ(Style("B1"), "border:3 dotted #808080ff ;align:left bottom;font:12 arial;");
    EXPECT_EQ(QueryFormatState(*canvas, formatSite, kFormatAlignLeft), kFormatAllSet);
    EXPECT_EQ(QueryFormatState(*canvas, formatSite, kFormatAlignBottom), kFormatAllSet);
    // Once the style has an alignment, one that does not match is "not all" and no longer "none
    // asked".
    EXPECT_EQ(QueryFormatState(*canvas, formatSite, kFormatAlignCenter), kFormatNotAll);
    EXPECT_EQ(Update(25111).checked, 1);
    EXPECT_EQ(Update(25113).checked, 0);
}

TEST_F(FormatToolbar, ColoursKeepTheAlphaTheValueHad)
{
    EXPECT_EQ(std::string(ColourDigits(RememberedColour(0)).GetString()), "ff0000");
    EXPECT_EQ(std::string(ColourDigits(RememberedColour(1)).GetString()), "c0504d");
    EXPECT_EQ(std::string(ColourDigits(RememberedColour(2)).GetString()), "385d8a");
    Select({"B2", "B1"});
    Send(25117);
    // The red replaces the first six digits and B2's old alpha of 80 stays behind them.
    EXPECT_EQ(Style("B2"), "color:#ff000080;font:italic 13 arial;");
    // An opaque colour is written without its alpha.
    EXPECT_EQ(Style("B1"), "color:#ff0000;font:12 arial;");
    // A colour picked in the background selector is remembered by the
    // notification and applied by the command after it.
    SetRememberedColour(1, RGB(0x12, 0x34, 0x56));
    Send(25301);
    EXPECT_EQ(Style("B1"), "background:#123456;color:#ff0000;font:12 arial;");
    // More Colors...: the colour dialog starts at the remembered colour;
    // OK stores and applies, Cancel changes nothing.
    plat::headless::AnswerColorDialog(RGB(1, 2, 3));
    // The answer is queued beforehand because the dialog opens and closes inside this Send.
    Send(25305);
    const std::vector<plat::headless::ColorDialogShown> shown = plat::headless::ColorDialogsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].initial, RGB(56, 93, 138));
    EXPECT_EQ(std::string(ColourDigits(RememberedColour(2)).GetString()), "010203");
    // The border colour keeps its ff alpha, unlike background and color, where an opaque alpha is
    // dropped.
    EXPECT_EQ(Style("B1"), "background:#123456;border:1 solid #010203ff ;color:#ff0000;font:12 arial;");
    plat::headless::CancelColorDialog();
    Send(25304);
    EXPECT_EQ(std::string(ColourDigits(RememberedColour(1)).GetString()), "123456");
}

TEST_F(FormatToolbar, TheFontTextsComeFromTheFirstButtonWithAFont)
{
    Select({"B1"});
    EXPECT_EQ(std::string(GetFormatText(*canvas, formatSite, kFormatFontName).GetString()), "arial");
    EXPECT_EQ(std::string(GetFormatText(*canvas, formatSite, kFormatFontSize).GetString()), "12");
    CTiObject* item = static_cast<CTiObject*>(form->GetSelectedItems().GetAt(0));
    // This font has no face name, and the name query below still reports arial.
    ASSERT_EQ(item->SetProperty("style.font", Cy_Variant(Cy_XString("bold 10")), canvas->GetPendingUndo(), 1,
                                "enabled", nullptr),
              0);
    EXPECT_EQ(std::string(GetFormatText(*canvas, formatSite, kFormatFontName).GetString()), "arial");
    // A list of faces is accepted, and the query returns its first entry without quotes or the
    // space before the comma.
    ASSERT_EQ(ApplyFormatValue(*canvas, formatSite, kFormatFontName, Cy_XString("\"Malgun Gothic\" , Verdana")), 1);
    EXPECT_EQ(std::string(GetFormatText(*canvas, formatSite, kFormatFontName).GetString()), "Malgun Gothic");
    (void)form->ClearTracker();
    (void)form->OnUpdateSelection();
    // With nothing selected the text is empty, not the last font shown.
    EXPECT_EQ(std::string(GetFormatText(*canvas, formatSite, kFormatFontName).GetString()), "");
}

TEST_F(FormatToolbar, CommandsAreOffWhereTheyCannotAct)
{
    Select({"B1"});
    for (UINT id : {25101u, 25103u, 25108u, 25117u, 25122u, 25133u, 25300u, 25305u})
        EXPECT_EQ(Update(id).enabled, 1) << id;
    // Expecting 0 and not -1 shows that these were actively disabled, even with a button selected.
    EXPECT_EQ(Update(25110).enabled, 0);
    EXPECT_EQ(Update(25179).enabled, 0);
    // The transformation overlay holds the input: everything is off.
    ASSERT_EQ(canvas->BeginTransformEdit(), 1);
    for (UINT id : {25101u, 25103u, 25108u, 25117u, 25133u, 25300u})
        EXPECT_EQ(Update(id).enabled, 0) << id;
    EXPECT_EQ(Update(25103).checked, 0);
    // Bypasses the disabled state, so the unchanged style below shows that the command refuses to
    // act as well as looking disabled.
    Send(25103);
    EXPECT_EQ(Style("B1"), "font:12 arial;");
    ASSERT_EQ(canvas->CancelTransformEdit(), 1);
    EXPECT_EQ(Update(25103).enabled, 1);
    // On the source page too.
    view->ShowPage(kSourcePage);
    EXPECT_EQ(Update(25103).enabled, 0);
    EXPECT_EQ(Update(25180).enabled, 1);
}

TEST_F(FormatToolbar, AFailedLastWriteClosesNothing)
{
    int refreshed = 0;
    formatSite.refreshStylePane = [&] { ++refreshed; };
    // Returning true means the hook has handled the write, and then ok is its result. B2 is
    // therefore reported as failed, while B1 returns false and goes through the normal write,
    // where the false in ok has no effect.
    formatSite.writeRoute = [&](CTiObject* object, const char*, const Cy_Variant&, bool& ok) {
        ok = false;
        return object->GetObject() == form->GetObjectByIDList(Cy_XString("B2"));
    };
    Select({"B1", "B2"});
    // B2 is written last and fails, so the command returns 0 and skips the style pane refresh. B1
    // was already written and stays italic.
    EXPECT_EQ(ApplyFormatCommand(*canvas, formatSite, kFormatItalic), 0);
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(Style("B1"), "font:italic 12 arial;");
    Select({"B1"});
    // B1 is italic from the failed run, so the same command now removes it, succeeds and refreshes
    // once.
    EXPECT_EQ(ApplyFormatCommand(*canvas, formatSite, kFormatItalic), 1);
    EXPECT_EQ(Style("B1"), "font:12 arial;");
    EXPECT_EQ(refreshed, 1);
}

TEST_F(FormatToolbar, ThePositionEditorNeedsOneSelection)
{
    int asked = 0;
    // Stands in for the user's input: it fills in the new values and returns true to accept them.
    formatSite.editPosition = [&](CTiObject*, std::vector<std::pair<Cy_XString, Cy_XString>>& values) {
        ++asked;
        values = {{Cy_XString("left"), Cy_XString("30")}, {Cy_XString("width"), Cy_XString("90")}};
        return true;
    };
    Select({"B0", "B1"});
    // With two buttons selected the call returns 0 before the hook is asked.
    EXPECT_EQ(EditPositionOfSelection(*canvas, formatSite), 0);
    EXPECT_EQ(asked, 0);
    Select({"B1"});
    Send(25133);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Cy_PIDFormBase::GetRect(form->GetObjectByIDList(Cy_XString("B1"))).left, 30);
}

TEST_F(FormatToolbar, TheCombosAndColourButtonsShowTheSelection)
{
    // There is no matching delete: as in MFC, a frame window frees itself when DestroyWindow ends
    // it.
    auto* main = new CXTPMDIFrameWnd();
    ASSERT_TRUE(main->Create(nullptr, u"Main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
    ASSERT_TRUE(main->InitCommandBars());
    CXTPCommandBars* bars = main->GetCommandBars();
    frameSites.commandBars = [bars] { return bars; };
    CXTPToolBar* format = bars->Add(u"Format", xtpBarTop);
    ASSERT_NE(format, nullptr);
    auto* names = dynamic_cast<CXTPControlComboBox*>(format->GetControls()->Add(xtpControlComboBox, 25101));
    auto* sizes = dynamic_cast<CXTPControlComboBox*>(format->GetControls()->Add(xtpControlComboBox, 25102));
    auto* colour = dynamic_cast<CXTPControlPopupColor*>(format->GetControls()->Add(new CXTPControlPopupColor(), 25117));
    ASSERT_TRUE(names && sizes && colour);
    (void)names->AddString(u"Verdana");
    (void)names->AddString(u"arial");
    Select({"B1"});
    (void)Update(25101);
    (void)Update(25102);
    (void)Update(25117);
    EXPECT_EQ(names->GetEditText().ToUtf8(), "arial");
    // arial was added second, so index 1 shows that the list entry was matched as well as the text
    // filled in.
    EXPECT_EQ(names->GetCurSel(), 1);
    // No strings were added to this combo, so the size appears as edit text without a list entry.
    EXPECT_EQ(sizes->GetEditText().ToUtf8(), "12");
    // B1's style has no color; the button shows red, the value of remembered colour 0.
    EXPECT_EQ(colour->GetColor(), RGB(255, 0, 0));
    // Cleared before the frame goes, because the lambda holds a raw pointer to that frame's
    // command bars.
    frameSites.commandBars = nullptr;
    main->DestroyWindow();
}

// The dark pixels of the second button's text as the view shows it.
int InkOfSecond(CFormDesignView& view, CQDPIDFormBase& form, plat::headless::Image& shown)
{
    (void)form.ClearTracker();
    // The selection is cleared first so that its marks are not counted as text.
    TiScreen::Screen screen(form.GetWindowHandle());
    view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    (void)TiScreen::Repainted(form.GetFormBaseWnd(), screen);
    // A fatal assertion needs a void function, so this one is non-fatal and the function still
    // returns a count.
    EXPECT_TRUE(plat::headless::GetComposedImage(view.GetSafeHwnd(), &shown));
    // B1's rectangle from kButtons: 20 + 120 = 140 and 80 + 40 = 120. It is in form coordinates
    // and is mapped to the view's, which the picture uses.
    CRect button(20, 80, 140, 120);
    ::MapWindowPoints(form.GetWindowHandle(), view.GetSafeHwnd(), reinterpret_cast<POINT*>(&button), 2);
    int ink = 0;
    // The bounds are clamped to the picture, so a partly hidden button cannot cause a read outside
    // the pixel buffer.
    for (int y = std::max(0, int(button.top)); y < std::min(shown.height, int(button.bottom)); ++y)
        for (int x = std::max(0, int(button.left)); x < std::min(shown.width, int(button.right)); ++x)
            if (shown.bgra[(size_t(y) * size_t(shown.width) + size_t(x)) * 4 + 1] < 96)
                ++ink;
    return ink;
}

TEST_F(FormatToolbar, APictureOfTheBoldButton)
{
    plat::headless::Image shown;
    const int plain = InkOfSecond(*view, *form, shown);
    Select({"B1"});
    Send(25103);
    EXPECT_EQ(Style("B1"), "font:bold 12 arial;");
    const int bold = InkOfSecond(*view, *form, shown);
    // Rules out a blank picture, where a single dark pixel afterwards would satisfy the next
    // check.
    EXPECT_GT(plain, 0);
    // Bold must add more than a fifth, in whole numbers: with 100 dark pixels before, at least 121
    // are needed.
    EXPECT_GT(bold, plain + plain / 5) << plain << " dark pixels before, " << bold << " after";
    // shown was overwritten by the second call, so the saved picture is the bold one. It stays in
    // the temp directory under a fixed name.
    const std::filesystem::path written = std::filesystem::temp_directory_path() / "lumide-format-bold.png";
    ASSERT_TRUE(plat::headless::SaveImagePng(shown, written.string()));
}

}  // namespace format_toolbar_test
