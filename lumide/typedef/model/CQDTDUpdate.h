// The Update tab of the type-definition editor as a model: the Update
// element's four-level tree (Item per system type, Os, Device, Resource)
// held in a working copy and shown as four master-detail grids, each
// following the current row of the one above; the choice lists from the
// IDE's OS and device catalogue; the resources check before saving and the
// copy back into the document.
//
// Rows stand for the children of their parent element by index: row n is
// child n, shown empty when that child is not of the grid's kind, so that
// deleting row n always removes child n. Edits reach the working copy at
// once and the document only on apply.
#pragma once

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <string>
#include <vector>

class TypedefHost;

class CQDTDUpdate {
public:
    enum Level : int { kSystemTypes = 0, kOperatingSystems, kDevices, kResources, kLevelCount };
    // The resource grid's columns.
    enum ResourceColumn : int { kResType = 0, kResFile, kResTargetPath, kResVersion, kResFailPass, kResDesc };

    struct ColumnInfo {
        std::string caption;
        bool dropDown = false;
        int width = 100;
    };
    static std::vector<ColumnInfo> Columns(Level level);

    struct Row {
        std::vector<std::string> cells;
        // False for an "engine" resource's target path and fail-pass cells.
        bool targetEditable = true;
        _xmlNode* element = nullptr;
    };

    explicit CQDTDUpdate(TypedefHost& host);

    // Reads the catalogue at path, written from the built-in copy when
    // missing and upgraded (and written back) when older than 1.3; false
    // without lists.
    bool ReadCatalogue(const std::string& path);
    // The catalogue's text read into the lists; kCatalogueUpgraded when it
    // was older than 1.3 and is now upgraded (for the caller to write).
    enum : int { kCatalogueUnread = 0, kCatalogueRead, kCatalogueUpgraded };
    int ReadCatalogueText(const std::string& bytes);
    // The drop-down lists: system types, the OS column's (that of the
    // current system type), devices, resource types, fail-pass.
    const std::string& SystemTypeChoices() const { return m_systemTypes; }
    const std::string& OsColumnChoices() const { return m_osColumn; }
    // What the add-OS dialog is offered; empty when the current system type
    // is not in the catalogue.
    const std::string& OsAddChoices() const { return m_osAdd; }
    const std::string& DeviceChoices() const { return m_devices; }
    const std::string& ResourceChoices() const { return m_resources; }
    static const char* FailPassChoices() { return "true,false"; }

    // root: the type definition's root; without Update no rows.
    void LoadUpdate(const Cy_XmlNode& root);
    void EnableEdit(bool editable) { m_editable = editable; }
    bool IsEditable() const { return m_editable; }
    // The add and delete buttons of the three lower grids.
    bool LowerButtonsEnabled() const;

    std::vector<Row> Rows(Level level) const;
    int Current(Level level) const { return m_current[level]; }
    // The grids below follow the new current row.
    void Select(Level level, int row);

    // An add dialog's fields in column order; the new row's index, or -1
    // when read-only or there is nothing to add it to. A device or
    // resource without a parent row gets a default one first.
    int Add(Level level, std::vector<std::string> values);
    // System types, systems and devices: the bottom-most selected row;
    // resources: every selected row.
    void DeleteSelected(Level level, std::vector<int> selected);
    // false when refused (the cell shows the stored value again).
    bool OnCellEdited(Level level, int row, int column, const std::string& text);

    // Engine resources lose their target path and fail-pass; false at the
    // first resource without a file.
    bool CheckResources();
    // The document's Update takes the working copy's children; the project
    // tree's Update folder is built again.
    void ApplyUpdate(Cy_XmlNode update);

private:
    Cy_XmlNode Parent(Level level) const;
    _xmlNode* ElementAt(Level level, int row) const;
    int RowCount(Level level) const;
    void ResetBelow(Level level);
    void RebuildOsChoices();
    _xmlNode* AddDefault(Level level);

    TypedefHost& m_host;
    Cy_XmlDoc m_working;
    Cy_XmlDoc m_catalogue;
    std::string m_systemTypes;
    std::string m_osColumn = "all,default";
    std::string m_osAdd;
    std::string m_devices;
    std::string m_resources;
    int m_current[kLevelCount] = {-1, -1, -1, -1};
    bool m_editable = true;
};
