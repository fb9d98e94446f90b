// The design surface's test host and scene.
#include "tests/designsurface/TiRecordingSurface.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

// GetKeyState sets the high bit of its short while the key is down, so the value is negative; a
// toggled key that is up gives 1 and is answered 0.
int TiRecordingSurface::IsKeyPressed(unsigned int virtualKey)
{
    Log() << "IsKeyPressed " << virtualKey;
    return ::GetKeyState(int(virtualKey)) < 0 ? 1 : 0;
}

int TiRecordingSurface::GetHandledWndClientRect(Cy_Rect& out)
{
    Log() << "GetHandledWndClientRect";
    RECT client{};
    const HWND window = GetWindowHandle();
    // A refusal leaves out untouched, and the call has been logged by then either way.
    if (!m_answerClientRect || !window || !::GetClientRect(window, &client))
        return 0;
    out = Cy_Rect(client.left, client.top, client.right, client.bottom);
    return 1;
}

// Matches the start of a line, in log order: "OnZOrderChanged" finds "OnZOrderChanged C 4", and an
// empty prefix returns the whole log.
std::vector<std::string> TiRecordingSurface::Calls(const std::string& prefix) const
{
    std::vector<std::string> found;
    for (const std::string& line : m_log)
        if (line.compare(0, prefix.size(), prefix) == 0)
            found.push_back(line);
    return found;
}

TiTestStrip::TiTestStrip(int cells, int cellWidth, int height)
{
    m_frame.Create(cells * cellWidth, height, 4, 0);
    m_frame.premultiplied = true;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < cells * cellWidth; ++x) {
            // Integer division picks the cell: with cells 16 wide, x = 35 falls in cell 2. Rows
            // are stepped by rowLength in bytes, pixels by 4.
            const uint32_t colour = Cell(x / cellWidth);
            std::memcpy(m_frame.pixels + y * m_frame.rowLength + x * 4, &colour, 4);
        }
    m_list.AddImageLoadInfo(&m_frame);
}

TiTestStrip::~TiTestStrip() { m_list.Clear(); }

int TiSurfaceScene::ResetWindows()
{
    plat::headless::Reset();
    return 0;
}

TiSurfaceScene::TiSurfaceScene(bool modules)
{
    // Room for the design window inside its parent.
    (void)SetWindowPos(m_parent.Handle(), nullptr, 0, 0, 1000, 800, SWP_NOZORDER | SWP_NOACTIVATE);
    (void)ShowWindow(m_parent.Handle(), SW_SHOWNOACTIVATE);
    Cy_PlatformApp::SetDesignMode(1);
    m_global = new Cy_PlatformGlobal();
    m_global->AddRef();
    m_global->SetDesignMode(1);
    // After this return no module is loaded, but m_global stays set, so the destructor still
    // closes and releases it.
    if (m_global->InitClassRegistry() != 0)
        return;
    std::vector<const char*> names{"lumwidgets"};
    if (modules) {
        names.push_back("lumsheet");
        names.push_back("lumplot");
    }
    for (const char* name : names)
        if (plat::ModuleHandle module = plat::LoadModule(name)) {
            // Kept before its classes are registered, so the destructor frees the module whatever
            // the registration answers. A module that does not load is passed over without a
            // failure.
            m_modules.push_back(module);
            (void)m_global->RegisterModuleClasses(module);
        }
}

// Teardown runs from user to provider: the surface, then the global with its registered classes,
// and only then the modules, whose code those classes may still run while closing.
TiSurfaceScene::~TiSurfaceScene()
{
    if (m_surface) {
        m_surface->Destroy();
        m_surface = nullptr;
    }
    if (m_global) {
        m_global->Close();
        m_global->Release();
    }
    for (plat::ModuleHandle module : m_modules)
        plat::FreeModule(module);
    Cy_PlatformApp::ClearDesignMode();
    plat::headless::Reset();
}

// The scene keeps the reference in m_surface; the returned pointer is borrowed and must not be
// used after the scene is gone.
TiRecordingSurface* TiSurfaceScene::MakeSurface(const char* typeName)
{
    m_surface = new TiRecordingSurface();
    m_surface->m_typeName = typeName;
    m_surface->m_pictures[Cy_PIDFormBase::kNumberStripResource] = m_strip.Image();
    m_surface->SetPlatformGlobal(m_global);
    m_surface->SetUrl(Cy_XString("file:///tmp/design/simple.jfdl"));
    m_surface->SetName("QdForm");
    return m_surface.Get();
}

int TiSurfaceScene::InitSurface(int width, int height, const char* typeName)
{
    TiRecordingSurface* surface = MakeSurface(typeName);
    return surface->Init(m_parent.Handle(), CY_PIDLAYOUT_RULER, 0, 0, width, height, 30, 30, 340, 260);
}

// A file that cannot be opened yields an empty string, so a wrong name shows up only in what the
// caller does with the text.
std::string TiSurfaceScene::Fixture(const char* name)
{
    std::ifstream in(std::string(LUM_DESIGNKIT_FIXTURES "/forms/") + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Cy_ObjectPtrT<Cy_XmlDoc> TiSurfaceScene::Document(const std::string& text)
{
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    if (!doc->LoadXML(text.c_str(), int(text.size())))
        return {};
    return doc;
}

// Returns 0 both for text that does not parse and when no surface has been made yet.
int TiSurfaceScene::Load(const std::string& text)
{
    Cy_ObjectPtrT<Cy_XmlDoc> doc = Document(text);
    return doc && m_surface ? m_surface->LoadFDL(doc.Get()) : 0;
}

HWND TiSurfaceScene::Window() const { return m_surface ? m_surface->GetWindowHandle() : nullptr; }

// Keyboard input goes to the focused window, hence the focus first. GetKeyState changes only as
// key messages are taken from the queue, so without the pump IsKeyPressed could still answer the
// old state.
void TiSurfaceScene::Hold(unsigned key, bool down)
{
    ::SetFocus(Window());
    if (!(down ? plat::headless::KeyDown(key) : plat::headless::KeyUp(key)))
        ADD_FAILURE() << "key " << key << " refused";
    Pump();
}

void TiSurfaceScene::Pump()
{
    MSG msg{};
    // Never waits; messages posted by a handler, or the WM_CHAR that TranslateMessage posts, are
    // served by later turns of the same loop.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}
