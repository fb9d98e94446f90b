// The texts the writer puts into cells and attributes: a mask as the
// spreadsheet's number format, XML-encoded texts with the line breaks the
// spreadsheet keeps inside a cell, and image names as absolute addresses.
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include "lumbase/text/Cy_TextEscape.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppImages.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"

namespace {

constexpr int32_t kKindNumber = 3;
constexpr int32_t kKindDate = 5;

// The index of the first (last) of the characters tried in order.
int FirstOf(const Cy_XString& text, const char* candidates)
{
    for (const char* c = candidates; *c; ++c)
        if (const int at = text.Find(char16_t(*c)); at >= 0)
            return at;
    return -1;
}

int LastOf(const Cy_XString& text, const char* candidates)
{
    for (const char* c = candidates; *c; ++c)
        if (const int at = text.ReverseFind(char16_t(*c)); at >= 0)
            return at;
    return -1;
}

}  // namespace

Cy_XString Cy_ExportObjectAsync::MaskToNumberFormat(const Cy_XString& mask, int32_t kind, int32_t escape)
{
    Cy_XString format = mask;
    if (!escape) {
        if (kind == kKindDate)
            (void)format.Replace("M", "m");
        return format;
    }
    if (kind == kKindDate) {
        (void)format.Replace("/", "\\\\\\/");
        (void)format.Replace("M", "m");
    } else if (kind == kKindNumber) {
        (void)format.Replace(",", "\\,");
        (void)format.Replace(".", "\\.");
    }
    (void)format.Replace("#", "\\#");
    (void)format.Replace("@", "\\@");
    return format;
}

Cy_XString Cy_ExportObjectAsync::EncodeXmlText(const Cy_XString& text)
{
    return CyEncodeXml(text);
}

Cy_XString Cy_ExportObjectAsync::FixEncodedText(const Cy_XString& encoded)
{
    Cy_XString fixed = encoded;
    (void)fixed.Replace("&apos;", "'");
    (void)fixed.Replace("&#10;", "<br>");
    (void)fixed.Replace("&#13;", "");
    return fixed;
}

Cy_XString Cy_ExportObjectAsync::ResolveImageUrl(const Cy_XString& value)
{
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    Cy_AppImages* images = Cy_AppImagesOf(global);
    Cy_AppUrls* urls = Cy_AppUrlsOf(global);
    if (!images || !urls || value.IsEmpty())
        return Cy_XString();
    // URL('name'), "name", (name) or the bare name.
    const int start = FirstOf(value, "'\"(");
    int end = LastOf(value, "'\")");
    if (end < 0)
        end = value.GetLength() + 1;
    Cy_XString name = end > start ? value.Mid(start + 1, end - start - 1) : Cy_XString();
    (void)name.Remove(u'\'');
    (void)name.Remove(u'"');
    name.Trim();
    if (name.IsEmpty())
        return Cy_XString();
    // An image item of the application's variables, else the name itself.
    Cy_XString url, context;
    if (images->GetImageURL(name, url, context) != 1 || url.IsEmpty()) {
        url = name;
        context = "";
    }
    Cy_XString full;
    Cy_Service* service = nullptr;
    const int32_t made = context.IsEmpty() ? urls->TransUrlIntoFullUrl(url, full, service)
                                           : urls->TransUrlIntoFullUrl(context, url, full, service);
    if (made < 0 || full.IsEmpty())
        full = url;
    return FixEncodedText(EncodeXmlText(full));
}
