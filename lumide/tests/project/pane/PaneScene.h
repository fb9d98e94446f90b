// The project pane's scene: the pane made in a holder window headless,
// its model opening the operations' small project (a form service "Base"
// with f.jfdl and form.css, a script service "Lib", a file service
// "Files", one application "a") with the real design-time engines, and a
// recording host standing in for the main frame and the pane's other
// neighbours.
#pragma once

#include "lumide/project/pane/CBarProject.h"

#include "tests/project/ops/OpsProjectScene.h"

#include <string>
#include <vector>

namespace pane_scene {

// Calls that act on the neighbours are written to calls as short text lines, in the order they
// arrive, while questions are answered from fields a test sets beforehand. Several questions, such
// as IsFindBoxFocused, leave no line, so a comparison of calls does not show that they were asked.
struct RecordingHost : lumide::project::ProjectPaneHost {
    bool PreTranslateFrameMessage(MSG*) override { return false; }
    bool TranslateFrameAccelerator(MSG* msg) override
    {
        // The key is written as its decimal code, so Enter gives "accelerator 13". The answer true
        // tells the pane that the frame took the key.
        calls.push_back("accelerator " + std::to_string(msg->wParam));
        return true;
    }
    void ActivateActiveViewFrame() override { calls.push_back("activate view"); }
    void ClearCurrentLayout() override { calls.push_back("clear layout"); }
    void RunFrameCommand(UINT id) override { calls.push_back("frame " + std::to_string(id)); }
    bool RouteToFrame(UINT id, int code, void*, void*) override
    {
        // Code 0 is the command itself (CN_COMMAND in MFC). Other codes, such as the update
        // queries, are answered true without a line, so they do not clutter the record.
        if (code == 0)
            calls.push_back("route frame " + std::to_string(id));
        return true;
    }
    void SetStatusText(const char* text) override { calls.push_back(std::string("status ") + text); }
    std::string TakeFindText() override { return findText; }
    bool IsFindBoxFocused() override { return findFocused; }
    void FocusFindBox() override { calls.push_back("focus find box"); }
    // The scope text is written out in both cases. An empty scope answers 0, any other text
    // answers 1.
    int GetFindScope(std::string* text) override
    {
        *text = scope;
        return scope.empty() ? 0 : 1;
    }
    void SetFilteredState(bool on) override { calls.push_back(on ? "filtered" : "unfiltered"); }
    // The comparison is by last name alone: with openFile "form.css", a path "/x/form.css" counts
    // as open whatever its folder.
    bool IsFileOpenInView(const char* path) override { return Named(path) == openFile; }
    bool HasSourceView(CTiFileItem*) override { return sourceViewOpen; }
    void OpenSourceView(CTiFileItem*) override { calls.push_back("source view"); }
    HWND OpenObjectListView(CTiFileItem*, int folder, CTiObject* object) override
    {
        calls.push_back("object list " + std::to_string(folder) + (object ? " object" : " none"));
        return objectListView;
    }
    bool QuickViewInOpenView(const char* path, HTREEITEM) override
    {
        // The line is recorded before the answer is worked out, so a file that is not open still
        // leaves its trace.
        calls.push_back("quick view open " + Named(path));
        return Named(path) == openFile;
    }
    void QuickViewWithoutWindow(HTREEITEM) override { calls.push_back("quick view windowless"); }
    lumide::project::OpenResult OpenView(const lumide::project::OpenRequest& request) override
    {
        // The line starts with the kind's name and grows by the parts of the request that are set;
        // an empty path or part, a zero folder type and a null object add nothing. A FormView
        // request for "/p/f.jfdl" with part "b" and an object reads "open FormView f.jfdl 'b'
        // object".
        std::string line = std::string("open ") + kKindNames[static_cast<int>(request.kind)];
        if (!request.path.empty())
            line += " " + Named(request.path);
        if (!request.part.empty())
            line += " '" + request.part + "'";
        if (request.folderType)
            line += " " + std::to_string(request.folderType);
        if (request.object)
            line += " object";
        calls.push_back(line);
        return openResult;
    }
    CTiObject* GetShownObject() override { return shown; }
    void ShowSelection(const lumide::project::SelectionShown& selection) override
    {
        calls.push_back(selection.object ? "show object" : "show none");
        // The selection is kept so that the next GetShownObject answers with what was shown last,
        // null included. The pointer is borrowed: the host never deletes it.
        shown = selection.object;
    }
    void SetStyleFolder(const char* path) override { calls.push_back(std::string("style folder ") + path); }
    void SetFollowingPanesReadOnly(int on) override { calls.push_back("read-only " + std::to_string(on)); }
    bool IsRuntimeSelected() override { return runtimeSelected; }
    std::string GetGeneratePath() override { return generatePath; }
    std::string MakeStartPath(const char* kind) override { return generatePath + "/" + kind; }
    int GetReportNumber() override { return reportNumber; }
    int reportNumber = 42;
    bool IsPopupMenuSuppressed() override { return popupSuppressed; }
    std::string GetSelectedScreen() override { return screen; }
    void RunQuickView(const std::vector<std::string>& args) override
    {
        std::string line = "quick view";
        for (const std::string& arg : args)
            line += " [" + arg + "]";
        calls.push_back(line);
    }
    void RunItemDialog(UINT id, HTREEITEM) override { calls.push_back("dialog " + std::to_string(id)); }
    void ForwardToFormView(UINT id, HTREEITEM) override { calls.push_back("form view " + std::to_string(id)); }
    HTREEITEM GetChosenApplication() override { return chosenApplication; }
    void ReloadProperties() override { calls.push_back("reload properties"); }
    HWND OpenGlobalDatasetView(CTiFileItem*, CTiObject* dataset) override
    {
        calls.push_back(std::string("global dataset view ") + (dataset ? dataset->GetName() : "none"));
        return datasetView;
    }
    // The assignment replaces whatever the caller's list held; it does not append.
    void CollectNonVisualClasses(std::vector<std::string>& out) override { out = classes; }
    int ChooseGlobalObjectClass(const std::vector<std::string>& offered) override
    {
        // Shares its first words with the line of OpenObjectListView, but ends at the number,
        // which here counts the offered classes. The other line goes on with " object" or " none".
        calls.push_back("object list " + std::to_string(offered.size()));
        return chosenClass;
    }
    HWND datasetView = nullptr;
    std::vector<std::string> classes;
    int chosenClass = -1;
    HTREEITEM chosenApplication = nullptr;
    std::string generatePath, screen;
    bool popupSuppressed = false;

    // A path without a slash is returned whole, because rfind then gives npos and npos + 1 wraps
    // to 0. A path that ends in a slash gives an empty name.
    static std::string Named(const std::string& path) { return path.substr(path.rfind('/') + 1); }
    // OpenView indexes this table with the number of the request's kind, so the names must stand
    // in the order of that enumeration. A new kind needs its name at the same position, or the
    // recorded lines name the wrong view.
    static constexpr const char* kKindNames[] = {
        "TypeDefinitionEditor", "GlobalDatasetView", "FormView", "FormDataset", "FormScript", "FormBinds",
        "FormObject", "ImagePane", "Database", "QueryPane", "ApplicationView", "FrameView", "ApplicationMenuView",
        "ObjectListView", "CssView", "ApplicationScript", "TextView", "TextViewClass", "File"};

    // Grows through the whole test, the opening in SetUp included, since the host never empties
    // it. A test that wants the lines of one step has to clear it first.
    std::vector<std::string> calls;
    std::string findText, scope, openFile;
    bool findFocused = false;
    bool sourceViewOpen = false;
    bool runtimeSelected = true;
    HWND objectListView = nullptr;
    lumide::project::OpenResult openResult = lumide::project::OpenResult::Opened;
    CTiObject* shown = nullptr;
};

// Derived suites get an open project in a live pane once SetUp has passed. They add their files by
// overriding PrepareProject and reach the model through Model(), which needs the pane and so must
// not be called before SetUp has made it.
class PaneScene : public ops_project_scene::OpsProjectScene {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs before the project opens: a suite's own files.
    virtual void PrepareProject() {}

    // The pane's model stands in for the scene's own.
    lumide::project::CBarProjectModel& Model() { return pane->GetModel(); }
    HTREEITEM FindItem(int type, const char* text = nullptr);
    void Select(HTREEITEM item);
    // A key-down through the pane's pre-translation, to the focus window:
    // whether it was consumed.
    bool Key(UINT key);

    // Members are destroyed in reverse order, so the pane goes before the host it was given and
    // the holder it was created in. Keep the pane declared after both.
    CWnd holder;
    RecordingHost host;
    std::unique_ptr<CBarProject> pane;
};

}  // namespace pane_scene
