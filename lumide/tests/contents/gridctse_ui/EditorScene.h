// What the grid contents editor dialog's tests share: the core tests'
// design-time engine and fixtures, the framework's control classes, a site
// that tells the dialog of the engine and the project, and a dialog opened
// without a modal loop (its start is the modal one's) on a formats text,
// which records the commands that reach it.
#pragma once

#include "tests/contents/gridctse/GridCtseScene.h"
#include "tests/TiBoxAnswer.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumide/contents/ui/gridctse/DlgEditGridCtse.h"
#include "lumide/formdesigner/canvas/ContentsEditors.h"
#include "lumide/resources/GridCtseResources.h"
#include "lumide/resources/IdeResources.h"

#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/AcceleratorTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lumsheet/EventInfo/Cy_GridEventInfos.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"

#include <memory>
#include <string>
#include <vector>

namespace gridctse_ui_test {

class TestSite : public lumide::contents::GridCtseEditorSite {
public:
    Cy_PlatformGlobal* DesignEngine() override { return engine; }
    bool HasProjectApplication() override { return application; }
    std::vector<std::string> FrameImageNames() override { return {"img::a.png", "img::b.png"}; }
    Cy_PlatformGlobal* engine = nullptr;
    bool application = true;
};

// The dialog, with every command that reaches it noted.
class RecordingEditor : public CDlgEditGridCtse {
public:
    using CDlgEditGridCtse::CDlgEditGridCtse;
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (lParam == 0)
            commands.push_back(LOWORD(wParam));
        return CDlgEditGridCtse::OnCommand(wParam, lParam);
    }
};

class EditorScene : public gridctse_test::GridCtseScene {
public:
    void SetUp() override
    {
        GridCtseScene::SetUp();
        plat::headless::ResetServices();
        LumRegisterControlClasses();
        lumide::RegisterIdeResources();
        TiBoxAnswer::ResetBoxes();
        // The main frame's table as the shell registers it: Ctrl+Z is Undo.
        static const ACCEL frameKeys[] = {{FVIRTKEY | FCONTROL, 'Z', 57643}};
        lummfc::RegisterAcceleratorTable(lummfc::GetApplicationModule(), 128, frameKeys, 1);
        site.engine = global;
    }

    void TearDown() override
    {
        if (editor && editor->GetSafeHwnd())
            editor->DestroyWindow();
        editor.reset();
        wizardharness::DestroyAllWindows();
        GridCtseScene::TearDown();
    }

    // The request as the form designer makes it from a grid's element.
    void Request(CDlgEditGridCtse& dialog, const std::string& text, bool readOnly)
    {
        lumide::formedits::ContentsEditorRequest request;
        request.formats = Element(text);
        request.readOnly = readOnly;
        dialog.TakeRequest(request, Cy_XString("/tmp/form.jfdl"));
    }

    // The editor started on the text, its window left open.
    HWND OpenEditor(const std::string& text, bool readOnly = false)
    {
        editor = std::make_unique<RecordingEditor>(nullptr, site);
        Request(*editor, text, readOnly);
        EXPECT_TRUE(editor->Create(lumide::kIdGridCtseDialog, nullptr));
        editor->ShowWindow(SW_SHOW);
        wizardharness::Pump();
        return editor->GetSafeHwnd();
    }

    CRect Rect(int id) { return wizardharness::ChildRect(editor->GetSafeHwnd(), id); }

    // A selection event of the design grid as its window sends it.
    LRESULT Select(UINT message, int row, int cell, int subRow = 0)
    {
        Cy_ObjectPtrT<Cy_GridSelectEventInfo> info(new Cy_GridSelectEventInfo());
        info->SetField(Cy_GridSelectEventInfo::kRow, Cy_Variant(row));
        info->SetField(Cy_GridSelectEventInfo::kCell, Cy_Variant(cell));
        info->SetField(Cy_GridSelectEventInfo::kSubrow, Cy_Variant(subRow));
        return editor->SendMessage(message, WPARAM(Editing().DesignGrid()), LPARAM(info.Get()));
    }

    lumide::contents::CGridCtseCore& Editing() { return editor->Core(); }

    // One selected area of the editor's grid (band code, sub rows and
    // design columns at both ends), as a press leaves it.
    void SetArea(int32_t band, int startSubRow, int startCol, int endSubRow, int endCol)
    {
        Cy_GridSelectState::Area area;
        area.startRow = area.endRow = band;
        area.startSubRow = startSubRow;
        area.endSubRow = endSubRow;
        area.startCol = startCol;
        area.endCol = endCol;
        Cy_DesignGrid& grid = *Editing().DesignGrid();
        grid.m_realAreas.assign(1, area);
        grid.m_areas.assign(1, area);
        grid.m_current.m_nRow = band;
        grid.m_current.m_nSubRow = endSubRow;
    }

    TestSite site;
    std::unique_ptr<RecordingEditor> editor;
};

}  // namespace gridctse_ui_test
