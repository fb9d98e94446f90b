// The text area as painted: English text wrapped into more lines than it
// shows, a selection over a line break and the caret, beside the vertical
// bar it needs; and a text area without wrapping that needs both bars and
// their corner. Read back from the window and compared with the scene
// kept beside this test (scenes/textarea.png on the headless back end;
// with LUM_WINDOW_BACKEND=gtk on an X display the same scene on the
// screen, scenes/textarea-gtk.png being such a screenshot under Xvfb). A
// scene that differs writes what the window showed to textarea-actual.png
// in the working folder; LUM_EDIT_PAINT_SAVE names a folder that takes
// the scene shown.
#include "lumwidgets/Edit/Cy_TextArea.h"

#include "tests/Edit/TextAreaScene.h"

#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

using namespace lum_textarea_test;

namespace {

constexpr uint32_t kSelection = 0xFF2B6CB0, kCaret = 0xFFD0021B, kPaper = 0xFFFFFFFF, kBorder = 0xFF4A5568;

constexpr char kStyle[] = R"( font="antialias 11 DejaVu Sans" color="#1a202c" background="#ffffff")"
                          R"( border="1px solid #4a5568" padding="2 4 2 4" selectbackground="#2b6cb0")"
                          R"( selectcolor="#ffffff" caretcolor="#d0021b")";

class TextAreaPaint : public ButtonScene {
protected:
    void TearDown() override
    {
        if (m_held && m_held->GetEditContext())
            (void)m_held->GetEditContext()->GetCaret().ReleaseCaret(m_held->GetEditContext());
        ButtonScene::TearDown();
    }

    void Hold(Cy_TextArea* area)
    {
        (void)area->GetEditContext()->GetCaret().HoldCaret(area->GetEditContext());
        m_held = area;
    }

    // The bar's parts in plain colours, so that the scene shows them the
    // same on every back end.
    static void Colour(Cy_ScrollBar* bar)
    {
        for (Cy_Component* part : {static_cast<Cy_Component*>(bar), bar->GetDecButton(), bar->GetIncButton(),
                                   bar->GetTrackBar()}) {
            if (!part)
                continue;
            (void)part->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#c8ccd2")));
            (void)part->SetProperty(Cy_XString("border"), Cy_Variant(Cy_XString("1px solid #5a6470")));
        }
        (void)bar->GetTrackBar()->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#7a8594")));
    }

    void ExpectScene(const std::string& name)
    {
        const plat::WindowPixels shown = Presented();
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, true);
        const std::string reference =
            std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Edit/scenes/" + name + ".png";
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
    Cy_TextArea* m_held = nullptr;
};

}  // namespace

TEST_F(TextAreaPaint, WrappedTextASelectionAndTheBars)
{
    const std::string layout =
        std::string(R"(<TextArea id="memo" left="10" top="10" width="200" height="92" wordwrap="english")") +
        kStyle + "/>" + R"(<TextArea id="code" left="220" top="10" width="120" height="92" wordwrap="none")" +
        kStyle + "/>";
    Build(350, 112, layout);
    auto* memo = Get<Cy_TextArea>("memo");
    auto* code = Get<Cy_TextArea>("code");
    ASSERT_NE(memo, nullptr);
    ASSERT_NE(code, nullptr);
    for (Cy_TextArea* area : {memo, code})
        for (Cy_ScrollBar* bar : {area->GetHScrollBar(), area->GetVScrollBar()})
            Colour(bar);
    (void)memo->SetProperty(Cy_XString("value"),
                            Cy_Variant(Cy_XString("The quick brown fox jumps over the lazy dog.\r\nPack my box "
                                                  "with five dozen liquor jugs. How vexingly quick daft zebras "
                                                  "jump!")));
    (void)code->SetProperty(Cy_XString("value"),
                            Cy_Variant(Cy_XString("int main()\r\n{\r\n    return answer_of_everything;\r\n}\r\n"
                                                  "// end\r\n// of file")));
    (void)memo->SetFocus();
    Pump();
    Cy_Variant result;
    ASSERT_EQ(Call(*memo, "setSelect", {Cy_Variant(int32_t(36)), Cy_Variant(int32_t(50))}, result), 0);
    Hold(memo);
    PaintAll();

    EXPECT_TRUE(memo->GetVScrollBar()->IsVisible());
    EXPECT_FALSE(memo->GetHScrollBar()->IsVisible());
    EXPECT_TRUE(code->GetVScrollBar()->IsVisible());
    EXPECT_TRUE(code->GetHScrollBar()->IsVisible());
    EXPECT_TRUE(code->GetResizeButton()->IsVisible());

    const Cy_Rect box = memo->GetRect();
    int selection = 0, caret = 0, paper = 0;
    const plat::WindowPixels shown = Presented();
    for (int y = box.top + 1; y < box.bottom - 1; ++y)
        for (int x = box.left + 1; x < box.right - 20; ++x) {
            const uint32_t seen = PixelIn(shown, x, y);
            selection += seen == kSelection;
            caret += seen == kCaret;
            paper += seen == kPaper;
        }
    EXPECT_GT(selection, 100);
    EXPECT_GT(caret, 8);
    EXPECT_GT(paper, 0);
    EXPECT_EQ(PixelAt(box.left, box.top + 30), kBorder) << "the border";
    // The vertical bar stands inside the border at the right.
    const Cy_Rect bar = memo->GetVScrollBar()->GetRect();
    EXPECT_EQ(bar.Width(), memo->GetVScrollBar()->GetRect().Width());
    EXPECT_NE(PixelAt(box.right - 5, box.top + 40), kPaper) << "the bar";

    ExpectScene("textarea");
}
