// The error catalogue at work: the typed filler of message templates, the
// catalogue document (categories with their code ranges and filters, then
// per-language error and warning messages keyed by hexadecimal code),
// lookups that cache each message found, redefined messages that enter the
// cache ahead of the catalogue's own, and the script file and line put
// before a message. The document stays loaded and is searched only for
// codes that are asked for.
#include "lumbase/error/Cy_ErrorAgent.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <libxml/tree.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

// Absent attributes and unset texts arrive as null. Passing them through here lets the comparisons
// and string building below treat absent as empty without a test at each use.
const char* Str(const char* s) { return s ? s : ""; }

// False for a null node, so callers can test the result of a failed search directly. Case is
// ignored, so a catalogue may write "errors" for "Errors".
bool NameIs(const xmlNode* node, const char* name)
{
    return node && node->name && strcasecmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// Starts with the node itself, then walks its siblings, stepping over the text nodes that
// indentation leaves between elements and over comments.
const xmlNode* FirstElement(const xmlNode* node)
{
    for (; node; node = node->next)
        if (node->type == XML_ELEMENT_NODE)
            return node;
    return nullptr;
}
// Null in gives null out, here and in NextElement. A search can therefore run on from level to
// level (data, language, group, message) and simply end with nothing when one level is missing.
const xmlNode* FirstChildElement(const xmlNode* node) { return node ? FirstElement(node->children) : nullptr; }
const xmlNode* NextElement(const xmlNode* node) { return node ? FirstElement(node->next) : nullptr; }

const char* Attr(const xmlNode* node, const char* name)
{
    return Cy_XmlNode(const_cast<xmlNode*>(node)).GetAttrStr(name);
}

std::string Lower(const char* s)
{
    std::string r = Str(s);
    // tolower is undefined for negative values other than EOF, and a plain char may be negative
    // for bytes above 0x7F, hence the cast to unsigned char.
    for (char& c : r)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// "0x" + hex digits, or decimal; empty or unreadable gives 0. Saturates at
// the unsigned 32-bit maximum.
uint32_t ReadBound(const char* text)
{
    if (!text || !*text)
        return 0;
    const char* p = text;
    int radix = 10;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        radix = 16;
        p += 2;
    }
    // Accumulates in 64 bits and tests after each digit, so v cannot wrap before the limit is
    // noticed. "0x80010001" gives 2147549185, which a signed 32-bit value could not hold. Reading
    // stops at the first character that is not a digit of the radix, keeping what came before:
    // "12ab" gives 12.
    uint64_t v = 0;
    for (; *p; ++p) {
        int d;
        unsigned char c = static_cast<unsigned char>(*p);
        if (std::isdigit(c))
            d = c - '0';
        else if (radix == 16 && std::isxdigit(c))
            d = std::tolower(c) - 'a' + 10;
        else
            break;
        v = v * radix + d;
        if (v > 0xFFFFFFFFull)
            return 0xFFFFFFFFu;
    }
    return static_cast<uint32_t>(v);
}

// The type of value must match the directive exactly, because snprintf cannot check it.
// CyFormatTyped ensures this by adding its own length prefix and passing long long, unsigned long
// long, int, double or a C text accordingly.
template <typename T>
std::string Snprintf(const std::string& directive, T value)
{
    char small[128];
    // snprintf returns the length the full text needs, without the terminator. Up to 127
    // characters fit in the small buffer; from 128 on the text was cut and is made again in a
    // string of n + 1 bytes, whose last byte is then dropped.
    int n = std::snprintf(small, sizeof small, directive.c_str(), value);
    if (n < 0)
        return std::string();
    if (static_cast<size_t>(n) < sizeof small)
        return std::string(small, n);
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), directive.c_str(), value);
    big.resize(n);
    return big;
}

// The parser's message is fetched so that it does not linger for the next
// caller; the agent reports nothing beyond the failed result.
int DropParseError()
{
    Cy_XString dropped;
    Cy_XmlDoc::GetLastErrorMsg(dropped);
    return 0;
}

// Builds the key that caches and catalogue are searched by: eight lower-case digits of the code's
// unsigned form. Code -2147418111 becomes "0x80010001" and code 1 becomes "0x00000001". Ids are
// compared as text, so a catalogue id written "0x1" would not match code 1.
std::string CodeText(int code)
{
    if (code == 0)
        return "0x0";
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08x", static_cast<uint32_t>(code));
    return buf;
}

} // namespace

// A value of another kind takes up no position, so the arguments after it move forward: an object
// followed by 5 hands 5 to the first placeholder. CyFmtArgsFromVariants differs here, adding one
// argument for each value.
void CyAppendScriptFmtArg(std::vector<Cy_FmtArg>& args, const Cy_Variant& held)
{
    const Cy_Variant& value = held.Deref();
    switch (value.GetTag()) {
    case CY_VT_INT32:
    case CY_VT_BOOLEAN:
        args.emplace_back(static_cast<int32_t>(value.GetInt32Raw()));
        break;
    case CY_VT_DOUBLE:
        args.emplace_back(value.GetDoubleRaw());
        break;
    case CY_VT_STRING:
        args.emplace_back(value.ToString());
        break;
    default:
        break;
    }
}

// Takes each placeholder apart into flags, width, precision, length and conversion, then rebuilds
// a directive from those parts with a length that suits the argument's stored type. Only the
// rebuilt directive reaches snprintf, never the template itself, so a template that disagrees with
// its arguments still gives a defined conversion.
std::string CyFormatTyped(const char* format, std::span<const Cy_FmtArg> args)
{
    std::string out;
    if (!format)
        return out;
    size_t next = 0;
    const char* p = format;
    while (*p) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        const char* start = p++;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        std::string flags;
        // strchr also finds the terminating zero of its list, so the end of the template has to be
        // tested first. The same holds for conv below.
        while (*p && std::strchr("-+ #0", *p))
            flags += *p++;
        std::string width, prec;
        bool starWidth = false;
        // A star takes its width from the arguments, ahead of the value to print: "%*d" with 5 and
        // 42 prints 42 padded to five characters. The argument is fetched only once the conversion
        // is known to be valid, so an unknown placeholder uses up none.
        if (*p == '*') {
            starWidth = true;
            ++p;
        } else
            while (std::isdigit(static_cast<unsigned char>(*p)))
                width += *p++;
        if (*p == '.') {
            prec += *p++;
            while (std::isdigit(static_cast<unsigned char>(*p)))
                prec += *p++;
        }
        // Only ll and I64 ask for 64 bits. The other length letters are read past and forgotten,
        // since the directive gets its own length later.
        bool wide = false;
        for (;;) {
            if (*p == 'h' || *p == 'l' || *p == 'L' || *p == 'z' || *p == 'j' || *p == 't') {
                if (*p == 'l' && p[1] == 'l')
                    wide = true, ++p;
                ++p;
            } else if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
                wide = true;
                p += 3;
            } else
                break;
        }
        char conv = *p;
        if (!conv || !std::strchr("diuxXocsSfFeEgGaAp", conv)) {
            // Not a placeholder we know: keep its text as written.
            out.append(start, p);
            // p still stands on the unknown character, so the main loop goes on from there and
            // copies it as ordinary text. At the end of the template it stands on the terminator
            // and the loop ends.
            continue;
        }
        ++p;
        if (starWidth) {
            if (next < args.size()) {
                const Cy_FmtArg& a = args[next++];
                long long w = a.kind == Cy_FmtArg::Int ? a.i : a.kind == Cy_FmtArg::Double ? (long long)a.d : 0;
                if (w < -4096) w = -4096;
                if (w > 4096) w = 4096;
                width = std::to_string(w);
            }
        }
        if (width.size() > 4) width = "4096";
        // prec includes its dot, so up to four digits are kept as written and anything longer is
        // replaced.
        if (prec.size() > 5) prec = ".4096";
        // The text around an unfilled placeholder stays: "%s=%d" with the single argument "a"
        // gives "a=".
        if (next >= args.size())
            continue; // no argument: nothing printed
        const Cy_FmtArg& a = args[next++];
        std::string directive = "%" + flags + width + prec;
        switch (conv) {
        case 'd': case 'i': {
            long long v = a.kind == Cy_FmtArg::Int ? a.i : a.kind == Cy_FmtArg::Double ? 0 : 0;
            // Without a 64-bit length the value is cut to its low 32 bits, as an int would be:
            // 4294967297 prints as 1.
            if (!wide) v = static_cast<int32_t>(v);
            out += Snprintf(directive + "lld", v);
            break;
        }
        case 'u': case 'x': case 'X': case 'o': {
            unsigned long long v = a.kind == Cy_FmtArg::Int ? static_cast<unsigned long long>(a.i) : 0;
            // A negative 32-bit argument was sign-extended when stored in i. Cutting it back makes
            // -1 under %x print ffffffff rather than sixteen f digits.
            if (!wide) v = static_cast<uint32_t>(v);
            out += Snprintf(directive + "ll" + conv, v);
            break;
        }
        case 'p': {
            unsigned long long v = a.kind == Cy_FmtArg::Int ? static_cast<unsigned long long>(a.i) : 0;
            out += Snprintf(directive + "llx", v);
            break;
        }
        case 'c': {
            int v = a.kind == Cy_FmtArg::Int ? static_cast<unsigned char>(a.i) : a.kind == Cy_FmtArg::Str && !a.s.empty() ? static_cast<unsigned char>(a.s[0]) : 0;
            // A zero character would put a terminator inside the result, and callers that take it
            // through c_str() would lose everything after it. Nothing is printed instead, not even
            // padding.
            if (v)
                out += Snprintf(directive + "c", v);
            break;
        }
        // Numbers are turned into text first, so width and precision then act on characters:
        // "%.2s" with 1234 prints "12". Doubles use %g, which keeps six significant digits, so
        // 1234567.0 becomes "1.23457e+06".
        case 's': case 'S': {
            std::string text;
            if (a.kind == Cy_FmtArg::Str)
                text = a.s;
            else if (a.kind == Cy_FmtArg::Int)
                text = std::to_string(a.i);
            else
                text = Snprintf(std::string("%g"), a.d);
            out += Snprintf(directive + "s", text.c_str());
            break;
        }
        default: {
            // Integers are converted rather than having their bits reinterpreted: "%.2f" with 3
            // prints "3.00".
            double v = a.kind == Cy_FmtArg::Double ? a.d : a.kind == Cy_FmtArg::Int ? static_cast<double>(a.i) : 0.0;
            out += Snprintf(directive + conv, v);
            break;
        }
        }
    }
    return out;
}

std::vector<Cy_FmtArg> CyFmtArgsFromVariants(const Cy_VariantArray& args)
{
    std::vector<Cy_FmtArg> r;
    const int n = args.GetCount();
    for (int k = 0; k < n; ++k) {
        const Cy_Variant& v = args.GetAt(k).Deref();
        switch (v.GetTag()) {
        case CY_VT_INT32:
        case CY_VT_BOOLEAN:
            r.emplace_back(static_cast<int32_t>(v.GetInt32Raw()));
            break;
        case CY_VT_DOUBLE:
            r.emplace_back(v.GetDoubleRaw());
            break;
        // An empty value still adds an argument, so that later values keep their placeholders. It
        // prints as nothing under %s and as 0 under %d.
        case CY_VT_EMPTY:
        case CY_VT_NULL:
            r.emplace_back("");
            break;
        default: {
            Cy_XString text;
            v.ToString(text);
            r.emplace_back(text);
        }
        }
    }
    return r;
}

CY_IMPLEMENT_TYPE(Cy_ErrorCategory, Cy_Object, "ErrorCategory")
CY_IMPLEMENT_TYPE(Cy_ErrMsg, Cy_Object, "ErrMsg")
CY_IMPLEMENT_TYPE(Cy_ErrorInfo, Cy_Object, "ErrorInfo")
CY_IMPLEMENT_ARRAY_TYPE(Cy_ErrorCategoryArrayObject, "ErrorCategoryArray")
CY_IMPLEMENT_ARRAY_TYPE(Cy_ErrMsgArrayObject, "ErrMsgArray")

const char* Cy_ErrorCategory::GetTypeName() const { return _TypeName(); }
const char* Cy_ErrorCategory::GetName() const { return Str(id.GetString()); }
const char* Cy_ErrMsg::GetTypeName() const { return _TypeName(); }
const char* Cy_ErrorInfo::GetTypeName() const { return _TypeName(); }

// Everything is gathered in info first and result is replaced last. The early returns therefore
// leave result as it was, and its former value can still be stored in info. A null values pointer
// counts as no arguments.
int CyReturnErrorInfoArgs(Cy_Variant& result, int code, const Cy_Variant* values, int count)
{
    Cy_ObjectPtrT<Cy_ErrorInfo> info(new Cy_ErrorInfo);
    if (!info)
        return code;
    info->code = code;
    info->value = result;
    // As when the info cannot be made: an info missing arguments would
    // misreport the error, so the code goes back alone.
    for (int k = 0; values && k < count; ++k)
        if (info->arguments.Add(values[k]) < 0)
            return code;
    result.SetObject(info.Get(), 0);
    return code;
}

// Missing bounds read as 0, and a 0 to 0 range matches no code because IsFilteredCode turns code 0
// away first. The filter is not read from the catalogue; it stays 0 until SetFilter changes it.
int Cy_ErrorCategory::BuildCategoryInfo(Cy_XmlNode* node)
{
    if (!node || node->IsNull())
        return 0;
    id = Str(node->GetAttrStr("id"));
    errorstart = ReadBound(node->GetAttrStr("errorstart"));
    errorend = ReadBound(node->GetAttrStr("errorend"));
    warningstart = ReadBound(node->GetAttrStr("warningstart"));
    warningend = ReadBound(node->GetAttrStr("warningend"));
    return 1;
}

Cy_ErrorAgent::Cy_ErrorAgent() = default;
Cy_ErrorAgent::~Cy_ErrorAgent() = default;

// Expects an ErrorDefine root whose Info elements hold the categories, followed by Data with the
// messages. Categories are read at once, while for messages only the Data node is remembered and
// Lookup searches it on demand. Returns 1 on success, otherwise 0.
int Cy_ErrorAgent::Init(const Cy_XString& path, const Cy_Buffer& catalogue)
{
    m_path = path;
    if (!m_doc)
        m_doc = new Cy_XmlDoc;
    // m_data points into the tree that m_doc owns, so it is dropped before that document is loaded
    // anew.
    m_data.SetNode(nullptr);
    if (!m_doc)
        return 0;
    if (!m_doc->LoadXML(reinterpret_cast<const char*>(catalogue.GetData()), catalogue.GetLength()))
        return DropParseError();
    const xmlNode* root = m_doc->GetRootNode();
    if (!NameIs(root, "ErrorDefine"))
        return 0;
    for (const xmlNode* child = FirstChildElement(root); child; child = NextElement(child)) {
        if (NameIs(child, "Info")) {
            for (const xmlNode* c = FirstChildElement(child); c; c = NextElement(c)) {
                if (!NameIs(c, "Category"))
                    continue;
                Cy_ObjectPtrT<Cy_ErrorCategory> category(new Cy_ErrorCategory);
                if (!category)
                    continue;
                Cy_XmlNode cursor(const_cast<xmlNode*>(c));
                category->BuildCategoryInfo(&cursor);
                if (!m_categories)
                    m_categories = new Cy_ErrorCategoryArrayObject;
                // -1 is a repeated id (the first one stays); -2 is memory
                // running out, which fails the whole catalogue.
                if (m_categories && m_categories->Add(category->GetName(), category.Get()) == -2)
                    return 0;
            }
        } else if (NameIs(child, "Data")) {
            // Reading ends at the first Data, so Info elements must come before it to be seen.
            m_data.SetNode(const_cast<xmlNode*>(child));
            break;
        }
    }
    // Reached even without a Data element. Lookup can then answer only from the caches, which
    // redefined messages may still fill.
    m_initialised = 1;
    return 1;
}

// The first message for a code stays. This is what gives redefinitions precedence: Lookup asks the
// cache before the catalogue. It also means that a redefinition loaded after its code has been
// looked up and cached changes nothing.
void Cy_ErrorAgent::AddCached(int level, const char* id, const char* msg)
{
    if (!id)
        return;
    Cy_ErrMsgArrayObjectPtr& cache = level == 1 ? m_errors : m_warnings;
    // The key must have the form CodeText produces, so an id written "0x8001000A" is stored as
    // "0x8001000a".
    const std::string key = Lower(id);
    if (cache && cache->IndexOf(key.c_str()) >= 0)
        return;
    Cy_ObjectPtrT<Cy_ErrMsg> entry(new Cy_ErrMsg);
    if (!entry)
        return;
    entry->code = key.c_str();
    entry->message = Str(msg);
    if (!cache)
        cache = new Cy_ErrMsgArrayObject;
    // Only a cache: a message it cannot take is looked up again next time.
    if (cache)
        (void)cache->Add(key.c_str(), entry.Get());
}

// Takes the messages from the first language element under Data, whichever language that is, and
// expects them in Errors and Warnings groups. Init need not have run. A document without Data or
// without a language adds nothing and still returns 1.
int Cy_ErrorAgent::LoadRedefinedErrors(const Cy_XString& path, const Cy_XString&, const Cy_Buffer& document)
{
    m_path = path;
    Cy_XmlDoc doc;
    if (!doc.LoadXML(reinterpret_cast<const char*>(document.GetData()), document.GetLength()))
        return DropParseError();
    const xmlNode* root = doc.GetRootNode();
    if (!root)
        return 0;
    const xmlNode* data = FirstChildElement(root);
    while (data && !NameIs(data, "Data"))
        data = NextElement(data);
    const xmlNode* lang = FirstChildElement(data);
    for (const xmlNode* group = FirstChildElement(lang); group; group = NextElement(group)) {
        int level = NameIs(group, "Errors") ? 1 : NameIs(group, "Warnings") ? 2 : 0;
        if (!level)
            continue;
        for (const xmlNode* e = FirstChildElement(group); e; e = NextElement(e))
            AddCached(level, Attr(e, "id"), Attr(e, "msg"));
    }
    return 1;
}

// Reads the file and hands its root to the language form of LoadRedefinedErrors. The path is
// recorded before reading, so GetFilePath returns it even when the file cannot be read.
int Cy_ErrorAgent::InitRedefineErrors(Cy_XString path, Cy_XString language)
{
    if (path.IsEmpty())
        return 0;
    m_path = path;
    Cy_Buffer bytes;
    if (Cy_File::ReadFile(path.GetString(), bytes) <= 0 || bytes.GetLength() <= 0)
        return 0;
    Cy_XmlDoc doc;
    if (!doc.LoadXML(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength()))
        return DropParseError();
    if (!doc.GetRootNode())
        return 1;
    Cy_XmlNode root(doc.GetRootNode());
    return LoadRedefinedErrors(language, &root);
}

// Works only after a successful Init and only on an ErrorReDefine root. Error and Warning elements
// sit directly under the language here, without groups. An empty language matches only an element
// whose id is missing or empty, unlike Lookup, where it stands for the first language.
int Cy_ErrorAgent::LoadRedefinedErrors(const Cy_XString& language, Cy_XmlNode* root)
{
    if (!m_initialised || !root || !NameIs(root->GetNode(), "ErrorReDefine"))
        return 0;
    const char* want = Str(language.GetString());
    const xmlNode* lang = FirstChildElement(root->GetNode());
    for (; lang; lang = NextElement(lang))
        if (strcasecmp(Str(Attr(lang, "id")), want) == 0)
            break;
    if (!lang)
        return 0;
    for (const xmlNode* e = FirstChildElement(lang); e; e = NextElement(e)) {
        if (NameIs(e, "Error"))
            AddCached(1, Attr(e, "id"), Attr(e, "msg"));
        else if (NameIs(e, "Warning"))
            AddCached(2, Attr(e, "id"), Attr(e, "msg"));
    }
    return 1;
}

// Init adds to the categories and caches it finds, so Clear is the call that empties them,
// redefinitions included. Lookups return 0 from here until the next successful Init.
void Cy_ErrorAgent::Clear()
{
    m_initialised = 0;
    m_categories.Release();
    m_errors.Release();
    m_warnings.Release();
    // Cleared before the document is released, because the node belongs to the document's tree.
    m_data.SetNode(nullptr);
    m_doc.Release();
    m_path = Cy_XString();
}

const Cy_ErrorCategory* Cy_ErrorAgent::GetCategory(int index) const
{
    return m_categories ? m_categories->GetCategoryAt(index) : nullptr;
}

const Cy_ErrorCategory* Cy_ErrorAgent::GetCategory(Cy_XString id) const
{
    return FindCategory(id.GetString());
}

// Returns a category that can be changed, so the const GetCategory and the id form of SetFilter
// share one search. A null id is searched for as the empty text.
Cy_ErrorCategory* Cy_ErrorAgent::FindCategory(const char* id) const
{
    return m_categories ? m_categories->LookupCategory(Str(id)) : nullptr;
}

// The return value tells whether the category exists, and the filter comes back separately. A
// result of 1 with filter 0 means found but not filtered; on 0 both outputs are left alone.
int Cy_ErrorAgent::GetFilter(int index, Cy_XString& id, int& filter) const
{
    const Cy_ErrorCategory* c = GetCategory(index);
    if (!c)
        return 0;
    id = c->id;
    filter = c->filter;
    return 1;
}

int Cy_ErrorAgent::SetFilter(int index, int filter)
{
    Cy_ErrorCategory* c = m_categories ? m_categories->GetCategoryAt(index) : nullptr;
    if (!c)
        return 0;
    c->filter = filter;
    return 1;
}

int Cy_ErrorAgent::GetFilter(const Cy_XString& id, int& filter) const
{
    const Cy_ErrorCategory* c = GetCategory(id);
    if (!c)
        return 0;
    filter = c->filter;
    return 1;
}

int Cy_ErrorAgent::SetFilter(const Cy_XString& id, int filter)
{
    Cy_ErrorCategory* c = FindCategory(id.GetString());
    if (!c)
        return 0;
    c->filter = filter;
    return 1;
}

// Both bounds belong to the range, and the first category that contains the code decides, even
// when its filter is 0 and a later category overlaps. Code -2147418111 is compared as 0x80010001
// and so falls within error bounds 0x80010000 to 0x8001ffff.
int Cy_ErrorAgent::IsFilteredCode(int code) const
{
    if (code == 0)
        return 0;
    const uint32_t u = static_cast<uint32_t>(code);
    for (int k = 0; k < GetCategoryCount(); ++k) {
        const Cy_ErrorCategory* c = m_categories->GetCategoryAt(k);
        if (!c)
            continue;
        bool in = code > 0 ? (c->warningstart <= u && u <= c->warningend)
                           : (c->errorstart <= u && u <= c->errorend);
        if (in)
            return c->filter;
    }
    return 0;
}

// All message getters come through here. A filtered code gives 0, the same answer as an unknown
// one. Otherwise the cache is asked first, then the catalogue is walked from language to group to
// message, and a find is cached so the walk is not repeated for that code.
int Cy_ErrorAgent::Lookup(const Cy_XString& language, int code, std::string& message, int& level)
{
    if (!m_initialised || IsFilteredCode(code))
        return 0;
    const std::string key = CodeText(code);
    if (code == 0)
        return 0;
    // Set before the search, so a caller gets the level even when no message is found; for a
    // filtered code or code 0 it is left untouched.
    level = code < 1 ? 1 : 2;
    const Cy_ErrMsgArrayObjectPtr& cache = level == 1 ? m_errors : m_warnings;
    if (const Cy_ErrMsg* hit = cache ? cache->LookupMsg(key.c_str()) : nullptr) {
        message = Str(hit->message.GetString());
        return 1;
    }
    const xmlNode* data = m_data.GetNode();
    if (!NameIs(data, "Data"))
        return 0;
    const char* want = Str(language.GetString());
    const xmlNode* lang = FirstChildElement(data);
    // An empty language keeps the first one in the catalogue. When a named language is not there,
    // lang ends as null, the steps below pass that on, and the result is 0.
    if (*want)
        for (; lang; lang = NextElement(lang))
            if (strcasecmp(Str(Attr(lang, "id")), want) == 0)
                break;
    const xmlNode* group = FirstChildElement(lang);
    while (group && !NameIs(group, level == 1 ? "Errors" : "Warnings"))
        group = NextElement(group);
    for (const xmlNode* e = FirstChildElement(group); e; e = NextElement(e)) {
        const char* id = Attr(e, "id");
        if (id && *id && strcasecmp(id, key.c_str()) == 0) {
            // An entry without msg still counts as found, with an empty text. The getters that
            // fill placeholders then put the "not found" wording in its place.
            message = Str(Attr(e, "msg"));
            AddCached(level, key.c_str(), message.c_str());
            return 1;
        }
    }
    return 0;
}

int Cy_ErrorAgent::GetMsg(int code, Cy_XString& message, int& level)
{
    return GetMsg(Cy_XString(), code, message, level);
}

// Gives the raw template with its placeholders unfilled. On failure message keeps what it held.
int Cy_ErrorAgent::GetMsg(Cy_XString language, int code, Cy_XString& message, int& level)
{
    std::string m;
    if (!Lookup(language, code, m, level))
        return 0;
    message = m.c_str();
    return 1;
}

namespace {

std::string Prefixed(const char* file, int line, const std::string& text)
{
    return CyFormatTyped("[%s][line:%d] %s", std::vector<Cy_FmtArg>{Str(file), line, text.c_str()});
}

std::string NotFound(const char* file, int line)
{
    return CyFormatTyped("[%s][line:%d] ErrorMsg is not found", std::vector<Cy_FmtArg>{Str(file), line});
}

// Native reports name the engine's own source file, often relative and with
// its extension dropped ("..\PlatformLib\Cy_FormBase"), so the extension is
// read from the last path component only: the dots of "..\" are not one.
bool IsProgramSource(const char* file)
{
    const char* name = Str(file);
    for (const char* p = name; *p; ++p)
        if (*p == '\\' || *p == '/')
            name = p + 1;
    // "..\PlatformLib\Cy_FormBase" leaves "Cy_FormBase", which has no dot and so counts as program
    // source, while "lib/form.js" does not. A null or empty file has no dot either, so it brings
    // no prefix.
    const char* dot = std::strrchr(name, '.');
    return !dot || strcasecmp(dot + 1, "cpp") == 0 || strcasecmp(dot + 1, "h") == 0 ||
           strcasecmp(dot + 1, "c") == 0;
}

} // namespace

// Returns 0 and leaves out alone when the lookup fails. A message that was found but fills to
// nothing returns 1 with the "not found" text, so a result of 1 always comes with something to
// show.
int Cy_ErrorAgent::GetMsg(Cy_XString language, int code, const char* file, int line,
                          std::span<const Cy_FmtArg> args, Cy_XString& out, int& level)
{
    std::string m;
    if (!Lookup(language, code, m, level))
        return 0;
    std::string text = CyFormatTyped(m.c_str(), args);
    if (text.empty())
        text = NotFound(file, line);
    else if (!IsProgramSource(file))
        text = Prefixed(file, line, text);
    out = text.c_str();
    return 1;
}

// Differs from the form above in adding no prefix, whatever the file is; file and line appear only
// in the "not found" text.
int Cy_ErrorAgent::GetMsg(Cy_XString language, int code, const char* file, int line, const Cy_VariantArray& args,
                          Cy_XString& out, int& level)
{
    std::string m;
    if (!Lookup(language, code, m, level))
        return 0;
    std::string text = CyFormatTyped(m.c_str(), CyFmtArgsFromVariants(args));
    out = (text.empty() ? NotFound(file, line) : text).c_str();
    return 1;
}

// The thread number, like file and line, is used only when the filled message is empty. Otherwise
// the message goes out without a prefix.
int Cy_ErrorAgent::GetMsg(Cy_XString language, int code, int thread, const char* file, int line,
                          std::span<const Cy_FmtArg> args, Cy_XString& out, int& level)
{
    std::string m;
    if (!Lookup(language, code, m, level))
        return 0;
    std::string text = CyFormatTyped(m.c_str(), args);
    if (text.empty())
        text = CyFormatTyped("[%s][line:%d][thread:%d ErrorMsg is not found",
                             std::vector<Cy_FmtArg>{Str(file), line, thread});
    out = text.c_str();
    return 1;
}

// Puts file and line before every message that is not empty, without the program source test that
// GetMsg makes.
int Cy_ErrorAgent::GetScriptMsg(Cy_XString language, int code, const char* file, int line,
                                std::span<const Cy_FmtArg> args, Cy_XString& out, int& level)
{
    std::string m;
    if (!Lookup(language, code, m, level))
        return 0;
    std::string text = CyFormatTyped(m.c_str(), args);
    out = (text.empty() ? NotFound(file, line) : Prefixed(file, line, text)).c_str();
    return 1;
}

int Cy_ErrorAgent::GetScriptMsg(Cy_XString language, int code, const char* file, int line,
                                const Cy_VariantArray& args, Cy_XString& out, int& level)
{
    // The span passed on only views this vector, so it has to be a named local that lives until
    // the call returns. The explicit span type selects the overload that does the work.
    auto typed = CyFmtArgsFromVariants(args);
    return GetScriptMsg(language, code, file, line, std::span<const Cy_FmtArg>(typed), out, level);
}
