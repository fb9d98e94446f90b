// Scenes: small windows with nested canvases whose components paint
// rectangles, text and the painter's shapes and images, a form built from
// its definition whose components draw their own styles, a frame with its
// bars, child frames and cover, a form with two layouts at the width of
// each, a paged form on each of its steps, a drop-down popup over its
// owner form and a layered desktop widget, rendered through the paint road
// and compared pixel for pixel with reference images kept beside this file
// (scenes/*.png). A scene of two windows is compared as the user sees it:
// the upper window laid over the lower at their places on the screen.
// When a scene differs, or its reference is missing, the image the window
// showed is written to the working folder as <scene>-actual.png for
// inspection; a reviewed actual image becomes the new reference.
//
// The scenes run on the headless back end and, with LUM_WINDOW_BACKEND=gtk
// on an X display, on the screen (read back from the server, not from the
// back end's own image). What is compared:
// - a plain window: all four channels, exactly, on both back ends; the
//   screen keeps the colours of an opaque window as they were presented,
//   and its alpha is 255 as in the reference;
// - a layered window: all four channels headless. On a display without a
//   compositor (Xvfb) the server keeps no alpha for the window: what it
//   shows is the premultiplied colour over black, which is the reference's
//   colour bytes as they are. There the colour channels are compared
//   exactly and alpha is not (the read-back says so: alphaKept is false).
#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include "lumcore/PlatformLib/Accessibility/Cy_WinAccessible.h"
#include "lumcore/PlatformLib/Canvas/Cy_CanvasEffect.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Form/Cy_WidgetObject.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Gradient.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_HatchPattern.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "tests/doubles/Cy_TestFrameBars.h"
#include "tests/doubles/Cy_TestGaugeLibrary.h"
#include "tests/doubles/Cy_TestLoadComponents.h"
#include "tests/doubles/Cy_TestTabForm.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include "platform/image/PngWrite.h"
#include "platform/window/Accessible.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

using namespace cy_paint_test;

namespace {

struct Rgba {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // RGBA rows, top-down
};

uint32_t Big32(const std::string& s, size_t at)
{
    return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 | uint32_t(uint8_t(s[at + 2])) << 8 |
           uint32_t(uint8_t(s[at + 3]));
}

int Paeth(int a, int b, int c)
{
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Reads an 8-bit RGBA PNG without interlace; false for anything else.
bool ReadPng(const std::string& path, Rgba& out, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png.size() < 8 || png.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0)
        return error = "not a PNG file: " + path, false;
    std::string idat, header;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = Big32(png, at);
        if (length > png.size() - at - 12)
            return error = "truncated chunk", false;
        const std::string type = png.substr(at + 4, 4);
        if (type == "IHDR")
            header = png.substr(at + 8, length);
        else if (type == "IDAT")
            idat += png.substr(at + 8, length);
        at += 12 + size_t(length);
    }
    if (header.size() != 13 || header.substr(8, 5) != std::string("\x08\x06\x00\x00\x00", 5))
        return error = "not an 8-bit RGBA image without interlace", false;
    out.width = int(Big32(header, 0));
    out.height = int(Big32(header, 4));
    if (out.width <= 0 || out.height <= 0 || out.width > 4096 || out.height > 4096)
        return error = "unexpected size", false;
    const size_t stride = size_t(out.width) * 4;
    std::vector<uint8_t> raw((stride + 1) * size_t(out.height));
    uLongf size = uLongf(raw.size());
    if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(idat.data()), uLong(idat.size())) != Z_OK ||
        size != raw.size())
        return error = "bad image data", false;
    out.pixels.assign(stride * size_t(out.height), 0);
    for (int y = 0; y < out.height; ++y) {
        const uint8_t filter = raw[size_t(y) * (stride + 1)];
        const uint8_t* in = &raw[size_t(y) * (stride + 1) + 1];
        uint8_t* row = &out.pixels[size_t(y) * stride];
        const uint8_t* up = y ? row - stride : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            const int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0, c = up && i >= 4 ? up[i - 4] : 0;
            int predicted = 0;
            switch (filter) {
            case 0: predicted = 0; break;
            case 1: predicted = a; break;
            case 2: predicted = b; break;
            case 3: predicted = (a + b) / 2; break;
            case 4: predicted = Paeth(a, b, c); break;
            default: return error = "bad filter", false;
            }
            row[i] = uint8_t(in[i] + predicted);
        }
    }
    return true;
}

class Cy_WindowSceneTest : public PaintScene {
protected:
    // Compares what the window presented with scenes/<name>.png.
    void ExpectScene(const std::string& name) { ExpectImage(name, Presented()); }

    // Compares an image read back from windows with scenes/<name>.png.
    void ExpectImage(const std::string& name, const plat::WindowPixels& shown)
    {
        Rgba reference;
        std::string error;
        const std::string path = std::string(LUM_SCENE_TEST_DIR) + "/" + name + ".png";
        bool same = ReadPng(path, reference, error);
        if (same && (reference.width != shown.width || reference.height != shown.height)) {
            same = false;
            error = "size differs";
        }
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; same && y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x) {
                const uint8_t* s = &shown.bgra[(size_t(y) * shown.width + x) * 4];
                const uint8_t* r = &reference.pixels[(size_t(y) * reference.width + x) * 4];
                if (s[2] != r[0] || s[1] != r[1] || s[0] != r[2] || (shown.alphaKept && s[3] != r[3])) {
                    if (!differing++) {
                        firstX = x;
                        firstY = y;
                    }
                }
            }
        if (same && differing == 0)
            return;
        const std::string actual = name + "-actual.png";
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, true);
        std::ofstream(actual, std::ios::binary | std::ios::trunc) << png;
        if (!same)
            ADD_FAILURE() << name << ": " << error << "; the window's image is in " << actual;
        else
            ADD_FAILURE() << name << ": " << differing << " pixels differ, the first at (" << firstX << ", " << firstY
                          << "); the window's image is in " << actual;
    }
    // A Tab key pressed and let go on the window, through the application's
    // pre-translation walk as the message loop takes it.
    void PressTab()
    {
        const HWND hwnd = Window()->GetWindowHandle();
        (void)PostMessageW(hwnd, WM_KEYDOWN, VK_TAB, 0);
        (void)PostMessageW(hwnd, WM_KEYUP, VK_TAB, 0);
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.hwnd == hwnd && Window()->WalkPreTranslateTree(msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
};

constexpr uint32_t kPaper = 0xFFF4F1EA;
constexpr uint32_t kFrame = 0xFF5A6470;
constexpr uint32_t kPanel = 0xFFFFFFFF;
constexpr uint32_t kAccent = 0xFF2B6CB0;
constexpr uint32_t kWarm = 0xFFE0703A;

// A component as the component library draws a plain box: the base
// class's background and border, its "text" centred in the client area in
// its "color", and the focus rectangle inside the client area while it
// has the focus.
class GalleryBox : public Cy_Component {
public:
    int32_t OnDrawClient(Cy_Object* object) override
    {
        const int32_t drawn = Cy_Component::OnDrawClient(object);
        auto* painter = static_cast<Cy_Painter*>(object);
        if (drawn != 0)
            return drawn;
        Cy_Rect client;
        GetClientCoord(client, CY_COORD_CLIENT);
        Cy_Variant text;
        if (GetVariable(Cy_XString("text"), text, 0) == 0) {
            Cy_Variant colourValue;
            (void)GetStyleValue(color, Cy_XString("color"), colourValue, nullptr);
            Cy_Object* colour = colourValue.ToObject();
            const Cy_Colorref ink = colour && colour->IsInstanceOf(Cy_Color::_TypeCode())
                                        ? static_cast<Cy_Color*>(colour)->GetColorref()
                                        : Cy_Colorref::FromValue(0xFF1A202C);
            painter->CyDrawText(Cy_VGFontInfo{"DejaVu Sans", -12, 16}, ink, client, text.Deref().ToString(), 4 | 1,
                                0, 0);
        }
        if (focusStatus == CY_STATUS_FOCUSED)
            (void)DrawFocusRect(painter, Cy_Rect(client.left + 3, client.top + 3, client.right - 3, client.bottom - 3),
                                0, 0);
        return 0;
    }
};

// Builds a form from a definition whose components are GalleryBox
// elements, or those of a component library's class table, with canvases
// inside parent as the component library would make them, and completes
// it. A base form is created as the application creates one, so that it
// sees its components' keys first.
class SceneForm {
public:
    SceneForm(Cy_PlatformGlobal* global, Cy_Canvas* parent, const Cy_Rect& rect, const char* definition,
              plat::ModuleHandle library = nullptr, bool baseForm = false)
        : m_global(global)
    {
        Cy_ClassObjectManager& classes = global->GetClassObjectManager();
        EXPECT_EQ(global->InitClassRegistry(), 0);
        EXPECT_EQ(classes.AddClassObject("GalleryBox", m_boxClass.Get()), 1);
        if (library)
            EXPECT_EQ(global->RegisterModuleClasses(library), 0);
        m_formClass->SetOwningManager(&classes);
        form->SetPlatformGlobal(global);
        form->SetClassObjectBase(m_formClass.Get());
        form->SetUrl(Cy_XString("http://host/app/gallery.xfdl"));
        if (baseForm)
            EXPECT_EQ(form->RunOnCreate(nullptr, nullptr, nullptr, 0), 0);
        m_doc = new Cy_XmlDoc();
        EXPECT_TRUE(m_doc->LoadXML(definition, int(std::strlen(definition))));
        EXPECT_EQ(form->LoadUrl(m_doc.Get(), nullptr, 0), 0);
        EXPECT_EQ(form->CreateCanvas(nullptr, parent, nullptr, rect, 0,
                                     form->GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT),
                  0);
        for (int i = 0; i < form->GetComponentObjectCount(); ++i) {
            auto* box = static_cast<Cy_Component*>(form->GetComponentObject(i));
            EXPECT_EQ(box->CreateCanvas(nullptr, form->GetComponentCanvas(), nullptr, box->position->GetRect(), 0,
                                        box->GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT),
                      0);
        }
        (void)form->RunOnCreated();
        // The form's own attributes are the class layer's to apply; the
        // scene gives the form its place itself.
        form->Cy_Component::MovePosition(rect);
    }
    ~SceneForm()
    {
        CyTestTearDownForm(*form);
        form->Destroy();
        m_global->Close();
    }

    Cy_Component* Box(const char* id) { return static_cast<Cy_Component*>(form->GetComponentObject(Cy_XString(id))); }

    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();

private:
    Cy_PlatformGlobal* m_global;
    Cy_ObjectPtrT<Cy_TestLoadClass<GalleryBox>> m_boxClass = new Cy_TestLoadClass<GalleryBox>("GalleryBox");
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
};

// A frame's bar or cover as the component library draws one: its fill,
// and its frame's name and its own in white.
class SceneBar : public Cy_TestFrameBar {
public:
    int32_t OnDrawClient(Cy_Object* object) override
    {
        auto* painter = static_cast<Cy_Painter*>(object);
        Cy_Rect client;
        GetClientCoord(client, CY_COORD_CLIENT);
        if (!painter || client.Width() <= 0 || client.Height() <= 0)
            return -1;
        painter->FillRectangle(Cy_Brush(Cy_Colorref::FromValue(fill)), client);
        if (label) {
            client.left += 6;
            const char* owner = frame && frame->GetName() ? frame->GetName() : "";
            painter->CyDrawText(Cy_VGFontInfo{"DejaVu Sans", -11, Cy_VGFontInfo::kAntialias},
                                Cy_Colorref::FromValue(0xFFFFFFFF), client,
                                Cy_XString((std::string(owner) + " " + GetName()).c_str()), 1, 0, 0);
        }
        return 0;
    }
    uint32_t fill = 0xFF2B6CB0;
    bool label = true;
};

class SceneBarClass : public Cy_TestFrameBarClass {
public:
    using Cy_TestFrameBarClass::Cy_TestFrameBarClass;
    Cy_Object* CreateInstanceObject() const override
    {
        auto* bar = new SceneBar();
        made.push_back(bar);
        return bar;
    }
};

// A frame whose client shows its background under its text, as the form
// it holds would fill it.
class SceneFrame : public Cy_FrameBase {
public:
    int32_t OnDrawClient(Cy_Object* painter) override
    {
        (void)Cy_Component::OnDrawClient(painter);
        return Cy_FrameBase::OnDrawClient(painter);
    }
};

// A frame made as the application makes one: created for the global,
// placed, its canvas inside parent with its bars, completed; its style
// given as own rules.
Cy_FrameBase* MakeSceneFrame(Cy_PlatformGlobal* global, Cy_Canvas* parent, const Cy_Rect& rect, const char* style,
                             std::vector<Cy_ObjectPtrT<Cy_FrameBase>>& keep, int statusBar = 1)
{
    Cy_ObjectPtrT<Cy_FrameBase> frame(new SceneFrame());
    Cy_Variant args[1];
    args[0].SetObject(global, 0);
    EXPECT_EQ(frame->RunOnCreate(nullptr, nullptr, args, 1), 0);
    frame->position->SetValueRect(rect);
    frame->SetShowTitleBarFlag(1);
    frame->SetShowStatusBarFlag(statusBar);
    EXPECT_NE(frame->CreateComponentCanvas(frame.Get(), parent, nullptr), nullptr);
    frame->statusFlags = CY_COMPONENT_CREATING;
    (void)frame->RunOnCreated();
    frame->Cy_Component::MovePosition(rect);
    for (const char* property : {"background", "border", "color", "font"}) {
        const char* at = std::strstr(style, property);
        if (!at)
            continue;
        const char* value = at + std::strlen(property) + 1;
        const char* end = std::strchr(value, ';');
        const std::string text(value, end ? size_t(end - value) : std::strlen(value));
        (void)frame->SetProperty(Cy_XString(property), Cy_Variant(Cy_XString(text.c_str())));
    }
    (void)frame->OnRecalcLayout();
    keep.push_back(frame);
    return frame.Get();
}

}  // namespace

// A form: a framed panel (non-client border) holding a button with a
// label, a scrolled list whose rows run past its bottom, and a half
// transparent badge over the panel's corner.
TEST_F(Cy_WindowSceneTest, FormWithNestedCanvases)
{
    Cy_ContainerCanvas* root = MakeWindow(160, 100, kPaper);
    Cy_ContainerCanvas* panel = Container(root, Cy_Rect(8, 8, 152, 92), kPanel);
    Of(panel)->frame = kFrame;
    std::fill(std::begin(Of(panel)->margins), std::end(Of(panel)->margins), 2);

    Cy_ContainerCanvas* button = Container(panel, Cy_Rect(6, 6, 70, 26), kAccent);
    Of(button)->text = "Save";
    Of(button)->textColour = 0xFFFFFFFF;

    Cy_ContainerCanvas* list = Container(panel, Cy_Rect(6, 32, 134, 78), 0xFFE8EDF2);
    for (int i = 0; i < 5; ++i) {
        Cy_ContainerCanvas* row = Container(list, Cy_Rect(2, 2 + i * 14, 126, 14 + i * 14), i % 2 ? kPanel : 0xFFD5DEE8);
        Of(row)->text = "Row " + std::to_string(i + 1);
        Of(row)->textColour = 0xFF1A202C;
    }
    list->SetVScrollPos(10);

    Cy_ContainerCanvas* badge = Container(root, Cy_Rect(124, 2, 156, 22), kWarm, CY_CANVASPOS_TOPMOST);
    Of(badge)->text = "3";
    badge->UpdateOpacity(50);

    PaintAll();
    ExpectScene("form");
}

// A layered window: its background stays transparent where nothing is
// drawn, and a half transparent canvas keeps half its alpha.
TEST_F(Cy_WindowSceneTest, LayeredWindowKeepsItsAlpha)
{
    Cy_ContainerCanvas* root = MakeWindow(64, 40, 0, CY_WNDFLAG_LAYERED);
    Cy_ContainerCanvas* card = Container(root, Cy_Rect(4, 4, 60, 36), kAccent);
    Of(card)->text = "Tip";
    Of(card)->textColour = 0xFFFFFFFF;
    Cy_ContainerCanvas* glass = Container(root, Cy_Rect(40, 20, 64, 40), kWarm, CY_CANVASPOS_TOPMOST);
    glass->UpdateOpacity(50);

    PaintAll();
    ExpectScene("layered");
}

// Effects: a card with a soft drop shadow holding a label, a button with
// a glow, and a rounded badge with an outer shadow cast down and right.
// The effect colours are opaque, so the window keeps alpha 255 as the
// screen shows it.
TEST_F(Cy_WindowSceneTest, ShadowAndGlow)
{
    Cy_ContainerCanvas* root = MakeWindow(160, 100, kPaper);
    auto effectOf = [](Cy_Canvas* canvas) {
        EXPECT_EQ(canvas->CreateCanvasEffectProp(), 1);
        return canvas->GetCanvasEffectProp();
    };

    Cy_ContainerCanvas* card = Container(root, Cy_Rect(12, 12, 84, 60), kPanel);
    Cy_CanvasEffect* shadow = effectOf(card);
    shadow->shadowOffsetX = 3;
    shadow->shadowOffsetY = 4;
    shadow->shadowSize = 4;
    shadow->shadowColor = 0xFF9A9890;
    Cy_ContainerCanvas* label = Container(card, Cy_Rect(6, 6, 66, 24), 0);
    Of(label)->text = "Card";
    Of(label)->textColour = 0xFF1A202C;

    Cy_ContainerCanvas* button = Container(root, Cy_Rect(104, 20, 144, 40), kAccent);
    Of(button)->text = "Go";
    Of(button)->textColour = 0xFFFFFFFF;
    Cy_CanvasEffect* glow = effectOf(button);
    glow->glowSize = 4;
    glow->glowColor = 0xFF63B3ED;

    Cy_ContainerCanvas* badge = Container(root, Cy_Rect(104, 60, 144, 84), kWarm);
    Of(badge)->cornerRadius = 6;
    Cy_CanvasEffect* outer = effectOf(badge);
    outer->shadowType = 1;
    outer->shadowOffsetX = 2;
    outer->shadowOffsetY = 3;
    outer->shadowSize = 3;
    outer->shadowColor = 0xFF8A6A50;

    PaintAll();
    ExpectScene("effects");
}

// Drawing through the painter: on the left lines of widths 1 to 3 with each
// cap, a dashed line, rectangle and rounded-rectangle frames and fills, an
// ellipse and a polygon with gradient brushes and a hatch fill; on the right
// a decoded PNG drawn at its size, scaled with the bilinear filter, tiled
// and nine-sliced, and a line of text. Every colour is opaque.
TEST_F(Cy_WindowSceneTest, PainterShapesImagesAndText)
{
    int decoded = 0;
    void* image = Cy_ImageLoader::LoadImageW(Cy_XString((std::string(LUM_IMAGE_TEST_DIR) + "/slices.png").c_str()),
                                             decoded);
    ASSERT_EQ(decoded, 1);
    struct Unload {
        void* image;
        ~Unload() { Cy_ImageLoader::UnLoadImage(image); }
    } unload{image};

    Cy_ContainerCanvas* root = MakeWindow(320, 200, kPaper);
    Cy_ContainerCanvas* shapes = Container(root, Cy_Rect(8, 8, 156, 192), kPanel);
    Cy_ContainerCanvas* pictures = Container(root, Cy_Rect(164, 8, 312, 192), kPanel);

    Of(shapes)->draw = [](Cy_Painter& painter, const Cy_Size&) {
        const vg_line_cap_e caps[] = {vg_butt_cap, vg_square_cap, vg_round_cap};
        for (int width = 1; width <= 3; ++width)
            for (int i = 0; i < 3; ++i) {
                Cy_Pen pen(Cy_Colorref::FromValue(0xFF1A202C));
                pen.SetWidth(width);
                pen.SetCap(caps[i]);
                const int x = 10 + i * 46, y = 4 + width * 8;
                painter.DrawLine(pen, x, y, x + 34, y);
            }
        Cy_Pen dashed(Cy_Colorref::FromValue(kAccent), CY_PS_DASH);
        dashed.SetWidth(2);
        painter.DrawLine(dashed, 10, 42, 138, 42);

        Cy_Pen frame(Cy_Colorref::FromValue(kFrame));
        frame.SetWidth(2);
        const Cy_Brush solid(Cy_Colorref::FromValue(kWarm));
        painter.DrawRectangle(frame, Cy_Rect(10, 52, 40, 82));
        painter.FillRectangle(solid, Cy_Rect(56, 52, 86, 82));
        painter.DrawRoundRect(frame, Cy_Rect(102, 52, 138, 82), 8, 8, 15);
        painter.FillRoundRect(solid, Cy_Rect(10, 90, 40, 120), 8, 8, 15);

        Cy_Gradient across(Cy_Point(56, 0), Cy_Point(92, 0), Cy_Colorref::FromValue(0xFF2B6CB0),
                           Cy_Colorref::FromValue(0xFFE0703A));
        Cy_Brush acrossBrush(Cy_Colorref::FromValue(0xFF000000));
        acrossBrush.SetStyle(CY_BS_GRADIENT);
        acrossBrush.SetGradient(&across);
        painter.FillEllipse(acrossBrush, Cy_Rect(56, 90, 92, 120));

        Cy_Gradient diagonal(Cy_Point(102, 90), Cy_Point(138, 124), Cy_Colorref::FromValue(0xFF38A169),
                             Cy_Colorref::FromValue(0xFF553C9A));
        diagonal.AddPeg(0.5f, Cy_Colorref::FromValue(0xFFF6E05E));
        Cy_Brush diagonalBrush(Cy_Colorref::FromValue(0xFF000000));
        diagonalBrush.SetStyle(CY_BS_GRADIENT);
        diagonalBrush.SetGradient(&diagonal);
        const Cy_Point star[] = {{120, 88}, {126, 102}, {140, 104}, {128, 112}, {132, 124},
                                 {120, 116}, {108, 124}, {112, 112}, {100, 104}, {114, 102}};
        painter.FillPolygon(diagonalBrush, star, int(std::size(star)));

        Cy_HatchPattern pattern;
        pattern.SetStyle(_Cy_HatchStyle(4));  // diagonal stripes
        pattern.SetColor(Cy_Colorref::FromValue(0xFFE8EDF2));
        Cy_Brush hatch(Cy_Colorref::FromValue(kFrame));
        hatch.SetStyle(CY_BS_HATCH);
        hatch.SetHatchPattern(&pattern);
        painter.FillRectangle(hatch, Cy_Rect(10, 132, 138, 174));
    };

    Of(pictures)->draw = [image](Cy_Painter& painter, const Cy_Size&) {
        painter.DrawImage(Cy_Rect(10, 10, 22, 22), image, 0, 0, 0);
        painter.EnableBilinearFilter(true);
        painter.DrawImage(Cy_Rect(30, 10, 66, 46), image, 1, 0, 0);
        painter.EnableBilinearFilter(false);
        painter.DrawTiledImage(Cy_Rect(76, 10, 138, 46), image, 0, 0);
        painter.DrawSplitStrechImage(Cy_Rect(10, 56, 138, 110), image, 3, 3, 0, 0);
        painter.CyDrawText(Cy_VGFontInfo{"DejaVu Sans", -12, 16}, Cy_Colorref::FromValue(0xFF1A202C), 10, 124,
                           Cy_XString("Ledger 2026: paid"));
    };

    PaintAll();
    ExpectScene("painter");
}

// A gallery form built from its definition: boxes with a round border, a
// red and blue double line, a dotted and an inset border, a gradation, the
// focus rectangle of the focused box, a box under the pointer (its
// "mouseover" rule), a disabled box (its "disabled" rule) and a box with a
// drop shadow.
TEST_F(Cy_WindowSceneTest, GalleryForm)
{
    static const char kGallery[] = R"(<FDL version="2.0"><Form id="gallery">
<Layout>
  <GalleryBox id="round" left="12" top="12" width="92" height="40" text="round" background="#ffffff"
    border="2px solid #2b6cb0" bordertype="round 10 10"/>
  <GalleryBox id="double" left="114" top="12" width="92" height="40" text="double" background="#ffffff"
    border="5px double #c53030 #2b6cb0"/>
  <GalleryBox id="dotted" left="216" top="12" width="92" height="40" text="dotted" background="#ffffff"
    border="1px dotted #1a202c"/>
  <GalleryBox id="inset" left="12" top="62" width="92" height="40" text="inset" background="#e2e2e2"
    border="2px inset #808080"/>
  <GalleryBox id="gradation" left="114" top="62" width="92" height="40" text="gradation" color="#ffffff"
    background="@gradation" gradation="linear 0,0 #2b6cb0 100,100 #e0703a" border="1px solid #1a202c"/>
  <GalleryBox id="focus" left="216" top="62" width="92" height="40" text="focus" background="#ffffff"
    border="1px solid #5a6470"/>
  <GalleryBox id="hover" left="12" top="112" width="92" height="40" text="hover"
    style="background:#ffffff;border:1px solid #5a6470; :mouseover{background:#bee3f8;border:1px solid #2b6cb0}"/>
  <GalleryBox id="disabled" left="114" top="112" width="92" height="40" text="disabled" enable="false"
    style="background:#ffffff;border:1px solid #5a6470;color:#1a202c; :disabled{background:#e2e2e2;color:#a0a0a0;border:1px solid #b0b0b0}"/>
  <GalleryBox id="shadow" left="216" top="112" width="86" height="34" text="shadow" background="#ffffff"
    border="1px solid #5a6470" shadow="outer 3,3 3 #808080"/>
</Layout>
</Form></FDL>)";
    Cy_ContainerCanvas* root = MakeWindow(320, 164, kPaper);
    root->SetFocusAcceptable(1);
    SceneForm gallery(m_global, root, Cy_Rect(0, 0, 320, 164), kGallery);
    (void)gallery.form->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#f4f1ea")));
    ASSERT_EQ(gallery.form->GetComponentObjectCount(), 9);
    (void)gallery.Box("focus")->SetFocus();
    Pump();
    EXPECT_EQ(gallery.Box("focus")->GetCurPseudo(), 12);
    // What the pointer's entering does to the component's state.
    (void)gallery.Box("hover")->ApplyPseudoClass(17);
    EXPECT_EQ(gallery.Box("disabled")->GetCurPseudo(), 2);

    PaintAll();
    ExpectScene("gallery");
}

// Gauges of the component library built on the public headers alone
// (tests/component_lib), placed from a form's definition: each draws the
// background and border its styles give, and its bar in its colour, as
// long as its value's share of its maximum (the last one's value held at
// its maximum).
TEST_F(Cy_WindowSceneTest, ComponentLibraryGauges)
{
    static const char kGauges[] = R"(<FDL version="2.0"><Form id="gauges">
<Layout>
  <Gauge id="low" left="10" top="10" width="140" height="22" max="10" value="3" background="#ffffff"
    border="1px solid #5a6470" color="#2b6cb0"/>
  <Gauge id="high" left="10" top="42" width="140" height="22" max="10" value="8" background="#fefcbf"
    border="2px solid #1a202c" color="#e0703a"/>
  <Gauge id="held" left="10" top="74" width="140" height="22" max="4" value="9" background="#ffffff"
    border="1px solid #5a6470" bordertype="round 6 6" color="#38a169"/>
</Layout>
</Form></FDL>)";
    ASSERT_NE(CyTestGaugeLibrary(), nullptr);
    Cy_ContainerCanvas* root = MakeWindow(160, 106, kPaper);
    SceneForm gauges(m_global, root, Cy_Rect(0, 0, 160, 106), kGauges, CyTestGaugeLibrary());
    (void)gauges.form->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#f4f1ea")));
    ASSERT_EQ(gauges.form->GetComponentObjectCount(), 3);
    Cy_Variant held;
    EXPECT_EQ(gauges.Box("held")->GetProperty(Cy_XString("value"), held), 0);
    EXPECT_EQ(held.Deref().ToInt32(), 4);

    PaintAll();
    ExpectScene("component-library-gauges");
}

// A frame with its title and status bars holding two child frames, one
// maximised over the client area and one minimised to its title bar, and
// a cover lock over the whole frame, as a modal dialog puts it. Frames
// place their children through the frame set of the component library;
// the scene puts them where it would.
TEST_F(Cy_WindowSceneTest, FrameWithBarsChildrenAndCoverLock)
{
    Cy_ContainerCanvas* root = MakeWindow(320, 200, kPaper);
    ASSERT_EQ(m_global->InitClassRegistry(), 0);
    Cy_ObjectPtrT<SceneBarClass> bars[3] = {new SceneBarClass("TitleBar"), new SceneBarClass("StatusBar"),
                                           new SceneBarClass("CoverForm")};
    for (auto& bar : bars)
        ASSERT_EQ(m_global->GetClassObjectManager().AddClassObject(bar->GetClassName(), bar.Get()), 1);
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> frames;

    Cy_FrameBase* frame = MakeSceneFrame(m_global, root, Cy_Rect(8, 8, 312, 192),
                                         "background:#e8edf2;border:1px solid #5a6470", frames);
    frame->SetName("main");
    Cy_FrameBase* maximised = MakeSceneFrame(m_global, frame->GetComponentCanvas(), Cy_Rect(20, 10, 160, 90),
                                             "background:#ffffff;border:1px solid #2b6cb0", frames);
    Cy_FrameBase* minimised = MakeSceneFrame(m_global, frame->GetComponentCanvas(), Cy_Rect(60, 40, 200, 120),
                                             "background:#ffffff;border:1px solid #38a169", frames, 0);
    const char* const ids[] = {"maximised", "minimised"};
    Cy_FrameBase* children[] = {maximised, minimised};
    for (int i = 0; i < 2; ++i) {
        Cy_Variant result, args[2];
        args[0].Set(Cy_XString(ids[i]));
        args[1].SetObject(children[i], 0);
        ASSERT_EQ(frame->method_addChild(args, 2, result), 0);
        children[i]->SetName(ids[i]);
    }
    for (SceneBarClass* c : {bars[0].Get(), bars[1].Get()})
        for (size_t i = 1; i < c->made.size(); ++i)
            static_cast<SceneBar*>(c->made[i])->fill = 0xFF5A6470;  // the children's bars

    // The open-status changes as the window layer reports them.
    maximised->SetCurOpenStatus(CY_OPENSTATUS_MAXIMIZE);
    ASSERT_EQ(maximised->onchange_openstatus(nullptr), 0);
    frame->SetMaximizedChild(maximised);
    minimised->SetCurOpenStatus(CY_OPENSTATUS_MINIMIZE);
    ASSERT_EQ(minimised->onchange_openstatus(nullptr), 0);
    EXPECT_EQ(maximised->GetRestoreRect(), Cy_Rect(20, 10, 160, 90));
    Cy_Rect client;
    (void)frame->GetClientRect(client, CY_COORD_CLIENT);
    (void)maximised->MovePosition(client);
    (void)minimised->MovePosition(Cy_Rect(client.left, client.bottom - minimised->GetTitleBarHeight() - 2,
                                          client.left + 140, client.bottom));

    ASSERT_EQ(frame->CoverLock(nullptr), 0);
    auto* cover = static_cast<Cy_FormBase*>(frame->GetCoverForm());
    ASSERT_NE(cover, nullptr);
    // A see-through fill, as a modal dialog's cover is drawn: the screen
    // shows the blended colours and an opaque window.
    static_cast<SceneBar*>(cover)->label = false;
    static_cast<SceneBar*>(cover)->fill = 0x611A202C;
    // The cover lies over the frame's client area, above its children.
    (void)cover->MovePosition(client);

    PaintAll();
    ExpectScene("frame");
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        (*it)->Destroy();
    frames.clear();
    m_global->Close();
}

namespace {

// A form with two layouts: at 800 wide a title bar over a full-width
// order list; at 1024 wide (the "wide" layout) a wider title with its own
// text, the list narrowed and a detail panel shown beside it.
constexpr char kLayoutsForm[] = R"(<FDL version="2.0"><Form id="orders">
<Layout width="800" height="120">
  <GalleryBox id="title" left="12" top="12" width="776" height="30" text="Orders" color="#ffffff"
    background="#2b6cb0" border="1px solid #1a202c"/>
  <GalleryBox id="list" left="12" top="52" width="776" height="56" text="list" background="#ffffff"
    border="1px solid #5a6470"/>
  <GalleryBox id="detail" left="600" top="52" width="188" height="56" text="detail" visible="false"
    background="#fefcbf" border="1px solid #b7791f"/>
</Layout>
<Layout name="wide" width="1024" height="120">
  <GalleryBox id="title" width="1000" text="Orders, wide"/>
  <GalleryBox id="list" width="600"/>
  <GalleryBox id="detail" left="624" width="388" visible="true"/>
</Layout>
</Form></FDL>)";

// A paged form of two steps: a header on every page, and each page's own
// boxes.
constexpr char kPagedForm[] = R"(<FDL version="2.0"><Form id="signup">
<Layout width="240" height="120" stepcount="2">
  <GalleryBox id="header" left="8" top="8" width="224" height="24" text="Sign up" positionstep="-1"
    color="#ffffff" background="#2b6cb0"/>
  <GalleryBox id="name" left="8" top="40" width="224" height="30" text="1: name" positionstep="0"
    background="#ffffff" border="1px solid #5a6470"/>
  <GalleryBox id="mail" left="8" top="78" width="224" height="30" text="1: mail" positionstep="0"
    background="#ffffff" border="1px solid #5a6470"/>
  <GalleryBox id="street" left="8" top="40" width="108" height="68" text="2: street" positionstep="1"
    background="#e6fffa" border="1px solid #319795"/>
  <GalleryBox id="city" left="124" top="40" width="108" height="68" text="2: city" positionstep="1"
    background="#e6fffa" border="1px solid #319795"/>
</Layout>
</Form></FDL>)";

}  // namespace

// The form with two layouts shown at 800 and at 1024 wide: the layout
// that fits the form's width is the one applied when it is created.
TEST_F(Cy_WindowSceneTest, FormLayoutAt800)
{
    Cy_ContainerCanvas* root = MakeWindow(800, 120, kPaper);
    SceneForm orders(m_global, root, Cy_Rect(0, 0, 800, 120), kLayoutsForm);
    EXPECT_STREQ(orders.form->GetCurrentLayoutName().GetString(), "default");
    EXPECT_FALSE(orders.Box("detail")->GetComponentCanvas()->IsVisibleState());
    PaintAll();
    ExpectScene("layout-800");
}

TEST_F(Cy_WindowSceneTest, FormLayoutAt1024)
{
    Cy_ContainerCanvas* root = MakeWindow(1024, 120, kPaper);
    SceneForm orders(m_global, root, Cy_Rect(0, 0, 1024, 120), kLayoutsForm);
    EXPECT_STREQ(orders.form->GetCurrentLayoutName().GetString(), "wide");
    EXPECT_TRUE(orders.Box("detail")->GetComponentCanvas()->IsVisibleState());
    PaintAll();
    ExpectScene("layout-1024");
}

// The paged form on its first step, then on its second: the header shows
// on both, each page's boxes only on their own.
TEST_F(Cy_WindowSceneTest, PagedFormSteps)
{
    Cy_ContainerCanvas* root = MakeWindow(240, 120, kPaper);
    SceneForm signup(m_global, root, Cy_Rect(0, 0, 240, 120), kPagedForm);
    Cy_LayoutManager* manager = m_global->GetLayoutManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->GetStepCount(signup.form.Get()), 2);
    EXPECT_EQ(manager->GetCurrentStepIndex(signup.form.Get()), 0);
    PaintAll();
    ExpectScene("steps-1");

    ASSERT_EQ(manager->SetStepIndex(signup.form.Get(), 1, 1), 1);
    EXPECT_FALSE(signup.Box("name")->GetComponentCanvas()->IsVisibleState());
    EXPECT_TRUE(signup.Box("city")->GetComponentCanvas()->IsVisibleState());
    PaintAll();
    ExpectScene("steps-2");
}

// A Tab walk over a form whose components change between the steps: a
// child moved, hidden, shown again, raised over its neighbour, given a
// translucent background or an opaque one again, one that paints a
// translucent focus state. After each step the window shows exactly what
// a full repaint of it shows: what the form leaves out under its children
// follows each change, and so do the permit bands made of it.
TEST_F(Cy_WindowSceneTest, TabWalkPaintsWhatAFullRepaintPaints)
{
    static const char kWalk[] = R"(<FDL version="2.0"><Form id="walk">
<Layout>
  <GalleryBox id="b0" left="4" top="4" width="40" height="24" taborder="0" background="#2b6cb0"
    border="1px solid #1a202c"/>
  <GalleryBox id="b1" left="50" top="4" width="40" height="24" taborder="1" background="#e0703a"
    border="1px solid #1a202c" bordertype="round 6 6"/>
  <GalleryBox id="b2" left="96" top="4" width="40" height="24" taborder="2" background="#ffffff"
    border="1px solid #5a6470"/>
  <GalleryBox id="b3" left="122" top="16" width="40" height="24" taborder="3" background="#38a169"
    border="1px solid #1a202c"/>
  <GalleryBox id="b4" left="4" top="34" width="40" height="24" taborder="4"
    style="background:#ffffff;border:1px solid #5a6470; :focused{background:#2b6cb080}"/>
  <GalleryBox id="b5" left="50" top="34" width="40" height="24" taborder="5" background="#805ad5"
    border="1px solid #1a202c"/>
  <GalleryBox id="b6" left="96" top="34" width="40" height="24" taborder="6" background="#d53f8c"
    border="1px solid #1a202c"/>
  <GalleryBox id="b7" left="4" top="64" width="40" height="24" taborder="7" background="#ecc94b"
    border="1px solid #1a202c"/>
</Layout>
</Form></FDL>)";
    Cy_ContainerCanvas* root = MakeWindow(170, 96, kPaper);
    root->SetFocusAcceptable(1);
    SceneForm walk(m_global, root, Cy_Rect(0, 0, 170, 96), kWalk, nullptr, true);
    (void)walk.form->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#f4f1ea")));
    ASSERT_EQ(walk.form->GetComponentObjectCount(), 8);
    (void)walk.Box("b0")->SetFocus();
    PaintAll();
    const auto background = [&](const char* id, const char* colour) {
        (void)walk.Box(id)->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString(colour)));
    };
    const auto visible = [&](const char* id, bool on) {
        (void)walk.Box(id)->SetProperty(Cy_XString("visible"), Cy_Variant(Cy_XString(on ? "true" : "false")));
    };
    const auto move = [&](const char* id, int dx, int dy) {
        Cy_Rect r = walk.Box(id)->position->GetRect();
        r.Offset(dx, dy);
        (void)walk.Box(id)->MovePosition(r);
    };
    struct Step {
        const char* change;
        std::function<void()> apply;
    };
    const Step steps[] = {
        {"none", [] {}},
        {"b1 moved", [&] { move("b1", 6, 3); }},
        {"b2 hidden", [&] { visible("b2", false); }},
        {"b3 translucent", [&] { background("b3", "#38a16960"); }},
        {"b2 shown", [&] { visible("b2", true); }},
        {"b2 raised over b3", [&] {
             Cy_Variant result;
             (void)walk.Box("b2")->method_bringToFront(nullptr, 0, result);
             walk.Box("b2")->Redraw(4);
         }},
        {"b3 opaque", [&] { background("b3", "#38a169"); }},
        {"b1 moved back", [&] { move("b1", -6, -3); }},
        {"b6 moved onto b5", [&] { move("b6", -30, 0); }},
        {"none", [] {}},
    };
    int focusedBefore = 0;
    for (const Step& step : steps) {
        step.apply();
        PressTab();
        const plat::WindowPixels stepped = Presented();
        PaintAll();
        const plat::WindowPixels full = Presented();
        ASSERT_EQ(stepped.width, full.width);
        int differing = 0;
        for (size_t i = 0; i < full.bgra.size(); i += 4)
            differing += std::memcmp(&stepped.bgra[i], &full.bgra[i], 3) != 0;
        EXPECT_EQ(differing, 0) << "after " << step.change;
        const Cy_Canvas* focus = m_global->GetGlobalFocusedWindow();
        int focused = -1;
        for (int i = 0; i < walk.form->GetComponentObjectCount(); ++i)
            if (static_cast<Cy_Component*>(walk.form->GetComponentObject(i))->GetComponentCanvas() == focus)
                focused = i;
        EXPECT_NE(focused, focusedBefore) << "Tab moved the focus on after " << step.change;
        focusedBefore = focused;
    }
}

// Each Tab step tells an accessibility client of the component that took
// the focus, once, with the id clients know it by and the window it is in;
// the one that lost it is told nothing.
TEST_F(Cy_WindowSceneTest, ATabStepTellsAListeningClientOfTheNewFocus)
{
    static const char kRow[] = R"(<FDL version="2.0"><Form id="row">
<Layout>
  <GalleryBox id="b0" left="4" top="4" width="40" height="24" taborder="0" background="#2b6cb0"/>
  <GalleryBox id="b1" left="50" top="4" width="40" height="24" taborder="1" background="#e0703a"/>
  <GalleryBox id="b2" left="96" top="4" width="40" height="24" taborder="2" background="#38a169"/>
</Layout>
</Form></FDL>)";
    Cy_ContainerCanvas* root = MakeWindow(140, 32, kPaper);
    root->SetFocusAcceptable(1);
    SceneForm row(m_global, root, Cy_Rect(0, 0, 140, 32), kRow, nullptr, true);
    (void)row.Box("b0")->SetFocus();
    PaintAll();
    const HWND hwnd = Window()->GetWindowHandle();
    for (const char* next : {"b1", "b2", "b0", "b1"}) {
        SCOPED_TRACE(next);
        (void)CyTakeAccessibleEvents();
        PressTab();
        Cy_Component* box = row.Box(next);
        ASSERT_EQ(m_global->GetGlobalFocusedWindow(), box->GetComponentCanvas());
        const std::vector<CY_ACCESSIBLE_EVENT> events = CyTakeAccessibleEvents();
        ASSERT_EQ(events.size(), 1u);
        auto* agent = static_cast<Cy_WinAccessible*>(box->GetExistingAccessible());
        ASSERT_NE(agent, nullptr);
        EXPECT_EQ(events[0].event, uint32_t(EVENT_OBJECT_FOCUS));
        EXPECT_EQ(events[0].accessible, agent);
        EXPECT_EQ(events[0].child, 0);
        EXPECT_EQ(events[0].window, hwnd);
        EXPECT_EQ(events[0].objectId, agent->GetObjectId());
    }
}

namespace {

// Counts the paint messages the window's procedure gets and notes the
// codes of the control records it is handed, then hands every message on
// to it.
WNDPROC g_countedProc = nullptr;
int g_paints = 0;
std::vector<uint32_t> g_recordCodes;

LRESULT CountPaints(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
        ++g_paints;
    if (Cy_Window::IsControlMessage(message) && lParam)
        g_recordCodes.push_back(reinterpret_cast<const CY_WINDOW_CONTROL_RECORD*>(lParam)->code);
    return CallWindowProcW(g_countedProc, hwnd, message, wParam, lParam);
}

}  // namespace

// A Tab step repaints the component that lost the focus (its focus mark
// gone) and the one that took it (marked) in one paint of the window, for
// neighbours and for components far apart (the walk wrapping round), and
// shows what repainting each of them in a paint of its own shows; nothing
// outside the two changes. A procedure that replaced the window's sees
// both focus records, the loss first.
TEST_F(Cy_WindowSceneTest, ATabStepPaintsBothComponentsInOnePaint)
{
    static const char kSpread[] = R"(<FDL version="2.0"><Form id="spread">
<Layout>
  <GalleryBox id="b0" left="4" top="4" width="40" height="24" taborder="0" background="#2b6cb0"
    border="1px solid #1a202c"/>
  <GalleryBox id="b1" left="47" top="4" width="40" height="24" taborder="1" background="#ffffff"
    border="1px solid #5a6470"/>
  <GalleryBox id="b2" left="126" top="68" width="40" height="24" taborder="2" background="#38a169"
    border="1px solid #1a202c"/>
</Layout>
</Form></FDL>)";
    Cy_ContainerCanvas* root = MakeWindow(170, 96, kPaper);
    root->SetFocusAcceptable(1);
    SceneForm spread(m_global, root, Cy_Rect(0, 0, 170, 96), kSpread, nullptr, true);
    (void)spread.form->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#f4f1ea")));
    (void)spread.Box("b0")->SetFocus();
    PaintAll();
    const HWND hwnd = Window()->GetWindowHandle();
    g_countedProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
    ASSERT_NE(g_countedProc, nullptr);
    (void)SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountPaints));

    const auto inside = [](const Cy_Rect& r, int x, int y) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    };
    struct Step {
        const char* from;
        const char* to;
    };
    for (const Step& step : {Step{"b0", "b1"}, Step{"b1", "b2"}, Step{"b2", "b0"}}) {
        SCOPED_TRACE(std::string(step.from) + " to " + step.to);
        Cy_Component* from = spread.Box(step.from);
        Cy_Component* to = spread.Box(step.to);
        const plat::WindowPixels before = Presented();
        g_paints = 0;
        g_recordCodes.clear();
        PressTab();
        EXPECT_EQ(g_paints, 1);
        std::vector<uint32_t> focusCodes;
        for (uint32_t code : g_recordCodes)
            if (code == CYWM_KILLFOCUS || code == CYWM_SETFOCUS)
                focusCodes.push_back(code);
        EXPECT_EQ(focusCodes, (std::vector<uint32_t>{CYWM_KILLFOCUS, CYWM_SETFOCUS}));
        ASSERT_EQ(m_global->GetGlobalFocusedWindow(), to->GetComponentCanvas());
        const plat::WindowPixels stepped = Presented();

        // Each one repainted alone, in its own paint.
        for (Cy_Component* box : {from, to}) {
            g_paints = 0;
            box->Redraw(4);
            Window()->UpdateWindow();
            EXPECT_EQ(g_paints, 1);
        }
        const plat::WindowPixels apart = Presented();
        ASSERT_EQ(stepped.width, apart.width);
        ASSERT_EQ(stepped.height, apart.height);
        ASSERT_EQ(before.bgra.size(), stepped.bgra.size());

        const Cy_Rect fromRect = from->position->GetRect(), toRect = to->position->GetRect();
        int differing = 0, changedOutside = 0, changedFrom = 0, changedTo = 0;
        for (int y = 0; y < stepped.height; ++y)
            for (int x = 0; x < stepped.width; ++x) {
                const size_t at = (size_t(y) * size_t(stepped.width) + size_t(x)) * 4;
                differing += std::memcmp(&stepped.bgra[at], &apart.bgra[at], 3) != 0;
                if (std::memcmp(&stepped.bgra[at], &before.bgra[at], 3) == 0)
                    continue;
                if (inside(fromRect, x, y))
                    ++changedFrom;
                else if (inside(toRect, x, y))
                    ++changedTo;
                else
                    ++changedOutside;
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(changedFrom, 0) << "the focus mark left " << step.from;
        EXPECT_GT(changedTo, 0) << "the focus mark came to " << step.to;
        EXPECT_EQ(changedOutside, 0);
    }
    (void)SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_countedProc));
}

namespace {

// A drop-down list as the component library draws one in its popup: a
// white field framed in the owner's border colour, rows of text, the row
// under the pointer highlighted.
class ScenePopup : public Cy_PopupComponent {
public:
    int32_t OnDrawClient(Cy_Object* object) override
    {
        auto* painter = static_cast<Cy_Painter*>(object);
        Cy_Rect client;
        GetClientCoord(client, CY_COORD_CLIENT);
        if (!painter || client.Width() <= 0 || client.Height() <= 0)
            return -1;
        painter->FillRectangle(Cy_Brush(Cy_Colorref::FromValue(kPanel)), client);
        const char* const rows[] = {"Open", "Paid", "Shipped"};
        for (int i = 0; i < 3; ++i) {
            const Cy_Rect row(client.left + 1, client.top + 1 + i * 22, client.right - 1, client.top + 23 + i * 22);
            if (i == 1)
                painter->FillRectangle(Cy_Brush(Cy_Colorref::FromValue(0xFFBEE3F8)), row);
            painter->CyDrawText(Cy_VGFontInfo{"DejaVu Sans", -12, 16}, Cy_Colorref::FromValue(0xFF1A202C),
                                Cy_Rect(row.left + 6, row.top, row.right, row.bottom), Cy_XString(rows[i]), 1, 0, 0);
        }
        Cy_Pen frame(Cy_Colorref::FromValue(kAccent));
        frame.SetWidth(1);
        painter->DrawRectangleInset(frame, client);
        return 0;
    }
};

Cy_Rect ScreenRectOf(Cy_Window* window)
{
    Cy_Rect rect;
    window->GetWindowRect(rect);
    return rect;
}

// What the user sees of a window with another over it: the lower one's
// image with the upper one's laid on it at their places on the screen.
plat::WindowPixels Over(plat::WindowPixels below, const Cy_Rect& belowRect, const plat::WindowPixels& above,
                        const Cy_Rect& aboveRect)
{
    for (int y = 0; y < above.height; ++y)
        for (int x = 0; x < above.width; ++x) {
            const int bx = aboveRect.left - belowRect.left + x, by = aboveRect.top - belowRect.top + y;
            if (bx < 0 || by < 0 || bx >= below.width || by >= below.height)
                continue;
            std::memcpy(&below.bgra[(size_t(by) * below.width + bx) * 4], &above.bgra[(size_t(y) * above.width + x) * 4],
                        4);
        }
    below.alphaKept = below.alphaKept && above.alphaKept;
    return below;
}

// A 160 x 80 card with rounded corners left transparent, a white panel
// and a half transparent white strip under it; RGBA rows.
std::string CardPng()
{
    constexpr int w = 160, h = 80, r = 16;
    std::vector<uint8_t> pixels(size_t(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int cx = x < r ? r - x : x >= w - r ? x - (w - r - 1) : 0;
            const int cy = y < r ? r - y : y >= h - r ? y - (h - r - 1) : 0;
            if (cx * cx + cy * cy > r * r)
                continue;  // outside the rounded corner
            uint8_t* p = &pixels[(size_t(y) * w + x) * 4];
            const bool panel = x >= 12 && x < 148 && y >= 12 && y < 44;
            const bool strip = x >= 12 && x < 148 && y >= 52 && y < 68;
            const uint32_t rgb = panel || strip ? 0xFFFFFF : 0x2B6CB0;
            p[0] = uint8_t(rgb >> 16);
            p[1] = uint8_t(rgb >> 8);
            p[2] = uint8_t(rgb);
            p[3] = strip ? 96 : 255;
        }
    return plat::EncodePng(pixels.data(), w, h, w * 4, plat::PixelOrder::RGBA, true);
}

}  // namespace

// A drop-down popup open under the field of its owner form, over the
// form's other boxes, both windows seen together.
TEST_F(Cy_WindowSceneTest, PopupOverItsOwner)
{
    static const char kOwner[] = R"(<FDL version="2.0"><Form id="owner">
<Layout>
  <GalleryBox id="status" left="12" top="12" width="160" height="28" text="Paid" background="#ffffff"
    border="1px solid #2b6cb0"/>
  <GalleryBox id="note" left="12" top="52" width="216" height="76" text="note" background="#e2e8f0"
    border="1px solid #5a6470"/>
</Layout>
</Form></FDL>)";
    Cy_ContainerCanvas* root = MakeWindow(240, 140, kPaper);
    SceneForm owner(m_global, root, Cy_Rect(0, 0, 240, 140), kOwner);
    Cy_Component* field = owner.Box("status");

    Cy_ObjectPtrT<ScenePopup> popup(new ScenePopup());
    popup->ownerComponent = field;
    (void)popup->OnCreate(owner.form.Get(), nullptr, nullptr, 0);
    popup->GetPositionValue()->SetValueRect(Cy_Rect(0, 0, 160, 68));
    popup->positionType->Load(Cy_XString("position"));
    popup->CreateComponentCanvas(nullptr, nullptr, nullptr);
    (void)popup->RunOnCreated();
    ASSERT_TRUE(popup->innerWindow);

    // Under the field, one pixel below its bottom edge, on the screen.
    const Cy_Rect ownerRect = ScreenRectOf(Window());
    EXPECT_EQ(popup->Popup(ownerRect.left + 12, ownerRect.top + 41, 160, 68, nullptr), 1);
    ASSERT_EQ(popup->IsPopup(), 1);
    PaintAll();
    popup->GetComponentCanvas()->RedrawCanvas(4);
    popup->innerWindow->UpdateWindow();
    Pump();

    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(popup->innerWindow->GetWindowHandle(), &shown));
    EXPECT_EQ(shown.width, 160);
    EXPECT_EQ(shown.height, 68);
    ExpectImage("popup", Over(Presented(), ownerRect, shown, ScreenRectOf(popup->innerWindow.Get())));

    EXPECT_EQ(popup->ClosePopup(), 1);
    popup->OnDestroy();
    popup->SetParentObject(nullptr);
}

// A desktop widget on a layered window made from its background image:
// the rounded corners stay transparent, the strip keeps its alpha.
TEST_F(Cy_WindowSceneTest, LayeredWidget)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("scene-widget-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "app");
    std::ofstream(dir / "app" / "card.png", std::ios::binary) << CardPng();
    m_global->SetBaseUrl(Cy_XString(("file://" + (dir / "app" / "app.xadl").string()).c_str()));
    Cy_ObjectPtrT<Cy_FormBase> runBase(new Cy_FormBase());
    runBase->SetPlatformGlobal(m_global);

    Cy_ObjectPtrT<Cy_WidgetObject> widget(new Cy_WidgetObject());
    widget->SetRunBaseObject(runBase.Get());
    Cy_Variant args[5] = {Cy_Variant(Cy_XString("card")), Cy_Variant(int32_t(40)), Cy_Variant(int32_t(30)),
                          Cy_Variant(Cy_XString("")), Cy_Variant(Cy_XString("card.png"))};
    Cy_Variant result;
    ASSERT_EQ(widget->CallMethod(Cy_XString("init"), args, 5, result), 0);
    ASSERT_EQ(widget->CallMethod(Cy_XString("show"), nullptr, 0, result), 0);
    Cy_Window* window = widget->GetFormWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ScreenRectOf(window), Cy_Rect(40, 30, 200, 110));
    window->GetAttachedCanvas()->RedrawCanvas(4);
    window->UpdateWindow();
    Pump();

    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(window->GetWindowHandle(), &shown));
    ExpectImage("widget", shown);

    widget->Destroy();
    runBase->SetPlatformGlobal(nullptr);
    std::filesystem::remove_all(dir);
}
