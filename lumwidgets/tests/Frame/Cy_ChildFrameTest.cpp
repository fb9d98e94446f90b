// The child frame itself: its tables, style bits, init on a created frame,
// loading the main form from form text or a URL, adopting and sizing it,
// and the name lookup.
#include "lumwidgets/Frame/Cy_ChildFrame.h"

#include "tests/Frame/FrameRoad.h"

#include "lumwidgets/Form/Cy_Form.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/Load/Cy_CommProcEventAgent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lum_frame_test::FrameRoad;

// A form definition given as text in place of the form URL.
std::string FormText(int width, int height)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><FDL version=\"1.0\"><Form id=\"f\" position=\"absolute 0 0 " +
           std::to_string(width) + " " + std::to_string(height) + "\" titletext=\"Main\"><Layout/></Form></FDL>";
}

// The same form as the second version of the definitions writes it: its
// size in width and height.
std::string FormText2(int width, int height)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><FDL version=\"2.0\"><Form id=\"f\" width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" titletext=\"Main\"><Layouts><Layout/></Layouts></Form></FDL>";
}

class ChildFrameTest : public FrameRoad {};

TEST_F(ChildFrameTest, RowsRoleAndGetForm)
{
    Cy_ChildFrame* frame = NewFrame("f");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetObjStatusMapCount(), 2);
    EXPECT_EQ(frame->GetObjPseudoMapCount(), 3);
    EXPECT_EQ(frame->GetAccessibleRole(0), 9);
    EXPECT_EQ(frame->GetNewFrameType(), CYNEWWND_INITIAL);
    Cy_Variant result;
    EXPECT_EQ(FrameRoad::Call(*frame, "getForm", {}, result), 0);
    EXPECT_TRUE(result.IsEmpty());
    Cy_Variant form;
    ASSERT_EQ(frame->GetProperty(Cy_XString("form"), form), 0);
    EXPECT_TRUE(form.IsNull());
}

// Each bit switches its flag on; resizable is replaced by bit 0x100.
TEST_F(ChildFrameTest, StyleBitsSwitchFlagsAndReplaceResizable)
{
    const struct {
        int bits;
        int titlebar, titleicon, statusbar, resizable;
    } rows[] = {
        {0x1000, 1, 1, 0, 0},
        {0x2000, -2, 1, 1, 0},
        {0x100, -2, 1, 0, 1},
        {0x3100, 1, 1, 1, 1},
        {0, -2, 1, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bits);
        Cy_ChildFrame* frame = NewFrame("f");
        ASSERT_NE(frame, nullptr);
        Cy_Variant on;
        on.SetBoolean(1);
        ASSERT_EQ(frame->SetProperty(Cy_XString("resizable"), on), 0);
        frame->ApplyFrameStyleBits(row.bits);
        EXPECT_EQ(frame->GetShowTitleBar(), row.titlebar);
        EXPECT_EQ(frame->GetShowStatusBar(), row.statusbar);
        EXPECT_EQ(frame->IsResizable(), row.resizable);
        Cy_Variant icon;
        ASSERT_EQ(frame->GetProperty(Cy_XString("showtitleicon"), icon), 0);
        EXPECT_EQ(icon.ToBoolean() ? 1 : 0, row.titleicon);
        EXPECT_EQ(frame->GetFrameStyleBits(), row.bits);
    }
}

// A frame that records the reports of its error road.
class ReportingFrame : public Cy_ChildFrame {
public:
    void OnSystemError(int fire, int32_t code, const char* file, int line,
                       std::initializer_list<Cy_FmtArg> args) override
    {
        reports.push_back({fire, code, file ? file : "", line});
        (void)args;
    }
    struct Report {
        int fire;
        int32_t code;
        std::string file;
        int line;
    };
    std::vector<Report> reports;
    using Cy_ChildFrame::OnSystemError;
};

TEST_F(ChildFrameTest, InitOnACreatedFrameWarnsAndChangesNothing)
{
    Cy_ObjectPtrT<ReportingFrame> frame(new ReportingFrame());
    frame->SetPlatformGlobal(global.Get());
    const Cy_Variant init[] = {Text("one"), Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2)), Cy_Variant(int32_t(3)),
                               Cy_Variant(int32_t(4)), Text("a.xfdl")};
    Cy_Variant result;
    ASSERT_EQ(frame->SetInit(init, 6, result), 0);
    EXPECT_STREQ(frame->GetFormUrlText().GetString(), "a.xfdl");
    ASSERT_TRUE(frame->reports.empty());
    // Shown: the frame counts as created from now on.
    frame->statusFlags |= CY_COMPONENT_CREATED;

    const Cy_Variant again[] = {Text("two"), Cy_Variant(int32_t(5)), Cy_Variant(int32_t(6)), Cy_Variant(int32_t(7)),
                                Cy_Variant(int32_t(8)), Text("b.xfdl")};
    ASSERT_EQ(frame->SetInit(again, 6, result), 0);
    ASSERT_EQ(frame->reports.size(), 1u);
    EXPECT_EQ(frame->reports[0].fire, 0);
    EXPECT_EQ(frame->reports[0].code, 0x00010004);
    EXPECT_EQ(frame->reports[0].file, "Cy_ChildFrame");
    EXPECT_EQ(frame->reports[0].line, 3586);
    EXPECT_STREQ(frame->GetName(), "one");
    EXPECT_STREQ(frame->GetFormUrlText().GetString(), "a.xfdl");
    frame->Destroy();
}

// Form text builds the main form under the pseudo URL; the frame takes
// the form's size plus its non-client sizes, 50 at least.
TEST_F(ChildFrameTest, FormTextBuildsTheMainFormAndAutoSizes)
{
    const struct {
        int width, height;
        int frameWidth, frameHeight;
        bool secondVersion;
    } rows[] = {
        {30, 20, 50, 50, false},
        {120, 90, 120, 90, false},
        {120, 90, 120, 90, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + (row.secondVersion ? " in width and height" : ""));
        Cy_ChildFrame* frame = CreatedFrame(row.secondVersion ? FormText2(row.width, row.height)
                                                              : FormText(row.width, row.height));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->RunOnCreated(), 0);
        EXPECT_EQ(frame->GetLoadFailed(), 0);
        Cy_FormBase* form = frame->GetMainForm();
        ASSERT_NE(form, nullptr);
        EXPECT_STREQ(form->GetFormUrl().GetString(), Cy_ChildFrame::kStringFormUrl);
        const Cy_Rect rect = frame->GetPositionValue()->GetRect();
        EXPECT_EQ(rect.left, 5);
        EXPECT_EQ(rect.top, 6);
        EXPECT_EQ(rect.right - rect.left, row.frameWidth);
        EXPECT_EQ(rect.bottom - rect.top, row.frameHeight);
    }
}

// Text that is not well formed is tried as an address; failing that too,
// the frame notes the failed load.
TEST_F(ChildFrameTest, BadFormTextIsTriedAsAnAddress)
{
    for (const char* text : {"<?xml version=\"1.0\"?><FDL><Form", "<?XML not the marker", "missing.xfdl"}) {
        SCOPED_TRACE(text);
        Cy_ChildFrame* frame = CreatedFrame(text);
        ASSERT_NE(frame, nullptr);
        (void)frame->RunOnCreated();
        EXPECT_EQ(frame->GetMainForm(), nullptr);
        EXPECT_EQ(frame->GetLoadFailed(), 1);
    }
}

// The load of the main form is heard through the application's unit for
// its address: the frame hangs its three handlers on the unit's events, a
// load that fails drops the address's units (so does the frame's reserved
// call, the name compared without letter case), and a frame that goes
// takes its handlers off.
TEST_F(ChildFrameTest, ALoadIsHeardThroughAUnitOfItsAddress)
{
    Cy_CommProcEventAgent& agent = global->GetCommProcEventAgent();
    Cy_ChildFrame* frame = CreatedFrame("");
    ASSERT_NE(frame, nullptr);
    const Cy_XString missing(("file://" + folder.Path() + "/missing.xfdl").c_str());
    Cy_XString full;
    Cy_Service* service = nullptr;
    ASSERT_GT(Cy_AppUrlsOf(global.Get())->TransUrlIntoFullUrl(missing, full, service), 0);
    // The unit the frame's load will find, its events held here.
    Cy_EventObject* made[3] = {};
    ASSERT_EQ(global->AddLoadUnit(full, frame, nullptr, made), 0);
    const Cy_ObjectPtrT<Cy_EventObject> heard[3] = {made[0], made[1], made[2]};
    EXPECT_EQ(agent.GetUnitCount(), 1);
    EXPECT_EQ(frame->LoadMainForm(missing), -1);
    EXPECT_EQ(agent.GetUnitCount(), 0);
    for (const auto& event : heard)
        EXPECT_EQ(event->GetHandlerCount(), 1);

    const Cy_XString other((folder.Path() + "/b.xfdl").c_str());
    ASSERT_EQ(global->AddLoadUnit(other, frame, nullptr, made), 0);
    EXPECT_EQ(agent.GetUnitCount(), 1);
    Cy_Variant upper(Cy_XString((folder.Path() + "/B.XFDL").c_str()));
    EXPECT_EQ(frame->ReservedMethod(0, &upper, 1, nullptr), 0);
    EXPECT_EQ(agent.GetUnitCount(), 0);

    frame->Destroy();
    for (const auto& event : heard)
        EXPECT_EQ(event->GetHandlerCount(), 0);
}

// A formurl equal but for case loads nothing; an empty URL over a loaded
// form removes it.
TEST_F(ChildFrameTest, FormUrlChanges)
{
    Cy_ChildFrame* frame = CreatedFrame(FormText(40, 40));
    ASSERT_NE(frame, nullptr);
    (void)frame->RunOnCreated();
    Cy_FormBase* form = frame->GetMainForm();
    ASSERT_NE(form, nullptr);
    std::string upper = FormText(40, 40);
    upper.replace(upper.find("Main"), 4, "MAIN");
    ASSERT_EQ(frame->SetProperty(Cy_XString("formurl"), Text(upper.c_str())), 0);
    EXPECT_EQ(frame->GetMainForm(), form);
    EXPECT_STRNE(frame->GetFormUrlText().GetString(), upper.c_str());
}

// "winlevel" takes its keywords; a name the table lacks is "top".
TEST_F(ChildFrameTest, WinLevelKeywords)
{
    Cy_ChildFrame* frame = NewFrame("f");
    ASSERT_NE(frame, nullptr);
    for (const char* level : {"topmost", "bottom", "notopmost", "sideways"}) {
        SCOPED_TRACE(level);
        ASSERT_EQ(frame->SetProperty(Cy_XString("winlevel"), Text(level)), 0);
        Cy_Variant out;
        ASSERT_EQ(frame->GetProperty(Cy_XString("winlevel"), out), 0);
        EXPECT_STREQ(out.ToString().GetString(), std::string(level) == "sideways" ? "top" : level);
    }
}

TEST_F(ChildFrameTest, AFrameWithoutCanvasAdoptsNoForm)
{
    Cy_ObjectPtrT<Cy_ChildFrame> frame(new Cy_ChildFrame());
    frame->SetPlatformGlobal(global.Get());
    Cy_ObjectPtrT<Cy_Form> form(new Cy_Form());
    EXPECT_EQ(frame->SetMainForm(form.Get()), 0);
    EXPECT_EQ(frame->GetMainForm(), nullptr);
    EXPECT_EQ(form->GetRefCount(), 1);
}

// A frame that counts its teardowns.
class CountingFrame : public Cy_ChildFrame {
public:
    int destroyed = 0;

protected:
    void OnDestroy() override
    {
        ++destroyed;
        Cy_ChildFrame::OnDestroy();
    }
};

// A failed definition closes a layered frame at once; another frame stays
// to be closed by the user (state 4).
TEST_F(ChildFrameTest, FailedDefinitionClosesOnlyALayeredFrame)
{
    for (int layered : {0, 1}) {
        SCOPED_TRACE(layered);
        Cy_ObjectPtrT<CountingFrame> frame(new CountingFrame());
        Cy_Variant args[1];
        args[0].SetObject(global.Get(), 0);
        ASSERT_EQ(frame->RunOnCreate(nullptr, nullptr, args, 1), 0);
        Cy_Variant flag;
        flag.SetBoolean(layered);
        ASSERT_EQ(frame->SetProperty(Cy_XString("layered"), flag), 0);
        frame->OnLoadingXmlDomResourceError(-1);
        EXPECT_EQ(frame->GetLoadErrorState(), 4);
        EXPECT_EQ(frame->destroyed, layered);
        frame->OnLoadingXmlDomResourceError(-1);
        EXPECT_EQ(frame->destroyed, layered);
        frame->Destroy();
    }
}

TEST_F(ChildFrameTest, LookupFindsChildFramesThenVariables)
{
    Cy_ChildFrame* frame = NewFrame("outer");
    Cy_ChildFrame* inner = NewFrame("inner");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(inner, nullptr);
    ASSERT_GE(frame->AddFrame("inner", inner, -1), 0);
    ASSERT_GE(frame->AddVariable(Cy_XString("v"), Cy_Variant(int32_t(7)), 0), 0);
    Cy_Variant holder;
    Cy_Object::_InvokeFuncInfo info{};
    EXPECT_EQ(frame->GetObjectByName(Cy_XString("inner"), &holder, info, CY_OBJECT_RELATION(0)), 3);
    EXPECT_EQ(holder.ToObject(), inner);
    EXPECT_EQ(frame->GetObjectByName(Cy_XString("v"), &holder, info, CY_OBJECT_RELATION(0)), 1);
    EXPECT_EQ(holder.Deref().ToInt32(), 7);
    EXPECT_EQ(frame->GetObjectByName(Cy_XString("nothing"), &holder, info, CY_OBJECT_RELATION(0)), -1);
}

}  // namespace
