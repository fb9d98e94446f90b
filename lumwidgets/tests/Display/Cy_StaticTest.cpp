// The label on the headless window layer: its rows, the text its context
// holds under "usedecorate", "expr" and the word-wrap kinds, when the
// lines are laid out again (word wrap, font, width, padding) and when not,
// its presses, releases and hot key with the events they fire, and that
// Tab never stops on it.
#include "lumwidgets/Display/Cy_Static.h"

#include "tests/Button/ButtonScene.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lum_button_test;

namespace {

// A label that notes the repaints it asks for and the times its text
// context reads its client rectangle to lay the lines out.
class RecordingStatic : public Cy_Static {
public:
    // The kind is noted before the base class acts on it, and the call is still passed on, so the
    // label repaints as a plain one would. Tests compare the whole list, so an extra repaint fails
    // them as surely as a missing one.
    void Redraw(int kind) override
    {
        redraws.push_back(kind);
        Cy_Static::Redraw(kind);
    }
    // Counts whoever asks, not just the text context, so a test sets the counter to zero right
    // before the step it measures.
    int GetClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE kind) override
    {
        ++clientRectReads;
        return Cy_Static::GetClientRect(rect, kind);
    }
    std::vector<int> redraws;
    int clientRectReads = 0;
};

// Deref comes first because a variant may refer to another one. The text is copied into the
// std::string before the temporaries of this expression end.
std::string Text(const Cy_Variant& value)
{
    return value.Deref().ToString().GetString();
}

// A failed read is reported under the property's name but does not stop the test; the text
// compared afterwards is then that of whatever the variant holds.
std::string Property(Cy_Component* component, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(component->GetProperty(Cy_XString(name), value), 0) << name;
    return Text(value);
}

// The assertion returns from this helper only. A refused value marks the test as failed, yet the
// caller carries on with the old property value.
void Set(Cy_Component* component, const char* name, const char* text)
{
    ASSERT_EQ(component->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text))), 0) << name;
}

TEST(StaticRows, OwnRowsStandAboveTheComponentsInTheirOrder)
{
    // The smart pointer keeps the object alive for the whole test; the cast pointer below only
    // borrows it. The label is made from its class object alone, without a form or OnCreate, which
    // is why the checks further down find no text context.
    Cy_ObjectPtr made(Cy_Static::GetClassObject()->CreateInstanceObject());
    auto* label = dynamic_cast<Cy_Static*>(made.Get());
    ASSERT_NE(label, nullptr);
    struct RowCase {
        const char* name;
        uint32_t flags;
        int32_t typeCode;
        const char* defaultText;
        int32_t category;
        int32_t designFlag;
        const char* help;
        const void* values;
    };
    // The position in this table is part of the check: entry i is compared with row i of the
    // label. A property added to the label in between needs its entry at the same place here, or
    // the entries after it fail too.
    const RowCase rows[] = {
        {"dropformat", 0x80, 21, "", 1, 0, "DropFormat Property", &g_Enum_DropFormatType},
        {"taborder", 0, 0, "-9999", 1, 0, "Tab Order Property", nullptr},
        {"expr", 0, 1, "", 2, 1, "Expr Property", nullptr},
        {"text", 0, 28, "", 2, 1, "Text Property", nullptr},
        {"displaytext", 0x60, 28, "", 2, 1, "DisplayText Property", nullptr},
        {"usedecorate", 0, 2, "false", 8, 1, "Decorate Property", nullptr},
        {"wordwrap", 0x2000, 21, "none", 2, 1, "WordWrap Property", &g_Enum_WordWrapType},
        {"linespace", 0x8, 0, "0", 5, 1, "LineSpace Property", nullptr},
        {"focusborder", 0x88, 100, "", 5, 0, "FocusBorder Property", nullptr},
        {"bindgestureset", 0x88, 116, "", 8, 0, "bindgestureset Property", nullptr},
        {"onclick", 0x1000, 37, "", 6, 1, "onclick( obj:Object, e:lumetra.ClickEventInfo )", nullptr},
        {"ondrag", 0x1080, 37, "", 6, 1, "ondrag( obj:Object, e:lumetra.DragEventInfo )", nullptr},
        {"ondragenter", 0x1080, 37, "", 6, 1, "ondragenter( obj:Object, e:lumetra.DragEventInfo )", nullptr},
        {"ondragmove", 0x1080, 37, "", 6, 1, "ondragmove( obj:Object, e:lumetra.DragEventInfo )", nullptr},
        {"ondragleave", 0x1080, 37, "", 6, 1, "ondragleave( obj:Object, e:lumetra.DragEventInfo )", nullptr},
        {"ondrop", 0x1080, 37, "", 6, 0, "ondrop( obj:Object, e:lumetra.DragEventInfo )", nullptr},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const RowCase& want = rows[i];
        const _MAP_OBJPROP_INFO* row = label->GetObjPropInfo(int(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_STREQ(row->item.name, want.name) << i;
        EXPECT_EQ(row->info.flags, want.flags) << want.name;
        EXPECT_EQ(row->info.typeCode, want.typeCode) << want.name;
        EXPECT_STREQ(row->info.defaultText, want.defaultText) << want.name;
        EXPECT_EQ(row->info.category, want.category) << want.name;
        EXPECT_EQ(row->info.designFlag, want.designFlag) << want.name;
        EXPECT_STREQ(row->info.helpText, want.help) << want.name;
        // Compared by address: the row must point at the shared enumeration table itself, not at
        // one with equal contents.
        EXPECT_EQ(row->info.valueTable, want.values) << want.name;
    }
    // The component's rows follow, and its methods are the component's.
    EXPECT_NE(label->FindObjPropInfo("enableevent"), nullptr);
    ASSERT_NE(label->GetObjMethodInfo(0), nullptr);
    EXPECT_STREQ(label->GetObjMethodInfo(0)->item.name, "constructor");
    EXPECT_EQ(label->GetObjStatusMapCount(), 3);
    ASSERT_NE(label->FindObjStatusInfo("mouseover"), nullptr);
    // The same 17 is what GetCurPseudo answers in the input tests below while the pointer rests on
    // the label.
    EXPECT_EQ(label->FindObjStatusInfo("mouseover")->statusValue, 17);
    EXPECT_STREQ(label->FindObjStatusInfo("disabled")->statusText, "disable");
    EXPECT_EQ(label->GetObjPseudoMapCount(), 3);
    ASSERT_NE(label->FindObjPseudoInfo("disabled"), nullptr);
    EXPECT_EQ(label->FindObjPseudoInfo("disabled")->pseudoValue, 2);
    EXPECT_EQ(label->FindObjPseudoInfo("pushed"), nullptr);
    EXPECT_EQ(label->GetAccessibleRole(0), 41);
    EXPECT_EQ(label->GetAccessibleRole(5), 41);
    // Before creation there is no text context and the states are fresh.
    EXPECT_EQ(label->GetTextContext(), nullptr);
    // The input tests start from these values: pushStatus goes to 71 while a press lasts and back
    // to 70, hoverStatus to 80 while the pointer is inside and back to 81.
    EXPECT_EQ(label->pushStatus, 70);
    EXPECT_EQ(label->hoverStatus, 81);
    EXPECT_EQ(label->auxStatus, 90);
    EXPECT_EQ(Property(label, "wordwrap"), "none");
    EXPECT_EQ(Property(label, "usedecorate"), "false");
}

// The geometry matters to the tests. "wrap" is only 60 wide, too narrow for its three words on one
// line; "empty" has no text; and below y 80 there is bare form under "plain", which the input
// tests use as a place outside.
constexpr char kLabels[] =
    R"(<Static id="plain" left="10" top="10" width="120" height="30" text="Plain" tabstop="true"/>)"
    R"(<Static id="empty" left="10" top="50" width="120" height="30"/>)"
    R"(<Static id="wrap" left="150" top="10" width="60" height="80" font="antialias 10 DejaVu Sans")"
    R"( text="alpha beta gamma"/>)";

class StaticTest : public ButtonScene {
protected:
    // When the base fixture skips, no scene is built and the three pointers stay null, so a
    // derived SetUp has to ask IsSkipped again before it uses them.
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(240, 100, kLabels);
        plain = Get<Cy_Static>("plain");
        empty = Get<Cy_Static>("empty");
        wrap = Get<Cy_Static>("wrap");
        ASSERT_TRUE(plain && empty && wrap);
    }

    // A recording label of the form at rect, created as a form creates
    // its components.
    RecordingStatic* MakeRecording(const Cy_Rect& rect)
    {
        // Meant for one call per test: the fixture keeps a single holder, and TearDown destroys
        // only the label found in it. The pointer returned at the end is borrowed from that
        // holder.
        m_recording = new RecordingStatic;
        m_recording->GetPositionValue()->SetValueRect(rect);
        EXPECT_EQ(m_recording->OnCreate(form.Get(), nullptr, nullptr, 0), 0);
        EXPECT_NE(m_recording->CreateComponentCanvas(m_recording.Get(), form->GetComponentCanvas(), form.Get()),
                  nullptr);
        EXPECT_EQ(m_recording->OnCreated(), 0);
        // Placed as the form places its components once they are made.
        EXPECT_EQ(m_recording->MovePosition(rect), 0);
        return m_recording.Get();
    }

    void TearDown() override
    {
        // The recording label was made by hand on the form's canvas, so it is destroyed, parted
        // from its canvas and released here, before the base fixture takes down the scene. Tests
        // that made none go straight to the base.
        if (m_recording) {
            m_recording->Destroy();
            (void)m_recording->DestroyComponentCanvas(m_recording.Get());
            m_recording.Release();
        }
        ButtonScene::TearDown();
    }

    // A rectangle no layout gives: a layout sets the context's own.
    static void MarkLayout(Cy_Static* label) { label->GetTextContext()->SetPropRect(Cy_Rect(0, 0, 1, 1)); }
    // Width 1 is the mark left by MarkLayout. A layout puts the real text width in its place, such
    // as 120 for "plain", so any other width means the lines were laid out since. Both helpers
    // need a created label, as they use its text context unchecked.
    static bool LaidOut(Cy_Static* label) { return label->GetTextContext()->GetCanvasWidth() != 1; }

    // The sub-lines of the context's first line, as texts.
    static std::vector<std::string> SubLines(Cy_Static* label)
    {
        Cy_TextCompCtx* context = label->GetTextContext();
        std::vector<std::string> lines;
        const std::string all = context->GetString(0).GetString();
        // Sub-lines are known by length only, so each start is the sum of the lengths before it.
        // With "english", "alpha beta gamma" has lengths 6, 5 and 5, cut at 0, 6 and 11; the blank
        // at a break belongs to the line before it.
        int at = 0;
        for (int sub = 0; sub < context->GetSubLineCount(0); ++sub) {
            const int length = context->GetSubLineLength(0, sub);
            lines.push_back(all.substr(size_t(at), size_t(length)));
            at += length;
        }
        return lines;
    }

    Cy_Static *plain = nullptr, *empty = nullptr, *wrap = nullptr;

private:
    // Owns the hand-made label; null in tests that never call MakeRecording.
    Cy_ObjectPtrT<RecordingStatic> m_recording;
};

TEST_F(StaticTest, TheBoundContextHoldsTheTextPlainOrDecorated)
{
    // Fetched once and read again after each change below, so the test also relies on the label
    // keeping this same context object.
    Cy_TextCompCtx* context = plain->GetTextContext();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->GetOwnerComponent(), plain);
    EXPECT_EQ(context->GetOwnerKind(), 1u);
    EXPECT_STREQ(context->GetString(0).GetString(), "Plain");
    // The client rectangle less the padding is the text rectangle.
    EXPECT_EQ(context->GetCanvasWidth(), 120);

    Set(plain, "text", "a <b v='true'>bold</b> word");
    EXPECT_STREQ(context->GetString(0).GetString(), "a <b v='true'>bold</b> word");
    EXPECT_EQ(Property(plain, "text"), "a <b v='true'>bold</b> word");
    Set(plain, "usedecorate", "true");
    EXPECT_EQ(Property(plain, "usedecorate"), "true");
    EXPECT_STREQ(context->GetString(0).GetString(), "a bold word");
    EXPECT_STREQ(context->GetString(1).GetString(), "a <b v='true'>bold</b> word");
    // Switching decoration off has to bring the tags back. They can only come from the kept source
    // text, since "a bold word" no longer has them.
    Set(plain, "usedecorate", "false");
    EXPECT_STREQ(context->GetString(0).GetString(), "a <b v='true'>bold</b> word");
    // The label keeps no copy: the text is the component's.
    EXPECT_STREQ(plain->text.GetString(), "a <b v='true'>bold</b> word");
}

TEST_F(StaticTest, WordWrapKindsBreakTheLinesTheirWay)
{
    struct Case {
        const char* wordwrap;
        const char* shown;
        std::vector<std::string> lines;
    };
    // The cases run on one label, so their order counts. "bogus" follows "english": an unknown
    // kind must really switch to "none" and join the lines again, since merely ignoring the value
    // would leave "english" and three lines.
    const Case cases[] = {
        {"none", "none", {"alpha beta gamma"}},
        {"english", "english", {"alpha ", "beta ", "gamma"}},
        {"bogus", "none", {"alpha beta gamma"}},
        {"", "none", {"alpha beta gamma"}},
    };
    for (const Case& c : cases) {
        Set(wrap, "wordwrap", c.wordwrap);
        EXPECT_EQ(Property(wrap, "wordwrap"), c.shown) << c.wordwrap;
        EXPECT_EQ(SubLines(wrap), c.lines) << c.wordwrap;
    }
    // By character a line holds as much as fits, words cut anywhere.
    Set(wrap, "wordwrap", "char");
    const std::vector<std::string> lines = SubLines(wrap);
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (const std::string& line : lines)
        joined += line;
    // Joined again, the pieces must give the full text: no character is lost or doubled at a cut.
    EXPECT_EQ(joined, "alpha beta gamma");
    EXPECT_NE(lines[0], "alpha ") << "the first sub-line runs on into the next word";
}

TEST_F(StaticTest, LinesAreLaidOutAgainOnlyWhenTheirWidthCanChange)
{
    RecordingStatic* label = MakeRecording(Cy_Rect(10, 10, 110, 40));
    Set(label, "text", "some words to wrap");

    // The same mode: nothing.
    label->redraws.clear();
    MarkLayout(label);
    // Zeroed before the unchanged mode is set and not again before "char", so the single read
    // expected below also shows that setting the same mode reads nothing.
    label->clientRectReads = 0;
    Set(label, "wordwrap", "none");
    EXPECT_FALSE(LaidOut(label));
    EXPECT_TRUE(label->redraws.empty());
    // Another mode: laid out once, the whole label repainted.
    Set(label, "wordwrap", "char");
    EXPECT_TRUE(LaidOut(label));
    EXPECT_EQ(label->clientRectReads, 1);
    EXPECT_EQ(label->redraws, (std::vector<int>{4}));

    struct Move {
        const char* what;
        Cy_Rect to;
        bool laidOut;
    };
    // Each move starts where the last one ended. The label is 100 wide at first; "taller" changes
    // the height from 30 to 60, "moved along" shifts it by (20, 10) at the same size, and
    // "narrower" cuts the width from 100 to 60. Only the last can change where lines break.
    const Move moves[] = {
        {"taller", Cy_Rect(10, 10, 110, 70), false},
        {"moved along", Cy_Rect(30, 20, 130, 80), false},
        {"narrower", Cy_Rect(30, 20, 90, 80), true},
    };
    for (const Move& move : moves) {
        // Marked again for each move, so that a layout left by an earlier step cannot pass for one
        // made by this move.
        MarkLayout(label);
        ASSERT_EQ(label->MovePosition(move.to), 0) << move.what;
        EXPECT_EQ(LaidOut(label), move.laidOut) << move.what;
    }
    EXPECT_EQ(label->GetTextContext()->GetCanvasWidth(), 60);

    // A font laid out again; another ambient change, or any during
    // creation, is not.
    MarkLayout(label);
    // The handler is called directly, as for a change coming from outside the label; its own
    // colour is not set.
    EXPECT_EQ(label->AmbientPropertyChange(Cy_XString("color"), Cy_Variant()), 0);
    EXPECT_FALSE(LaidOut(label));
    Set(label, "font", "12 DejaVu Sans");
    EXPECT_TRUE(LaidOut(label));

    // The line space is a scalar of the label's own; a repaint of the
    // canvas follows.
    label->redraws.clear();
    Set(label, "linespace", "4");
    EXPECT_EQ(Property(label, "linespace"), "4");
    // Kind 1 here, where the change of word wrap asked for kind 4.
    EXPECT_EQ(label->redraws, (std::vector<int>{1}));
    EXPECT_EQ(label->GetTextContext()->GetProplineSpace(), 4);
    // A null value puts the line space back to 0, the default in its row. The 4 set before makes
    // the reset visible.
    ASSERT_EQ(label->SetProperty(Cy_XString("linespace"), Cy_Variant::_CyNullVariant), 0);
    EXPECT_EQ(label->GetTextContext()->GetProplineSpace(), 0);
}

TEST_F(StaticTest, APaintInAnotherWidthLaysTheLinesOutFirst)
{
    Set(plain, "font", "antialias 10 DejaVu Sans");
    Set(plain, "text", "alpha beta");
    Set(plain, "wordwrap", "english");
    ASSERT_EQ(SubLines(plain), (std::vector<std::string>{"alpha beta"}));
    // A padding narrows the text rectangle without a move: the next paint
    // wraps the words in what is left.
    Set(plain, "padding", "0 70 0 0");
    PaintAll();
    // The second padding value is the right side: 120 less 70 leaves 50, too little for "alpha
    // beta" on one line.
    EXPECT_EQ(plain->GetTextContext()->GetCanvasWidth(), 50);
    EXPECT_EQ(SubLines(plain), (std::vector<std::string>{"alpha ", "beta"}));
}

TEST_F(StaticTest, EmptyLabelsPaintOnlyTheirBackground)
{
    // The mark serves as a probe. Painting text in a width other than the context's lays the lines
    // out first, as the test above shows, so a mark that survives the paint means the context was
    // left alone.
    MarkLayout(empty);
    PaintAll();
    EXPECT_FALSE(LaidOut(empty)) << "the context is never asked to paint";
    Cy_Painter* painter = empty->GetPainter();
    EXPECT_EQ(empty->OnDrawClient(painter), 0);
    // 0 stands for a paint with nothing to write, -1 for one that could not take place: no painter
    // here, a client area of width 0 below.
    EXPECT_EQ(empty->OnDrawClient(nullptr), -1);
    // An empty client area paints nothing.
    ASSERT_EQ(empty->MovePosition(Cy_Rect(10, 50, 10, 80)), 0);
    EXPECT_EQ(empty->OnDrawClient(painter), -1);
}

TEST_F(StaticTest, AnExpressionIsShownAtEveryPaintUntilItIsCleared)
{
    // The expression names this variable, so it is added to the form before the label is first
    // painted.
    ASSERT_EQ(form->AddVariable(Cy_XString("count"), Cy_Variant(int32_t(1))), 0);
    Set(plain, "expr", "'count ' + count");
    PaintAll();
    Cy_TextCompCtx* context = plain->GetTextContext();
    EXPECT_STREQ(context->GetString(0).GetString(), "count 1");
    EXPECT_EQ(plain->IsExprShown(), 1);
    ASSERT_EQ(form->SetVariable(Cy_XString("count"), Cy_Variant(int32_t(2))), 0);
    // The new value is looked for after a paint, so one is asked for here; setting the variable is
    // not taken to cause it.
    plain->Redraw(4);
    PaintAll();
    EXPECT_STREQ(context->GetString(0).GetString(), "count 2");
    // The expression changes only what the context shows. The text property stays "Plain", which
    // is what the label returns to once the expression is cleared.
    EXPECT_EQ(Property(plain, "text"), "Plain");

    // An empty label shows its expression too.
    Set(empty, "expr", "count * 10");
    PaintAll();
    // The variable is 2 by now, hence 20. A label without text must not take the short way out of
    // painting when it has an expression.
    EXPECT_STREQ(empty->GetTextContext()->GetString(0).GetString(), "20");

    Set(plain, "expr", "");
    PaintAll();
    EXPECT_STREQ(context->GetString(0).GetString(), "Plain");
    EXPECT_EQ(plain->IsExprShown(), 0);

    // An expression that destroys its own label ends that paint quietly.
    Cy_Painter* painter = empty->GetPainter();
    // The reference keeps the object alive after its own expression has destroyed it, so the label
    // can still be asked for its context below.
    const Cy_ObjectPtrT<Cy_Static> hold(empty);
    // Both branches give the same text, so the outcome does not hang on what destroy() answers.
    // The drawing method is called directly to read its return value: still 0, although the
    // context has gone during the call.
    Set(empty, "expr", "empty.destroy() ? 'gone' : 'gone'");
    EXPECT_EQ(empty->OnDrawClient(painter), 0);
    EXPECT_EQ(empty->GetTextContext(), nullptr);
}

class StaticInput : public StaticTest {
protected:
    void SetUp() override
    {
        StaticTest::SetUp();
        if (IsSkipped())
            return;
        // Only these three events reach the log, so the lists compared below say nothing about
        // others, such as pointer moves.
        Listen(plain, {"onlbuttondown", "onlbuttonup", "onclick"});
    }

    void PressAndRelease(const std::vector<Cy_Point>& path, Cy_Point release)
    {
        // Moves the clock on, to keep the presses of successive cases apart in time.
        plat::headless::AdvanceClock(1000);
        const Cy_Point start = Centre(plain);
        plat::headless::MouseMove(start.x, start.y);
        plat::headless::MouseDown(start.x, start.y);
        Pump();
        // An empty path releases where the press was made. Each point is pumped by itself, so
        // leaving and coming back reach the label as separate steps.
        for (const Cy_Point& p : path) {
            plat::headless::MouseMove(p.x, p.y);
            Pump();
        }
        plat::headless::MouseUp(release.x, release.y);
        Pump();
    }
};

TEST_F(StaticInput, AClickIsAPressAndAReleaseInside)
{
    const Cy_Point inside = Centre(plain);
    // The centre of "plain" is (70, 25); at y 90 the same x lies below "empty" too, on the bare
    // form.
    const Cy_Point outside(inside.x, 90);
    struct Case {
        const char* what;
        std::vector<Cy_Point> path;
        Cy_Point release;
        std::vector<std::string> heard;
        int pseudo;
    };
    // What decides is where the button comes up, not whether the pointer stayed inside: coming
    // back before the release still clicks. The label hears onlbuttonup even for a release
    // outside, but onclick does not follow.
    const Case cases[] = {
        {"release inside", {}, inside, {"onlbuttondown", "onlbuttonup", "onclick"}, 17},
        {"leave and release outside", {outside}, outside, {"onlbuttondown", "onlbuttonup"}, 12},
        {"leave, come back, release inside", {outside, inside}, inside, {"onlbuttondown", "onlbuttonup", "onclick"},
         17},
    };
    for (const Case& c : cases) {
        log.clear();
        PressAndRelease(c.path, c.release);
        EXPECT_EQ(Events(), c.heard) << c.what;
        EXPECT_EQ(plain->GetCurPseudo(), c.pseudo) << c.what;
        EXPECT_EQ(plain->pushStatus, Cy_Static::kReleased) << c.what;
        EXPECT_EQ(plain->GetWindow()->GetCapture(), nullptr) << c.what;
        // onclick carries the release message.
        if (Events().size() == 3) {
            EXPECT_EQ(log[2].code, uint32_t(CYWM_LBUTTONUP)) << c.what;
            EXPECT_EQ(log[2].x, c.release.x) << c.what;
            EXPECT_EQ(log[2].canvas, plain->GetComponentCanvas()) << c.what;
        }
        // Takes the pointer off the label, so that the next case enters it afresh.
        plat::headless::MouseMove(200, 90);
        Pump();
    }
}

TEST_F(StaticInput, ThePointerLeavingAPressShowsThePlainLookWhileThePressLasts)
{
    const Cy_Point inside = Centre(plain);
    struct Step {
        const char* what;
        void (*act)(Cy_Point);
        int pseudo;
        int push;
        int hover;
    };
    // One continuous gesture, each step building on the state left by the last. The push state
    // stays 71 from press to release wherever the pointer goes, while the hover state follows the
    // pointer. Coming back gives look 17, not the 15 of the press, although the button is still
    // down.
    const Step steps[] = {
        {"enter", [](Cy_Point p) { plat::headless::MouseMove(p.x, p.y); }, 17, 70, 80},
        {"press", [](Cy_Point p) { plat::headless::MouseDown(p.x, p.y); }, 15, 71, 80},
        {"leave pressed", [](Cy_Point p) { plat::headless::MouseMove(p.x, 90); }, 1, 71, 81},
        {"come back", [](Cy_Point p) { plat::headless::MouseMove(p.x, p.y); }, 17, 71, 80},
        {"leave again", [](Cy_Point p) { plat::headless::MouseMove(p.x, 90); }, 1, 71, 81},
        {"release outside", [](Cy_Point p) { plat::headless::MouseUp(p.x, 90); }, 12, 70, 81},
    };
    for (const Step& step : steps) {
        step.act(inside);
        Pump();
        EXPECT_EQ(plain->GetCurPseudo(), step.pseudo) << step.what;
        EXPECT_EQ(plain->pushStatus, step.push) << step.what;
        EXPECT_EQ(plain->hoverStatus, step.hover) << step.what;
    }
    // The whole gesture fires one press and one release; crossing the edge adds nothing, and a
    // release outside is no click.
    EXPECT_EQ(Events(), (std::vector<std::string>{"onlbuttondown", "onlbuttonup"}));
}

TEST_F(StaticInput, WithoutEventsTheLooksStillChange)
{
    Set(plain, "enableevent", "false");
    const Cy_Point inside = Centre(plain);
    plat::headless::MouseMove(inside.x, inside.y);
    plat::headless::MouseDown(inside.x, inside.y);
    Pump();
    EXPECT_EQ(plain->GetCurPseudo(), 15);
    plat::headless::MouseUp(inside.x, inside.y);
    Pump();
    EXPECT_EQ(plain->GetCurPseudo(), 17);
    Cy_KeyEventInfo* none = nullptr;
    EXPECT_EQ(plain->OnHotKeyDown(plain->GetComponentCanvas(), none), 0);
    CY_WINMSG_KEY_ARG key;
    Cy_ObjectPtrT<Cy_KeyEventInfo> info(new Cy_KeyEventInfo(&key));
    // The key counts as handled even with events off, while a missing message gives 0.
    EXPECT_EQ(plain->OnHotKeyDown(plain->GetComponentCanvas(), info.Get()), 1);
    // Covers the press, the release and the hot key together.
    EXPECT_TRUE(log.empty());
}

TEST_F(StaticInput, AHotKeyClicksAtNoPointAndIsHandled)
{
    CY_WINMSG_KEY_ARG key;
    key.size = sizeof(key);
    key.code = CYWM_KEYDOWN;
    Cy_ObjectPtrT<Cy_KeyEventInfo> info(new Cy_KeyEventInfo(&key));
    // No canvas is passed in, yet the event logged below carries the label's own.
    EXPECT_EQ(plain->OnHotKeyDown(nullptr, info.Get()), 1);
    ASSERT_EQ(Events(), (std::vector<std::string>{"onclick"}));
    EXPECT_EQ(log[0].code, 1043u);
    EXPECT_EQ(log[0].x, -1);
    EXPECT_EQ(log[0].y, -1);
    EXPECT_EQ(log[0].canvas, plain->GetComponentCanvas());

    // Handlers given no message do nothing.
    using Handler = int (Cy_Static::*)(Cy_Canvas*, Cy_WinMsgEventInfo*);
    const Handler handlers[] = {&Cy_Static::OnLButtonDown, &Cy_Static::OnLButtonUp,  &Cy_Static::OnMouseMove,
                                &Cy_Static::OnMouseEnter,  &Cy_Static::OnMouseLeave, &Cy_Static::OnHotKeyDown};
    for (Handler handler : handlers)
        EXPECT_EQ((plain->*handler)(plain->GetComponentCanvas(), nullptr), 0);
    // The one entry is the hot key's click from above; the calls without a message added none.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(plain->pushStatus, Cy_Static::kReleased);
}

TEST_F(StaticTest, TabNeverStopsOnALabel)
{
    // A "tabstop" of the definition changes nothing.
    EXPECT_EQ(Property(plain, "tabstop"), "true");
    // The property keeps the "true" it was given, so the refusal has to be read from the canvas
    // flags.
    const uint32_t status = plain->GetComponentCanvas()->GetStatus();
    EXPECT_EQ(status & CY_CANVAS_TABSTOP, 0u);
    EXPECT_EQ(status & CY_CANVAS_FOCUSACCEPT, 0u);
    EXPECT_EQ(plain->GetComponentCanvas()->CanAcceptFocus(), 0);
    Cy_Variant first;
    ASSERT_EQ(form->CallMethod(Cy_XString("getFirstComponent"), nullptr, 0, first), 0);
    // No component of the form is reached: the form answers itself.
    EXPECT_EQ(first.Deref().ToObject(), form.Get());
}

}  // namespace
