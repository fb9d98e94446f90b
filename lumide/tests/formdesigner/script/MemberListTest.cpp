// The script page's member list: the read-only view and the refusals, the
// parse failure told to the output pane, sorted unique entries, icons and
// tooltips by availability and switches, the hide switch, the empty
// qualifier's extra names, event handlers marked as methods, and the two
// texts handed to the editor (also to the real code editor control).
#include "lumide/formdesigner/script/MemberList.h"

#include "lumide/formdesigner/script/CQDPlatformScriptModule.h"
#include "tests/formdesigner/designform/FormObjectScene.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_UserInstanceObject.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcodeedit/assist/MemberList.h"
#include "lumcodeedit/view/CLumcodeedit.h"

#include "lummfc/gdi/GdiTypes.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace member_list_test {

using namespace lumide::formscript;

// An editor that answers from its fields and records what it is handed.
class FakeEditor : public MemberListEditor {
public:
    // Counts the call and empties both texts but leaves popup alone, so a test can tell an
    // untouched list ("old?0", clears 0) from one that was cleared and never refilled (empty,
    // clears 1).
    void ClearMemberString() override
    {
        ++clears;
        names.clear();
        tips.clear();
    }
    // A negative caret means the end of the text, so a test can change text without working out an
    // offset. The default text has 23 characters, so caret -1 answers 23.
    int GetCurrentPos() override { return caret < 0 ? int(text.size()) : caret; }
    Cy_XString GetText() override { return Cy_XString(text.c_str()); }
    // The position is ignored: word and qualifier come straight from the fields. Both outputs are
    // written even when found is false, so the return value alone carries "no word here".
    bool GetAutoCompleteWord(int, Cy_XString& w, Cy_XString& q) override
    {
        w = Cy_XString(word.c_str());
        q = Cy_XString(qualifier.c_str());
        return found;
    }
    // Replaces what is stored rather than adding to it, since the whole list arrives in one call.
    void AddMemberString(const std::u16string& n, const std::u16string& t, int size) override
    {
        names = n;
        tips = t;
        popup = size;
    }

    // One untyped variable and one function, enough for a successful build. Cases that need a
    // refusal change this text or one field of the port.
    std::string text = "var a;\nfunction f() {}\n";
    int caret = -1;  // -1: the end of the text
    std::string word, qualifier;
    bool found = true;
    int clears = 0;
    // Deliberately not empty: the read-only case checks that "old?0" survives, which an empty
    // start could not show.
    std::u16string names = u"old?0", tips = u"old";
    int popup = 0;
};

// Adds nothing to its base. It serves where any object will do: as the application, and as a class
// member that is an object but not a function.
class PlainObject : public Cy_Object {};

// A named object with children, as a linked form's containers are.
class TreeObject : public Cy_Object {
public:
    explicit TreeObject(const char* name) : m_name(name) {}
    const char* GetName() const override { return m_name.c_str(); }
    int GetChildCount() const override { return int(m_children.size()); }
    // An index outside 0 to count - 1 gives null instead of reading past the vector.
    Cy_Object* GetChild(int index) const override
    {
        return index >= 0 && index < GetChildCount() ? m_children[size_t(index)].Get() : nullptr;
    }
    // The parent keeps the reference and the caller gets a plain pointer, valid while the parent
    // holds the child. Returning the child lets calls be chained: div->Add("inner")->Add("deep")
    // puts "deep" under "inner", not under div.
    TreeObject* Add(const char* name)
    {
        m_children.emplace_back(new TreeObject(name));
        return m_children.back().Get();
    }

    std::string m_name;
    std::vector<Cy_ObjectPtrT<TreeObject>> m_children;
};

// A design form whose named members are objects, as its components are
// to a script ("this.Div00").
class FormObject : public Cy_Object {
public:
    // Tells only whether the name is a member, with a non-negative number for yes and -1 for no.
    // The variant is not filled here; the object itself comes from GetProperty.
    int GetObjectByName(const Cy_XString& name, Cy_Variant*, _InvokeFuncInfo&, CY_OBJECT_RELATION) const override
    {
        return m_members.count(name.GetString()) ? 17 : -1;
    }
    // An unknown name returns -1 and leaves the variant as it was.
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        auto at = m_members.find(name.GetString());
        if (at == m_members.end())
            return -1;
        out.SetObject(at->second, 0);
        return 0;
    }
    // Plain pointers that own nothing. The test that enters an object here must hold its own
    // reference for as long as lists are built from this form.
    std::map<std::string, Cy_Object*> m_members;
};

// A marker that a test puts into a script to make FakePort::ParseScript fail on demand, in the
// page's script or in the application's.
constexpr const char* kUnparsable = "@unparsable@";

// A port with a module, a form, an application and the answers the tests set.
class FakePort : public MemberListPort {
public:
    // Starts with everything a form page's list needs, so a test takes away or changes just the
    // part it is about.
    FakePort() : module(new CQDPlatformScriptModule), form(new FormObject), application(new PlainObject)
    {
        // The same name that DocumentPath answers, so the module and the port agree on the
        // document.
        module->SetScriptInfo(Cy_XString("Form1.jfdl"), Cy_XString(), 0);
    }
    bool IsReadOnly() override { return readOnly; }
    MemberListSwitches Switches() override { return switches; }
    CQDPlatformScriptModule* ScriptModule() override { return module.Get(); }
    // The variable scan takes any text: a failure is the parser's answer.
    long ParseScript(CQDPlatformScriptModule& into, const Cy_XString& text) override
    {
        // Only text holding the marker fails. Everything else goes on to the base class's parse,
        // so the variables and functions the tests expect come from parsing their text.
        if (std::string(text.GetString()).find(kUnparsable) != std::string::npos)
            return -1;
        return MemberListPort::ParseScript(into, text);
    }
    Cy_Object* DesignForm() override { return form.Get(); }
    Cy_Object* ApplicationObject() override { return application.Get(); }
    Cy_XString DocumentPath() override { return Cy_XString("Form1.jfdl"); }
    MemberApplicationScript ApplicationScript() override { return appScript; }
    void Output(int kind, uint32_t id, const Cy_XString& text) override
    {
        // Kind, id and text are joined into one string, so a single comparison checks all three,
        // as in "0:16605:Fail to parse script."
        output.push_back(std::to_string(kind) + ":" + std::to_string(id) + ":" + text.GetString());
    }
    // No value means there is no engine global to ask, which refuses the whole list. A type that
    // the test did not enter answers 1, available on both targets, so plain variables show as
    // "HTML5 : O, Hybrid : O".
    std::optional<int> DeclaredTypeCode(const Cy_XString& type) override
    {
        if (noGlobal)
            return std::nullopt;
        auto at = typeCodes.find(type.GetString());
        return at == typeCodes.end() ? 1 : at->second;
    }
    // The object is ignored: these members are answered whichever object is asked about.
    std::vector<MemberCandidate> ObjectMembers(Cy_Object*) override { return members; }
    std::vector<Cy_Object*> LinkedFormComponents() override { return linked; }
    std::vector<MemberAttribute> QualifierAttributes(const Cy_XString&) override { return attributes; }
    std::optional<std::vector<MemberCandidate>> ApplicationGlobals() override { return globals; }
    std::vector<MemberEventHandler> EventHandlers() override { return handlers; }

    bool readOnly = false;
    bool noGlobal = false;
    MemberListSwitches switches;
    Cy_ObjectPtrT<CQDPlatformScriptModule> module;
    Cy_ObjectPtrT<FormObject> form;
    Cy_ObjectPtrT<PlainObject> application;
    MemberApplicationScript appScript;
    std::vector<std::string> output;
    std::map<std::string, int> typeCodes;
    std::vector<MemberCandidate> members;
    std::vector<MemberAttribute> attributes;
    // An empty list and no list differ: the default means "no globals" and the build goes on,
    // while a reset optional makes it refuse.
    std::optional<std::vector<MemberCandidate>> globals = std::vector<MemberCandidate>{};
    std::vector<MemberEventHandler> handlers;
    // Not owned, like the form's members: the test keeps the components alive.
    std::vector<Cy_Object*> linked;
};

// name -> value of the built list.
std::map<std::string, std::string> Values(const MemberList& list)
{
    // Each value reads "icon;tooltip". Indexing the returned map with a missing name inserts an
    // empty value, so a test for absence must use count, and before any such indexing.
    std::map<std::string, std::string> values;
    for (const MemberListEntry& entry : list.Entries())
        values[entry.name.GetString()] = entry.value.ToUtf8();
    return values;
}

// Keeps the list's own order, which Values loses by going through a map. Tests of sorting must use
// this one.
std::vector<std::string> Names(const MemberList& list)
{
    std::vector<std::string> names;
    for (const MemberListEntry& entry : list.Entries())
        names.emplace_back(entry.name.GetString());
    return names;
}

// Two kinds of refusal, both returning 0: a read-only view returns before the editor is touched,
// while the other cases first clear the old list and then hand over nothing.
TEST(FormMemberList, RefusalsHandNothingOver)
{
    {
        // Read-only: the editor's list stays as it was.
        FakeEditor editor;
        FakePort port;
        port.readOnly = true;
        EXPECT_EQ(BuildMemberList(editor, port), 0);
        EXPECT_EQ(editor.clears, 0);
        EXPECT_EQ(editor.names, u"old?0");
    }
    struct Case {
        const char* what;
        void (*arrange)(FakeEditor&, FakePort&);
    };
    // Each case spoils one condition of an arrangement that otherwise builds a list, so a failure
    // points at that condition.
    const Case cases[] = {
        {"no word", [](FakeEditor& e, FakePort&) { e.found = false; }},
        {"no form", [](FakeEditor&, FakePort& p) { p.form.Release(); }},
        {"no application", [](FakeEditor&, FakePort& p) { p.application.Release(); }},
        {"no visible node",
         [](FakeEditor& e, FakePort&) {
             // A comment declares nothing, so the parse succeeds but yields no node to start from.
             e.text = "// nothing declared\n";
             e.qualifier = "nothing";
         }},
        {"application without a root", [](FakeEditor&, FakePort& p) { p.appScript.hasRoot = false; }},
        {"no engine global for a variable", [](FakeEditor&, FakePort& p) { p.noGlobal = true; }},
        {"no global variables", [](FakeEditor&, FakePort& p) { p.globals.reset(); }},
    };
    for (const Case& c : cases) {
        FakeEditor editor;
        FakePort port;
        // An available member makes sure that an empty result comes from the refusal and not from
        // having nothing to list.
        port.members = {{Cy_XString("Button00"), 1}};
        c.arrange(editor, port);
        EXPECT_EQ(BuildMemberList(editor, port), 0) << c.what;
        // Cleared first, nothing handed over afterwards.
        EXPECT_EQ(editor.clears, 1) << c.what;
        // Empty rather than "old?0": after a refusal, names from an earlier position must not stay
        // on offer.
        EXPECT_TRUE(editor.names.empty()) << c.what;
        EXPECT_EQ(editor.popup, 0) << c.what;
        // These refusals are silent, unlike a parse failure, which is reported in the output pane.
        EXPECT_TRUE(port.output.empty()) << c.what;
    }
}

TEST(FormMemberList, AParseFailureGoesToTheOutputPane)
{
    // The page's script and the application's script are parsed separately, and either one failing
    // stops the list with the same single message. In the application round the page keeps its
    // valid default text, so only the application's script can be the cause.
    for (bool inApplication : {false, true}) {
        FakeEditor editor;
        FakePort port;
        if (inApplication)
            port.appScript = {true, true, Cy_XString("Application.jadl"), Cy_XString("function f( {\n@unparsable@")};
        else
            editor.text = "function f( {\n@unparsable@";
        EXPECT_EQ(BuildMemberList(editor, port), 0);
        EXPECT_EQ(port.output, std::vector<std::string>{"0:16605:Fail to parse script."});
        EXPECT_TRUE(editor.names.empty());
    }
}

// Order ignores case but identity does not: "Alpha" and "alpha" are two entries standing side by
// side. "_x" comes before both, as it does when letters compare in lower case ('_' is 95, 'a' is
// 97); in upper case ('A' is 65) it would follow them.
TEST(FormMemberList, EntriesAreSortedAndUnique)
{
    MemberList list;
    EXPECT_EQ(list.Add(Cy_XString("beta"), CString(u"b"), 2), 1);
    EXPECT_EQ(list.Add(Cy_XString("Alpha"), CString(u"a"), 1), 1);
    EXPECT_EQ(list.Add(Cy_XString("alpha"), CString(u"a2"), 1), 1);
    // An empty name is accepted like any other and sorts first.
    EXPECT_EQ(list.Add(Cy_XString(""), CString(u"e"), 0), 1);
    EXPECT_EQ(list.Add(Cy_XString("_x"), CString(u"u"), 0), 1);
    // Exactly the same name again: refused, the first value stays.
    EXPECT_EQ(list.Add(Cy_XString("beta"), CString(u"other"), 7), 0);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"", "_x", "Alpha", "alpha", "beta"}));
    // The icon number and the tooltip joined by a semicolon: icon 2 and "b". The refused second
    // Add with 7 and "other" left no trace.
    EXPECT_EQ(Values(list)["beta"], "2;b");
    // Removal needs the exact case too: "ALPHA" matches neither entry and removes nothing.
    EXPECT_EQ(list.Remove(Cy_XString("ALPHA")), 0);
    EXPECT_EQ(list.Remove(Cy_XString("alpha")), 1);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"", "_x", "Alpha", "beta"}));
}

// The icon is a base by kind, 0 for a variable, 1 for an object and 2 for a method, plus a shift
// when marking is on: 3 if the best of the two targets is P, 6 if both are X. Code 32 gives X and
// P, so an object gets 1 + 3 = 4; code 16 gives X and O, so it stays 1. The tooltip does not
// depend on the switch.
TEST(FormMemberList, IconsAndTooltipsFollowAvailabilityAndSwitches)
{
    struct Case {
        MemberListSwitches switches;
        int code;
        const char* object;    // icon;tooltip of an object entry
        const char* variable;  // of a top-level variable whose type has that code
    };
    // The last value turns hiding off in both sets; with it on, the rows that are X on both
    // targets would have no entry to compare.
    const MemberListSwitches off{0, 0, 0, false};
    // Differs from the set above only in its second value, the one that turns the shifted icons
    // on.
    const MemberListSwitches marked{0, 1, 0, false};
    const Case cases[] = {
        {off, 1, "1;HTML5 : O, Hybrid : O", "0;HTML5 : O, Hybrid : O"},
        {off, 2, "1;HTML5 : P, Hybrid : P", "0;HTML5 : P, Hybrid : P"},
        {off, 0, "1;HTML5 : X, Hybrid : X", "0;HTML5 : X, Hybrid : X"},
        {marked, 1, "1;HTML5 : O, Hybrid : O", "0;HTML5 : O, Hybrid : O"},
        {marked, 16, "1;HTML5 : X, Hybrid : O", "0;HTML5 : X, Hybrid : O"},
        {marked, 2, "4;HTML5 : P, Hybrid : P", "3;HTML5 : P, Hybrid : P"},
        {marked, 32, "4;HTML5 : X, Hybrid : P", "3;HTML5 : X, Hybrid : P"},
        {marked, 0, "7;HTML5 : X, Hybrid : X", "6;HTML5 : X, Hybrid : X"},
        {marked, 4, "7;HTML5 : X, Hybrid : X", "6;HTML5 : X, Hybrid : X"},
    };
    for (const Case& c : cases) {
        FakeEditor editor;
        // The declared type is what gets the variable its code: "Grid" is looked up in typeCodes,
        // so the same code reaches both v and the member Button00.
        editor.text = "var v : Grid;\nfunction f() {}\n";
        FakePort port;
        port.switches = c.switches;
        port.typeCodes["Grid"] = c.code;
        port.members = {{Cy_XString("Button00"), c.code}};
        const std::optional<MemberList> list = CollectMemberList(editor, port);
        ASSERT_TRUE(list) << c.code;
        auto values = Values(*list);
        EXPECT_EQ(values["Button00"], c.object) << c.code;
        EXPECT_EQ(values["v"], c.variable) << c.code;
        // A top-level function is a method available everywhere.
        EXPECT_EQ(values["f"], "2;HTML5 : O, Hybrid : O") << c.code;
    }
}

// An entry is dropped only when both targets are X. Codes 0 and 8 go (v, Composite, ghidden),
// while 32 stays because Hybrid is P (Partial), as does 2 (w).
TEST(FormMemberList, TheHideSwitchDropsWhatNoTargetShows)
{
    FakeEditor editor;
    editor.text = "var v : Grid;\nvar w : Edit;\n";
    FakePort port;  // the options' switches: hide on
    port.typeCodes = {{"Grid", 0}, {"Edit", 2}};
    port.members = {{Cy_XString("Shown"), 1}, {Cy_XString("Composite"), 0}, {Cy_XString("Partial"), 32}};
    // An attribute without a code is a user property and counts as X on both targets, so hiding
    // drops it. "ID" is left out for its name, although its code is 1.
    port.attributes = {{Cy_XString("userprop"), std::nullopt}, {Cy_XString("text"), 1}, {Cy_XString("ID"), 1}};
    port.globals = std::vector<MemberCandidate>{{Cy_XString("gds"), 1}, {Cy_XString("ghidden"), 8}};
    const std::optional<MemberList> list = CollectMemberList(editor, port);
    ASSERT_TRUE(list);
    // Names from every source end up in one sorted list: the text's variable, the form's members,
    // attributes, globals, the form object's own script methods, and the two fixed names.
    EXPECT_EQ(Names(*list), (std::vector<std::string>{"application", "gds", "getNumSetter", "getSetter", "Partial", "Shown", "text", "this",
                                        "w"}));

    // The same input with hiding off: the dropped entries come back with the icons for X on both
    // targets, variables as 0 + 6 and objects as 1 + 6.
    port.switches.hideUnavailable = false;
    auto values = Values(*CollectMemberList(editor, port));
    EXPECT_EQ(values["userprop"], "6;User Property\n - HTML5 : X, Hybrid : X");
    EXPECT_EQ(values["v"], "6;HTML5 : X, Hybrid : X");
    EXPECT_EQ(values["Composite"], "7;HTML5 : X, Hybrid : X");
    // Still absent, so the rule for the id does not depend on the hide switch.
    EXPECT_EQ(values.count("ID"), 0u);
}

// The application's script is parsed only for its top-level functions; its variables and nested
// functions are not offered on the form's page.
TEST(FormMemberList, TheEmptyQualifierAddsThisApplicationAndItsFunctions)
{
    FakeEditor editor;
    editor.text = "var a;\nthis.onShow = function(obj, e) {};\n";
    FakePort port;
    port.appScript = {true, true, Cy_XString("Application.jadl"),
                      Cy_XString("function appTop() { function inner() {} }\nvar appVar;\n")};
    const std::optional<MemberList> list = CollectMemberList(editor, port);
    ASSERT_TRUE(list);
    auto values = Values(*list);
    EXPECT_EQ(values["this"], "0;HTML5 : O, Hybrid : O");
    EXPECT_EQ(values["application"], "0;HTML5 : O, Hybrid : O");
    EXPECT_EQ(values["appTop"], "2;HTML5 : O, Hybrid : O");
    // Only the application's top-level functions.
    EXPECT_EQ(values.count("inner"), 0u);
    EXPECT_EQ(values.count("appVar"), 0u);
    EXPECT_EQ(values.count("a"), 1u);

    // A qualifier: none of them.
    editor.qualifier = "Button00";
    editor.text = "var a;\n";
    const std::optional<MemberList> qualified = CollectMemberList(editor, port);
    // With this qualifier no list at all is acceptable as well; what matters is that none of the
    // names meant for a bare word appears.
    if (qualified) {
        auto q = Values(*qualified);
        EXPECT_EQ(q.count("this"), 0u);
        EXPECT_EQ(q.count("appTop"), 0u);
    }
}

TEST(FormMemberList, AQualifierNamingALinkedContainerListsItsChildren)
{
    // Builds Div00 with Edit00, Static00 and inner, and inner with deep, to show that a container
    // lists its direct children and not the whole subtree.
    Cy_ObjectPtrT<TreeObject> div(new TreeObject("Div00"));
    div->Add("Edit00");
    div->Add("Static00");
    div->Add("inner")->Add("deep");
    FakeEditor editor;
    editor.text = "var a;\n";
    editor.qualifier = "Div00";
    FakePort port;
    // Hiding is off so that no child can be missing because of its availability.
    port.switches.hideUnavailable = false;
    port.linked = {div.Get()};
    port.form->m_members["Div00"] = div.Get();
    const std::optional<MemberList> list = CollectMemberList(editor, port);
    ASSERT_TRUE(list);
    auto values = Values(*list);
    for (const char* child : {"Edit00", "Static00", "inner"})
        EXPECT_EQ(values.count(child), 1u) << child;
    EXPECT_EQ(values.count("deep"), 0u);
    // Under its own name, the inner container lists its child.
    port.form->m_members["inner"] = div->m_children.back().Get();
    // Only the qualifier and the form's member change; the linked components still hold just
    // Div00, inner's parent.
    editor.qualifier = "inner";
    const std::optional<MemberList> inner = CollectMemberList(editor, port);
    ASSERT_TRUE(inner);
    EXPECT_EQ(Values(*inner).count("deep"), 1u);
}

TEST(FormMemberList, AScriptInstanceListsItsClassesMembers)
{
    // class Base { var inherited; }  class Shape extends Base { var size;
    // private var id; function area() {} var child = <an object>; }
    Cy_ObjectPtrT<Cy_UserClassObject> base = new Cy_UserClassObject("Base");
    // Two classes, their member tables and one instance are put together by hand, so the walk from
    // the instance to its class and on to the base needs no script to be run.
    Cy_ObjectPtrT<Cy_UserClassObject> shape = new Cy_UserClassObject("Shape");
    Cy_ObjectPtrT<Cy_VariableArrayObject> baseMembers = new Cy_VariableArrayObject;
    Cy_ObjectPtrT<Cy_VariableArrayObject> members = new Cy_VariableArrayObject;
    Cy_ObjectPtrT<Cy_VariableArrayObject> access = new Cy_VariableArrayObject;
    Cy_ObjectPtrT<Cy_JFunctionObject> area = new Cy_JFunctionObject;
    Cy_ObjectPtrT<PlainObject> child = new PlainObject;
    Cy_Variant function, object;
    // What a member holds decides its kind: a function object makes a method, a number makes a
    // variable, and any other object is left out.
    function.SetObjectValue(area, 0);
    object.SetObjectValue(child, 0);
    (void)baseMembers->SetValue("inherited", Cy_Variant(int32_t(0)));
    (void)members->SetValue("size", Cy_Variant(int32_t(0)));
    (void)members->SetValue("id", Cy_Variant(int32_t(0)));
    (void)members->SetValue("area", function);
    (void)members->SetValue("child", object);
    (void)access->SetValue("id", Cy_Variant(int32_t(2)));
    base->SetUserObject(Cy_UserClassObject::kTemplateSlot, baseMembers);
    shape->SetUserObject(Cy_UserClassObject::kTemplateSlot, members);
    // Access is kept beside the members under the same names. Only "id" has an entry, so the other
    // members count as open to outsiders.
    shape->SetUserObject(Cy_UserClassObject::kAccessSlot, access);
    // Without this link "inherited" would not be reached, as it stands only in the base's table.
    shape->SetBaseClassObject(base);
    Cy_ObjectPtrT<Cy_UserInstanceObject> instance = new Cy_UserInstanceObject;
    instance->SetClassObjectBase(shape);

    FakeEditor editor;
    editor.text = "var a;\n";
    editor.qualifier = "this.shape1";
    FakePort port;
    // Needed here: members of script classes carry availability 0, so hiding would drop every one
    // the test looks for.
    port.switches.hideUnavailable = false;
    port.form->m_members["shape1"] = instance.Get();
    const std::optional<MemberList> list = CollectMemberList(editor, port);
    ASSERT_TRUE(list);
    auto values = Values(*list);
    // Icons and tooltips of availability 0, with the second mark on.
    EXPECT_EQ(values["size"], "6;HTML5 : X, Hybrid : X");
    // A base class's member is listed just like the class's own.
    EXPECT_EQ(values["inherited"], "6;HTML5 : X, Hybrid : X");
    // A method's base icon 2 plus 6 for X on both targets.
    EXPECT_EQ(values["area"], "8;HTML5 : X, Hybrid : X");
    EXPECT_EQ(values.count("id"), 0u);     // private to an outsider
    EXPECT_EQ(values.count("child"), 0u);  // an object that is no function
    // Destroyed while the local pointers still hold its classes. The form's map keeps a plain
    // pointer to it, so no list may be built from this port afterwards.
    instance->Destroy();
}

// The port's defaults over a design form and its project item.
class FormPort : public MemberListPort {
public:
    // Leaves the questions about members, attributes, linked components and handlers to
    // MemberListPort itself, where FakePort answers them from fields. This is what puts the
    // default answers under test.
    explicit FormPort(FormObjectScene& scene) : m_scene(scene), module(new CQDPlatformScriptModule)
    {
        module->SetScriptInfo(Cy_XString("Form1.jfdl"), Cy_XString(), 0);
    }
    MemberListSwitches Switches() override { return switches; }
    CQDPlatformScriptModule* ScriptModule() override { return module.Get(); }
    Cy_Object* DesignForm() override { return m_scene.Form(); }
    // The form answers here as well, because without an application object no list is built.
    Cy_Object* ApplicationObject() override { return m_scene.Form(); }
    CTiFDLItem* FormItem() override { return m_scene.FormItem(); }
    Cy_XString DocumentPath() override { return Cy_XString("Form1.jfdl"); }

    // Held by reference, so the scene must be created before the port and outlive it.
    FormObjectScene& m_scene;
    // Marking on and hiding off, so that the user property is listed and shows its shifted icon 6.
    MemberListSwitches switches{0, 1, 0, false, 10};
    Cy_ObjectPtrT<CQDPlatformScriptModule> module;
};

TEST(FormMemberList, TheFormsComponentsAttributesAndStyleRows)
{
    // "userattr" is the only attribute here that the engine has no property row for, and ds1 sits
    // outside the layout, so both the user property and the invisible object are covered by one
    // form.
    FormObjectScene scene(R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="abc" left="0" top="0" width="400" height="300">
    <Layout>
      <Button id="A" left="40" top="30" width="100" height="40" text="A" userattr="x"/>
      <Button id="B" left="146" top="30" width="100" height="40" text="B"/>
      <Button id="C" left="140" top="70" width="100" height="40" text="C"/>
    </Layout>
    <Objects>
      <Dataset id="ds1"/>
    </Objects>
  </Form>
</FDL>)");
    ASSERT_TRUE(scene.Ready());
    FormPort port(scene);
    FakeEditor editor;
    editor.text = "var a;\n";
    struct Case {
        const char* qualifier;
        // A name must not stand in both lists: checking the present ones indexes the map and would
        // create the absent one.
        std::vector<std::pair<const char*, const char*>> present;
        std::vector<const char*> absent;
    };
    // Each step of the qualifier replaces the offer instead of adding to it: nothing gives
    // components, "A" gives attributes and "A.style" gives style properties. "id" is missing under
    // "A" although the element has one.
    const Case cases[] = {
        // The form's components and invisible objects, as objects.
        {"",
         {{"A", "1;HTML5 : O, Hybrid : O"}, {"B", "1;HTML5 : O, Hybrid : O"}, {"ds1", "1;HTML5 : O, Hybrid : O"},
          {"this", "0;HTML5 : O, Hybrid : O"}},
         {"userattr"}},
        // A component's attributes: one without a property row is a user property.
        {"A", {{"userattr", "6;User Property\n - HTML5 : X, Hybrid : X"}, {"text", "0;HTML5 : O, Hybrid : O"}},
         {"id", "A", "ds1", "this"}},
        // Its style's properties.
        {"A.style", {{"color", "0;HTML5 : O, Hybrid : O"}, {"font", "0;HTML5 : O, Hybrid : O"}}, {"userattr", "text"}},
    };
    for (const Case& c : cases) {
        editor.qualifier = c.qualifier;
        const std::optional<MemberList> list = CollectMemberList(editor, port);
        ASSERT_TRUE(list) << c.qualifier;
        auto values = Values(*list);
        for (const auto& [name, value] : c.present)
            EXPECT_EQ(values[name], value) << c.qualifier << " " << name;
        for (const char* name : c.absent)
            EXPECT_EQ(values.count(name), 0u) << c.qualifier << " " << name;
    }
}

// A handler's entry takes its code from the event, not from the function, which would otherwise be
// available everywhere. Button00_onclick has code 2, so it gets 2 + 3 = 5. "gone" is a function in
// the text, but its event's code 0 lets the hide switch drop it, and "missing" has no function, so
// no entry is made for it.
TEST(FormMemberList, EventHandlersShowAsMethodsOfTheirEvent)
{
    FakeEditor editor;
    editor.text = "var onClickVar;\nfunction Button00_onclick(obj, e) {}\nfunction gone() {}\n";
    FakePort port;
    port.switches = {0, 1, 0, true};
    port.handlers = {{Cy_XString("Button00_onclick"), 2}, {Cy_XString("gone"), 0}, {Cy_XString("missing"), 1}};
    const std::optional<MemberList> list = CollectMemberList(editor, port);
    ASSERT_TRUE(list);
    auto values = Values(*list);
    EXPECT_EQ(values["Button00_onclick"], "5;HTML5 : P, Hybrid : P");
    EXPECT_EQ(values.count("gone"), 0u);
    EXPECT_EQ(values.count("missing"), 0u);
}

// Names are joined by spaces as "name?icon" and tooltips by semicolons, in the same order, so the
// n-th tooltip belongs to the n-th name. A changed order or separator in one text would pair them
// wrongly.
TEST(FormMemberList, TheHandOverIsTwoTextsAndThePopupSize)
{
    FakeEditor editor;
    editor.text = "var a;\n";
    FakePort port;
    port.switches.popupSize = 12;
    // A global is listed as an object, so code 2 gives 1 + 3 = 4, the "ds?4" below.
    port.globals = std::vector<MemberCandidate>{{Cy_XString("ds"), 2}};
    ASSERT_EQ(BuildMemberList(editor, port), 1);
    // "this." of the form offers the form object's own script methods.
    EXPECT_EQ(editor.names, u"a?0 application?0 ds?4 getNumSetter?2 getSetter?2 this?0");
    EXPECT_EQ(editor.tips, u"HTML5 : O, Hybrid : O;HTML5 : O, Hybrid : O;HTML5 : P, Hybrid : P;HTML5 : O, Hybrid : O;"
                           u"HTML5 : O, Hybrid : O;HTML5 : O, Hybrid : O");
    EXPECT_EQ(editor.popup, 12);
}

// Runs the hand-over through a real control, to show that the two texts are in the form the
// control reads and that it filters them by the word at the caret.
TEST(FormMemberList, TheCodeEditorShowsTheHandedOverList)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &::DefWindowProcW;
    wc.lpszClassName = u"MemberListTestParent";
    ::RegisterClassExW(&wc);
    HWND parent = ::CreateWindowExW(0, u"MemberListTestParent", u"parent", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300,
                                    nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    {
        // Lives in an inner scope so that the control is gone before its parent window is
        // destroyed.
        CLumcodeedit control;
        ASSERT_TRUE(control.Create(u"", WS_VISIBLE, CRect(0, 0, 400, 300), CWnd::FromHandle(parent), 1));
        control.SetFocus();
        // The text ends in the word being typed, "ap". It keeps apple and application and filters
        // out banana, though all three are handed over.
        control.SetText(u"var apple;\nfunction banana() {}\nap");
        // The word is looked up at the caret, so the caret has to stand behind "ap" before the
        // list is built.
        control.SetCurrentPos(control.GetLength());
        CodeEditMemberListEditor editor(control);
        FakePort port;
        port.switches.popupSize = 7;
        ASSERT_EQ(BuildMemberList(editor, port), 1);
        control.SendMessage(WM_COMMAND, 98451, 0);
        // Read after the command above, because the hand-over only supplies the list and the test
        // is about what is then shown.
        const codeedit::MemberListView view = codeedit::DescribeMemberList(control);
        EXPECT_TRUE(view.shown);
        EXPECT_EQ(view.rows, (std::vector<std::u16string>{u"apple", u"application"}));
        EXPECT_EQ(view.tip, u"HTML5 : O, Hybrid : O");
        control.DestroyWindow();
    }
    ::DestroyWindow(parent);
}

// The views that edit a script file have no form: their port turns the
// script-file rules on.
TEST(ScriptFileMemberList, ABareWordOffersTheScriptTheApplicationAndTheGlobals)
{
    // Both rounds expect the same result: under the script-file rules neither a form nor an
    // application object is required, while a form's page refuses without either.
    for (bool withApplication : {true, false}) {
        FakeEditor editor;
        editor.text = "var a;\nfunction f() {}\n";
        FakePort port;
        port.form.Release();
        if (!withApplication)
            port.application.Release();
        port.switches.scriptFileRules = true;
        port.globals = std::vector<MemberCandidate>{{Cy_XString("gds"), 1}, {Cy_XString("ghidden"), 8}};
        // On a form's page code 8 would drop f under the hide switch. Here f must stay a plain
        // method with icon 2.
        port.handlers = {{Cy_XString("f"), 8}};
        ASSERT_EQ(BuildMemberList(editor, port), 1) << withApplication;
        // "application" is an object; no "this"; the event marks are the
        // form's and change nothing here.
        EXPECT_EQ(editor.names, u"a?0 application?1 f?2 gds?1") << withApplication;
        // Four tooltips for four names: ghidden, dropped by the hide switch, must leave no gap in
        // either text.
        EXPECT_EQ(editor.tips, u"HTML5 : O, Hybrid : O;HTML5 : O, Hybrid : O;HTML5 : O, Hybrid : O;"
                               u"HTML5 : O, Hybrid : O")
            << withApplication;
    }
}

// Inside a class that extends an engine class, a bare word offers the
// base's members (and its bases') with the class's own names in place of
// the class, its base and the text's top level; past the class's end the
// text's names come back.
TEST(ScriptFileMemberList, InsideADerivedClassTheBaseClassesMembers)
{
    // Two levels, Root under Base, so that the test shows the whole chain of bases being walked
    // and not just the class named after "extends".
    Cy_ObjectPtrT<Cy_UserClassObject> root = new Cy_UserClassObject("Root");
    Cy_ObjectPtrT<Cy_UserClassObject> base = new Cy_UserClassObject("Base");
    Cy_ObjectPtrT<Cy_VariableArrayObject> rootMembers = new Cy_VariableArrayObject;
    Cy_ObjectPtrT<Cy_VariableArrayObject> baseMembers = new Cy_VariableArrayObject;
    Cy_ObjectPtrT<Cy_JFunctionObject> draw = new Cy_JFunctionObject;
    Cy_Variant function;
    function.SetObjectValue(draw, 0);
    (void)rootMembers->SetValue("inherited", Cy_Variant(int32_t(0)));
    (void)baseMembers->SetValue("width", Cy_Variant(int32_t(0)));
    (void)baseMembers->SetValue("draw", function);
    root->SetUserObject(Cy_UserClassObject::kTemplateSlot, rootMembers);
    base->SetUserObject(Cy_UserClassObject::kTemplateSlot, baseMembers);
    base->SetBaseClassObject(root);
    // Knows a single class by name and answers null for others. The pointer is not owned; the
    // test's own reference to Base keeps it valid.
    class ClassPort : public FakePort {
    public:
        Cy_ClassObjectBase* ClassObject(const Cy_XString& name) override
        {
            return name.Compare("Base") == 0 ? known : nullptr;
        }
        Cy_ClassObjectBase* known = nullptr;
    } port;
    port.known = base.Get();
    port.form.Release();
    port.switches.scriptFileRules = true;
    // Members of engine classes carry availability 0 here, so hiding would empty the list inside
    // the class.
    port.switches.hideUnavailable = false;
    FakeEditor editor;
    editor.text = "var top;\nclass Shape extends Base {\n  var own;\n  \n}\nvar after;\n";
    struct Row {
        const char* at;  // the caret just before this text
        std::vector<std::string> names;
    };
    // The first caret is at offset 49, on the blank line inside the braces; the second is at 51,
    // just behind the closing brace. Inside, "own" is offered but not "Shape", "top" or "after";
    // outside it is the other way round.
    const Row rows[] = {
        {"\n}", {"application", "draw", "inherited", "own", "width"}},
        {"\nvar after", {"after", "application", "Shape", "top"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.at);
        editor.caret = int(editor.text.find(row.at));
        const std::optional<MemberList> list = CollectMemberList(editor, port);
        ASSERT_TRUE(list);
        EXPECT_EQ(Names(*list), row.names);
    }
    auto values = Values(*CollectMemberList(editor, port));
    // A class never closed runs to the text's end.
    editor.text = "class Open extends Base {\n  ";
    // Back to the end of the text, as the offset left by the last row belongs to the earlier
    // script.
    editor.caret = -1;
    const std::optional<MemberList> open = CollectMemberList(editor, port);
    ASSERT_TRUE(open);
    EXPECT_EQ(Names(*open), (std::vector<std::string>{"application", "draw", "inherited", "width"}));
    const auto methods = Values(*open);
    // Method and variable with X on both targets: 2 + 6 and 0 + 6. Only the icon part is compared.
    EXPECT_EQ(methods.at("draw").substr(0, 2), "8;");
    EXPECT_EQ(methods.at("width").substr(0, 2), "6;");
}

// With the script-file rules "this" names no form, so it is refused like the other cases: the old
// list is cleared and nothing takes its place.
TEST(ScriptFileMemberList, ThisAloneGivesNoListAndAGlobalDatasetItsAttributes)
{
    FakeEditor editor;
    FakePort port;
    port.form.Release();
    port.switches.scriptFileRules = true;
    editor.qualifier = "this";
    EXPECT_EQ(BuildMemberList(editor, port), 0);
    EXPECT_TRUE(editor.names.empty());
    EXPECT_EQ(editor.clears, 1);

    // Under "application.<dataset>" the port answers the dataset's element
    // attributes: "id" left out, one the engine does not know a user
    // property, kept although the hide switch is on.
    editor.qualifier = "application.gds";
    // The three attributes cover the three outcomes: no code, a name that is always left out, and
    // an ordinary available one.
    port.attributes = {{Cy_XString("userprop"), std::nullopt}, {Cy_XString("id"), 1}, {Cy_XString("useclientlayout"), 1}};
    const std::optional<MemberList> list = CollectMemberList(editor, port);
    ASSERT_TRUE(list);
    auto values = Values(*list);
    EXPECT_EQ(values.count("id"), 0u);
    // Compares only the start of the value. On a form's page the same attribute is dropped while
    // hiding is on.
    EXPECT_EQ(values["userprop"].rfind("6;User Property", 0), 0u) << values["userprop"];
    EXPECT_EQ(values["useclientlayout"], "0;HTML5 : O, Hybrid : O");
    EXPECT_EQ(values.count("application"), 0u);

    // The form's page with the same port asks a design form.
    port.switches.scriptFileRules = false;
    // The form was released above, so switching the rules back leads to the refusal for a missing
    // form although attributes are still there to list.
    EXPECT_FALSE(CollectMemberList(editor, port));
}

}  // namespace member_list_test
