// The screen template picker's model: the tree of templates with their
// check states (the catalogue's basic groups Desktop, Tablet and Phone,
// then the "User Template" group), the names the checked templates get,
// and what OK adds to the one target its caller set: a layout list, a
// screen table or an XML element that receives `Screen` elements.
#pragma once

#include "lumide/wizards/core/screen/OsDeviceCatalogue.h"
#include "lumide/wizards/core/screen/ScreenTable.h"

#include <string>
#include <vector>

struct _xmlNode;

namespace lumide::wizards {

class LayoutListTable;

// The report control's check images of a tree row.
inline constexpr int kPickerUnchecked = 1;
inline constexpr int kPickerChecked = 2;
inline constexpr int kPickerPartial = 3;

// Message 4024 of the rename prompt: is this name taken?
inline constexpr unsigned kPickerNameTakenMessage = 4024;

class TemplatePicker;

// The picker's host: the rename prompt, opened when a template's name is
// empty or already in the target list. The prompt refuses what
// IsNameTaken (message 4024) reports as taken and keeps asking; true with
// the confirmed name, false when the user cancels.
class TemplatePickerHost {
public:
    virtual ~TemplatePickerHost() = default;
    virtual bool PromptRename(TemplatePicker& picker, const CString& name, const CString& word, CString& entered) = 0;
};

// Rows a picked template becomes one of, by its name and layout size,
// where the target is neither a layout list nor a screen table (the new
// form wizard's layouts).
class PickerRows {
public:
    virtual ~PickerRows() = default;
    virtual bool HasName(const CString& name) const = 0;
    virtual void AppendRow(const CString& name, const CString& width, const CString& height) = 0;
};

struct PickerTemplate {
    ScreenRow cells;
    int check = kPickerUnchecked;
};

struct PickerGroup {
    CString caption;
    std::vector<PickerTemplate> templates;
    int check = kPickerUnchecked;
    bool expanded = false;
};

class TemplatePicker {
public:
    // The tree's header captions and widths, exactly as shown.
    static std::vector<ScreenColumn> Header();

    // Fills the tree: the catalogue's basic groups that are present, then
    // the user template group (expanded); an unreadable file gives no groups
    // of its own and no message.
    void Load(const std::string& cataloguePath, const std::string& userTemplatePath);
    // Add Template's OK: the user group read again and put last.
    void ReloadUserTemplates(const std::string& userTemplatePath);

    std::vector<PickerGroup>& Groups() { return m_groups; }
    const std::vector<PickerGroup>& Groups() const { return m_groups; }

    // Toggles as the report control does: a group's check goes to all its
    // templates; a template's to itself, its group then checked, partly
    // checked or unchecked after its templates.
    void SetGroupChecked(int group, bool checked);
    void SetTemplateChecked(int group, int row, bool checked);

    // The name a template gets: "<type>_<name>" in the three basic groups
    // (by position), "user_<name>" after them.
    static CString TemplateName(int groupPosition, const ScreenRow& cells);

    // One target at a time; setting one clears the others.
    void SetTarget(LayoutListTable* layouts);
    void SetTarget(ScreenTable* screens);
    void SetTarget(_xmlNode* element);
    void SetTarget(PickerRows* rows);

    // Message 4024: 1 when the name is empty or in column 0 of the list
    // target; always 0 with an XML target.
    int IsNameTaken(const CString& name) const;

    // OK: every checked template of a checked or partly checked group, in
    // tree order, added to the target. A cancelled rename skips only its
    // template.
    void Ok(TemplatePickerHost& host);

private:
    void Recount(PickerGroup& group);

    std::vector<PickerGroup> m_groups;
    LayoutListTable* m_layouts = nullptr;
    ScreenTable* m_screens = nullptr;
    _xmlNode* m_element = nullptr;
    PickerRows* m_rows = nullptr;
};

}  // namespace lumide::wizards
