// The screen template picker's model of TemplatePicker.h.
#include "lumide/wizards/core/screen/TemplatePicker.h"

#include "lumide/wizards/core/layout/LayoutRowData.h"
#include "lumide/wizards/core/screen/UserTemplateFile.h"

#include "lumdesignkit/controls/report/CTiReportControl.h"
#include "lumbase/xml/Cy_XmlNode.h"

namespace lumide::wizards {

namespace {

// The basic groups come first; every group after them holds user templates.
constexpr int kBasicGroupCount = 3;

constexpr char16_t kUserGroupCaption[] = u"User Template";

PickerGroup GroupOf(const CString& caption, const std::vector<ScreenRow>& rows)
{
    PickerGroup group;
    group.caption = caption;
    for (const ScreenRow& row : rows)
        group.templates.push_back({row, kPickerUnchecked});
    return group;
}

}  // namespace

// The columns stand in the order of a ScreenRow's cells, so cell c belongs under header c.
std::vector<ScreenColumn> TemplatePicker::Header()
{
    return {{u" Name", TIG_CELL_TEXT2, 120},          {u" Type", TIG_CELL_TEXT, 80},
            {u" ScreenWidth", TIG_CELL_TEXT, 80},     {u" SizeOrientation", TIG_CELL_TEXT, 100},
            {u" AutoZoom", TIG_CELL_TEXT, 70},        {u"ZoomMin", TIG_CELL_TEXT, 80},
            {u"ZoomMax", TIG_CELL_TEXT, 80},          {u" SystemOS", TIG_CELL_TEXT, 80},
            {u" SystemLocale", TIG_CELL_TEXT, 90},    {u" FormLayoutwidth", TIG_CELL_TEXT, 120},
            {u" FormLayoutheight", TIG_CELL_TEXT, 120}};
}

// Rebuilds all groups, which drops earlier checks. The basic groups go in before the user
// templates because TemplateName tells the two kinds apart by position. A catalogue that does not
// load adds no groups, and the user templates are still read.
void TemplatePicker::Load(const std::string& cataloguePath, const std::string& userTemplatePath)
{
    m_groups.clear();
    Cy_ObjectPtrT<Cy_XmlDoc> catalogue(new Cy_XmlDoc());
    if (LoadOsDeviceCatalogue(cataloguePath, *catalogue))
        for (const ScreenTemplateGroup& group : BasicTemplateGroups(*catalogue))
            m_groups.push_back(GroupOf(group.name, group.screens));
    ReloadUserTemplates(userTemplatePath);
}

// Replaces only the user group, found by its caption; the basic groups keep their checks, while
// those of the old user group are lost. When the file cannot be opened the old group is already
// gone and none takes its place.
void TemplatePicker::ReloadUserTemplates(const std::string& userTemplatePath)
{
    for (size_t g = 0; g < m_groups.size(); ++g)
        if (m_groups[g].caption == kUserGroupCaption) {
            m_groups.erase(m_groups.begin() + static_cast<std::ptrdiff_t>(g));
            // Erasing shifts the later groups down, so the scan stops at the one it removed.
            break;
        }
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    if (!OpenUserTemplateFile(userTemplatePath, *document))
        return;
    PickerGroup group = GroupOf(kUserGroupCaption, UserTemplateRows(*document));
    group.expanded = true;
    m_groups.push_back(std::move(group));
}

// Derives the group's box from its templates: of three templates, none checked gives unchecked,
// one or two give partial, three give checked. An empty group keeps the state it has, since 0 of 0
// would otherwise always read as unchecked.
void TemplatePicker::Recount(PickerGroup& group)
{
    if (group.templates.empty())
        return;
    size_t checked = 0;
    for (const PickerTemplate& entry : group.templates)
        checked += entry.check == kPickerChecked ? 1 : 0;
    group.check = checked == 0 ? kPickerUnchecked
                               : checked == group.templates.size() ? kPickerChecked : kPickerPartial;
}

// Writes the group and its templates to the same state directly, so no recount is needed, and a
// partial state is resolved either way.
void TemplatePicker::SetGroupChecked(int group, bool checked)
{
    PickerGroup& entry = m_groups.at(static_cast<size_t>(group));
    entry.check = checked ? kPickerChecked : kPickerUnchecked;
    for (PickerTemplate& row : entry.templates)
        row.check = entry.check;
}

void TemplatePicker::SetTemplateChecked(int group, int row, bool checked)
{
    PickerGroup& entry = m_groups.at(static_cast<size_t>(group));
    entry.templates.at(static_cast<size_t>(row)).check = checked ? kPickerChecked : kPickerUnchecked;
    Recount(entry);
}

// A basic template is prefixed with its type, a user template with a fixed word: type "desktop"
// and name "Screen0" give "desktop_Screen0" at position 0 and "user_Screen0" at position 3.
CString TemplatePicker::TemplateName(int groupPosition, const ScreenRow& cells)
{
    if (groupPosition < kBasicGroupCount)
        return cells[kScreenTypeColumn] + u"_" + cells[0];
    return u"user_" + cells[0];
}

void TemplatePicker::SetTarget(LayoutListTable* layouts)
{
    // At most one target is set at a time: each overload first clears all four through the
    // PickerRows one, then sets its own. The cast picks that overload, as a bare nullptr would be
    // ambiguous.
    SetTarget(static_cast<PickerRows*>(nullptr));
    m_layouts = layouts;
}

void TemplatePicker::SetTarget(ScreenTable* screens)
{
    SetTarget(static_cast<PickerRows*>(nullptr));
    m_screens = screens;
}

void TemplatePicker::SetTarget(_xmlNode* element)
{
    SetTarget(static_cast<PickerRows*>(nullptr));
    m_element = element;
}

void TemplatePicker::SetTarget(PickerRows* rows)
{
    m_layouts = nullptr;
    m_screens = nullptr;
    m_element = nullptr;
    m_rows = rows;
}

// Answers 0 when there is no list to compare with, which covers an element target. Otherwise an
// empty name counts as taken, so it can never pass as free.
int TemplatePicker::IsNameTaken(const CString& name) const
{
    if (!m_layouts && !m_screens && !m_rows)
        return 0;
    if (name.IsEmpty())
        return 1;
    if (m_layouts)
        return m_layouts->HasName(name) ? 1 : 0;
    if (m_rows)
        return m_rows->HasName(name) ? 1 : 0;
    // Only the screen table can be the target here, as the earlier tests have returned for the
    // others.
    for (int r = 0; r < m_screens->RowCount(); ++r)
        if (m_screens->Cell(r, 0) == name)
            return 1;
    return 0;
}

// Adds each checked template to the current target, in group and row order; without a target it
// does nothing. Rows are appended as the loop goes, so a name added for one template already
// counts as taken for the next.
void TemplatePicker::Ok(TemplatePickerHost& host)
{
    if (!m_layouts && !m_screens && !m_element && !m_rows)
        return;
    const auto& attributes = ScreenAttributeNames();
    for (size_t g = 0; g < m_groups.size(); ++g) {
        const PickerGroup& group = m_groups[g];
        // Only a fully unchecked group is skipped; a partial one goes on, and its templates are
        // tested one by one.
        if (group.check == kPickerUnchecked)
            continue;
        for (const PickerTemplate& entry : group.templates) {
            if (entry.check != kPickerChecked)
                continue;
            CString name = TemplateName(static_cast<int>(g), entry.cells);
            if (m_element) {
                // An element target gets a new child for each template without a name check or
                // prompt. The attribute loop starts at 1 because the name was written above in its
                // prefixed form.
                Cy_XmlNode screen(Cy_XmlNode(m_element).AppendChild("Screen"));
                screen.SetAttrStr("name", name.ToUtf8().c_str());
                for (int c = 1; c < kScreenColumnCount; ++c)
                    screen.SetAttrStr(attributes[static_cast<size_t>(c)],
                                      entry.cells[static_cast<size_t>(c)].ToUtf8().c_str());
                continue;
            }
            if (IsNameTaken(name)) {
                CString entered;
                // Declining the prompt leaves out this template alone; the ones after it are still
                // added.
                if (!host.PromptRename(*this, name, u"name", entered))
                    continue;
                name = entered;
            }
            if (m_layouts || m_rows) {
                const CString& layoutWidth = entry.cells[kScreenLayoutWidthColumn];
                // The layout width falls back to the screen width: an empty formlayoutwidth with
                // screenwidth "1024" gives 1024. The height has no such fallback and may be passed
                // on empty.
                const CString& width = layoutWidth.IsEmpty() ? entry.cells[kScreenWidthColumn] : layoutWidth;
                if (m_layouts)
                    m_layouts->AppendRow(name, width, entry.cells[kScreenLayoutHeightColumn]);
                else
                    m_rows->AppendRow(name, width, entry.cells[kScreenLayoutHeightColumn]);
            } else {
                // A copy, so the prefixed or entered name goes to the table and the picker's own
                // row keeps its name for another Ok.
                ScreenRow row = entry.cells;
                row[0] = name;
                m_screens->AppendRow(row);
            }
        }
    }
}

}  // namespace lumide::wizards
