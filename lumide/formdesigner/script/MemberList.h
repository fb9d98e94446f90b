// The script page's member list: every name that may follow the text before
// the caret, each with an icon number and a tooltip, sorted, free of
// duplicates, and handed to the code editor as two texts:
//   names     "name?icon" joined by single blanks
//   tooltips  one an entry, joined by ";"
// The names come from the variable tree of the form's script (the landed
// script module) and from what the view knows of the open form, the
// application and its globals; the view answers those questions through
// MemberListPort, whose defaults answer "none".
//
// A build (BuildMemberList):
//   1. a read-only view ends it at once, the editor's list untouched; else
//      the editor's list is cleared and the word and qualifier before the
//      caret are asked for (nothing: end);
//   2. the editor's text is parsed into the module; a failure prints
//      "Fail to parse script." (16605) to the output pane and ends it;
//   3. the application and the design form must be there;
//   4. the tree's names for the qualifier (empty: also those of "this" and
//      the application script's top-level functions); none ends it;
//   5. the members of a script instance's classes, then the tree's names;
//   6. the children of the qualifier's object (or of a linked form's
//      container of that name), the application's globals, the attributes
//      of its element, the event handlers' method marks, and "this" and
//      "application";
//   7. the hand-over. Every early end answers 0 and hands nothing over.
// A name already listed keeps its first icon and tooltip; only the event
// handlers' marks rewrite one.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CLumcodeedit;
class CQDPlatformScriptModule;
class CTiFDLItem;
class Cy_ClassObjectBase;
class Cy_Object;

namespace lumide::formscript {

inline constexpr uint32_t kIdsFailToParseScript = 16605;

// Node kinds the list uses (the variable tree's, and its completion ones).
enum MemberKind : int {
    kMemberProperty = 1,
    kMemberObject = 2,
    kMemberMethod = 3,
    kMemberVariable = 6,
    kMemberHiddenTreeKind = 20,
};

// One entry: its name and its value "%d;%s" (icon, tooltip).
struct MemberListEntry {
    Cy_XString name;
    CString value;
};

// The list in its sorted order. Order: without regard to case first
// (letters folded to lower case, the empty name before every other), then
// byte-wise; names are unique.
class MemberList {
public:
    // 1 when inserted at its place, 0 when an entry of exactly that name is
    // there (the list is unchanged).
    int Add(const Cy_XString& name, const CString& tooltip, int icon);
    // 1 when the entry of exactly that name was removed, else 0.
    int Remove(const Cy_XString& name);
    // The entry of exactly that name, or null.
    MemberListEntry* Find(const Cy_XString& name);

    const std::vector<MemberListEntry>& Entries() const { return m_entries; }
    bool IsEmpty() const { return m_entries.empty(); }

    // The editor's two texts.
    std::u16string EditorNames() const;
    std::u16string EditorTooltips() const;

private:
    std::vector<MemberListEntry>::iterator PlaceOf(const Cy_XString& name);

    std::vector<MemberListEntry> m_entries;
};

// The IDE shell's completion switches, read at every build (defaults: as
// the options load leaves them).
struct MemberListSwitches {
    int mark1 = 0, mark2 = 1, mark3 = 0;  // the availability-marking switches
    bool hideUnavailable = true;
    int popupSize = 10;                   // "items shown in popup list (5~30)"
    // The rules of the views that edit a script file (the text view and
    // the application script view), which have no form: no design form is
    // needed and no application either; a qualifier of exactly "this"
    // gives no list; the tree is asked without an object first, then with
    // the application object when that gave nothing or the qualifier
    // starts with "application", and with no qualifier also for the names
    // under "application"; a tree without names still makes a list;
    // entries of kind 20 go whenever the second mark is on; the element
    // attributes are asked for any qualifier and a user property among
    // them is never hidden; the empty qualifier adds
    // "application" as an object, and neither "this" nor event handlers.
    bool scriptFileRules = false;
};

// What the editor is asked; CLumcodeedit's members of those names.
class MemberListEditor {
public:
    virtual ~MemberListEditor() = default;
    virtual void ClearMemberString() = 0;
    virtual int GetCurrentPos() = 0;
    virtual Cy_XString GetText() = 0;
    virtual bool GetAutoCompleteWord(int position, Cy_XString& word, Cy_XString& qualifier) = 0;
    virtual void AddMemberString(const std::u16string& names, const std::u16string& tooltips, int popupSize) = 0;
};

// The editor control itself.
class CodeEditMemberListEditor : public MemberListEditor {
public:
    explicit CodeEditMemberListEditor(CLumcodeedit& editor) : m_editor(editor) {}
    void ClearMemberString() override;
    int GetCurrentPos() override;
    Cy_XString GetText() override;
    bool GetAutoCompleteWord(int position, Cy_XString& word, Cy_XString& qualifier) override;
    void AddMemberString(const std::u16string& names, const std::u16string& tooltips, int popupSize) override;

private:
    CLumcodeedit& m_editor;
};

// A name the view offers with its availability code.
struct MemberCandidate {
    Cy_XString name;
    int code = 0;
};
// An attribute of the qualifier's element: its name and the availability
// of its property row (none: a user property).
struct MemberAttribute {
    Cy_XString name;
    std::optional<int> code;
};
// An event attribute of the form's or the application's element: the
// handler's name (the attribute's value) and the event's availability.
struct MemberEventHandler {
    Cy_XString handler;
    int code = 0;
};
// What the qualifier denotes: the object; whether it is a project item's
// object (its element's attributes count); for a path through "style",
// the item's object whose style rows are listed; ends: a "style" path led
// to something that is not an object (the build ends).
struct MemberQualifierObject {
    Cy_Object* object = nullptr;
    bool itemObject = false;
    Cy_Object* styleOwner = nullptr;
    bool ends = false;
};

// The application script: its file, its text; hasRoot false when the
// application definition has no root element (the build ends).
struct MemberApplicationScript {
    bool hasRoot = true;
    bool hasScript = false;
    Cy_XString path;
    Cy_XString text;
};

// What the view answers. The defaults answer "none": no module, no form,
// no application, nothing more to add.
class MemberListPort {
public:
    virtual ~MemberListPort() = default;
    virtual bool IsReadOnly() { return false; }
    virtual MemberListSwitches Switches() { return {}; }
    // The view's module (it keeps the tree of the last request).
    virtual CQDPlatformScriptModule* ScriptModule() { return nullptr; }
    // Parses a script's text into a module (the form's, or a temporary
    // one for the application script): negative on failure.
    virtual long ParseScript(CQDPlatformScriptModule& module, const Cy_XString& text);
    virtual Cy_Object* DesignForm() { return nullptr; }
    // The form's project item (its tree of component items).
    virtual CTiFDLItem* FormItem() { return nullptr; }
    virtual Cy_Object* ApplicationObject() { return nullptr; }
    virtual Cy_XString DocumentPath() { return Cy_XString(); }
    virtual MemberApplicationScript ApplicationScript() { return {}; }
    // A message to the output pane.
    virtual void Output(int /*kind*/, uint32_t /*id*/, const Cy_XString& /*text*/) {}
    // The availability code of the class a declared type names (1 when
    // there is none); nullopt when there is no engine global (the build
    // ends).
    virtual std::optional<int> DeclaredTypeCode(const Cy_XString& /*type*/) { return 1; }
    // The engine's class object of a class name, or null (the default).
    virtual Cy_ClassObjectBase* ClassObject(const Cy_XString& /*name*/) { return nullptr; }
    // The object the qualifier denotes. The default walks the form item's
    // component items along the dotted path (empty or "this": the form
    // item), up to a part "style", from which it follows the object's
    // properties; without a form item, "" and "this" give the design form.
    virtual MemberQualifierObject QualifierObject(const Cy_XString& qualifier);
    // The design form's components whose "url" names a linked form (not
    // empty, not "undefined"), asked when the qualifier names no object.
    virtual std::vector<Cy_Object*> LinkedFormComponents() { return {}; }
    // The attributes of the qualifier's element with their property rows'
    // availability; the default reads the element of the item the walk
    // above reaches.
    virtual std::vector<MemberAttribute> QualifierAttributes(const Cy_XString& qualifier);
    // The members of the qualifier's object with their codes: a form's
    // components, invisible objects and bind items, another object's
    // children; the default asks IsObjectType of each.
    virtual std::vector<MemberCandidate> ObjectMembers(Cy_Object* object);
    // The application's global datasets, variables and invisible objects;
    // nullopt when the engine global or its variables are missing (the
    // build ends).
    virtual std::optional<std::vector<MemberCandidate>> ApplicationGlobals() { return std::vector<MemberCandidate>{}; }
    // The event attributes of the form's element, then the application's.
    virtual std::vector<MemberEventHandler> EventHandlers() { return {}; }
};

// Adds, depth first, the children of every container named name below and
// at container (itself included) as objects; hidden ones are skipped.
void AddLinkedFormChildren(MemberList& list, Cy_Object* container, const Cy_XString& name,
                           const MemberListSwitches& switches);

// The list for the editor's caret: 1 when handed over, else 0.
int BuildMemberList(MemberListEditor& editor, MemberListPort& port);
// The build without the hand-over (tests, the benchmark): nullopt where
// BuildMemberList answers 0 before handing over.
std::optional<MemberList> CollectMemberList(MemberListEditor& editor, MemberListPort& port);

}  // namespace lumide::formscript
