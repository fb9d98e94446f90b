// The edit as painted: a focused edit with a selection and its caret
// beside an empty one showing its null text, read back from the window
// and compared with the scene kept beside this test.
#include "lumwidgets/Edit/Cy_Edit.h"

#include "tests/Edit/EditScene.h"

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

// A focused edit with a selection and its caret, held so that it does not
// blink while the window is read, beside an edit that is not focused and
// shows its null text. The scene is compared with scenes/edits.png on the
// headless back end and, with LUM_WINDOW_BACKEND=gtk on an X display, on
// the screen (scenes/edits-gtk.png is such a screenshot, taken under
// Xvfb); a scene that differs writes what the window showed to
// edits-actual.png in the working folder.
class EditPaint : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        constexpr char kStyle[] = R"( border="1px solid #5a6470" padding="2 4 2 4" background="#ffffff")"
                                  R"( color="#1a202c" font="antialias 11 DejaVu Sans" selectbackground="#2b6cb0")"
                                  R"( selectcolor="#ffffff" caretcolor="#d0021b")";
        const std::string layout =
            std::string(R"(<Edit id="edit" left="10" top="10" width="180" height="24" value="Hello, wide world")") +
            kStyle + "/>" + R"x(<Edit id="empty" left="10" top="44" width="180" height="24" displaynulltext="(none)")x" +
            kStyle + "/>";
        Build(200, 78, layout);
        edit = Get<Cy_Edit>("edit");
        ASSERT_NE(edit, nullptr);
        (void)edit->SetFocus();
        Pump();
        Cy_Variant result;
        std::vector<Cy_Variant> range = {Cy_Variant(int32_t(7)), Cy_Variant(int32_t(11))};
        ASSERT_EQ(edit->CallMethod(Cy_XString("setSelect"), range.data(), 2, result), 0);
        Cy_EditCompCtx* context = edit->GetEditContext();
        ASSERT_NE(context, nullptr);
        (void)context->GetCaret().HoldCaret(context);
        PaintAll();
    }
    void TearDown() override
    {
        if (edit && edit->GetEditContext())
            (void)edit->GetEditContext()->GetCaret().ReleaseCaret(edit->GetEditContext());
        ButtonScene::TearDown();
    }

    Cy_Edit* edit = nullptr;
};

}  // namespace

TEST_F(EditPaint, TheSelectionTheCaretAndTheNullText)
{
    const Cy_Rect box = edit->GetRect();
    int selection = 0, caret = 0, paper = 0, selectionRight = 0, caretLeft = box.right, caretRight = 0;
    for (int y = box.top + 1; y < box.bottom - 1; ++y)
        for (int x = box.left + 1; x < box.right - 1; ++x) {
            const uint32_t seen = PixelAt(x, y);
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
            inked += PixelAt(x, y) != kPaper;
    EXPECT_GT(inked, 0);

    const plat::WindowPixels shown = Presented();
    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Edit/scenes/edits.png";
    if (const char* save = std::getenv("LUM_EDIT_PAINT_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("edits-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in edits-actual.png";
    }
}
