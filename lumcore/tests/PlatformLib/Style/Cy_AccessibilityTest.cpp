// The accessibility value: its text, its script parts, the "apply" events,
// "@name" references between components (loops included) and texts that
// are expressions.
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Saved(const Cy_PropertyValue_Interface& value)
{
    Cy_XString out;
    value.Save(out);
    return out.GetString();
}

// A component of a form: named children, "text" and "tooltiptext"
// properties, and a log of the events it reports.
class Cy_AccessibleComponent : public Cy_FormBase {
public:
    Cy_Object* GetBaseForm() override { return form; }
    Cy_Object* FindChildObject(const Cy_XString& name) override
    {
        auto found = children.find(name.GetString());
        return found == children.end() ? nullptr : found->second;
    }
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        auto found = properties.find(name.GetString());
        if (found == properties.end())
            return Cy_FormBase::GetProperty(name, out);
        out.Set(Cy_XString(found->second.c_str()));
        return 0;
    }
    void NotifyEvent(uint32_t event, int childId, int flag) override { events.push_back({event, childId, flag}); }
    Cy_Accessibility* Access()
    {
        Cy_Variant value;
        get_accessibility(value);
        return static_cast<Cy_Accessibility*>(value.ToObject());
    }

    Cy_Object* form = nullptr;
    std::map<std::string, Cy_Object*> children;
    std::map<std::string, std::string> properties;
    struct Event {
        uint32_t code;
        int childId;
        int flag;
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> events;
};

// A form with two components on it.
struct TwoComponents {
    TwoComponents()
    {
        for (Cy_AccessibleComponent* c : {first.Get(), second.Get()})
            c->form = form.Get();
        form->children = {{"first", first.Get()}, {"second", second.Get()}};
    }
    Cy_ObjectPtrT<Cy_AccessibleComponent> form{new Cy_AccessibleComponent};
    Cy_ObjectPtrT<Cy_AccessibleComponent> first{new Cy_AccessibleComponent};
    Cy_ObjectPtrT<Cy_AccessibleComponent> second{new Cy_AccessibleComponent};
};

struct TextCase {
    const char* text;
    int32_t result;
    const char* role;
    int enable;
    int level;
    const char* label;
    const char* description;
    const char* action;
};

TEST(AccessibilityValue, Texts)
{
    const TextCase cases[] = {
        {"button enable all 'Save' 'Saves the form' 'Press to save'", 0, "button", 1, 3, "Save", "Saves the form",
         "Press to save"},
        {"enable all 'a' 'b' 'c'", 0, "", 1, 3, "a", "b", "c"},
        {"button disable child 'a' 'b' 'c'", 0, "button", 0, 2, "a", "b", "c"},
        {"button enable high 'a' 'b' 'c'", 0, "button", 1, 3, "a", "b", "c"},
        {"button 'a' 'b' 'c'", -1, "", 0, -9, "", "", ""},
        {"button enable all 'a' 'b'", -1, "button", 1, 3, "a", "b", ""},
        {"button enable all 'a' 'b' 'c", -1, "button", 1, 3, "a", "b", ""},
        {"button enable all", -1, "", 0, -9, "", "", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        Cy_ObjectPtrT<Cy_Accessibility> value(new Cy_Accessibility);
        EXPECT_EQ(value->Load(Cy_XString(c.text)), c.result);
        EXPECT_STREQ(value->GetRole().GetString(), c.role);
        EXPECT_EQ(value->GetEnable(), c.enable);
        EXPECT_EQ(value->GetDescLevel(), c.level);
        Cy_Variant part;
        value->GetProperty("label", part);
        EXPECT_STREQ(CyStyleVariantText(part).GetString(), c.label);
        value->GetProperty("description", part);
        EXPECT_STREQ(CyStyleVariantText(part).GetString(), c.description);
        value->GetProperty("action", part);
        EXPECT_STREQ(CyStyleVariantText(part).GetString(), c.action);
    }
}

TEST(AccessibilityValue, Prints)
{
    Cy_ObjectPtrT<Cy_Accessibility> value(new Cy_Accessibility);
    EXPECT_EQ(Saved(*value), "");
    value->Load(Cy_XString("button enable all 'Save' 'Saves the form' 'Press to save'"));
    EXPECT_EQ(Saved(*value), "button enable all 'Save' 'Saves the form' 'Press to save' ");

    Cy_ObjectPtrT<Cy_Accessibility> level(new Cy_Accessibility);
    EXPECT_EQ(level->SetProperty("desclevel", Cy_Variant(Cy_XString("none"))), 0);
    EXPECT_EQ(Saved(*level), "enable none '' '' '' ");
    EXPECT_EQ(level->SetProperty("desclevel", Cy_Variant(Cy_XString("most"))), CY_STYLE_E_BADVALUE);
    EXPECT_EQ(level->GetDescLevel(), -1);
    EXPECT_EQ(Saved(*level), "enable all '' '' '' ");

    // An unset enable reads as enabled through the part, as 0 directly.
    Cy_Variant enable;
    level->GetProperty("enable", enable);
    EXPECT_EQ(enable.ToInt32(), 1);
    EXPECT_EQ(level->GetEnable(), 0);
    level->SetProperty("enable", Cy_Variant(false));
    EXPECT_EQ(Saved(*level), "disable all '' '' '' ");
}

TEST(AccessibilityValue, ApplyReportsNameThenFocus)
{
    Cy_ObjectPtrT<Cy_AccessibleComponent> component(new Cy_AccessibleComponent);
    Cy_Variant result;
    EXPECT_EQ(component->Access()->method_apply(nullptr, 0, result), 0);
    using Event = Cy_AccessibleComponent::Event;
    EXPECT_EQ(component->events, (std::vector<Event>{{0x800C, 0, 1}, {0x8005, 0, 0}}));
}

TEST(AccessibilityValue, ReferencesFollowComponentsAndEndOnLoops)
{
    TwoComponents form;
    Cy_Accessibility* first = form.first->Access();
    Cy_Accessibility* second = form.second->Access();

    // The named component's own label first, then its tooltip, its text,
    // and last the reference itself.
    first->Load(Cy_XString("button enable all '@second' 'd' 'a'"));
    second->Load(Cy_XString("static enable all 'Name' 'd2' 'a2'"));
    EXPECT_STREQ(first->GetLabel().GetString(), "Name");
    second->Load(Cy_XString(""));
    form.second->properties["text"] = "Text";
    EXPECT_STREQ(first->GetLabel().GetString(), "Text");
    form.second->properties["tooltiptext"] = "Tip";
    EXPECT_STREQ(first->GetLabel().GetString(), "Tip");
    form.second->properties.clear();
    EXPECT_STREQ(first->GetLabel().GetString(), "@second");
    first->Load(Cy_XString("button enable all '@nobody' 'd' 'a'"));
    EXPECT_STREQ(first->GetLabel().GetString(), "@nobody");

    // Two labels naming each other end at the first one's own texts.
    first->Load(Cy_XString("button enable all '@second' '@second' 'a'"));
    second->Load(Cy_XString("button enable all '@first' '@first' 'a'"));
    EXPECT_STREQ(first->GetLabel().GetString(), "@first");
    form.first->properties["text"] = "First";
    EXPECT_STREQ(first->GetLabel().GetString(), "First");
    // The second's label leads back to the first component, whose text
    // answers without asking the first value again.
    EXPECT_STREQ(first->GetDescription(1).GetString(), "First");

    // An empty label falls back to the description.
    second->Load(Cy_XString("button enable all '' 'Desc' 'a'"));
    EXPECT_STREQ(second->GetLabel().GetString(), "Desc");
}

TEST(AccessibilityValue, ExpressionsRunOnlyWhereAllowed)
{
    TwoComponents form;
    Cy_Accessibility* value = form.first->Access();
    const Cy_XString text("expr:\"button enable all 'a' 'b' 'c'\"");

    // Not allowed: an ordinary text, whose head before the first
    // apostrophe is one word.
    EXPECT_EQ(value->Load(text), -1);
    EXPECT_TRUE(value->GetRole().IsEmpty());

    value->Init(1);
    EXPECT_EQ(value->Load(text), 0);
    EXPECT_STREQ(value->GetRole().GetString(), "button");
    EXPECT_STREQ(value->GetLabel().GetString(), "a");
    EXPECT_EQ(Saved(*value), text.GetString());

    EXPECT_EQ(value->Load(Cy_XString("EXPR(\"dialog enable self 'x' 'y' 'z'\")")), 0);
    EXPECT_STREQ(value->GetRole().GetString(), "dialog");

    // The designer keeps the text and runs nothing.
    CySetDesignMode(1);
    EXPECT_EQ(value->Load(text), 0);
    EXPECT_TRUE(value->GetRole().IsEmpty());
    EXPECT_EQ(Saved(*value), text.GetString());
    CySetDesignMode(0);

    // A script that does not compile, never ends, or has no form to run in.
    for (const char* bad : {"expr:1 +* (", "expr:while (true) {}"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(value->Load(Cy_XString(bad)), -1);
        EXPECT_TRUE(value->ChkDefault());
    }
    Cy_ObjectPtrT<Cy_Accessibility> loose(new Cy_Accessibility);
    loose->Init(1);
    EXPECT_EQ(loose->Load(text), -1);
}

}  // namespace
