// The script page's test scene: the form view's scene over a form with
// nested components of every default-event kind, an application with an
// engine object (the member list needs one), and the status, bookmark and
// breakpoint panes recorded.
#pragma once

#include "lumide/tests/bookmarks/BookmarkFixture.h"
#include "tests/formdesigner/view/FormViewScene.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumcodeedit/assist/MemberList.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumcodeedit/view/CodeEditRecords.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/base/IdeState.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/script/EventHandlers.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/views/base/ViewRules.h"
#include "lummfc/object/CCmdTarget.h"
#include "platform/window/Headless.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace script_view_test {

// The breakpoints pane as the view tells it: the lines (0-based) of each
// file, put on an editor as a form opens and taken back from its markers.
class RecordingBreakpoints : public lumide::ScriptBreakpoints {
public:
    void Store(const Cy_XString& path, std::vector<int> lines) { m_lines[path.GetString()] = std::move(lines); }
    void MarkBreakpoints(const Cy_XString& path, CLumcodeedit& editor) override
    {
        auto at = m_lines.find(path.GetString());
        if (at == m_lines.end() || !editor.GetSafeHwnd())
            return;
        for (int line : at->second)
            if (line >= 0 && line < editor.GetLineCount() && !editor.HasBreakpoint(line))
                editor.AddBreakpoint(line);
    }
    void UpdateContents(const Cy_XString& path, CLumcodeedit* editor) override
    {
        if (editor == nullptr || !editor->GetSafeHwnd())
            return;
        std::vector<int>& lines = m_lines[path.GetString()];
        lines.clear();
        for (int line = 0; line < editor->GetLineCount(); ++line)
            if (editor->HasBreakpoint(line))
                lines.push_back(line);
    }
    std::vector<int> Lines(const Cy_XString& path) const
    {
        auto at = m_lines.find(path.GetString());
        return at == m_lines.end() ? std::vector<int>() : at->second;
    }

private:
    std::map<std::string, std::vector<int>> m_lines;
};

using namespace form_design_view_test;

inline constexpr int kSource = 1;
inline constexpr int kScript = 2;

inline constexpr char kComponents[] =
    "    <Layout>\n"
    "      <Button id=\"Button00\" left=\"10\" top=\"10\" width=\"80\" height=\"30\" text=\"B\"/>\n"
    "      <Div id=\"Div00\" left=\"100\" top=\"10\" width=\"300\" height=\"250\"><Layout>\n"
    "        <Button id=\"Button00\" left=\"5\" top=\"5\" width=\"60\" height=\"20\" text=\"in\"/>\n"
    "        <Tab id=\"Tab00\" left=\"5\" top=\"40\" width=\"280\" height=\"180\"><Tabpages>\n"
    "          <Tabpage id=\"Tabpage1\"><Layout>\n"
    "            <Button id=\"Button01\" left=\"5\" top=\"5\" width=\"60\" height=\"20\"/>\n"
    "          </Layout></Tabpage></Tabpages></Tab>\n"
    "      </Layout></Div>\n"
    "      <MaskEdit id=\"MaskEdit00\" left=\"10\" top=\"50\" width=\"80\" height=\"20\"/>\n"
    "      <Combo id=\"Combo00\" left=\"10\" top=\"80\" width=\"80\" height=\"20\"/>\n"
    "      <Radio id=\"Radio00\" left=\"10\" top=\"110\" width=\"80\" height=\"20\"/>\n"
    "      <Menu id=\"Menu00\" left=\"10\" top=\"140\" width=\"80\" height=\"20\"/>\n"
    "      <Spin id=\"Spin00\" left=\"10\" top=\"170\" width=\"80\" height=\"20\"/>\n"
    "      <GroupBox id=\"GroupBox00\" left=\"10\" top=\"200\" width=\"80\" height=\"40\"/>\n"
    "      <Static id=\"Static00\" left=\"10\" top=\"250\" width=\"80\" height=\"20\" text=\"s\"/>\n"
    "      <Button id=\"Button02\" left=\"420\" top=\"10\" width=\"80\" height=\"30\" onclick=\"missing\"/>\n"
    "    </Layout>\n";

// The output pane: kind and text of each line.
class OutputRecorder : public lumide::IdeOutputLines {
public:
    void AddMessage(int kind, uint32_t, const Cy_XString& text) override
    {
        lines.push_back(std::to_string(kind) + ":" + (text.GetString() ? text.GetString() : ""));
    }
    std::vector<std::string> lines;
};

// The application item's engine object.
class ApplicationObject : public Cy_Object {};

class ScriptViewFixture : public FormViewFixture {
protected:
    std::string FormText() const override { return FormWith("FDL", "1.5", kComponents); }

    void SetUp() override
    {
        FormViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        application->SetObject(new ApplicationObject(), QD_ITEM_ADL);
        keptOutput = lumide::IdeState::Get().output;
        lumide::IdeState::Get().output = &output;
        // The form item in a project tree, as the project pane opens it,
        // so its components' items are found.
        model.emplace();
        formTree = model->GetTree().InsertItem("design.jfdl", 38, nullptr, 0, TVI_ROOT, TVI_LAST, 0);
        auto* opened = dynamic_cast<CTiFDLItem*>(model->GetTree().GetItemData(formTree));
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->Open(Cy_XString(formPath.c_str()), 127), 1);
        others.push_back(item);
        item = opened;
        host.fileItem = item.Get();
        frameSites.setStatusText = [this](int pane, const Cy_XString& text) {
            status[pane] = text.GetString() ? text.GetString() : "";
        };
        SceneViewSites& site = viewSites;
        site.bookmarkPane = [this] { return &bookmarks; };
        site.breakpointPane = [this] { return &breakpoints; };
    }

    void TearDown() override
    {
        // The views let go of the items before the tree that holds them.
        for (CFormDesignView* view : views)
            if (::IsWindow(view->GetSafeHwnd()))
                view->DestroyWindow();
        views.clear();
        model.reset();
        lumide::IdeState::Get().output = keptOutput;
        FormViewFixture::TearDown();
    }
    // A view of the fixture's form, opened, its tree of component items
    // bound to the design form.
    template <class View = CFormDesignView>
    View* OpenTreeView()
    {
        View* view = OpenView<View>();
        if (view && model->LoadFormTree(view->GetFDLItem(), formTree) != 1)
            return nullptr;
        return view;
    }

    // The user types text at the end of an editor.
    void TypeAtEnd(CLumcodeedit& editor, const std::u16string& text)
    {
        editor.SetFocus();
        editor.SetSel(editor.GetLength(), editor.GetLength());
        ASSERT_TRUE(plat::headless::Characters(text));
        wizardharness::PumpPreTranslated();
    }
    // An editor's notification of the code as it reaches the view.
    LRESULT Notify(CFormDesignView& view, CLumcodeedit& editor, UINT code, codeedit::CodeEditNotify* record = nullptr)
    {
        codeedit::CodeEditNotify own;
        codeedit::CodeEditNotify& notify = record ? *record : own;
        notify.hdr.hwndFrom = editor.GetSafeHwnd();
        notify.hdr.idFrom = UINT_PTR(editor.GetDlgCtrlID());
        notify.hdr.code = code;
        return view.SendMessage(WM_NOTIFY, WPARAM(notify.hdr.idFrom), reinterpret_cast<LPARAM>(&notify));
    }
    // The project object of a dotted id in the view's form.
    CTiObject* ItemOf(CFormDesignView& view, const char* dotted)
    {
        return view.GetFDLItem() ? view.GetFDLItem()->FindObjectItem(dotted) : nullptr;
    }

    std::optional<lumide::project::CBarProjectModel> model;
    HTREEITEM formTree = nullptr;
    std::map<int, std::string> status;
    OutputRecorder output;
    lumide::IdeOutputLines* keptOutput = nullptr;
    bookmark_test::BookmarkFixture bookmarkStore;
    CBarBookmark& bookmarks = bookmarkStore.pane;
    RecordingBreakpoints breakpoints;
};

}  // namespace script_view_test
