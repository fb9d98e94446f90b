// A scene for the placement and drawing tests: an engine window holding a
// form, optionally inside frames, with ActiveX components placed on it by
// code; each component's canvas is the host's own, and its control (one of
// the hosting core's test controls) is created and activated through the
// canvas directly, a windowed one inside a control window the scene makes
// as a child of the root window. The control window notes the flags of
// every SetWindowPos it gets. The registry lives in a temporary folder,
// and the application's platform window takes what the components post.
#pragma once

#include "lumolehost/Host/Cy_AxComponent.h"
#include "platform/com/tests/controls/AxSiteControl.h"
#include "platform/com/tests/controls/AxTestTypeLib.h"
#include "tests/Display/WindowShot.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumwidgets/ActiveX/Cy_AXContainerImpl.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/com/ClassRegistry.h"
#include "platform/window/WinGdi.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace place_test {

// A control window that keeps the flags of each SetWindowPos.
class RecordingWindow : public Cy_Window {
public:
    LRESULT ProcessWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, int& handled) override
    {
        if (message == WM_WINDOWPOSCHANGING && lParam)
            flags.push_back(reinterpret_cast<const WINDOWPOS*>(lParam)->flags);
        return Cy_Window::ProcessWindowMessage(hwnd, message, wParam, lParam, handled);
    }
    std::vector<UINT> flags;
};

// A frame set whose stacking order the test sets, bottom first.
class StackedFrameSet : public Cy_FrameBase {
public:
    int IsFrameSet() override { return 1; }
    Cy_FrameBase* GetTopOrderFrame(int) override { return order.empty() ? nullptr : order.back(); }
    Cy_FrameBase* GetNextOrderFrame(Cy_FrameBase* frame, int) override
    {
        for (size_t i = 1; i < order.size(); ++i)
            if (order[i] == frame)
                return order[i - 1];
        return nullptr;
    }
    std::vector<Cy_FrameBase*> order;
};

// A global whose platform window is the scene's.
class PostingGlobal : public Cy_PlatformGlobal {
public:
    Cy_Window* GetEngineWindow() const override { return window; }
    Cy_Window* window = nullptr;  // not counted
};

class PlacementScene : public cy_paint_test::PaintScene {
protected:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 160;
    static constexpr uint32_t kBackground = 0xFFF4F1EA;

    void SetUp() override
    {
        cy_paint_test::PaintScene::SetUp();
        if (IsSkipped())
            return;
        // Nothing holds the scene's global yet: the posting one takes its place.
        auto* global = new PostingGlobal();
        global->AddRef();
        m_global->Release();
        m_global = global;
        char templ[] = "/tmp/axplace.XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        m_root = templ;
        const char* value = std::getenv("XDG_CONFIG_HOME");
        m_saved = value ? std::optional<std::string>(value) : std::nullopt;
        setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
        ASSERT_EQ(RegisterInprocTypeLib(ax_test::AxTestTypeLibTable()), S_OK);
        ax_test::AxSiteControl::RegisterClasses();
        platformWnd = new Cy_PlatformWnd();
        platformWnd->SetOwner(m_global);
        ASSERT_EQ(platformWnd->Create(0x80000000, 0, 0, 10, 10, nullptr), 1);
        global->window = platformWnd.Get();
    }

    void TearDown() override
    {
        for (Hosted& hosted : m_hosted) {
            if (hosted.component->canvas)
                static_cast<Cy_AxCanvas*>(hosted.component->canvas.Get())->Destroy();
            if (hosted.component->m_pAxWindow) {
                hosted.component->m_pAxWindow->Destroy();
                hosted.component->m_pAxWindow = nullptr;
            }
            hosted.component->SetParentObject(nullptr);
        }
        m_hosted.clear();
        for (auto& component : m_plain)
            if (component->canvas)
                component->canvas->AttachObject(nullptr);
        m_plain.clear();
        if (form) {
            form->Destroy();
            form = nullptr;
        }
        for (auto& frame : m_frames)
            frame->Destroy();
        m_frames.clear();
        if (platformWnd) {
            static_cast<PostingGlobal*>(m_global)->window = nullptr;
            platformWnd->Destroy();
            platformWnd = nullptr;
        }
        cy_paint_test::PaintScene::TearDown();
        if (!m_root.empty()) {
            ax_test::AxSiteControl::RevokeClasses();
            RevokeInprocTypeLib(u"AxTestLib");
            if (m_saved)
                setenv("XDG_CONFIG_HOME", m_saved->c_str(), 1);
            else
                unsetenv("XDG_CONFIG_HOME");
            std::error_code ec;
            std::filesystem::remove_all(m_root, ec);
        }
    }

    // The window, and the form filling it (or the given canvas) with the
    // scene's background.
    void BuildForm(DWORD windowFlags = 0)
    {
        root = MakeWindow(kWidth, kHeight, kBackground, windowFlags);
        MakeForm(root, Cy_Rect(0, 0, kWidth, kHeight));
    }

    void MakeForm(Cy_Canvas* parent, const Cy_Rect& at)
    {
        const std::string definition = "<FDL version=\"2.0\"><Form id=\"main\"><Layout></Layout>"
                                       "<Script type=\"vexlang4.0\"><![CDATA[var shown = 1;]]></Script></Form></FDL>";
        m_formClass->SetOwningManager(&m_global->GetClassObjectManager());
        form = new Cy_FormBase();
        form->SetPlatformGlobal(m_global);
        form->SetClassObjectBase(m_formClass.Get());
        form->SetUrl(Cy_XString("http://host/app/placement.xfdl"));
        m_doc = new Cy_XmlDoc();
        ASSERT_TRUE(m_doc->LoadXML(definition.c_str(), int(definition.size())));
        ASSERT_EQ(form->LoadUrl(m_doc.Get(), nullptr, 0), 0);
        ASSERT_EQ(form->CreateCanvas(nullptr, parent, nullptr, at, 0, form->GetCanvasCreateFlag()), 0);
        (void)form->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#f4f1ea")));
    }

    // A plain container component at rect of parent's client area.
    cy_paint_test::PaintComponent* Container(Cy_Component& parent, const Cy_Rect& rect, uint32_t fill)
    {
        auto* component = new cy_paint_test::PaintComponent();
        m_plain.emplace_back(component);
        component->fill = fill;
        component->SetParentObject(&parent);
        component->SetBaseFormObject(form.Get());
        component->canvas = new Cy_ContainerCanvas();
        (void)component->canvas->Create(component, parent.canvas->ContainerCanvas(), nullptr, rect, 0, 0);
        return component;
    }

    // An ActiveX component of the class at rect of parent's client area,
    // its control created and activated; windowed in a control window.
    Cy_AxComponent* Place(Cy_Component& parent, const char* progId, bool windowed, const Cy_Rect& rect,
                          bool popup = false)
    {
        Hosted hosted;
        hosted.component = new Cy_AxComponent();
        Cy_AxComponent* ax = hosted.component.Get();
        ax->SetParentObject(&parent);
        ax->SetBaseFormObject(form.Get());
        ax->SetName("ax");
        ax->m_bWindowed = windowed ? 1 : 0;
        ax->m_bPopupStyle = popup ? 1 : 0;
        const auto text = [](int32_t value) { return Cy_Variant(Cy_XString(std::to_string(value).c_str())); };
        (void)ax->set_left(text(rect.left));
        (void)ax->set_top(text(rect.top));
        (void)ax->set_width(text(int32_t(rect.Width())));
        (void)ax->set_height(text(int32_t(rect.Height())));
        (void)ax->ResetPositionByPosition2();
        Cy_AxCanvas* canvas = Cy_AxHost::NewComponentCanvas();
        ax->canvas = canvas;
        const int flags = ax->GetCanvasCreateFlag() | (windowed ? int(Cy_AxCanvas::kWindowedBit) : 0);
        EXPECT_EQ(canvas->Create(ax, parent.canvas->ContainerCanvas(), nullptr, rect, 0, flags), 0);
        Cy_Rect at;
        (void)canvas->GetCanvasRect(at, CY_COORD_ABSOLUTE);
        HWND rootWindow = canvas->GetRootWindow()->GetWindowHandle();
        if (windowed) {
            auto* window = new RecordingWindow();
            ax->m_pAxWindow = window;
            EXPECT_EQ(window->Create(popup ? WS_POPUP | WS_VISIBLE : WS_CHILD | WS_VISIBLE, at.left, at.top,
                                     int(at.Width()), int(at.Height()), rootWindow),
                      1);
        }
        hosted.container = std::make_unique<Cy_AXContainerImpl>();
        hosted.container->windowHandle = windowed ? ax->m_pAxWindow->GetWindowHandle() : rootWindow;
        (void)hosted.container->SetForm(form.Get());
        CLSID clsid {};
        const std::u16string name(progId, progId + std::char_traits<char>::length(progId));
        EXPECT_EQ(CLSIDFromProgID(name.c_str(), &clsid), S_OK);
        EXPECT_EQ(canvas->CreateAxObject(ax, clsid, hosted.container.get()), S_OK);
        const RECT place = windowed ? RECT {0, 0, int32_t(at.Width()), int32_t(at.Height())}
                                    : RECT {at.left, at.top, at.right, at.bottom};
        // In design mode the control is loaded but not activated in place.
        const int32_t activated = canvas->ActivateAx(place, 0, nullptr);
        if (!ax->IsDesign())
            EXPECT_EQ(activated, 0);
        m_hosted.push_back(std::move(hosted));
        return ax;
    }

    static RecordingWindow& WindowOf(Cy_AxComponent* ax) { return static_cast<RecordingWindow&>(*ax->m_pAxWindow); }
    static HWND HandleOf(Cy_AxComponent* ax) { return ax->m_pAxWindow->GetWindowHandle(); }

    // The control window's place in its parent's client area.
    static Cy_Rect PlaceOf(Cy_AxComponent* ax)
    {
        RECT at {};
        (void)GetWindowRect(HandleOf(ax), &at);
        POINT corner {at.left, at.top};
        if (HWND parent = GetParent(HandleOf(ax)))
            (void)ScreenToClient(parent, &corner);
        return Cy_Rect(corner.x, corner.y, corner.x + (at.right - at.left), corner.y + (at.bottom - at.top));
    }

    // The box of the control window's region, and whether the region is
    // exactly that box.
    static Cy_Rect RegionBox(Cy_AxComponent* ax, bool* simple = nullptr)
    {
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        RECT box {};
        const int kind = GetWindowRgn(HandleOf(ax), region);
        (void)GetRgnBox(region, &box);
        (void)DeleteObject(region);
        if (simple)
            *simple = kind == SIMPLEREGION;
        return Cy_Rect(box.left, box.top, box.right, box.bottom);
    }

    static bool RegionHas(Cy_AxComponent* ax, int x, int y)
    {
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        const bool has = GetWindowRgn(HandleOf(ax), region) != RGN_ERROR && PtInRegion(region, x, y);
        (void)DeleteObject(region);
        return has;
    }

    // A frame at rect of parent (the window's root canvas when null),
    // owned by owner.
    template <class Frame = Cy_FrameBase>
    Frame* MakeFrame(Cy_Canvas* parent, const Cy_Rect& rect, Cy_FrameBase* owner)
    {
        auto* frame = new Frame();
        m_frames.emplace_back(frame);
        frame->SetPlatformGlobal(m_global);
        frame->canvas = new Cy_ContainerCanvas();
        (void)frame->canvas->Create(frame, parent, nullptr, rect, 0, 0);
        if (owner) {
            frame->SetOwnerFrame(owner);
            (void)owner->AddFrame(("frame" + std::to_string(m_frames.size())).c_str(), frame, -1);
        }
        return frame;
    }

    // Compares what the window shows with tests/Host/scenes/<name>.png and
    // writes what it showed beside the working folder when it differs;
    // LUM_DISPLAY_SCENE_SAVE=<folder> writes every scene there.
    static void ExpectScene(const plat::WindowPixels& shown, const std::string& name)
    {
        lum_display_test::ExpectPngMatches(shown, "lumolehost/tests/Host/scenes", name);
    }

    Cy_ContainerCanvas* root = nullptr;
    Cy_ObjectPtrT<Cy_FormBase> form;
    Cy_ObjectPtrT<Cy_PlatformWnd> platformWnd;

private:
    struct Hosted {
        Cy_ObjectPtrT<Cy_AxComponent> component;
        std::unique_ptr<Cy_AXContainerImpl> container;
    };
    std::vector<Hosted> m_hosted;
    std::vector<Cy_ObjectPtrT<Cy_Component>> m_plain;
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> m_frames;
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
    std::string m_root;
    std::optional<std::string> m_saved;
};

}  // namespace place_test
