// Reading the page file into its spec. Every field is checked for its
// type; an unknown step or a step naming no element is an error, so a
// misspelt page fails at once rather than playing something else.
#include "PageFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace lumrt::lumpage {

namespace {

using nlohmann::json;

// A page file is small; anything larger is not one.
constexpr size_t kMaxPageBytes = 1 << 20;

// Thrown by the helpers below and caught in ParsePageText, which hands its text to the caller as
// the error. No other exception type is caught there, so a new check has to throw this one.
struct Bad {
    std::string why;
};

// The fallback stands in only for an absent field. A field that is present but null is not a
// string and is refused.
std::string Text(const json& object, const char* name, const std::string& fallback = {})
{
    auto it = object.find(name);
    if (it == object.end())
        return fallback;
    if (!it->is_string())
        throw Bad{std::string("\"") + name + "\" is not a string"};
    return it->get<std::string>();
}

int Number(const json& object, const char* name, int fallback)
{
    auto it = object.find(name);
    if (it == object.end())
        return fallback;
    // A number written with a fraction is refused even when it is whole: 5 passes, 5.0 does not.
    if (!it->is_number_integer())
        throw Bad{std::string("\"") + name + "\" is not an integer"};
    return it->get<int>();
}

// Keeps the kind the page wrote, because the log and the elements can tell an integer from a
// double: 1 becomes an Int and 1.0 a Double. Lists and objects have no counterpart and are
// refused.
PageValue ValueOf(const json& value)
{
    if (value.is_null())
        return PageValue::Null();
    if (value.is_boolean())
        return PageValue::Bool(value.get<bool>());
    if (value.is_number_integer()) {
        const auto n = value.get<int64_t>();
        // Int holds 32 bits, so a larger integer goes on as a double: 2147483647 stays an Int,
        // 2147483648 becomes a Double.
        if (n >= INT32_MIN && n <= INT32_MAX)
            return PageValue::Int(static_cast<int32_t>(n));
        return PageValue::Double(static_cast<double>(n));
    }
    if (value.is_number())
        return PageValue::Double(value.get<double>());
    if (value.is_string())
        return PageValue::String(value.get<std::string>());
    throw Bad{"a value is neither null, a boolean, a number nor a string"};
}

// Returns a list rather than a map, so repeated names survive along with their order. An absent
// field gives an empty list.
std::vector<std::pair<std::string, std::string>> Pairs(const json& element, const char* name)
{
    std::vector<std::pair<std::string, std::string>> out;
    auto it = element.find(name);
    if (it == element.end())
        return out;
    if (!it->is_array())
        throw Bad{std::string("\"") + name + "\" is not a list"};
    for (const json& pair : *it) {
        // The order of the tests matters: pair[0] and pair[1] may be read only once the entry is
        // known to be an array of exactly two.
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
            throw Bad{std::string("an entry of \"") + name + "\" is not a [name, value] pair of strings"};
        out.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
    }
    return out;
}

ElementSpec ElementOf(const json& e)
{
    if (!e.is_object())
        throw Bad{"an element is not an object"};
    ElementSpec out;
    out.id = Text(e, "id");
    out.kind = Text(e, "kind");
    // The id is checked before the kind so that the next message can name the element.
    if (out.id.empty())
        throw Bad{"an element has no \"id\""};
    if (out.kind != "npapi" && out.kind != "activex")
        throw Bad{"element " + out.id + ": \"kind\" is neither \"npapi\" nor \"activex\""};
    out.x = Number(e, "x", 0);
    out.y = Number(e, "y", 0);
    // The fallback is the value ElementSpec already holds, so an element without a size is 320 by
    // 240 and the default is kept in one place.
    out.width = Number(e, "width", out.width);
    out.height = Number(e, "height", out.height);
    out.library = Text(e, "library");
    out.mime = Text(e, "mime");
    out.clsid = Text(e, "clsid");
    // The field read depends on the kind: "attributes" for npapi, "params" for activex. The other
    // spelling is ignored, not reported.
    out.params = Pairs(e, out.kind == "npapi" ? "attributes" : "params");
    return out;
}

// Turns one step object into a StepSpec. The action is found by which known key is present, its
// value then goes to the element, the name or the numbers depending on the action, and last the
// addressed element is checked against the page. The page's elements must therefore be filled in
// already.
StepSpec StepOf(const json& s, const PageSpec& page)
{
    if (!s.is_object())
        throw Bad{"a step is not an object"};
    StepSpec out;
    static const char* const kVerbs[] = {"create", "attach", "call",   "get", "set",    "until",
                                         "wait",   "click",  "resize", "png", "destroy"};
    // The scan goes on after the first match so that a second action is caught. { "wait": 5,
    // "call": "run" } fails naming "call" and then "wait", the order of the table rather than of
    // the page.
    for (const char* verb : kVerbs)
        if (s.contains(verb)) {
            if (!out.verb.empty())
                throw Bad{"a step names both \"" + out.verb + "\" and \"" + verb + "\""};
            out.verb = verb;
        }
    if (out.verb.empty())
        throw Bad{"a step names no known action"};
    // The key is known to exist here, which operator[] on a const json object requires.
    const json& main = s[out.verb];
    out.element = Text(s, "element");
    if (out.verb == "create" || out.verb == "attach" || out.verb == "destroy" || out.verb == "resize") {
        if (!main.is_string())
            throw Bad{"\"" + out.verb + "\" takes an element id"};
        // For these four the action's own value is the element id, and it replaces what an
        // "element" field said.
        out.element = main.get<std::string>();
    } else if (out.verb == "click") {
        if (!main.is_array() || main.size() != 2 || !main[0].is_number_integer() || !main[1].is_number_integer())
            throw Bad{"\"click\" takes [x, y]"};
        out.a = main[0].get<int>();
        out.b = main[1].get<int>();
    } else if (out.verb == "wait") {
        if (!main.is_number_integer())
            throw Bad{"\"wait\" takes milliseconds"};
        out.a = main.get<int>();
    } else {
        // What remains is call, get, set, until and png, whose value is a method, property,
        // function or picture name.
        if (!main.is_string())
            throw Bad{"\"" + out.verb + "\" takes a name"};
        out.name = main.get<std::string>();
    }
    if (out.verb == "resize") {
        out.a = Number(s, "width", 0);
        out.b = Number(s, "height", 0);
    }
    // The two numbers change meaning with the action: here a is the time limit in milliseconds and
    // b the number of calls to wait for. { "until": "onLoad" } alone waits up to 10000 ms for one
    // call.
    if (out.verb == "until") {
        out.a = Number(s, "timeout", 10000);
        out.b = Number(s, "count", 1);
    }
    if (out.verb == "set") {
        if (!s.contains("value"))
            throw Bad{"\"set\" needs a \"value\""};
        out.value = ValueOf(s["value"]);
    }
    // Arguments are accepted on a step of any action, though PageRunner passes them on only for
    // "call".
    if (auto args = s.find("args"); args != s.end()) {
        if (!args->is_array())
            throw Bad{"\"args\" is not a list"};
        for (const json& arg : *args)
            out.args.push_back(ValueOf(arg));
    }
    const bool addressesElement = out.verb != "until" && out.verb != "wait" && out.verb != "click" &&
                                  out.verb != "png";
    if (addressesElement) {
        // The default applies before the check below, so with p1 listed first { "get": "key" }
        // becomes a get on p1. On a page without elements the id stays empty and the step is
        // refused.
        if (out.element.empty() && !page.elements.empty())
            out.element = page.elements.front().id;
        bool known = false;
        for (const ElementSpec& e : page.elements)
            known = known || e.id == out.element;
        // PageRunner::Step relies on this check: it uses the looked-up element for "create" and
        // "resize" without testing it for null.
        if (!known)
            throw Bad{"a \"" + out.verb + "\" step names no element of the page"};
    }
    return out;
}

// Fills the spec in place and stops at the first error by throwing, so after a failure the spec
// may be partly filled. Elements come before steps because StepOf looks ids up in the elements
// already stored.
void Fill(const json& doc, PageSpec& out)
{
    if (!doc.is_object())
        throw Bad{"the page is not a JSON object"};
    out.url = Text(doc, "url");
    out.cookie = Text(doc, "cookie");
    out.width = Number(doc, "width", out.width);
    out.height = Number(doc, "height", out.height);
    // The limit also bounds the buffer the page window is painted from: 4096 x 4096 pixels of 4
    // bytes are 64 MiB.
    if (out.width <= 0 || out.height <= 0 || out.width > 4096 || out.height > 4096)
        throw Bad{"the page size is outside 1..4096"};
    if (auto elements = doc.find("elements"); elements != doc.end()) {
        if (!elements->is_array())
            throw Bad{"\"elements\" is not a list"};
        for (const json& e : *elements) {
            ElementSpec element = ElementOf(e);
            // Ids must be unique because PageRunner keys its windows and roads by them, and a
            // lookup returns the first match.
            for (const ElementSpec& other : out.elements)
                if (other.id == element.id)
                    throw Bad{"two elements have the id " + element.id};
            out.elements.push_back(std::move(element));
        }
    }
    if (auto functions = doc.find("functions"); functions != doc.end()) {
        if (!functions->is_object())
            throw Bad{"\"functions\" is not an object"};
        for (const auto& [name, f] : functions->items()) {
            if (!f.is_object())
                throw Bad{"function " + name + " is not an object"};
            FunctionSpec spec;
            // An empty object still defines the function, with the default answer. { "returns":
            // null } is different: it answers Null.
            if (f.contains("returns"))
                spec.returns = ValueOf(f["returns"]);
            out.functions[name] = spec;
        }
    }
    if (auto steps = doc.find("steps"); steps != doc.end()) {
        if (!steps->is_array())
            throw Bad{"\"steps\" is not a list"};
        for (const json& s : *steps)
            out.steps.push_back(StepOf(s, out));
    }
}

}  // namespace

bool ParsePageText(const std::string& text, PageSpec* out, std::string* error)
{
    *out = PageSpec{};
    if (text.size() > kMaxPageBytes) {
        *error = "the page file is larger than 1 MiB";
        return false;
    }
    // With the last argument false the parser reports bad input as a discarded value instead of
    // throwing, which the next test relies on.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        *error = "the page file is not JSON";
        return false;
    }
    try {
        Fill(doc, *out);
    } catch (const Bad& bad) {
        *error = bad.why;
        return false;
    }
    return true;
}

bool ReadPageFile(const std::string& path, PageSpec* out, std::string* error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        *error = "cannot read " + path;
        return false;
    }
    std::string text;
    // One byte more than the limit is requested, so that an oversized file can be told from one
    // that just fits. A file of 1048576 bytes passes; a longer one yields 1048577 and
    // ParsePageText refuses it, without the rest being read.
    text.resize(kMaxPageBytes + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A short file ends the read early and sets the stream's fail state, which is expected here.
    // gcount gives the bytes that did arrive, and the text is cut to them.
    text.resize(static_cast<size_t>(file.gcount()));
    return ParsePageText(text, out, error);
}

}  // namespace lumrt::lumpage
