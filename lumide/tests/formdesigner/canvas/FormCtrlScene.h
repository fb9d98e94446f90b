// The design canvas host as a form view holds it: inside a plain test
// frame, its view a recorder, its frame's end answering the form object
// scene's engine, and a form item loaded (or not) through LoadForm.
#pragma once

#include "tests/ModelTestSupport.h"
#include "tests/formdesigner/canvas/CanvasSiteSlots.h"
#include "tests/formdesigner/designform/FormObjectScene.h"

#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lummfc/app/CAppProfile.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace FormCtrlSceneDetail {

// The view as the canvas sees it, recorded.
class RecordingView : public FormCtrlView {
public:
    bool IsFormDesignView() const override { return formView; }
    int GetToolboxCommand() const override { return command; }
    void SetToolboxCommand(int value) override { command = value; }
    void ShowZoom(int percent) override { zooms.push_back(percent); }
    CTiUndoItemList* GetDesignUndoList() override { return &undo; }
    Cy_XString GetServiceId() const override { return Cy_XString("Base"); }

    bool formView = true;
    int command = 21000;
    std::vector<int> zooms;
    CTiUndoItemList undo;
};

}  // namespace FormCtrlSceneDetail

class FormCtrlFixture : public model_test_support::ModelTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A canvas made in the frame, its view set; loaded when load is set.
    void MakeCanvas(bool load = true);
    // The text of the form file the canvas loads.
    virtual std::string FormText() const;
    // The form file opened as the project pane opens it.
    Cy_ObjectPtrT<CTiFDLItem> OpenFormItem(const std::string& text);
    // gridsize, dots, fitto, magnetic, ruler, guidelines, mousepos,
    // stepedit, border, undomax.
    static void SetDesignOptions(const std::array<int32_t, 10>& values);

    std::optional<model_test_support::ScopedDataHome> home;
    std::optional<FormObjectScene> scene;
    // The per-user store of the pane layout.
    CAppProfile profile;
    // The frame's answers to the canvases and views the scene makes.
    CanvasSiteSlots frameSites;
    CWnd frame;
    // The per-user store lies in the test's folder.
    std::optional<std::string> oldConfigHome;
    std::unique_ptr<CQDFormCtrl> canvas;
    Cy_ObjectPtrT<CTiFDLItem> item;
    std::string formPath;
    FormCtrlSceneDetail::RecordingView view;
};
