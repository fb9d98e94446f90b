// The writer's texts: masks as number formats, encoded cell texts and the
// picture's markup with the line breaks that make its row tall enough.
#include "WriterFixture_p.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string S(const Cy_XString& text) { return text.GetString(); }

TEST(ExportHtmlText, MaskToNumberFormatByKindAndEscape)
{
    struct Row {
        const char* mask;
        int32_t kind;
        int32_t escape;
        const char* want;
    } rows[] = {
        {"#,##0.00", 3, 1, "\\#\\,\\#\\#0\\.00"},
        {"yyyy/MM/dd", 5, 1, "yyyy\\\\\\/mm\\\\\\/dd"},
        {"yyyy/MM/dd", 5, 0, "yyyy/mm/dd"},
        {"#,##0.00", 3, 0, "#,##0.00"},
        // Other kinds escape only the digit and text places.
        {"@@-##.#,", 2, 1, "\\@\\@-\\#\\#.\\#,"},
        {"", 3, 1, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(S(Cy_ExportObjectAsync::MaskToNumberFormat(Cy_XString(row.mask), row.kind, row.escape)), row.want)
            << row.mask << " " << row.kind << " " << row.escape;
}

TEST(ExportHtmlText, LineBreaksBecomeBreaksAndApostrophesStay)
{
    const Cy_XString encoded = Cy_ExportObjectAsync::EncodeXmlText(Cy_XString("it's <a>\r\nb & \"c\""));
    EXPECT_EQ(S(Cy_ExportObjectAsync::FixEncodedText(encoded)),
              "it's&#32;&lt;a&gt;<br>b&#32;&amp;&#32;&quot;c&quot;");
}

TEST(ExportHtmlText, APictureAddsALineBreakPerRowItsHeightNeeds)
{
    const Cy_XString url("http://h/x.png");
    const std::string shape = "<v:shape id='s' type='#_x0000_t75' style='margin-left:3px;margin-top:0px;width:30px;"
                              "height:40px;'><v:imagedata src='http://h/x.png'/></v:shape>";
    const std::string image = "<img src='http://h/x.png'>";
    EXPECT_EQ(S(Cy_ExportObjectAsync::PictureMarkup(url, 3, 0, 30, 40, 1, 10)),
              "<![if vml]>" + shape + "<![endif]><![if !vml]>" + image + "<![endif]><br><br>");
    EXPECT_EQ(S(Cy_ExportObjectAsync::PictureMarkup(url, 3, 0, 30, 40, 0, 9)), shape + "<br><br>");
    EXPECT_EQ(S(Cy_ExportObjectAsync::PictureMarkup(url, 3, 0, 30, 40, 0, 8)), image + "<br><br>");
    // 16.25 px is one line: no break; just above it one.
    const auto breaks = [&](int32_t height) {
        return writer_test::Count(S(Cy_ExportObjectAsync::PictureMarkup(url, 0, 0, 1, height, 0, 8)), "<br>");
    };
    EXPECT_EQ(breaks(16), 0);
    EXPECT_EQ(breaks(17), 1);
    EXPECT_EQ(breaks(33), 2);
    EXPECT_EQ(breaks(0), 0);
}

}  // namespace
