// What layouts, run-time children and captures cost on a big form.
//
//   layout    a form of 1,000 components with a default layout and nine
//             alternative layouts (widths 520 to 1,480 px, each giving every
//             component another left and text) swept from 400 to 1,600 px
//             and back in 10 px steps; each step sets the form's size and
//             calls CheckValidLayout, which switches at each layout width.
//             Beside it, the floor: the same property values of each switch
//             set straight on the components with SetProperty.
//   children  addChild of N new components and removeChild of all of them
//             by name, for N = 1,000 and 10,000; the time per child should
//             not grow with N. Three times: bare components on a form
//             without a canvas; a form canvas and a canvas for each
//             component, which addChild attaches to the form's and
//             removeChild detaches again (each removal redraws the form);
//             and the same with the form's canvas in a shown window, so
//             that each redraw also reaches the window.
//   capture   a 1920 x 1080 form with 1,000 painted components captured
//             from its canvas and written as PNG, beside libpng alone
//             writing the same pixels with its default settings.
//
// Before any time counts each road is checked once: every sweep visits
// each layout in order and leaves each component with its layout's values;
// every added child is found by name and gone after its removal, and its
// canvas, when it has one, hangs under the form's canvas until then; libpng
// reads our PNG back to the captured pixels. Engines run interleaved,
// round by round; printed: min and median.
//
//   lumcore_form_layout_bench [rounds] [layout|children|capture]
//
// A section named after the rounds runs alone (for a profiler).
#include "BenchTiming_p.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowUtil.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/doubles/Cy_TestLoadComponents.h"

#include "lumbase/text/Cy_Buffer.h"

#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using lum_bench::Now;
using lum_bench::Samples;
using lum_bench::Time;

namespace {

constexpr int kComponents = 1000;
constexpr int kLayouts = 10;
constexpr int kFirstWidth = 400, kLastWidth = 1600, kStep = 10;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "check failed: %s\n", what);
    std::exit(1);
}

// Layout k (0 the default) is chosen from its width up; it places component
// i at LeftOf(k, i) and names it TextOf(k, i).
int WidthOf(int k)
{
    return k == 0 ? 400 : 400 + 120 * k;
}
int LeftOf(int k, int i)
{
    return (i % 40) * 30 + k;
}
std::string TextOf(int k, int i)
{
    return "L" + std::to_string(k) + "." + std::to_string(i);
}

std::string LayoutDefinition()
{
    std::string text = "<FDL version=\"2.0\"><Form id=\"big\" position=\"absolute 0 0 400 600\"><Layout>\n";
    for (int i = 0; i < kComponents; ++i)
        text += "<LoadTestButton id=\"b" + std::to_string(i) + "\" left=\"" + std::to_string(LeftOf(0, i)) +
                "\" top=\"" + std::to_string(i / 40 * 24) + "\" width=\"28\" height=\"22\" text=\"" + TextOf(0, i) +
                "\"/>\n";
    text += "</Layout>\n";
    for (int k = 1; k < kLayouts; ++k) {
        text += "<Layout name=\"w" + std::to_string(WidthOf(k)) + "\" width=\"" + std::to_string(WidthOf(k)) +
                "\" height=\"600\">\n";
        for (int i = 0; i < kComponents; ++i)
            text += "<LoadTestButton id=\"b" + std::to_string(i) + "\" left=\"" + std::to_string(LeftOf(k, i)) +
                    "\" text=\"" + TextOf(k, i) + "\"/>\n";
        text += "</Layout>\n";
    }
    return text + "</Form></FDL>\n";
}

// A form whose size the bench sets, as a window resize would.
class SizedForm : public Cy_FormBase {
public:
    Cy_Rect GetCanvasCoord() override { return rect; }
    Cy_Rect rect;
};

// The layout index a form of this width shows: the widest layout not wider.
int LayoutFor(int width)
{
    int chosen = 0;
    for (int k = 1; k < kLayouts; ++k)
        if (WidthOf(k) <= width)
            chosen = k;
    return chosen;
}

class LayoutEngine {
public:
    LayoutEngine()
    {
        if (global->InitClassRegistry() != 0 || !classes.Register(global.Get(), form.Get()))
            Fail("class registry");
        const std::string text = LayoutDefinition();
        form->rect = Cy_Rect(0, 0, kFirstWidth, 600);
        doc = new Cy_XmlDoc();
        if (!doc->LoadXML(text.c_str(), int(text.size())) || form->LoadUrl(doc.Get(), nullptr, 0) != 0 ||
            form->RunOnCreated() != 0)
            Fail("form build");
        if (form->GetComponentObjectCount() != kComponents)
            Fail("component count");
        for (int i = 0; i < kComponents; ++i)
            buttons.push_back(static_cast<Cy_TestLoadButton*>(form->GetComponentObject(i)));
    }
    ~LayoutEngine()
    {
        form->Destroy();
        global->Close();
    }

    // One step of the sweep; the layout now shown.
    void Resize(int width)
    {
        form->rect = Cy_Rect(0, 0, width, 600);
        (void)form->CheckValidLayout();
    }
    // The sweep up and back; the number of layout switches seen.
    int Sweep(std::vector<int>* seen)
    {
        int switches = 0;
        std::string shown = form->GetCurrentLayoutName().GetString();
        auto step = [&](int width) {
            Resize(width);
            const std::string now = form->GetCurrentLayoutName().GetString();
            if (now != shown) {
                ++switches;
                shown = now;
                if (seen)
                    seen->push_back(width);
            }
        };
        for (int width = kFirstWidth; width <= kLastWidth; width += kStep)
            step(width);
        for (int width = kLastWidth; width >= kFirstWidth; width -= kStep)
            step(width);
        return switches;
    }
    // Every component holds layout k's values.
    bool Holds(int k)
    {
        for (int i = 0; i < kComponents; i += 37) {
            Cy_Variant left;
            (void)buttons[size_t(i)]->GetProperty(Cy_XString("left"), left);
            if (buttons[size_t(i)]->Text() != Cy_XString(TextOf(k, i).c_str()) ||
                left.Deref().ToInt32() != LeftOf(k, i))
                return false;
        }
        return true;
    }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_TestLoadClasses classes;
    Cy_ObjectPtrT<SizedForm> form = new SizedForm();
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
    std::vector<Cy_TestLoadButton*> buttons;
};

// The floor of one switch: layout k's values set on every component.
class LayoutFloor {
public:
    explicit LayoutFloor(LayoutEngine& engine) : m_buttons(engine.buttons)
    {
        for (int k = 0; k < kLayouts; ++k) {
            std::vector<std::pair<Cy_Variant, Cy_Variant>> values;
            for (int i = 0; i < kComponents; ++i)
                values.emplace_back(Cy_Variant(Cy_XString(std::to_string(LeftOf(k, i)).c_str())),
                                    Cy_Variant(Cy_XString(TextOf(k, i).c_str())));
            m_values.push_back(std::move(values));
        }
    }
    void Apply(int k)
    {
        static const Cy_XString left("left"), text("text");
        for (int i = 0; i < kComponents; ++i) {
            (void)m_buttons[size_t(i)]->SetProperty(left, m_values[size_t(k)][size_t(i)].first);
            (void)m_buttons[size_t(i)]->SetProperty(text, m_values[size_t(k)][size_t(i)].second);
        }
    }

private:
    std::vector<Cy_TestLoadButton*>& m_buttons;
    std::vector<std::vector<std::pair<Cy_Variant, Cy_Variant>>> m_values;
};

// --- run-time children ------------------------------------------------------------------

enum class ChildrenRoad { Bare, Canvases, Shown };

class ChildrenEngine {
public:
    explicit ChildrenEngine(ChildrenRoad road) : m_withCanvases(road != ChildrenRoad::Bare)
    {
        if (global->InitClassRegistry() != 0 || !classes.Register(global.Get(), form.Get()))
            Fail("class registry");
        doc = new Cy_XmlDoc();
        const char* text = "<FDL version=\"2.0\"><Form id=\"host\"><Layout/></Form></FDL>";
        if (!doc->LoadXML(text, -1) || form->LoadUrl(doc.Get(), nullptr, 0) != 0 || form->RunOnCreated() != 0)
            Fail("form build");
        if (m_withCanvases &&
            form->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 800, 600), 0, form->GetCanvasCreateFlag()) != 0)
            Fail("form canvas");
        if (road == ChildrenRoad::Shown) {
            window = new Cy_Window();
            window->AttachCanvas(form->GetComponentCanvas(), 0);
            if (window->Create(WS_VISIBLE | WS_POPUP, 0, 0, 800, 600, nullptr) != 1)
                Fail("window");
        }
    }
    ~ChildrenEngine()
    {
        loose.clear();
        if (window) {
            window->Destroy();
            window->DetachCanvas();
        }
        if (m_withCanvases)
            (void)form->DestroyComponentCanvas(form.Get());
        form->Destroy();
        global->Close();
        if (window)
            plat::headless::Reset();
    }

    // Makes n loose components with their names ready (and their canvases,
    // not yet under any other), outside the timing.
    void Prepare(int n)
    {
        loose.clear();
        names.clear();
        for (int i = 0; i < n; ++i) {
            loose.emplace_back(classes.button->CreateInstanceObject());
            names.emplace_back(Cy_XString(("c" + std::to_string(i)).c_str()));
            auto* component = static_cast<Cy_Component*>(loose.back().Get());
            if (m_withCanvases && component->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 20, 20), 0,
                                                          component->GetCanvasCreateFlag()) != 0)
                Fail("child canvas");
        }
    }
    // Each loose component's canvas hangs under the form's (attached) or
    // under none.
    bool CanvasesAttached(bool attached) const
    {
        if (!m_withCanvases)
            return true;
        Cy_Canvas* formCanvas = form->GetComponentCanvas();
        for (const Cy_ObjectPtr& object : loose) {
            Cy_Canvas* own = static_cast<Cy_Component*>(object.Get())->GetComponentCanvas();
            if (!own || own->GetParent() != (attached ? formCanvas : nullptr))
                return false;
        }
        return true;
    }
    void AddAll()
    {
        static const Cy_XString addChild("addChild");
        Cy_Variant args[2], result;
        for (size_t i = 0; i < loose.size(); ++i) {
            args[0] = names[i];
            args[1].SetObject(loose[i].Get(), 0);
            if (form->CallMethod(addChild, args, 2, result) != 0)
                Fail("addChild");
        }
    }
    void RemoveAll()
    {
        static const Cy_XString removeChild("removeChild");
        Cy_Variant args[1], result;
        for (size_t i = 0; i < loose.size(); ++i) {
            args[0] = names[i];
            if (form->CallMethod(removeChild, args, 1, result) != 0)
                Fail("removeChild");
        }
    }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_TestLoadClasses classes;
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
    Cy_ObjectPtrT<Cy_Window> window;
    std::vector<Cy_ObjectPtr> loose;
    std::vector<Cy_XString> names;

private:
    bool m_withCanvases;
};

// --- capture ----------------------------------------------------------------------------

constexpr int kCaptureWidth = 1920, kCaptureHeight = 1080;

class CaptureEngine {
public:
    CaptureEngine()
    {
        plat::headless::Reset();
        // Plain components: their definition's colours and borders are
        // loaded and painted as any component's.
        if (global->InitClassRegistry() != 0 || !classes.Register(global.Get(), form.Get()) ||
            global->GetClassObjectManager().AddClassObject("PaintBox", boxClass.Get()) != 1)
            Fail("class registry");
        std::string text = "<FDL version=\"2.0\"><Form id=\"shot\"><Layout>\n";
        for (int i = 0; i < kComponents; ++i) {
            char colour[8];
            std::snprintf(colour, sizeof colour, "#%02x%02x%02x", (i * 37) % 200 + 40, (i * 91) % 200 + 40,
                          (i * 53) % 200 + 40);
            text += "<PaintBox id=\"b" + std::to_string(i) + "\" left=\"" + std::to_string((i % 40) * 48) +
                    "\" top=\"" + std::to_string(i / 40 * 43) + "\" width=\"44\" height=\"40\" background=\"" +
                    colour + "\" border=\"1px solid #5a6470\"/>\n";
        }
        text += "</Layout></Form></FDL>\n";
        doc = new Cy_XmlDoc();
        if (!doc->LoadXML(text.c_str(), int(text.size())) || form->LoadUrl(doc.Get(), nullptr, 0) != 0)
            Fail("form build");
        (void)form->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#f4f1ea")));
        const Cy_Rect all(0, 0, kCaptureWidth, kCaptureHeight);
        if (form->CreateCanvas(nullptr, nullptr, nullptr, all, 0, form->GetCanvasCreateFlag()) != 0)
            Fail("form canvas");
        for (int i = 0; i < form->GetComponentObjectCount(); ++i) {
            auto* box = static_cast<Cy_Component*>(form->GetComponentObject(i));
            if (box->CreateCanvas(nullptr, form->GetComponentCanvas(), nullptr, box->position->GetRect(), 0,
                                  box->GetCanvasCreateFlag()) != 0)
                Fail("component canvas");
        }
        (void)form->RunOnCreated();
        form->Cy_Component::MovePosition(all);
        window = new Cy_Window();
        window->AttachCanvas(form->GetComponentCanvas(), 0);
        if (window->Create(WS_VISIBLE | WS_POPUP, 0, 0, kCaptureWidth, kCaptureHeight, nullptr) != 1)
            Fail("window");
    }
    ~CaptureEngine()
    {
        window->Destroy();
        window->DetachCanvas();
        for (int i = form->GetComponentObjectCount() - 1; i >= 0; --i) {
            auto* box = static_cast<Cy_Component*>(form->GetComponentObject(i));
            (void)box->DestroyComponentCanvas(box);
        }
        (void)form->DestroyComponentCanvas(form.Get());
        form->Destroy();
        global->Close();
        plat::headless::Reset();
    }

    // The form's picture as the capture takes it.
    std::vector<uint8_t> Capture()
    {
        const auto bitmap = Cy_WindowUtil::CaptureCanvas(form->GetComponentCanvas(), kCaptureWidth, kCaptureHeight);
        if (!bitmap)
            Fail("capture");
        return std::vector<uint8_t>(bitmap->pixels, bitmap->pixels + size_t(kCaptureWidth) * kCaptureHeight * 4);
    }
    // The capture written as PNG through the image loader, as saveToImage
    // writes it.
    void CaptureToPng(Cy_Buffer& out)
    {
        const auto bitmap = Cy_WindowUtil::CaptureCanvas(form->GetComponentCanvas(), kCaptureWidth, kCaptureHeight);
        if (!bitmap)
            Fail("capture");
        void* image = Cy_ImageLoader::LoadRawBitmapData(bitmap->pixels, bitmap->width, bitmap->height, 1);
        Cy_ImageLoader::Startup();
        const int32_t encoded = Cy_ImageLoader::ConvertImageToBuffer(&out, image, CY_IMAGETYPE_PNG, 0, -1, -1, 50);
        Cy_ImageLoader::Shutdown();
        (void)Cy_ImageLoader::UnLoadImage(image);
        if (encoded != 0)
            Fail("encode");
    }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_TestLoadClasses classes;
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_Component>> boxClass = new Cy_TestLoadClass<Cy_Component>("PaintBox");
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
    Cy_ObjectPtrT<Cy_Window> window;
};

void AppendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// libpng alone: the same 32-bit pixels, blue first, with its defaults.
void LibpngWrite(const std::vector<uint8_t>& bgra, std::vector<uint8_t>& out)
{
    out.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)))
        Fail("libpng write");
    png_set_write_fn(png, &out, AppendBytes, nullptr);
    png_set_IHDR(png, info, kCaptureWidth, kCaptureHeight, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png);
    for (int y = 0; y < kCaptureHeight; ++y)
        png_write_row(png, const_cast<png_bytep>(bgra.data() + size_t(y) * kCaptureWidth * 4));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
}

// libpng's reading of a PNG in memory, as 32-bit pixels blue first.
std::vector<uint8_t> LibpngRead(const uint8_t* data, size_t size)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size))
        Fail("libpng read");
    image.format = PNG_FORMAT_BGRA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (image.width != kCaptureWidth || image.height != kCaptureHeight ||
        !png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        Fail("libpng read");
    return pixels;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const char* only = argc > 2 ? argv[2] : nullptr;
    auto runs = [only](const char* section) { return !only || std::strcmp(only, section) == 0; };

    // --- layouts ------------------------------------------------------------------------
    if (runs("layout")) {
        LayoutEngine engine;
        LayoutFloor floor(engine);
        std::vector<int> seen;
        const int switches = engine.Sweep(&seen);
        std::vector<int> expected;
        for (int k = 1; k < kLayouts; ++k)
            expected.push_back(WidthOf(k));
        for (int k = kLayouts - 1; k >= 1; --k)
            expected.push_back(WidthOf(k) - kStep);
        if (switches != 2 * (kLayouts - 1) || seen != expected)
            Fail("sweep order");
        if (!engine.Holds(0))
            Fail("default layout values");
        engine.Resize(WidthOf(7));
        if (!engine.Holds(7) || LayoutFor(WidthOf(7)) != 7)
            Fail("layout values");
        engine.Resize(kFirstWidth);

        const int steps = 2 * ((kLastWidth - kFirstWidth) / kStep + 1);
        Samples sweep, apply;
        for (int round = 0; round < rounds; ++round) {
            sweep.seconds.push_back(Time([&] { (void)engine.Sweep(nullptr); }) / steps);
            apply.seconds.push_back(Time([&] {
                                        for (int k = 1; k < kLayouts; ++k)
                                            floor.Apply(k);
                                        for (int k = kLayouts - 2; k >= 0; --k)
                                            floor.Apply(k);
                                    }) /
                                    (2 * (kLayouts - 1)));
        }
        const double perSwitch = sweep.Median() * steps / switches;
        std::printf("layouts: %d components, %d layouts, %d px to %d px and back in %d px steps\n", kComponents,
                    kLayouts, kFirstWidth, kLastWidth, kStep);
        std::printf("  CheckValidLayout per step      min %10.1f us  median %10.1f us\n", sweep.Min() * 1e6,
                    sweep.Median() * 1e6);
        std::printf("  one switch (sweep / switches)         median %10.1f us\n", perSwitch * 1e6);
        std::printf("  floor: the values set directly min %10.1f us  median %10.1f us\n", apply.Min() * 1e6,
                    apply.Median() * 1e6);
        std::printf("  switch / floor (median): %.2f\n", perSwitch / apply.Median());
    }

    // --- children -----------------------------------------------------------------------
    for (const ChildrenRoad road : {ChildrenRoad::Bare, ChildrenRoad::Canvases, ChildrenRoad::Shown}) {
        if (!runs("children"))
            break;
        ChildrenEngine engine(road);
        engine.Prepare(3);
        engine.AddAll();
        for (const Cy_XString& name : engine.names)
            if (engine.form->GetComponentObject(name) == nullptr)
                Fail("added child not found");
        if (!engine.CanvasesAttached(true))
            Fail("added child's canvas not under the form's");
        engine.RemoveAll();
        if (engine.form->GetComponentObjectCount() != 0)
            Fail("children left after removal");
        if (!engine.CanvasesAttached(false))
            Fail("removed child's canvas still under the form's");

        std::printf("children%s: addChild then removeChild of N components, per child\n",
                    road == ChildrenRoad::Bare       ? ""
                    : road == ChildrenRoad::Canvases ? " with canvases"
                                                     : " with canvases in a shown window");
        double perChild[2] = {0, 0}, perRemoval[2] = {0, 0};
        int slot = 0;
        for (int n : {1000, 10000}) {
            Samples add, remove;
            for (int round = 0; round < rounds; ++round) {
                engine.Prepare(n);
                add.seconds.push_back(Time([&] { engine.AddAll(); }) / n);
                if (engine.form->GetComponentObjectCount() != n)
                    Fail("child count");
                remove.seconds.push_back(Time([&] { engine.RemoveAll(); }) / n);
                if (engine.form->GetComponentObjectCount() != 0)
                    Fail("children left");
            }
            std::printf("  N = %5d  add min %8.0f ns median %8.0f ns   remove min %8.0f ns median %8.0f ns\n", n,
                        add.Min() * 1e9, add.Median() * 1e9, remove.Min() * 1e9, remove.Median() * 1e9);
            perRemoval[slot] = remove.Median();
            perChild[slot++] = add.Median() + remove.Median();
        }
        std::printf("  per child, 10,000 / 1,000 (median): %.2f, removal alone %.2f (linear: about 1)\n",
                    perChild[1] / perChild[0], perRemoval[1] / perRemoval[0]);
    }

    // --- capture ------------------------------------------------------------------------
    if (runs("capture")) {
        CaptureEngine engine;
        const std::vector<uint8_t> captured = engine.Capture();
        Cy_Buffer ours;
        engine.CaptureToPng(ours);
        const auto* bytes = ours.GetData();
        if (LibpngRead(bytes, size_t(ours.GetLength())) != captured)
            Fail("our PNG reads back to other pixels");
        std::vector<uint8_t> theirs;
        LibpngWrite(captured, theirs);
        if (LibpngRead(theirs.data(), theirs.size()) != captured)
            Fail("libpng's PNG reads back to other pixels");

        Samples capture, encode, libpng;
        for (int round = 0; round < rounds; ++round) {
            capture.seconds.push_back(Time([&] { (void)engine.Capture(); }));
            encode.seconds.push_back(Time([&] {
                Cy_Buffer out;
                engine.CaptureToPng(out);
            }));
            libpng.seconds.push_back(Time([&] { LibpngWrite(captured, theirs); }));
        }
        std::printf("capture: %d x %d, %d components\n", kCaptureWidth, kCaptureHeight, kComponents);
        std::printf("  capture only                   min %8.2f ms  median %8.2f ms\n", capture.Min() * 1e3,
                    capture.Median() * 1e3);
        std::printf("  capture + PNG (ours)           min %8.2f ms  median %8.2f ms  %zu bytes\n",
                    encode.Min() * 1e3, encode.Median() * 1e3, size_t(ours.GetLength()));
        std::printf("  libpng alone, same pixels      min %8.2f ms  median %8.2f ms  %zu bytes\n",
                    libpng.Min() * 1e3, libpng.Median() * 1e3, theirs.size());
        std::printf("  ours / libpng (median): %.2f\n", encode.Median() / libpng.Median());
    }
    return 0;
}
