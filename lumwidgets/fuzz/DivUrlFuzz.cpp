// Fuzzes Divs in form definitions: random trees of inline Divs and Divs
// with url contents over a fixed set of local form files (plain, naming
// each other in a loop, naming themselves, chained with deferred loads,
// malformed, missing, outside the application's folder, the naming form's
// own address), then changes urls, reloads, resizes and drops the form
// with loads still posted, hunting for crashes, leaks, undefined behaviour,
// loads without end and broken promises. The files are written once, when
// the process starts; each input builds its own form and lets it go.
//
// The input is read as a tree: each Div takes a byte for its url and
// async flag, one for its size and one for how many inline Div children it
// has (at most three levels). Steps of two bytes follow (a url set on one
// of the top Divs, a reload, a resize, the posted loads run), and a last
// byte chooses whether the posted loads run before or after the form goes.
// It aborts when:
//   1. Divs nest deeper than the bound on url contents allows beyond the
//      inline levels;
//   2. a Div shows contents of a file outside the application's folder.
#include "FormFuzzForms.h"
#include "FormFuzzScene.h"
#include "FuzzFonts.h"
#include "FuzzLaws.h"
#include "FuzzSceneFlags.h"

#include "lumwidgets/Container/Cy_Div.h"

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// The steps paint what the loads brought, as a frame would: what costs
// here is making the nested forms.
constexpr auto Pump = form_fuzz::PumpAndPaint;
using lum_fuzz_laws::Check;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr size_t kMaxSteps = 16;
constexpr int kMaxInlineDepth = 3;
constexpr int kMaxTopDivs = 6;

// The scratch folder and, inside it, the application's folder.
std::string g_root;
std::string g_folder;

void WriteForm(const std::string& name, const std::string& attributes, const std::string& body)
{
    std::ofstream(g_folder + "/" + name) << "<FDL version=\"2.0\"><Form id=\"" << name << "\" " << attributes
                                         << "><Layout>" << body << "</Layout></Form></FDL>";
}

std::string DivTag(const char* id, const std::string& url, bool async)
{
    return std::string("<Div id=\"") + id + "\" left=\"2\" top=\"2\" width=\"100\" height=\"80\" url=\"" + url +
           "\" async=\"" + (async ? "true" : "false") + "\"/>";
}

// The forms the Divs may load; written once, beside the form of the input.
void WriteForms()
{
    char pattern[] = "/tmp/lumwidgets-divfuzz-XXXXXX";
    const char* made = mkdtemp(pattern);
    Check(made != nullptr);
    g_root = made;
    g_folder = g_root + "/app";
    std::filesystem::create_directories(g_folder + "/sub");
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(g_root, ignored);
    });
    std::ofstream(g_root + "/outside.xfdl")
        << R"(<FDL version="2.0"><Form id="outside"><Layout><Button id="secret"/></Layout></Form></FDL>)";
    WriteForm("f0.xfdl", "", R"(<Button id="b" left="1" top="1" width="30" height="20"/>)");
    WriteForm("f1.xfdl", "", DivTag("d", "f2.xfdl", false));
    WriteForm("f2.xfdl", "", DivTag("d", "f1.xfdl", false));
    WriteForm("f3.xfdl", "", DivTag("d", "f3.xfdl", true));
    WriteForm("f4.xfdl", "", DivTag("d", "f5.xfdl", true) +
                                 R"(<Div id="e" left="0" top="0" width="50" height="50"><Layout>)" +
                                 DivTag("n", "f0.xfdl", false) + "</Layout></Div>");
    WriteForm("f5.xfdl", "", DivTag("d", "f4.xfdl", false));
    WriteForm("f6.xfdl", R"(shade="7" style="color:red;" onclick="nothing" id="other")",
              R"(<Splitter id="sp" left="40" top="0" width="4" height="60"><Formats><Format id="default">)"
              R"(<SplitterItems id="items"><SplitterItem id="i" componentid="p" bindtype="resize"/>)"
              R"(</SplitterItems></Format></Formats></Splitter>)"
              R"(<Panel id="p" left="0" top="0" width="30" height="60"><PanelItems id="items">)"
              R"(<PanelItem id="i" componentid="b"/></PanelItems></Panel>)"
              R"(<Button id="b" left="0" top="0" width="10" height="10"/>)");
    std::ofstream(g_folder + "/f7.xfdl") << "<FDL version=\"2.0\"><Form id=\"f7\"><Layout><Div";
    WriteForm("sub/f8.xfdl", "", DivTag("d", "../f1.xfdl", false));
}

struct Reader {
    const uint8_t* data;
    size_t size;
    uint8_t Byte() { return size ? (--size, *data++) : 0; }
};

std::string Url(uint8_t choice)
{
    static const char* const kUrls[] = {"",        "f0.xfdl", "f1.xfdl",       "f2.xfdl", "f3.xfdl",
                                        "f4.xfdl", "f5.xfdl", "f6.xfdl",       "f7.xfdl", "f9.xfdl",
                                        "main.xfdl", "sub/f8.xfdl", "../outside.xfdl",
                                        "file:///etc/hostname", "F1.XFDL"};
    return kUrls[choice % (sizeof kUrls / sizeof kUrls[0])];
}

std::string Tree(Reader& in, int depth, int& serial)
{
    const uint8_t choice = in.Byte();
    const uint8_t size = in.Byte();
    const int children = depth < kMaxInlineDepth ? in.Byte() % 3 : 0;
    const std::string id = "d" + std::to_string(serial++);
    std::string text = "<Div id=\"" + id + "\" left=\"" + std::to_string(size % 40) + "\" top=\"" +
                       std::to_string(size % 30) + "\" width=\"" + std::to_string(20 + size) + "\" height=\"" +
                       std::to_string(10 + size / 2) + "\"" + (choice & 0x80 ? " async=\"true\"" : "") +
                       (choice & 0x40 ? " url=\"" + Url(choice) + "\"" : "");
    if (children == 0)
        return text + "/>";
    text += "><Layout>";
    for (int i = 0; i < children; ++i)
        text += Tree(in, depth + 1, serial);
    return text + "</Layout></Div>";
}

// The deepest chain of forms inside form, itself not counted; 0 for none.
int Depth(Cy_FormBase& form, int limit)
{
    int deepest = 0;
    for (int i = 0; i < form.GetComponentObjectCount() && limit > 0; ++i) {
        Cy_Object* child = form.GetComponentObject(i);
        if (child && child != &form && child->IsInstanceOf(Cy_FormBase::_TypeCode()))
            deepest = std::max(deepest, 1 + Depth(*static_cast<Cy_FormBase*>(child), limit - 1));
    }
    return deepest;
}

// Nothing of the file outside the application's folder shows anywhere.
bool ShowsOutside(Cy_FormBase& form, int limit)
{
    if (limit <= 0)
        return false;
    if (form.GetComponentObject(Cy_XString("secret")))
        return true;
    for (int i = 0; i < form.GetComponentObjectCount(); ++i) {
        Cy_Object* child = form.GetComponentObject(i);
        if (child && child != &form && child->IsInstanceOf(Cy_FormBase::_TypeCode()) &&
            ShowsOutside(*static_cast<Cy_FormBase*>(child), limit - 1))
            return true;
    }
    return false;
}

void CheckLaws(Cy_FormBase& form)
{
    // Each url level may sit under the inline levels of the input and of
    // the files (one more each).
    Check(Depth(form, 64) <= Cy_Div::kMaxUrlNesting + kMaxInlineDepth + 4);
    Check(!ShowsOutside(form, 64));
}

void Step(Cy_FormBase& form, int tops, uint8_t kind, uint8_t arg)
{
    Cy_Div* div = tops > 0 ? dynamic_cast<Cy_Div*>(form.GetComponentObject(arg % tops)) : nullptr;
    switch (kind % 4) {
    case 0:
        if (div)
            (void)div->SetProperty(Cy_XString("url"), Cy_Variant(Cy_XString(Url(arg >> 3).c_str())));
        break;
    case 1:
        if (div) {
            Cy_Variant result;
            (void)div->CallMethod(Cy_XString("reload"), nullptr, 0, result);
        }
        break;
    case 2:
        if (div)
            (void)div->MovePosition(Cy_Rect(0, 0, 1 + arg, 1 + arg / 2));
        break;
    default: Pump(); break;
    }
    CheckLaws(form);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    lum_fuzz_scene::AddSceneFuzzFlags(argc, argv);
    lum_fuzz_fonts::PinBundledFonts();
    WriteForms();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static form_fuzz::Scene* scene = [] {
        auto* made = new form_fuzz::Scene(form_fuzz::Build(kWidth, kHeight, "", nullptr));
        // Definitions load from the application's own folder.
        made->global->SetADLUrl(Cy_XString(("file://" + g_folder + "/start.xadl").c_str()));
        return made;
    }();
    if (size < 3)
        return 0;
    Reader in{data, size};
    const int tops = 1 + in.Byte() % kMaxTopDivs;
    int serial = 0;
    std::string body;
    for (int i = 0; i < tops; ++i)
        body += Tree(in, 0, serial);
    const std::string url = "file://" + g_folder + "/main.xfdl";
    Cy_ObjectPtrT<Cy_FormBase> form = form_fuzz::NewForm(*scene, body, url.c_str(), kWidth, kHeight);
    if (!form)
        return 0;
    CheckLaws(*form);
    for (size_t step = 0; step < kMaxSteps && in.size >= 3; ++step) {
        const uint8_t kind = in.Byte();
        Step(*form, tops, kind, in.Byte());
    }
    // Loads still posted may run before the form goes or after.
    const bool pumpFirst = in.Byte() & 1;
    if (pumpFirst)
        Pump();
    form_fuzz::DropForm(*form);
    Pump();
    return 0;
}
