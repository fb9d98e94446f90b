// The Objects tab of the type-definition editor as a model: one row per
// Component (type, id, class name, toolbox image, default width and
// height), the rows added since loading (their elements wait under the
// editor's scratch root) and the ids of loaded components deleted since,
// with the cell checks of the grid.
#pragma once

#include "lumbase/xml/Cy_XmlNode.h"

#include <functional>
#include <string>
#include <vector>

class TypedefHost;

class CQDTDObjects {
public:
    enum Column : int { kType = 0, kId = 1, kClassName = 2, kImage = 3, kWidth = 4, kHeight = 5 };

    struct Row {
        std::string cells[6];
        bool sizeEditable = false;
        bool added = false;
        // The document's element for a loaded row, a scratch element for an
        // added one, none for a row that withdrew a deletion.
        _xmlNode* element = nullptr;
    };

    CQDTDObjects(TypedefHost& host, Cy_XmlNode scratchRoot);

    // root: the type definition's root; a missing Components gives no rows.
    void LoadObjects(const Cy_XmlNode& root);
    void EnableEdit(bool editable) { m_editable = editable; }
    bool IsEditable() const { return m_editable; }

    const std::vector<Row>& Rows() const { return m_rows; }
    const std::vector<std::string>& DeletedIds() const { return m_deleted; }

    // The new row's index, or -1 when read-only.
    int OnAdd();
    void DeleteSelected(std::vector<int> selected);
    // false when refused (the cell shows the element's value again).
    bool OnCellEdited(int row, int column, const std::string& text);

    // The icon chooser's pick made the row's toolbox image; the image
    // number, or -1 (cell unchanged). grown: the number is a new image, so
    // the grid's image list and the column's choices grow by one.
    int OnImageChosen(int row, const std::string& path, int index, bool* grown);

    // Writes the rows into the document's Components and tells the engine,
    // toolbox, tree and open designers; ids that changed are recorded with
    // recordTagRename (old, new). 1 when a toolbox entry was renamed,
    // retyped or removed. A Cancel in the delete confirmation answers 0 and
    // keeps the added rows and the deleted ids for the next OK.
    int ApplyObjects(Cy_XmlNode components,
                     const std::function<void(const std::string&, const std::string&)>& recordTagRename);

    // Writes each row's size and image into the project file's
    // ComponentInfoGroup (nothing for a row the IDE's configuration already
    // describes so) and saves the file once; 1 when a toolbox image changed.
    int ApplyComponentInfo();

    // A width or height cell's text as stored: its leading number.
    static std::string SizeText(const std::string& text);
    // Without a ComponentInfo, only these types take a default size.
    static bool TypeTakesSize(const std::string& type);

private:
    void FillFromInfo(Row& row, bool clearWithout);
    int ToolboxImage(const std::string& id, const std::string& type);
    std::string Unused(const char* stem, int column) const;
    bool Refuse(Row& row, int column, const char* attribute, int stringId, const std::string& text,
                const char* caption);

    TypedefHost& m_host;
    Cy_XmlNode m_scratchRoot;
    std::vector<Row> m_rows;
    std::vector<std::string> m_deleted;
    bool m_editable = true;
};
