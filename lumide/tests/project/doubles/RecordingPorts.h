// Recording doubles of the project tree's neighbours: the design-time
// engines and the main frame. Every call is kept as one line of text, in
// order; the answers are set by the test.
#pragma once

#include "lumide/project/model/ports/DesignGlobalTools.h"
#include "lumide/project/model/ports/ProjectFrame.h"

#include "lumbase/object/Cy_Object.h"
#include "lumdesignmodel/project/CBasicCompList.h"

#include <string>
#include <vector>

namespace project_doubles {

// Stands in for the design-time engines and the main frame, so that project code can run without
// either. Calls that would act on them add a line of text to calls, while plain queries and the
// progress methods leave no line there. What a method returns comes from public fields, which a
// test sets before the code under test runs. The two structs keep separate lists, so the order of
// calls is known only within one of them.
struct RecordingDesignTools : lumide::project::DesignGlobalTools {
    void AddGlobalItem(_xmlNode*, const char* elementName, const char* itemName) override
    {
        calls.push_back(std::string("AddGlobalItem ") + elementName + " " + itemName);
    }
    int AddComponent(_xmlNode*) override
    {
        calls.push_back("AddComponent");
        return addComponentResult;
    }
    // A plain object for the types listed in makesObjectsFor.
    Cy_ObjectPtr CreateItemObject(int type, _xmlNode*, Cy_Object* parent) override
    {
        // Recorded before the type is looked up, so a request that ends in a null object is seen
        // as well. The parent shows only as present or absent.
        calls.push_back("CreateItemObject " + std::to_string(type) + (parent ? " with parent" : ""));
        for (int t : makesObjectsFor)
            if (t == type)
                return Cy_ObjectPtr(new Cy_Object);
        return Cy_ObjectPtr();
    }
    void SetupForApplication(const char* adlPath) override { calls.push_back(std::string("setup ") + adlPath); }
    Cy_PlatformGlobal* GetPlatformGlobal(const char*, bool) override { return nullptr; }
    void ReleaseEngines() override { calls.push_back("release engines"); }
    std::vector<std::string> calls;
    int addComponentResult = 0;
    // Empty unless a test fills it, and then no type gets an object.
    std::vector<int> makesObjectsFor;
};

// Starts out as a frame where saving and opening succeed and no file is open or modified; a test
// changes only the fields its case needs.
struct RecordingFrame : lumide::project::ProjectFrame {
    void SetStatusText(const char* text) override { calls.push_back(std::string("status ") + text); }
    // Progress is kept apart from the calls: the amount of every step in
    // order, and their sum.
    void ShowProgress(bool show) override { progressShown = show; }
    void SetProgressStep(int step) override { progressStep = step; }
    // Adds the amount set last, which stays in force until it is set again: an amount of 5 and two
    // steps give steps {5, 5} and a sum of 10. A step before any amount is set counts as 0.
    void StepProgress() override
    {
        steps.push_back(progressStep);
        progressSum += progressStep;
    }
    _xmlNode* FindComponentInfo(const char*) override { return nullptr; }
    int GetToolboxImage(const _BASIC_COMP_INFO_& entry) override
    {
        calls.push_back(std::string("image ") + entry.id.GetString());
        return toolboxImage;
    }
    // Compares the path as exact text, so a test must list it spelled just as the code under test
    // passes it.
    bool IsFileOpenInView(const char* path) override
    {
        for (const std::string& open : openFiles)
            if (open == path)
                return true;
        return false;
    }
    // Looks only at modifiedFiles; a file listed there counts as modified even if openFiles lacks
    // it.
    bool IsViewModified(const char* path) override
    {
        for (const std::string& file : modifiedFiles)
            if (file == path)
                return true;
        return false;
    }
    // Does not take the path out of modifiedFiles, so the view still counts as modified until
    // CloseViews is called or the test changes the list.
    bool SaveViewDocument(const char* path) override
    {
        calls.push_back(std::string("save view ") + path);
        return savesViews;
    }
    // Removes the path from both lists, so a later query sees the file as neither open nor
    // modified. A path that is not listed changes nothing but is still recorded.
    void CloseViews(const char* path) override
    {
        calls.push_back(std::string("close views ") + path);
        std::erase(openFiles, std::string(path));
        std::erase(modifiedFiles, std::string(path));
    }
    void OpenFile(const char* path) override { calls.push_back(std::string("open ") + path); }
    // The paths follow in the order given, one blank before each: "a" and "b" give "save all a b",
    // and an empty list gives just "save all".
    bool AskSaveAll(const std::vector<std::string>& paths) override
    {
        std::string line = "save all";
        for (const std::string& path : paths)
            line += " " + path;
        calls.push_back(line);
        return saveAllAnswer;
    }
    int SaveModified() override
    {
        calls.push_back("save modified");
        return saveModifiedAnswer;
    }
    void RebuildToolbox() override { calls.push_back("rebuild toolbox"); }
    bool OpenScriptView(const char* path, HTREEITEM) override
    {
        calls.push_back(std::string("open script ") + path);
        return opens;
    }
    bool OpenFormItem(HTREEITEM) override
    {
        calls.push_back("open form");
        return opens;
    }
    void RefreshLaunchToolbar() override { calls.push_back("refresh launch toolbar"); }
    void EditTypeDefinition(HTREEITEM) override { calls.push_back("edit type definition"); }
    void ApplyApplicationTheme() override { calls.push_back("apply theme"); }
    void GenerateApplication(const char* adlPath) override { calls.push_back(std::string("generate ") + adlPath); }
    void SetTitle(const char* title) override
    {
        // The parameter hides the member of the same name, so this-> is needed to store the title.
        this->title = title;
        calls.push_back(std::string("title ") + title);
    }
    void OnProjectOpened(const char* path) override { calls.push_back(std::string("opened ") + path); }
    void OnProjectClosing(bool reopening) override { calls.push_back(reopening ? "closing, reopening" : "closing"); }
    void OnProjectClosed(bool reopening) override { calls.push_back(reopening ? "closed, reopening" : "closed"); }
    std::vector<std::string> calls;
    std::vector<int> steps;
    long long progressSum = 0;
    int progressStep = 0;
    bool progressShown = false;
    std::string title;
    std::vector<std::string> openFiles;      // the files the test declares open in views
    std::vector<std::string> modifiedFiles;  // and those of them with unsaved changes
    bool savesViews = true;
    bool saveAllAnswer = true;
    int saveModifiedAnswer = 1;
    int toolboxImage = -1;
    // Shared by OpenScriptView and OpenFormItem, so a test cannot let one succeed and the other
    // fail at the same time.
    bool opens = true;
};

} // namespace project_doubles
