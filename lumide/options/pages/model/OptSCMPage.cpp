// The Source Control page model (OptSCMPage.h).
#include "lumide/options/pages/model/OptSCMPage.h"

#include "lumide/options/ConfigFile.h"

namespace lumide::optpages {

namespace {

// Every name and type match on this page goes through this comparison, so a stored "sourcesafe"
// still selects a tool listed as "SourceSafe".
bool SameNoCase(const std::string& a, const std::string& b)
{
    return Cy_XString(a.c_str()).CompareNoCase(b.c_str()) == 0;
}

// Only "true" in any letter case and "1" become "True"; other text, such as "yes", becomes
// "False".
std::string BooleanText(const std::string& text)
{
    return SameNoCase(text, "true") || text == "1" ? "True" : "False";
}

}  // namespace

// The quotes keep a path with spaces in one piece: C:\My Tools\diff.exe becomes "C:\My
// Tools\diff.exe" "%s" "%s".
std::string OptSCMPage::CommandTemplate(const std::string& path)
{
    return "\"" + path + "\" \"%s\" \"%s\"";
}

void OptSCMPage::Load()
{
    tools = {kScmNotUsed};
    for (const std::string& name : m_choice.ToolNames())
        tools.push_back(name);
    // A null string pointer is turned into "", because a std::string must not be built from null.
    const std::string stored = m_site.Items().scm.type.GetString() ? m_site.Items().scm.type.GetString() : "";
    // Index 0 is the "Not Used." entry and stays selected when nothing is stored or the stored
    // tool is no longer listed.
    selectedTool = 0;
    for (size_t i = 1; i < tools.size() && !stored.empty(); ++i)
        if (SameNoCase(tools[i], stored)) {
            selectedTool = static_cast<int>(i);
            break;
        }
    // Must be cleared before BuildRows, which binds an adaptor only when this flag is set; loading
    // therefore lists the current adaptor's options without binding.
    changed = false;
    BuildRows();
}

// Picking the entry that is already selected also counts as a change, so its adaptor is bound
// again and SaveOptions returns 1.
void OptSCMPage::SelectTool(int index)
{
    if (index < 0 || index >= static_cast<int>(tools.size()))
        return;
    selectedTool = index;
    changed = true;
    BuildRows();
}

void OptSCMPage::BuildRows()
{
    rows.clear();
    selectedRow = -1;
    if (selectedTool <= 0)
        return;
    const std::string& tool = tools[selectedTool];
    // A failed Bind leaves the grid empty and selectedRow at -1, while selectedTool keeps the
    // user's pick.
    if (changed && !m_choice.Bind(tool))
        return;
    const std::vector<std::pair<std::string, std::string>> options = m_choice.Options();
    for (size_t i = 0; i < options.size(); ++i) {
        const auto& [name, type] = options[i];
        ScmOptionRow row;
        row.caption = name;
        if (SameNoCase(type, "BOOL")) {
            row.kind = ScmOptionRow::Kind::Boolean;
            // The manager's own first option starts on for SourceSafe.
            const bool ownCheck = i == 0 && name == "Check " + tool + " status when opened project";
            row.value = ownCheck && tool == "SourceSafe" ? "True" : "False";
        } else if (SameNoCase(type, "STRING")) {
            row.kind = ScmOptionRow::Kind::Text;
        } else if (SameNoCase(type, "FILENAME")) {
            row.kind = ScmOptionRow::Kind::File;
        } else {
            // An option of another type gets no row, so SaveOptions neither stores it nor hands it
            // on.
            continue;
        }
        // A name the adaptor lists twice is one row; the grid keys rows by
        // their caption as the stored list keys options by name.
        bool repeated = false;
        for (const ScmOptionRow& earlier : rows)
            repeated = repeated || SameNoCase(earlier.caption, name);
        if (!repeated)
            rows.push_back(std::move(row));
    }
    if (!rows.empty())
        selectedRow = 0;
    // Stored values override the defaults set above. An empty stored value is ignored, and of
    // several matching non-empty ones the last wins.
    for (ScmOptionRow& row : rows) {
        std::string value;
        for (const auto& [storedName, storedValue] : m_site.Items().scm.options)
            if (SameNoCase(storedName.GetString(), row.caption) && !storedValue.IsEmpty())
                value = storedValue.GetString();
        if (!value.empty())
            row.value = row.kind == ScmOptionRow::Kind::Boolean ? BooleanText(value) : value;
    }
}

void OptSCMPage::BrowseFile(int row, const std::string& path)
{
    if (row < 0 || row >= static_cast<int>(rows.size()) || rows[row].kind != ScmOptionRow::Kind::File ||
        path.empty())
        return;
    rows[row].value = CommandTemplate(path);
}

int OptSCMPage::SaveOptions()
{
    COptSCM& scm = m_site.Items().scm;
    // The stored choice is rebuilt from nothing, so "Not Used." ends with an empty type, no
    // options and inUse 0.
    scm.type = Cy_XString();
    scm.inUse = 0;
    scm.options.clear();
    if (selectedTool > 0) {
        // Views are closed before the new adaptor is stored, and only when a tool is selected;
        // switching to "Not Used." leaves them open.
        if (changed && m_site.OpenViewCount() > 0) {
            m_site.ShowMessage(kIdsCloseAllWindows, kCloseAllWindowsText, "Information", BoxIcon::Information);
            m_site.CloseAllViews();
        }
        scm.inUse = 1;
        scm.type = Cy_XString(tools[selectedTool].c_str());
        for (const ScmOptionRow& row : rows) {
            bool replaced = false;
            for (auto& [name, value] : scm.options)
                if (SameNoCase(name.GetString(), row.caption)) {
                    value = Cy_XString(row.value.c_str());
                    replaced = true;
                }
            if (!replaced)
                scm.options.emplace_back(Cy_XString(row.caption.c_str()), Cy_XString(row.value.c_str()));
            m_choice.SetOption(row.caption, row.value);
        }
        // With the same adaptor, edited rows have been stored and handed over by now, but the
        // project, toolbar and frame stay untouched.
        if (!changed)
            return 0;
        if (m_site.IsProjectOpen())
            m_choice.ReopenProject();
    }
    if (!changed)
        return 0;
    m_choice.RebuildToolbar(scm.inUse != 0);
    m_site.RedrawFrame();
    return 1;
}

}  // namespace lumide::optpages
