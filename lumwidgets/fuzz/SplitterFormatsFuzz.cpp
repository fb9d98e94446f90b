// Fuzzes the splitter's formats with random "formats" texts (built from a
// small grammar of Formats, Format, SplitterItems and SplitterItem
// elements with random ids, component ids, keywords and offsets, or taken
// as raw text), random format ids and limits, then moves the bar, hunting
// for crashes, leaks, undefined behaviour (overflowing edges) and broken
// promises. The form (a splitter between buttons) is built once per
// process; each input puts the bar and the buttons back first.
//
// The first six bytes choose the bar's type, preview, min, max, the
// format id and whether the text is raw; the text follows, then steps of
// two bytes (a step of the bar, live or in tracker mode, a move of the bar
// by script, a format id, an item added or removed). It aborts when:
//   1. a splitter item's component id or id is used twice;
//   2. a bound button gets a negative width or height;
//   3. the current format's text, or all formats written, are not
//      well-formed XML (inside "Formats" for the first);
//   4. all formats written, read back and written again differ.
#include "FormFuzzScene.h"
#include "FuzzFonts.h"
#include "FuzzLaws.h"

#include "lumwidgets/Splitter/Cy_Splitter.h"
#include "lumwidgets/Splitter/Cy_SplitterItem.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using form_fuzz::Pump;
using lum_fuzz_laws::Check;

constexpr int kWidth = 400;
constexpr int kHeight = 200;
constexpr size_t kMaxSteps = 24;
constexpr size_t kMaxText = 4096;

const char* const kButtons[] = {"a", "b", "c"};
const Cy_Rect kButtonRects[] = {{10, 10, 150, 40}, {250, 10, 390, 40}, {10, 60, 150, 190}};

struct Scene {
    form_fuzz::Scene form;
    Cy_Splitter* splitter = nullptr;
};

Scene* Build()
{
    auto* scene = new Scene;
    scene->form = form_fuzz::Build(kWidth, kHeight,
                                   R"(<Splitter id="sp" left="200" top="0" width="5" height="200"/>)"
                                   R"(<Button id="a" left="10" top="10" width="140" height="30"/>)"
                                   R"(<Button id="b" left="250" top="10" width="140" height="30"/>)"
                                   R"(<Button id="c" left="10" top="60" width="140" height="130"/>)",
                                   nullptr);
    scene->splitter = dynamic_cast<Cy_Splitter*>(scene->form.Component("sp"));
    Check(scene->splitter != nullptr);
    return scene;
}

struct Reader {
    const uint8_t* data;
    size_t size;
    uint8_t Byte() { return size ? (--size, *data++) : 0; }
};

// Texts a script or a definition may give: plain ids, the bound buttons'
// ids in other cases, the splitter itself, characters XML would misread.
std::string Word(Reader& in)
{
    static const char* const kWords[] = {"a", "B", "c", "sp", "", "default", "x\"y", "<&>", "  ", "\xEA\xB0\x80",
                                         "nope", "A"};
    return kWords[in.Byte() % (sizeof kWords / sizeof kWords[0])];
}

std::string Keyword(Reader& in, const char* first, const char* second)
{
    switch (in.Byte() % 5) {
    case 0: return first;
    case 1: return second;
    case 2: return "MOVE";
    case 3: return "";
    default: return "bogus";
    }
}

std::string Offset(Reader& in)
{
    static const char* const kOffsets[] = {"0", "2", "-7", "30000", "-2147483648", "2147483647", "abc", "1e9", ""};
    return kOffsets[in.Byte() % (sizeof kOffsets / sizeof kOffsets[0])];
}

std::string Attribute(const char* name, const std::string& value)
{
    std::string escaped;
    for (char c : value)
        escaped += c == '"' ? std::string("&quot;") : c == '&' ? std::string("&amp;") : c == '<' ? std::string("&lt;")
                                                                                                : std::string(1, c);
    return std::string(" ") + name + "=\"" + escaped + "\"";
}

std::string Grammar(Reader& in)
{
    std::string text = "<Formats>";
    const int formats = in.Byte() % 4;
    for (int f = 0; f < formats && text.size() < kMaxText; ++f) {
        const uint8_t shape = in.Byte();
        text += std::string("<") + (shape & 1 ? "Format" : "Other") + (shape & 2 ? Attribute("id", Word(in)) : "") +
                ">";
        if (shape & 4)
            text += "<SplitterItems id=\"items\">";
        const int items = in.Byte() % 6;
        for (int i = 0; i < items; ++i)
            text += "<SplitterItem" + Attribute("id", Word(in)) + Attribute("componentid", Word(in)) +
                    Attribute("bindtype", Keyword(in, "move", "resize")) +
                    Attribute("position", Keyword(in, "leftortop", "rightorbottom")) +
                    Attribute("offset", Offset(in)) + "/>";
        if (shape & 4)
            text += "</SplitterItems>";
        text += std::string("</") + (shape & 1 ? "Format" : "Other") + ">";
    }
    return text + "</Formats>";
}

std::string Raw(Reader& in)
{
    std::string text;
    const size_t length = in.Byte() * 8u;
    while (in.size > 0 && text.size() < length)
        text += char(0x20 + in.Byte() % 0x5F);
    return text;
}

bool WellFormed(const std::string& text)
{
    _xmlDoc* doc = CyXmlReadMemory(text.c_str(), int(text.size()), "fuzz.xml");
    if (doc)
        xmlFreeDoc(doc);
    return doc != nullptr;
}

void CheckLaws(Scene& scene)
{
    Cy_Splitter& splitter = *scene.splitter;
    for (int i = 0; i < splitter.Count(); ++i)
        for (int j = i + 1; j < splitter.Count(); ++j) {
            Check(splitter.ItemAt(i)->GetItemName().CompareNoCase(splitter.ItemAt(j)->GetItemName().GetString()) != 0);
            Check(splitter.ItemAt(i)->GetComponentId().CompareNoCase(
                      splitter.ItemAt(j)->GetComponentId().GetString()) != 0);
        }
    for (const char* id : kButtons) {
        const Cy_Rect rect = scene.form.Component(id)->GetRect();
        Check(rect.Width() >= 0 && rect.Height() >= 0);
    }
    const std::string current = splitter.SaveFormatCurrent().GetString();
    Check(WellFormed("<Formats>" + current + "</Formats>"));
    const std::string written = splitter.SaveContents().GetString();
    Check(WellFormed(written));
}

void Step(Scene& scene, uint8_t kind, uint8_t arg)
{
    Cy_Splitter& splitter = *scene.splitter;
    const int step = int(int8_t(arg)) * 3;
    switch (kind % 6) {
    case 0: (void)splitter.MoveSplitter(step, step, 0, nullptr); break;
    case 1: (void)splitter.MoveSplitter(step, -step, 1, nullptr); break;
    case 2: {
        Cy_Rect rect = splitter.GetRect();
        rect.Offset(step * 40, step);
        (void)splitter.MovePosition(rect);
        break;
    }
    case 3: {
        Reader in{&arg, 1};
        (void)splitter.SetProperty(Cy_XString("formatid"), Cy_Variant(Cy_XString(Word(in).c_str())));
        break;
    }
    case 4: {
        Reader in{&arg, 1};
        const std::string id = Word(in);
        (void)splitter.AddItem(Cy_XString(id.c_str()), Cy_XString(kButtons[arg % 3]),
                               Cy_XString(arg & 8 ? "resize" : "move"), int(int8_t(arg)) * 1000,
                               Cy_XString(arg & 16 ? "rightorbottom" : "leftortop"));
        (void)splitter.MoveChild();
        break;
    }
    default: (void)splitter.DeleteItem(arg % 4); break;
    }
    CheckLaws(scene);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lum_fuzz_fonts::PinBundledFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Scene* scene = Build();
    if (size < 6)
        return 0;
    Cy_Splitter& splitter = *scene->splitter;
    Reader in{data, size};
    (void)splitter.SetProperty(Cy_XString("formats"), Cy_Variant(Cy_XString("")));
    (void)splitter.MovePosition(Cy_Rect(200, 0, 205, 200));
    for (int i = 0; i < 3; ++i)
        (void)scene->form.Component(kButtons[i])->MovePosition(kButtonRects[i]);
    (void)splitter.SetProperty(Cy_XString("type"), Cy_Variant(Cy_XString(in.Byte() & 1 ? "vertical" : "horizontal")));
    (void)splitter.SetProperty(Cy_XString("preview"), Cy_Variant(int32_t(in.Byte() & 1)));
    static const int32_t kLimits[] = {0, -1, -2, 10, 150, 300, 2147483647, -2147483647 - 1};
    (void)splitter.SetProperty(Cy_XString("min"), Cy_Variant(kLimits[in.Byte() % 8]));
    (void)splitter.SetProperty(Cy_XString("max"), Cy_Variant(kLimits[in.Byte() % 8]));
    (void)splitter.SetProperty(Cy_XString("formatid"), Cy_Variant(Cy_XString(Word(in).c_str())));
    const std::string text = in.Byte() & 1 ? Raw(in) : Grammar(in);
    (void)splitter.SetProperty(Cy_XString("formats"), Cy_Variant(Cy_XString(text.c_str())));
    CheckLaws(*scene);

    // Written, read back and written again: the same bytes.
    const Cy_XString first = splitter.SaveContents();
    (void)splitter.SetProperty(Cy_XString("formats"), Cy_Variant(first));
    const Cy_XString second = splitter.SaveContents();
    Check(first == second);

    for (size_t step = 0; step < kMaxSteps && in.size >= 2; ++step) {
        const uint8_t kind = in.Byte();
        Step(*scene, kind, in.Byte());
    }
    Pump();
    return 0;
}
