// Module files of the type definition's components and files opened from
// outside, over an opened scene project: a script component found by its
// resolved module without case and following its file to another service
// and out of every service (written relative to the type definition, the
// file rewritten), the module's file opened by the component's kind, and
// the files the IDE is asked to open.
#include "tests/project/ops/OpsProjectScene.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace module_files_test {

using namespace lumide::project;

class ModuleFiles : public ops_project_scene::OpsProjectScene {};

TEST_F(ModuleFiles, ScriptComponentFollowsItsFile)
{
    ASSERT_TRUE(Open());
    const std::string calc = folder + "/Lib/calc.js";
    std::string upper = folder + "/LIB/CALC.JS";
    _xmlNode* component = model.FindScriptComponent(upper.c_str());
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(AttributeOf(component, "id"), "calc");
    EXPECT_EQ(model.FindScriptComponent((folder + "/Base/f.jfdl").c_str()), nullptr);  // a composite

    struct Case {
        std::string to;
        std::string module;
    } cases[] = {
        {folder + "/Other/calc.js", "Other/calc.js"},  // out of every service: relative to td.xml
        {folder + "/Files/calc.js", "Files::calc.js"},
        {folder + "/Lib/calc.js", "Lib::calc.js"},
    };
    std::string from = calc;
    for (const Case& c : cases) {
        EXPECT_EQ(model.UpdateScriptModulePath(from.c_str(), c.to.c_str()), 1);
        const std::string written = Read(folder + "/td.xml");
        EXPECT_NE(written.find("module=\"" + c.module + "\""), std::string::npos) << written;
        EXPECT_EQ(model.FindScriptComponent(c.to.c_str()), component) << c.to;
        from = c.to;
    }
    EXPECT_EQ(engines->modified,
              (std::vector<std::string>{"calc Other/calc.js", "calc Files::calc.js", "calc Lib::calc.js"}));
    // The same path in another case changes nothing; an unknown one saves nothing.
    const std::string before = Read(folder + "/td.xml");
    EXPECT_EQ(model.UpdateScriptModulePath(calc.c_str(), upper.c_str()), 1);
    EXPECT_EQ(model.UpdateScriptModulePath((folder + "/x.js").c_str(), (folder + "/y.js").c_str()), 1);
    EXPECT_EQ(Read(folder + "/td.xml"), before);
    EXPECT_TRUE(Lines().empty());
}

// Moving a component's script between services from the tree (a file
// item of the service, moved as a script) carries its component's module;
// a copy leaves the component on the original.
TEST_F(ModuleFiles, MovedScriptCarriesItsComponent)
{
    ASSERT_TRUE(Open());
    auto& tree = model.GetTree();
    auto scriptOf = [&](const char* service) {
        HTREEITEM found = nullptr;
        for (HTREEITEM child = tree.GetChildItem(Find(kItemService, service)); child;
             child = tree.GetNextSiblingItem(child))
            if (std::string(tree.GetItemText(child).GetString()) == "calc")
                found = child;
        return found;
    };
    HTREEITEM files = Find(kItemService, "Files");
    ASSERT_NE(files, nullptr);
    ASSERT_NE(scriptOf("Lib"), nullptr);
    ASSERT_EQ(model.CopyFileItemToService(scriptOf("Lib"), files, kItemScript, false), 1);
    EXPECT_NE(Read(folder + "/td.xml").find("module=\"Lib::calc.js\""), std::string::npos);
    EXPECT_TRUE(engines->modified.empty());

    std::filesystem::remove(folder + "/Files/calc.js");
    ASSERT_EQ(model.CopyFileItemToService(scriptOf("Lib"), files, kItemScript, true), 1);
    EXPECT_FALSE(Exists(folder + "/Lib/calc.js"));
    EXPECT_EQ(Read(folder + "/Files/calc.js"), "function calc() {}\n");
    const std::string written = Read(folder + "/td.xml");
    EXPECT_NE(written.find("module=\"Files::calc.js\""), std::string::npos) << written;
    EXPECT_EQ(engines->modified, std::vector<std::string>{"calc Files::calc.js"});
    EXPECT_NE(model.FindScriptComponent((folder + "/Files/calc.js").c_str()), nullptr);
}

// Delete on a component's module file: 15538 first (Cancel keeps all);
// on OK the views close unasked, the file and its item go, and the type
// definition's editor opens, the component still registered.
TEST_F(ModuleFiles, ComponentModuleDeletedAfterItsQuestion)
{
    ASSERT_TRUE(Open());
    auto& tree = model.GetTree();
    auto moduleItem = [&] {
        for (HTREEITEM child = tree.GetChildItem(Find(kItemService, "Lib")); child;
             child = tree.GetNextSiblingItem(child))
            if (std::string(tree.GetItemText(child).GetString()) == "calc")
                return child;
        return static_cast<HTREEITEM>(nullptr);
    };
    ASSERT_NE(moduleItem(), nullptr);
    ASSERT_EQ(tree.GetItemType(moduleItem()), kItemScriptComponent);
    const std::string calc = folder + "/Lib/calc.js";
    TiBoxAnswer::AnswerBox(u"Cancel");
    EXPECT_EQ(model.DeleteItem(moduleItem()), 0);
    ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
    EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].text,
              u"Do you want to delete the file?\n[calc.js]This file is registered in the TypeDefinition.\n"
              u"If eliminates, moves toward the TypeDefinition editor.");
    EXPECT_TRUE(Exists(calc));
    ASSERT_NE(moduleItem(), nullptr);

    frame.modifiedFiles = {calc};
    frame.calls.clear();
    TiBoxAnswer::AnswerBox(u"OK");
    EXPECT_EQ(model.DeleteItem(moduleItem()), 1);
    EXPECT_FALSE(Exists(calc));
    EXPECT_EQ(moduleItem(), nullptr);
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"close views " + calc, "edit type definition"}));
    EXPECT_NE(Read(folder + "/td.xml").find("module=\"Lib::calc.js\""), std::string::npos);
}

TEST_F(ModuleFiles, ModuleOpenedByKind)
{
    ASSERT_TRUE(Open());
    HTREEITEM script = Find(kItemScriptComponent, "calc");
    HTREEITEM composite = Find(kItemCompositeComponent, "panel");
    HTREEITEM bare = Find(kItemScriptComponent, "bare");
    ASSERT_TRUE(script && composite && bare);
    frame.calls.clear();
    EXPECT_EQ(model.OpenModuleFile(script), 1);
    EXPECT_EQ(model.OpenModuleFile(composite), 1);
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"open script " + folder + "/Lib/calc.js", "open form"}));
    // Without module, or with its file gone: the line of 16633 and 0.
    EXPECT_EQ(model.OpenModuleFile(bare), 0);
    std::filesystem::remove(folder + "/Lib/calc.js");
    EXPECT_EQ(model.OpenModuleFile(script), 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"0 16633 This file is not exist : \"\"",
                                                 "0 16633 This file is not exist : \"" + folder +
                                                     "/Lib/calc.js\""}));
}

TEST_F(ModuleFiles, FilesOpenedFromOutside)
{
    ASSERT_TRUE(Open());
    Write("p/notes.md", "x");
    frame.calls.clear();
    struct Case {
        std::string path;
        const char16_t* answer;  // the 16586 question's button, or null
        std::vector<std::string> calls;
    } cases[] = {
        {folder + "/Base/f.jfdl", nullptr, {"open form"}},
        {folder + "/X.JADL", nullptr, {"open " + folder + "/X.JADL"}},
        {folder + "/other.jprj", nullptr, {"open " + folder + "/other.jprj"}},
        {folder + "/notes.md", u"&No", {}},
        {folder + "/notes.md", u"&Yes", {"open text txt " + folder + "/notes.md"}},
    };
    size_t boxes = 0;
    for (const Case& c : cases) {
        frame.calls.clear();
        if (c.answer)
            TiBoxAnswer::AnswerBox(c.answer);
        EXPECT_EQ(model.OpenFileInProject(c.path.c_str()), 1);
        EXPECT_EQ(frame.calls, c.calls) << c.path;
        boxes += c.answer ? 1 : 0;
        ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), boxes) << c.path;
    }
    EXPECT_EQ(TiBoxAnswer::BoxesShown().back().text,
              u"This file contains other project. Do you want to open this file as text editor?");
    EXPECT_EQ(TiBoxAnswer::BoxesShown().back().caption, u"Confirm");
}

} // namespace module_files_test

namespace module_files_test {

struct SourceFrame : ops_project_scene::SceneFrame {
    void GoToSource(const char* path, int type, const char* text, bool script) override
    {
        calls.push_back(std::string("source ") + std::to_string(type) + " " + text + (script ? " script " : " ") +
                        path);
    }
};

class ItemSource : public ops_project_scene::OpsProjectScene {
protected:
    void SetUp() override
    {
        OpsProjectScene::SetUp();
        model.SetFrame(&source);
    }
    SourceFrame source;
};

TEST_F(ItemSource, FileOfTheSelectedItemByItsType)
{
    Write("p/Lib/util.js", "function util() {}\n");
    ASSERT_TRUE(Open());
    auto& tree = model.GetTree();
    struct Case {
        HTREEITEM item;
        std::string call;  // "" for none
    } cases[] = {
        {Find(kItemScriptComponent, "calc"), "source 1 calc " + folder + "/td.xml"},
        {Find(kItemFunction, "util"), "source 47 util " + folder + "/Lib/util.js"},
        {Find(kItemFunction, "calc"), ""},  // under the component: no script file
        {Find(kItemForm), ""},
        {Find(kItemVariable, "count"), ""},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.item, nullptr) << c.call;
        source.calls.clear();
        tree.SelectItem(c.item);
        model.OnGoToItemSource();
        EXPECT_EQ(source.calls, c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call});
    }
}

} // namespace module_files_test
