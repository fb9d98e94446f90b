// The edit as painted: a focused edit with a selection and its caret
// beside an empty one showing its null text, and a form of an edit, a
// checked box and a pressed button, read back from the window and
// compared with the scenes kept beside this test.
#include "lumwidgets/Edit/Cy_Edit.h"

#include "tests/Edit/EditScene.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Button/Cy_CheckBox.h"

#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace lum_edit_test;

namespace {

constexpr uint32_t kSelection = 0xFF2B6CB0, kCaret = 0xFFD0021B, kPaper = 0xFFFFFFFF;

constexpr char kEditStyle[] = R"( border="1px solid #5a6470" padding="2 4 2 4" background="#ffffff")"
                              R"( color="#1a202c" font="antialias 11 DejaVu Sans" selectbackground="#2b6cb0")"
                              R"( selectcolor="#ffffff" caretcolor="#d0021b")";

// Scenes of edits whose focused edit shows a selection and its caret, held
// so that it does not blink while the window is read. Each scene is
// compared with scenes/<name>.png on the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen
// (scenes/<name>-gtk.png is such a screenshot, taken under Xvfb); a scene
// that differs writes what the window showed to <name>-actual.png in the
// working folder, and LUM_EDIT_PAINT_SAVE names a folder that takes every
// scene shown.
class EditPaint : public ButtonScene {
protected:
    void TearDown() override
    {
        if (m_held && m_held->GetEditContext())
            (void)m_held->GetEditContext()->GetCaret().ReleaseCaret(m_held->GetEditContext());
        ButtonScene::TearDown();
    }

    // Builds the layout, focuses the edit and selects start to end in it.
    Cy_Edit* Show(int width, int height, const std::string& layout, const char* focused, int start, int end)
    {
        Build(width, height, layout);
        Cy_Edit* edit = Get<Cy_Edit>(focused);
        if (!edit || !edit->GetEditContext())
            return nullptr;
        (void)edit->SetFocus();
        Pump();
        edit->SetSelect(start, end, -1);
        (void)edit->GetEditContext()->GetCaret().HoldCaret(edit->GetEditContext());
        m_held = edit;
        return edit;
    }

    void ExpectScene(const std::string& name)
    {
        const plat::WindowPixels shown = Presented();
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, true);
        const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Edit/scenes/" + name + ".png";
        if (const char* save = std::getenv("LUM_EDIT_PAINT_SAVE"))
            std::ofstream(std::string(save) + "/" + name + ".png", std::ios::binary | std::ios::trunc) << png;
        std::ifstream file(reference, std::ios::binary);
        const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (png != expected) {
            std::ofstream(name + "-actual.png", std::ios::binary | std::ios::trunc) << png;
            ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in " << name
                          << "-actual.png";
        }
    }

private:
    Cy_Edit* m_held = nullptr;
};

}  // namespace

// An edit given only its colour and font, no border, padding or
// background, still shows its text.
TEST_F(EditPaint, AnEditWithoutABoxStillShowsItsText)
{
    Build(200, 40, R"(<Edit id="bare" left="10" top="8" width="180" height="24" value="Apply")"
                   R"( color="#000000" font="antialias 9 DejaVu Sans"/>)");
    Cy_Edit* edit = Get<Cy_Edit>("bare");
    ASSERT_NE(edit, nullptr);
    PaintAll();
    const plat::WindowPixels shown = Presented();
    const Cy_Rect box = edit->GetRect();
    int dark = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const uint8_t* p = &shown.bgra[(size_t(y) * size_t(shown.width) + size_t(x)) * 4];
            dark += p[0] < 100 && p[1] < 100 && p[2] < 100 ? 1 : 0;
        }
    EXPECT_GT(dark, 10);
}

// Without a box the edit fills no background, even when it has one: what
// lies under it must then be painted by its parent, not left out as if
// the edit covered it (which showed whatever the window held there, black
// on a fresh window).
TEST_F(EditPaint, AnEditWithoutABoxLeavesItsParentPaintedUnderIt)
{
    Build(200, 40, R"(<Edit id="bare" left="10" top="8" width="180" height="24" value="Apply")"
                   R"( background="#ffffff" color="#000000" font="antialias 9 DejaVu Sans"/>)");
    ASSERT_EQ(form->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#00ff00"))), 0);
    PaintAll();
    Cy_Edit* edit = Get<Cy_Edit>("bare");
    ASSERT_NE(edit, nullptr);
    const Cy_Rect box = edit->GetRect();
    EXPECT_EQ(PixelAt(box.right - 3, box.bottom - 3), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(box.right - 3, box.top + 2), 0xFF00FF00u);
    // With a border the edit fills its box itself.
    ASSERT_EQ(edit->SetProperty(Cy_XString("border"), Cy_Variant(Cy_XString("1px solid #000000"))), 0);
    PaintAll();
    EXPECT_EQ(PixelAt(box.right - 3, box.bottom - 3), 0xFFFFFFFFu);
}

TEST_F(EditPaint, TheSelectionTheCaretAndTheNullText)
{
    const std::string layout =
        std::string(R"(<Edit id="edit" left="10" top="10" width="180" height="24" value="Hello, wide world")") +
        kEditStyle + "/>" + R"x(<Edit id="empty" left="10" top="44" width="180" height="24" displaynulltext="(none)")x" +
        kEditStyle + "/>";
    Cy_Edit* edit = Show(200, 78, layout, "edit", 7, 11);
    ASSERT_NE(edit, nullptr);
    PaintAll();

    const Cy_Rect box = edit->GetRect();
    const plat::WindowPixels shown = Presented();
    int selection = 0, caret = 0, paper = 0, selectionRight = 0, caretLeft = box.right, caretRight = 0;
    for (int y = box.top + 1; y < box.bottom - 1; ++y)
        for (int x = box.left + 1; x < box.right - 1; ++x) {
            const uint32_t seen = PixelIn(shown, x, y);
            selection += seen == kSelection;
            paper += seen == kPaper;
            if (seen == kSelection)
                selectionRight = std::max(selectionRight, x);
            if (seen == kCaret) {
                ++caret;
                caretLeft = std::min(caretLeft, x);
                caretRight = std::max(caretRight, x);
            }
        }
    EXPECT_GT(selection, 0);
    EXPECT_GT(paper, 0);
    // The caret stands at the selection's end, one pixel wide.
    EXPECT_GT(caret, 8);
    EXPECT_EQ(caretLeft, caretRight);
    EXPECT_LE(std::abs(caretLeft - selectionRight), 1);
    EXPECT_EQ(PixelAt(box.left, box.top + 12), 0xFF5A6470u) << "the border";
    // The unfocused empty edit shows its null text.
    const Cy_Rect empty = Get<Cy_Edit>("empty")->GetRect();
    int inked = 0;
    for (int y = empty.top + 3; y < empty.bottom - 3; ++y)
        for (int x = empty.left + 5; x < empty.left + 60; ++x)
            inked += PixelIn(shown, x, y) != kPaper;
    EXPECT_GT(inked, 0);

    ExpectScene("edits");
}


// The form of an edit, a check box and a button as a user leaves it: the
// edit focused with a selection and its caret, the box checked, the button
// pressed. Compared with scenes/form.png; scenes/form-gtk.png is the GTK
// screenshot under Xvfb.
TEST_F(EditPaint, AFormOfAnEditACheckedBoxAndAPressedButton)
{
    constexpr char kBox[] = R"( buttonborder="1px solid #000000" buttonsize="13" buttonbackground="#ffffff")"
                            R"( color="#1a202c" font="antialias 11 DejaVu Sans" textpadding="0")";
    constexpr char kButton[] = R"( background="#ffffff" border="1px solid #5a6470" color="#1a202c")"
                               R"( font="antialias 11 DejaVu Sans")";
    const std::string layout =
        std::string(R"(<Edit id="name" left="10" top="10" width="180" height="24" value="Kim Minji")") + kEditStyle +
        "/>" + R"(<CheckBox id="agree" left="10" top="42" width="120" height="24" text="Agree" value="true")" +
        kBox + "/>" + R"(<Button id="ok" left="10" top="74" width="80" height="26" text="OK")" + kButton + "/>";
    ASSERT_NE(Show(200, 110, layout, "name", 4, 9), nullptr);
    auto* ok = Get<Cy_Button>("ok");
    ASSERT_NE(ok, nullptr);
    ok->pushStatus = Cy_Button::kPressed;
    ok->hoverStatus = Cy_Button::kHoverInside;
    PaintAll();
    EXPECT_EQ(Get<Cy_CheckBox>("agree")->IsChecked(), 1);
    ExpectScene("form");
}
