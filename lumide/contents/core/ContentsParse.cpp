// The bounded parse of the contents editors' texts.
#include "lumide/contents/core/ContentsParse.h"

#include "lumide/formdesigner/edits/FormClipboard.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include <libxml/tree.h>

namespace lumide::contents {

namespace {

// The limit is in bytes: three for each clipboard unit, the most that one UTF-16 unit takes in
// UTF-8.
constexpr size_t kMaxContentsBytes = formclipboard::kMaxClipboardUnits * 3;

}  // namespace

_xmlDoc* ParseContentsText(const std::string& text, std::string* message, bool keepBlanks)
{
    if (text.size() > kMaxContentsBytes) {
        if (message)
            *message = "The text is too large.";
        return nullptr;
    }
    _xmlDoc* doc = CyXmlReadMemory(text.c_str(), int(text.size()), "noname.xml", keepBlanks);
    if (!doc) {
        // The parser's last error is read straight after the failed parse, before other XML work
        // can replace it; a null string becomes an empty message.
        if (message) {
            Cy_XString last;
            (void)Cy_XmlDoc::GetLastErrorMsg(last);
            *message = last.GetString() ? last.GetString() : "";
        }
        return nullptr;
    }
    // Nesting of exactly kMaxFdlDepth still passes. The tree is freed here because the caller gets
    // null and has nothing to free.
    if (_xmlNode* root = xmlDocGetRootElement(doc); root && formclipboard::DocumentDepth(root, kMaxFdlDepth) > kMaxFdlDepth) {
        xmlFreeDoc(doc);
        if (message)
            *message = "The text is nested too deeply.";
        return nullptr;
    }
    // The caller owns the tree and ends it with xmlFreeDoc.
    return doc;
}


}  // namespace lumide::contents
