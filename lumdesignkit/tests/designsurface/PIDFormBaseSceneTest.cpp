// The design surface end to end on the headless window layer: a fixture
// form of every kind of component, loaded in design mode into the surface
// (zoom 100, rulers hidden, overlays drawing nothing) and into an ordinary
// engine form window (the reference). Inside every component's rectangle,
// shifted by the zero position, the design window shows exactly the
// reference; elsewhere the surface's background.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumwidgets/Form/Cy_Form.h"
#include "platform/com/DragDrop.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/designsurface/TiRecordingSurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PIDFormBaseSceneTest {

constexpr int kWidth = 640, kHeight = 460;
const char* const kComponents[] = {"btn00", "sta00", "edt00", "div00", "tab00", "grd00", "cht00"};

// The reference window's root canvas needs a component; it draws nothing.
class RootComponent : public Cy_Component {};

// The form in an ordinary engine window, as a run-time host shows it.
struct Reference {
    Cy_ObjectPtrT<RootComponent> rootComponent{new RootComponent()};
    Cy_ObjectPtrT<Cy_ContainerCanvas> root{new Cy_ContainerCanvas()};
    Cy_ObjectPtrT<Cy_Window> window{new Cy_Window()};
    Cy_ObjectPtrT<Cy_Form> form;
    Cy_ObjectPtrT<Cy_XmlDoc> doc;

    bool Build(Cy_PlatformGlobal* global, const std::string& text)
    {
        rootComponent->SetPlatformGlobal(global);
        const Cy_Rect all(0, 0, kWidth, kHeight);
        (void)root->Create(rootComponent.Get(), nullptr, nullptr, all, 0, 0);
        (void)window->AttachCanvas(root.Get(), 0);
        if (window->Create(WS_VISIBLE | WS_POPUP, 0, 0, kWidth, kHeight, nullptr) != 1)
            return false;
        Cy_ClassObjectBase* formClass = global->GetClassObjectManager().Find("Form");
        form = formClass ? CyObjectAs<Cy_Form>(formClass->CreateInstanceObject()) : nullptr;
        doc = TiSurfaceScene::Document(text);
        if (!form || !doc)
            return false;
        form->SetPlatformGlobal(global);
        form->SetUrl(Cy_XString("file:///tmp/design/reference.jfdl"));
        if (form->LoadUrl(doc.Get(), nullptr, 0) != 0)
            return false;
        if (form->CreateCanvas(nullptr, root.Get(), nullptr, all, 0, form->GetCanvasCreateFlag()) != 0)
            return false;
        for (int i = 0; i < form->GetComponentObjectCount(); ++i) {
            auto* component = static_cast<Cy_Component*>(form->GetComponentObject(i));
            (void)component->CreateComponentCanvas(component, form->GetComponentCanvas(), form.Get());
        }
        (void)form->RunOnCreated();
        form->Cy_Component::MovePosition(all);
        return true;
    }
    ~Reference()
    {
        if (form) {
            for (int i = form->GetComponentObjectCount() - 1; i >= 0; --i)
                if (auto* child = CyObjectAs<Cy_Component>(form->GetComponentObject(i)))
                    (void)child->DestroyComponentCanvas(child);
            (void)form->DestroyComponentCanvas(form.Get());
            form->Destroy();
        }
        if (window->GetWindowHandle())
            DestroyWindow(window->GetWindowHandle());
    }
};

plat::headless::Image Painted(HWND window)
{
    (void)InvalidateRect(window, nullptr, FALSE);
    (void)UpdateWindow(window);
    plat::headless::Image image;
    // Composed: a component with a window of its own shows in it.
    EXPECT_TRUE(plat::headless::GetComposedImage(window, &image));
    return image;
}

uint32_t Pixel(const plat::headless::Image& image, int x, int y)
{
    const uint8_t* p = &image.bgra[size_t(y * image.width + x) * 4];
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

TEST(PIDFormBaseScene, ComponentsLookAsInAnEngineWindow)
{
    TiSurfaceScene scene(true);
    ASSERT_EQ(scene.InitSurface(kWidth, kHeight), 1);
    TiRecordingSurface* surface = scene.Surface();
    surface->ShowRuler(0);
    const std::string text = TiSurfaceScene::Fixture("everything.jfdl");
    ASSERT_EQ(scene.Load(text), 1);
    Reference reference;
    ASSERT_TRUE(reference.Build(scene.Global(), text));
    // The form's selection mark is the surface's own, not the engine's.
    (void)surface->ClearTracker(nullptr);

    const plat::headless::Image design = Painted(scene.Window());
    const plat::headless::Image engine = Painted(reference.window->GetWindowHandle());
    ASSERT_EQ(design.width, kWidth);
    ASSERT_EQ(engine.width, kWidth);
    (void)plat::headless::SaveWindowPng(scene.Window(), testing::TempDir() + "design_surface.png");
    (void)plat::headless::SaveWindowPng(reference.window->GetWindowHandle(), testing::TempDir() + "design_reference.png");

    std::vector<uint8_t> covered(size_t(kWidth * kHeight), 0);
    const Cy_Point zero = surface->GetZeroPos();
    ASSERT_EQ(zero, Cy_Point(10, 10));
    for (const char* id : kComponents) {
        Cy_Object* component = surface->GetComponentObject(Cy_XString(id));
        ASSERT_NE(component, nullptr) << id;
        const Cy_Rect r = Cy_PIDFormBase::GetRect(component);
        int differing = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                covered[size_t((y + zero.y) * kWidth + x + zero.x)] = 1;
                differing += Pixel(design, x + zero.x, y + zero.y) != Pixel(engine, x, y);
            }
        EXPECT_EQ(differing, 0) << id;
    }
    // Around the components: the grid's white form with its black dots,
    // the grey design area outside the form.
    const Cy_Rect form = Cy_PIDFormBase::GetRect(surface);
    int background = 0, total = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (!covered[size_t(y * kWidth + x)]) {
                ++total;
                const uint32_t pixel = Pixel(design, x, y);
                const bool inForm = form.Contains(x - zero.x, y - zero.y);
                background += inForm ? pixel == 0xFFFFFFFFu || pixel == 0xFF000000u : pixel == 0xFFE1E1E1u;
            }
    EXPECT_EQ(background, total);

    // At 200 % every component is drawn twice as large from the zero
    // position: each pixel of the reference covers a 2 x 2 block (sampled
    // at the block's corner, away from edges that filtering may soften).
    surface->SetZoom(200);
    const plat::headless::Image zoomed = Painted(scene.Window());
    (void)plat::headless::SaveWindowPng(scene.Window(), testing::TempDir() + "design_surface_200.png");
    for (const char* id : {"btn00", "sta00", "div00", "tab00"}) {
        const Cy_Rect r = Cy_PIDFormBase::GetRect(surface->GetComponentObject(Cy_XString(id)));
        int differing = 0, compared = 0;
        for (int y = r.top + 1; y < r.bottom - 1; ++y)
            for (int x = r.left + 1; x < r.right - 1; ++x) {
                const int wx = zero.x + 2 * x, wy = zero.y + 2 * y;
                if (wx >= kWidth || wy >= kHeight)
                    continue;
                ++compared;
                differing += Pixel(zoomed, wx, wy) != Pixel(engine, x, y);
            }
        EXPECT_GT(compared, 0) << id;
        // Text is drawn at the larger size, not scaled: it may differ.
        EXPECT_LE(differing, compared / 10) << id << ": " << differing << " of " << compared;
    }
}

TEST(PIDFormBaseScene, DropsOnTheDesignWindowGoToItsHost)
{
    // With the system's drag road open (as on the GTK back end) the design
    // window registers no drop target of its own: the host view's, on an
    // ancestor, takes what the toolbox or the explorer drops.
    g_DragDropMgr.SetInit(1);
    TiSurfaceScene scene(true);
    ASSERT_EQ(scene.InitSurface(kWidth, kHeight), 1);
    HWND owner = nullptr;
    IDropTarget* target = plat::DropTargetAt(scene.Window(), &owner);
    EXPECT_EQ(target, nullptr);
    if (target)
        target->Release();
    g_DragDropMgr.SetInit(0);
}

}  // namespace PIDFormBaseSceneTest
