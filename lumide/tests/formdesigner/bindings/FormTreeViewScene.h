// Form views over forms opened through the project tree, as the project
// pane opens them, so that their components and invisible objects have
// project items to be edited through, to come and go with; and the engine
// given the grid and chart classes beside the widgets.
#pragma once

#include "tests/formdesigner/view/FormViewScene.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "platform/module/Module.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace form_tree_view_test {

using namespace form_design_view_test;

class FormTreeViewFixture : public FormViewFixture {
protected:
    void SetUp() override
    {
        FormViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        for (const char* name : {"lumsheet", "lumplot"})
            if (plat::ModuleHandle module = plat::LoadModule(name)) {
                modules.push_back(module);
                (void)scene->Global()->RegisterModuleClasses(module);
            }
        model.emplace();
        frameSites.addProjectItem = [this](const char* text, _xmlNode* element, int type, HTREEITEM folder) {
            return model->AddFileItem(text, element, type, folder);
        };
        frameSites.deleteProjectItem = [this](HTREEITEM gone) { (void)model->GetTree().DeleteItem(gone); };
    }
    void TearDown() override
    {
        for (CFormDesignView* open : views)
            if (::IsWindow(open->GetSafeHwnd()))
                open->DestroyWindow();
        views.clear();
        host.items.clear();
        others.clear();
        model.reset();
        FormViewFixture::TearDown();
        for (plat::ModuleHandle module : modules)
            plat::FreeModule(module);
        modules.clear();
    }
    // A view of a form file of the text (the fixture's when empty), opened
    // through a tree item of its own; null when it did not open.
    template <class View = CFormDesignView>
    View* OpenThroughTree(const char* name, const std::string& text = std::string())
    {
        const std::string path = Path((std::string(name) + ".jfdl").c_str());
        std::ofstream(path, std::ios::binary) << (text.empty() ? FormText() : text);
        lumide::project::CQDFilterTreeModel& tree = model->GetTree();
        HTREEITEM formTree = tree.InsertItem((std::string(name) + ".jfdl").c_str(), 38, nullptr, 0, TVI_ROOT, TVI_LAST, 0);
        auto* opened = dynamic_cast<CTiFDLItem*>(tree.GetItemData(formTree));
        if (!opened || opened->Open(Cy_XString(path.c_str()), 127) != 1)
            return nullptr;
        host.items[formTree] = opened;
        View* made = MakeView<View>();
        if (!made || made->OpenItem(formTree) != 1 || model->LoadFormTree(opened, formTree) != 1)
            return nullptr;
        return made;
    }

    std::optional<lumide::project::CBarProjectModel> model;
    std::vector<plat::ModuleHandle> modules;
};

}  // namespace form_tree_view_test
