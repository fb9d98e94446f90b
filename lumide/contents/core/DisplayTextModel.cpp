// The display text column picker's list and text.
#include "lumide/contents/core/DisplayTextModel.h"

#include "lumide/contents/core/ContentsXml_p.h"

#include <algorithm>

namespace lumide::contents {

using namespace xml;

DisplayTextModel::DisplayTextModel(_xmlNode* columnInfo, const std::string& current)
{
    // With no items and no text, OkEnabled stays false.
    if (current.empty())
        return;
    // Starts with one empty name that characters are added to, and each ":" opens the next: "a:b"
    // gives "a" and "b".
    std::vector<std::string> names(1);
    for (const char c : current) {
        if (c == ':')
            names.emplace_back();
        else
            names.back() += c;
    }
    auto named = [&](const std::string& text) { return std::find(names.begin(), names.end(), text) != names.end(); };
    // A single child element of any name is enough for the attributes to be ignored.
    if (columnInfo && xmlFirstElementChild(columnInfo)) {
        for (_xmlNode* child = xmlFirstElementChild(columnInfo); child; child = xmlNextElementSibling(child))
            if (NameIs(child, "Column")) {
                const std::string id = Attr(child, "id");
                m_items.push_back({id, named(id)});
            }
    } else if (columnInfo) {
        for (xmlAttr* attr = columnInfo->properties; attr; attr = attr->next) {
            const std::string name = reinterpret_cast<const char*>(attr->name);
            m_items.push_back({name, named(name)});
        }
    }
    // The text is built from the list, not kept as passed in. With columns a, b, c, a current text
    // of "c:a:x" becomes "a:c": list order decides, and the unknown x drops out.
    Rebuild();
}

void DisplayTextModel::SetTicked(int index, bool ticked)
{
    if (index < 0 || index >= int(m_items.size()))
        return;
    m_items[size_t(index)].ticked = ticked;
    Rebuild();
}

void DisplayTextModel::Rebuild()
{
    m_text.clear();
    for (const DisplayTextItem& item : m_items)
        if (item.ticked)
            m_text += (m_text.empty() ? "" : ":") + item.text;
}

}  // namespace lumide::contents
