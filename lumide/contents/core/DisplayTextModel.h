// The display text column picker: which columns of a service's dataset
// make up its items' display text ("model:name"). The list holds the
// "Column" ids of the column information element (its attribute names
// when it has no child element), the ones the current text names ticked;
// the text is the ticked ones in list order, joined by ":".
#pragma once

#include <string>
#include <vector>

struct _xmlNode;

namespace lumide::contents {

struct DisplayTextItem {
    std::string text;
    bool ticked = false;
};

class DisplayTextModel {
public:
    // An empty current text lists nothing.
    DisplayTextModel(_xmlNode* columnInfo, const std::string& current);

    const std::vector<DisplayTextItem>& Items() const { return m_items; }
    // A check box ticked or cleared with the mouse: the text is built again.
    void SetTicked(int index, bool ticked);
    const std::string& Text() const { return m_text; }
    bool OkEnabled() const { return !m_text.empty(); }

private:
    void Rebuild();

    std::vector<DisplayTextItem> m_items;
    std::string m_text;
};

}  // namespace lumide::contents
