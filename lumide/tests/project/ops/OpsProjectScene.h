// The scene of the project operations' tests: a small project written into
// the test's folder (a form service "Base" with a form and a style sheet,
// a script service "Lib" with a script component's file, a file service
// "Files", one application "a" with a style sheet) and opened with the
// real design-time engines; a recording frame that also keeps text views
// and closes of every view; the output lines as "kind id text".
#pragma once

#include "lumide/project/model/engines/DesignEngines.h"
#include "lumide/project/model/paths/CBarProjectModel.h"
#include "lumide/project/model/ports/ThemeManager.h"

#include "lumdesignmodel/project/CTiADLItem.h"
#include "tests/TiBoxAnswer.h"
#include "tests/project/doubles/RecordingPorts.h"
#include "tests/project/ops/OpsModelTest.h"
#include "platform/window/HeadlessScript.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ops_project_scene {

// The application's own load by the engines is left out: a second load by
// one process leaks the engine's type-definition context, and the tests
// reopen.
struct SceneEngines : lumide::project::DesignEngines {
    void SetupForApplication(const char*) override {}
    void ModifyComponent(const char* id, const char* module) override
    {
        modified.push_back(std::string(id) + " " + module);
    }
    std::vector<std::string> modified;
};

struct SceneFrame : project_doubles::RecordingFrame {
    bool OpenTextView(const char* path, const char* kind) override
    {
        calls.push_back(std::string("open text ") + kind + " " + path);
        return true;
    }
    void CloseAllViews() override
    {
        calls.push_back("close all views");
        openFiles.clear();
        modifiedFiles.clear();
    }
};

// A theme manager that lists the themes added by path, names them by
// their file name, renames them on disk and records the renames.
struct SceneThemes : lumide::project::ThemeManager {
    bool GetApplicationThemes(const char*, std::vector<Theme>&) override { return false; }
    std::vector<Theme> GetAllThemes() override
    {
        std::vector<Theme> out;
        for (const std::string& path : listed)
            out.push_back({std::filesystem::path(path).filename().string(), path});
        return out;
    }
    bool HasThemeName(const char*) override { return false; }
    bool HasPair(const char*, const char*) override { return false; }
    void RegisterTheme(const char*) override {}
    void AddPair(const char*, const char*) override {}
    bool IsRecentTheme(const char*) override { return false; }
    std::string GetThemeWorkFolder(const char*) override { return ""; }
    bool IsListed(const char* path) override { return std::find(listed.begin(), listed.end(), path) != listed.end(); }
    bool AddTheme(const char* path) override
    {
        listed.push_back(path);
        return true;
    }
    bool RemoveTheme(const char* path) override
    {
        if (!removes)
            return false;
        std::erase(listed, std::string(path));
        std::error_code error;
        return !deletesFiles || std::filesystem::remove(path, error);
    }
    bool RenameTheme(const char*, const char* from, const char* to) override
    {
        calls.push_back(std::string("rename ") + from + " " + to);
        std::error_code error;
        std::filesystem::rename(from, to, error);
        std::replace(listed.begin(), listed.end(), std::string(from), std::string(to));
        return !error;
    }
    std::string GetThemeName(const char*, const char* path) override
    {
        return std::filesystem::path(path).filename().string();
    }
    std::vector<std::string> listed, calls;
    bool removes = true;
    bool deletesFiles = false;
};

// A test path (ASCII) as the file dialogs take it.
inline std::u16string Wide(const std::string& ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

inline constexpr const char* kSceneTypedef =
    "<TypeDefinition version=\"1.1\"><Components>"
    "<Component id=\"calc\" classname=\"calc\" type=\"Script\" module=\"Lib::calc.js\"/>"
    "<Component id=\"panel\" classname=\"panel\" type=\"Composite\" module=\"Base::f.jfdl\"/>"
    "<Component id=\"bare\" classname=\"bare\" type=\"Script\"/>"
    "</Components><Services><Service prefixid=\"Base\" type=\"form\" url=\"./Base/\"/>"
    "<Service prefixid=\"Lib\" type=\"js\" url=\"./Lib/\"/>"
    "<Service prefixid=\"Files\" type=\"file\" url=\"./Files/\"/></Services></TypeDefinition>";

class OpsProjectScene : public ops_model_test::OpsModelTest {
protected:
    void SetUp() override
    {
        OpsModelTest::SetUp();
        TiBoxAnswer::ResetBoxes();
        plat::headless::ResetServices();
        folder = Path("p");
        for (const char* sub : {"Base", "Lib", "Files", "Other"})
            std::filesystem::create_directories(folder + "/" + sub);
        Write("p/p.jprj", "<Project active_adl=\"a\" version=\"1.3\"><ADL id=\"a\" url=\"a.jadl\"/>"
                          "<TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/></Project>");
        Write("p/td.xml", kSceneTypedef);
        Write("p/globals.xml", "<GlobalVariables><Variable id=\"count\"/></GlobalVariables>");
        Write("p/Base/f.jfdl", "<FDL version=\"1.5\"><TypeDefinition url=\"../td.xml\"/>"
                               "<GlobalVariables url=\"../globals.xml\"/><Form id=\"f\"><Layout/>"
                               "<Style url=\"Base::form.css\"/></Form></FDL>");
        Write("p/Base/form.css", "");
        Write("p/Lib/calc.js", "function calc() {}\n");
        Write("p/a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
                          "<Application id=\"a\" themeid=\"default.jtheme\"><Style url=\"Base::form.css\"/>"
                          "</Application></ADL>");
        model.SetFrame(&frame);
        model.SetDesignTools(engines.get());
    }
    void TearDown() override
    {
        model.CloseProject(false);
        engines.reset();
        plat::headless::ResetServices();
        OpsModelTest::TearDown();
    }

    // An application item by its id (its text gains " *" once modified).
    HTREEITEM FindApplication(const char* id) const
    {
        const auto& tree = model.GetTree();
        const std::string text = std::string("ADL '") + id + "'";
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextItem(item, FALSE))
            if (tree.GetItemType(item) == 21 && std::string(tree.GetItemText(item).GetString()).rfind(text, 0) == 0)
                return item;
        return nullptr;
    }

    std::unique_ptr<SceneEngines> engines = std::make_unique<SceneEngines>();
    SceneFrame frame;
};

} // namespace ops_project_scene
