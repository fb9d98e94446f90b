// The component's remembered style answers: after every kind of change
// that can alter a lookup's answer, a component that remembered its
// answers paints the pixels it paints once it has forgotten them, and asks
// afresh exactly when something changed; a paint after no change looks
// nothing up by name.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNameText.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 12, kHeight = 8;

// Counts the lookups by name that reach the style road.
class CountingComponent : public Cy_Component {
public:
    using Cy_Component::GetStyleValue;
    int32_t GetStyleValue(Cy_StyleProperty& holder, const Cy_XString& name, Cy_Variant& out,
                          Cy_StyleFetcher fetcher) override
    {
        ++lookups;
        return Cy_Component::GetStyleValue(holder, name, out, fetcher);
    }
    int lookups = 0;
};

// Asks itself for other values, and forgets what it remembered, in the
// middle of its lookups while told to: what a lookup that runs a script
// may do.
class ReenteringComponent : public CountingComponent {
public:
    using Cy_Component::GetStyleValue;
    int32_t GetStyleValue(Cy_StyleProperty& holder, const Cy_XString& name, Cy_Variant& out,
                          Cy_StyleFetcher fetcher) override
    {
        if (reenter && &holder == &background) {
            reenter = false;
            ForgetStyleAnswers();
            for (Cy_StyleProperty& other : others)
                (void)ResolvedStyleValue(other, "color");
        }
        return CountingComponent::GetStyleValue(holder, name, out, fetcher);
    }
    bool reenter = false;
    Cy_StyleProperty others[40];
};

// Answers its background from values of its own in the focused and the
// read-only states and while a state of its own is on, the way a class
// with lookups of its own may (it notes a change of that state).
class StateStyledComponent : public CountingComponent {
public:
    using Cy_Component::GetStyleValue;
    int32_t GetStyleValue(Cy_StyleProperty& holder, const Cy_XString& name, Cy_Variant& out,
                          Cy_StyleFetcher fetcher) override
    {
        const Cy_ObjectPtr& own = IsReadonly()                             ? readonlyBack
                                  : GetCurPseudo() == CY_STATUS_FOCUSED ? focusedBack
                                  : ownState                            ? ownStateBack
                                                                        : none;
        if (&holder == &background && own) {
            ++lookups;
            out.SetObject(own.Get(), 0);
            return 0;
        }
        return CountingComponent::GetStyleValue(holder, name, out, fetcher);
    }
    Cy_ObjectPtr focusedBack, readonlyBack, ownStateBack, none;
    bool ownState = false;
};

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

Cy_Variant Null()
{
    Cy_Variant v;
    v.SetNULL();
    return v;
}

template <class T = CountingComponent>
Cy_ObjectPtrT<T> MakeCreated(Cy_Component* parent = nullptr)
{
    Cy_ObjectPtrT<T> component(new T);
    if (parent)
        component->SetParentObject(parent);
    EXPECT_EQ(component->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, kWidth, kHeight), 0, 0), 0);
    component->statusFlags |= CY_COMPONENT_CREATED;
    return component;
}

// The component's border and background as its hooks paint them, each
// hook at its own origin on a black buffer.
std::vector<uint32_t> Paint(Cy_Component& component)
{
    Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter);
    EXPECT_EQ(painter->GetWindowImageBitmap().Init(kWidth, kHeight), 1);
    const Cy_Rect all(0, 0, kWidth, kHeight);
    EXPECT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(0, 0, 0, 255), 0), 0);
    (void)component._OnDrawNC(component.canvas.Get(), painter.Get());
    (void)component._OnDraw(component.canvas.Get(), painter.Get());
    const uint32_t* pixels = painter->GetWindowImageBitmap().GetPixels();
    return std::vector<uint32_t>(pixels, pixels + kWidth * kHeight);
}

std::string Saved(const Cy_Object* value)
{
    Cy_XString text;
    if (value)
        (void)value->Save(text);
    return text.GetString();
}

}  // namespace

TEST(Cy_ComponentStyleAnswersTest, EveryKindOfChangePaintsAsAFreshLookupDoes)
{
    const struct {
        const char* change;
        std::function<void(CountingComponent&)> apply;
    } rows[] = {
        {"own value set by text", [](CountingComponent& c) { (void)c.SetProperty(Cy_XString("background"), Text("#00ff00")); }},
        {"part of the own value set as a script does",
         [](CountingComponent& c) {
             (void)c.background.GetObject()->SetProperty(Cy_XString("color"), Text("#ff00ff"));
         }},
        {"own value loaded in place, nobody told",
         [](CountingComponent& c) { (void)c.background.GetObject()->Load(Cy_XString("#123456")); }},
        {"own value reset in place, nobody told",
         [](CountingComponent& c) { c.background.GetObject()->SetDefault(); }},
        {"own value dropped", [](CountingComponent& c) { (void)c.SetProperty(Cy_XString("background"), Null()); }},
        {"inline style with a focused rule",
         [](CountingComponent& c) {
             ASSERT_EQ(c.GetStyleObject()->SetStyleProperty("border:2px solid #ffff00; :focused{background:#0000ff}"),
                       0);
         }},
        {"pseudo state focused", [](CountingComponent& c) { (void)c.ApplyPseudoClass(CY_STATUS_FOCUSED); }},
        {"inline rule list cleared", [](CountingComponent& c) { (void)c.ClearStyleInline(); }},
        {"linked style before the inline one",
         [](CountingComponent& c) {
             c.SetStyleLinkType(5);
             ASSERT_EQ(c.GetLinkStyleObject()->SetStyleProperty(":focused{background:#00ffff}"), 0);
         }},
        {"read-only state with a read-only rule",
         [](CountingComponent& c) {
             ASSERT_EQ(c.GetLinkStyleObject()->SetStyleProperty(":readonly{background:#808000}"), 0);
             c.readonlyStatus = CY_STATUS_READONLY;
             (void)c.ApplyPseudoClass(1);
         }},
        {"pseudo state back to normal",
         [](CountingComponent& c) {
             c.readonlyStatus = 0;
             (void)c.ApplyPseudoClass(1);
         }},
        {"border width", [](CountingComponent& c) { (void)c.SetProperty(Cy_XString("border"), Text("3px solid #ff0000")); }},
    };
    Cy_ObjectPtrT<CountingComponent> kept = MakeCreated();
    (void)kept->SetProperty(Cy_XString("background"), Text("#ff0000"));
    (void)Paint(*kept);
    for (const auto& row : rows) {
        row.apply(*kept);
        const std::vector<uint32_t> remembered = Paint(*kept);
        kept->ForgetStyleAnswers();
        EXPECT_EQ(remembered, Paint(*kept)) << row.change;
    }
}

// Inside a paint an answer checked once stands for the rest of it, asked
// with a few comparisons: a change that moves the era, the pseudo state or
// the read-only state shows at once, one nobody is told of (a value
// loaded in place, a link written directly) from the next paint on. Each
// row changes what the component paints.
TEST(Cy_ComponentStyleAnswersTest, InsideAPaintAChangeShowsAtOnceOrAtTheNextPaint)
{
    Cy_ObjectPtrT<CountingComponent> super = MakeCreated();
    (void)super->SetProperty(Cy_XString("background"), Text("#00ffff"));
    Cy_ObjectPtrT<StateStyledComponent> kept = MakeCreated<StateStyledComponent>();
    (void)kept->SetProperty(Cy_XString("background"), Text("#ff0000"));
    for (auto [value, text] : {std::pair{&kept->focusedBack, "#0000ff"}, std::pair{&kept->readonlyBack, "#808000"},
                               std::pair{&kept->ownStateBack, "#ff8000"}}) {
        *value = new Cy_BackGround(nullptr);
        (void)(*value)->Load(Cy_XString(text));
    }
    const struct {
        const char* change;
        std::function<void(StateStyledComponent&)> apply;
        bool seenInThePass;
        bool changesPixels = true;
    } rows[] = {
        {"own value set by text",
         [](StateStyledComponent& c) { (void)c.SetProperty(Cy_XString("background"), Text("#00ff00")); }, true},
        {"own value loaded in place, nobody told",
         [](StateStyledComponent& c) { (void)c.background.GetObject()->Load(Cy_XString("#123456")); }, false},
        {"inline style with a border",
         [](StateStyledComponent& c) { ASSERT_EQ(c.GetStyleObject()->SetStyleProperty("border:2px solid #ffff00"), 0); },
         true},
        {"pseudo state focused", [](StateStyledComponent& c) { (void)c.ApplyPseudoClass(CY_STATUS_FOCUSED); }, true},
        {"pseudo state back to normal", [](StateStyledComponent& c) { (void)c.ApplyPseudoClass(1); }, true},
        {"read-only state written directly", [](StateStyledComponent& c) { c.readonlyStatus = CY_STATUS_READONLY; },
         true},
        {"read-only state written back", [](StateStyledComponent& c) { c.readonlyStatus = 0; }, true},
        {"linked style behind the own value",
         [](StateStyledComponent& c) {
             c.SetStyleLinkType(5);
             ASSERT_EQ(c.GetLinkStyleObject()->SetStyleProperty("background:#808080"), 0);
         },
         true, false},
        {"own value reset in place, nobody told",
         [](StateStyledComponent& c) { c.background.GetObject()->SetDefault(); }, false},
        {"state of the class's own, noted",
         [](StateStyledComponent& c) {
             c.ownState = true;
             CyNoteStyleChange();
         },
         true},
        {"own state off again",
         [](StateStyledComponent& c) {
             c.ownState = false;
             CyNoteStyleChange();
         },
         true},
        {"super object written directly", [&](StateStyledComponent& c) { c.superObject = super.Get(); }, false},
    };
    for (const auto& row : rows) {
        std::vector<uint32_t> before, inThePass, nextPass;
        {
            const Cy_StyleCheckPass pass;
            before = Paint(*kept);
            row.apply(*kept);
            inThePass = Paint(*kept);
        }
        {
            const Cy_StyleCheckPass pass;
            nextPass = Paint(*kept);
        }
        kept->ForgetStyleAnswers();
        const std::vector<uint32_t> fresh = Paint(*kept);
        if (row.changesPixels)
            EXPECT_NE(before, fresh) << row.change;
        if (row.seenInThePass)
            EXPECT_EQ(inThePass, fresh) << row.change;
        EXPECT_EQ(nextPass, fresh) << row.change;
    }
}

TEST(Cy_ComponentStyleAnswersTest, APaintAfterNoChangeLooksNothingUpByName)
{
    Cy_ObjectPtrT<CountingComponent> component = MakeCreated();
    (void)component->SetProperty(Cy_XString("background"), Text("#ff0000"));
    const std::vector<uint32_t> first = Paint(*component);
    EXPECT_GT(component->lookups, 0);
    component->lookups = 0;
    EXPECT_EQ(Paint(*component), first);
    EXPECT_EQ(component->lookups, 0);

    // A change of another component's own style reaches nothing here; one
    // that may reach anything (a rule's values) makes the next paint ask
    // again, once per value, and the one after asks nothing.
    Cy_ObjectPtrT<CountingComponent> other = MakeCreated();
    (void)other->SetProperty(Cy_XString("background"), Text("#00ff00"));
    EXPECT_EQ(Paint(*component), first);
    EXPECT_EQ(component->lookups, 0);
    Cy_StyleValueTable rule;
    rule.Set("background", other->background.GetObject());
    EXPECT_EQ(Paint(*component), first);
    EXPECT_GT(component->lookups, 0);
    component->lookups = 0;
    (void)Paint(*component);
    EXPECT_EQ(component->lookups, 0);

    // Pseudo states that come and go keep an answer each. An own value a
    // reader other than the lookups makes (the border, here) is seen once
    // by an answer found before it: the second round settles both.
    for (int round = 0; round < 2; ++round) {
        (void)component->ApplyPseudoClass(CY_STATUS_FOCUSED);
        (void)Paint(*component);
        (void)component->ApplyPseudoClass(1);
        (void)Paint(*component);
    }
    component->lookups = 0;
    (void)component->ApplyPseudoClass(CY_STATUS_FOCUSED);
    (void)Paint(*component);
    (void)component->ApplyPseudoClass(1);
    (void)Paint(*component);
    EXPECT_EQ(component->lookups, 0);
}

// A paint checks each remembered answer once: a value reset in place
// during it is seen from the next paint on, and outside a paint at once.
TEST(Cy_ComponentStyleAnswersTest, AValueResetInPlaceIsSeenAtTheNextPaint)
{
    EXPECT_EQ(CyStyleCheckPass(), 0u);
    uint64_t first = 0;
    {
        const Cy_StyleCheckPass pass;
        first = CyStyleCheckPass();
        EXPECT_NE(first, 0u);
        const Cy_StyleCheckPass nested;
        EXPECT_EQ(CyStyleCheckPass(), first);
    }
    EXPECT_EQ(CyStyleCheckPass(), 0u);

    Cy_ObjectPtrT<CountingComponent> component = MakeCreated();
    ASSERT_EQ(component->GetStyleObject()->SetStyleProperty("background:#0000ff"), 0);
    (void)component->SetProperty(Cy_XString("background"), Text("#ff0000"));
    (void)Paint(*component);  // the first lookups make the own values
    std::vector<uint32_t> red;
    {
        const Cy_StyleCheckPass pass;
        EXPECT_NE(CyStyleCheckPass(), first);
        red = Paint(*component);
        component->background.GetObject()->SetDefault();
        // Checked once in the pass: nothing is looked up again in it.
        const int lookups = component->lookups;
        (void)Paint(*component);
        EXPECT_EQ(component->lookups, lookups);
    }
    std::vector<uint32_t> next;
    {
        const Cy_StyleCheckPass pass;
        const int lookups = component->lookups;
        next = Paint(*component);
        EXPECT_GT(component->lookups, lookups);
    }
    EXPECT_NE(next, red);
    component->ForgetStyleAnswers();
    EXPECT_EQ(next, Paint(*component));

    // Outside a paint the reset is seen at once.
    (void)component->SetProperty(Cy_XString("background"), Text("#ff0000"));
    EXPECT_EQ(Paint(*component), red);
    component->background.GetObject()->SetDefault();
    const int lookups = component->lookups;
    EXPECT_EQ(Paint(*component), next);
    EXPECT_GT(component->lookups, lookups);
}

TEST(Cy_ComponentStyleAnswersTest, InheritedColourFollowsTheParentChain)
{
    Cy_ObjectPtrT<CountingComponent> first = MakeCreated();
    Cy_ObjectPtrT<CountingComponent> second = MakeCreated();
    (void)first->SetProperty(Cy_XString("color"), Text("#ff0000"));
    (void)second->SetProperty(Cy_XString("color"), Text("#0000ff"));
    Cy_ObjectPtrT<CountingComponent> child = MakeCreated(first.Get());
    const auto colour = [&] { return Saved(CyStyleValueOf<Cy_Color>(*child, child->color, "color")); };
    EXPECT_EQ(colour(), Saved(first->color.GetObject()));
    // The parent's own value changes, then the parent itself: once through
    // the setter, once as code that writes the link directly.
    (void)first->SetProperty(Cy_XString("color"), Text("#00ff00"));
    EXPECT_EQ(colour(), Saved(first->color.GetObject()));
    child->SetParentObject(second.Get());
    EXPECT_EQ(colour(), Saved(second->color.GetObject()));
    child->parentObject = first.Get();
    EXPECT_EQ(colour(), Saved(first->color.GetObject()));
    // A rule of the parent's reaches the child as the parent's own value
    // did.
    (void)first->SetProperty(Cy_XString("color"), Null());
    ASSERT_EQ(first->GetStyleObject()->SetStyleProperty("color:#abcdef"), 0);
    const std::string ruled = colour();
    EXPECT_NE(ruled, "");
    EXPECT_NE(ruled, Saved(second->color.GetObject()));
    ASSERT_EQ(first->GetStyleObject()->SetStyleProperty("color:#fedcba"), 0);
    EXPECT_NE(colour(), ruled);
    // The child's own colour outranks the parent's.
    (void)child->SetProperty(Cy_XString("color"), Text("#123456"));
    EXPECT_EQ(colour(), Saved(child->color.GetObject()));
}

// A change reaches the lookups of the object it changed, of the objects
// below it (its children take its text colour, the objects it stands
// behind as super object take all of its values) and, when no one object
// bounds it, everyone's: exactly those look up again, and each answers
// what a fresh lookup answers.
TEST(Cy_ComponentStyleAnswersTest, AChangeLooksUpAgainWhereItReachesAndNowhereElse)
{
    struct Form {
        Cy_ObjectPtrT<CountingComponent> source{new CountingComponent}, sibling{new CountingComponent},
            child{new CountingComponent}, derived{new CountingComponent}, other{new CountingComponent};
        Cy_StyleSheetItem rule;
        Cy_StyleProperty sharer;
        Form()
        {
            child->SetParentObject(source.Get());
            derived->SetSuperObject(source.Get());
            (void)source->SetProperty(Cy_XString("background"), Text("#ff0000"));
            (void)sibling->SetProperty(Cy_XString("background"), Text("#00ff00"));
            (void)other->SetProperty(Cy_XString("color"), Text("#808080"));
            // A rule of a sheet, confirmed as a class match leaves it.
            rule.values = std::make_unique<Cy_StyleValueTable>();
            Cy_ObjectPtrT<Cy_Color> ruled(new Cy_Color(nullptr));
            (void)ruled->Load(Cy_XString("#abcdef"));
            rule.values->Set("color", ruled.Get());
            rule.confirmed = 1;
        }
        // What each of the three answers: the child its colour, the others
        // their background.
        std::vector<std::string> Answers()
        {
            return {Saved(sibling->ResolvedStyleValue(sibling->background, "background")),
                    Saved(child->ResolvedStyleValue(child->color, "color")),
                    Saved(derived->ResolvedStyleValue(derived->background, "background"))};
        }
        std::vector<int> TakeLookups()
        {
            std::vector<int> counts{sibling->lookups, child->lookups, derived->lookups};
            sibling->lookups = child->lookups = derived->lookups = 0;
            return counts;
        }
    };
    const std::vector<int> below{0, 1, 1}, everyone{1, 1, 1};
    const struct {
        const char* change;
        std::function<void(Form&)> apply;
        std::vector<int> lookups;
    } rows[] = {
        {"own background set", [](Form& f) { (void)f.source->SetProperty(Cy_XString("background"), Text("#0000ff")); },
         below},
        {"own colour set", [](Form& f) { (void)f.source->SetProperty(Cy_XString("color"), Text("#ffff00")); }, below},
        {"own background dropped", [](Form& f) { (void)f.source->SetProperty(Cy_XString("background"), Null()); },
         below},
        {"a rule matched to its class", [](Form& f) { (void)f.source->TreeList().AddStyleItem(&f.rule, "", 0); },
         below},
        {"its rules let go", [](Form& f) {
             (void)f.source->TreeList().AddStyleItem(&f.rule, "", 0);
             f.TakeLookups();
             (void)f.Answers();
             f.source->TreeList().RemoveAll();
         }, below},
        {"link type", [](Form& f) { f.source->SetStyleLinkType(5); }, below},
        {"its parent", [](Form& f) { f.source->SetParentObject(f.other.Get()); }, below},
        {"a rule's values", [](Form& f) { f.rule.values->Set("color", f.other->color.GetObject()); }, everyone},
        {"a value another holder shares, loaded in place",
         [](Form& f) {
             (void)f.sharer.InitRefObject(nullptr, f.source->background.GetObject());
             (void)f.Answers();
             f.TakeLookups();
             (void)f.source->SetProperty(Cy_XString("background"), Text("#0000ff"));
         },
         everyone},
    };
    for (const auto& row : rows) {
        Form form;
        (void)form.Answers();
        form.TakeLookups();
        row.apply(form);
        const std::vector<std::string> kept = form.Answers();
        std::vector<int> asked = form.TakeLookups();
        for (int& count : asked)
            count = count > 0 ? 1 : 0;
        EXPECT_EQ(asked, row.lookups) << row.change;
        for (CountingComponent* c : {form.sibling.Get(), form.child.Get(), form.derived.Get()})
            c->ForgetStyleAnswers();
        EXPECT_EQ(kept, form.Answers()) << row.change;
    }
}

// Counts the lookups by name in a given pseudo state too.
class PseudoCountingComponent : public CountingComponent {
public:
    using CountingComponent::GetStyleValue;
    int32_t GetStyleValue(Cy_StyleProperty& holder, const Cy_XString& name, Cy_Variant& out, int pseudo,
                          Cy_StyleFetcher fetcher) override
    {
        ++lookups;
        return Cy_Component::GetStyleValue(holder, name, out, pseudo, fetcher);
    }
};

// An ask finds the holder's answer through the holder: a holder asked
// through two components, in two pseudo states, finds each one's own
// answer and looks nothing up again, wherever the other component left
// the holder's note of where its answers lie.
TEST(Cy_ComponentStyleAnswersTest, AHolderAskedThroughTwoComponentsFindsEachOnesAnswer)
{
    Cy_ObjectPtrT<PseudoCountingComponent> a(new PseudoCountingComponent);
    Cy_ObjectPtrT<PseudoCountingComponent> b(new PseudoCountingComponent);
    (void)a->SetProperty(Cy_XString("background"), Text("#ff0000"));
    (void)b->SetProperty(Cy_XString("background"), Text("#0000ff"));
    const int normal = a->GetCurPseudo(), other = normal + 1;

    Cy_StyleProperty x, y, shared;
    const auto fromA = [&](int pseudo) { return a->ResolvedStyleValueIn(shared, "background", pseudo); };
    const auto fromB = [&] { return b->ResolvedStyleValueIn(shared, "background", normal); };
    // a's answers for shared come after one for x, b's after one for y, so
    // that b's note for shared points at an answer of shared in a's list
    // that no longer heads its chain there.
    (void)a->ResolvedStyleValue(x, "color");
    (void)b->ResolvedStyleValue(y, "color");
    EXPECT_EQ(fromA(normal), a->background.GetObject());
    EXPECT_EQ(fromA(other), a->background.GetObject());
    EXPECT_EQ(fromB(), b->background.GetObject());
    const int lookups = a->lookups + b->lookups;
    for (int round = 0; round < 4; ++round) {
        EXPECT_EQ(fromA(other), a->background.GetObject());
        EXPECT_EQ(fromB(), b->background.GetObject());
        EXPECT_EQ(fromA(normal), a->background.GetObject());
        EXPECT_EQ(fromB(), b->background.GetObject());
    }
    EXPECT_EQ(a->lookups + b->lookups, lookups);

    // A change of b's own style: b finds its answer once more, a asks
    // nothing, and neither asks again.
    (void)b->SetProperty(Cy_XString("background"), Text("#ffff00"));
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(fromA(normal), a->background.GetObject());
        EXPECT_EQ(fromB(), b->background.GetObject());
        EXPECT_EQ(fromA(other), a->background.GetObject());
    }
    EXPECT_EQ(a->lookups + b->lookups, lookups + 1);
}

// A lookup that asks the component for other values and forgets its
// answers on the way gets the answer a fresh lookup gets, which is then
// found afresh at the next ask and stands after it.
TEST(Cy_ComponentStyleAnswersTest, ALookupThatAsksTheComponentAgainAnswersAsAFreshOne)
{
    Cy_ObjectPtrT<ReenteringComponent> component(new ReenteringComponent);
    ASSERT_EQ(component->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, kWidth, kHeight), 0, 0), 0);
    component->statusFlags |= CY_COMPONENT_CREATED;
    (void)component->SetProperty(Cy_XString("background"), Text("#ff0000"));
    const std::vector<uint32_t> fresh = Paint(*component);
    component->ForgetStyleAnswers();
    component->reenter = true;
    EXPECT_EQ(Paint(*component), fresh);
    EXPECT_FALSE(component->reenter);
    (void)Paint(*component);
    const int lookups = component->lookups;
    EXPECT_EQ(Paint(*component), fresh);
    EXPECT_EQ(component->lookups, lookups);
}

// A name's text is made once per thread: later asks share it. Past the
// limit of kept names each ask makes its own, and says the same.
TEST(Cy_ComponentStyleAnswersTest, ANameTextIsMadeOncePerThread)
{
    EXPECT_EQ(std::string(CyStyleNameText(nullptr).GetString()), "");
    const Cy_XString first = CyStyleNameText("background");
    const std::string copy = "background";
    const Cy_XString again = CyStyleNameText(copy.c_str());
    EXPECT_EQ(std::string(again.GetString()), "background");
    EXPECT_EQ(again.GetString(), first.GetString());
    // The same address with another name in it gives that name.
    char buffer[16] = "background";
    EXPECT_EQ(CyStyleNameText(buffer).GetString(), first.GetString());
    std::strcpy(buffer, "border");
    EXPECT_EQ(std::string(CyStyleNameText(buffer).GetString()), "border");
    std::strcpy(buffer, "backgrounc");
    EXPECT_EQ(std::string(CyStyleNameText(buffer).GetString()), "backgrounc");

    std::thread([] {
        std::vector<std::string> names;
        for (int i = 0; i <= kStyleNameTexts; ++i)
            names.push_back("name" + std::to_string(i));
        for (const std::string& name : names)
            (void)CyStyleNameText(name.c_str());
        const Cy_XString kept = CyStyleNameText(names.front().c_str());
        EXPECT_EQ(kept.GetString(), CyStyleNameText(names.front().c_str()).GetString());
        const Cy_XString past = CyStyleNameText(names.back().c_str());
        EXPECT_EQ(std::string(past.GetString()), names.back());
        EXPECT_NE(past.GetString(), CyStyleNameText(names.back().c_str()).GetString());
    }).join();
    // The other thread's names are its own.
    EXPECT_EQ(CyStyleNameText("background").GetString(), first.GetString());
}
