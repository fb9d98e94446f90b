// Hunts crashes and wrong output in the script-text emitters: the input is
// cut at NUL bytes into texts (NUL-free, so the cut is unambiguous), each
// emitter's output must equal the plain concatenation a model writes from
// the same texts, and no emitter may lose or alter a byte of its inputs.
#include "lumemit/emit/ApplicationEmitters.h"
#include "lumemit/emit/FormEmitters.h"
#include "lumemit/emit/HtmlFragments.h"
#include "lumemit/emit/ObjectEmitters.h"
#include "lumemit/emit/StartFileFragments.h"
#include "lumemit/emit/StyleEmitters.h"
#include "lumemit/text/TextEncoders.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace lumemit;

// Copies by length and not up to a terminator, so the comparison covers every byte the emitter
// produced.
std::string S(const Cy_XString& text) { return std::string(text.GetString(), size_t(text.GetLength())); }
Cy_XString X(const std::string& text) { return Cy_XString(text.data(), int(text.size())); }

// The abort is what the fuzzer records as a crash, so a mismatch is kept with the input that
// caused it.
void Same(const Cy_XString& produced, const std::string& model)
{
    if (S(produced) != model)
        std::abort();
}

// Borrows the library's own escaper for the models. Comparisons built on it therefore check which
// texts are escaped and where they land, not the escape rules themselves.
std::string Esc(const std::string& text) { return S(EscapeScriptString(X(text))); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Starts with one text, so empty input still yields an empty first text. The bytes "ab", NUL,
    // NUL, "c" give "ab", "" and "c".
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            parts.emplace_back();
        else
            parts.back() += char(data[i]);
    }
    // The references below need seven elements. Texts past the seventh are cut but not used.
    while (parts.size() < 7)
        parts.emplace_back();
    // These refer into the vector, so it must not grow from here on.
    const std::string &a = parts[0], &b = parts[1], &c = parts[2], &d = parts[3], &e = parts[4], &f = parts[5],
                      &g = parts[6];
    const Cy_XString A = X(a), B = X(b), C = X(c), D = X(d), E = X(e), F = X(f), G = X(g);
    // Ranges over 0 to 2. The cast to uint8_t keeps a byte above 127 from giving a negative
    // remainder; "a" (97) gives 1.
    const int flag = a.empty() ? 0 : int(uint8_t(a[0]) % 3);

    // Models without Esc expect the texts raw: a quote or line break in an input must come through
    // unchanged.
    Same(ScriptNewObjectVar(A, B, C, D, E), "var " + a + " = new " + b + "(\"" + c + "\", " + d + ", " + e + ");\n");
    Same(ScriptNewComponent(A, B, C, D), "obj = new " + a + "(\"" + b + "\", " + c + ", " + d + ");\n");
    Same(ScriptNewBindItem(A, B, C, D, E), "obj = new BindItem(\"" + a + "\",\"" + b + "\",\"" + c + "\",\"" + d +
                                               "\",\"" + e + "\");\nthis.addChild(obj.name, obj);\nobj.bind();\n");
    // Without a name in b, the child's own name expression is passed unquoted; a given name is
    // passed as a quoted string.
    Same(ScriptAddChild(A, B, C), b.empty() ? a + ".addChild(" + c + ".name, " + c + ");\n"
                                            : a + ".addChild(\"" + b + "\", " + c + ");\n");
    // Flag 1 alone selects the style setter; 0 and 2 both expect the plain one.
    Same(ScriptSetter(A, B, C, flag),
         (a.empty() ? "" : a + ".") + (flag == 1 ? "style.set_" : "set_") + b + "(\"" + c + "\");\n");
    Same(ScriptObjAddEventHandler(A, B, C), (a.empty() ? std::string("obj") : "this." + a) + ".addEventHandler(\"" +
                                                b + "\", this." + c + ", this);\n");
    Same(QuotedOrNull(A), a.empty() ? std::string("null") : "\"" + a + "\"");
    Same(PositionArguments(A, B, C, D, E, F, G),
         "\"" + a + "\", " + b + ", " + c + ", " + d + ", " + e + ", " + f + ", " + g);

    LayoutTarget target;
    target.first = flag == 1;
    target.second = uint8_t(b.empty() ? 0 : b[0]) & 1;
    target.reference = C;
    // The first member wins over the second. With c as "q" the prefixes are "\tq.", "\t\tp.q." and
    // "\t\tp."; in the last case the reference is set but must not appear.
    const std::string prefix = target.first ? "\t" + c + "." : target.second ? "\t\tp." + c + "." : "\t\tp.";
    Same(LayoutSetter(D, E, F, target), prefix + (d.empty() ? "" : d + ".") + "set_" + e + "(\"" + f + "\");\n");
    Same(LayoutMove(A, B, C, D, E, F, G),
         "\t\tp." + (a.empty() ? "" : a + ".") + "move(" + b + ", " + c + ", " + d + ", " + e + ", " + f + ", " + g +
             ");\n");
    // A is passed twice because eight parameters share seven texts. A non-empty f gets a line
    // break of its own, while g must bring its own.
    Same(ScriptNamedLayout(A, B, C, D, E, F, G, A),
         "//-- Normal Layout\nobj = new Layout(\"" + b + "\", \"" + e + "\", " + c + ", " + d + ", " + a +
             ",\n\t//-- Layout function\n\tfunction(p) {\n" + (f.empty() ? "" : f + "\n") + g + "\t}\n);\n" + a +
             a + ".addLayout(obj.name, obj);\n\n");

    // The word null is special in both values: b is then written bare as null, but c becomes
    // false.
    Same(ScriptAddVariable(A, B, C), "this._addVariable(\"" + a + "\", " + (b == "null" ? "null" : "\"" + b + "\"") +
                                         ", " + (c == "null" ? "false" : "\"" + c + "\"") + ");\n");
    Same(ScriptAddDataPreload(A, B, C),
         "this._addPreloadList(\"data\", \"" + a + "\", \"" + b + "\"" + (c.empty() ? "" : ", \"" + c + "\"") +
             ");\n");
    // The preload function gives its list back once its indentation goes.
    const std::string function = S(ScriptPreloadFunction(A));
    if (!a.empty()) {
        const std::string head = "this.loadPreloadList = function()\n{\n";
        if (function.compare(0, head.size(), head) != 0 || function.size() < head.size() + 2 + 4 ||
            function.compare(function.size() - 2, 2, "};") != 0)
            std::abort();
        // Drops the first line's four-character indentation and the closing "};", hence the 6. For
        // "x\ny" the body left is "x\n    y".
        std::string body = function.substr(head.size() + 4, function.size() - head.size() - 6);
        std::string back;
        for (size_t i = 0; i < body.size(); ++i) {
            back += body[i];
            // A line break that ends the body has no line after it, so no indentation is required
            // there.
            if (body[i] == '\n' && i + 1 < body.size()) {
                if (body.compare(i + 1, 4, "    ") != 0)
                    std::abort();
                // Lands on the last blank; the loop's own increment then moves to the line's first
                // character.
                i += 4;
            }
        }
        if (back != a)
            std::abort();
    } else if (!function.empty()) {
        std::abort();
    }
    const std::string css = S(ScriptAddCss(A, B, C));
    // A selector containing this name test must produce no output at all.
    if (a.find("[name|='") != std::string::npos ? !css.empty()
                                                : css != "this._addCss(\"" + Esc(a) + "\", \"" + b + "\", obj, [" + c +
                                                             "]);\n")
        std::abort();

    Same(ComponentClassEntry(A, B, C),
         "{\"id\":\"" + a + "\", \"classname\":\"" + b + "\", \"type\":\"" + c + "\"},\n");
    UpdateValues values;
    values.updateUrl = B;
    values.engineUrl = C;
    values.timeout = D;
    std::string block = "\"" + a + "\" : {\n    \"updateurl\" : \"" + Esc(b) + "\"";
    // The update address is written even when empty, the two optional values only when not. Each
    // brings its comma in front, so none trails.
    if (!Esc(c).empty())
        block += ",\n    \"engineurl\" : \"" + Esc(c) + "\"";
    if (!Esc(d).empty())
        block += ",\n    \"timeout\" : \"" + Esc(d) + "\"";
    Same(UpdateBlock(A, values), block);
    // The type is expected raw, while the other four values are escaped.
    Same(UpdateFileEntry(A, B, C, D, E), "{\"type\" : \"" + a + "\", \"file\" : \"" + Esc(b) +
                                             "\", \"targetpath\" : \"" + Esc(c) + "\", \"version\" : \"" + Esc(d) +
                                             "\", \"failpass\" : \"" + Esc(e) + "\"}");
    Same(HtmlAttribute(A, B), " " + a + "='" + b + "'");
    return 0;
}
