// Measuring a text as one line through the painter: a text is measured
// whatever sign the painter's answer has, and only an empty text or a
// font without a face measures nothing.
#include "lumwidgets/Common/Cy_WidgetDraw.h"
#include "tests/Button/ButtonScene.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Raster/Cy_StaticFontRender.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"

#include <gtest/gtest.h>

namespace {

class WidgetDrawTest : public lum_button_test::ButtonScene {};

TEST_F(WidgetDrawTest, ATextIsMeasuredWhateverThePaintersAnswer)
{
    Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter());
    // At 9 points the painter answers -1 for texts that begin with "A",
    // "T", "V" or "f" (the first glyph reaches past its advance).
    const Cy_VGFontInfo font("DejaVu Sans", 9, Cy_VGFontInfo::kAntialias);
    Cy_StaticFontRender render;
    int negativeAnswers = 0;
    for (const char* text : {"Apply", "Total", "Value", "file", "ok"}) {
        Cy_Rect raw(-1, -1, -1, -1);
        negativeAnswers += painter->GetTextExtent(font, &raw, Cy_XString(text)) < 0 ? 1 : 0;
        Cy_Rect expected;
        (void)render.GetTextExtent(&expected, Cy_XString(text), &font);
        Cy_Rect measured;
        ASSERT_TRUE(cy_widget_draw::MeasureLine(*painter, font, Cy_XString(text), measured)) << text;
        EXPECT_EQ(measured.left, 0) << text;
        EXPECT_EQ(measured.Width(), expected.Width()) << text;
        EXPECT_GT(measured.Width(), 0) << text;
    }
    // The premise: some of these texts are measured with a negative answer.
    EXPECT_GT(negativeAnswers, 0);

    Cy_Rect untouched(1, 2, 3, 4);
    EXPECT_FALSE(cy_widget_draw::MeasureLine(*painter, font, Cy_XString(""), untouched));
    EXPECT_EQ(untouched, Cy_Rect(1, 2, 3, 4));
    EXPECT_EQ(cy_widget_draw::LineWidth(painter.Get(), nullptr, Cy_XString("x")), 0);
}

}  // namespace
