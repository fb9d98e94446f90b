// A parsed style sheet: the texts it was given and the rules read from them.
// Themes, application style files, a form's own style text and the style
// text of a single component all become a Cy_CSSObject. The parser takes a
// small CSS dialect: type, class, id and pseudo-state selectors, the
// descendant and child combinators, selector lists, declaration blocks and
// comments. Declarations stay text here; the visual object that first uses a
// rule parses them into values (Cy_StyleSheetItem::values).
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

class Cy_VisualObject;
class Cy_Component;

// Pseudo states; 0 is none. Codes 5 to 10 are known by name but the parser
// does not accept them in a selector.
enum STYLESHEET_PSEUDO_CLASS : int {
    CY_PSEUDO_NONE = 0,
    CY_PSEUDO_ENABLED = 1,
    CY_PSEUDO_DISABLED = 2,
    CY_PSEUDO_CHECKED = 3,
    CY_PSEUDO_BLINKED = 4,
    CY_PSEUDO_ROOT = 5,
    CY_PSEUDO_NTH_CHILD = 6,
    CY_PSEUDO_NTH_LAST_CHILD = 7,
    CY_PSEUDO_FIRST_CHILD = 8,
    CY_PSEUDO_LAST_CHILD = 9,
    CY_PSEUDO_ONLY_CHILD = 10,
    CY_PSEUDO_EMPTY = 11,
    CY_PSEUDO_FOCUSED = 12,
    CY_PSEUDO_UNFOCUSED = 13,
    CY_PSEUDO_SELECTED = 14,
    CY_PSEUDO_PUSHED = 15,
    CY_PSEUDO_HOVER = 16,
    CY_PSEUDO_MOUSEOVER = 17,
    CY_PSEUDO_NESTED = 18,
    CY_PSEUDO_DEACTIVATE = 19,
    CY_PSEUDO_READONLY = 20,
};

// Names of the pseudo states by code; entry 0 is "".
extern const Cy_XString pseudo_name[21];

// Special type codes of a selector part; real class type codes are
// addresses and never below 4.
enum : uintptr_t {
    CY_CSSTYPE_NONE = 0,     // the object takes no part in type matching
    CY_CSSTYPE_ANY = 1,      // "*" or no type given
    CY_CSSTYPE_UNKNOWN = 3,  // a type name the sheet's owner does not know
};

// The combinator of a part: its relation to the part on its right.
enum : int {
    CY_CSSCOMB_UNSET = -1,
    CY_CSSCOMB_NONE = 0,
    CY_CSSCOMB_DESCENDANT = 1,
    CY_CSSCOMB_CHILD = 2,
};

// What a sheet's owner (a form or the application object) answers about
// the type names it knows: a class type code, 3 for an unknown name.
class Cy_CSSTypeResolver {
public:
    virtual ~Cy_CSSTypeResolver() = default;
    virtual uintptr_t FindClassTypeCode(const char* name) const = 0;
};

struct Cy_StyleSelectorPart {
    uintptr_t typeCode = CY_CSSTYPE_ANY;
    Cy_XString typeName;
    Cy_XString className;
    Cy_XString id;
    int pseudoCode = 0;
    int combinator = CY_CSSCOMB_UNSET;
};

struct Cy_StyleSelector {
    std::vector<Cy_StyleSelectorPart> parts;
    int32_t priority = 0;
};

// The declarations of a rule parsed into value objects by the visual object
// that first uses it; each value is shared by counted reference.
class Cy_StyleValueTable {
public:
    // Adds or replaces the value of name.
    void Set(const char* name, Cy_Object* value);
    Cy_Object* Find(const char* name) const;
    Cy_Object* Find(uint32_t hash, const char* name) const;
    int GetCount() const { return static_cast<int>(m_items.size()); }
    void Clear() { m_items.clear(); }

private:
    struct Item {
        uint32_t hash;
        Cy_XString name;
        Cy_ObjectPtr value;
    };
    std::vector<Item> m_items;
};

// One rule. Its address stays fixed while its sheet lives, so style lists
// may point at it.
struct Cy_StyleSheetItem {
    std::vector<Cy_StyleSelector> selectors;
    Cy_NamedStrArray declarations;  // camel-cased name to value text, first value kept
    std::unique_ptr<Cy_StyleValueTable> values;
    int16_t confirmed = 0;
    int16_t idIndexed = 0;
    // Every declaration has its typed value: no later object adds one.
    int16_t typedWhole = 0;
    // The kinds of object (C++ class and script class) that have typed
    // the declarations so far: a name one kind has no row for may be
    // another's, as in a rule for "CheckBox, Radio".
    std::vector<std::pair<const std::type_info*, const void*>> typedBy;

    Cy_StyleSheetItem() = default;
    // Copies selectors and declarations; the values belong to the objects
    // that built them and are not copied.
    Cy_StyleSheetItem(const Cy_StyleSheetItem& other);
    Cy_StyleSheetItem& operator=(const Cy_StyleSheetItem&) = delete;

    int GetDeclarationCount() const { return declarations.Get() ? declarations.Get()->GetCount() : 0; }
};

class Cy_CSSObject {
public:
    Cy_CSSObject() = default;
    Cy_CSSObject(const Cy_CSSObject& other);
    Cy_CSSObject& operator=(const Cy_CSSObject& other);
    virtual ~Cy_CSSObject() = default;

    virtual Cy_Object* GetParentObject() const { return m_owner; }
    virtual void SetParentObject(Cy_Object* owner) { m_owner = owner; }
    virtual int ReservedMethod() { return 0; }

    // Stores the text and parses it into this sheet.
    int AddStyleSheet(const char* text);
    // Parses every stored text again, appending to the rules held.
    int ParseAllStyleSheet();
    // 0 when the text was read to its end (also an empty text), -1 at a
    // syntax error; the rules read before the error stay.
    [[nodiscard]] int ParseStyleSheet(const char* text);
    // The style text of one object: declarations, optionally followed by
    // rules made of pseudo states. 0, or -1 for an empty text.
    [[nodiscard]] int ParseInlineStyleSheet(const char* text);
    // Reads name: value pairs into list; 1 when the text was consumed, 0 at
    // a token that is not a name (or a value missing at the end), -1 for a
    // name without ":".
    [[nodiscard]] static int MakePropertyList(const char* text, Cy_NamedStrArray& list);
    void ClearStyleSheet();
    void AddCSSObject(const Cy_CSSObject& other);
    uintptr_t FindTypeCode(const char* typeName) const;
    static int GetPseudoCode(const char* name);
    static const Cy_XString& GetPseudoString(int code);
    int UpdateComponents(Cy_Component* component, const char* a, const char* b);
    bool IsParsed() const { return m_parsed != 0; }

    // Matching (Cy_CSSMatch.cpp).
    int InitComponents(Cy_Component* component, const char* text);
    int InitObjects(Cy_VisualObject* object, const char* text);
    int InitInlineComponents(Cy_Component* component);
    int InitInlineObjects(Cy_VisualObject* object);
    int MergeInlineComponents(Cy_Component* component, int linked);
    int MergeInlineObjects(Cy_VisualObject* object, int linked);
    int DeleteMergedInlineComponents(Cy_Component* component, int linked);
    int DeleteMergedInlineObjects(Cy_VisualObject* object, int linked);
    int InitInlineLink(Cy_Component* component);
    int InitInlineParents(Cy_VisualObject* object);

    int GetRuleCount() const { return static_cast<int>(m_rules.size()); }
    Cy_StyleSheetItem* GetRule(int index) const
    {
        return index >= 0 && index < GetRuleCount() ? m_rules[static_cast<size_t>(index)].get() : nullptr;
    }
    const std::vector<int>& GetIdIndex() const { return m_idIndex; }
    int GetSheetTextCount() const { return m_texts ? static_cast<int>(m_texts->size()) : 0; }

private:
    Cy_StyleSheetItem* AppendRule();
    void CloseRule(int ruleIndex);
    void MatchSelectors(Cy_VisualObject* object, bool component);
    void PutInline(Cy_VisualObject* object, int mode, int linked);

    uint8_t m_parsed = 0;
    std::shared_ptr<std::vector<Cy_XString>> m_texts;
    std::vector<std::unique_ptr<Cy_StyleSheetItem>> m_rules;
    std::vector<int> m_idIndex;
    Cy_Object* m_owner = nullptr;
};
