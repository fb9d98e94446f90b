// The bind item editor's model: the form's bind items as grid rows (Bind
// ID, Object, Property, Dataset, Column ID), their ids and checks, the
// lists a row's cells offer, the presets a caller gives, and OK, which
// writes the form's `Bind` anew.
//
// OK keeps the form whole:
//   1. the new `Bind` is built in a scratch document (in create mode with
//      the components it makes, each 10 right and below the last);
//   2. the form must still write as text; otherwise the components made
//      are removed, the error box shows and the editor stays open;
//   3. only then the scratch content takes the place of `Bind`'s, and the
//      change is recorded as one undo step through the bind list.
#pragma once

#include "lumide/contents/core/ContentsXml_p.h"

#include <string>
#include <vector>

class CTiFDLItem;
class Cy_ClassObjectBase;
class Cy_Object;

namespace lumide::contents {

class ContentsHost;

// An entry of the Object list: its text ("Edit00 (Edit)"), the component
// and its dotted id from the form down.
struct BindComponent {
    std::string name;
    Cy_Object* component = nullptr;
    std::string dottedId;
};

// A dataset that may be bound: its columns followed by its const columns.
struct BindDataset {
    std::string name;
    std::vector<std::string> columns;
};

struct BindRow {
    std::string id, object, property, dataset, column;
};

// A refused cell: the message box to show; the cell takes its old text.
struct BindVerdict {
    bool accepted = true;
    std::string text, caption;
    unsigned icon = 0;
};

class BindItemModel {
public:
    enum Mode { Edit = 0, Create = 1 };
    enum Column { IdColumn = 0, ObjectColumn, PropertyColumn, DatasetColumn, ColumnIdColumn };

    BindItemModel(ContentsHost& host, CTiFDLItem* form, Mode mode);

    bool CreateMode() const { return m_mode == Create; }
    void SetComponents(std::vector<BindComponent> components) { m_components = std::move(components); }
    void SetDatasets(std::vector<BindDataset> datasets) { m_datasets = std::move(datasets); }
    // Create mode: the classes offered (by default, on Open, the visible
    // component classes that the project's type definition lists and the
    // design-time engine knows), the container (null: the form) and the
    // drop point.
    void SetCreateClasses(std::vector<std::string> classes);
    void SetCreatePoint(Cy_Object* container, int x, int y);

    // Rows from the form's `Bind` (edit mode) and the copy of it kept.
    void Open();
    // The caller's component, property, dataset and column: one new row,
    // unless that property of that component is bound already (the error
    // box, false).
    bool ApplyPresets(const std::string& compId, const std::string& propId, const std::string& datasetId,
                      const std::string& columnId);

    const std::vector<BindRow>& Rows() const { return m_rows; }
    int AddRow();
    void DeleteRows(std::vector<int> rows);
    // A cell's new text; for the Bind ID the check's verdict.
    BindVerdict ChangeCell(int row, int column, const std::string& text, const std::string& oldText);

    // The lists of the drop-down columns.
    std::string ObjectList() const;
    std::string DatasetList() const;
    // The Property list for the row (kept when no property qualifies) and
    // the Column ID list.
    const std::string& PropertyList(int row);
    const std::string& ColumnList(int row);

    bool IsBindIdUsed(const std::string& id, int skipRow) const;
    std::string MakeNewBindId() const;
    std::string RowComponentId(int row) const;

    // 1 ended with OK, 0 the editor stays open, -1 ended as Cancel.
    int Accept();
    // The copy of `Bind` as it was when the editor opened.
    _xmlNode* RootNode() const;

private:
    const BindComponent* ComponentNamed(const std::string& name) const;
    std::string FilterProperties(Cy_Object* component, bool boundTest) const;
    Cy_ClassObjectBase* ClassNamed(const std::string& id) const;
    void LoadCreateClasses();

    ContentsHost& m_host;
    CTiFDLItem* m_form;
    Mode m_mode;
    std::vector<BindComponent> m_components;
    std::vector<BindDataset> m_datasets;
    std::vector<std::string> m_classes;
    std::vector<BindRow> m_rows;
    Cy_Object* m_container = nullptr;
    int m_x = 0, m_y = 0;
    std::string m_propertyList, m_columnList;
    xml::DocPtr m_copy;
};

}  // namespace lumide::contents
