// The step control: its rows, the index under script (the change rule with
// its events and refusals, stepIt's wrapping, refreshStepInfo), and on the
// headless window layer the buttons as laid out and painted, clicks and
// arrow keys over them, the fit rectangle and a scene compared with
// scenes/steps.png.
#include "lumwidgets/Display/Cy_Step.h"

#include "tests/Button/ButtonScene.h"
#include "tests/doubles/Cy_TestDragListener.h"

#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace lum_button_test;

namespace {

// Notes the step events as "name(pre>post)" (mouse events with their
// step index), and answers canstepchange with `allow`.
class StepListener : public Cy_Object {
public:
    StepListener(std::string event, std::vector<std::string>* log, const bool* allow)
        : m_event(std::move(event)), m_log(log), m_allow(allow)
    {
    }
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        std::string note = m_event;
        if (auto* change = dynamic_cast<Cy_StepChangeEventInfo*>(info)) {
            Cy_Variant pre, post;
            (void)change->get_preindex(pre);
            (void)change->get_postindex(post);
            note += "(" + std::to_string(pre.ToInt32()) + ">" + std::to_string(post.ToInt32()) + ")";
        } else if (auto* mouse = dynamic_cast<Cy_StepMouseEventInfo*>(info)) {
            note += "[" + std::to_string(mouse->GetIndex()) + "]";
        }
        m_log->push_back(note);
        return m_event == "canstepchange" && !*m_allow ? 0 : 1;
    }

private:
    std::string m_event;
    std::vector<std::string>* m_log;
    const bool* m_allow;
};

class StepEvents {
protected:
    void Hear(Cy_Step* step, std::initializer_list<const char*> events)
    {
        for (const char* event : events) {
            Cy_Variant value;
            ASSERT_EQ(step->GetProperty(Cy_XString(event), value), 0) << event;
            auto* object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
            ASSERT_NE(object, nullptr) << event;
            m_listeners.emplace_back(new StepListener(event, &notes, &allow));
            object->AddHandler(m_listeners.back().Get(), CyEventHandler(&StepListener::Handle));
        }
    }

    std::vector<std::string> notes;
    bool allow = true;

private:
    std::vector<Cy_ObjectPtrT<StepListener>> m_listeners;
};

std::string Text(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    if (v.GetTag() == CY_VT_BOOLEAN)
        return v.ToBoolean() == 1 ? "true" : "false";
    if (v.IsEmpty())
        return "(none)";
    return v.ToString().GetString();
}

TEST(StepRows, OwnRowsStandAboveTheComponentsInTheirOrder)
{
    Cy_ObjectPtr made(Cy_Step::GetClassObject()->CreateInstanceObject());
    auto* step = dynamic_cast<Cy_Step*>(made.Get());
    ASSERT_NE(step, nullptr);
    const std::vector<std::string> properties = {
        "taborder",      "tabstop",       "text",          "expr",          "displaytext",    "focusborder",
        "stepcount",     "stepindex",     "steprotate",    "buttonimage",   "buttonsize",     "buttonborder",
        "buttonbordertype", "buttonbackground", "buttongradation", "buttonalign", "buttonpadding", "buttonmargin",
        "onsetfocus",    "onkillfocus",   "onlbuttondown", "onlbuttonup",   "onrbuttondown",  "onrbuttonup",
        "ondrag",        "ondrop",        "onkeydown",     "onkeyup",       "onmousedown",    "onmouseup",
        "onmousemove",   "canstepchange", "onstepchanged"};
    for (size_t i = 0; i < properties.size(); ++i) {
        const _MAP_OBJPROP_INFO* row = step->GetObjPropInfo(int(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->item.name, properties[i]) << i;
    }
    struct Look {
        const char* name;
        int32_t support;
        uint32_t flags;
        const char* defaultText;
    };
    const Look looks[] = {
        {"steprotate", 0, 0x20, "false"},          {"buttonmargin", 0, 0x80, ""},
        {"buttonborder", 2, 0x8, ""},              {"buttonbackground", 2, 0x8, ""},
        {"buttonalign", 1, 0x8, "lefttext middle"}, {"buttonsize", 1, 0x8, "0"},
        {"focusborder", 0, 0x8, ""},               {"canstepchange", 1, 0x1000, ""},
    };
    for (const Look& look : looks) {
        const _MAP_OBJPROP_INFO* row = step->FindObjPropInfo(look.name);
        ASSERT_NE(row, nullptr) << look.name;
        EXPECT_EQ(row->info.designFlag, look.support) << look.name;
        EXPECT_EQ(row->info.flags, look.flags) << look.name;
        EXPECT_STREQ(row->info.defaultText, look.defaultText) << look.name;
    }
    EXPECT_STREQ(step->FindObjPropInfo("onstepchanged")->info.helpText,
                 "onstepchanged(obj:Object,e:lumetra.StepChangeEventInfo)");
    const char* methods[] = {"setFocus",        "getStepCount",    "setStepIndex",          "getStepIndex",
                             "stepIt",          "refreshStepInfo", "getCalcComponentFitSize"};
    for (int i = 0; i < 7; ++i) {
        const _MAP_OBJMETHOD_INFO* row = step->GetObjMethodInfo(i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_STREQ(row->item.name, methods[i]);
        EXPECT_NE(row->info.handler.byValue, nullptr) << methods[i];
    }
    EXPECT_EQ(step->GetObjStatusMapCount(), 4);
    EXPECT_EQ(step->GetObjPseudoMapCount(), 4);
    // Before any paint no button exists: every point hits the index.
    EXPECT_EQ(step->HitTestStep(Cy_Point(0, 0)), 0);
}

class StepScript : public ::testing::Test, public StepEvents {
protected:
    void SetUp() override
    {
        step = new Cy_Step;
        ASSERT_EQ(step->SetProperty(Cy_XString("stepcount"), Cy_Variant(3)), 0);
        Hear(step.Get(), {"canstepchange", "onstepchanged"});
    }

    std::string Call(const char* method, std::vector<Cy_Variant> args = {})
    {
        Cy_Variant result;
        const int32_t code =
            step->CallMethod(Cy_XString(method), args.empty() ? nullptr : args.data(), int(args.size()), result);
        return code == 0 ? Text(result) : "code " + std::to_string(uint32_t(code));
    }

    Cy_ObjectPtrT<Cy_Step> step;
};

TEST_F(StepScript, TheIndexMovesByTheChangeRule)
{
    const Cy_Variant yes(true), no(false);
    struct Case {
        const char* method;
        std::vector<Cy_Variant> args;
        bool allow;
        std::string result;
        int32_t index;
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {"setStepIndex", {}, true, "code " + std::to_string(0x8500012bu), 0, {}},
        {"setStepIndex", {Cy_Variant(2)}, true, "true", 2, {"canstepchange(0>2)", "onstepchanged(0>2)"}},
        // At the last step without a wrap: nothing moves or fires.
        {"stepIt", {}, true, "false", 2, {}},
        {"stepIt", {yes}, true, "false", 2, {}},
        {"stepIt", {yes, yes}, true, "true", 0, {"canstepchange(2>0)", "onstepchanged(2>0)"}},
        {"stepIt", {no, no}, true, "false", 0, {}},
        {"stepIt", {no, yes}, true, "true", 2, {"canstepchange(0>2)", "onstepchanged(0>2)"}},
        {"setStepIndex", {Cy_Variant(3)}, true, "false", 2, {}},
        {"setStepIndex", {Cy_Variant(-1)}, true, "false", 2, {}},
        // A refusal keeps the index and still counts as a change.
        {"setStepIndex", {Cy_Variant(1)}, false, "true", 2, {"canstepchange(2>1)"}},
        {"stepIt", {no, no}, false, "true", 2, {"canstepchange(2>1)"}},
        {"getStepIndex", {}, true, "2", 2, {}},
        {"getStepCount", {yes}, true, "3", 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " with " + std::to_string(c.args.size()));
        allow = c.allow;
        notes.clear();
        EXPECT_EQ(Call(c.method, c.args), c.result);
        EXPECT_EQ(step->GetStepIndex(), c.index);
        EXPECT_EQ(notes, c.notes);
    }
    // The property takes the same road, answering 0 either way.
    notes.clear();
    allow = true;
    EXPECT_EQ(step->SetProperty(Cy_XString("stepindex"), Cy_Variant(7)), 0);
    EXPECT_EQ(step->SetProperty(Cy_XString("stepindex"), Cy_Variant(1)), 0);
    EXPECT_EQ(step->GetStepIndex(), 1);
    EXPECT_EQ(notes, (std::vector<std::string>{"canstepchange(2>1)", "onstepchanged(2>1)"}));
}

TEST_F(StepScript, RefreshSetsCountAndIndexQuietly)
{
    EXPECT_EQ(Call("refreshStepInfo"), "true");
    EXPECT_EQ(step->GetStepCount(), -1);
    EXPECT_EQ(step->GetStepIndex(), -1);
    EXPECT_EQ(Call("refreshStepInfo", {Cy_Variant(4), Cy_Variant(3)}), "true");
    EXPECT_EQ(Call("refreshStepInfo", {Cy_Variant(4), Cy_Variant(3)}), "false");
    EXPECT_EQ(Call("refreshStepInfo", {Cy_Variant(4)}), "true");  // one argument: both -1
    EXPECT_TRUE(notes.empty());

    // A count below the index leaves the index where it is; stepping from
    // outside the steps goes nowhere.
    ASSERT_EQ(Call("refreshStepInfo", {Cy_Variant(4), Cy_Variant(3)}), "true");
    ASSERT_EQ(step->SetProperty(Cy_XString("stepcount"), Cy_Variant(2)), 0);
    EXPECT_EQ(step->GetStepIndex(), 3);
    EXPECT_EQ(Call("stepIt"), "false");
    EXPECT_EQ(step->GetStepIndex(), 3);
    ASSERT_EQ(step->SetProperty(Cy_XString("stepcount"), Cy_Variant(0)), 0);
    ASSERT_EQ(step->SetProperty(Cy_XString("stepindex"), Cy_Variant(0)), 0);
    EXPECT_EQ(Call("stepIt", {Cy_Variant(true), Cy_Variant(true)}), "false");
    EXPECT_TRUE(notes.empty());
    // The fit size asks for a painter.
    EXPECT_EQ(Call("getCalcComponentFitSize"), "(none)");
    EXPECT_EQ(Call("getCalcComponentFitSize", {Cy_Variant(3)}), "(none)");
}

// Three 10-pixel buttons with a padding of 2 each side: pitch 14, row 42.
constexpr char kSteps[] =
    R"(<Step id="right" left="10" top="10" width="120" height="24" stepcount="3" buttonsize="10")"
    R"( buttonpadding="2" buttonalign="right middle" color="#1a202c" buttonborder="1px solid #1a202c"/>)"
    R"(<Step id="bottom" left="10" top="40" width="120" height="24" stepcount="3" buttonsize="10")"
    R"( buttonpadding="2" buttonalign="left bottom" color="#1a202c" buttonborder="1px solid #1a202c"/>)"
    R"(<Step id="texted" left="10" top="70" width="160" height="24" stepcount="3" buttonsize="10" stepindex="1")"
    R"( buttonpadding="2" align="left middle" text="Step 2 of 3" color="#1a202c" font="antialias 9 DejaVu Sans")"
    R"( buttonborder="1px solid #1a202c" buttonbackground="#ffffff"/>)"
    R"(<Step id="blind" left="10" top="100" width="120" height="24" stepcount="3" buttonsize="10")"
    R"( buttonpadding="2" buttonalign="center middle" buttonborder="1px solid #1a202c"/>)"
    R"(<Step id="none" left="140" top="10" width="60" height="24" stepcount="0" text="none")"
    R"( color="#1a202c" font="antialias 9 DejaVu Sans"/>)";

class StepPaint : public ButtonScene, public StepEvents {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(220, 132, kSteps);
        for (const char* id : {"right", "bottom", "texted", "blind", "none"})
            ASSERT_NE(Get<Cy_Step>(id), nullptr) << id;
    }

    // The client rectangle in window coordinates.
    Cy_Rect Area(const char* id) { return Get<Cy_Step>(id)->GetRect(); }

    void ClickAt(int x, int y, int releaseX, int releaseY)
    {
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseMove(x, y);
        plat::headless::MouseDown(x, y);
        Pump();
        plat::headless::MouseMove(releaseX, releaseY);
        plat::headless::MouseUp(releaseX, releaseY);
        Pump();
    }
};

TEST_F(StepPaint, ButtonsStandWhereTheirAlignmentPutsThem)
{
    const Cy_Rect r = Area("right");
    // Right: the row of 42 ends at the area's right edge, the last button
    // 2 pixels before it.
    const std::vector<Cy_Rect> right = Get<Cy_Step>("right")->GetStepRects();
    ASSERT_EQ(right.size(), 3u);
    const int top = 12 - 14 / 2 + 2;
    EXPECT_EQ(right[0], Cy_Rect(r.Width() - 42 + 2, top, r.Width() - 42 + 12, top + 10));
    EXPECT_EQ(right[2], Cy_Rect(r.Width() - 12, top, r.Width() - 2, top + 10));
    // Bottom: the buttons end t + b above the bottom (the quirk of the
    // bottom rule), the row at the left.
    const std::vector<Cy_Rect> bottom = Get<Cy_Step>("bottom")->GetStepRects();
    ASSERT_EQ(bottom.size(), 3u);
    EXPECT_EQ(bottom[0], Cy_Rect(2, 24 - 4 - 10, 12, 24 - 4));
    // Buttons before a left-aligned text: they start at the left, the text
    // Q to the right of it.
    const std::vector<Cy_Rect> texted = Get<Cy_Step>("texted")->GetStepRects();
    ASSERT_EQ(texted.size(), 3u);
    EXPECT_EQ(texted[0].left, 2);
    const Cy_Rect t = Area("texted");
    int firstInk = -1;
    for (int x = t.left + 42; x < t.right && firstInk < 0; ++x)
        for (int y = t.top; y < t.bottom; ++y)
            if ((PixelAt(x, y) & 0xFF) < 0x80) {
                firstInk = x - t.left;
                break;
            }
    EXPECT_GE(firstInk, 42);
    EXPECT_LT(firstInk, 46);
    // The current button carries the dot in the text colour; without a
    // text colour nothing is marked.
    const Cy_Rect mark = texted[1];
    EXPECT_LT(PixelAt(t.left + mark.left + 4, t.top + mark.top + 4) & 0xFF, 0x60u);
    EXPECT_EQ(PixelAt(t.left + texted[0].left + 4, t.top + texted[0].top + 4), 0xFFFFFFFFu);
    const Cy_Rect b = Area("blind");
    const Cy_Rect first = Get<Cy_Step>("blind")->GetStepRects()[0];
    EXPECT_EQ(first.left, (120 - 42) / 2 + 2);
    EXPECT_EQ(PixelAt(b.left + first.left + 4, b.top + first.top + 4), 0xFFF4F1EAu);
    // No steps: no buttons, the text still drawn.
    EXPECT_TRUE(Get<Cy_Step>("none")->GetStepRects().empty());
    const Cy_Rect n = Area("none");
    int ink = 0;
    for (int x = n.left; x < n.right; ++x)
        ink += (PixelAt(x, n.top + 12) & 0xFF) < 0x80;
    EXPECT_GT(ink, 0);
}

// With text the row stands by it: a table of placements that do not
// hang on the text's own size (the area is 160 × 24, the row 42 × 14).
TEST_F(StepPaint, TheRowStandsByTheText)
{
    Cy_Step* step = Get<Cy_Step>("texted");
    struct Case {
        const char* buttonalign;
        const char* align;
        int left, top;  // of the first button
    };
    const Case cases[] = {
        {"righttext middle", "right middle", 160 - 42 + 2, 24 / 2 - 14 / 2 + 2},
        {"left toptext", "left top", 2, 2},
        {"left bottomtext", "left bottom", 2, 24 - 14 + 2},
        {"center top", "left middle", (160 - 42) / 2 + 2, 2},
        {"lefttext bottom", "left middle", 2, 24 - 14 - 2 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.buttonalign) + " / " + c.align);
        ASSERT_EQ(step->SetProperty(Cy_XString("buttonalign"), Cy_Variant(Cy_XString(c.buttonalign))), 0);
        ASSERT_EQ(step->SetProperty(Cy_XString("align"), Cy_Variant(Cy_XString(c.align))), 0);
        PaintAll();
        const std::vector<Cy_Rect> rects = step->GetStepRects();
        ASSERT_EQ(rects.size(), 3u);
        EXPECT_EQ(rects[0].left, c.left);
        EXPECT_EQ(rects[0].top, c.top);
    }
}

TEST_F(StepPaint, ClicksAndArrowsMoveTheIndex)
{
    Cy_Step* step = Get<Cy_Step>("right");
    Hear(step, {"canstepchange", "onstepchanged", "onlbuttondown", "onlbuttonup"});
    const Cy_Rect r = Area("right");
    const std::vector<Cy_Rect> at = step->GetStepRects();
    auto centre = [&](int i) { return Cy_Point(r.left + (at[i].left + at[i].right) / 2, r.top + (at[i].top + at[i].bottom) / 2); };

    // A release over another button than the press goes to the released one.
    ClickAt(centre(0).x, centre(0).y, centre(2).x, centre(2).y);
    EXPECT_EQ(step->GetStepIndex(), 2);
    EXPECT_EQ(step->GetPressedStep(), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"onlbuttondown[0]", "onlbuttonup[2]", "canstepchange(0>2)",
                                               "onstepchanged(0>2)"}));
    // A release over no button changes nothing (the hit is the index).
    notes.clear();
    ClickAt(centre(1).x, centre(1).y, r.left + 4, r.top + 4);
    EXPECT_EQ(step->GetStepIndex(), 2);
    EXPECT_EQ(notes, (std::vector<std::string>{"onlbuttondown[1]", "onlbuttonup[2]"}));
    ASSERT_TRUE(step->IsFocused());

    // Arrows: right at the last step stays unless steprotate wraps.
    struct Key {
        UINT key;
        bool rotate;
        int32_t index;
    };
    const Key keys[] = {{VK_RIGHT, false, 2}, {VK_RIGHT, true, 0}, {VK_LEFT, false, 0}, {VK_LEFT, true, 2},
                        {VK_LEFT, false, 1}, {VK_UP, true, 1}};
    for (const Key& k : keys) {
        ASSERT_EQ(step->SetProperty(Cy_XString("steprotate"), Cy_Variant(k.rotate)), 0);
        plat::headless::KeyDown(k.key);
        plat::headless::KeyUp(k.key);
        Pump();
        EXPECT_EQ(step->GetStepIndex(), k.index) << k.key << " " << k.rotate;
    }
}

TEST_F(StepPaint, TheFitRectangleGoesByTextAndAlignment)
{
    Cy_Step* step = Get<Cy_Step>("texted");
    Cy_Painter* painter = step->GetPainter();
    ASSERT_NE(painter, nullptr);
    // A left text with the buttons left of it (or before it) stacks them:
    // the height only; any other pairing puts them side by side: the width
    // only, before the padding.
    struct Case {
        const char* align;
        const char* buttonalign;
        bool besides;  // width only, else height only
    };
    const Case cases[] = {
        {"left middle", "lefttext middle", false},
        {"left middle", "left top", false},
        {"center middle", "lefttext middle", true},
        {"left middle", "righttext middle", true},
        {"right middle", "right middle", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.align) + " / " + c.buttonalign);
        ASSERT_EQ(step->SetProperty(Cy_XString("align"), Cy_Variant(Cy_XString(c.align))), 0);
        ASSERT_EQ(step->SetProperty(Cy_XString("buttonalign"), Cy_Variant(Cy_XString(c.buttonalign))), 0);
        const Cy_Rect fit = step->CalcFitRect(*painter);
        if (c.besides) {
            EXPECT_EQ(fit.top, 0);
            EXPECT_EQ(fit.bottom, 0);
            EXPECT_GT(fit.right, 42);
        } else {
            EXPECT_EQ(fit.left, 0);
            EXPECT_EQ(fit.right, 0);
            EXPECT_GT(fit.bottom, 14);
        }
    }
    // Without text: the row and the block; the padding adds to both.
    ASSERT_EQ(step->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString(""))), 0);
    ASSERT_EQ(step->SetProperty(Cy_XString("padding"), Cy_Variant(Cy_XString("1 2 3 4"))), 0);
    EXPECT_EQ(step->CalcFitRect(*painter), Cy_Rect(0, 0, 42 + 6, 14 + 4));
    // The script method answers it as a Rect.
    Cy_Variant result;
    Cy_Variant argument;
    argument.SetObject(painter, 0);
    ASSERT_EQ(step->CallMethod(Cy_XString("getCalcComponentFitSize"), &argument, 1, result), 0);
    Cy_Object* rect = result.Deref().ToObject();
    ASSERT_NE(rect, nullptr);
    Cy_Variant right, bottom;
    ASSERT_EQ(rect->GetProperty(Cy_XString("right"), right), 0);
    ASSERT_EQ(rect->GetProperty(Cy_XString("bottom"), bottom), 0);
    EXPECT_EQ(right.Deref().ToInt32(), 48);
    EXPECT_EQ(bottom.Deref().ToInt32(), 18);
}

// A text whose first glyph reaches past its advance ("r", "f" and "j" of
// DejaVu Sans) is measured like any other: the measure's negative answer
// is no failure.
TEST_F(StepPaint, ATextIsMeasuredWhateverItsFirstGlyph)
{
    Cy_Step* step = Get<Cy_Step>("texted");
    Cy_Painter* painter = step->GetPainter();
    ASSERT_NE(painter, nullptr);
    ASSERT_EQ(step->SetProperty(Cy_XString("align"), Cy_Variant(Cy_XString("left middle"))), 0);
    ASSERT_EQ(step->SetProperty(Cy_XString("buttonalign"), Cy_Variant(Cy_XString("righttext middle"))), 0);
    Cy_Variant fontValue;
    ASSERT_EQ(step->GetProperty(Cy_XString("font"), fontValue), 0);
    const auto* font = dynamic_cast<Cy_Font*>(fontValue.Deref().ToObject());
    ASSERT_NE(font, nullptr);
    int negative = 0;
    for (const char* text : {"Step 2 of 3", "r", "rest", "far", "jump"}) {
        SCOPED_TRACE(text);
        Cy_Rect extent;
        negative += painter->GetTextExtent(font->GetFontInfo(), &extent, Cy_XString(text)) < 0;
        ASSERT_GT(extent.Width(), 0);
        ASSERT_EQ(step->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString(text))), 0);
        // Side by side: the row and the text's width.
        EXPECT_EQ(step->CalcFitRect(*painter), Cy_Rect(0, 0, 42 + extent.Width(), 0));
    }
    // The texts do take the road that mistook the answer for a failure.
    EXPECT_GT(negative, 0);
}

TEST_F(StepPaint, AnImageSizesTheButtonsAndMarksTheStep)
{
    // A 14 × 9 image is larger than the 10-pixel buttons: they take its
    // larger side, and it marks the current step even without a colour.
    Cy_Step* blind = Get<Cy_Step>("blind");
    Cy_Variant value;
    ASSERT_EQ(blind->get_buttonimage(value), 0);
    auto* picture = dynamic_cast<Cy_Picture*>(value.ToObject());
    ASSERT_NE(picture, nullptr);
    picture->SetImage(MakeImage(14, 9, [](int, int) { return 0xFFFF0000u; }));
    // A size of 0 without an image makes buttons of no size, 4 apart.
    ASSERT_EQ(Get<Cy_Step>("right")->SetProperty(Cy_XString("buttonsize"), Cy_Variant(0)), 0);
    PaintAll();
    const std::vector<Cy_Rect> rects = blind->GetStepRects();
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0].Width(), 14);
    EXPECT_EQ(rects[1].left - rects[0].right, 4);
    const Cy_Rect b = Area("blind");
    EXPECT_EQ(PixelAt(b.left + rects[0].left + 7, b.top + rects[0].top + 7), 0xFFFF0000u);
    EXPECT_NE(PixelAt(b.left + rects[1].left + 7, b.top + rects[1].top + 7), 0xFFFF0000u);
    const std::vector<Cy_Rect> none = Get<Cy_Step>("right")->GetStepRects();
    ASSERT_EQ(none.size(), 3u);
    EXPECT_EQ(none[0].Width(), 0);
    EXPECT_EQ(none[1].left - none[0].left, 4);
}

// A component that counts the layout passes asked of it.
class LayoutCounter : public Cy_Component {
public:
    int32_t OnRecalcLayout() override
    {
        ++layouts;
        return 0;
    }
    int layouts = 0;
};

TEST_F(StepPaint, AFormsStepControlAsksItsParentForANewLayout)
{
    Cy_ObjectPtrT<LayoutCounter> owner(new LayoutCounter);
    owner->SetParentObject(form.Get());
    ASSERT_EQ(owner->CreateCanvas(nullptr, form->GetComponentCanvas(), nullptr, Cy_Rect(0, 0, 200, 40), 0, 0), 0);
    Cy_ObjectPtrT<Cy_Step> control(new Cy_Step);
    control->SetParentObject(owner.Get());
    ASSERT_NE(control->CreateComponentCanvas(owner.Get(), owner->GetComponentCanvas(), form.Get()), nullptr);
    ASSERT_TRUE(control->IsControl());
    Hear(control.Get(), {"onmousedown"});

    ASSERT_EQ(control->SetProperty(Cy_XString("stepcount"), Cy_Variant(2)), 0);
    EXPECT_EQ(owner->layouts, 1);
    ASSERT_EQ(control->SetProperty(Cy_XString("stepcount"), Cy_Variant(2)), 0);
    EXPECT_EQ(owner->layouts, 1) << "an unchanged count lays out nothing";
    // A plain step control has no parent to ask.
    ASSERT_EQ(Get<Cy_Step>("right")->SetProperty(Cy_XString("stepcount"), Cy_Variant(5)), 0);

    // Its mouse-down and mouse-up are the form's.
    CY_WINMSG_MOUSE_ARG record;
    record.size = sizeof record;
    record.target = control->GetComponentCanvas();
    Cy_ObjectPtrT<Cy_MouseEventInfo> info(new Cy_MouseEventInfo(&record));
    EXPECT_EQ(control->OnMouseDown(control->GetComponentCanvas(), info.Get()), 0);
    EXPECT_TRUE(notes.empty());
    Cy_Step* plain = Get<Cy_Step>("right");
    Hear(plain, {"onmousedown"});
    record.target = plain->GetComponentCanvas();
    (void)plain->OnMouseDown(plain->GetComponentCanvas(), info.Get());
    EXPECT_EQ(notes, (std::vector<std::string>{"onmousedown[0]"}));

    control->DestroyComponentCanvas(control.Get());
    control->SetParentObject(nullptr);
    owner->DestroyComponentCanvas(owner.Get());
    owner->SetParentObject(nullptr);
}

// The scene compared with scenes/steps.png on the headless back end and,
// with LUM_WINDOW_BACKEND=gtk on an X display, on the screen
// (scenes/steps-gtk.png is such a screenshot, taken under Xvfb); a scene
// that differs writes what the window showed to steps-actual.png in the
// working folder.
TEST_F(StepPaint, TheScene)
{
    (void)Get<Cy_Step>("bottom")->SetFocus();
    Pump();
    PaintAll();
    const plat::WindowPixels shown = Presented();
    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Display/scenes/steps.png";
    if (const char* save = std::getenv("LUM_STEP_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("steps-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in steps-actual.png";
    }
}

}  // namespace

namespace {

// The drag events carry the step under the pointer (the current one off
// every button) and the Step's text as the drag data.
TEST_F(StepPaint, ItsDragEventsNameTheStepUnderThePointer)
{
    Cy_Step* step = Get<Cy_Step>("texted");
    std::vector<std::string> log;
    std::vector<Cy_ObjectPtrT<Cy_TestDragListener>> listeners;
    for (const char* event : {"ondrag", "ondragmove", "ondrop"}) {
        listeners.emplace_back(new Cy_TestDragListener(event, {"index"}, &log));
        ASSERT_TRUE(Cy_TestDragListener::Listen(*step, listeners.back().Get())) << event;
    }
    const Cy_Rect r = Area("texted");
    const std::vector<Cy_Rect> at = step->GetStepRects();
    ASSERT_EQ(at.size(), 3u);
    auto centre = [&](int i) { return Cy_Point(r.left + (at[i].left + at[i].right) / 2, r.top + (at[i].top + at[i].bottom) / 2); };
    const Cy_Point off(r.right - 3, r.top + 3);
    plat::headless::AdvanceClock(1000);
    plat::headless::MouseMove(centre(0).x, centre(0).y);
    plat::headless::MouseDown(centre(0).x, centre(0).y);
    Pump();
    plat::headless::MouseMove(centre(2).x, centre(2).y);
    Pump();
    EXPECT_EQ(listeners[0]->typeName, "StepDragEventInfo");
    EXPECT_EQ(listeners[0]->dragData, "Step 2 of 3");
    plat::headless::MouseMove(off.x, off.y);
    Pump();
    plat::headless::MouseUp(off.x, off.y);
    Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"ondrag[2]", "ondragmove[1]", "ondrop[1]"}));
    EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_NONE);
}

}  // namespace
