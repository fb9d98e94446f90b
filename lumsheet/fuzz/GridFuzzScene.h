// What the grid's fuzz targets that drive a real grid share: the engine
// window on the headless window layer, the component and grid libraries
// loaded by name with their classes registered, a form holding one Grid
// that fills the window, and a dataset of three columns (a: integer, b and
// c: text) bound to it. Built once per process; an input changes the
// grid's formats and rows through Reset and leaves nothing behind that the
// next input would see (the editor closed, buttons and keys released).
#pragma once

#include "../../lumwidgets/fuzz/FuzzFonts.h"

#include "lumsheet/Core/Cy_Grid.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace grid_fuzz {

// A broken law aborts, so that libFuzzer keeps the input that broke it.
inline void Check(bool law)
{
    if (!law)
        std::abort();
}

inline std::string Str(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

// Engine text is one to three bytes a character, continuation bytes where
// the lead asks.
inline bool IsEngineText(const std::string& text)
{
    for (size_t at = 0; at < text.size();) {
        const unsigned lead = uint8_t(text[at]);
        const size_t size = lead < 0x80 ? 1 : lead >= 0xC0 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3 : 0;
        if (size == 0 || at + size > text.size())
            return false;
        for (size_t i = 1; i < size; ++i)
            if ((uint8_t(text[at + i]) & 0xC0) != 0x80)
                return false;
        at += size;
    }
    return true;
}

// Runs the thread's messages, all but the paints: an input takes many
// steps, and painting after each of them cost most of the run. The
// messages below WM_PAINT (sent ones, nearly all) are looked for first.
inline void Pump()
{
    MSG msg{};
    for (int i = 0; i < 10000 && (PeekMessageW(&msg, nullptr, 0, WM_PAINT - 1, PM_REMOVE) ||
                                  PeekMessageW(&msg, nullptr, WM_PAINT + 1, UINT_MAX, PM_REMOVE));
         ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Runs the thread's messages, the paints among them.
inline void PumpAndPaint()
{
    MSG msg{};
    for (int i = 0; i < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Held for an input: whatever road it ends by, what it left on the screen
// is painted once, within the input, so that a fault in painting is that
// input's.
struct PaintAtEnd {
    PaintAtEnd() = default;
    PaintAtEnd(const PaintAtEnd&) = delete;
    PaintAtEnd& operator=(const PaintAtEnd&) = delete;
    ~PaintAtEnd() { PumpAndPaint(); }
};

// The bytes of an input, read front to back; past the end every read is 0.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_at < m_size; }
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    int Pick(int count) { return Byte() % count; }
    int32_t Int32()
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | Byte();
        return int32_t(value);
    }
    // Printable ASCII up to a zero byte or the end, at most max characters.
    std::string Text(size_t max)
    {
        std::string text;
        while (More()) {
            const uint8_t byte = Byte();
            if (byte == 0)
                break;
            if (text.size() < max)
                text += char(0x20 + byte % 0x5F);
        }
        return text;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// The form's root canvas needs a component; it draws nothing.
class RootComponent : public Cy_Component {};

// One row of the bound dataset: a, b, c.
using Row = std::array<std::string, 3>;

class Scene {
public:
    static constexpr int kWidth = 320, kHeight = 200;

    // The process's scene, built on first use and kept to the end.
    static Scene& Get()
    {
        static Scene* scene = new Scene;
        return *scene;
    }

    Cy_Grid& grid() const { return *m_grid; }
    Cy_NormalDataset& dataset() const { return *m_dataset; }
    HWND hwnd() const { return m_hwnd; }

    // The editor closed, the pointer and keys let go, then the formats
    // (a <Formats> text) and a fresh dataset of the rows bound.
    void Reset(const std::string& formats, const std::vector<Row>& rows)
    {
        Cy_Variant result, no(false);
        (void)m_grid->CallMethod(Cy_XString("showEditor"), &no, 1, result);
        for (int button : {VK_LBUTTON, VK_RBUTTON})
            plat::headless::MouseUp(kWidth - 1, kHeight - 1, button);
        for (UINT key : {0x10u, 0x11u, 0x12u})
            plat::headless::KeyUp(key);
        Pump();
        (void)m_grid->SetProperty(Cy_XString("formats"), Cy_Variant(Cy_XString(formats.c_str())));
        Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
        dataset->SetName("ds");
        Check(dataset->AddColumn(Cy_XString("a"), CY_COLTYPE_INT, 4, 0) >= 0);
        Check(dataset->AddColumn(Cy_XString("b"), CY_COLTYPE_STRING, 256, 0) >= 0);
        Check(dataset->AddColumn(Cy_XString("c"), CY_COLTYPE_STRING, 256, 0) >= 0);
        for (const Row& values : rows) {
            const int row = dataset->AppendRow(0);
            for (int c = 0; c < 3; ++c)
                (void)dataset->SetColumn(row, c, Cy_Variant(Cy_XString(values[c].c_str())));
        }
        Cy_Variant bind;
        bind.SetObject(dataset.Get(), 0);
        (void)m_grid->set_binddataset(bind);
        m_dataset = dataset;
        Pump();
    }

    // What holds after every step of every target: the grid shows no more
    // rows than its dataset holds, the current row is one it shows (or
    // none), and an open editor sits on a row it shows.
    void CheckLaws() const
    {
        const Cy_Grid& grid = *m_grid;
        Check(grid.m_nRowCount >= 0 && grid.m_nRowCount <= m_dataset->GetRowCount());
        Check(grid.m_current.m_nRow < grid.m_nRowCount);
        if (grid.m_cellEdit.IsEditing())
            Check(grid.m_cellEdit.m_nRow >= 0 && grid.m_cellEdit.m_nRow < grid.m_nRowCount);
    }

    // A script call by name.
    int32_t Call(const char* name, const std::vector<Cy_Variant>& args, Cy_Variant& result)
    {
        return m_grid->CallMethod(Cy_XString(name), args.empty() ? nullptr : args.data(), int(args.size()), result);
    }

private:
    Scene()
    {
        lum_fuzz_fonts::PinBundledFonts();  // text is drawn with the bundled fonts
        plat::headless::Reset();
        m_global = Held(new Cy_PlatformGlobal());
        Check(m_global->InitClassRegistry() == 0);
        for (const char* name : {"lumwidgets", "lumsheet"}) {
            plat::ModuleHandle library = plat::LoadModule(name);
            Check(library && m_global->RegisterModuleClasses(library) == 0);
        }
        m_root = Held(new Cy_ContainerCanvas());
        m_rootComponent = Held(new RootComponent());
        m_rootComponent->SetPlatformGlobal(m_global);
        m_root->Create(m_rootComponent, nullptr, nullptr, Cy_Rect(0, 0, kWidth, kHeight), 0, 0);
        m_root->SetFocusAcceptable(1);
        m_window = Held(new Cy_Window());
        m_window->AttachCanvas(m_root, 0);
        Check(m_window->Create(WS_VISIBLE | WS_POPUP, 0, 0, kWidth, kHeight, nullptr) == 1);
        m_hwnd = m_window->GetWindowHandle();

        const std::string definition = R"(<FDL version="2.0"><Form id="main"><Layout><Grid id="grid" left="0" top="0" )"
                                       R"(width="320" height="200"/></Layout></Form></FDL>)";
        m_formClass = Held(new Cy_ClassObject());
        m_formClass->SetOwningManager(&m_global->GetClassObjectManager());
        m_form = Held(new Cy_FormBase());
        m_form->SetPlatformGlobal(m_global);
        m_form->SetClassObjectBase(m_formClass);
        m_form->SetUrl(Cy_XString("http://host/app/grid.xfdl"));
        m_definition = Held(new Cy_XmlDoc());
        Check(m_definition->LoadXML(definition.c_str(), int(definition.size())) &&
              m_form->LoadUrl(m_definition, nullptr, 0) == 0);
        const Cy_Rect all(0, 0, kWidth, kHeight);
        Check(m_form->CreateCanvas(nullptr, m_root, nullptr, all, 0,
                                   m_form->GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT) == 0);
        for (int i = 0; i < m_form->GetComponentObjectCount(); ++i) {
            auto* component = static_cast<Cy_Component*>(m_form->GetComponentObject(i));
            Check(component->CreateComponentCanvas(component, m_form->GetComponentCanvas(), m_form) != nullptr);
        }
        (void)m_form->RunOnCreated();
        m_form->Cy_Component::MovePosition(all);
        m_grid = dynamic_cast<Cy_Grid*>(m_form->GetComponentObject(Cy_XString("grid")));
        Check(m_grid != nullptr);
        Pump();
    }

    template <class T>
    static T* Held(T* object)
    {
        object->AddRef();
        return object;
    }

    Cy_PlatformGlobal* m_global = nullptr;
    Cy_ContainerCanvas* m_root = nullptr;
    RootComponent* m_rootComponent = nullptr;
    Cy_Window* m_window = nullptr;
    Cy_ClassObject* m_formClass = nullptr;
    Cy_FormBase* m_form = nullptr;
    Cy_XmlDoc* m_definition = nullptr;
    Cy_Grid* m_grid = nullptr;
    Cy_ObjectPtrT<Cy_NormalDataset> m_dataset;
    HWND m_hwnd = nullptr;
};

}  // namespace grid_fuzz
