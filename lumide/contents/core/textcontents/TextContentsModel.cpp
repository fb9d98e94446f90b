// The text contents editor's model.
#include "lumide/contents/core/textcontents/TextContentsModel.h"

#include "lumide/contents/core/ContentsParse.h"
#include "lumide/contents/core/SaveXmlDocText.h"

#include <libxml/tree.h>

namespace lumide::contents {

// Text is parsed, serialised and only then stored, so m_text changes on success alone; a failed
// parse or an empty serialisation leaves it as it was.
bool TextContentsModel::SetContentsText(const std::string& text)
{
    _xmlDoc* doc = ParseContentsText(text, nullptr, true);
    if (!doc)
        return false;
    // Serialised before xmlFreeDoc, since the root element belongs to the document.
    std::string written = SaveXmlDocText(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    if (written.empty())
        return false;
    m_text = std::move(written);
    return true;
}

bool TextContentsModel::Finish(bool modified, const std::string& editorText)
{
    if (!modified)
        return false;
    m_text = editorText;
    return true;
}

}  // namespace lumide::contents
