// Fuzzes the frame sets with random definitions (sets inside sets without
// bound, child frames under repeated names) and random "separatesize"
// texts, then drives them as a user and a script do (minimise, maximise,
// restore, arrange, Ctrl+Tab, drags that reorder, removal) and paints them
// through the headless window layer, hunting for crashes, leaks, hangs and
// undefined behaviour. The library and the window are built once per
// process; each input builds its set and destroys it. It aborts when:
//   1. a set holds two children of one name;
//   2. a laid-out child has a negative width or height;
//   3. sets nest deeper than the cap;
//   4. moving a size entry changes the number of entries.
//
// The first byte chooses the set's class (low two bits) and its size; the
// second its separate count and keywords; then comes the separatesize
// text up to a NUL, then the definition program up to a second NUL, then
// the actions. In the program "(" opens a set of the class its next byte
// chooses, ")" closes it, "t" is a tab frame of two pages, and any other
// byte is a child frame named by its value modulo 8.
#include "FormFuzzScene.h"
#include "FuzzLaws.h"
#include "FuzzSceneFlags.h"

#include "lumwidgets/Frame/Cy_FrameSet.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

constexpr int kWindowWidth = 320;
constexpr int kWindowHeight = 240;
constexpr size_t kMaxInput = 4096;
constexpr size_t kMaxActions = 64;
// Enough frames for every layout path, few enough for many runs a second.
constexpr size_t kMaxProgram = 64;
const char* const kSets[] = {"FrameSet", "HFrameSet", "VFrameSet", "TileFrameSet"};

using form_fuzz::Pump;
using lum_fuzz_laws::Check;

form_fuzz::Scene* Build()
{
    auto* scene = new form_fuzz::Scene;
    form_fuzz::BuildWindow(*scene, kWindowWidth, kWindowHeight, false);
    return scene;
}

// Printable text for an attribute, quotes and markup escaped.
std::string Attribute(const uint8_t* data, size_t size)
{
    std::string text;
    for (size_t i = 0; i < size && i < 256; ++i) {
        const char c = char(data[i] & 0x7F);
        if (c == '&')
            text += "&amp;";
        else if (c == '<')
            text += "&lt;";
        else if (c == '"')
            text += "&quot;";
        else if (c >= 0x20 && c < 0x7F)
            text += c;
    }
    return text;
}

// The definition the program describes, closed at its end.
std::string Definition(const char* rootTag, const std::string& attributes, const uint8_t* program, size_t size)
{
    std::string text = std::string("<") + rootTag + " " + attributes + ">";
    std::vector<const char*> open;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t op = program[i];
        if (op == '(' && i + 1 < size) {
            const char* tag = kSets[program[++i] & 3];
            open.push_back(tag);
            text += std::string("<") + tag + " id=\"s" + std::to_string(i % 8) + "\">";
        } else if (op == 't') {
            text += "<TabFrame id=\"c" + std::to_string(i % 8) +
                    "\"><pages><TabFramePage id=\"p0\"/><TabFramePage id=\"p1\"/></pages></TabFrame>";
        } else if (op == ')') {
            if (!open.empty()) {
                text += std::string("</") + open.back() + ">";
                open.pop_back();
            }
        } else {
            text += "<ChildFrame id=\"c" + std::to_string(op % 8) + "\"/>";
        }
    }
    while (!open.empty()) {
        text += std::string("</") + open.back() + ">";
        open.pop_back();
    }
    return text + "</" + rootTag + ">";
}

// Laws 1 to 3 over a set and the sets inside it.
void CheckSet(Cy_FrameSet& set, int depth)
{
    Check(depth < Cy_FrameSet::kMaxNesting);
    std::set<std::string> names;
    for (Cy_FrameBase* child : set.Children()) {
        Check(names.insert(child->GetName() ? child->GetName() : "").second);
        const Cy_Rect laid = set.GetLaidOutRect(child);
        if (laid != Cy_Rect(-1, -1, -1, -1)) {
            Check(laid.right >= laid.left && laid.bottom >= laid.top);
            const Cy_Rect placed = child->GetPositionValue() ? child->GetPositionValue()->GetRect() : laid;
            Check(placed.right >= placed.left && placed.bottom >= placed.top);
        }
        if (auto* inner = dynamic_cast<Cy_FrameSet*>(child))
            CheckSet(*inner, depth + 1);
    }
}

void Act(Cy_FrameSet& set, uint8_t action, uint8_t operand)
{
    std::vector<Cy_FrameBase*> children = set.Children();
    Cy_FrameBase* child = children.empty() ? nullptr : children[operand % children.size()];
    const Cy_ObjectPtrT<Cy_FrameBase> held(child);
    Cy_Variant result;
    switch (action % 10) {
    case 0:
        if (child)
            (void)child->onminimize(child, nullptr);
        break;
    case 1:
        if (child)
            (void)child->onmaximize(child, nullptr);
        break;
    case 2:
        if (child)
            (void)child->onrestore(child, nullptr);
        break;
    case 3: {
        static const char* const kinds[] = {"cascade", "tilevertical", "tilehorizontal", "vertical", "horizontal"};
        const Cy_Variant kind{Cy_XString(kinds[operand % 5])};
        (void)set.CallMethod(Cy_XString("arrange"), &kind, 1, result);
        break;
    }
    case 4:
        (void)set.ActivateNextFrame(operand & 1);
        break;
    case 5:
        if (child)
            (void)set.SetActivate(child);
        break;
    case 6: {
        const int count = set.GetFrames()->GetCount();
        (void)set.MoveIndexByDrag(operand % 5 - 1, (operand / 5) % 5 - 1, nullptr);
        Check(set.GetFrames()->GetCount() == count);
        break;
    }
    case 7: {
        // 4. Moving an entry keeps every entry.
        const int entries = set.SeparateSize().GetEntryCount();
        (void)set.MoveSeparateSizeIndex(operand % 4, (operand / 4) % 4);
        Check(set.SeparateSize().GetEntryCount() == entries);
        break;
    }
    case 8:
        if (child)
            (void)set.DeleteFrame(child);
        break;
    default:
        set.Cy_Component::MovePosition(Cy_Rect(0, 0, 40 + operand, 30 + operand / 2));
        (void)set.OnRecalcLayout();
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    lum_fuzz_scene::AddSceneFuzzFlags(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > kMaxInput)
        return 0;
    static form_fuzz::Scene* const scene = Build();
    const char* rootTag = kSets[data[0] & 3];
    const int width = 60 + (data[0] >> 2) * 4;
    const int height = 40 + (data[0] >> 3) * 3;
    static const char* const sides[] = {"left", "top", "right", "bottom"};
    std::string attributes = "separatecount=\"" + std::to_string(int(data[1] & 7) - 1) + "\" minimizedchildposition=\"" +
                             sides[(data[1] >> 3) & 3] + "\" fullframemaximize=\"" +
                             ((data[1] & 0x20) ? "true" : "false") + "\" separatetype=\"" +
                             ((data[1] & 0x40) ? "vertical" : "horizontal") + "\"";
    const uint8_t* rest = data + 2;
    size_t left = size - 2;
    const auto* nul = static_cast<const uint8_t*>(std::memchr(rest, 0, left));
    const size_t sizesLength = nul ? size_t(nul - rest) : left;
    attributes += " separatesize=\"" + Attribute(rest, sizesLength) + "\"";
    rest += nul ? sizesLength + 1 : sizesLength;
    left -= nul ? sizesLength + 1 : sizesLength;
    const auto* second = static_cast<const uint8_t*>(std::memchr(rest, 0, left));
    const size_t programLength = second ? size_t(second - rest) : left;
    const std::string element = Definition(rootTag, attributes, rest, std::min(programLength, kMaxProgram));
    rest += second ? programLength + 1 : programLength;
    left -= second ? programLength + 1 : programLength;

    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    if (!doc->LoadXML(element.c_str(), int(element.size())))
        return 0;
    Cy_XmlNode node(doc->GetRootNode());
    Cy_ObjectPtr made(scene->global->CreateClassInstance(rootTag));
    Cy_ObjectPtrT<Cy_FrameSet> set(dynamic_cast<Cy_FrameSet*>(made.Get()));
    Check(set.Get() != nullptr);
    Cy_Variant argument;
    argument.SetObject(scene->global, 0);
    const Cy_Rect rect(0, 0, width, height);
    set->position->SetValueRect(rect);
    Check(set->RunOnCreate(nullptr, &node, &argument, 1) == 0);
    set->position->SetValueRect(rect);
    if (set->CreateComponentCanvas(set.Get(), scene->root, nullptr)) {
        set->statusFlags = CY_COMPONENT_CREATING;
        (void)set->RunOnCreated();
        set->Cy_Component::MovePosition(rect);
        (void)set->OnRecalcLayout();
        CheckSet(*set, 0);
        for (size_t i = 0; i + 1 < left && i / 2 < kMaxActions; i += 2) {
            Act(*set, rest[i], rest[i + 1]);
            CheckSet(*set, 0);
        }
        scene->root->RedrawCanvas(4);
        scene->window->UpdateWindow();
        Pump();
    }
    set->Destroy();
    set->SetParentObject(nullptr);
    return 0;
}
