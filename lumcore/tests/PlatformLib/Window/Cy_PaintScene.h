// A scene for painting tests: an engine window whose canvas tree is built
// from containers with drawing components, painted through the window's
// paint road and read back from what the window shows. The window layer's
// back end decides where the pixels go (the headless image by default, the
// screen with LUM_WINDOW_BACKEND=gtk); the scene reads them back through
// plat::ReadWindowPixels, so the same scene runs on either. The headless
// controls (reset, pumping) suit both: the GTK back end ignores the
// virtual clock, and the scenes wait for nothing but the paint.
#pragma once

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/error/LastError.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace cy_paint_test {

// A component that draws the way real ones do: its non-client part filled
// with a frame colour, its client area clipped and filled, then whatever
// its draw hook paints and an optional line of text. It answers the
// non-client measure with its margins, gives its outline (the canvas
// rectangle, rounded by cornerRadius) to the effects, and notes what the
// painter was like when it drew.
class PaintComponent : public Cy_Component {
public:
    int32_t ProcessMessageMap(void* message, int& handled) override
    {
        auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
        handled = 0;
        if (record->code == kMeasureNonClient) {
            auto* out = reinterpret_cast<int32_t*>(record->lParam);
            for (int i = 0; i < 4; ++i)
                out[i] = margins[i];
        }
        return 0;
    }

    int32_t _OnDrawNC(Cy_Canvas* canvas, Cy_Painter* painter) override
    {
        const Cy_Rect r = canvas->GetCanvasRect();
        if (frame)
            Fill(*painter, Cy_Rect(0, 0, int32_t(r.Width()), int32_t(r.Height())), frame);
        return 0;
    }

    int32_t _OnSetNCRegion(Cy_Canvas* canvas, Cy_Painter* painter) override
    {
        const Cy_Rect r = canvas->GetCanvasRect();
        const Cy_Rect outline(0, 0, int32_t(r.Width()), int32_t(r.Height()));
        if (cornerRadius > 0)
            painter->SetClippingRoundRect(outline, cornerRadius, cornerRadius, 15);
        else
            painter->SetClippingRect(outline);
        return 0;
    }

    int GetMaxRoundBorderRadius() override { return cornerRadius; }

    int32_t _OnSetRegion(Cy_Canvas* canvas, Cy_Painter* painter) override
    {
        Cy_Size client;
        canvas->GetClientSize(client);
        painter->SetClippingRect(Cy_Rect(0, 0, client.cx, client.cy));
        return 0;
    }

    int32_t _OnDraw(Cy_Canvas* canvas, Cy_Painter* painter) override
    {
        ++draws;
        opacitySeen = painter->GetOpacity();
        alphaSeen = Cy_Painter::GetMasterAlpha();
        Cy_Size client;
        canvas->GetClientSize(client);
        if (fill)
            Fill(*painter, Cy_Rect(0, 0, client.cx, client.cy), fill);
        if (draw)
            draw(*painter, client);
        if (!text.empty())
            painter->CyDrawText(Cy_VGFontInfo{"DejaVu Sans", -12, 16}, Cy_Colorref::FromValue(textColour),
                                Cy_Rect(0, 0, client.cx, client.cy), Cy_XString(text.c_str()), 4 | 1, 0, 0);
        return 0;
    }

    // A rectangle of local coordinates through the current matrix; the
    // scenes only move and scale, so its device box is exact.
    static void Fill(Cy_Painter& painter, const Cy_Rect& local, uint32_t colour)
    {
        Cy_PainterContext* context = painter.GetCurrentRasterizer();
        const Cy_VGRect box = context->matrix.GetBounds(Cy_VGRect{local.left, local.top, local.right, local.bottom});
        context->FillRect(box, colour);
    }

    static constexpr uint32_t kMeasureNonClient = 1672;

    uint32_t fill = 0;   // 0xAARRGGBB, 0 for none
    uint32_t frame = 0;  // the non-client part
    std::string text;
    uint32_t textColour = 0xFF000000;
    int32_t margins[4] = {0, 0, 0, 0};
    int32_t cornerRadius = 0;
    std::function<void(Cy_Painter&, const Cy_Size&)> draw;  // client coordinates
    int draws = 0;
    double opacitySeen = 0;
    uint8_t alphaSeen = 0;
};

class PaintScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0 && !std::getenv("DISPLAY")
            && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " window back end";
        plat::headless::Reset();
        m_global = new Cy_PlatformGlobal();
        m_global->AddRef();
    }

    void TearDown() override
    {
        if (!m_global)
            return;  // skipped
        if (m_window) {
            m_window->Destroy();
            Pump();
            m_window->DetachCanvas();
            m_window = nullptr;
        }
        for (auto& canvas : m_canvases)
            canvas->AttachObject(nullptr);
        m_canvases.clear();
        m_components.clear();
        m_global->Release();
        plat::headless::Reset();
    }

    // The window with its root container of the given size, whose
    // component fills it with background; nothing painted yet.
    Cy_ContainerCanvas* MakeWindow(int width, int height, uint32_t background, DWORD flags = 0)
    {
        Cy_ContainerCanvas* root = Container(nullptr, Cy_Rect(0, 0, width, height), background);
        m_window = new Cy_Window();
        m_window->AttachCanvas(root, 0);
        EXPECT_EQ(m_window->Create(WS_VISIBLE | WS_POPUP | flags, 0, 0, width, height, nullptr), 1);
        return root;
    }

    // A container child of parent at rect (parent's client coordinates),
    // filling its client area with fill. position as AddChildCanvas takes it;
    // Canvas may be a test's own container class.
    template <class Canvas = Cy_ContainerCanvas>
    Canvas* Container(Cy_Canvas* parent, const Cy_Rect& rect, uint32_t fill, int position = 0)
    {
        auto* canvas = new Canvas();
        auto* component = new PaintComponent();
        component->SetPlatformGlobal(m_global);
        component->fill = fill;
        m_components.emplace_back(component);
        m_canvases.emplace_back(canvas);
        canvas->Create(component, parent, nullptr, rect, position, 0);
        return canvas;
    }

    static PaintComponent* Of(Cy_Canvas* canvas) { return static_cast<PaintComponent*>(canvas->GetAttachedObject()); }

    // Invalidates the whole window and paints it now.
    void PaintAll()
    {
        m_window->GetAttachedCanvas()->RedrawCanvas(4);
        Paint();
    }

    void Paint()
    {
        m_window->UpdateWindow();
        Pump();
    }

    static void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    // What the window shows now.
    plat::WindowPixels Presented()
    {
        plat::WindowPixels image;
        EXPECT_TRUE(plat::ReadWindowPixels(m_window->GetWindowHandle(), &image))
            << "last error " << plat::GetLastError();
        return image;
    }

    // The shown pixel as 0xAARRGGBB.
    uint32_t PixelAt(int x, int y) { return PixelIn(Presented(), x, y); }

    // The pixel of an image read once as 0xAARRGGBB: a test that looks at
    // many pixels of one paint reads the window once, not once a pixel.
    static uint32_t PixelIn(const plat::WindowPixels& image, int x, int y)
    {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height)
            return 0xDEADBEEF;
        const uint8_t* p = &image.bgra[(size_t(y) * image.width + x) * 4];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }

    Cy_Window* Window() const { return m_window.Get(); }

    Cy_PlatformGlobal* m_global = nullptr;

private:
    Cy_ObjectPtrT<Cy_Window> m_window;
    std::vector<Cy_ObjectPtrT<Cy_Canvas>> m_canvases;
    std::vector<Cy_ObjectPtrT<PaintComponent>> m_components;
};

}  // namespace cy_paint_test
