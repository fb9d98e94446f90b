// The form view scene with the form item opened as the project pane opens
// it: the item in a project tree of its own, with the tree of its objects
// and bind items, the canvas host's project-item hooks on that tree, and
// one view open on it. Edits run through Run save the document before
// (B0), after (B1), after Undo and after Redo.
#pragma once

#include "tests/formdesigner/view/FormViewScene.h"

#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/project/model/CBarProjectModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace form_design_view_test {

class FormViewTreeFixture : public FormViewFixture {
protected:
    void SetUp() override
    {
        FormViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        PrepareEngine();
        if (HasFatalFailure())
            return;
        HTREEITEM formTree = nullptr;
        CTiFDLItem* opened = OpenInProjectModel("design.jfdl", formPath, &formTree);
        ASSERT_NE(opened, nullptr);
        view = OpenView();
        ASSERT_NE(view, nullptr);
        canvas = view->GetCanvasHost();
        ASSERT_NE(canvas, nullptr);
        form = canvas->GetDesignForm();
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(model->LoadFormTree(opened, formTree), 1);
    }
    void TearDown() override
    {
        // The views let their items go before the tree that owns them.
        for (CFormDesignView* open : views)
            if (::IsWindow(open->GetSafeHwnd()))
                open->DestroyWindow();
        views.clear();
        item = nullptr;
        others.clear();
        model.reset();
        ReleaseEngine();
        FormViewFixture::TearDown();
    }
    // What a scene tells the design engine before the form opens, and
    // takes back after the views are gone.
    virtual void PrepareEngine() {}
    virtual void ReleaseEngine() {}

    // The edit's B0, B1, Undo and Redo texts.
    struct Texts {
        std::string b0, b1, undone, redone;
    };
    Texts Run(const std::function<void()>& edit)
    {
        Texts texts;
        texts.b0 = DocumentText(*view);
        edit();
        texts.b1 = DocumentText(*view);
        EXPECT_EQ(view->Undo(), 1);
        texts.undone = DocumentText(*view);
        EXPECT_EQ(view->Redo(), 1);
        texts.redone = DocumentText(*view);
        return texts;
    }

    CFormDesignView* view = nullptr;
    CQDFormCtrl* canvas = nullptr;
    CQDPIDFormBase* form = nullptr;
};

}  // namespace form_design_view_test
