// What the menu editor's frame tests share: a view that logs what the
// editor tells it, the dataset written for items captioned as their ids,
// and the dataset a writer (the frame or a dataset) writes now.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lummfc/frame/CFrameWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace menueditor_test {

// The view: logs the editor's messages to it (1025 - 1033).
class LoggingView : public CFrameWnd {
public:
    std::vector<UINT> heard;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message >= 1025 && message <= 1033)
            heard.push_back(message);
        return CFrameWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

// The dataset head the editor writes: its id and the eight columns.
inline const char kWrittenHead[] =
    "<Dataset id=\"innerdataset\"><ColumnInfo>"
    "<Column id=\"idcolumn\" size=\"256\" type=\"string\"/><Column id=\"captioncolumn\" size=\"256\" type=\"string\"/>"
    "<Column id=\"levelcolumn\" size=\"256\" type=\"string\"/><Column id=\"iconcolumn\" size=\"256\" type=\"string\"/>"
    "<Column id=\"enablecolumn\" size=\"256\" type=\"string\"/><Column id=\"checkboxcolumn\" size=\"256\" type=\"string\"/>"
    "<Column id=\"hotkeycolumn\" size=\"256\" type=\"string\"/><Column id=\"userdatacolumn\" size=\"256\" type=\"string\"/>"
    "</ColumnInfo><Rows>";

// The rows written for items (id = caption, level, enabled).
struct RowOf {
    const char* id;
    int level;
    bool enable = true;
};

inline std::string Expected(const std::vector<RowOf>& rows)
{
    std::string text = kWrittenHead;
    for (const RowOf& r : rows)
        text += std::string("<Row><Col id=\"idcolumn\">") + r.id + "</Col><Col id=\"captioncolumn\">" + r.id +
                "</Col><Col id=\"levelcolumn\">" + std::to_string(r.level) +
                "</Col><Col id=\"iconcolumn\"/><Col id=\"enablecolumn\">" + (r.enable ? "true" : "false") +
                "</Col><Col id=\"checkboxcolumn\">false</Col><Col id=\"hotkeycolumn\"/><Col id=\"userdatacolumn\"/></Row>";
    return text + "</Rows></Dataset>";
}

// The dataset the writer writes now (anything with WriteDataset(Cy_XmlNode)).
template <class Writer>
std::string WrittenBy(Writer& writer)
{
    Cy_XmlDoc out;
    EXPECT_GT(out.LoadXML("<Dataset/>", 10), 0);
    Cy_XmlNode root(out.GetRootNode());
    EXPECT_EQ(1, writer.WriteDataset(root));
    Cy_XString text;
    EXPECT_GT(root.SaveXML_NODECL(text, 0), 0);
    return text.GetString();
}

} // namespace menueditor_test
