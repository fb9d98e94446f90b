// CDlgMakeHybArchiveStep2: the project archive wizard's update information
// page (dialog 4061). Four lists, one per level of the project's
// ArchiveInfo/Update (system types, their operating systems, their
// devices, their resources), each following the current row of the one
// above, with Add (the host's add dialog) and Delete under each. The page
// edits a private copy of the Update element; the wizard copies it into
// the project on Finish. Choices come from the operating system and
// device definition file (UpdateInfo.h keeps the element rules).
#pragma once

#include "lumide/archive/ArchiveDialogHost.h"
#include "lumide/typedef/dialogs/CDlgTDPage.h"

#include <array>
#include <string>
#include <vector>

struct _xmlDoc;

namespace lumide::archive {

inline constexpr UINT kArchiveUpdatePage = 4061;

// Each level's list (made over its placeholder) and its two buttons.
struct UpdateListIds {
    int place;
    int list;
    int add;
    int remove;
};
inline constexpr std::array<UpdateListIds, 4> kUpdateLists{{
    {2013, 2019, 2011, 2012},
    {2016, 2020, 2017, 2018},
    {2014, 2021, 1235, 1236},
    {2015, 2022, 1239, 1240},
}};

}  // namespace lumide::archive

class CDlgMakeHybArchiveStep2 : public CDlgTDPage {
public:
    explicit CDlgMakeHybArchiveStep2(lumide::archive::ArchiveDialogHost& host);
    ~CDlgMakeHybArchiveStep2() override;

    BOOL OnInitDialog() override;
    // Arrow keys go to the wizard's handling first.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void SetWizard(CWnd* wizard) { m_wizard = wizard; }
    void UpdateButtons() override;

    // The working copy filled again from the project document (its
    // ArchiveInfo/Update appended there when missing).
    void LoadUpdateInfo();
    // The choice lists read from the definition file.
    void LoadChoiceLists();
    // The working Update element; null before LoadUpdateInfo.
    _xmlNode* Update() const;
    // Read-only: every button disabled and the lists not editable, for
    // as long as the page lives.
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return m_readOnly; }
    // The archive names of the file page, offered in the resource list's
    // File column, and its output folder.
    void SetFileChoices(const std::vector<std::string>& names, const std::string& outputFolder);
    const std::string& OsChoices() const { return m_osChoices; }
    const std::string& SystemTypeChoices() const { return m_systemTypes; }

    CTiReportControl& List(int level) { return m_lists[size_t(level)]; }
    // The current row of each of the upper three lists.
    int Current(int level) const { return m_current[size_t(level)]; }
    void Select(int level, int row);
    // The lists from level down shown again from the working copy.
    void ShowLevel(int level);
    void Add(int level);
    void Delete(int level, std::vector<int> rows);
    // A cell's new text for the element of that row.
    void EditCell(int level, int row, int column, const std::string& text);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCellEdited(CTiReportControl& grid, int row, int column, const std::string& text) override;
    void OnDeleteRows(CTiReportControl& grid) override;
    std::vector<CTiReportControl*> Grids() override;
    bool EditorReadOnly() const override { return m_readOnly; }

private:
    int LevelOf(const CTiReportControl& grid) const;
    // The elements a level's list shows: the children of the current
    // element one level up (the Update element's for system types).
    _xmlNode* Parent(int level) const;
    std::vector<_xmlNode*> Rows(int level) const;
    _xmlNode* CurrentElement(int level) const;
    const std::string& ColumnChoices(int level, int column) const;
    void RefreshOsChoices();
    void FollowCurrentRows();

    lumide::archive::ArchiveDialogHost& m_host;
    CWnd* m_wizard = nullptr;
    std::array<CTiReportControl, 4> m_lists;
    _xmlDoc* m_work = nullptr;
    _xmlDoc* m_definition = nullptr;
    std::array<int, 3> m_current{-1, -1, -1};
    std::string m_systemTypes, m_osChoices, m_devices, m_resourceTypes, m_fileChoices, m_outputFolder;
    bool m_readOnly = false;
};
