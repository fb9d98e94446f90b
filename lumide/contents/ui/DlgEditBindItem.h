// CDlgEditBindItem: the modal "Bind Item" dialog (263) over the bind item
// model: one grid row per bind item of the form (edit mode), or per new
// component and its bind item (create mode, "Create Component & Bind
// Item"). The Property and Column ID lists are filled for the row whose
// list is about to open. After IDOK the caller reads GetRootNode(), the
// form's `Bind` as it was before, for its undo record.
#pragma once

#include "lumide/contents/core/BindItemModel.h"
#include "lumide/contents/core/ContentsHost.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumdesignkit/controls/report/CTiReportControl.h"

#include <string>
#include <vector>

class CDlgEditBindItem : public CQDResizeDialog, public lumide::contents::ContentsHost {
public:
    using Mode = lumide::contents::BindItemModel::Mode;

    // The site answers what the model asks of the IDE (the design form,
    // the type definition, the id check, whether the form still writes).
    CDlgEditBindItem(CWnd* pParent, lumide::contents::ContentsHost& site, CTiFDLItem* form, Mode mode);
    ~CDlgEditBindItem() override;

    lumide::contents::BindItemModel& Model() { return m_model; }
    // Presets of the caller, applied when the dialog opens.
    void SetPresets(std::string compId, std::string propId, std::string datasetId, std::string columnId);
    _xmlNode* GetRootNode() const { return m_model.RootNode(); }
    CTiReportControl& Grid() { return m_grid; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- ContentsHost: boxes on this dialog, the rest from the site ----
    void ShowMessage(const std::string& text, const std::string& caption, unsigned icon) override;
    void AddOutputLine(bool error, const std::string& text) override { m_site.AddOutputLine(error, text); }
    _xmlNode* TypeDefinitionRoot() override { return m_site.TypeDefinitionRoot(); }
    bool ValidateComponentId(const std::string& id, bool report) override
    {
        return m_site.ValidateComponentId(id, report);
    }
    Cy_PlatformGlobal* DesignGlobal() override { return m_site.DesignGlobal(); }
    Cy_PIDFormBase* DesignForm() override { return m_site.DesignForm(); }
    void CreateOrigin(Cy_Object* container, int& x, int& y) override { m_site.CreateOrigin(container, x, y); }
    Cy_Object* CreateComponent(const std::string& classId, Cy_Object* container, int x, int y) override
    {
        return m_site.CreateComponent(classId, container, x, y);
    }
    void DeleteComponent(Cy_Object* component) override { m_site.DeleteComponent(component); }
    bool FormWrites() override { return m_site.FormWrites(); }

protected:
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void LoadRows();
    void ShowRow(int row);
    void SetColumnList(int column, const std::string& list);

    lumide::contents::ContentsHost& m_site;
    lumide::contents::BindItemModel m_model;
    CTiReportControl m_grid;
    std::string m_presets[4];
    bool m_hasPresets = false;
    bool m_loading = false;
};
