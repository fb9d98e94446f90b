// The External Tools page model: a private copy of the configuration's
// "extrnaltools" list edited as rows of ID, path and argument, the check
// every new or edited cell goes through, and the store that replaces the
// configured list only when the rows differ from it.
#pragma once

#include "lumide/options/pages/model/OptionsPageModel.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <vector>

struct _xmlNode;

namespace lumide::optpages {

// One row of the report: its three cells and its element in the copy.
struct ExternalToolRow {
    std::string id;
    std::string path;
    std::string arg;
    _xmlNode* element = nullptr;
};

class OptExternalToolsPage : public OptionsPageModel {
public:
    enum Column { kId = 0, kPath = 1, kArgument = 2 };

    explicit OptExternalToolsPage(OptionsPagesSite& site) : m_site(site) {}
    void Load() override;
    // 1 when the configured list was replaced (the toolbar is rebuilt).
    int SaveOptions() override;

    // The check of a cell's value for the row at row (-1: a new tool);
    // an invalid value shows its message box.
    bool CheckTool(int row, int column, const std::string& value);
    // The Add External Tool dialog's OK: the ID, then the path, checked;
    // when both hold, an "extrnaltool" element and its row are appended.
    bool AddTool(const std::string& id, const std::string& path, const std::string& arg);
    // Removes the rows at these positions and their elements.
    void DeleteRows(std::vector<int> positions);
    // An in-place edit: a valid text reaches the row's element; an invalid
    // one is replaced by the element's attribute again.
    bool EditCell(int row, int column, const std::string& text);
    // A file chosen with the Path column's browse button: remembered for
    // the next browse, then edited into the cell as typed text is.
    bool BrowsePath(int row, const std::string& chosen);

    // The executable chosen last with any browse button of this page or
    // its add dialog, where the next file dialog opens.
    static std::string& LastChosenExecutable();

    std::vector<ExternalToolRow> rows;
    int selected = -1;
    bool DeleteEnabled() const { return selected >= 0; }

private:
    _xmlNode* WorkingList() const;

    OptionsPagesSite& m_site;
    Cy_ObjectPtrT<Cy_XmlDoc> m_copy;
};

}  // namespace lumide::optpages
