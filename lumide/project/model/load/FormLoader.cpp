// Forms in the project tree: a form service's form files, each parsed and
// checked (LoadFormItem), and below a loaded form what it holds: its
// invisible objects, its default layout with the components in it (nested
// through tabs, divs and tab pages), its other layouts by name, its binds,
// style sheets and script functions. Components bound to data are marked
// (bit 0 of the item's reserved data). Script files show the functions
// they declare, last first. A service's listing prunes the environment
// file's stored form settings to the forms it found.
#include "lumide/project/model/load/ProjectLoaders.h"
#include "lumide/project/model/CBarProjectModel.h"

#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/project/model/load/FormSize.h"
#include "lumide/project/model/load/ProgressSpread.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/model/paths/FileUrls.h"
#include "lumide/project/model/ports/DesignGlobalTools.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_BuiltinComponents.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumscripttool/Compile/Cy_ScriptCompileModule.h"
#include "lumscripttool/Variables/Cy_ScriptVariableNode.h"
#include "lumscripttool/Variables/Cy_ScriptVariableScan.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumide::project {

namespace {

constexpr uint32_t kIdsTagNotFound = 16560;
constexpr uint32_t kIdsNotExist = 16633;
constexpr uint32_t kIdsFailToParseScript = 16605;
constexpr int kMaxLayoutDepth = 64;
constexpr int kRowBindsDataset = 106;
constexpr int kRowInnerDataset = 107;
constexpr int kRowSecondMark = 111;

const char* ElementNameOf(_xmlNode* node)
{
    return reinterpret_cast<const char*>(node->name);
}

bool HasElementChildren(_xmlNode* node)
{
    for (_xmlNode* child = node ? node->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            return true;
    return false;
}

bool IsContainerWithLayouts(const char* className)
{
    return CompareStr(className, "Div") == 0 || CompareStr(className, "PopupDiv") == 0 ||
           CompareStr(className, "Tabpage") == 0;
}

// The declared functions and objects of a script text in the order of the
// text; false when the script compiler refuses the text outside its
// function bodies (what a body holds is checked when the form is built or
// edited, not at every open). The text is parsed once: the declarations are
// read from the records of that parse.
bool ParseDeclarations(const Cy_XString& path, const Cy_XString& text,
                       std::vector<const Cy_ScriptVariableNode*>& out, Cy_ScriptVariableNodeArray& holder)
{
    Cy_ScriptCompileModule module;
    module.SetScriptInfo(path, text.GetString() ? text.GetString() : "", text.GetLength(), 0, 0);
    if (module.CheckDeclarations(Cy_ScriptCompileModule::kStripTypes) != 0)
        return false;
    Cy_ObjectPtrT<Cy_ScriptVariableNode> root(new Cy_ScriptVariableNode);
    root->Clear();
    if (CyScriptParseDeclarations(module, root.Get()) < 0)
        return false;
    holder = root->GetAccessibleList(nullptr, Cy_XString(), path, 0);
    for (int i = 0; holder.Get() && i < holder.Get()->GetCount(); ++i) {
        const Cy_ScriptVariableNode* node = holder.GetAt(i);
        if (node && (node->m_kind == CY_SCRIPTVAR_FUNCTION || node->m_kind == CY_SCRIPTVAR_CLASS))
            out.push_back(node);
    }
    std::stable_sort(out.begin(), out.end(), [](const Cy_ScriptVariableNode* a, const Cy_ScriptVariableNode* b) {
        return a->m_position < b->m_position;
    });
    return true;
}

void ReportScriptParseFailure()
{
    AddOutputLine(0, kIdsFailToParseScript, Cy_XString("Fail to parse script."));
}

double VersionOf(_xmlNode* root)
{
    return std::atof(AttributeOf(root, "version").c_str());
}

} // namespace

void ProjectLoaders::AddScriptDeclaration(const Cy_ScriptVariableNode* node, HTREEITEM parent)
{
    if (node->m_kind == CY_SCRIPTVAR_FUNCTION) {
        m_model.AddFileItem(node->m_name, nullptr, kItemFunction, parent);
        return;
    }
    HTREEITEM object = m_model.AddFileItem(node->m_name, nullptr, kItemScriptObject, parent);
    for (int i = 0; i < node->GetChildNodeCount(); ++i)
        if (const Cy_ScriptVariableNode* member = node->GetChildNode(i);
            member && member->m_kind == CY_SCRIPTVAR_FUNCTION)
            m_model.AddFileItem(member->m_name, nullptr, kItemFunction, object);
}

int ProjectLoaders::LoadScriptVariables(CTiFileItem* owner, _xmlNode* script, HTREEITEM item, bool reload)
{
    HTREEITEM folder = m_model.FindOrAddChildFolder(item, kItemFormScriptFolder, "Script", script);
    if (reload) {
        if (CTiObject* object = m_tree.GetItemData(folder))
            object->SetNode(script);
        m_tree.DeleteChildItem(folder);
    }
    CBarProjectModel::ChildIndexScope index(m_model, folder);
    const Cy_XString path = owner && owner->GetFile() ? owner->GetFile()->GetFileFullPath() : Cy_XString();
    std::vector<const Cy_ScriptVariableNode*> declarations;
    Cy_ScriptVariableNodeArray holder;
    if (!ParseDeclarations(path, TiGetText(script), declarations, holder)) {
        ReportScriptParseFailure();
        return 0;
    }
    for (const Cy_ScriptVariableNode* node : declarations)
        AddScriptDeclaration(node, folder);
    return 1;
}

int ProjectLoaders::LoadScriptFileVariables(HTREEITEM item, const char* path)
{
    Cy_XString text;
    if (!item || CTiFile::ReadFile(path, text, 65001) < 0)
        return 0;
    // A jjs file is a document whose Script root holds the script (the
    // text view writes it with a prolog the script parser refuses); a
    // file that is no such document is read as the script itself.
    const std::string name(path);
    if (name.size() > 4 && CompareStrNoCase(name.c_str() + name.size() - 4, ".jjs") == 0) {
        Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
        _xmlNode* root = document->LoadXML(text.GetString(), text.GetLength()) ? document->GetRootNode() : nullptr;
        if (IsElementNamedNoCase(root, "Script"))
            text = TiGetText(root);
    }
    std::vector<const Cy_ScriptVariableNode*> declarations;
    Cy_ScriptVariableNodeArray holder;
    if (!ParseDeclarations(Cy_XString(path), text, declarations, holder)) {
        ReportScriptParseFailure();
        return 0;
    }
    for (auto it = declarations.rbegin(); it != declarations.rend(); ++it)
        AddScriptDeclaration(*it, item);
    return 1;
}

int ProjectLoaders::LoadFormObjects(CTiFDLItem* form, _xmlNode* objects, HTREEITEM formItem)
{
    if (!HasElementChildren(objects))
        return 0;
    HTREEITEM folder = m_model.FindOrAddChildFolder(formItem, kItemObjectFolder, "Objects", objects);
    CBarProjectModel::ChildIndexScope index(m_model, folder);
    Cy_Object* engineForm = form ? form->GetObject() : nullptr;
    for (_xmlNode* child = objects->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        const std::string id = AttributeOf(child, "id");
        const int type = IsDatasetElement(child) ? kItemDataset : kItemComponent;
        HTREEITEM item = m_model.AddFileItem(id.c_str(), child, type, folder);
        Cy_Object* object = engineForm ? engineForm->GetChildObject(id.c_str()) : nullptr;
        if (object && item)
            if (CTiObject* project = m_tree.GetItemData(item)) {
                project->SetObject(object, type);
                form->NoteObjectItem(object, item);
            }
    }
    return 1;
}

CTiFDLItem* ProjectLoaders::FormItemAbove(HTREEITEM item)
{
    HTREEITEM form = item ? m_tree.GetParentItem(item, kItemForm) : nullptr;
    return form ? dynamic_cast<CTiFDLItem*>(m_tree.GetItemData(form)) : nullptr;
}

bool ProjectLoaders::KnowsComponentClass(Cy_PlatformGlobal* global, const char* id)
{
    if (global->GetClassObjectManager().Find(id))
        return true;
    // A class the type definition declares in a module of the system's
    // own is known once asked for: its module loads on the way (a Grid's,
    // before any form showed one).
    for (int i = 0; id && *id && m_model.m_designTools && i < m_components.GetCount(); ++i) {
        const _BASIC_COMP_INFO_* entry = m_components.Items(i);
        if (!entry || CompareStr(entry->id, id) != 0)
            continue;
        Cy_XString module = CompareStrNoCase(entry->type, "BIN") == 0 ? entry->module : Cy_XString();
        if (CompareStrNoCase(entry->type, "JavaScript") == 0) {
            // A framework class ("lumetra.Grid") that a module of the
            // system's own provides is that module's class, as the engine
            // reads the type definition.
            const char* name = entry->classname.GetString() ? entry->classname.GetString() : "";
            if (std::strncmp(name, "lumetra.", 8) == 0)
                name += 8;
            module = FindBuiltinComponentModule(CanonicalBuiltinComponentName(name));
        }
        return !module.IsEmpty() && m_model.m_designTools->LoadComponentModule(module) &&
               global->GetClassObjectManager().Find(id);
    }
    return false;
}

struct ProjectLoaders::BoundContext {
    HTREEITEM formItem = nullptr;
    _xmlNode* binds = nullptr;
    // "divOrder." inside divOrder; empty at the top of the form.
    std::string prefix;
};

int ProjectLoaders::LoadFormLayout(CTiObject* owner, _xmlNode* layout, HTREEITEM ownerItem, int depth)
{
    if (!layout || depth > kMaxLayoutDepth)
        return 0;
    HTREEITEM folder = m_model.FindOrAddChildFolder(ownerItem, kItemLayoutFolder, "Layout", layout);
    if (!HasElementChildren(layout))
        return 0;
    // Each component is looked for among the folder's children before it is
    // added: in an index of this folder alone, not the whole tree's.
    CBarProjectModel::ChildIndexScope index(m_model, folder);
    Cy_PlatformGlobal* global = m_model.m_designTools
        ? m_model.m_designTools->GetPlatformGlobal(nullptr, false) : nullptr;
    Cy_Object* ownerObject = owner ? owner->GetObject() : nullptr;
    CTiFDLItem* formItem = nullptr;
    std::optional<BoundContext> bound;
    for (_xmlNode* component = layout->children; component; component = component->next) {
        if (component->type != XML_ELEMENT_NODE)
            continue;
        // With an engine, components of classes it does not know are left
        // out; without one every element stands for its class.
        const char* className = ElementNameOf(component);
        if (global && !KnowsComponentClass(global, className))
            continue;
        const std::string id = AttributeOf(component, "id");
        HTREEITEM item = m_model.AddFileItem(id.c_str(), component, kItemComponent, folder);
        if (!item)
            continue;
        CTiObject* project = m_tree.GetItemData(item);
        if (Cy_Object* object = ownerObject ? ownerObject->GetChildObject(id.c_str()) : nullptr; object && project) {
            project->SetObject(object, kItemComponent);
            // The form's lookups by engine object start from where the
            // item is: a tree loaded after the design form otherwise has
            // each first lookup read every sibling's text, and an edit of
            // all the components takes as long as the square of their count.
            if (!formItem)
                formItem = FormItemAbove(item);
            if (formItem)
                formItem->NoteObjectItem(object, item);
        }
        // The components of one folder share what is above them.
        if (!bound)
            bound = BoundContextOf(folder, folder);
        MarkBoundComponent(project, *bound);
        if (CompareStr(className, "Tab") == 0) {
            LoadFormLayout(project, FirstChildNamed(component, "Tabpages"), item, depth + 1);
            continue;
        }
        if (!IsContainerWithLayouts(className))
            continue;
        LoadDefaultAndNamedLayouts(project, component, item, depth + 1);
    }
    return 1;
}

void ProjectLoaders::LoadDefaultAndNamedLayouts(CTiObject* owner, _xmlNode* element, HTREEITEM item, int depth)
{
    // A container's layouts stand under "Layouts" or right below it.
    _xmlNode* holder = FirstChildNamed(element, "Layouts");
    if (!holder)
        holder = element;
    _xmlNode* first = nullptr;
    _xmlNode* unnamed = nullptr;
    for (_xmlNode* layout = holder->children; layout; layout = layout->next) {
        if (!IsElementNamedNoCase(layout, "Layout"))
            continue;
        if (!first)
            first = layout;
        if (AttributeOf(layout, "name").empty()) {
            if (!unnamed)
                unnamed = layout;
        } else {
            m_model.AddFileItem(AttributeOf(layout, "name").c_str(), layout, kItemNamedLayout, item);
        }
    }
    if (unnamed || first)
        LoadFormLayout(owner, unnamed ? unnamed : first, item, depth);
}

int ProjectLoaders::LoadFormBinds(CTiFDLItem*, _xmlNode* binds, HTREEITEM formItem)
{
    HTREEITEM folder = m_model.FindOrAddChildFolder(formItem, kItemBindFolder, "Bind", binds);
    CBarProjectModel::ChildIndexScope index(m_model, folder);
    for (_xmlNode* child = binds ? binds->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            m_model.AddFileItem(AttributeOf(child, "id").c_str(), child, kItemBind, folder);
    return 1;
}

const Cy_ObjectMapPtr* ProjectLoaders::ClassRowsOf(const char* className)
{
    Cy_PlatformGlobal* global = m_model.m_designTools
        ? m_model.m_designTools->GetPlatformGlobal(nullptr, false) : nullptr;
    if (!global || !className)
        return nullptr;
    // The rows of a class are the class's: made once, from a temporary
    // instance, for the project's life.
    auto found = m_classRows.find(className);
    if (found == m_classRows.end()) {
        Cy_ClassObjectBase* classObject = global->GetClassObjectManager().Find(className);
        found = m_classRows.emplace(className, classObject ? GetObjPropertyMap(classObject) : Cy_ObjectMapPtr()).first;
    }
    return found->second ? &found->second : nullptr;
}

// The form is the nearest form from item up; the dotted path is made of
// the components from above up to it.
ProjectLoaders::BoundContext ProjectLoaders::BoundContextOf(HTREEITEM item, HTREEITEM above)
{
    BoundContext context;
    context.formItem = m_tree.GetParentItem(item, kItemForm);
    for (HTREEITEM up = above; up && up != context.formItem; up = m_tree.GetParentItem(up))
        if (m_tree.GetItemType(up) == kItemComponent)
            context.prefix = std::string(m_tree.GetItemText(up).GetString()) + "." + context.prefix;
    auto* form = context.formItem ? dynamic_cast<CTiFDLItem*>(m_tree.GetItemData(context.formItem)) : nullptr;
    context.binds = form ? form->GetBindNode() : nullptr;
    return context;
}

namespace {

bool Markable(CTiObject* object, bool inProject)
{
    return object && object->GetNode() && inProject && !object->GetObject() && object->GetTreeItem();
}

} // namespace

void ProjectLoaders::MarkBoundComponent(CTiObject* object)
{
    if (!Markable(object, m_model.m_projectItem != nullptr))
        return;
    const HTREEITEM item = object->GetTreeItem();
    MarkBoundComponent(object, BoundContextOf(item, m_tree.GetParentItem(item)));
}

void ProjectLoaders::MarkBoundComponent(CTiObject* object, const BoundContext& context)
{
    if (!Markable(object, m_model.m_projectItem != nullptr))
        return;
    _xmlNode* element = object->GetNode();
    const std::string id = AttributeOf(element, "id");
    bool bound = false;
    bool secondMark = false;
    // A property whose row the design editor binds (kinds 106 and 107) set
    // in the element marks it; kind 111 sets the second mark. Without an
    // engine the classes' rows are unknown and only binds mark.
    if (const Cy_ObjectMapPtr* rows = ClassRowsOf(ElementNameOf(element))) {
        for (xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
            // The component libraries keep the editor's number in one of
            // two places of a row.
            const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(*rows, reinterpret_cast<const char*>(attribute->name));
            for (const int kind : {TiRowEditType(row), row ? row->info.typeCode : 0}) {
                bound = bound || kind == kRowBindsDataset || kind == kRowInnerDataset;
                secondMark = secondMark || kind == kRowSecondMark;
            }
        }
    }
    // Binds name a nested component by its dotted path from the form
    // ("divOrder.edtOrderId"), a top one by its id.
    bound = bound || (!id.empty() && IsBoundPath(context.binds, context.prefix + id));
    const HTREEITEM item = object->GetTreeItem();
    const int16_t reserved = m_tree.GetItemReservedData(item);
    m_tree.SetItemReservedData(item, static_cast<int16_t>(bound || secondMark ? (reserved | 1) : (reserved & ~1)));
}

namespace {

bool BindsComponent(_xmlNode* bind)
{
    return bind->type == XML_ELEMENT_NODE && !AttributeOf(bind, "propid").empty() &&
           !AttributeOf(bind, "datasetid").empty();
}

} // namespace

bool ProjectLoaders::IsBoundPath(_xmlNode* binds, const std::string& dotted) const
{
    if (binds && binds == m_boundOf)
        return m_boundPaths.count(dotted) != 0;
    for (_xmlNode* bind = binds ? binds->children : nullptr; bind; bind = bind->next)
        if (BindsComponent(bind) && AttributeOf(bind, "compid") == dotted)
            return true;
    return false;
}

int ProjectLoaders::LoadFormTree(CTiFDLItem* form, HTREEITEM formItem)
{
    _xmlNode* formElement = form ? form->GetNode() : nullptr;
    if (!formElement || CompareStrNoCase(ElementNameOf(formElement), "Form") != 0)
        return 0;
    // The binds do not change while the tree loads: their paths are read
    // once, and forgotten on every way out.
    struct BoundPaths {
        ProjectLoaders& loaders;
        ~BoundPaths()
        {
            loaders.m_boundOf = nullptr;
            loaders.m_boundPaths.clear();
        }
    } boundPaths{*this};
    m_boundPaths.clear();
    m_boundOf = form->GetBindNode();
    for (_xmlNode* bind = m_boundOf ? m_boundOf->children : nullptr; bind; bind = bind->next)
        if (BindsComponent(bind))
            m_boundPaths.insert(AttributeOf(bind, "compid"));
    MarkBoundComponent(form);
    // The form's named layouts are looked for among the form item's own
    // children only: an index of that item alone, not the tree's.
    CBarProjectModel::ChildIndexScope index(m_model, formItem);
    for (_xmlNode* child = formElement->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (IsElementNamedNoCase(child, "Objects")) {
            LoadFormObjects(form, child, formItem);
        } else if (IsElementNamedNoCase(child, "Layouts")) {
            _xmlNode* first = nullptr;
            bool unnamed = false;
            for (_xmlNode* layout = child->children; layout; layout = layout->next) {
                if (!IsElementNamedNoCase(layout, "Layout"))
                    continue;
                first = first ? first : layout;
                if (AttributeOf(layout, "name").empty()) {
                    unnamed = true;
                    LoadFormLayout(form, layout, formItem);
                } else {
                    m_model.AddFileItem(AttributeOf(layout, "name").c_str(), layout, kItemNamedLayout, formItem);
                }
            }
            if (!unnamed && first)
                LoadFormLayout(form, first, formItem);
        } else if (IsElementNamedNoCase(child, "Layout")) {
            if (AttributeOf(child, "name").empty())
                LoadFormLayout(form, child, formItem);
            else
                m_model.AddFileItem(AttributeOf(child, "name").c_str(), child, kItemNamedLayout, formItem);
        } else if (IsElementNamedNoCase(child, "Bind")) {
            LoadFormBinds(form, child, formItem);
        } else if (IsElementNamedNoCase(child, "Style")) {
            HTREEITEM styles = m_model.FindOrAddChildFolder(formItem, kItemStyleFolder, "Styles", formElement);
            HTREEITEM style = m_model.AddFileItem(AttributeOf(child, "url").c_str(), child, kItemStyleSheet, styles);
            m_model.CreateItemObject(style, kItemStyleSheet, nullptr);
        } else if (IsElementNamedNoCase(child, "Script")) {
            LoadScriptVariables(form, child, formItem, false);
        }
    }
    form->SetLoadSuccess(1);
    return 1;
}

namespace {

// The form's layouts directly under Form or under its Layouts.
void CollectFormLayouts(_xmlNode* form, std::vector<_xmlNode*>& layouts)
{
    for (_xmlNode* child = form->children; child; child = child->next) {
        if (IsElementNamedNoCase(child, "Layout"))
            layouts.push_back(child);
        else if (IsElementNamedNoCase(child, "Layouts"))
            CollectFormLayouts(child, layouts);
    }
}

} // namespace

int ProjectLoaders::FailFormLoad(CTiFDLItem* form, HTREEITEM item)
{
    form->SetLoadSuccess(0);
    form->SetNode(nullptr);
    m_tree.DeleteChildItem(item);
    return 0;
}

int ProjectLoaders::LoadFormItem(HTREEITEM item, bool status, bool reload, bool check)
{
    const int type = m_tree.GetItemType(item);
    if (type == kItemService) {
        CTiObject* service = m_tree.GetItemData(item);
        if (!service || CompareStrNoCase(AttributeOf(service->GetNode(), "type").c_str(), "form") != 0)
            return 1;
        int all = 1;
        for (HTREEITEM child = m_tree.GetChildItem(item); child; child = m_tree.GetNextSiblingItem(child))
            if (m_tree.GetItemType(child) == kItemForm && !LoadFormItem(child, status, false, true))
                all = 0;
        return all;
    }
    if (type != kItemForm)
        return 1;
    auto* form = dynamic_cast<CTiFDLItem*>(m_tree.GetItemData(item));
    if (!form || !form->GetFile())
        return 0;
    const Cy_XString path = form->GetFile()->GetFileFullPath();
    if (reload) {
        form->SetLoadSuccess(0);
        form->SetNode(nullptr);
    }
    if (reload || !form->GetDocument()) {
        if (m_model.m_frame && m_model.m_frame->IsFileOpenInView(path))
            return 0;
        // The items below the form stand for elements of the document it
        // holds, which reading the file again frees: they go first, while
        // that document still stands, and the tree is built again from the
        // new one alone.
        m_tree.DeleteChildItem(item);
        // A form of more components than the designer opens is never read
        // into the tree: it opens as source, and its document, tree items
        // and objects would take as much memory as the designer would.
        if (FormExceedsLimit(path.GetString())) {
            AddOutputLine(0, 0, Cy_XString(LargeFormRefusal(path.GetString()).c_str()));
            return FailFormLoad(form, item);
        }
        // Open reads and parses the file; a document without a Form element
        // is read again below to tell that case apart.
        ++m_formParses;
        if (!form->Open(path, 111)) {
            ProjectDocument document(path);
            if (!document.IsParsed()) {
                // A file that does not parse (cut short, say) is named with
                // the parser's reason and line; the rest of the project
                // loads on.
                ReportUnusableFile("Form", path.GetString(), "FDL");
                return FailFormLoad(form, item);
            }
            Cy_XString line;
            line.Format("<Form> tag  not found : \"%s\"", path.GetString());
            AddOutputLine(0, kIdsTagNotFound, line);
            return FailFormLoad(form, item);
        }
    }
    _xmlNode* root = form->GetDocument() ? form->GetDocument()->GetRootNode() : nullptr;
    _xmlNode* formElement = FirstChildNamed(root, "Form");
    if (!formElement) {
        Cy_XString line;
        line.Format("<Form> tag  not found : \"%s\"", path.GetString());
        AddOutputLine(0, kIdsTagNotFound, line);
        return FailFormLoad(form, item);
    }
    // A form that names no type definition cannot name another one.
    const bool namesPaths = FirstChildNamed(root, "TypeDefinition") || FirstChildNamed(root, "GlobalVariables");
    if (check && namesPaths && !m_model.CheckAdlPaths(root, path, true)) {
        form->m_flag2 = 0;
        return FailFormLoad(form, item);
    }
    if (check && !CheckValidIDString(XSTR_TO_CSTR(AttributeOf(formElement, "id").c_str()), nullptr, 1)) {
        Cy_XString line;
        line.Format("Form ID include special character : \"%s\"", path.GetString());
        AddOutputLine(0, 0, line);
        form->m_flag2 = 1;
        return FailFormLoad(form, item);
    }
    std::vector<_xmlNode*> layouts;
    CollectFormLayouts(formElement, layouts);
    const auto unnamed = std::count_if(layouts.begin(), layouts.end(),
                                       [](_xmlNode* layout) { return AttributeOf(layout, "name").empty(); });
    if (unnamed != 1) {
        Cy_XString line;
        line.Format("Default layout is not exist : \"%s\"", path.GetString());
        AddOutputLine(0, kIdsNotExist, line);
        return FailFormLoad(form, item);
    }
    form->SetNode(formElement);
    if (!form->GetLoadFlag()) {
        if (status)
            ReportLoading(path);
        LoadFormTree(form, item);
    }
    return form->IsLoadSuccess();
}

int ProjectLoaders::LoadServiceForms(HTREEITEM item, int share, bool parse)
{
    CTiObject* service = item ? m_tree.GetItemData(item) : nullptr;
    const std::string url = service ? AttributeOf(service->GetNode(), "url") : std::string();
    if (url.empty())
        return 0;
    std::string folder = m_model.ServiceFolderOf(service->GetNode()).GetString();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    // Forms in sub-folders are the service's too (the engine opens
    // "Base::sub/a.jfdl"): they are listed under their path in the folder,
    // so that "sub/a" and a top-level "a" stay two items.
    Cy_XStrArray files;
    CTiFile::GetFileList(files, Cy_XString(folder.c_str()), Cy_XString("jfdl"), 1);
    std::vector<std::string> paths;
    for (int i = 0; i < files.GetCount(); ++i) {
        std::string path = files.GetAt(i).GetString();
        std::replace(path.begin(), path.end(), '\\', '/');
        paths.push_back(path);
    }
    std::sort(paths.begin(), paths.end());
    ProgressSpread progress(m_model.m_frame, share, static_cast<int>(paths.size()));
    CBarProjectModel::ChildIndexScope index(m_model, item);
    std::vector<Cy_XString> listed;  // as the forms' entries name them: the file's full path
    for (const std::string& path : paths) {
        ReportLoading(path.c_str());
        std::string name = path.substr(std::min(path.size(), folder.size() + 1));
        name = name.substr(0, name.size() - std::string(".jfdl").size());
        HTREEITEM formItem = m_model.AddFileItem(name.c_str(), nullptr, kItemForm, item);
        if (auto* form = formItem ? dynamic_cast<CTiFDLItem*>(m_tree.GetItemData(formItem)) : nullptr) {
            m_model.AttachFile(formItem, path.c_str());
            if (form->GetFile())
                listed.push_back(form->GetFile()->GetFileFullPath());
            if (parse)
                LoadFormItem(formItem, false, false, true);
            _xmlNode* root = form->GetDocument() ? form->GetDocument()->GetRootNode() : nullptr;
            if (root && VersionOf(root) < 1.4) {
                Cy_XString line;
                line.Format("This file is previous version : \"%s\"", path.c_str());
                AddOutputLine(1, 0, line);
            }
        }
        progress.Tick();
    }
    // The stored settings of forms no longer in the folder go; a folder
    // that cannot be read lists nothing and keeps them all.
    std::error_code unreadable;
    std::filesystem::directory_iterator probe(folder, unreadable);
    if (!unreadable) {
        CQDOptionsFileItem::GetInstance()->PruneServiceForms(
            Cy_XString(AttributeOf(service->GetNode(), "prefixid").c_str()), std::move(listed));
    }
    return 1;
}

} // namespace lumide::project
