// The Objects tab's model.
#include "lumide/typedef/model/CQDTDObjects.h"

#include "lumbase/text/Cy_XString.h"
#include "lumide/typedef/model/TDText_p.h"
#include "lumide/typedef/ports/TypedefHost.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The toolbox image of a component without one of its own.
constexpr const char* kDefaultImage = "18";
// The longest width or height text read.
constexpr size_t kSizeTextLimit = 19;

}  // namespace

// Edits the list of components in the type definition, together with their sizes and toolbox
// images. LoadObjects fills the rows from the document and the host's component info; edits then
// change only cells, and deletions are collected as ids. ApplyObjects carries the result into the
// document, engine, toolbox and project tree, and ApplyComponentInfo stores sizes and images in
// the project. A new row borrows an element under the scratch root until ApplyObjects gives it one
// in the document.
CQDTDObjects::CQDTDObjects(TypedefHost& host, Cy_XmlNode scratchRoot) : m_host(host), m_scratchRoot(scratchRoot) {}

bool CQDTDObjects::TypeTakesSize(const std::string& type)
{
    // The stored names of the binary, user-object and composite kinds.
    for (const char* name : {"Bin", "Script", "Composite"})
        if (TDSameNoCase(type, name))
            return true;
    return false;
}

// Reads the number at the start of the text and ignores the rest: "12px" is read as 12, and "abc"
// as 0.
std::string CQDTDObjects::SizeText(const std::string& text)
{
    const std::string limited = text.substr(0, kSizeTextLimit);
    const double value = std::strtod(limited.c_str(), nullptr);
    return Cy_XString::FromDouble(value).GetString();
}

// The size and image cells from the id's ComponentInfo; without one the
// cells are emptied (clearWithout) and the size editable by type only.
void CQDTDObjects::FillFromInfo(Row& row, bool clearWithout)
{
    TDComponentInfo info;
    // A component with stored info has an editable size whatever its type; an empty image there
    // becomes the default.
    if (m_host.FindComponentInfo(row.cells[kId], info)) {
        row.cells[kWidth] = info.width;
        row.cells[kHeight] = info.height;
        row.cells[kImage] = info.image.empty() ? kDefaultImage : info.image;
        row.sizeEditable = true;
        return;
    }
    row.sizeEditable = TypeTakesSize(row.cells[kType]);
    if (clearWithout) {
        row.cells[kWidth].clear();
        row.cells[kHeight].clear();
        row.cells[kImage] = kDefaultImage;
    }
}

void CQDTDObjects::LoadObjects(const Cy_XmlNode& root)
{
    m_rows.clear();
    m_deleted.clear();
    Cy_XmlNode components(root.IsNull() ? nullptr : root.GetChild("Components", 0));
    for (int i = 0; i < components.GetChildCount(); ++i) {
        Row row;
        // Points into the document itself, not a copy: a refused edit reads the stored value from
        // it, and ApplyObjects writes to it.
        row.element = components.GetChild(i);
        row.cells[kType] = TDAttribute(row.element, "type");
        row.cells[kId] = TDAttribute(row.element, "id");
        row.cells[kClassName] = TDAttribute(row.element, "classname");
        TDComponentInfo info;
        if (m_host.FindComponentInfo(row.cells[kId], info)) {
            // An empty image stays empty in the cell here; ApplyComponentInfo replaces it with the
            // default.
            row.cells[kImage] = info.image;
            row.cells[kWidth] = info.width;
            row.cells[kHeight] = info.height;
            row.sizeEditable = true;
        } else {
            row.sizeEditable = TypeTakesSize(row.cells[kType]);
        }
        m_rows.push_back(std::move(row));
    }
}

// stem followed by the lowest number from 0 that no row has in column.
std::string CQDTDObjects::Unused(const char* stem, int column) const
{
    // With "Component0" and "component1" in the list the result is "Component2", as case is
    // ignored. The loop ends because the rows can take up only so many numbers.
    for (int number = 0;; ++number) {
        const std::string candidate = stem + std::to_string(number);
        if (std::none_of(m_rows.begin(), m_rows.end(),
                         [&](const Row& row) { return TDSameNoCase(row.cells[column], candidate); }))
            return candidate;
    }
}

// Returns the new row's index, or -1 when editing is off.
int CQDTDObjects::OnAdd()
{
    if (!m_editable)
        return -1;
    Row row;
    row.cells[kType] = "JavaScript";
    row.cells[kId] = Unused("Component", kId);
    row.cells[kClassName] = Unused("ClassName", kClassName);
    FillFromInfo(row, true);
    // The generated id can be one just deleted: after the stored "Component0" is deleted, the next
    // new row is named "Component0" again.
    const auto deleted = std::find_if(m_deleted.begin(), m_deleted.end(),
                                      [&](const std::string& id) { return TDSameNoCase(id, row.cells[kId]); });
    if (deleted != m_deleted.end()) {
        // The deletion is withdrawn: the stored element stays as it was.
        m_deleted.erase(deleted);
    } else {
        // The scratch element remembers the generated id and class name, so that a refused edit of
        // a new row has values to return to.
        Cy_XmlNode element = m_scratchRoot;
        if (element.AddAndMoveToChild("Component")) {
            element.SetAttrStr("id", row.cells[kId].c_str());
            element.SetAttrStr("classname", row.cells[kClassName].c_str());
            row.element = element.GetNode();
        }
        row.added = true;
    }
    m_rows.push_back(std::move(row));
    return static_cast<int>(m_rows.size()) - 1;
}

void CQDTDObjects::DeleteSelected(std::vector<int> selected)
{
    if (!m_editable)
        return;
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    // Highest row first, so the lower row numbers stay valid while rows are erased.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        if (*it < 0 || *it >= static_cast<int>(m_rows.size()))
            continue;
        // A row added since the last apply is not in the document yet, so there is nothing to
        // delete there later.
        if (!m_rows[*it].added)
            m_deleted.push_back(m_rows[*it].cells[kId]);
        m_rows.erase(m_rows.begin() + *it);
    }
}

// The cell returns to the value in the element, which is the last applied one or, for a new row,
// the generated one. An accepted edit that was not applied yet is not what comes back.
bool CQDTDObjects::Refuse(Row& row, int column, const char* attribute, int stringId, const std::string& text,
                          const char* caption)
{
    m_host.MessageBox(stringId, text, caption);
    row.cells[column] = TDAttribute(row.element, attribute);
    return false;
}

bool CQDTDObjects::OnCellEdited(int index, int column, const std::string& text)
{
    if (index < 0 || index >= static_cast<int>(m_rows.size()))
        return false;
    Row& row = m_rows[index];
    if (column == kId || column == kClassName) {
        const bool id = column == kId;
        const char* attribute = id ? "id" : "classname";
        if (!m_editable) {
            row.cells[column] = TDAttribute(row.element, attribute);
            return false;
        }
        // The row itself is left out, so entering its own id again, or changing only its case, is
        // accepted.
        for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
            if (i != index && TDSameNoCase(m_rows[i].cells[column], text))
                return Refuse(row, column, attribute, 16508,
                              std::string(id ? "This object ID" : "This object ClassName") + " is already exist.\n\"" +
                                  text + "\"",
                              "Error");
        // Trimming is for the test only: blanks alone are refused, while other text is stored with
        // its blanks.
        if (TDTrimmed(text).empty())
            return Refuse(row, column, attribute, 16509,
                          id ? "Object ID is empty. Enter ID." : "Object ClassName is empty. Enter ClassName.",
                          "Warning");
        row.cells[column] = text;
        // Size and image belong to the id, so a new id brings its own or the emptied defaults.
        if (id)
            FillFromInfo(row, true);
        return true;
    }
    if (column == kWidth || column == kHeight) {
        // Refused without a message, and the cell keeps its value.
        if (!m_editable || !row.sizeEditable)
            return false;
        row.cells[column] = SizeText(text);
        return true;
    }
    if (column == kType || column == kImage) {
        if (!m_editable)
            return false;
        row.cells[column] = text;
        return true;
    }
    return false;
}

// Returns the image's index, or -1 when nothing was changed. grown may be null; it is set to false
// first, so it also holds on the early returns.
int CQDTDObjects::OnImageChosen(int index, const std::string& path, int iconIndex, bool* grown)
{
    if (grown)
        *grown = false;
    if (!m_editable || index < 0 || index >= static_cast<int>(m_rows.size()))
        return -1;
    // Taken before the call because an added image gets the next free index. With 60 images
    // before, index 60 means the list grew and 25 means an existing image was used.
    const int before = m_host.ComponentImageCount();
    const int image = m_host.AddUserIcon(path, iconIndex);
    if (image < 0)
        return -1;
    if (grown)
        *grown = image == before;
    m_rows[index].cells[kImage] = std::to_string(image);
    return image;
}

// The image of a new toolbox entry.
int CQDTDObjects::ToolboxImage(const std::string& id, const std::string& type)
{
    // The info's own image number goes before the choice by type: "25" gives 25.
    TDComponentInfo info;
    if (m_host.FindComponentInfo(id, info))
        return info.image.empty() ? 18 : std::atoi(info.image.c_str());
    return TDSameNoCase(type, "Composite") ? 56 : 18;
}

// Works in two passes: first new and changed rows, then deletions, which may need the user's
// consent. The result is 1 when an existing toolbox entry was renamed, given another type or
// removed; adding an entry alone leaves it 0.
int CQDTDObjects::ApplyObjects(Cy_XmlNode components,
                               const std::function<void(const std::string&, const std::string&)>& recordTagRename)
{
    if (components.IsNull())
        return 0;
    int result = 0;
    std::vector<std::string> changed;
    for (Row& row : m_rows) {
        const std::string& type = row.cells[kType];
        const std::string& id = row.cells[kId];
        const std::string& className = row.cells[kClassName];
        if (row.added) {
            Cy_XmlNode element = components;
            if (!element.AddAndMoveToChild("Component"))
                continue;
            element.SetAttrStr("type", type.c_str());
            element.SetAttrStr("id", id.c_str());
            element.SetAttrStr("classname", className.c_str());
            m_host.EngineAddComponent(element);
            // Protocol components go to the engine and the tree but get no toolbox entry.
            if (type != "Protocol")
                m_host.ToolboxAdd(id, className, type, ToolboxImage(id, type));
            m_host.TreeAddComponent(id, element);
            // From here on the row stands on its document element instead of the scratch one, and
            // the next apply treats it as a stored row.
            row.element = element.GetNode();
            row.added = false;
            continue;
        }
        // A row whose deletion OnAdd withdrew has no element, and its stored one is left alone.
        if (!row.element)
            continue;
        Cy_XmlNode element(row.element);
        // The former values must be read before the attributes are overwritten, since the rename
        // and the toolbox calls below need them.
        const std::string formerType = TDAttribute(row.element, "type");
        const std::string formerId = TDAttribute(row.element, "id");
        if (formerType == type && formerId == id && TDAttribute(row.element, "classname") == className)
            continue;
        element.SetAttrStr("type", type.c_str());
        element.SetAttrStr("id", id.c_str());
        element.SetAttrStr("classname", className.c_str());
        // The comparison is exact, so a change from "Grid" to "grid" is a rename too. The engine
        // drops the former id and takes the element again under the new one.
        if (!formerId.empty() && formerId != id) {
            if (recordTagRename)
                recordTagRename(formerId, id);
            m_host.EngineDeleteComponent(formerId);
            m_host.EngineAddComponent(element);
            changed.push_back(formerId);
            if (m_host.ToolboxHasEntry(formerId)) {
                m_host.ToolboxRename(formerId, id);
                result = 1;
            }
            m_host.TreeRenameComponent(formerId, id);
        } else {
            // The id is the same but the type or class name changed; deleting and adding again
            // makes the engine take the element anew.
            m_host.EngineDeleteComponent(id);
            m_host.EngineAddComponent(element);
            changed.push_back(id);
        }
        // Looks for the entry under the new id, so it has to come after ToolboxRename.
        if (formerType != type && m_host.ToolboxHasEntry(id)) {
            m_host.ToolboxSetType(id, type);
            result = 1;
        }
    }

    // Only ids that some form still uses are put to the user; the others are deleted without a
    // question.
    std::vector<std::pair<std::string, std::vector<std::string>>> uses;
    for (const std::string& id : m_deleted) {
        std::vector<std::string> forms = m_host.FormsUsingId(id);
        if (!forms.empty())
            uses.emplace_back(id, std::move(forms));
    }
    if (!uses.empty()) {
        std::vector<std::string> kept;
        // Cancel keeps the deletions for the next OK; the renames and new
        // rows above are made already, so the bars must still follow them.
        if (!m_host.ConfirmDeletedIds(uses, kept))
            return result;
        // Ids the user chose to keep leave the list, so their elements stay in the document.
        std::erase_if(m_deleted, [&kept](const std::string& id) {
            return std::find(kept.begin(), kept.end(), id) != kept.end();
        });
    }
    for (const std::string& id : m_deleted) {
        for (int i = 0; i < components.GetChildCount(); ++i) {
            _xmlNode* child = components.GetChild(i);
            if (TDAttribute(child, "id") != id)
                continue;
            // Read before RemoveChild, because the element is not to be used after that.
            const std::string module = TDAttribute(child, "module");
            if (!module.empty())
                m_host.UnregisterModuleFile(module);
            components.RemoveChild(child);
            // Stops at the first match, as the removal has changed the child count and the
            // indexes.
            break;
        }
        m_host.EngineDeleteComponent(id);
        changed.push_back(id);
        if (m_host.ToolboxHasEntry(id)) {
            m_host.ToolboxRemove(id);
            result = 1;
        }
        m_host.TreeDeleteComponent(id);
    }
    // One reload after all the changes, so a form that uses several changed ids is not loaded once
    // for each.
    if (!changed.empty())
        m_host.ReloadFormsUsing(changed);
    // Otherwise the next apply would carry out the same deletions again.
    m_deleted.clear();
    return result;
}

// Returns 1 when a toolbox image changed. Sizes and images are written to the project's own
// ComponentInfo entries, and the configuration's info is only read for comparison.
int CQDTDObjects::ApplyComponentInfo()
{
    Cy_XmlNode root = m_host.ProjectRoot();
    if (root.IsNull())
        return 0;
    int result = 0;
    bool marked = false;
    for (const Row& row : m_rows) {
        const std::string& type = row.cells[kType];
        const std::string& id = row.cells[kId];
        const std::string& width = row.cells[kWidth];
        const std::string& height = row.cells[kHeight];
        const std::string image = row.cells[kImage].empty() ? kDefaultImage : row.cells[kImage];
        // Looked up again for each row, because an earlier row may have just created the group.
        Cy_XmlNode group(root.GetChild("ComponentInfoGroup", 0));
        _xmlNode* stored = nullptr;
        for (int i = 0; !stored && i < group.GetChildCount(); ++i)
            if (TDSameNoCase(TDAttribute(group.GetChild(i), "name"), id))
                stored = group.GetChild(i);
        // The image the toolbox showed until now.
        std::string former = kDefaultImage;
        TDComponentInfo config;
        const bool inConfig = m_host.FindConfigComponentInfo(id, config);
        // An entry the project already has is rewritten even with equal values. Without one, a row
        // equal to the configuration needs no entry: with "100", "50" and image "18" on both sides
        // nothing is written, while a width of "120" creates an entry with all three values.
        if (stored) {
            former = TDAttribute(stored, "image");
            Cy_XmlNode info(stored);
            info.SetAttrStr("defaultwidth", width.c_str());
            info.SetAttrStr("defaultheight", height.c_str());
            info.SetAttrStr("image", image.c_str());
            marked = true;
        } else {
            if (inConfig)
                former = config.image.empty() ? kDefaultImage : config.image;
            if (!(inConfig && config.width == width && config.height == height && config.image == image)) {
                if (group.IsNull()) {
                    group = root;
                    group.AddAndMoveToChild("ComponentInfoGroup");
                }
                // A second cursor goes down to the new entry, so group itself stays on the group
                // element.
                Cy_XmlNode info = group;
                info.AddAndMoveToChild("ComponentInfo");
                info.SetAttrStr("name", id.c_str());
                info.SetAttrStr("defaultwidth", width.c_str());
                info.SetAttrStr("defaultheight", height.c_str());
                info.SetAttrStr("image", image.c_str());
                marked = true;
            }
        }
        // Components of these two types get no toolbox image; for the others the toolbox is told
        // only when the image differs from the former one.
        if (type != "Protocol" && type != "UserForm" && !TDSameNoCase(image, former)) {
            result = 1;
            m_host.ToolboxSetImage(id, image);
        }
    }
    // Saved once after all rows, and not at all when no entry was written.
    if (marked)
        m_host.SaveProjectFile();
    return result;
}
