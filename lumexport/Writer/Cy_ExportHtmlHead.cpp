// The frame of the spreadsheet HTML document: the head (byte-order mark,
// namespaces, the border classes the cells name, the worksheet block of
// the file and the picture shape type) and the tail. The spreadsheet
// reads the document by these exact bytes, so they are written as given.
#include "lumexport/Export/Cy_ExportObjectAsync.h"

namespace {

// The border declarations of the twelve cell classes, in the order they
// are written; each rule is wrapped in kRuleStart and kRuleEnd.
struct BorderClass {
    const char* name;
    const char* borders;
};


constexpr BorderClass kBorderClasses[] = {
    {".bstb", "border-top:.5pt solid black;border-bottom:.5pt solid black;"},
    {".bstn", "border-top:.5pt solid black;border-bottom:none;"},
    {".bsnb", "border-top:none;border-bottom:.5pt solid black;"},
    {".bsnn", "border-top:none;border-bottom:none;"},
    {".btb", "border-right:.5pt solid black;border-left:.5pt solid black;border-top:.5pt solid black;"
             "border-bottom:.5pt solid black;"},
    {".btn", "border-right:.5pt solid black;border-left:.5pt solid black;border-top:.5pt solid black;"
             "border-bottom:none;"},
    {".bnb", "border-right:.5pt solid black;border-left:.5pt solid black;border-top:none;"
             "border-bottom:.5pt solid black;"},
    {".bnn", "border-right:.5pt solid black;border-left:.5pt solid black;border-top:none;border-bottom:none;"},
    {".blr", "border-right:.5pt solid black;border-left:.5pt solid black;border-top:.5pt solid black;"
             "border-bottom:.5pt solid black;"},
    {".bln", "border-right:none;border-left:.5pt solid black;border-top:.5pt solid black;"
             "border-bottom:.5pt solid black;"},
    {".bnr", "border-right:.5pt solid black;border-left:none;border-top:.5pt solid black;"
             "border-bottom:.5pt solid black;"},
    {".bhn", "border-right:none;border-left:none;border-top:.5pt solid black;border-bottom:.5pt solid black;"},
};

constexpr const char* kRuleStart = " {mso-style-parent:style0;white-space:normal;";
constexpr const char* kRuleEnd = "word-wrap:keep-all;}\r\n";

constexpr const char* kHtmlOpen =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
    "xmlns:v=\"urn:schemas-microsoft-com:vml\""
    "xmlns=\"http://www.w3.org/TR/REC-html40\">\r\n";

constexpr const char* kHeadOpen =
    "<head>\r\n"
    "<meta http-equiv=Content-Type content=\"text/html; charset=utf-16\">\r\n"
    "<style>\r\n"
    "br {mso-data-placement:same-cell;}\r\n"
    "<!--\r\n";

constexpr const char* kStyleClose =
    ".td {mso-font-charset:129;}\r\n"
    "-->\r\n</style>\r\n";

// The worksheet options element is left open: the application's own files
// carry more options inside it, and it reads the document either way.
constexpr const char* kWorksheetOpen =
    "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>";
constexpr const char* kWorksheetClose =
    "</x:Name><x:WorksheetOptions><x:Selected/></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
    "</xml><![endif]-->\r\n";

constexpr const char* kShapeType =
    "<!--[if gte vml 1]><v:shapetype id='_x0000_t75' stroked='f'><v:stroke joinstyle='miter'/>"
    "<v:path o:extrusionok='f' gradientshapeok='t' o:connecttype='rect'/>"
    "<o:lock v:ext='edit' aspectratio='t'/></v:shapetype><![endif]-->";

constexpr const char* kBodyOpen =
    "</head>\r\n"
    "<body>\r\n"
    "<table border=0 cellspacing=0 bordercolor=black>\r\n";

constexpr const char* kTail = "</table>\r\n</body>\r\n</html>";

}  // namespace

void Cy_ExportObjectAsync::WriteHtmlHead(Cy_Buffer& buffer, const Cy_XString& sheetName)
{
    buffer.Set(nullptr, 0);
    (void)buffer.SetBOM(65001);
    Cy_XString head(kHtmlOpen);
    head += kHeadOpen;
    for (const BorderClass& rule : kBorderClasses) {
        head += rule.name;
        head += kRuleStart;
        head += rule.borders;
        head += kRuleEnd;
    }
    head += kStyleClose;
    if (m_fileMode) {
        head += kWorksheetOpen;
        head += EncodeXmlText(sheetName);
        head += kWorksheetClose;
    }
    head += kShapeType;
    head += kBodyOpen;
    (void)buffer.AppendStr(head, 65001);
}

void Cy_ExportObjectAsync::WriteHtmlTail(Cy_Buffer& buffer)
{
    (void)buffer.AppendStr(Cy_XString(kTail), 65001);
}
