// The style-sheet parser and the sheet's own bookkeeping: copying, merging
// sheets, type codes and pseudo-state names.
//
// The parser is a single pass over the token scanner. A rule is opened
// before its selector is read and closed after its block; the rule left
// open when the tokens end is dropped when it has no declarations. A syntax
// error returns at once and keeps everything read so far, the open rule
// included, so a caller can still use the part of a sheet before a typo.
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"

#include "lumcore/PlatformLib/Style/Cy_CSSTokenScanner.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <cstring>

// Turns style text into rules of selectors and name-to-text declarations, and keeps an index of
// the rules whose selectors end in an id. AddStyleSheet stores a text and hands it to
// ParseStyleSheet, which leaves the blocks to ParseBlock; ParseInlineStyleSheet cuts an object's
// own text into declarations for MakePropertyList and state rules for ParseStyleSheet. Type names
// get their codes while the text is read, through the sheet's owner, so SetParentObject has to
// come before parsing for them to be known. m_idIndex holds positions in m_rules, so copying and
// merging must keep the rule order.
const Cy_XString pseudo_name[21] = {
    Cy_XString(""),         Cy_XString("enabled"),     Cy_XString("disabled"),
    Cy_XString("checked"),  Cy_XString("blinked"),     Cy_XString("root"),
    Cy_XString("nth-child"), Cy_XString("nth-last-child"), Cy_XString("first-child"),
    Cy_XString("last-child"), Cy_XString("only-child"), Cy_XString("empty"),
    Cy_XString("focused"),  Cy_XString("unfocused"),   Cy_XString("selected"),
    Cy_XString("pushed"),   Cy_XString("hover"),       Cy_XString("mouseover"),
    Cy_XString("nested"),   Cy_XString("deactivate"),  Cy_XString("readonly"),
};

namespace {

// The states a selector may name, in the order an abbreviation is resolved:
// the first whose beginning equals the written name wins.
struct PseudoPrefix {
    const char* name;
    int code;
};
// Order matters where names share a beginning: "d" gives disabled (2) but "de" deactivate (19),
// "e" gives enabled (1) but "em" empty (11). Moving an entry or adding one higher up can change
// what a short form means.
constexpr PseudoPrefix kSelectorPseudo[] = {
    {"focused", 12}, {"selected", 14}, {"disabled", 2},  {"mouseover", 17}, {"nested", 18},
    {"deactivate", 19}, {"enabled", 1}, {"checked", 3},  {"unfocused", 13}, {"hover", 16},
    {"pushed", 15},  {"blinked", 4},   {"readonly", 20}, {"empty", 11},
};

int SelectorPseudoCode(const char* ident, int length)
{
    for (const PseudoPrefix& entry : kSelectorPseudo) {
        // The written name may be shorter than the entry but not longer: "hov" gives 16, while
        // "hovers" fits nothing and gives -1. The length test also keeps memcmp inside entry.name.
        if (static_cast<size_t>(length) <= std::strlen(entry.name) &&
            std::memcmp(entry.name, ident, static_cast<size_t>(length)) == 0)
            return entry.code;
    }
    return -1;
}

bool IsBlankByte(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Property names are written with dashes and kept camel-cased:
// background-color becomes backgroundColor.
Cy_XString CamelCase(const char* text, int length)
{
    std::string out;
    out.reserve(static_cast<size_t>(length));
    bool dash = false;
    bool upper = false;
    for (int i = 0; i < length; ++i) {
        char c = text[i];
        if (c == '-') {
            dash = true;
            upper = true;
            continue;
        }
        // The character after a dash uses up the mark whether or not it is a letter, so "a-1b"
        // becomes "a1b". A leading dash counts too: "-a-b" gives "AB".
        if (upper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        upper = false;
        out.push_back(c);
    }
    Cy_XString name(out.data(), static_cast<int>(out.size()));
    if (dash)
        name.Trim();
    return name;
}

// Blanks inside the value stay, so " 1px solid " gives "1px solid". A value of blanks alone gives
// an empty string, since the loops stop when begin meets end.
Cy_XString TrimmedValue(const char* text, int length)
{
    int begin = 0;
    int end = length;
    while (begin < end && IsBlankByte(text[begin]))
        ++begin;
    while (end > begin && IsBlankByte(text[end - 1]))
        --end;
    return Cy_XString(text + begin, end - begin);
}

void AddDeclaration(Cy_NamedStrArray& list, const Cy_XString& name, const Cy_XString& value)
{
    // The result of Add is dropped, so a name met twice does not stop a parse. If Create gives no
    // array, the pair is skipped.
    Cy_NamedStrArrayObject* array = list.Create();
    if (array)
        (void)array->Add(name.GetString(), value.GetString(), value.GetLength());
}

Cy_StyleSelector FreshSelector()
{
    Cy_StyleSelector selector;
    // Callers take parts.back() at once, so a selector must never start without a part. Left
    // untouched, this part sets no condition: any type, no class, id or state.
    selector.parts.emplace_back();
    return selector;
}

// Reads one declaration block after its "{", up to and including its "}".
bool ParseBlock(Cy_CSSTokenScanner& scan, Cy_StyleSheetItem& rule)
{
    for (;;) {
        int length = 0;
        bool blank = false;
        // NextToken leaves position at the first character of the token it reports; the caller
        // reads the text from there and then adds length to move past it.
        const int kind = scan.NextToken(length, blank);
        if (kind == CY_CSSTOKEN_SEMICOLON) {
            scan.position += length;
            continue;
        }
        if (kind == CY_CSSTOKEN_RBRACE) {
            scan.position += length;
            return true;
        }
        if (kind != CY_CSSTOKEN_IDENT)
            return false;
        const Cy_XString name = CamelCase(scan.text + scan.position, length);
        scan.position += length;
        if (scan.NextToken(length, blank) != CY_CSSTOKEN_COLON)
            return false;
        scan.position += length;
        if (scan.NextValue(length) != CY_CSSTOKEN_VALUE)
            return false;
        AddDeclaration(rule.declarations, name, TrimmedValue(scan.text + scan.position, length));
        scan.position += length;
        // The last declaration may go without its ";", but the "}" is required. When the text ends
        // here the block fails, though the pair just read stays in the rule.
        const int next = scan.NextToken(length, blank);
        if (next == CY_CSSTOKEN_SEMICOLON) {
            scan.position += length;
        } else if (next == CY_CSSTOKEN_RBRACE) {
            scan.position += length;
            return true;
        } else {
            return false;
        }
    }
}

}  // namespace

// --- values and rules --------------------------------------------------------------------

void Cy_StyleValueTable::Set(const char* name, Cy_Object* value)
{
    // Lookups may have answered from the old contents, so the change is announced on each call,
    // also when the name already has a value.
    CyNoteStyleChange();
    const uint32_t hash = CyHashName(name);
    for (Item& item : m_items) {
        // The hash is compared first because it is cheap; the name decides, as two names can share
        // a hash. A match is replaced in place, so a name is held once.
        if (item.hash == hash && item.name == name) {
            item.value = value;
            return;
        }
    }
    m_items.push_back(Item{hash, Cy_XString(name), Cy_ObjectPtr(value)});
}

Cy_Object* Cy_StyleValueTable::Find(const char* name) const
{
    return Find(CyHashName(name), name);
}

// For callers that already have the hash. It must equal CyHashName(name), which is what Set
// stored; otherwise nothing is found even when the name is present.
Cy_Object* Cy_StyleValueTable::Find(uint32_t hash, const char* name) const
{
    for (const Item& item : m_items)
        if (item.hash == hash && item.name == name)
            return item.value.Get();
    return nullptr;
}

// The members not named here (values, confirmed, typedWhole, typedBy) start from their defaults,
// so the copy's declarations have to be typed anew.
Cy_StyleSheetItem::Cy_StyleSheetItem(const Cy_StyleSheetItem& other)
    : selectors(other.selectors), idIndexed(other.idIndexed)
{
    const Cy_NamedStrArrayObject* source = other.declarations.Get();
    if (source) {
        for (int i = 0; i < source->GetCount(); ++i) {
            const Cy_NamedStr& pair = source->GetAt(i);
            AddDeclaration(declarations, pair.name, pair.value);
        }
    }
}

// --- the sheet ---------------------------------------------------------------------------

Cy_CSSObject::Cy_CSSObject(const Cy_CSSObject& other)
{
    *this = other;
}

Cy_CSSObject& Cy_CSSObject::operator=(const Cy_CSSObject& other)
{
    // Without this test, ClearStyleSheet would destroy the very rules that are about to be copied.
    if (this == &other)
        return *this;
    ClearStyleSheet();
    m_parsed = other.m_parsed;
    // The list of texts is shared, not copied: a text added to one sheet later is also seen by the
    // other. The rules are copied one by one, so each sheet has its own.
    m_texts = other.m_texts;
    for (const auto& rule : other.m_rules)
        m_rules.push_back(std::make_unique<Cy_StyleSheetItem>(*rule));
    // The positions stay right because the rules went in the same order into an empty list.
    // m_owner is not assigned, so the sheet keeps the owner it had.
    m_idIndex = other.m_idIndex;
    return *this;
}

int Cy_CSSObject::AddStyleSheet(const char* text)
{
    if (!m_texts)
        m_texts = std::make_shared<std::vector<Cy_XString>>();
    // Stored before parsing, so a text with a syntax error is also read again by
    // ParseAllStyleSheet. A null text is stored as an empty one.
    m_texts->emplace_back(text ? text : "");
    return ParseStyleSheet(text);
}

int Cy_CSSObject::ParseAllStyleSheet()
{
    if (!m_texts)
        return 0;
    // A copy: the texts may be shared with another sheet.
    const std::vector<Cy_XString> texts = *m_texts;
    // An error in one text does not keep the next from being read. Rules already held are not
    // cleared, so texts that AddStyleSheet has parsed give their rules a second time.
    for (const Cy_XString& text : texts)
        (void)ParseStyleSheet(text.GetString());
    return 0;
}

Cy_StyleSheetItem* Cy_CSSObject::AppendRule()
{
    auto rule = std::make_unique<Cy_StyleSheetItem>();
    rule->selectors.push_back(FreshSelector());
    // Each rule is allocated by itself, so the pointer returned stays good when m_rules grows.
    m_rules.push_back(std::move(rule));
    return m_rules.back().get();
}

void Cy_CSSObject::CloseRule(int ruleIndex)
{
    Cy_StyleSheetItem& rule = *m_rules[static_cast<size_t>(ruleIndex)];
    // Only the last part of a selector counts: "Form #ok" is indexed, "#ok Button" is not. The
    // return after the first hit puts a rule such as "#a, #b" in the index once.
    for (const Cy_StyleSelector& selector : rule.selectors) {
        if (!selector.parts.empty() && !selector.parts.back().id.IsEmpty()) {
            rule.idIndexed = 1;
            m_idIndex.push_back(ruleIndex);
            return;
        }
    }
}

int Cy_CSSObject::ParseStyleSheet(const char* text)
{
    if (!text || !*text)
        return 0;
    Cy_CSSTokenScanner scan;
    scan.text = text;
    scan.length = static_cast<int>(std::strlen(text));

    // The open rule is the last in m_rules, and selector and part point into its vectors. Growing
    // a vector can move its elements, so each emplace_back or push_back below must be followed by
    // taking the pointers again.
    Cy_StyleSheetItem* rule = AppendRule();
    Cy_StyleSelector* selector = &rule->selectors.back();
    Cy_StyleSelectorPart* part = &selector->parts.back();

    // The identifier that must follow "." "#" and ":" at once.
    auto takeAttachedIdent = [&scan](Cy_XString& out) {
        int length = 0;
        bool blank = false;
        // A blank in between is a syntax error: ".big" is a class, ". big" ends the parse.
        if (scan.NextToken(length, blank) != CY_CSSTOKEN_IDENT || blank)
            return false;
        out.Set(scan.text + scan.position, length);
        scan.position += length;
        return true;
    };

    for (;;) {
        int length = 0;
        bool blank = false;
        const int kind = scan.NextToken(length, blank);
        if (kind == -1)
            break;
        const bool simple = kind == CY_CSSTOKEN_IDENT || kind == CY_CSSTOKEN_STAR || kind == CY_CSSTOKEN_DOT ||
                            kind == CY_CSSTOKEN_HASH || kind == CY_CSSTOKEN_COLON;
        // CY_CSSCOMB_NONE marks a part that already holds something, CY_CSSCOMB_UNSET a fresh one.
        // In "Form Button" the blank closes the Form part as a descendant combinator and opens a
        // second. In "Form > Button" the ">" has opened the second part, still unset, so the blank
        // before Button does not open a third.
        if (simple && blank && part->combinator == CY_CSSCOMB_NONE) {
            part->combinator = CY_CSSCOMB_DESCENDANT;
            selector->parts.emplace_back();
            part = &selector->parts.back();
        }
        const char* token = scan.text + scan.position;
        if (kind != CY_CSSTOKEN_QUOTED)
            scan.position += length;
        switch (kind) {
        case CY_CSSTOKEN_IDENT:
            part->combinator = CY_CSSCOMB_NONE;
            part->typeName.Set(token, length);
            part->typeCode = FindTypeCode(part->typeName.GetString());
            // A known type adds 1, an unknown name 10 like a class, and an id 100; "*" and states
            // add nothing. With Button known, "Button.big#ok" comes to 1 + 10 + 100 = 111.
            selector->priority += part->typeCode == CY_CSSTYPE_UNKNOWN ? 10 : 1;
            break;
        case CY_CSSTOKEN_DOT:
        case CY_CSSTOKEN_HASH: {
            Cy_XString name;
            if (!takeAttachedIdent(name))
                return -1;
            part->combinator = CY_CSSCOMB_NONE;
            if (kind == CY_CSSTOKEN_DOT) {
                part->className = name;
                selector->priority += 10;
            } else {
                part->id = name;
                selector->priority += 100;
            }
            break;
        }
        case CY_CSSTOKEN_STAR:
            part->combinator = CY_CSSCOMB_NONE;
            part->typeName.Set("*");
            part->typeCode = CY_CSSTYPE_ANY;
            break;
        case CY_CSSTOKEN_CHILD:
            part->combinator = CY_CSSCOMB_CHILD;
            selector->parts.emplace_back();
            part = &selector->parts.back();
            break;
        case CY_CSSTOKEN_COLON: {
            Cy_XString name;
            if (!takeAttachedIdent(name))
                return -1;
            // States outside kSelectorPseudo end the parse, so "root" and "nth-child" are refused
            // here although GetPseudoCode knows them. A part holds one state; a second one
            // replaces the first.
            const int code = SelectorPseudoCode(name.GetString(), name.GetLength());
            if (code < 0)
                return -1;
            part->combinator = CY_CSSCOMB_NONE;
            part->pseudoCode = code;
            break;
        }
        case CY_CSSTOKEN_COMMA:
            // The rule stays open, so the selectors of a list share the block that follows. The
            // new selector counts its priority from 0.
            rule->selectors.push_back(FreshSelector());
            selector = &rule->selectors.back();
            part = &selector->parts.back();
            break;
        case CY_CSSTOKEN_LBRACKET:
            // Attribute conditions are read over and ignored.
            for (;;) {
                const int inner = scan.NextToken(length, blank);
                // Text that ends before the "]" is a syntax error.
                if (inner == -1 || length < 0)
                    return -1;
                scan.position += length;
                if (inner == CY_CSSTOKEN_RBRACKET)
                    break;
            }
            break;
        case CY_CSSTOKEN_SEMICOLON:
            break;
        case CY_CSSTOKEN_LBRACE: {
            if (!ParseBlock(scan, *rule))
                return -1;
            // The rule just filled is still the last one, hence the count minus 1. It must be
            // closed before AppendRule puts the next rule behind it.
            CloseRule(GetRuleCount() - 1);
            rule = AppendRule();
            selector = &rule->selectors.back();
            part = &selector->parts.back();
            break;
        }
        default:
            return -1;
        }
    }
    // After a "}" a new rule is already open: "Button{left:1}" arrives here with two rules and
    // drops the second. A closed rule with an empty block is not touched.
    if (!m_rules.empty() && m_rules.back()->GetDeclarationCount() == 0)
        m_rules.pop_back();
    // Reached only when the text was read to its end. AddCSSObject takes nothing from a sheet
    // without this mark.
    m_parsed = 1;
    return 0;
}

int Cy_CSSObject::MakePropertyList(const char* text, Cy_NamedStrArray& list)
{
    Cy_CSSTokenScanner scan;
    scan.text = text ? text : "";
    scan.length = static_cast<int>(std::strlen(scan.text));
    for (;;) {
        int length = 0;
        bool blank = false;
        const int kind = scan.NextToken(length, blank);
        if (kind == -1)
            return 1;
        // Unlike in ParseBlock, a ";" where a name is expected ends the reading, so ";;" stops the
        // list. Pairs already added stay in it.
        if (kind != CY_CSSTOKEN_IDENT)
            return 0;
        const Cy_XString name = CamelCase(scan.text + scan.position, length);
        scan.position += length;
        if (scan.NextToken(length, blank) != CY_CSSTOKEN_COLON)
            return -1;
        scan.position += length;
        if (scan.NextValue(length) != CY_CSSTOKEN_VALUE)
            return 0;
        AddDeclaration(list, name, TrimmedValue(scan.text + scan.position, length));
        scan.position += length;
        // The ";" is optional after the last pair: "font-size:12;color:red" adds fontSize and
        // color, and the next turn finds the end and returns 1.
        if (scan.NextToken(length, blank) == CY_CSSTOKEN_SEMICOLON)
            scan.position += length;
    }
}

int Cy_CSSObject::ParseInlineStyleSheet(const char* text)
{
    if (!text || !*text)
        return -1;
    const Cy_XString whole(text);
    Cy_XString trimmed(text);
    trimmed.Trim();
    const char* t = trimmed.GetString();
    const int length = trimmed.GetLength();
    const char* openBrace = std::strchr(t, '{');

    Cy_XString declarations;
    Cy_XString sheet;
    if (!openBrace) {
        declarations = whole;
    } else if (t[0] == '{') {
        const char* close = std::strchr(t, '}');
        if (close) {
            declarations.Set(t + 1, static_cast<int>(close - t));
            sheet.Set(close + 1);
        } else {
            declarations.Set(t + 1, length - 1);
            sheet = trimmed;
        }
    } else if (t[0] == ':') {
        // A leading ":" means the text holds state rules and no declarations of its own.
        sheet = trimmed;
    } else {
        const int b = static_cast<int>(openBrace - t);
        int c = -1;
        // Declarations contain ":" too, so the search runs backwards from the brace. In
        // "color:red;:hover{color:blue}" the brace is at 16 and the first ":" met is at 10; the
        // first 9 characters, "color:red", become the declarations and ":hover{color:blue}" the
        // sheet.
        for (int i = b - 1; i >= 0; --i) {
            if (t[i] == ':') {
                c = i;
                break;
            }
        }
        if (c < 0) {
            declarations = trimmed;
            sheet = trimmed;
        } else {
            // The character just before the state's ":" is the separator
            // between the declarations and the rules.
            declarations.Set(t, c - 1);
            sheet.Set(t + c);
        }
    }

    if (!declarations.IsEmpty()) {
        // The rule keeps the selector AppendRule gave it, which sets no condition. It is added
        // before the state rules and so has a lower index than they do.
        Cy_StyleSheetItem* rule = AppendRule();
        (void)MakePropertyList(declarations.GetString(), rule->declarations);
        // A text of declarations alone never reaches ParseStyleSheet, so the mark has to be set
        // here.
        m_parsed = 1;
    }
    if (!sheet.IsEmpty())
        (void)ParseStyleSheet(sheet.GetString());
    // Syntax errors are not reported: the results of both parsers are dropped and what they read
    // is kept.
    return 0;
}

void Cy_CSSObject::ClearStyleSheet()
{
    // The rules go, and with them the values lookups may have answered.
    if (!m_rules.empty())
        CyNoteStyleChange();
    m_parsed = 0;
    // Gives up only this sheet's hold on the texts; another sheet that shares them keeps them.
    // ParseAllStyleSheet has nothing to read after this.
    m_texts.reset();
    m_idIndex.clear();
    // Pointers obtained from GetRule end here.
    m_rules.clear();
}

void Cy_CSSObject::AddCSSObject(const Cy_CSSObject& other)
{
    // Merging a sheet into itself would grow m_rules while the loop below walks it.
    if (!other.m_parsed || &other == this)
        return;
    m_parsed = 1;
    // Sheets that share one list already have the same texts, and inserting a vector's own range
    // into itself is not allowed.
    if (other.m_texts && other.m_texts != m_texts) {
        if (!m_texts)
            m_texts = std::make_shared<std::vector<Cy_XString>>();
        m_texts->insert(m_texts->end(), other.m_texts->begin(), other.m_texts->end());
    }
    // Taken before the rules are appended, because it is the offset for the other sheet's index:
    // with 3 rules held, its position 2 becomes 5.
    const int before = GetRuleCount();
    for (const auto& rule : other.m_rules)
        m_rules.push_back(std::make_unique<Cy_StyleSheetItem>(*rule));
    for (int index : other.m_idIndex)
        m_idIndex.push_back(index + before);
}

uintptr_t Cy_CSSObject::FindTypeCode(const char* typeName) const
{
    if (!m_owner)
        return CY_CSSTYPE_UNKNOWN;
    if (!m_owner->IsDerivedFrom("FormBase") && !m_owner->IsDerivedFrom("Application"))
        return CY_CSSTYPE_UNKNOWN;
    // The owner is held as a plain Cy_Object, so its resolver side has to be found by
    // dynamic_cast. An owner without one counts like no owner: the name is unknown and the parser
    // weighs it as 10.
    const auto* resolver = dynamic_cast<const Cy_CSSTypeResolver*>(m_owner);
    return resolver ? resolver->FindClassTypeCode(typeName) : CY_CSSTYPE_UNKNOWN;
}

int Cy_CSSObject::GetPseudoCode(const char* name)
{
    if (!name || !*name)
        return -1;
    // Whole names only, with no short forms: "hov" gives -1 here but 16 in a selector. Entry 0 is
    // left out because it is the empty name.
    for (int code = 1; code <= 20; ++code)
        if (pseudo_name[code] == name)
            return code;
    return -1;
}

const Cy_XString& Cy_CSSObject::GetPseudoString(int code)
{
    // Codes out of range give the empty name, so the -1 from GetPseudoCode can be passed in
    // directly.
    return code >= 1 && code <= 20 ? pseudo_name[code] : pseudo_name[0];
}

int Cy_CSSObject::UpdateComponents(Cy_Component*, const char*, const char*)
{
    return -2;
}
