// A tab frame's page: its address (equal in any letter case loads
// nothing), show under an owner that is no tab frame, a second init, and
// destroy through the owner's removeChild.
#include "tests/Frame/TabFrameScene.h"

#include "lumwidgets/Frame/Cy_ChildFrame.h"
#include "tests/doubles/Cy_TestFrameSetOwner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lum_tabframe_test::TabFrameScene;

// A page that notes the loads it starts and the errors it reports.
class NotingPage : public Cy_TabFramePage {
public:
    int32_t LoadMainForm(const Cy_XString& url) override
    {
        loads.emplace_back(url.GetString());
        return -1;
    }
    void OnSystemError(int, int32_t code, const char* file, int line, std::initializer_list<Cy_FmtArg>) override
    {
        reports.push_back({code, file ? file : "", line});
    }
    struct Report {
        int32_t code;
        std::string file;
        int line;
        bool operator==(const Report&) const = default;
    };
    std::vector<std::string> loads;
    std::vector<Report> reports;
};

class TabFramePageTest : public TabFrameScene {
protected:
    // A page made by script under owner (none: no owner), named name.
    Cy_ObjectPtrT<NotingPage> NewPage(Cy_FrameBase* owner, const char* name)
    {
        Cy_ObjectPtrT<NotingPage> page(new NotingPage());
        Cy_Variant global[1];
        global[0].SetObject(m_global, 0);
        EXPECT_EQ(page->RunOnCreate(owner, nullptr, global, 1), 0);
        page->SetName(name);
        m_pages.push_back(page);
        return page;
    }
    template <class Frame>
    Cy_ObjectPtrT<Frame> NewOwner(const char* name)
    {
        Cy_ObjectPtrT<Frame> frame(new Frame());
        Cy_Variant global[1];
        global[0].SetObject(m_global, 0);
        EXPECT_EQ(frame->RunOnCreate(nullptr, nullptr, global, 1), 0);
        frame->SetName(name);
        m_owners.emplace_back(frame.Get());
        return frame;
    }
    void TearDown() override
    {
        for (auto& page : m_pages) {
            page->Destroy();
            page->SetParentObject(nullptr);
        }
        m_pages.clear();
        for (auto& owner : m_owners) {
            owner->Destroy();
            owner->SetParentObject(nullptr);
        }
        m_owners.clear();
        TabFrameScene::TearDown();
    }

    std::vector<Cy_ObjectPtrT<NotingPage>> m_pages;
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> m_owners;
};

// The address is only kept until the page has a canvas; after that a new
// address loads, one equal but for case does not.
TEST_F(TabFramePageTest, FormUrlInAnotherLetterCaseDoesNotReload)
{
    Cy_ObjectPtrT<NotingPage> page = NewPage(nullptr, "p");
    ASSERT_EQ(page->SetProperty(Cy_XString("formurl"), Text("first.xfdl")), 0);
    EXPECT_TRUE(page->loads.empty());
    ASSERT_NE(page->CreateComponentCanvas(page.Get(), MakeWindow(100, 80, 0xFFFFFFFF), nullptr), nullptr);
    const struct {
        const char* url;
        std::vector<std::string> loads;
    } steps[] = {
        {"a.xfdl", {"a.xfdl"}},
        {"A.XFDL", {"a.xfdl"}},
        {"b.xfdl", {"a.xfdl", "b.xfdl"}},
    };
    for (const auto& step : steps) {
        ASSERT_EQ(page->SetProperty(Cy_XString("formurl"), Text(step.url)), 0);
        EXPECT_EQ(page->loads, step.loads) << step.url;
    }
    Cy_Variant out;
    ASSERT_EQ(page->GetProperty(Cy_XString("formurl"), out), 0);
    EXPECT_STREQ(out.ToString().GetString(), "b.xfdl");
}

TEST_F(TabFramePageTest, ShowUnderAnOwnerThatIsNoTabFrame)
{
    Cy_ObjectPtrT<Cy_TestFrameSetOwner> set = NewOwner<Cy_TestFrameSetOwner>("set");
    Cy_ObjectPtrT<Cy_ChildFrame> child = NewOwner<Cy_ChildFrame>("child");
    for (Cy_FrameBase* owner : {static_cast<Cy_FrameBase*>(set.Get()), static_cast<Cy_FrameBase*>(child.Get())}) {
        SCOPED_TRACE(owner->GetName());
        Cy_ObjectPtrT<NotingPage> page = NewPage(owner, "p");
        Cy_Variant result;
        EXPECT_EQ(Call(page.Get(), "show", {}, result), int32_t(0x87000039));
        EXPECT_EQ(ErrorArguments(result), (std::vector<std::string>{"p", owner->GetName(), "show"}));
    }
    // Under a tab frame the frame's own show runs.
    Cy_TabFrame* frame = MakeTabFrame(Pages("a"));
    ASSERT_NE(frame, nullptr);
    Cy_Variant result;
    EXPECT_EQ(Call(frame->GetPage(0), "show", {}, result), 0);
}

TEST_F(TabFramePageTest, ASecondInitWarnsAndChangesNothing)
{
    Cy_ObjectPtrT<NotingPage> page = NewPage(nullptr, "p");
    page->SetRunBaseObject(m_global);
    const std::vector<Cy_Variant> first = {Text("one"), Int(1), Int(2), Int(50), Int(40), Text("one.xfdl")};
    Cy_Variant result;
    EXPECT_EQ(Call(page.Get(), "init", first, result), 0);
    EXPECT_STREQ(page->GetName(), "one");
    EXPECT_STREQ(page->GetFormUrlText().GetString(), "one.xfdl");
    EXPECT_TRUE(page->reports.empty());

    page->statusFlags = uint16_t(page->statusFlags | CY_COMPONENT_CREATED);
    const std::vector<Cy_Variant> second = {Text("two"), Int(1), Int(2), Int(50), Int(40), Text("two.xfdl")};
    EXPECT_EQ(Call(page.Get(), "init", second, result), 0);
    EXPECT_EQ(page->reports, (std::vector<NotingPage::Report>{{0x10004, ".\\Cy_TabFramePage", 380}}));
    EXPECT_STREQ(page->GetName(), "one");
    EXPECT_STREQ(page->GetFormUrlText().GetString(), "one.xfdl");
}

TEST_F(TabFramePageTest, DestroyGoesThroughTheOwnersRemoveChild)
{
    Cy_TabFrame* frame = MakeTabFrame(Pages("abc"));
    ASSERT_NE(frame, nullptr);
    const Cy_ObjectPtrT<Cy_FrameBase> b(frame->GetPage(1));
    Cy_Variant result;
    EXPECT_EQ(Call(b.Get(), "destroy", {}, result), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_INT32);
    EXPECT_EQ(result.ToInt32(), 1);
    EXPECT_EQ(Names(frame), "ac");
    EXPECT_EQ(b->GetOwnerFrameField(), nullptr);

    // A page its tab frame does not hold is left alone: result 0.
    Cy_ObjectPtrT<NotingPage> stray = NewPage(frame, "stray");
    Cy_Variant strayResult;
    EXPECT_EQ(Call(stray.Get(), "destroy", {}, strayResult), 0);
    EXPECT_EQ(strayResult.ToInt32(), 0);
    EXPECT_EQ(stray->GetOwnerFrameField(), frame);
    EXPECT_EQ(Names(frame), "ac");
}

// The page's text is its button's title and joins the owner's title.
TEST_F(TabFramePageTest, TextIsTheButtonTitle)
{
    Cy_TabFrame* frame = MakeTabFrame(Pages("ab"));
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetPage(1)->SetProperty(Cy_XString("text"), Text("Orders")), 0);
    EXPECT_STREQ(frame->GetTab()->GetTabPageTitle(1).GetString(), "Orders");
    Cy_XString title;
    (void)frame->GetTitleText(title, 1);
    EXPECT_STREQ(title.GetString(), "Orders");
    // The open-status requests of a page do nothing.
    Cy_FrameBase* page = frame->GetPage(1);
    EXPECT_EQ(page->onminimize(page, nullptr), 0);
    EXPECT_EQ(page->onmaximize(page, nullptr), 0);
    EXPECT_EQ(page->GetCurOpenStatus(), CY_OPENSTATUS_NORMAL);
}

// Completed again (its frame set and its main frame both complete their
// children), a page that holds its form asks for no other.
TEST_F(TabFramePageTest, ACompletedPageHoldingItsFormLoadsNoOther)
{
    Cy_ContainerCanvas* root = MakeWindow(200, 100, 0xFFFFFFFF);
    Cy_ObjectPtrT<NotingPage> page = NewPage(nullptr, "p");
    // Without a canvas the address is only kept.
    ASSERT_EQ(page->SetProperty(Cy_XString("formurl"), Text("Base::a.xfdl")), 0);
    EXPECT_TRUE(page->loads.empty());
    ASSERT_NE(page->CreateComponentCanvas(page.Get(), root, nullptr), nullptr);
    (void)page->RunOnCreated();
    EXPECT_EQ(page->loads, std::vector<std::string>{"Base::a.xfdl"});
    Cy_ObjectPtr made(m_global->CreateClassInstance("Form"));
    auto* form = dynamic_cast<Cy_FormBase*>(made.Get());
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(page->SetMainForm(form), 0);
    ASSERT_EQ(page->GetMainForm(), form);
    (void)page->RunOnCreated();
    EXPECT_EQ(page->loads, std::vector<std::string>{"Base::a.xfdl"});
}

}  // namespace
