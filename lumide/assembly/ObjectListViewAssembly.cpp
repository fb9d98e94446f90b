// The object list view's sites over the main frame and the project pane
// (ObjectListViewAssembly.h).
#include "lumide/assembly/ObjectListViewAssembly.h"

#include "lumide/app/StudioTemplates.h"
#include "lumide/assembly/ButtonIcons.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/controls/designobjects/CQdScreenObject.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/core/FormViewsSite.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/names/UniqueNames.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/themes/ProjectThemeAccess.h"
#include "lumide/views/objlist/view/CObjectListView.h"
#include "lumide/dialogs/small/CDlgEnterID.h"
#include "lumide/toolbars/launch/CQDLaunchToolbar.h"
#include "lumide/wizards/ui/screen/DlgScreenTemplateGet.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignkit/propgrid/values/TiPropValueTables.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/KitMessages.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>

#include <algorithm>
#include <string>
#include <vector>


namespace lumide {

using objlist::ColumnRecord;
using objlist::ObjectListViewSite;
using objlist::ObjectRow;
using project::CBarProjectModel;

namespace {

// The property pane row's browse button, and the kinds of cells that
// choose an icon or a theme file.
constexpr UINT kBrowseButton = 100;
constexpr int kKindIcon = 33;
constexpr int kKindTheme = 123;

constexpr UINT kTemplateId = 132;

class FrameObjectListSite : public ObjectListViewSite {
public:
    explicit FrameObjectListSite(CQDMDIView& view) : m_view(view) {}

    void Attach(CTiFileItem* file, int listType, CTiObject* section) override
    {
        m_file = file;
        m_listType = listType;
        m_elementType = objlist::ElementTypeOfList(listType);
        m_section = section;
    }
    CTiObject* ListObject() override { return m_section; }
    CTiObject* SectionOf(CTiObject* object, int listType) override
    {
        CBarProjectModel* model = FrameProjectModel();
        if (object == nullptr || model == nullptr)
            return nullptr;
        if (object->GetItemType() == listType)
            return object;
        HTREEITEM section = model->GetTree().GetParentItem(object->GetTreeItem(), listType);
        return section != nullptr ? model->GetTree().GetItemData(section) : nullptr;
    }
    CTiObject* FindSection() override
    {
        CBarProjectModel* model = FrameProjectModel();
        if (model == nullptr || m_file == nullptr || m_file->GetTreeItem() == nullptr)
            return nullptr;
        HTREEITEM section = model->GetTree().GetChildItem(m_file->GetTreeItem(), m_listType, "", 1);
        return section != nullptr ? model->GetTree().GetItemData(section) : nullptr;
    }
    std::vector<ObjectRow> ListRows() override
    {
        std::vector<ObjectRow> rows;
        CBarProjectModel* model = FrameProjectModel();
        if (model == nullptr || m_section == nullptr)
            return rows;
        CTiTreeCtrl& tree = model->GetTree();
        for (HTREEITEM child = tree.GetChildItem(m_section->GetTreeItem()); child != nullptr;
             child = tree.GetNextSiblingItem(child))
            if (CTiObject* object = tree.GetItemData(child))
                rows.push_back({object, object->GetNode()});
        return rows;
    }
    std::vector<ColumnRecord> ColumnsFor(int listType) override
    {
        const int elementType = objlist::ElementTypeOfList(listType);
        const bool screens = elementType == objlist::kElementScreen;
        std::vector<ColumnRecord> columns;
        if (!screens)
            columns.push_back({"id", 1, ""});
        // The class's rows, read from an object of it: the first row's, or
        // for screens a design-time screen object.
        Cy_ObjectPtr sample;
        std::vector<ObjectRow> rows = ListRows();
        if (!rows.empty() && rows.front().object != nullptr && rows.front().object->GetObject() != nullptr)
            sample = Cy_ObjectPtr(rows.front().object->GetObject());
        else if (screens)
            sample = Cy_ObjectPtr(new CQdScreenObject);
        if (!sample)
            return columns;
        const Cy_ObjectMapPtr map = GetDerivedPropertyMap(sample.Get());
        for (int i = 0; i < CyObjMapCount(map); ++i) {
            const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
            if (row == nullptr || row->item.name == nullptr || !isVisibleProp(&row, false) ||
                (row->info.flags & TI_PROP_READONLY) != 0)
                continue;
            const std::string name = row->item.name;
            if (!screens && (name == "style" || name == "name" || name == "id"))
                continue;
            // The drop-down offers the property's keywords, hidden ones
            // left out.
            std::vector<TiKeyword> keywords;
            TiReadKeywords(row->info.valueTable, keywords);
            std::string choices;
            for (const TiKeyword& keyword : keywords) {
                if (keyword.flag == kTiKeywordHidden || keyword.name.IsEmpty())
                    continue;
                if (!choices.empty())
                    choices += ',';
                choices += keyword.name.ToUtf8();
            }
            columns.push_back({name, TiRowEditType(row), choices});
            if (screens && name == "type")
                columns.push_back({"themeid", 123, ""});
        }
        return columns;
    }

    // ---- the section and its items ----
    _xmlNode* ListElement(bool create) override
    {
        // The loader's folders of the global variables file keep no
        // element: the root stands for them.
        if (m_section != nullptr && m_section->GetNode() != nullptr)
            return m_section->GetNode();
        if (m_section != nullptr)
            return m_file != nullptr ? objlist::FindOrCreateSection(m_file->GetNode(), m_listType, false).section : nullptr;
        CBarProjectModel* model = FrameProjectModel();
        if (m_file == nullptr || model == nullptr)
            return nullptr;
        const objlist::SectionLookup lookup = objlist::FindOrCreateSection(m_file->GetNode(), m_listType, create);
        if (lookup.adlUpgraded && m_file->GetFile() != nullptr) {
            std::string line = objlist::kAdlUpgradedText;
            line.replace(line.find("%s"), 2, m_file->GetFile()->GetFileFullPath().GetString());
            AddOutput(2, line);
        }
        if (lookup.section == nullptr || !create)
            return lookup.section;
        HTREEITEM item = model->FindOrAddChildFolder(m_file->GetTreeItem(), m_listType,
                                                     objlist::SectionElementName(m_listType), lookup.section);
        m_section = item != nullptr ? model->GetTree().GetItemData(item) : nullptr;
        Lock();
        return lookup.section;
    }
    CTiObject* AddItem(_xmlNode* element, const std::string& id) override
    {
        CBarProjectModel* model = FrameProjectModel();
        if (model == nullptr || ListElement(true) == nullptr || m_section == nullptr)
            return nullptr;
        HTREEITEM item = model->AddFileItem(id.c_str(), element, m_elementType, m_section->GetTreeItem());
        if (item == nullptr)
            return nullptr;
        (void)model->CreateItemObject(item, m_elementType, nullptr);
        Lock();
        return model->GetTree().GetItemData(item);
    }
    void DeleteItem(CTiObject* object) override
    {
        CBarProjectModel* model = FrameProjectModel();
        if (CBarProperty* pane = MainFramePropertyPane(); pane != nullptr && object != nullptr && object->GetObject())
            (void)pane->RemoveObject(object->GetObject());
        if (model != nullptr && object != nullptr)
            (void)model->GetTree().DeleteItem(object->GetTreeItem());
        Lock();
    }
    void RemoveEmptySection() override
    {
        CBarProjectModel* model = FrameProjectModel();
        if (model == nullptr || m_section == nullptr || model->GetTree().GetChildItem(m_section->GetTreeItem()) != nullptr)
            return;
        (void)model->DeleteEmptyFolder(m_section->GetTreeItem(), m_listType, model->GetGlobalvarsItem());
        m_section = nullptr;
    }
    bool IsNameUsedInFile(const std::string& name) override
    {
        CBarProjectModel* model = FrameProjectModel();
        return model != nullptr && m_file != nullptr && m_file->GetTreeItem() != nullptr &&
               model->GetTree().GetChildItem(m_file->GetTreeItem(), -1, name.c_str(), 1) != nullptr;
    }
    bool ValidateId(const std::string& id) override
    {
        CBarProjectModel* model = FrameProjectModel();
        CTiTypedefItem* typedefItem = model != nullptr ? model->GetTypedefItem() : nullptr;
        Cy_XmlDoc* document = typedefItem != nullptr ? typedefItem->GetDocument() : nullptr;
        _xmlNode* root = document != nullptr ? xmlDocGetRootElement(document->GetDocument()) : nullptr;
        return project::ValidateComponentId(id.c_str(), 1, m_elementType != objlist::kElementScreen ? 1 : 0, root) == 1;
    }

    // ---- undo and properties ----
    void AddUndoRecord(int action, CTiObject* object, int index, _xmlNode* before, _xmlNode* after,
                       int position) override
    {
        if (CTiUndoItem* undo = m_file != nullptr ? m_file->GetUndoItem() : nullptr)
            (void)undo->Add(static_cast<__qd_act_area>(objlist::UndoAreaOfType(m_elementType)),
                            static_cast<__qd_action_basic>(action), object, index, before, after, position);
    }
    void UndoPoint() override
    {
        if (m_file != nullptr)
            (void)m_file->OnUndoPoint();
    }
    bool SetProperty(CTiObject* object, const std::string& name, const std::string& value) override
    {
        if (object == nullptr || m_file == nullptr)
            return false;
        return object->SetProperty(name.c_str(), Cy_Variant{Cy_XString(value.c_str())}, m_file->GetUndoItem(),
                                   objlist::UndoAreaOfType(m_elementType), "", nullptr) >= 0;
    }
    void SetThemeAttribute(CTiObject* object, const std::string& oldValue, const std::string& newValue) override
    {
        if (object == nullptr)
            return;
        (void)object->SetAttrStr("themeid", newValue.c_str());
        if (CTiUndoItem* undo = m_file != nullptr ? m_file->GetUndoItem() : nullptr)
            (void)undo->Add(static_cast<__qd_act_area>(objlist::UndoAreaOfType(m_elementType)),
                            static_cast<__qd_action_basic>(3), object, Cy_XString("themeid"),
                            Cy_XString(oldValue.c_str()), Cy_XString(newValue.c_str()), 0);
        // The screen's engine goes by its theme: once it takes the new one
        // it loads the application again and its form views follow.
        CMainFrame* frame = GetMainFrame();
        if (frame == nullptr)
            return;
        CQDMultiPlatformGlobalTools& tools = frame->GetPlatformGlobalTools();
        if (tools.SetScreenTheme(Cy_XString(oldValue.c_str()), Cy_XString(newValue.c_str())) == 0)
            return;
        (void)tools.LoadApplication(1, Cy_XString(newValue.c_str()));
        if (FormViewsSite* views = frame->GetFormViewsSite())
            views->ReloadViewsOfScreen(Cy_XString(newValue.c_str()), Cy_XString());
    }
    std::string EngineValue(CTiObject* object, const ColumnRecord& column) override
    {
        Cy_Object* engine = object != nullptr ? object->GetObject() : nullptr;
        if (engine == nullptr || (column.kind != 2 && column.kind != 21 && column.kind != 33))
            return std::string();
        if (column.name == "autozoom")
            return "false";
        Cy_Variant value;
        if (GetObjProperty(engine, column.name.c_str(), value, "") < 0)
            return std::string();
        const Cy_XString text = value.ToString();
        return text.GetString() != nullptr ? text.GetString() : "";
    }

    // ---- boxes, output, dialogs ----
    void ShowError(const std::string& text) override
    {
        (void)::MessageBoxW(m_view.GetSafeHwnd(), CString::FromUtf8(text.c_str()).GetString(), u"Error",
                            MB_OK | MB_ICONERROR);
    }
    void AddOutput(int kind, const std::string& text) override
    {
        project::AddOutputLine(kind, 0, Cy_XString(text.c_str()));
    }
    bool AskOtherId(std::string& id, const std::string& attribute) override
    {
        CDlgEnterID dialog(&m_view, CString::FromUtf8(id.c_str()), CString::FromUtf8(attribute.c_str()));
        if (dialog.DoModal() != IDOK)
            return false;
        id = dialog.GetID().ToUtf8();
        return true;
    }
    bool PickScreenTemplates(_xmlNode* root) override
    {
        CDlgScreenTemplateGet dialog(&m_view);
        dialog.SetTarget(root);
        return dialog.DoModal() == IDOK;
    }

    // ---- the engines ----
    void DeleteGlobalVariable(const std::string& id) override
    {
        if (CMainFrame* frame = GetMainFrame())
            (void)frame->GetPlatformGlobalTools().DeleteGlobalItem("Variable", id.c_str());
    }
    void RenameGlobalVariable(_xmlNode* element, const std::string& oldId, const std::string& newId) override
    {
        if (CMainFrame* frame = GetMainFrame())
            (void)frame->GetPlatformGlobalTools().UpdateGlobalItem(element, "Variable", "id", oldId.c_str(),
                                                                   newId.c_str());
    }

    // ---- screens ----
    void ScreensChanged() override
    {
        if (CMainFrame* frame = GetMainFrame(); frame != nullptr && frame->GetLaunchToolbar() != nullptr)
            frame->GetLaunchToolbar()->FillScreenCombo(0);
    }
    void ScreenRenamed(CTiObject* object) override
    {
        CMainFrame* frame = GetMainFrame();
        if (frame == nullptr || object == nullptr)
            return;
        // Every open form view shows its screen again: one showing the
        // old name follows the new one.
        if (FormViewsSite* views = frame->GetFormViewsSite())
            views->ReloadViewsOfScreen(Cy_XString(), object->GetAttrStr("name"));
        if (CQDLaunchToolbar* launch = frame->GetLaunchToolbar())
            launch->FillScreenCombo(1);
    }
    void ScreenStored(CTiObject* object) override
    {
        CBarProperty* pane = MainFramePropertyPane();
        if (pane != nullptr && pane->GetSafeHwnd() != nullptr && object != nullptr)
            (void)pane->SendMessage(XTPWM_PROPERTYGRID_NOTIFY, XTP_PGN_APPITEM_SHOWN, reinterpret_cast<LPARAM>(object));
    }

    // ---- cell buttons ----
    bool PressPropertyBrowse(const std::string& name) override
    {
        CBarProperty* pane = MainFramePropertyPane();
        CTiPropGridItem* row =
            pane != nullptr && pane->GetSafeHwnd() != nullptr ? pane->GetGrid().FindItem(CString::FromUtf8(name.c_str()), 0)
                                                               : nullptr;
        CXTPPropertyGridInplaceButton* browse =
            row != nullptr && row->GetInplaceButtons() != nullptr ? row->GetInplaceButtons()->Find(kBrowseButton) : nullptr;
        if (browse == nullptr)
            return false;
        row->OnInplaceButtonDown(browse);
        return true;
    }
    std::string ChooseCellFile(int kind) override
    {
        const char* title = kind == kKindIcon ? "Choose a icon file:" : kind == kKindTheme ? "Choose a Theme file:" : "Select File";
        const char* filter = kind == kKindIcon    ? "Icon file (*.ico)|*.ico||"
                             : kind == kKindTheme ? "Theme file (*.jtheme)|*.jtheme||"
                                                  : "All Files (*.*)|*.*||";
        Cy_XString base;
        if (m_file != nullptr && m_file->GetFile() != nullptr)
            base = m_file->GetFile()->GetFileFullPath();
        Cy_XString folder = base;
        if (const int slash = folder.ReverseFind(u'/'); slash >= 0)
            folder = folder.Left(slash);
        Cy_XString chosen;
        if (!CTiFile::GetFilePath(Cy_XString(title), Cy_XString(filter), folder, chosen, 1, 0) || chosen.IsEmpty())
            return std::string();
        Cy_XString written;
        if (CBarProjectModel* model = FrameProjectModel(); model != nullptr && model->MakeServiceUrl(chosen.GetString(), &written))
            return written.GetString();
        Cy_XString relative;
        if (!base.IsEmpty() && CTiFile::GetRelativePath(base, chosen, relative, 0) == 0 && !relative.IsEmpty())
            return relative.GetString();
        return chosen.GetString();
    }
    std::vector<std::string> ThemeChoices() override
    {
        // The themes the manager lists for the file, else every theme it
        // knows, as the project tree's theme folders show them.
        std::vector<std::string> choices;
        CMainFrame* frame = GetMainFrame();
        themes::PaneThemeManager* themes = frame != nullptr ? ProjectPaneThemes(*frame) : nullptr;
        CBarProjectModel* model = FrameProjectModel();
        if (themes == nullptr || model == nullptr)
            return choices;
        const std::string path =
            m_file != nullptr && m_file->GetFile() != nullptr ? m_file->GetFile()->GetFileFullPath().GetString() : "";
        std::vector<project::ThemeManager::Theme> listed;
        if (!themes->Manager().GetApplicationThemes(path.c_str(), listed) || listed.empty())
            listed = themes->Manager().GetAllThemes();
        for (const project::ThemeManager::Theme& theme : listed) {
            Cy_XString url;
            const std::string choice =
                model->MakeServiceUrl(theme.path.c_str(), &url) && !url.IsEmpty() ? url.GetString() : theme.name;
            if (std::find(choices.begin(), choices.end(), choice) == choices.end())
                choices.push_back(choice);
        }
        return choices;
    }
    void RefreshPropertyPane() override
    {
        if (CBarProperty* pane = MainFramePropertyPane(); pane != nullptr && pane->GetSafeHwnd() != nullptr)
            (void)pane->RefreshProperty(CString(), 0);
    }

    // ---- the window's neighbours ----
    void ShowInPropertyPane(CTiObject* object) override
    {
        CBarProperty* pane = MainFramePropertyPane();
        if (pane == nullptr || pane->GetSafeHwnd() == nullptr)
            return;
        if (object == nullptr)
            (void)pane->ClearProperties();
        else
            (void)pane->ShowTreeObject(&m_view, object);
    }
    HICON ButtonIcon(UINT id, bool disabled) override
    {
        // Image lists 15 (the buttons) and 17 (their disabled looks).
        struct Icon {
            UINT id;
            int image;
            int disabledImage;
        };
        static constexpr Icon kIcons[] = {{CObjectListView::kAddId, 1, 46},
                                          {CObjectListView::kDeleteId, 2, 47},
                                          {CObjectListView::kTemplateId, 0, -1}};
        for (const Icon& entry : kIcons)
            if (entry.id == id)
                return SharedListIcon(disabled ? 17 : 15, disabled ? entry.disabledImage : entry.image);
        return nullptr;
    }
    bool RouteToProjectExplorer(UINT id) override
    {
        CMainFrame* frame = GetMainFrame();
        CBarProject* pane = frame != nullptr ? FrameProjectPane(*frame) : nullptr;
        if (pane == nullptr || !frame->IsFocusInProjectExplorer())
            return false;
        return pane->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr) != FALSE;
    }

private:
    void Lock()
    {
        if (m_file != nullptr && m_file->GetFile() != nullptr)
            CQDFileLockManager::GetInstance()->Lock(m_file->GetFile()->GetFileFullPath(), kLockOpLock);
    }

    CQDMDIView& m_view;
    CTiFileItem* m_file = nullptr;
    CTiObject* m_section = nullptr;
    int m_listType = -1;
    int m_elementType = -1;
};

class FrameViews : public objlist::ObjectListViews {
public:
    std::unique_ptr<ObjectListViewSite> MakeSite(CQDMDIView& view) override
    {
        return std::make_unique<FrameObjectListSite>(view);
    }
};

}  // namespace

objlist::ObjectListViews& FrameObjectListViews()
{
    static FrameViews views;
    return views;
}

void InstallObjectListViews() { SetTemplateViewClass(kTemplateId, LUM_RUNTIME_CLASS(CObjectListView)); }

void RemoveObjectListViews() { SetTemplateViewClass(kTemplateId, nullptr); }

CQDView* OpenObjectListViewOn(CTiFileItem* file, int listType, CTiObject* object)
{
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr && file != nullptr ? frame->OpenObjectListView(file, listType, object) : nullptr;
}

}  // namespace lumide
