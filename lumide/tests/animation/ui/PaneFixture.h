// The animation pane over the fixture form, opened through the project
// tree: a host that records what the pane asks of the IDE (undo groups and
// points, output lines, the design surface) and the pane created shown.
#pragma once

#include "lumide/animation/core/AnimationHost.h"
#include "lumide/animation/ui/BarAnimation.h"

#include "tests/ModelTestSupport.h"
#include "tests/formdesigner/bindings/FormTreeViewScene.h"

#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "platform/window/WinMessages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace animation_pane_test {

using namespace form_tree_view_test;
using namespace lumide::animation;
using model_test_support::ModelTest;

// The overrides answer from public fields and record what they are asked, so a test sets a field
// first, drives the pane and reads the record afterwards. The object pointers are borrowed and
// start as null.
struct PaneHost : AnimationHost {
    CTiUndoItem undo;
    int stops = 0;
    int undoPoints = 0;
    bool components = false;
    Cy_PIDFormBase* surface = nullptr;
    // The active application and the install folder of a runtime preview.
    CTiObject* application = nullptr;
    std::string applicationPath, install;
    std::vector<std::string> output;
    struct Rename {
        std::string oldId, newId;
    };
    std::vector<Rename> renames;
    CTiUndoItem* UndoGroupOf(CTiObject*) override { return &undo; }
    // Counts up before returning, so the first point is 1 and no two points of one host share a
    // number.
    int MarkUndoPoint(CTiObject*) override { return ++undoPoints; }
    void StopPreview() override { ++stops; }
    Cy_PIDFormBase* DesignFormOf(CTiObject*) override { return surface; }
    bool TypeDefinitionHasComponents() override { return components; }
    CTiObject* ActiveApplicationItem() override { return application; }
    Cy_XString ActiveApplicationPath() override { return applicationPath.c_str(); }
    Cy_XString InstallFolder() override { return install.c_str(); }
    Cy_XString LibraryFolder() override { return "/lib/"; }
    void AddOutputLine(int, const Cy_XString& text) override { output.emplace_back(text.GetString()); }
    // The frame's guard, taking every message while set.
    int FilterInputWhileDatasetEditing(HWND, unsigned message) override
    {
        // Recorded before the flag is looked at, so guarded also lists the messages let through
        // while guarding is off.
        guarded.push_back(message);
        return guarding ? 1 : 0;
    }
    bool guarding = false;
    std::vector<unsigned> guarded;
    void UpdateGlobalItem(_xmlNode*, const char*, const char* oldId, const char* newId) override
    {
        renames.push_back({oldId, newId});
    }
};

class PaneFixture : public FormTreeViewFixture {
protected:
    std::string FormText() const override { return ModelTest::Fixture("animation/animations.jfdl"); }
    void SetUp() override
    {
        FormTreeViewFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function. Without this check
        // the form would be opened on a scene that is only partly built.
        if (HasFatalFailure())
            return;
        view = OpenThroughTree("animations");
        ASSERT_NE(view, nullptr);
        // Set before the pane is created, so DesignFormOf can already answer with the form during
        // Create.
        host.surface = view->GetDesignForm();
        pane.emplace(host, mainFrame);
        ASSERT_TRUE(pane->Create(CBarAnimation::IDD, mainFrame));
        pane->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The pane is empty when SetUp stopped early, and its window may already be gone. Both go
        // before the base TearDown, because the pane was created on mainFrame.
        if (pane && pane->GetSafeHwnd())
            pane->DestroyWindow();
        pane.reset();
        FormTreeViewFixture::TearDown();
    }
    CTiObject* Item(const char* id) { return view->GetFDLItem()->FindObjectItem(id); }
    LRESULT Select(std::initializer_list<CTiObject*> items)
    {
        // The list lives on the stack and only its address travels in WPARAM. SendMessage returns
        // after the handler has run, so the address holds that long; a posted message would find
        // the list gone.
        CTiObjectList list;
        for (CTiObject* item : items)
            (void)list.Add(item);
        return pane->SendMessage(CBarAnimation::kSelectionChanged, WPARAM(&list), 40);
    }
    // The one-based numbers of the visible groups, run together in order: indexes 0 and 2 visible
    // give "13", none visible gives an empty string.
    std::string Shown()
    {
        std::string groups;
        for (int i = 0; i < CBarAnimation::kGroupCount; ++i)
            if (pane->GroupAt(i)->IsVisible())
                groups += std::to_string(i + 1);
        return groups;
    }
    bool Enabled() const { return pane->GroupAt(CBarAnimation::kGroupCommon)->GetEnabled(); }

    CFormDesignView* view = nullptr;
    PaneHost host;
    // Filled in SetUp, since construction needs the main frame. Declared after host, so the pane
    // is destroyed before the host it was given.
    std::optional<CBarAnimation> pane;

    // The undo records added so far.
    int UndoCount() { return host.undo.Count(); }
};

}  // namespace animation_pane_test
