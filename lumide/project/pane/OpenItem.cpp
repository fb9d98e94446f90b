// Opening a project item (message 0x421, the Edit command): the item's
// type picks the view that edits what it stands for, and the view is
// moved to the item's part (a dataset, a function, a layout, the binds).
// An owner file changed on disk is offered for reload first; a reload
// ends the opening.
#include "lumide/project/pane/CBarProject.h"

#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/project/pane/EngineKinds.h"
#include "lumbase/object/Cy_Object.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumdesignmodel/project/CTiObject.h"

#include <libxml/tree.h>

#include <string>
#include <utility>

using namespace lumide::project;

namespace {

// Turns a project item into an OpenRequest and gives it to the host. OpenItem switches on the
// item's type; forms, script members and style sheets have their own methods, and the other view
// requests are built in the switch with Ask. A request carries the file path of the owner
// (globals, application, form or script), the item, and where needed an object or the name of a
// part. Methods return 1 when something was opened or toggled and 0 when not, and a reload
// accepted in ReloadedOnDisk counts as 0.
OpenRequest Ask(OpenKind kind, std::string path, HTREEITEM item, CTiObject* object = nullptr, std::string part = {},
                int folderType = 0)
{
    return OpenRequest{kind, std::move(path), item, object, std::move(part), folderType};
}

// A statement is any database object that is not a connection. The null test comes first, so
// callers may pass an item without an engine object.
bool IsStatement(const Cy_Object* engine)
{
    return engine && IsDatabaseObject(engine) && !IsDatabaseConnection(engine);
}

}  // namespace

// Only the answer 1 counts as reloaded; any other lets the opening go on. A null owner gives
// false, so a caller that needs the owner tests it separately.
bool CBarProject::ReloadedOnDisk(HTREEITEM owner)
{
    return owner && ConfirmReload(owner) == 1;
}

// OpenedWithoutForm counts as opened here; only OpenFormItem treats that result differently.
int CBarProject::OpenView(const OpenRequest& request)
{
    return Host().OpenView(request) == OpenResult::Failed ? 0 : 1;
}

// Opens a form at a layout, with an empty text for the form itself. The layout is turned into a
// std::string, so it must not be null.
int CBarProject::OpenFormItem(HTREEITEM form, const char* layout)
{
    const std::string path = FilePathOf(form);
    if (path.empty())
        return 0;
    const OpenResult result = Host().OpenView(Ask(OpenKind::FormView, path, form, nullptr, layout));
    if (result == OpenResult::Failed)
        return 0;
    // The view is there but has no form to show. The form is loaded first and the view is then
    // asked again with the part "reload". The second result is not read, since the view is already
    // open.
    if (result == OpenResult::OpenedWithoutForm) {
        LoadFormItem(form, false, false, true);
        Host().OpenView(Ask(OpenKind::FormView, path, form, nullptr, "reload"));
    }
    return 1;
}

// Functions (44), script folders (43) and script objects (50) of an
// application, a form or a script file.
int CBarProject::OpenScriptMember(HTREEITEM item, int type)
{
    // Only a function has a name to move to; folders and script objects send an empty part.
    const std::string function = type == kItemFunction ? m_wndTree.GetItemText(item).GetString() : "";
    // The owner is searched in a fixed order: application, form, then script file or script
    // component. The first one found decides the view and the file path.
    if (HTREEITEM application = m_wndTree.GetParentItem(item, kItemApplication)) {
        // The application's editable mark follows its file's lock state,
        // which the views opened on it read.
        (void)IsItemEditable(application);
        if (ReloadedOnDisk(application))
            return 0;
        return OpenView(Ask(OpenKind::ApplicationScript, FilePathOf(application), item, nullptr, function));
    }
    if (HTREEITEM form = m_wndTree.GetParentItem(item, kItemForm)) {
        if (ReloadedOnDisk(form))
            return 0;
        return OpenView(Ask(OpenKind::FormScript, FilePathOf(form), item, nullptr, function));
    }
    HTREEITEM script = m_wndTree.GetParentItem(item, kItemScript);
    if (!script)
        script = m_wndTree.GetParentItem(item, kItemScriptComponent);
    if (!script || ReloadedOnDisk(script))
        return 0;
    // A script object gets the class view only inside a script file. Below an application or a
    // form it has already been opened above as plain script, with an empty part.
    if (type == kItemScriptObject)
        return OpenView(Ask(OpenKind::TextViewClass, FilePathOf(script), item, nullptr,
                         m_wndTree.GetItemText(item).GetString()));
    return OpenView(Ask(OpenKind::TextView, FilePathOf(script), item, nullptr, function));
}

// A style's text is its url: a service URL through the services, else a
// path relative to the owner file (an application, else a form).
int CBarProject::OpenStyleSheet(HTREEITEM item)
{
    HTREEITEM owner = m_wndTree.GetParentItem(item, kItemApplication);
    if (!owner)
        owner = m_wndTree.GetParentItem(item, kItemForm);
    const std::string url = m_wndTree.GetItemText(item).GetString();
    Cy_XString path;
    // The base path matters only for the second kind. "Css::main.css" is resolved without an
    // owner, while "css/main.css" needs the owner's path and fails when that is empty.
    if (url.find("::") != std::string::npos) {
        if (!ResolveServiceUrl(url.c_str(), &path, nullptr))
            return 0;
    } else {
        const std::string ownerPath = FilePathOf(owner);
        if (ownerPath.empty())
            return 0;
        if (!ResolveServiceUrl(url.c_str(), &path, ownerPath.c_str()))
            return 0;
    }
    return OpenView(Ask(OpenKind::CssView, path.GetString(), item));
}

// The flag matters for a service item only: non-zero toggles it, zero opens the type definition
// editor. The layout case passes it on when it opens the parent instead.
int CBarProject::OpenItem(HTREEITEM item, int flag)
{
    ProjectPaneHost& host = Host();
    if (host.IsSourceControlActive())
        host.PrepareForEdit(item);
    if (!item)
        return 0;
    CQDFilterTree& tree = m_wndTree;
    const int type = tree.GetItemType(item);
    CTiObject* object = tree.GetItemData(item);
    Cy_Object* engine = object ? object->GetObject() : nullptr;
    // These three are the nearest owners the cases work with. Each is null when the item is not
    // below such an owner, so a case tests the one it needs before using it.
    HTREEITEM globals = tree.GetParentItem(item, kItemGlobals);
    HTREEITEM application = tree.GetParentItem(item, kItemApplication);
    HTREEITEM form = tree.GetParentItem(item, kItemForm);
    switch (type) {
    case kItemService:
        if (flag) {
            tree.ExpandSwitch(item);
            return 1;
        }
        [[fallthrough]];
    case kItemTypeDefinition:
    case kItemComponentFolder:
    case kItemUpdateFolder:
    case kItemUpdate:
        // The whole group leads to one editor, opened on the first type definition item and not on
        // the item that was chosen.
        return OpenView(Ask(OpenKind::TypeDefinitionEditor, "", tree.GetItem(kItemTypeDefinition, 0)));
    case kItemComponentFile:
    case kItemScriptComponent:
    case kItemCompositeComponent:
    case kItemUserFormComponent:
        return m_model.OpenModuleFile(item);
    case kItemGlobals:
    case kItemImageFolder:
    case kItemThemeFolder:
        tree.ExpandSwitch(item);
        return 1;
    case kItemDatasetFolder:
        if (!globals || ReloadedOnDisk(globals))
            return 0;
        return OpenView(Ask(OpenKind::GlobalDatasetView, FilePathOf(globals), item));
    case kItemDataset:
    case kItemDatasetColumn: {
        // A column stands for its dataset, so opening one moves the view to the parent dataset. In
        // a form the dataset is named by its text; in the globals it is passed as an object.
        HTREEITEM dataset = type == kItemDataset ? item : tree.GetParentItem(item);
        if (form) {
            if (ReloadedOnDisk(form))
                return 0;
            return OpenView(Ask(OpenKind::FormDataset, FilePathOf(form), item, nullptr,
                             tree.GetItemText(dataset).GetString()));
        }
        if (!globals || ReloadedOnDisk(globals))
            return 0;
        return OpenView(Ask(OpenKind::GlobalDatasetView, FilePathOf(globals), item,
                         dataset ? tree.GetItemData(dataset) : nullptr));
    }
    case kItemVariableFolder:
    case kItemVariable:
        if (!globals || ReloadedOnDisk(globals))
            return 0;
        // The list view is asked for the variable folder's type in both cases, with the chosen
        // item's object as the one to show.
        return OpenView(Ask(OpenKind::ObjectListView, FilePathOf(globals), item, object, "", kItemVariableFolder));
    case kItemImage:
        return OpenView(Ask(OpenKind::ImagePane, "", item, object));
    case kItemObject:
        // Objects derived from Cy_Animation are turned away before the database tests, as are
        // items without an engine object. Of the rest, only connections and statements have a view
        // here.
        if (!engine || engine->IsDerivedFrom(Cy_Animation::_TypeCode()))
            return 0;
        if (IsDatabaseConnection(engine))
            return OpenView(Ask(OpenKind::Database, "", item, object));
        if (IsStatement(engine))
            return OpenView(Ask(OpenKind::QueryPane, "", item, object));
        return 0;
    case kItemApplication: {
        const std::string path = FilePathOf(item);
        CTiObject* adl = object;
        // The application view needs a path and an object whose file was loaded successfully;
        // without either nothing is opened.
        if (path.empty() || !adl || !adl->IsLoadSuccess())
            return 0;
        return OpenView(Ask(OpenKind::ApplicationView, path, item));
    }
    case kItemMainFrameFolder:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case kItemApplicationMenuFolder:
        if (!application)
            return 0;
        (void)IsItemEditable(application);
        if (ReloadedOnDisk(application))
            return 0;
        // All of these items live in the application's file, so its path is sent along with the
        // item's own object. Only the menu folder has a view of its own; the others share the
        // frame view.
        return OpenView(Ask(type == kItemApplicationMenuFolder ? OpenKind::ApplicationMenuView : OpenKind::FrameView,
                         FilePathOf(application), item, object));
    case kItemWidgetFolder:
    case kItemWidget:
    case kItemTrayFolder:
    case kItemTray:
    case kItemScreenFolder:
    case kItemScreen:
        if (!application)
            return 0;
        (void)IsItemEditable(application);
        if (ReloadedOnDisk(application))
            return 0;
        // The item's type is mapped to a folder type here, so one call serves the widget, tray and
        // screen cases.
        return OpenView(Ask(OpenKind::ObjectListView, FilePathOf(application), item, object, "", GetFolderItemType(type)));
    case kItemStyleSheet:
        return OpenStyleSheet(item);
    case kItemForm:
        return OpenFormItem(item, "");
    case kItemLayoutFolder:
    case kItemNamedLayout:
        // A layout that is not below a form opens its parent in its place. The climb ends at an
        // item that can be opened, or at a null parent, which returns 0.
        if (!form)
            return OpenItem(tree.GetParentItem(item), flag);
        return OpenFormItem(form, type == kItemNamedLayout ? tree.GetItemText(item).GetString() : "");
    case kItemComponent:
        if (!form || ReloadedOnDisk(form))
            return 0;
        // The form view has to open first; if it fails, no database or query view follows. Those
        // are extras for a database component, so their results do not change the 1 returned.
        if (!OpenView(Ask(OpenKind::FormObject, FilePathOf(form), item, object)))
            return 0;
        if (IsDatabaseConnection(engine))
            OpenView(Ask(OpenKind::Database, "", item, object));
        else if (IsStatement(engine))
            OpenView(Ask(OpenKind::QueryPane, "", item, object));
        return 1;
    case kItemFormScriptFolder:
    case kItemFunction:
    case kItemScriptObject:
        return OpenScriptMember(item, type);
    case kItemBindFolder:
    case kItemBind:
        if (!form || ReloadedOnDisk(form))
            return 0;
        return OpenView(Ask(OpenKind::FormBinds, FilePathOf(form), item));
    case kItemScript:
    case kItemServiceFile:
        // Here the item is its own file, so the reload question is put to the item and not to an
        // owner above it.
        if (ReloadedOnDisk(item))
            return 0;
        return OpenView(Ask(type == kItemScript ? OpenKind::TextView : OpenKind::File, FilePathOf(item), item));
    case kItemTheme:
        return OpenView(Ask(OpenKind::File, FilePathOf(item), item));
    default:
        return 0;
    }
}
