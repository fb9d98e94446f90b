// The project pane's view openers in the IDE: an item opened from the
// project tree (Enter, a double click, Edit) opens through the main
// frame's own openers, as File > Open would open its file: a form in the
// form designer, a script or text file in the text view, a style sheet
// in its view, any other file by its extension. A new selection in the
// tree shows its object in the frame's property pane. The pane's other
// host services keep their defaults.
#pragma once

#include "lumide/project/pane/PaneHost.h"

namespace lumide {

class PaneViewHost : public project::ProjectPaneHost {
public:
    static constexpr UINT kLayoutListCommand = 34682;
    static constexpr UINT kScreenTemplateCommand = 34684;
    static constexpr UINT kExportProjectCommand = 34529;
    static constexpr UINT kImportProjectCommand = 34531;
    // Add Property, Add Function, Add Override of a script item.
    static constexpr UINT kAddPropertyCommand = 33148;
    static constexpr UINT kAddOverrideCommand = 33150;
    static constexpr UINT kProjectTemplateCommand = 34406;
    project::OpenResult OpenView(const project::OpenRequest& request) override;
    CTiObject* GetShownObject() override;
    // The global dataset view on the dataset (33108, the property pane's
    // 1130).
    HWND OpenGlobalDatasetView(CTiFileItem* file, CTiObject* dataset) override;
    // The object list view of the file's section (the child-folder
    // commands: Insert Variable, 32769 the trays).
    HWND OpenObjectListView(CTiFileItem* file, int folderType, CTiObject* object) override;
    void ShowSelection(const project::SelectionShown& shown) override;
    // The image pane follows every selection.
    void FollowSelection(const project::SelectionShown& shown) override;
    // The query pane (3919) shown, unless its editor has the focus.
    void ShowQueryPane() override;
    // Layout List (34682) over the selected form item, Screen Template
    // (34684), Export Project (34529) and Project Template (34406);
    // others as by default.
    void RunItemDialog(UINT id, HTREEITEM item) override;
    // Insert GlobalObject (33169) over the pane's classes.
    int ChooseGlobalObjectClass(const std::vector<std::string>& classes) override;
    // The frame's design-time engine's non-visual classes (the type
    // definition's among them), by name.
    void CollectNonVisualClasses(std::vector<std::string>& classes) override;
    void OpenSourceView(CTiFileItem* fileItem) override;
    bool HasSourceView(CTiFileItem* fileItem) override;
    // The style property pane follows a locked or read-only file.
    void SetFollowingPanesReadOnly(int on) override;
    // The generate commands go to the frame's generate manager.
    bool RouteToGenerateManager(UINT id, int code, void* extra, void* handlerInfo) override;
    // 39001-39020, the context menu's adaptor popup and the edit notice
    // go to the frame's source-control manager.
    // Compressing the generated scripts: the output folder setting, the
    // generated project's folder ("adl") or a file in it, the generator
    // run and waited for, the compressed-scripts dialog, the report socket.
    std::string GetGeneratePath() override;
    std::string MakeStartPath(const char* kind) override;
    bool GenerateApplication() override;
    bool ChooseCompressPaths(std::string* source, std::string* target, bool* shrink, bool* ignoreEval) override;
    int GetReportNumber() override;
    // Launch Project: the launch option, the launch toolbar's screen and
    // the runtime's start over the frame's launch host.
    bool IsPopupMenuSuppressed() override;
    std::string GetSelectedScreen() override;
    void RunQuickView(const std::vector<std::string>& arguments) override;
    bool RouteToSourceControl(UINT id, int code, void* extra, void* handlerInfo) override;
    bool IsSourceControlActive() override;
    void AppendSourceControlMenu(CMenu& menu) override;
    void PrepareForEdit(HTREEITEM item) override;
    // The commands the pane hands on (the clipboard commands, Save All,
    // New Theme) go to the main frame's routing.
    bool RouteToFrame(UINT id, int code, void* extra, void* handlerInfo) override;
    void RunFrameCommand(UINT id) override;
    // The frame's views: a file open in one, a form design view active,
    // the launch toolbar's target.
    bool IsFileOpenInView(const char* path) override;
    bool IsFormDesignViewActive() override;
    bool IsRuntimeSelected() override;
    // Quick view of a form from the tree: in its open design view.
    bool QuickViewInOpenView(const char* path, HTREEITEM item) override;
    // QuickView (Variable) (25048) goes to the active form design view.
    void ForwardToFormView(UINT id, HTREEITEM item) override;
};

}  // namespace lumide
