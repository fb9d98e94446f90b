// The object list view's rows and edits (ObjectListEditor.h).
#include "lumide/views/objlist/ObjectListEditor.h"

#include <libxml/tree.h>

#include <algorithm>

namespace lumide::objlist {

namespace {

// Keeps the rows of one list section in step with the XML elements and project objects behind
// them, and carries out adding, deleting and cell edits. An edit is checked first, then applied
// through the site, then marked for undo, and the row vector is updated along the way. Rows hold
// plain pointers that the editor does not own, so a caller must replace them with SetRows once the
// project's tree has changed underneath. Row numbers are positions in that vector, and -1 stands
// for no row.
const xmlChar* Xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

std::string AttributeOf(_xmlNode* element, const std::string& name)
{
    xmlChar* value = element ? xmlGetProp(element, Xml(name.c_str())) : nullptr;
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// Counts element children only, so whitespace text between them does not shift the index. The
// result is -1 when the element is not a direct child of the parent.
int ElementIndex(_xmlNode* parent, _xmlNode* element)
{
    int index = 0;
    for (_xmlNode* child = parent ? xmlFirstElementChild(parent) : nullptr; child; child = xmlNextElementSibling(child), ++index)
        if (child == element)
            return index;
    return -1;
}

}  // namespace

ObjectListEditor::ObjectListEditor(ObjectListSite& site, int listType)
    : m_site(site), m_listType(listType), m_elementType(ElementTypeOfList(listType))
{
}

// Compares pointers without reading through them, so it can be asked about an object that no
// longer exists.
int ObjectListEditor::Find(const CTiObject* object) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].object == object)
            return int(i);
    return -1;
}

// Reading a row can write to the project: an empty "zoommin" cell is stored with its default. A
// row out of range gives an empty vector.
std::vector<std::string> ObjectListEditor::RowTexts(int row)
{
    std::vector<std::string> texts;
    if (row < 0 || row >= int(m_rows.size()))
        return texts;
    const ObjectRow entry = m_rows[size_t(row)];
    bool wrote = false;
    for (const ColumnRecord& column : m_columns) {
        std::string text = AttributeOf(entry.element, column.name);
        if (text.empty())
            text = m_site.EngineValue(entry.object, column);
        if (text.empty() && column.name == "zoommin") {
            text = kDefaultZoomMin;
            // The setter stands before the || so that it runs whatever wrote already holds. The
            // cell shows the default even when the setter refuses it.
            wrote = m_site.SetProperty(entry.object, column.name, text) || wrote;
        }
        texts.push_back(text);
    }
    if (wrote)
        m_site.UndoPoint();
    return texts;
}

// Counts up from 0 until a name is free both in the section and in the whole file: with
// "Variable0" and "Variable1" taken, the result is "Variable2". A section that does not exist yet
// is not made here.
std::string ObjectListEditor::NewIdentifier() const
{
    const std::string base = SectionElementName(m_elementType);
    _xmlNode* list = m_site.ListElement(false);
    for (int n = 0;; ++n) {
        const std::string id = base + std::to_string(n);
        if (!IsIdentifierUsed(list, m_elementType, id) && !m_site.IsNameUsedInFile(id))
            return id;
    }
}

int ObjectListEditor::Add(_xmlNode* templ)
{
    const char* name = SectionElementName(m_elementType);
    if (!*name)
        return -1;
    const std::string attribute = IdentifyingAttribute(m_elementType);
    std::string id;
    if (templ) {
        id = AttributeOf(templ, attribute);
        // The dialog changes id in place. It comes before the section is made, so cancelling
        // leaves the file untouched.
        if (IsIdentifierUsed(m_site.ListElement(false), m_elementType, id) && !m_site.AskOtherId(id, attribute))
            return -1;
    } else {
        id = NewIdentifier();
    }
    _xmlNode* list = m_site.ListElement(true);
    if (!list)
        return -1;
    _xmlNode* element = xmlNewChild(list, nullptr, Xml(name), nullptr);
    if (!element)
        return -1;
    if (templ) {
        for (xmlAttr* attr = templ->properties; attr; attr = attr->next) {
            // The content is read in its decoded form, which is what xmlSetProp expects, so
            // entities are not escaped twice.
            xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNode*>(attr));
            xmlSetProp(element, attr->name, value);
            xmlFree(value);
        }
        // The template belongs to another document, so its children are copied deeply into this
        // one instead of being moved.
        for (_xmlNode* child = templ->children; child; child = child->next)
            if (_xmlNode* copy = xmlDocCopyNode(child, list->doc, 1); copy && !xmlAddChild(element, copy))
                xmlFreeNode(copy);
    }
    // Written after the template's attributes, so the settled identifier replaces the one copied
    // from the template.
    xmlSetProp(element, Xml(attribute.c_str()), Xml(id.c_str()));
    CTiObject* object = m_site.AddItem(element, id);
    // Without a project item the element is taken out and freed, so no row or undo record refers
    // to it.
    if (!object) {
        xmlUnlinkNode(element);
        xmlFreeNode(element);
        return -1;
    }
    const int row = OnObjectAdded(object, element, -1);
    // The caller sets the undo point, which lets several added templates form one undo step.
    m_site.AddUndoRecord(1, object, ElementIndex(list, element), nullptr, element, row);
    if (m_elementType == kElementScreen)
        m_site.ScreensChanged();
    return row;
}

int ObjectListEditor::Delete(std::vector<int> rows)
{
    // Sorted, unique and in range, the rows can be walked from the back, so that removing one does
    // not shift those still to come.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int r) { return r < 0 || r >= int(m_rows.size()); }),
               rows.end());
    _xmlNode* list = m_site.ListElement(false);
    if (rows.empty() || !list)
        return -1;
    for (auto at = rows.rbegin(); at != rows.rend(); ++at) {
        // A copy, because OnObjectRemoved erases the row it came from.
        const ObjectRow entry = m_rows[size_t(*at)];
        (void)OnObjectRemoved(entry.object, *at);
        // The index must be taken while the element is still linked; it also decides below whether
        // the element is freed here.
        const int index = ElementIndex(list, entry.element);
        m_site.AddUndoRecord(2, entry.object, index, entry.element, nullptr, *at);
        m_site.DeleteItem(entry.object);
        if (index >= 0) {
            xmlUnlinkNode(entry.element);
            xmlFreeNode(entry.element);
        }
    }
    m_site.UndoPoint();
    if (m_elementType == kElementVariable && m_rows.empty())
        m_site.RemoveEmptySection();
    if (m_elementType == kElementScreen)
        m_site.ScreensChanged();
    // The focus goes to the row that moved into the first gap. Of five rows, deleting 1 and 3
    // gives 1; deleting only row 4 gives 3.
    return m_rows.empty() ? -1 : std::min(rows.front(), int(m_rows.size()) - 1);
}

CellEdit ObjectListEditor::EditCell(int row, int column, const std::string& text)
{
    CellEdit edit;
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= int(m_columns.size()))
        return edit;
    const ObjectRow entry = m_rows[size_t(row)];
    const std::string& name = m_columns[size_t(column)].name;
    const std::string old = AttributeOf(entry.element, name);
    // Every refusal below returns with the old text, which the grid then puts back.
    edit.text = old;
    if (!entry.object || old == text)
        return edit;
    std::string value = text;
    if (IsIdentifierColumn(m_elementType, name)) {
        if (!m_site.ValidateId(value))
            return edit;
        // Variables must be unique in the whole file, other elements only within their section. An
        // unchanged name has returned above, so it does not clash with itself.
        const bool taken = m_elementType == kElementVariable ? m_site.IsNameUsedInFile(value) : IsIdentifierTaken(value);
        if (taken) {
            std::string line = kAlreadyExistText;
            line.replace(line.find("%s"), 2, value);
            m_site.AddOutput(0, line);
            return edit;
        }
    } else if (m_elementType == kElementScreen && IsSizeColumn(name)) {
        const SizeCellCheck check = CheckSizeCell(text);
        if (!check.accepted) {
            m_site.ShowError(check.refusal);
            return edit;
        }
        value = check.text;
        // Compared again after the check, since "0800" over a stored 800 is no change and needs no
        // undo step.
        if (value == old)
            return edit;
    }
    if (m_elementType == kElementScreen && name == "themeid")
        m_site.SetThemeAttribute(entry.object, old, value);
    else if (!m_site.SetProperty(entry.object, name, value))
        return edit;
    m_site.UndoPoint();
    if (m_elementType == kElementVariable && name == "id")
        m_site.RenameGlobalVariable(entry.element, old, value);
    if (m_elementType == kElementScreen)
        m_site.ScreenStored(entry.object);
    if (m_elementType == kElementScreen && name == "name")
        m_site.ScreenRenamed(entry.object);
    edit.stored = true;
    edit.text = value;
    return edit;
}

bool ObjectListEditor::IsIdentifierTaken(const std::string& value) const
{
    return IsIdentifierUsed(m_site.ListElement(false), m_elementType, value);
}

// A position that is negative or past the end appends the row; the index actually used is
// returned.
int ObjectListEditor::OnObjectAdded(CTiObject* object, _xmlNode* element, int position)
{
    if (position < 0 || position > int(m_rows.size()))
        position = int(m_rows.size());
    m_rows.insert(m_rows.begin() + position, ObjectRow{object, element});
    return position;
}

int ObjectListEditor::OnObjectRemoved(CTiObject* object, int position)
{
    // The position is only a hint: unless that row holds the object, the object is searched for.
    // An object without a row gives -1 and changes nothing.
    if (position < 0 || position >= int(m_rows.size()) || m_rows[size_t(position)].object != object)
        position = Find(object);
    if (position < 0)
        return -1;
    // The variable's id is read from the element, so this comes before the row is dropped and
    // before Delete frees the element.
    if (m_elementType == kElementVariable)
        m_site.DeleteGlobalVariable(AttributeOf(m_rows[size_t(position)].element, "id"));
    m_rows.erase(m_rows.begin() + position);
    return position;
}

}  // namespace lumide::objlist
