// The Services tab of the type-definition editor as a model: one row per
// Service of the type definition (its eight attributes, then the project
// file's own settings of a "bs" or "file" service), the rows added since
// loading (their elements wait under the editor's scratch root) and the
// prefixes of loaded services deleted since, with the grid's cell checks.
//
// Nothing reaches a stored document before apply, the project file's
// entries included: a "file" service without a project entry shows empty
// file cells, and its entry is made when the editor applies the tab.
#pragma once

#include "lumbase/xml/Cy_XmlNode.h"

#include <functional>
#include <string>
#include <vector>

class TypedefHost;

class CQDTDServices {
public:
    enum Column : int {
        kPrefixId = 0,
        kType,
        kUrl,
        kCacheLevel,
        kCodepage,
        kLanguage,
        kVersion,
        kCommunicationVersion,
        kServiceList,
        kDatasetLayout,
        kExecuteUrl,
        kFileExt,
        kIncludeSubdir,
        kColumnCount
    };
    enum CellKind : int { kText = 0, kDropDown, kNumber };

    struct ColumnInfo {
        std::string caption;
        CellKind kind = kText;
        int width = 100;
        std::string choices;  // a drop-down's list, comma-separated
    };
    // The grid's columns: the engine service object's properties in their
    // order (caption = attribute name), then the project entry's cells.
    static std::vector<ColumnInfo> Columns();

    struct Row {
        std::string cells[kColumnCount];
        bool fileCellsEditable = false;
        bool added = false;
        // The document's element for a loaded row, a scratch element for an
        // added one, none for a row that adds a deleted prefix again.
        _xmlNode* element = nullptr;
    };

    // What the add-service dialog answered.
    struct NewService {
        std::string prefixId;
        std::string type;
        std::string url;
        std::string fileExt;
        bool includeSubdir = false;
    };

    // typedefPath: the type-definition file, whose folder relative URLs
    // are taken from.
    CQDTDServices(TypedefHost& host, Cy_XmlNode scratchRoot, std::string typedefPath);

    // root: the type definition's root; without Services no rows.
    void LoadServices(const Cy_XmlNode& root);
    void EnableEdit(bool editable) { m_editable = editable; }
    bool IsEditable() const { return m_editable; }

    const std::vector<Row>& Rows() const { return m_rows; }
    const std::vector<std::string>& AddedPrefixes() const { return m_added; }
    const std::vector<std::string>& DeletedPrefixes() const { return m_deleted; }
    // Every row's prefix, for the add dialog's checks.
    std::vector<std::string> Prefixes() const;

    // The new row's index, or -1 when read-only.
    int OnAdd(const NewService& service);
    void DeleteSelected(std::vector<int> selected);
    // false when refused (the cell shows the element's value again).
    bool OnCellEdited(int row, int column, const std::string& text);

    // Writes the rows into the type definition's Services and the project
    // file's entries, keeps the services' tree items, folders and views,
    // and has the engines reload their services. A prefix that changed is
    // recorded with recordPrefixRename (old, new).
    void ApplyServices(Cy_XmlNode services,
                       const std::function<void(const std::string&, const std::string&)>& recordPrefixRename);

    // A service URL as a folder (or file) path: relative ones in the type
    // definition's folder.
    std::string Resolve(const std::string& url) const;

private:
    bool Refuse(Row& row, int column, const char* attribute, int stringId, const std::string& text,
                const char* caption);
    Cy_XmlNode ProjectServices(bool create) const;
    _xmlNode* ProjectEntry(const std::string& id, bool ignoreCase) const;
    _xmlNode* ProjectEntryMade(const std::string& id);
    _xmlNode* Create(Cy_XmlNode services, const Row& row);
    void Update(Row& row, const std::function<void(const std::string&, const std::string&)>& recordPrefixRename);
    bool Remove(Cy_XmlNode services, const std::string& prefix);
    void WriteEntry(_xmlNode* entry, const Row& row) const;

    TypedefHost& m_host;
    Cy_XmlNode m_scratchRoot;
    std::string m_typedefPath;
    std::vector<Row> m_rows;
    std::vector<std::string> m_added;
    std::vector<std::string> m_deleted;
    bool m_editable = true;
    bool m_projectChanged = false;
};
