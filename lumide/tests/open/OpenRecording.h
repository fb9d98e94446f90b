// The open operations' neighbours recorded: a project explorer whose tree
// items are a table of fake handles (type, file path), answers the tests
// set, and the import, layout-set and new-file dialogs' calls kept in
// order; and a view for the text view's slot that notes the status text
// it was initialised under.
#pragma once

#include "lumide/frame/CMainFrame.h"
#include "tests/app/StudioScene.h"

#include "lumdesignmodel/project/CBasicCompList.h"

#include <map>
#include <string>
#include <vector>

namespace open_recording {

struct Item {
    int type = -1;
    std::string path;
    HTREEITEM parent = nullptr;
};

class RecordingOpenPort : public lumide::FrameOpenPort {
public:
    HTREEITEM AddItem(int type, const std::string& path, HTREEITEM parent = nullptr);

    HTREEITEM FindProjectTreeItemByPath(const Cy_XString& path, int type) override;
    int GetItemType(HTREEITEM item) override;
    CTiFileItem* GetItemFile(HTREEITEM item) override;
    Cy_XString GetItemPath(HTREEITEM item) override;
    HTREEITEM GetParentItem(HTREEITEM item) override;
    HTREEITEM GetObjectItem(CTiObject* object) override;
    HTREEITEM GetFileItemTreeItem(CTiFileItem* file) override;
    bool PrepareFormItem(HTREEITEM item) override;
    bool CheckFormVersion(const Cy_XString& path) override;
    bool PrepareSourceEdit(CTiFileItem*) override { return prepareSource; }
    void RemoveChildItems(HTREEITEM item) override;
    Cy_XString GetProjectFolder() override { return projectFolder.c_str(); }
    Cy_XString GetTypeDefinitionPath() override { return typeDefinition.c_str(); }
    Cy_XString GetGlobalVariablesPath() override { return globalVariables.c_str(); }
    HTREEITEM InsertFormItem(const Cy_XString& group, const Cy_XString& name, const Cy_XString& path,
                             _xmlDoc* document) override;
    bool RunImportDialog(const Cy_XString& path, const Cy_XString& name, int index,
                         lumide::ImportChoice* choice) override;
    void RunLayoutSet(HTREEITEM item) override;

    // The calls, one line each, in order.
    std::vector<std::string> calls;
    bool formReady = true;
    bool formVersionOk = true;
    bool prepareSource = true;
    bool importOk = false;
    lumide::ImportChoice importChoice;
    std::string projectFolder, typeDefinition, globalVariables;

private:
    std::map<HTREEITEM, Item> m_items;
    std::vector<_xmlDoc*> m_documents;

public:
    ~RecordingOpenPort() override;
};

// A project explorer with a component list, an active application with
// screens and the engines' port it was handed; with hooks set, its close
// tells the frame before and after, as the project explorer's does.
class EngineProject : public studio_scene::RecordingProject {
public:
    ~EngineProject() override;
    // The application's "ScreenInfo" element text; null: no application.
    void SetScreens(const char* screenInfo);
    void AddComponent(const std::string& id, const std::string& className, const char* type = "");
    _xmlNode* GetActiveApplicationElement() const override;
    CBasicCompList* GetComponentList() const override { return &components; }
    void SetDesignTools(lumide::project::DesignGlobalTools* tools) override { handed = tools; }
    void CloseProject() override;
    CString GetActiveApplicationPath() const override { return CString::FromUtf8(applicationPath); }

    std::string applicationPath;
    mutable CBasicCompList components;
    lumide::project::DesignGlobalTools* handed = nullptr;
    lumide::project::ProjectFrame* hooks = nullptr;

private:
    _xmlDoc* m_doc = nullptr;
};

// The text view's slot: notes status pane 0 as it is initialised.
class StatusNotingView : public CQDMDIView {
    LUM_DECLARE_DYNCREATE(StatusNotingView)
public:
    void InitialiseView(const QDViewOpenArgs& args) override;
    static std::vector<std::string> s_statusAtInit;
};

// The document template's pseudo-extension of a view's document (".txt",
// "._qd_jtheme_"), empty without one.
std::string KindOf(CQDView* view);
// A fake handle for a pointer the frame only hands on.
template <typename T>
T* Fake(uintptr_t value)
{
    return reinterpret_cast<T*>(value);
}

}  // namespace open_recording
