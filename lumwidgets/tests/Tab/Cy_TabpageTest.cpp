// Tests of the tab page: its url waits for the Tab's leave, the same url
// does nothing, urls of forms the page sits in are refused (also through
// pages that name each other), the before-close veto, the deferred load,
// activation passed to the components and the strip's focus mark.
#include "lumwidgets/Tab/Cy_Tabpage.h"

#include "tests/Tab/TabFormScene.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Tab/Cy_Tab.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObjectList.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lum_tab_form_test;

namespace {

class TabpageTest : public TabFormScene {};

TEST_F(TabpageTest, AUrlWaitsForTheTabAndTheSameUrlDoesNothing)
{
    const std::string one = WriteButtonForm("one.xfdl", "inOne");
    const std::string two = WriteButtonForm("two.xfdl", "inTwo");
    MakeTab("<Tab id=\"t\"><Tabpages><Tabpage id=\"a\"/></Tabpages></Tab>");

    // Made but not created: the url is only recorded.
    const Cy_ObjectPtrT<Cy_Tabpage> early = tab->CreateTabpage(0);
    ASSERT_TRUE(early);
    EXPECT_EQ(Set(early.Get(), "url", one), 0);
    EXPECT_EQ(Text(early.Get(), "url"), one);
    EXPECT_EQ(early->IsUrlLoaded(), 0);

    // A page the Tab has not shown yet takes the url but loads nothing.
    ASSERT_EQ(CallResult("insertTabpage", {Cy_Variant(Cy_XString("b"))}), 1);
    ASSERT_EQ(tab->SelectTab(0), 0);
    Cy_Tabpage* page = Page(1);
    page->SetLoadPermitted(0);
    (void)page->set_async(Cy_Variant(int32_t(0)));
    EXPECT_EQ(Set(page, "url", one), 0);
    EXPECT_EQ(page->IsUrlLoaded(), 0);
    ASSERT_EQ(tab->SelectTab(1), 0);
    EXPECT_EQ(page->IsUrlLoaded(), 1);
    Cy_Button* shown = Get<Cy_Button>("inOne", page);
    ASSERT_NE(shown, nullptr);

    // The same url again: no close events, the same contents.
    int closes = 0;
    int answer = 1;
    OnForm(page, "onbeforeclose", [&closes, &answer](Cy_Object*) { return ++closes, answer; });
    EXPECT_EQ(Set(page, "url", one), 0);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(Get<Cy_Button>("inOne", page), shown);

    // A before-close handler that answers false keeps the form and the url.
    answer = 0;
    (void)Set(page, "url", two);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Text(page, "url"), one);
    EXPECT_EQ(Get<Cy_Button>("inOne", page), shown);
    answer = 1;
    EXPECT_EQ(Set(page, "url", two), 0);
    EXPECT_NE(Get<Cy_Button>("inTwo", page), nullptr);
}

TEST_F(TabpageTest, InlineContentsReloadOnTheSameEmptyUrl)
{
    MakeTab("<Tab id=\"t\"><Tabpages><Tabpage id=\"a\"><Layout><Button id=\"inA\" width=\"40\" height=\"20\"/>"
            "</Layout></Tabpage></Tabpages></Tab>");
    Cy_Tabpage* page = Page(0);
    ASSERT_EQ(page->GetComponentObjectCount(), 1);
    (void)page->set_async(Cy_Variant(int32_t(0)));
    EXPECT_EQ(Set(page, "url", ""), 0);
    EXPECT_EQ(page->GetComponentObjectCount(), 0);
    EXPECT_NE(page->GetComponentCanvas(), nullptr);
}

TEST_F(TabpageTest, TheFormAroundThePageIsRefused)
{
    MakeTab("<Tab id=\"t\"><Tabpages><Tabpage id=\"a\"/></Tabpages></Tab>");
    const std::string kept = WriteButtonForm("kept.xfdl", "inKept");
    Cy_Tabpage* page = Page(0);
    (void)page->set_async(Cy_Variant(int32_t(0)));
    ASSERT_EQ(Set(page, "url", kept), 0);
    ASSERT_EQ(page->IsUrlLoaded(), 1);
    // The main form's own address, in another case.
    EXPECT_EQ(Set(page, "url", "HTTP://HOST/app/FORMS.xfdl"), -1);
    EXPECT_EQ(Text(page, "url"), kept);
    EXPECT_NE(Get<Cy_Button>("inKept", page), nullptr);
}

// A page's form holds a Tab whose page names the first form again: the
// inner page stays empty instead of nesting without end.
TEST_F(TabpageTest, PagesThatNameEachOtherStop)
{
    const std::string a = "file://" + (m_dir / "a.xfdl").string();
    WriteForm("a.xfdl", "<Tab id=\"inner\" width=\"200\" height=\"100\"><Tabpages><Tabpage id=\"back\" url=\"" + a +
                            "\"/></Tabpages></Tab>");
    MakeTab("<Tab id=\"t\"><Tabpages><Tabpage id=\"p\" url=\"" + a + "\"/></Tabpages></Tab>");
    Cy_Tabpage* page = Page(0);
    ASSERT_EQ(page->IsUrlLoaded(), 1);
    auto* inner = Get<Cy_Tab>("inner", page);
    ASSERT_NE(inner, nullptr);
    Cy_Tabpage* back = inner->TabpageAt(0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->IsLoadPermitted(), 1);
    EXPECT_EQ(back->IsUrlLoaded(), 0);
    EXPECT_EQ(back->GetComponentObjectCount(), 0);
}

TEST_F(TabpageTest, ADeferredLoadWaitsForTheMessage)
{
    const std::string later = WriteButtonForm("later.xfdl", "inLater");
    MakeTab("<Tab id=\"t\"><Tabpages><Tabpage id=\"a\"><Layout><Button id=\"inA\" width=\"40\" height=\"20\"/>"
            "</Layout></Tabpage></Tabpages></Tab>");
    Cy_Tabpage* page = Page(0);
    EXPECT_EQ(page->IsAsync(), 1);
    EXPECT_EQ(Set(page, "url", later), 0);
    // Without a platform window nothing is posted; the load waits.
    EXPECT_EQ(page->HasPendingLoad(), 1);
    EXPECT_EQ(page->IsUrlLoaded(), 0);
    EXPECT_EQ(page->LoadFormByUrl(0), 0);
    EXPECT_EQ(page->IsUrlLoaded(), 1);
    EXPECT_NE(Get<Cy_Button>("inLater", page), nullptr);
    EXPECT_EQ(page->HasPendingLoad(), 0);
}

TEST_F(TabpageTest, DeactivationReachesTheComponentsAsDeactivation)
{
    MakeTab("<Tab id=\"t\"><Tabpages><Tabpage id=\"outer\"><Layout>"
            "<Tab id=\"nested\" width=\"200\" height=\"100\"><Tabpages><Tabpage id=\"deep\"/></Tabpages></Tab>"
            "</Layout></Tabpage></Tabpages></Tab>");
    Cy_Tabpage* outer = Page(0);
    auto* nested = Get<Cy_Tab>("nested", outer);
    ASSERT_NE(nested, nullptr);
    Cy_Tabpage* deep = nested->TabpageAt(0);
    ASSERT_NE(deep, nullptr);
    std::vector<std::string> heard;
    OnForm(deep, "onactivate", [&heard](Cy_Object*) { return heard.push_back("activate"), 1; });
    OnForm(deep, "ondeactivate", [&heard](Cy_Object*) { return heard.push_back("deactivate"), 1; });
    EXPECT_EQ(outer->OnActivatedForm(), 0);
    EXPECT_EQ(outer->IsActive(), 1);
    EXPECT_EQ(deep->IsActive(), 1);
    EXPECT_EQ(outer->OnDeActivatedForm(), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"activate", "deactivate"}));
    EXPECT_EQ(deep->IsActive(), 0);
    EXPECT_EQ(outer->IsActive(), 0);
}

// While the application shows a message box the pages change without
// telling: neither notice fires, yet the active flags follow.
TEST_F(TabpageTest, NoActivationNoticesWhileAMessageBoxShows)
{
    MakeTab("<Tab id=\"t\"><Tabpages><Tabpage id=\"a\"/><Tabpage id=\"b\"/></Tabpages></Tab>");
    std::vector<std::string> heard;
    for (int i = 0; i < 2; ++i) {
        const std::string id = Page(i)->GetName();
        OnForm(Page(i), "onactivate", [&heard, id](Cy_Object*) { return heard.push_back("activate " + id), 1; });
        OnForm(Page(i), "ondeactivate", [&heard, id](Cy_Object*) { return heard.push_back("deactivate " + id), 1; });
    }
    m_global->SetMessageDialogFlag(1);
    ASSERT_EQ(tab->SelectTab(1), 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Page(1)->IsActive(), 1);
    EXPECT_EQ(Page(0)->IsActive(), 0);
    m_global->SetMessageDialogFlag(0);
    ASSERT_EQ(tab->SelectTab(0), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivate b", "activate a"}));
}

// A page that loaded a sub-form still takes the rules of the form its Tab
// stands on.
TEST_F(TabpageTest, APageTakesTheStylesOfTheFormAroundTheTab)
{
    const std::string sub = WriteButtonForm("sub.xfdl", "inSub");
    MakeTab("<Tab id=\"t\"><Tabpages><Tabpage id=\"a\" cssclass=\"tinted\"/><Tabpage id=\"b\" cssclass=\"tinted\" url=\"" +
            sub + "\"/></Tabpages></Tab>");
    ASSERT_EQ(tab->SelectTab(1), 0);
    Cy_Tabpage* loaded = Page(1);
    ASSERT_EQ(loaded->IsUrlLoaded(), 1);
    ASSERT_EQ(loaded->GetBaseForm(), loaded);
    Cy_ObjectPtrT<Cy_CSSObjectList> sheets = new Cy_CSSObjectList();
    ASSERT_EQ(sheets->AddStyle("app", ".tinted { background: #abcdef; }"), 0);
    form->SetCSSObjectList(sheets.Get());
    auto background = [](Cy_VisualObject* object) {
        Cy_Object* value = object->GetStyleRealValue(Cy_XString("background"), 0).ToObject();
        Cy_XString text;
        if (value)
            (void)value->Save(text);
        return std::string(text.GetString() ? text.GetString() : "(none)");
    };
    const Cy_ObjectPtrT<Cy_BackGround> expected(new Cy_BackGround());
    (void)expected->Load(Cy_XString("#abcdef"));
    Cy_XString written;
    (void)expected->Save(written);
    for (int i = 0; i < 2; ++i) {
        EXPECT_GE(Page(i)->ApplyCSSObject(nullptr), 0) << i;
        EXPECT_EQ(background(Page(i)), written.GetString()) << i;
    }
    form->SetCSSObjectList(nullptr);
}

TEST_F(TabpageTest, FocusInAPageClearsTheStripsMark)
{
    MakeTab("<Tab id=\"t\" focusacceptable=\"true\"><Tabpages><Tabpage id=\"a\"/><Tabpage id=\"b\"/>"
            "</Tabpages></Tab>");
    tab->SetContainerOnlyFocus(1);
    ASSERT_EQ(tab->HaveContainerOnlyFocus(), 1);
    CY_WINMSG_FOCUS_ARG record;
    record.size = sizeof(record);
    record.target = Page(0)->GetComponentCanvas();
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    Page(0)->OnSetFocus(record.target, info.Get());
    EXPECT_EQ(tab->HaveContainerOnlyFocus(), 0);
    EXPECT_EQ(Page(0)->OnLButtonDblClk(record.target, info.Get()), 1);
}

// The pointer entering or leaving a page: its event first, then its effect,
// then the mouse status (the effect still sees the status from before).
class StatusProbe : public Cy_Animation {
public:
    StatusProbe(std::vector<std::string>* log, Cy_Tabpage* page) : m_log(log), m_page(page) {}
    int32_t DoBeginTransition(Cy_Object*) override { return Note("begin"); }
    int32_t DoEndTransition(Cy_Object*) override { return Note("end"); }
    int32_t DoRun(Cy_Object*) override { return Note("run"); }

private:
    int32_t Note(const char* step)
    {
        m_log->push_back(std::string(step) + " " + std::to_string(m_page->mouseStatus));
        return 0;
    }
    std::vector<std::string>* m_log;
    Cy_Tabpage* m_page;
};

TEST_F(TabpageTest, ThePointersEffectPlaysBetweenItsEventAndTheStatus)
{
    MakeTab("<Tab id=\"t\"><Tabpages><Tabpage id=\"a\"/></Tabpages></Tab>");
    Cy_Tabpage* page = Page(0);
    std::vector<std::string> steps;
    On(page, "onmouseenter", [&](Cy_Object*) { return steps.push_back("enter " + std::to_string(page->mouseStatus)), 0; });
    On(page, "onmouseleave", [&](Cy_Object*) { return steps.push_back("leave " + std::to_string(page->mouseStatus)), 0; });
    const Cy_ObjectPtrT<StatusProbe> effect(new StatusProbe(&steps, page));
    for (Cy_StyleProperty* holder : {&page->mouseentereffect, &page->mouseleaveeffect}) {
        auto* trigger = new Cy_EffectTrigger(page);
        trigger->Init(Cy_ObjectPtr(effect.Get()));
        holder->InitNewObject(page, trigger);
    }
    CY_WINMSG_MOUSE_ARG record;
    record.size = sizeof(record);
    record.target = page->GetComponentCanvas();
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));

    const std::string out = std::to_string(page->mouseStatus);
    (void)page->OnMouseEnter(record.target, info.Get());
    EXPECT_EQ(steps, (std::vector<std::string>{"enter " + out, "begin " + out, "end " + out, "run " + out}));
    EXPECT_EQ(page->mouseStatus, 80);
    EXPECT_EQ(page->GetFormMouseStatus(), 80);

    steps.clear();
    (void)page->OnMouseLeave(record.target, info.Get());
    EXPECT_EQ(steps, (std::vector<std::string>{"leave 80", "begin 80", "end 80", "run 80"}));
    EXPECT_EQ(page->mouseStatus, 81);
    EXPECT_EQ(page->GetFormMouseStatus(), 81);

    // Another canvas (an inner one) plays nothing.
    steps.clear();
    (void)page->OnMouseEnter(tab->GetComponentCanvas(), info.Get());
    EXPECT_TRUE(steps.empty());
}

}  // namespace
