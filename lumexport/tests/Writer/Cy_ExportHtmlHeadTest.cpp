// The document's frame, byte for byte: the head of the file (with its
// worksheet block) and of the clipboard (without), and the tail.
#include "WriterFixture_p.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using writer_test::Text;

// The borders sit between two fixed runs of declarations, so the rules built here differ only in
// their name and borders.
std::string ClassRule(const char* name, const char* borders)
{
    return std::string(name) + " {mso-style-parent:style0;white-space:normal;" + borders + "word-wrap:keep-all;}\r\n";
}

// encodedSheet goes in as it is, so the caller passes it already encoded; without fileMode it is
// not used.
std::string ExpectedHead(bool fileMode, const std::string& encodedSheet)
{
    const std::string solid = ".5pt solid black";
    std::string head = "\xEF\xBB\xBF";
    head += "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\"xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
            "xmlns:v=\"urn:schemas-microsoft-com:vml\"xmlns=\"http://www.w3.org/TR/REC-html40\">\r\n";
    head += "<head>\r\n<meta http-equiv=Content-Type content=\"text/html; charset=utf-16\">\r\n<style>\r\n"
            "br {mso-data-placement:same-cell;}\r\n<!--\r\n";
    // Each side has a solid and a none form, the latter with an n in its variable name. The rules
    // below join them in the order right, left, top, bottom, and the byte comparison depends on
    // that order.
    const std::string r = "border-right:" + solid + ";", rn = "border-right:none;";
    const std::string l = "border-left:" + solid + ";", ln = "border-left:none;";
    const std::string t = "border-top:" + solid + ";", tn = "border-top:none;";
    const std::string b = "border-bottom:" + solid + ";", bn = "border-bottom:none;";
    // These four set only top and bottom and leave the sides out altogether, which is different
    // text from setting them to none.
    head += ClassRule(".bstb", (t + b).c_str());
    head += ClassRule(".bstn", (t + bn).c_str());
    head += ClassRule(".bsnb", (tn + b).c_str());
    head += ClassRule(".bsnn", (tn + bn).c_str());
    // Right and left stay solid while top and bottom vary: .btn has a solid top and no bottom.
    head += ClassRule(".btb", (r + l + t + b).c_str());
    head += ClassRule(".btn", (r + l + t + bn).c_str());
    head += ClassRule(".bnb", (r + l + tn + b).c_str());
    head += ClassRule(".bnn", (r + l + tn + bn).c_str());
    // Now top and bottom stay solid and the sides vary: .bln has no right border, .bnr no left
    // one, .bhn neither. .blr has the same borders as .btb under another name.
    head += ClassRule(".blr", (r + l + t + b).c_str());
    head += ClassRule(".bln", (rn + l + t + b).c_str());
    head += ClassRule(".bnr", (r + ln + t + b).c_str());
    head += ClassRule(".bhn", (rn + ln + t + b).c_str());
    // Closes the comment opened before the first class rule.
    head += ".td {mso-font-charset:129;}\r\n-->\r\n</style>\r\n";
    if (fileMode)
        head += "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>" +
                encodedSheet +
                "</x:Name><x:WorksheetOptions><x:Selected/></x:ExcelWorksheet></x:ExcelWorksheets>"
                "</x:ExcelWorkbook></xml><![endif]-->\r\n";
    // Written in both modes, since the picture shapes refer to this shapetype by its id,
    // _x0000_t75.
    head += "<!--[if gte vml 1]><v:shapetype id='_x0000_t75' stroked='f'><v:stroke joinstyle='miter'/>"
            "<v:path o:extrusionok='f' gradientshapeok='t' o:connecttype='rect'/>"
            "<o:lock v:ext='edit' aspectratio='t'/></v:shapetype><![endif]-->";
    // The table, body and html elements stay open here; WriteHtmlTail closes them.
    head += "</head>\r\n<body>\r\n<table border=0 cellspacing=0 bordercolor=black>\r\n";
    return head;
}

TEST(ExportHtmlHead, FileAndClipboardHeadsByteForByte)
{
    for (int fileMode : {1, 0}) {
        Cy_ObjectPtrT<Cy_ExportObjectAsync> exporter(new Cy_ExportObjectAsync);
        Cy_ExportWriterProbe::SetRoad(*exporter, fileMode, 0);
        Cy_Buffer buffer;
        // The head replaces what the buffer held: "left over" is absent from the expected text.
        ASSERT_TRUE(buffer.AppendStr(Cy_XString("left over"), 65001));
        exporter->WriteHtmlHead(buffer, Cy_XString("Q1 <R&D>"));
        EXPECT_EQ(Text(buffer), ExpectedHead(fileMode, "Q1&#32;&lt;R&amp;D&gt;")) << fileMode;
    }
}

TEST(ExportHtmlHead, TheTailEndsWithoutALineBreak)
{
    Cy_ObjectPtrT<Cy_ExportObjectAsync> exporter(new Cy_ExportObjectAsync);
    Cy_Buffer buffer;
    // Unlike the head, the tail is added after the buffer's content, so the row text must survive
    // in front of it.
    ASSERT_TRUE(buffer.AppendStr(Cy_XString("<tr>"), 65001));
    exporter->WriteHtmlTail(buffer);
    EXPECT_EQ(Text(buffer), "<tr></table>\r\n</body>\r\n</html>");
}

}  // namespace
