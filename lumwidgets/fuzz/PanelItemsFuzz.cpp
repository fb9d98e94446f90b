// Fuzzes the Panel with random item lists (built from a small grammar of
// "PanelItems" and "PanelItem" elements with random ids, component ids,
// anchors, stretch and group values, or taken as raw text) and random
// arrangement settings in a form definition, then resizes the panel and
// changes its items by script, hunting for crashes, leaks, undefined
// behaviour and broken promises. Each input builds its own form in the
// process-wide window and lets it go again.
//
// The first six bytes choose the layout, the component align, wrap,
// hidecomponent, the panel's size and whether the items are raw text; the
// items follow, then steps of two bytes (a resize, an item added,
// inserted, deleted or moved, a click on an item's button). It aborts
// when:
//   1. the panel counts items while it holds no collection, or an index
//      below its count finds no item;
//   2. a component arranged by the panel gets a negative size.
#include "FormFuzzForms.h"
#include "FormFuzzScene.h"
#include "FuzzFonts.h"
#include "FuzzLaws.h"

#include "lumwidgets/Container/Cy_Panel.h"
#include "lumwidgets/Container/Cy_PanelItem.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using form_fuzz::Pump;
using lum_fuzz_laws::Check;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr size_t kMaxSteps = 24;
constexpr size_t kMaxText = 4096;

struct Reader {
    const uint8_t* data;
    size_t size;
    uint8_t Byte() { return size ? (--size, *data++) : 0; }
};

std::string Word(Reader& in)
{
    static const char* const kWords[] = {"b1", "b2", "B3", "b4", "p", "", "i1", "i2", "nope", "x\"y", "g", "G"};
    return kWords[in.Byte() % (sizeof kWords / sizeof kWords[0])];
}

std::string Attribute(const char* name, const std::string& value)
{
    std::string escaped;
    for (char c : value)
        escaped += c == '"' ? std::string("&quot;") : std::string(1, c);
    return std::string(" ") + name + "=\"" + escaped + "\"";
}

std::string Grammar(Reader& in)
{
    static const char* const kAnchors[] = {"none", "left", "top", "right", "bottom", "", "LEFT", "middle"};
    static const char* const kStretch[] = {"true", "false", "1", "0", "2", "yes"};
    std::string text = "<PanelItems id=\"items\">";
    const int items = in.Byte() % 8;
    for (int i = 0; i < items && text.size() < kMaxText; ++i) {
        const uint8_t shape = in.Byte();
        text += std::string("<") + (shape & 1 ? "PanelItem" : "Other") + Attribute("id", Word(in)) +
                Attribute("componentid", Word(in)) + (shape & 2 ? Attribute("anchor", kAnchors[in.Byte() % 8]) : "") +
                (shape & 4 ? Attribute("stretch", kStretch[in.Byte() % 6]) : "") +
                (shape & 8 ? Attribute("groupid", Word(in)) : "") + "/>";
    }
    return text + "</PanelItems>";
}

std::string Raw(Reader& in)
{
    std::string text;
    const size_t length = in.Byte() * 8u;
    while (in.size > 0 && text.size() < length)
        text += char(0x20 + in.Byte() % 0x5F);
    return text;
}

// The buttons the items may name, of fixed sizes, placed away from the
// panel.
std::string Buttons()
{
    static const int kSizes[][2] = {{40, 20}, {60, 30}, {30, 70}, {90, 24}};
    std::string text;
    for (int i = 0; i < 4; ++i)
        text += "<Button id=\"b" + std::to_string(i + 1) + "\" left=\"300\" top=\"300\" width=\"" +
                std::to_string(kSizes[i][0]) + "\" height=\"" + std::to_string(kSizes[i][1]) + "\"/>";
    return text;
}

void CheckLaws(Cy_Panel& panel)
{
    Cy_Variant items;
    (void)panel.GetProperty(Cy_XString("items"), items);
    Check(panel.Count() == 0 || items.Deref().ToObject() != nullptr);
    for (int i = 0; i < panel.Count(); ++i) {
        Check(panel.ItemAt(i) != nullptr);
        if (Cy_Component* component = panel.ComponentOf(panel.ItemAt(i))) {
            const Cy_Rect rect = component->GetRect();
            Check(rect.Width() >= 0 && rect.Height() >= 0);
        }
    }
}

void Step(Cy_Panel& panel, uint8_t kind, uint8_t arg)
{
    Reader in{&arg, 1};
    const auto call = [&](const char* method, std::initializer_list<Cy_Variant> args) {
        Cy_Variant result;
        (void)panel.CallMethod(Cy_XString(method), args.begin(), int(args.size()), result);
    };
    const auto text = [](const std::string& s) { return Cy_Variant(Cy_XString(s.c_str())); };
    switch (kind % 6) {
    case 0: (void)panel.MovePosition(Cy_Rect(0, 0, 1 + arg, 1 + (arg * 5) % kHeight)); break;
    case 1: call("addItem", {text(Word(in)), text("b" + std::to_string(1 + arg % 4)), Cy_Variant(int32_t(arg & 1))}); break;
    case 2: call("insertItem", {Cy_Variant(int32_t(int8_t(arg))), text(Word(in)), text("b1")}); break;
    case 3: call("deleteItem", {arg & 1 ? text(Word(in)) : Cy_Variant(int32_t(arg % 5))}); break;
    case 4: call("moveItem", {Cy_Variant(int32_t(arg % 5)), Cy_Variant(int32_t((arg >> 3) % 5))}); break;
    default: {
        // The group's click handler, as a button's click runs it.
        Cy_Component* component = panel.ComponentOf(panel.ItemAt(arg % 5));
        if (component)
            (void)panel.OnItemClick(component, nullptr);
        break;
    }
    }
    CheckLaws(panel);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lum_fuzz_fonts::PinBundledFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static form_fuzz::Scene* scene = new form_fuzz::Scene(form_fuzz::Build(kWidth, kHeight, "", nullptr));
    if (size < 6)
        return 0;
    Reader in{data, size};
    static const char* const kLayouts[] = {"vertical", "horizontal", "absolute", "bogus"};
    static const char* const kAligns[] = {"center top", "left top", "right bottom", "center middle", "", "middle"};
    const std::string attributes =
        Attribute("layout", kLayouts[in.Byte() % 4]) + Attribute("componentalign", kAligns[in.Byte() % 6]) +
        Attribute("wrap", in.Byte() & 1 ? "true" : "false") +
        Attribute("hidecomponent", in.Byte() & 1 ? "true" : "false") +
        Attribute("width", std::to_string(in.Byte())) + Attribute("height", "200");
    const std::string items = in.Byte() & 1 ? Raw(in) : Grammar(in);
    // The panel before the buttons, so that it arranges them while they
    // are still being made.
    Cy_ObjectPtrT<Cy_FormBase> form = form_fuzz::NewForm(
        *scene, "<Panel id=\"p\" left=\"0\" top=\"0\"" + attributes + ">" + items + "</Panel>" + Buttons(),
        "http://host/app/panel.xfdl", kWidth, kHeight);
    if (!form)
        return 0;
    if (auto* panel = dynamic_cast<Cy_Panel*>(form->GetComponentObject(Cy_XString("p")))) {
        CheckLaws(*panel);
        for (size_t step = 0; step < kMaxSteps && in.size >= 2; ++step) {
            const uint8_t kind = in.Byte();
            Step(*panel, kind, in.Byte());
        }
    }
    scene->window->GetAttachedCanvas()->RedrawCanvas(4);
    scene->window->UpdateWindow();
    Pump();
    form_fuzz::DropForm(*form);
    Pump();
    return 0;
}
