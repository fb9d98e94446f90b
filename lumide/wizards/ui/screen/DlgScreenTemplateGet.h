// The screen template picker: CDlgScreenTemplateGet (dialog 4116) with its
// page CScreenTemplatePage (dialog 4040), a read-only tree of every screen
// template with check boxes: the catalogue's Desktop, Tablet and Phone
// groups (collapsed) and the "User Template" group (expanded). OK turns
// each checked template into a row of the one target the caller set (a
// layout list, a screen table) or a `Screen` of an XML element; a taken
// name goes through the rename prompt. "Add Template" opens the user
// template dialog and on OK reloads the user group.
//
// The tree shows the picker model's groups; the check states live in the
// tree (the report control toggles them on clicks and the space key) and
// are given to the model when OK runs.
#pragma once

#include "lumide/wizards/base/QDResizeDialog.h"
#include "lumide/wizards/core/screen/TemplatePicker.h"

#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/report/CTiReportControl.h"

#include <functional>
#include <string>

class CScreenTemplatePage : public CQDResizeDialog {
public:
    CScreenTemplatePage();

    // Where the files are read; the per-user data folder's unless set.
    void SetFiles(const std::string& catalogue, const std::string& userTemplates)
    {
        m_catalogue = catalogue;
        m_userTemplates = userTemplates;
    }

    lumide::wizards::TemplatePicker& GetPicker() { return m_picker; }
    CTiReportControl& GetTree() { return m_tree; }
    // The tree's check images given to the model.
    void TakeChecks();
    void OnAddTemplate();

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnOK() override {}
    void OnCancel() override {}
    LUM_DECLARE_MESSAGE_MAP()

private:
    void ShowGroups();

    std::string m_catalogue;
    std::string m_userTemplates;
    lumide::wizards::TemplatePicker m_picker;
    CTiReportControl m_tree;
    CTiButtonControl m_btnAdd;
};

class CDlgScreenTemplateGet : public CQDResizeDialog, private lumide::wizards::TemplatePickerHost {
public:
    explicit CDlgScreenTemplateGet(CWnd* pParent = nullptr);

    void SetTarget(lumide::wizards::LayoutListTable* layouts) { m_page.GetPicker().SetTarget(layouts); }
    void SetTarget(lumide::wizards::ScreenTable* screens) { m_page.GetPicker().SetTarget(screens); }
    void SetTarget(_xmlNode* element) { m_page.GetPicker().SetTarget(element); }
    void SetTarget(lumide::wizards::PickerRows* rows) { m_page.GetPicker().SetTarget(rows); }
    CScreenTemplatePage& GetPage() { return m_page; }

    // The question for a new name when a template's is empty or taken:
    // the owner (answering message 4024 "is this name taken?"), the name,
    // the kind word; true with the entered name. The IDE installs the ID
    // dialog; without it the rename is cancelled.
    using RenamePrompt = std::function<bool(CWnd* owner, const CString& name, const CString& word, CString& entered)>;
    static RenamePrompt& Prompt();
    static constexpr UINT kMsgIsNameTaken = 4024;

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool PromptRename(lumide::wizards::TemplatePicker& picker, const CString& name, const CString& word,
                      CString& entered) override;

    CScreenTemplatePage m_page;
};
