// Event handlers from the design page over the real form view: default
// events by component kind, generated names through nested containers,
// the stub's exact bytes and the caret in its body, a handler naming a
// missing function, a read-only form, a non-default layout, and the
// canvas menu's "Go to &Event Handler ..." entries.
#include "tests/formdesigner/script/ScriptViewScene.h"

#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/project/pane/PropertyPaneHost.h"
#include "lumide/resources/IdeResources.h"
#include "lumdesignkit/designsurface/Cy_PIDTypes.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"

#include <memory>

namespace event_handlers_test {

using namespace script_view_test;
using namespace lumide::formscript;

class EventHandlersFixture : public ScriptViewFixture {
protected:
    // The design form's double-click on the component of the dotted id, as
    // the canvas hears it.
    void DoubleClick(CFormDesignView& view, const char* dotted)
    {
        CTiObject* item = ItemOf(view, dotted);
        ASSERT_TRUE(item && item->GetObject()) << dotted;
        view.GetCanvasHost()->SendMessage(QDFORM_MSG_DBLCLKD, reinterpret_cast<WPARAM>(item->GetObject()), 0);
    }
    CFormDesignView* OpenAnswering(int answer)
    {
        CFormDesignView* view = OpenTreeView();
        if (view)
            view->SetAsker([this, answer](const FormMessage& message) {
                asked.push_back(message);
                return answer;
            });
        return view;
    }
    static std::string Script(CFormDesignView& view) { return view.ScriptEditor().GetTextUtf8(); }
};

TEST_F(EventHandlersFixture, DefaultEventByComponentKind)
{
    CFormDesignView* view = OpenTreeView();
    ASSERT_TRUE(view);
    const std::pair<const char*, const char*> rows[] = {
        {"MaskEdit00", "oneditclick"}, {"Combo00", "onitemchanged"}, {"Radio00", "onitemclick"},
        {"Menu00", "onmenuclick"},     {"Spin00", "onspin"},         {"GroupBox00", "onlbuttondown"},
        {"Static00", "onclick"},       {"Button00", "onclick"},
    };
    for (const auto& [id, event] : rows) {
        CTiObject* item = ItemOf(*view, id);
        ASSERT_TRUE(item && item->GetObject()) << id;
        EXPECT_STREQ(DefaultEventOf(item->GetObject()), event) << id;
    }
}

// A double-click names the handler after the dotted id, writes the
// attribute, appends the stub and puts the caret on its tab line.
TEST_F(EventHandlersFixture, DoubleClickCreatesTheHandlerStub)
{
    struct Row {
        const char* dotted;
        const char* handler;
    };
    const Row rows[] = {
        {"Button00", "Button00_onclick"},
        {"Div00.Button00", "Div00_Button00_onclick"},
        {"Div00.Tab00.Tabpage1.Button01", "Div00_Tab00_Tabpage1_Button01_onclick"},
    };
    CFormDesignView* view = OpenTreeView();
    ASSERT_TRUE(view);
    std::vector<Cy_XString> known;
    viewSites.addKnownFunction = [&known](const Cy_XString& name) { known.push_back(name); };
    for (const Row& row : rows) {
        const std::string before = Script(*view);
        DoubleClick(*view, row.dotted);
        EXPECT_EQ(std::string(ItemOf(*view, row.dotted)->GetAttrStr("onclick").GetString()), row.handler);
        const std::string stub = std::string("\r\nthis.") + row.handler +
                                 " = function(obj:Button, e:lumetra.ClickEventInfo)\r\n{\r\n\t\r\n}\r\n";
        EXPECT_EQ(Script(*view), before + stub) << row.dotted;
        EXPECT_EQ(view->GetCurrentPage(), kScript);
        CLumcodeedit& editor = view->ScriptEditor();
        EXPECT_EQ(editor.GetLine(editor.GetCaretLine()).ToUtf8(), "\t") << row.dotted;
        EXPECT_EQ(editor.GetCaretColumn(), 1);
        ASSERT_FALSE(known.empty());
        EXPECT_STREQ(known.back().GetString(), row.handler);
    }
    // Again on the first: the existing function is gone to, nothing added.
    const std::string kept = Script(*view);
    view->ShowPage(0);
    DoubleClick(*view, "Button00");
    EXPECT_EQ(Script(*view), kept);
    EXPECT_EQ(view->GetCurrentPage(), kScript);
    EXPECT_TRUE(asked.empty());
}

// A handler naming a missing function: 16521 asked; Yes appends a stub of
// that name (the attribute kept), No adds nothing.
TEST_F(EventHandlersFixture, MissingFunctionIsCreatedOnYes)
{
    for (int answer : {IDNO, IDYES}) {
        asked.clear();
        CFormDesignView* view = OpenAnswering(answer);
        ASSERT_TRUE(view);
        const std::string before = Script(*view);
        DoubleClick(*view, "Button02");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text.ToUtf8(), "Cannot find the 'missing' function. Do you want to create?");
        EXPECT_EQ(asked[0].stringId, kIdsCannotFindFunction);
        EXPECT_EQ(std::u16string(asked[0].caption), u"Confirm");
        EXPECT_EQ(asked[0].style, UINT(MB_YESNO | MB_ICONQUESTION));
        EXPECT_STREQ(ItemOf(*view, "Button02")->GetAttrStr("onclick").GetString(), "missing");
        if (answer == IDYES)
            EXPECT_EQ(Script(*view),
                      before + "\r\nthis.missing = function(obj:Button, e:lumetra.ClickEventInfo)\r\n{\r\n\t\r\n}\r\n");
        else
            EXPECT_EQ(Script(*view), before);
        view->DestroyWindow();
        views.pop_back();
    }
}

// Read-only: no attribute and no stub, no question; an existing handler
// is still found.
TEST_F(EventHandlersFixture, ReadOnlyFormOnlyFindsExistingHandlers)
{
    CFormDesignView* view = OpenAnswering(IDYES);
    ASSERT_TRUE(view);
    view->ScriptEditor().SetText(u"function f() { return 1; }\r\nthis.missing = function(obj, e)\r\n{\r\n\treturn 2;\r\n}\r\n");
    view->ModifyStatus(lumide::views::kViewReadOnly, 0);
    const std::string before = Script(*view);
    DoubleClick(*view, "Button00");
    DoubleClick(*view, "Button02");
    EXPECT_TRUE(ItemOf(*view, "Button00")->GetAttrStr("onclick").IsEmpty());
    EXPECT_EQ(Script(*view), before);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(view->GetCurrentPage(), kScript);
    EXPECT_EQ(view->ScriptEditor().GetLine(view->ScriptEditor().GetCaretLine()).ToUtf8(), "\treturn 2;");
}

// A layout other than the default shown: nothing at all.
TEST_F(EventHandlersFixture, NothingWhileANamedLayoutIsShown)
{
    CFormDesignView* view = OpenTreeView();
    ASSERT_TRUE(view);
    view->BeginSubLayoutEdit(ItemOf(*view, "Div00")->GetNode(), true, Cy_XString("phone"));
    ASSERT_TRUE(view->IsNonDefaultLayoutShown());
    const std::string before = Script(*view);
    DoubleClick(*view, "Button00");
    EXPECT_TRUE(ItemOf(*view, "Button00")->GetAttrStr("onclick").IsEmpty());
    EXPECT_EQ(Script(*view), before);
    view->EndSubLayoutEdit();
}

// The menu lists only events with a handler, in map order; entry n goes to
// the n-th of those; a missing function is told in the output pane.
TEST_F(EventHandlersFixture, GoToEventHandlerEntries)
{
    CFormDesignView* view = OpenTreeView();
    ASSERT_TRUE(view);
    CTiObject* button = ItemOf(*view, "Button02");
    ASSERT_TRUE(button->SetAttrStr("onkillfocus", "lost"));
    const std::vector<ComponentEvent> events = ListComponentEvents(button);
    ASSERT_GT(events.size(), 2u);
    const std::vector<std::string> entries = EventHandlerMenuEntries(events);
    std::vector<std::string> expected;
    for (const ComponentEvent& event : events)
        if (!event.handler.IsEmpty())
            expected.push_back(std::string(event.event.GetString()) + " : " + event.handler.GetString());
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(entries.size(), 2u);
    EXPECT_NE(std::find(entries.begin(), entries.end(), "onclick : missing"), entries.end());

    view->ShowPage(kScript);
    view->ScriptEditor().SetText(u"this.lost = function(obj, e)\r\n{\r\n\tvar a;\r\n}\r\n");
    view->ShowPage(0);
    CQDPIDFormBase* form = view->GetDesignForm();
    ASSERT_EQ(form->AddTracker(CYTRCK_COMPONENT, nullptr, button->GetObject(), 0), 1);
    (void)form->OnUpdateSelection();
    ASSERT_EQ(form->GetSelectedItems().GetAt(0), button);
    const int lost = entries[0] == "onkillfocus : lost" ? 0 : 1;
    EXPECT_TRUE(view->OnCmdMsg(kCmdFirstEventHandler + unsigned(lost), CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(view->GetCurrentPage(), kScript);
    EXPECT_EQ(view->ScriptEditor().GetLine(view->ScriptEditor().GetCaretLine()).ToUtf8(), "\tvar a;");
    EXPECT_TRUE(output.lines.empty());
    view->OnCmdMsg(kCmdFirstEventHandler + unsigned(1 - lost), CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(output.lines, std::vector<std::string>{"0:Fail to activate function : 'missing'"});
}

// The property pane over the real view: the view is the form design view
// it shows and answers where handlers are made.
struct ViewPropertyHost : lumide::project::PropertyPaneHost {
    lumide::project::PropertyViewKind GetViewKind(CWnd* shown) override
    {
        return shown == view ? lumide::project::PropertyViewKind::kFormDesign : lumide::project::PropertyViewKind::kOther;
    }
    Cy_FormBase* GetDesignForm(CWnd*) override { return view->GetDesignForm(); }
    lumide::project::EventScriptPlace FindEventScript(CTiObject*) override { return view->GetEventScriptPlace(); }
    void ShowScriptTab(CWnd*) override { view->ShowPage(kScript); }
    bool GetLayoutInUse(CWnd*, int& defaultLayout, _xmlNode*& layout) override
    {
        defaultLayout = 1;
        layout = nullptr;
        return true;
    }
    CFormDesignView* view = nullptr;
};

// A handler named in the property grid's event row is written, its stub
// created on the script page, the caret in its body.
TEST_F(EventHandlersFixture, PropertyRowCreatesTheStubOnTheScriptPage)
{
    CFormDesignView* view = OpenTreeView();
    ASSERT_TRUE(view);
    lumide::RegisterIdeResources();
    ViewPropertyHost host;
    host.view = view;
    auto pane = std::make_unique<CBarProperty>(nullptr);
    pane->SetHost(&host);
    ASSERT_TRUE(pane->Create(lumide::project::kBarPropertyDialogId, mainFrame));
    pane->SetView(view);
    CTiObject* button = ItemOf(*view, "Div00.Button00");
    pane->ShowTreeObject(view, button);
    CTiPropGrid& grid = pane->GetGrid();
    CTiPropGridItem* row = grid.AddChildItem(grid.GetCategoryItem(TI_CATEGORY_MISC, true), 1, CString(u"onclick"),
                                             CString(), CString(u"pressed"), nullptr);
    ASSERT_NE(row, nullptr);
    const std::string before = Script(*view);
    EXPECT_EQ(pane->EditEventHandler(row, 3), 1);
    EXPECT_STREQ(button->GetAttrStr("onclick").GetString(), "pressed");
    EXPECT_EQ(Script(*view), before + "\r\nthis.pressed = function(obj:Button, e:lumetra.ClickEventInfo)\r\n{\r\n\t\r\n}\r\n");
    EXPECT_EQ(view->GetCurrentPage(), kScript);
    EXPECT_EQ(view->ScriptEditor().GetLine(view->ScriptEditor().GetCaretLine()).ToUtf8(), "\t");
    pane->DestroyWindow();
}

}  // namespace event_handlers_test
