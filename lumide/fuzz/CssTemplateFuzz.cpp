// Hunts for crashes, reads past the end, leaks and undefined arithmetic in
// the preview template's reader: any XML as the template, every entry's
// width and height read as a preview size (huge, negative, missing and
// unknown values included) and entries looked up by any id.
#include "lumide/views/css/preview/PreviewExtent.h"
#include "lumide/views/css/preview/PreviewTemplate.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 16384)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    lumide::css::PreviewTemplate templ;
    if (!templ.LoadText(input))
        return 0;
    (void)templ.GetPreCreateObjects();
    const Cy_XmlNode root = templ.GetRoot();
    for (_xmlNode* group = root.GetFirstChild(); group; group = Cy_XmlNode(group).GetNext())
        for (_xmlNode* at = Cy_XmlNode(group).GetFirstChild(); at; at = Cy_XmlNode(at).GetNext()) {
            const Cy_XmlNode entry(at);
            const char* id = entry.GetAttrStr("id");
            if (id && templ.FindComponent(Cy_XString(id)).IsNull() && std::string(entry.GetName()) == "Component" &&
                std::string(Cy_XmlNode(group).GetName()) == "Components")
                std::abort();
            for (const char* name : {"width", "height"}) {
                int start = 48, end = 246;
                const char* value = entry.GetAttrStr(name);
                if (value && lumide::css::ApplyPreviewExtent(CString(value), 294, start, end) && end < start)
                    std::abort();
            }
        }
    return 0;
}
