// The Modules tab of the type-definition editor as a model: the working
// copy of the document's Modules element, one row per Module child (its
// url as the row's text, the element as its item data), the module file
// check, add, insert, delete, moves, the URL edit, the module viewer and
// the apply that writes the copy back and has the engine load it.
//
// Rows and the copy's Module children always stand in the same order; the
// document itself is touched only by Apply.
#pragma once

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <string>
#include <vector>

class TypedefHost;

class CQDTDModules {
public:
    struct Row {
        std::string text;
        _xmlNode* element = nullptr;  // a Module child of the working copy
    };

    explicit CQDTDModules(TypedefHost& host);

    // root: the type definition's root element, or a null cursor when the
    // project has none (an empty list then).
    void LoadModules(const Cy_XmlNode& root);
    // 1 when the engine loaded the written list, else 0.
    int ApplyModules(Cy_XmlNode root);

    void EnableEdit(bool editable) { m_editable = editable; }
    bool IsEditable() const { return m_editable; }

    const std::vector<Row>& Rows() const { return m_rows; }
    const Cy_XmlNode WorkingModules() const;

    // The folder module URLs are relative to, ending in "/".
    std::string ComponentFolder() const;

    // 1 with the URL (relative to the component folder, forward slashes)
    // when path is a module this list may take; skipRow is left out of the
    // duplicate test (-1 for none). Each refusal is shown.
    int ValidateModuleUrl(const std::string& path, std::string& url, int skipRow);

    // Chooses a file and adds it at the end (at -1) or before row at.
    bool AddModule(int at);
    void DeleteSelected(std::vector<int> selected);
    // The rows selected after the move.
    std::vector<int> MoveSelectedUp(std::vector<int> selected);
    std::vector<int> MoveSelectedDown(std::vector<int> selected);
    // The edit of a row's text: false (the row shows its element's url
    // again) when refused.
    bool OnModuleEdited(int row, const std::string& text);

    bool ShowJsonEnabled(const std::vector<int>& selected) const;
    void OnShowJson(int row);

private:
    int Refuse(int stringId, const std::string& text);
    void MoveRow(int from, int to);

    TypedefHost& m_host;
    Cy_XmlDoc m_copy;
    _xmlNode* m_documentModules = nullptr;
    std::vector<Row> m_rows;
    bool m_editable = true;
};
