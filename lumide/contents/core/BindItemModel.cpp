// The bind item editor's model (see the header for OK's order).
#include "lumide/contents/core/BindItemModel.h"

#include "lumide/contents/core/ContentsHost.h"
#include "lumide/contents/core/PropertyRows_p.h"
#include "lumide/formdesigner/bindings/BindItemsList.h"
#include "lumide/project/model/names/UniqueNames.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <algorithm>

namespace lumide::contents {

using namespace xml;

namespace {

using rows::kHiddenFlags;
using rows::kNotInNormalView;
using rows::kReadOnlyFlag;

// {"a", "b"} gives "a,b"; no names give an empty text.
std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ",") + name;
    return text;
}

}  // namespace

// The copy starts without a document but already with its deleter; Open supplies the document.
BindItemModel::BindItemModel(ContentsHost& host, CTiFDLItem* form, Mode mode)
    : m_host(host), m_form(form), m_mode(mode), m_copy(nullptr, FreeDoc)
{
}

void BindItemModel::SetCreateClasses(std::vector<std::string> classes)
{
    // Sorted here so that the object list in Create mode comes out in order whichever way the
    // classes were supplied.
    std::sort(classes.begin(), classes.end());
    m_classes = std::move(classes);
}

Cy_ClassObjectBase* BindItemModel::ClassNamed(const std::string& id) const
{
    // Null without a design engine or for an empty id, so callers test the result.
    Cy_PlatformGlobal* global = m_host.DesignGlobal();
    return global && !id.empty() ? GetClassObjectBase(id.c_str(), nullptr, global, 1) : nullptr;
}

void BindItemModel::LoadCreateClasses()
{
    std::vector<std::string> classes;
    // xmlFirstElementChild takes a null parent and returns null, so a definition without
    // Components simply gives an empty class list.
    for (_xmlNode* each = xmlFirstElementChild(FirstChild(m_host.TypeDefinitionRoot(), "Components")); each;
         each = xmlNextElementSibling(each))
        if (const std::string id = Attr(each, "id"); IsVisibleObject(ClassNamed(id)))
            classes.push_back(id);
    SetCreateClasses(std::move(classes));
}

void BindItemModel::SetCreatePoint(Cy_Object* container, int x, int y)
{
    // The container is a plain pointer that the model does not own. Accept uses it, so it must
    // still exist then.
    m_container = container;
    m_x = x;
    m_y = y;
}

const BindComponent* BindItemModel::ComponentNamed(const std::string& name) const
{
    // The match is exact and the first one wins. The pointer is into m_components and is good only
    // until that list changes.
    for (const BindComponent& entry : m_components)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

void BindItemModel::Open()
{
    // Null when the form has no Bind element: the loop below then does nothing and the copy gets
    // an empty root.
    _xmlNode* bind = formbindings::BindElement(m_form, false);
    m_rows.clear();
    if (m_mode == Create)
        LoadCreateClasses();
    // Create mode starts without rows. The form's present items are not listed there, but
    // IsBindIdUsed still checks against them and Accept keeps them.
    if (m_mode == Edit)
        for (_xmlNode* item = xmlFirstElementChild(bind); item; item = xmlNextElementSibling(item)) {
            BindRow row;
            row.id = Attr(item, "id");
            const std::string compid = Attr(item, "compid");
            // The row shows the component's name where m_components knows the dotted id, so that
            // list must be filled before Open. An unknown id stays as it is, and RowComponentId
            // later returns it unchanged, which lets a binding to an unlisted component survive
            // OK.
            row.object = compid;
            for (const BindComponent& entry : m_components)
                if (entry.dottedId == compid) {
                    row.object = entry.name;
                    break;
                }
            row.property = Attr(item, "propid");
            row.dataset = Attr(item, "datasetid");
            row.column = Attr(item, "columnid");
            m_rows.push_back(std::move(row));
        }
    // A separate copy of the content as it was at opening. Accept overwrites the live element and
    // then needs the earlier state, so a pointer into the form would not do.
    m_copy.reset(xmlNewDoc(X("1.0")));
    if (m_copy) {
        _xmlNode* root = xmlNewDocNode(m_copy.get(), nullptr, X("Bind"), nullptr);
        xmlDocSetRootElement(m_copy.get(), root);
        if (bind && root)
            CopyContent(root, bind);
    }
}

_xmlNode* BindItemModel::RootNode() const { return m_copy ? xmlDocGetRootElement(m_copy.get()) : nullptr; }

std::string BindItemModel::ObjectList() const
{
    // Rows name classes to create in one mode and existing components in the other.
    if (m_mode == Create)
        return Joined(m_classes);
    std::vector<std::string> names;
    for (const BindComponent& entry : m_components)
        names.push_back(entry.name);
    return Joined(names);
}

std::string BindItemModel::DatasetList() const
{
    std::vector<std::string> names;
    for (const BindDataset& dataset : m_datasets)
        names.push_back(dataset.name);
    return Joined(names);
}

// --- ids -----------------------------------------------------------------------------------

bool BindItemModel::IsBindIdUsed(const std::string& id, int skipRow) const
{
    // skipRow lets a row keep its own id when it is retyped; -1 skips none. Case is ignored, so
    // "Item0" blocks "item0".
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (int(i) != skipRow && CompareStrNoCase(m_rows[i].id.c_str(), id.c_str()) == 0)
            return true;
    // In Create mode the form's items are not among the rows and must be asked separately. In Edit
    // mode the rows stand for them, and asking the form would refuse an id that was freed by
    // deleting or renaming a row.
    if (m_mode == Create)
        for (_xmlNode* item = xmlFirstElementChild(formbindings::BindElement(m_form, false)); item;
             item = xmlNextElementSibling(item))
            if (CompareStrNoCase(Attr(item, "id").c_str(), id.c_str()) == 0)
                return true;
    return false;
}

std::string BindItemModel::MakeNewBindId() const
{
    // Finds the lowest free number: with item0 and item2 in use the result is item1.
    for (int i = 0;; ++i)
        if (std::string id = "item" + std::to_string(i); !IsBindIdUsed(id, -1))
            return id;
}

std::string BindItemModel::RowComponentId(int row) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return std::string();
    // Turns the shown name back into the dotted id. Without a matching entry, or with one that has
    // no component, the row's own text is returned.
    const BindComponent* entry = ComponentNamed(m_rows[size_t(row)].object);
    return entry && entry->component ? entry->dottedId : m_rows[size_t(row)].object;
}

// --- rows ----------------------------------------------------------------------------------

int BindItemModel::AddRow()
{
    BindRow row;
    // The id is made before the row joins the list. The returned index is that of the last row.
    row.id = MakeNewBindId();
    m_rows.push_back(std::move(row));
    return int(m_rows.size()) - 1;
}

void BindItemModel::DeleteRows(std::vector<int> rows)
{
    // Erasing from the highest index down keeps the remaining indexes valid: for {1, 3} row 3 goes
    // first and row 1 is still row 1. Duplicates must go, or {2, 2} would also delete the row that
    // moved up into place 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows)
        if (row >= 0 && row < int(m_rows.size()))
            m_rows.erase(m_rows.begin() + row);
}

BindVerdict BindItemModel::ChangeCell(int row, int column, const std::string& text, const std::string& oldText)
{
    BindVerdict verdict;
    if (row < 0 || row >= int(m_rows.size()))
        return verdict;
    BindRow& target = m_rows[size_t(row)];
    switch (column) {
    case IdColumn:
        // The row itself is left out of the test, so confirming an unchanged id is no duplicate.
        if (IsBindIdUsed(text, row))
            verdict = {false, "'" + text + "' is already exist.", "", 0};
        else if (!m_host.ValidateComponentId(text, false))
            verdict = {false, text.empty() ? "Bind Id is empty. Enter a Bind Id." : "Invalid Bind Id.", "", 0};
        if (!verdict.accepted) {
            verdict.caption = text.empty() ? "Warning" : "Error";
            verdict.icon = text.empty() ? 0x30 : 0x10;
            m_host.ShowMessage(verdict.text, verdict.caption, verdict.icon);
            // A refused id puts the old text back, so the model and the cell agree again after the
            // message.
            target.id = oldText;
        } else {
            target.id = text;
        }
        break;
    case ObjectColumn:
        // The property belonged to the previous object and may not exist on the new one, so it is
        // emptied. Dataset and column do not depend on the object and stay.
        target.object = text;
        target.property.clear();
        break;
    case PropertyColumn:
        target.property = text;
        break;
    case DatasetColumn:
        // A column is only meaningful within its dataset, so a new dataset empties it.
        target.dataset = text;
        target.column.clear();
        break;
    case ColumnIdColumn:
        target.column = text;
        break;
    default:
        break;
    }
    return verdict;
}

// --- lists ---------------------------------------------------------------------------------

std::string BindItemModel::FilterProperties(Cy_Object* component, bool boundTest) const
{
    std::vector<std::string> names;
    const Cy_ObjectMapPtr& map = component->GetObjPropertyMap();
    const bool visual = project::IsVisualObject(component);
    std::string dotted;
    // The rows identify components by dotted id, so the bound test below needs this component's.
    // An instance made only for its class is not in the list and leaves it empty.
    for (const BindComponent& entry : m_components)
        if (entry.component == component)
            dotted = entry.dottedId;
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        // Leaves out what cannot be bound in the editor: unnamed, hidden and read-only rows, those
        // not in the normal view or with show mode 2, the id, and for visual components the style.
        const char* name = row ? CyPropInfoName(&row->info) : nullptr;
        if (!name || (row->info.flags & (kHiddenFlags | kReadOnlyFlag)) || TiRowEditType(row) == kNotInNormalView ||
            GetShowModeType(row->info.designFlag) == 2 || std::strcmp(name, "id") == 0 ||
            (visual && std::strcmp(name, "style") == 0))
            continue;
        // Drops properties that some row already binds on this component, the asking row's own
        // included. r counts along with the rows because RowComponentId wants an index; its
        // increment must stay left of the &&, where it runs for every row visited.
        if (boundTest && std::any_of(m_rows.begin(), m_rows.end(), [&, r = 0](const BindRow& each) mutable {
                return RowComponentId(r++) == dotted && each.property == name;
            }))
            continue;
        names.push_back(name);
    }
    // unique removes only neighbours that are equal, so the sort has to come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return Joined(names);
}

const std::string& BindItemModel::PropertyList(int row)
{
    // The result refers to a member that the next call overwrites, so a caller that needs two
    // lists must copy the first. A row without an object has no properties to offer.
    if (row < 0 || row >= int(m_rows.size()) || m_rows[size_t(row)].object.empty()) {
        m_propertyList.clear();
        return m_propertyList;
    }
    if (m_mode == Edit)
        if (const BindComponent* entry = ComponentNamed(m_rows[size_t(row)].object); entry && entry->component)
            if (std::string names = FilterProperties(entry->component, true); !names.empty())
                m_propertyList = names;
    if (m_mode == Create) {
        // The class's own rows, through an instance that belongs nowhere.
        m_propertyList.clear();
        // An unknown class leaves the list empty, as it was cleared just above.
        if (Cy_ClassObjectBase* classObject = ClassNamed(m_rows[size_t(row)].object)) {
            Cy_ObjectPtr instance(classObject->CreateInstanceObject());
            if (instance) {
                // No bound test here: each row of Create mode makes a component of its own, so two
                // rows of the same class may bind the same property.
                m_propertyList = FilterProperties(instance.Get(), false);
                instance->SetParentObject(nullptr);
            }
        }
    }
    return m_propertyList;
}

const std::string& BindItemModel::ColumnList(int row)
{
    // Returned by reference to a member, as in PropertyList, and just as short-lived. Without a
    // dataset there are no columns.
    if (row < 0 || row >= int(m_rows.size()) || m_rows[size_t(row)].dataset.empty()) {
        m_columnList.clear();
        return m_columnList;
    }
    for (const BindDataset& dataset : m_datasets)
        if (dataset.name == m_rows[size_t(row)].dataset)
            m_columnList = Joined(dataset.columns);
    return m_columnList;
}

bool BindItemModel::ApplyPresets(const std::string& compId, const std::string& propId, const std::string& datasetId,
                                 const std::string& columnId)
{
    // Without presets there is nothing to add, and that counts as success.
    if (compId.empty() && propId.empty() && datasetId.empty() && columnId.empty())
        return true;
    // Only a component together with a property can clash with an existing row. The test runs
    // before AddRow, so a refusal leaves the rows as they were.
    if (!compId.empty() && !propId.empty())
        for (int i = 0; i < int(m_rows.size()); ++i)
            if (RowComponentId(i) == compId && m_rows[size_t(i)].property == propId) {
                m_host.ShowMessage("The property already binded.\n\"" + propId + "\" (of " + compId + ")", "Error", 0x10);
                return false;
            }
    const int row = AddRow();
    // Taken after AddRow, whose push_back may have moved the rows.
    BindRow& target = m_rows[size_t(row)];
    // The preset is a dotted id, but a row holds the name. An id that no component has leaves the
    // object empty, and then no default property is found either.
    for (const BindComponent& entry : m_components)
        if (!compId.empty() && entry.dottedId == compId)
            target.object = entry.name;
    target.property = propId;
    target.dataset = datasetId;
    target.column = columnId;
    if (target.property.empty()) {
        // The object must be set by now, since the list depends on it. The added commas make only
        // whole names match: in ",displaytext,value," a search for ",text," fails. "value" is
        // tried before "text", and with neither free the property stays empty.
        const std::string list = "," + PropertyList(row) + ",";
        for (const char* name : {"value", "text"})
            if (list.find(std::string(",") + name + ",") != std::string::npos) {
                target.property = name;
                break;
            }
    }
    return true;
}

// --- OK ------------------------------------------------------------------------------------

int BindItemModel::Accept()
{
    // Returns 1 when done, 0 on failure and -1 when Create mode has no row to make.
    if (!m_form || !m_form->GetNode())
        return 0;
    if (m_mode == Create && m_rows.empty())
        return -1;
    int x = m_x, y = m_y;
    // The point is made relative to the container's origin: (120, 80) with origin (20, 30) becomes
    // (100, 50). With either coordinate 0 the point is used as given.
    if (m_mode == Create && x != 0 && y != 0) {
        int originX = 0, originY = 0;
        m_host.CreateOrigin(m_container, originX, originY);
        x -= originX;
        y -= originY;
    }
    _xmlNode* bind = formbindings::BindElement(m_form, false);
    // Nothing before and nothing now, so the form is not touched and no undo step is closed. With
    // a Bind element present, an empty row list goes on and empties it.
    if (!bind && m_rows.empty())
        return 1;
    // 1. The new content in a scratch document.
    DocPtr scratch(xmlNewDoc(X("1.0")), FreeDoc);
    // The scratch document owns the new element and frees it on every return. Until step 3 the
    // form's own Bind element stays unchanged, so a failure has no bindings to restore.
    _xmlNode* fresh = scratch ? xmlNewDocNode(scratch.get(), nullptr, X("Bind"), nullptr) : nullptr;
    if (!fresh)
        return 0;
    xmlDocSetRootElement(scratch.get(), fresh);
    // Create mode adds to the present items, so they go in first. In Edit mode the rows already
    // are the whole list, and copying would double them.
    if (m_mode == Create && bind)
        CopyContent(fresh, bind);
    std::vector<Cy_Object*> made;
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const BindRow& row = m_rows[size_t(i)];
        std::string compid;
        if (m_mode == Edit) {
            // Rows hold names, the file holds dotted ids.
            compid = RowComponentId(i);
        } else if (!row.object.empty()) {
            if (Cy_Object* component = m_host.CreateComponent(row.object, m_container, x, y)) {
                made.push_back(component);
                // The dotted id comes from the component's place in the form, so it can be asked
                // only after the component exists.
                compid = formbindings::DottedIdOf(m_host.DesignForm(), component).GetString();
            }
            // Each row that names a class moves the point, so that the new components do not cover
            // one another: (100, 50), (110, 60), (120, 70).
            x += 10;
            y += 10;
        }
        _xmlNode* item = xmlNewChild(fresh, nullptr, X("BindItem"), nullptr);
        for (const auto& [name, value] : {std::pair<const char*, const std::string*>{"id", &row.id},
                                          {"compid", &compid},
                                          {"propid", &row.property},
                                          {"datasetid", &row.dataset},
                                          {"columnid", &row.column}})
            SetAttr(item, name, *value);
    }
    // 2. The form must still write.
    if (!m_host.FormWrites()) {
        // Only the components made in this call are taken back; in Edit mode there are none.
        for (Cy_Object* component : made)
            m_host.DeleteComponent(component);
        const std::string path = m_form->GetFile() ? m_form->GetFile()->GetFileFullPath().GetString() : "";
        m_host.ShowMessage("Fail to save xml.\n\"" + path + "\"", "Error", 0x10);
        return 0;
    }
    // 3. The content swapped in and recorded.
    bind = formbindings::BindElement(m_form, true);
    if (!bind)
        return 0;
    CopyContent(bind, fresh);
    // RootNode is the content kept since Open, not the new one, which is in the form by now. The
    // new content must therefore be in place before this call.
    formbindings::UndoGroupBindPort port(m_host.UndoGroup());
    (void)formbindings::ReplaceBindItemsFromEditor(m_form, RootNode(), port, m_host.DesignForm());
    // Closed once, after the last change, so the whole OK ends as one step.
    m_host.CloseUndoStep();
    return 1;
}

}  // namespace lumide::contents
