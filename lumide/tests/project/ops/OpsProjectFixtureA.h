// The project the pane operations' tests work on, written afresh in the
// test's folder and opened with the real design-time engines (the
// application's own load left out, as the open tests do): a type
// definition with a form service "Base" and a script service "Lib", global
// variables with a dataset and an image, two applications ("a" active,
// with a MainFrame, a screen and a theme folder; "b"), a form with a
// component, a bind and a style sheet, a second form and a script. A
// recording generate queue stands in for the generate manager, recording
// panes for the panes that follow the tree's objects. Two more services,
// "Other" (forms) and "Tools" (scripts), start empty.
#pragma once

#include "lumide/project/model/engines/DesignEngines.h"
#include "lumide/project/model/paths/CBarProjectModel.h"
#include "lumide/project/model/ports/GenerateQueue.h"
#include "lumide/project/model/ports/ObjectPanes.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "tests/TiBoxAnswer.h"
#include "tests/project/doubles/RecordingPorts.h"
#include "tests/project/ops/OpsModelTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ops_fixture_a {

// Targets and the generate call go into one list, so a test can check that generation came after
// the targets it should cover. A target is kept as "path kind withScreens" with its path whole,
// unlike the panes below, which cut paths to the file name.
struct RecordingQueue : lumide::project::GenerateQueue {
    bool IsGenerateOnSave() override { return generateOnSave; }
    void AddPendingTarget(const char* path, int kind, int withScreens) override
    {
        queued.push_back(std::string(path) + " " + std::to_string(kind) + " " + std::to_string(withScreens));
    }
    void GeneratePendingTargets() override { queued.push_back("generate"); }
    // The answer to IsGenerateOnSave; a test clears it to run with generation on save turned off.
    bool generateOnSave = true;
    std::vector<std::string> queued;
};

// Notifications append one line in the order they arrive, and tests compare the whole list, so an
// extra, missing or reordered call fails them. The two queries, GetShownObject and
// IsTitleTextShown, answer from fields and leave no line.
struct RecordingPanes : lumide::project::ObjectPanes {
    CTiObject* GetShownObject() override { return shown; }
    void ClearProperties() override { calls.push_back("clear"); }
    void ReloadProperties() override { calls.push_back("reload"); }
    void ShowSelectedItem(HTREEITEM) override { calls.push_back("show"); }
    // The object itself is not recorded. A changed screen of p/a.jadl, for example, leaves "view
    // a.jadl 89 3 -1": owner's file, view kind, change, position.
    int TellView(const char* ownerPath, int viewKind, int change, CTiObject*, int position) override
    {
        const std::string path = ownerPath;
        calls.push_back("view " + path.substr(path.rfind('/') + 1) + " " + std::to_string(viewKind) + " " +
                        std::to_string(change) + " " + std::to_string(position));
        // An arbitrary non-zero result, so a test can tell that OnObjectChanged passed the view's
        // answer on (7) from the case where no view was told (0).
        return 7;
    }
    void MoveViews(const char* oldPath, const char* newPath) override
    {
        calls.push_back(std::string("move ") + Name(oldPath) + " " + Name(newPath));
    }
    void SaveViewAs(const char* path) override { calls.push_back(std::string("save as ") + Name(path)); }
    bool RenameInSourceControl(const char* oldPath, const char* newPath) override
    {
        calls.push_back(std::string("source control ") + Name(oldPath) + " " + Name(newPath));
        return true;
    }
    void DeleteInSourceControl(const char* path) override { calls.push_back(std::string("delete ") + Name(path)); }
    bool IsTitleTextShown() override { return titleText; }
    void RefillScreenList() override { calls.push_back("screens"); }
    void NotifyPropertyPane(int code, CTiObject*) override { calls.push_back("grid " + std::to_string(code)); }
    void ShowInImagePane(CTiObject*) override { calls.push_back("image pane"); }
    bool ReloadScriptView(const char* path) override
    {
        calls.push_back(std::string("script ") + Name(path));
        return true;
    }
    // Keeps expectations free of the test's own folder: "/x/p/Base/f.jfdl" becomes "f.jfdl".
    // Without a slash rfind gives npos, npos + 1 wraps to 0 and the whole string is kept.
    static std::string Name(const std::string& path) { return path.substr(path.rfind('/') + 1); }
    // Set by a test to an object of the open tree and not owned here; null means that nothing is
    // shown.
    CTiObject* shown = nullptr;
    // When true, form items show their title after the name, as in "h - T" for form h with
    // titletext "T".
    bool titleText = false;
    std::vector<std::string> calls;
};

struct OpsEngines : lumide::project::DesignEngines {
    void SetupForApplication(const char*) override {}
};

// The urls climb one level because the forms lie in a service folder below td.xml and globals.xml.
// The extra markup lands inside Form, after Layout, and goes in unescaped, so it must be
// well-formed.
inline std::string FormText(const char* id, const char* extra = "")
{
    return std::string("<FDL version=\"1.5\"><TypeDefinition url=\"../td.xml\"/><GlobalVariables "
                       "url=\"../globals.xml\"/><Form id=\"") + id + "\"><Layout><Button id=\"btn\"/></Layout>" +
           extra + "</Form></FDL>";
}

class OpsProject : public ops_model_test::OpsModelTest {
protected:
    // Writes the files and connects the ports but does not open the project, so a derived fixture
    // can still replace files before it calls Open().
    void SetUp() override
    {
        OpsModelTest::SetUp();
        // The boxes are kept statically, outside the fixture, so those of an earlier test would
        // otherwise count in this one.
        TiBoxAnswer::ResetBoxes();
        folder = Path("p");
        std::filesystem::create_directories(folder + "/Base");
        for (const char* sub : {"Lib", "Other", "Tools"})
            std::filesystem::create_directories(folder + "/" + sub);
        Write("p/p.jprj", "<Project active_adl=\"a\" version=\"1.3\"><ADL id=\"a\" url=\"a.jadl\"/>"
                          "<ADL id=\"b\" url=\"b.jadl\"/><TypeDefinition url=\"td.xml\"/>"
                          "<GlobalVariables url=\"globals.xml\"/></Project>");
        // The prefixes declared here are what the other files' references go through:
        // "Base::logo.png" is p/Base/logo.png.
        Write("p/td.xml", "<TypeDefinition version=\"1.1\"><Components>"
                          "<Component id=\"Button\" classname=\"Button\" type=\"BIN\" module=\"lumwidgets\"/>"
                          "</Components><Services><Service prefixid=\"Base\" type=\"form\" url=\"./Base/\"/>"
                          "<Service prefixid=\"Lib\" type=\"js\" url=\"./Lib/\"/>"
                          "<Service prefixid=\"Other\" type=\"form\" url=\"./Other/\"/>"
                          "<Service prefixid=\"Tools\" type=\"js\" url=\"./Tools/\"/></Services></TypeDefinition>");
        // The dataset and the image are each alone in their group, so removing one also takes its
        // folder out of the tree.
        Write("p/globals.xml", "<GlobalVariables><Dataset id=\"ds\"><ColumnInfo><Column id=\"c\"/></ColumnInfo>"
                               "</Dataset><Images><Image id=\"logo\" url=\"Base::logo.png\"/></Images>"
                               "</GlobalVariables>");
        Write("p/a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables "
                          "url=\"globals.xml\"/><Application id=\"a\"><Layout><MainFrame id=\"MainFrame\">"
                          "<ChildFrame id=\"c0\" formurl=\"Base::f.jfdl\"/></MainFrame></Layout><ScreenInfo>"
                          "<Screen name=\"desk\"/></ScreenInfo></Application></ADL>");
        Write("p/b.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables "
                          "url=\"globals.xml\"/><Application id=\"b\"/></ADL>");
        // The bind names btn from FormText's layout and ds from globals.xml; change those ids
        // together.
        Write("p/Base/f.jfdl", FormText("f", "<Bind><BindItem id=\"b0\" compid=\"btn\" propid=\"text\" "
                                             "datasetid=\"ds\"/></Bind><Style url=\"Base::f.css\"/>"));
        Write("p/Base/g.jfdl", FormText("g"));
        Write("p/Base/f.css", "Button { color: #000000; }");
        // Just three letters of text, not a real picture: the file only has to exist.
        Write("p/Base/logo.png", "png");
        Write("p/Lib/s.js", "function one() {}\n");
        model.SetFrame(&frame);
        model.SetDesignTools(engines.get());
        model.SetGenerateQueue(&queue);
        model.SetObjectPanes(&panes);
    }
    void TearDown() override
    {
        // The model belongs to the base class and outlives the ports declared below, so the
        // project is closed while they and the engines still exist.
        model.CloseProject(false);
        engines.reset();
        OpsModelTest::TearDown();
    }
    // Null for a null item and for one whose data is not a file item, so the result of Find can be
    // passed straight in.
    CTiFileItem* FileOf(HTREEITEM item) const
    {
        return item ? dynamic_cast<CTiFileItem*>(model.GetTree().GetItemData(item)) : nullptr;
    }
    // The names in a folder of the project, sorted.
    std::vector<std::string> Files(const std::string& sub) const
    {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(folder + "/" + sub))
            out.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so comparing lists needs the sort.
        std::sort(out.begin(), out.end());
        return out;
    }

    std::unique_ptr<OpsEngines> engines = std::make_unique<OpsEngines>();
    project_doubles::RecordingFrame frame;
    RecordingQueue queue;
    RecordingPanes panes;
};

} // namespace ops_fixture_a
