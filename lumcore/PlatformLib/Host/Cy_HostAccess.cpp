// The host face's look into an open application: its frames, paths to
// components, properties and form variables, pictures of its windows,
// input given through the window back end, and its figures.
#include "PlatformLib/Host/Cy_HostState_p.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/image/PngWrite.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unordered_set>
#include <vector>

namespace lumhost {
namespace {

// The frames right below frame: its own, and a tab frame's pages, which
// it keeps in its tab strip rather than among its frames.
std::vector<Cy_FrameBase*> ChildFrames(Cy_FrameBase* frame)
{
    std::vector<Cy_FrameBase*> children;
    const int count = frame->GetFrameAllCount();
    for (int k = 0; k < count; ++k)
        if (Cy_FrameBase* child = frame->GetFrame(k))
            children.push_back(child);
    // A return of 0 means the property was found. On a frame without tab pages the call fails or
    // the value is no object array, the cast gives null, and the list stays as the first loop left
    // it.
    Cy_Variant pages;
    if (frame->GetProperty(Cy_XString("tabframepages"), pages) == 0)
        if (auto* list = dynamic_cast<Cy_ObjectHashArrayObject*>(pages.Deref().ToObject()))
            for (int k = 0; k < list->GetCount(); ++k)
                if (auto* page = dynamic_cast<Cy_FrameBase*>(list->GetObjectAt(k)))
                    children.push_back(page);
    return children;
}

// Appends the frame and then everything below it, so a parent stands before its children. The list
// is shared by the whole walk and by later calls with the same list, so a frame reached by two
// ways is entered once, at its first place. The frame must be entered before its children are
// visited, or the duplicate check could not stop a loop.
void AddFrameTree(Cy_FrameBase* frame, std::vector<Cy_FrameBase*>& out, int depth)
{
    // Frames hold frames; a loop in the links would be a fault, not a
    // reason to walk for ever.
    if (!frame || depth > 32 || std::find(out.begin(), out.end(), frame) != out.end())
        return;
    out.push_back(frame);
    for (Cy_FrameBase* child : ChildFrames(frame))
        AddFrameTree(child, out, depth + 1);
}

// Names need not be unique: the first match in the order of AllFrames wins, so a frame under the
// main frame hides a popup of the same name.
Cy_FrameBase* FrameNamed(Cy_PlatformGlobal* global, const std::string& name)
{
    for (Cy_FrameBase* frame : AllFrames(global))
        if (frame->GetName() && name == frame->GetName())
            return frame;
    return nullptr;
}

// One step of a path below an object: the frame's form, a child frame, a
// child component or object, or an object a property holds.
Cy_Object* Step(Cy_Object* from, const std::string& name)
{
    if (auto* frame = dynamic_cast<Cy_FrameBase*>(from)) {
        // In a frame the word "form" is taken before any child is looked at. A frame without a
        // form ends the step with null here and does not go on to the children or properties.
        if (name == "form")
            return frame->GetMainForm();
        for (Cy_FrameBase* child : ChildFrames(frame))
            if (child->GetName() && name == child->GetName())
                return child;
    }
    if (Cy_Object* child = from->GetChildObject(name.c_str()))
        return child;
    // Properties come last, so a child hides a property of the same name. A property with a plain
    // value gives no object, and the null returned for it lets ResolvePath treat the name as a
    // value.
    Cy_Variant value;
    if (from->GetProperty(Cy_XString(name.c_str()), value) == 0)
        return value.Deref().ToObject();
    return nullptr;
}

// Empty parts are kept rather than dropped: "a..b" gives "a", "" and "b", and an empty path gives
// one empty part. ResolvePath relies on this to refuse such paths.
std::vector<std::string> Segments(const std::string& path)
{
    std::vector<std::string> parts(1);
    for (char c : path) {
        if (c == '.')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// Gives null for a path that ends in a value, told by a filled last, and for an object that is not
// a component, such as the application.
Cy_Component* ComponentAt(Cy_PlatformGlobal* global, const std::string& path)
{
    std::string last;
    Cy_Object* object = ResolvePath(global, path, &last);
    if (!object || !last.empty())
        return nullptr;
    return dynamic_cast<Cy_Component*>(object);
}

// The name must stay a single entry of the target folder: "main" passes, while "a/b" and ".." are
// refused.
bool SafeFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

std::vector<Cy_FrameBase*> AllFrames(Cy_PlatformGlobal* global)
{
    std::vector<Cy_FrameBase*> frames;
    Cy_ApplicationObject* application = global ? global->GetApplication() : nullptr;
    if (!application)
        return frames;
    // The main frame's tree goes first and the popups add to the same list, so a popup already met
    // in that tree is not listed again.
    AddFrameTree(application->GetMainFrame(), frames, 0);
    const Cy_ObjectHashArray& popups = application->GetPopupFrames();
    for (int k = 0; k < popups.GetCount(); ++k)
        AddFrameTree(dynamic_cast<Cy_FrameBase*>(popups.GetAt(k)), frames, 0);
    return frames;
}

// Unlike AllFrames, this does not go down into the trees: it takes the main frame and the popups,
// and of these just the ones that have a window now. The main frame, if it has one, is first.
std::vector<Cy_FrameBase*> TopFrames(Cy_PlatformGlobal* global)
{
    std::vector<Cy_FrameBase*> frames;
    Cy_ApplicationObject* application = global ? global->GetApplication() : nullptr;
    if (!application)
        return frames;
    if (Cy_FrameBase* main = application->GetMainFrame(); main && main->GetFormWindow())
        frames.push_back(main);
    const Cy_ObjectHashArray& popups = application->GetPopupFrames();
    for (int k = 0; k < popups.GetCount(); ++k) {
        auto* frame = dynamic_cast<Cy_FrameBase*>(popups.GetAt(k));
        if (frame && frame->GetFormWindow() && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    }
    return frames;
}

// There are three results: an object with last empty, the owner of a value with the value's name
// in last, or null. For "main.form.edit.value" the walk goes from the frame to its form and on to
// edit; if "value" leads to no object, edit is returned and last is "value". The name is not
// checked to exist, so the caller learns that from its own property call.
Cy_Object* ResolvePath(Cy_PlatformGlobal* global, const std::string& path, std::string* last)
{
    if (last)
        last->clear();
    const std::vector<std::string> parts = Segments(path);
    if (!global || parts.empty() || parts.front().empty())
        return nullptr;
    // A path starts at any frame by name, however deep it lies. The word "application" is tried
    // second, so a frame of that name would win.
    Cy_Object* object = FrameNamed(global, parts.front());
    if (!object && parts.front() == "application")
        object = global->GetApplication();
    for (size_t k = 1; object && k < parts.size(); ++k) {
        if (parts[k].empty())
            return nullptr;
        Cy_Object* next = Step(object, parts[k]);
        if (!next) {
            // Only the last segment may name a value rather than an object.
            if (k + 1 != parts.size() || !last)
                return nullptr;
            *last = parts[k];
            return object;
        }
        object = next;
    }
    return object;
}

// Returns false and leaves value untouched when the path or the value is not found, which includes
// an application that is not open, as its global is null.
bool Application::Read(const std::string& path, std::string& value) const
{
    std::string last;
    Cy_Object* object = ResolvePath(m_state->global.Get(), path, &last);
    if (!object)
        return false;
    if (last.empty()) {
        // The path names an object: its name stands for it.
        value = object->GetName() ? object->GetName() : "";
        return true;
    }
    Cy_Variant held;
    const Cy_XString name(last.c_str());
    // The property is asked first and the variable only when that fails, so a property hides a
    // variable of the same name.
    if (object->GetProperty(name, held) != 0 && object->GetVariable(name, held, 0) != 0)
        return false;
    value = Text(held.Deref().ToString());
    return true;
}

bool Application::Write(const std::string& path, const std::string& value)
{
    std::string last;
    Cy_Object* object = ResolvePath(m_state->global.Get(), path, &last);
    // An empty last means the path led to an object, and an object cannot be replaced by text.
    // This also covers a property that holds an object at the moment.
    if (!object || last.empty())
        return false;
    return object->SetProperty(Cy_XString(last.c_str()), Cy_Variant(Cy_XString(value.c_str()))) == 0;
}

// Fills rect with left, top, right and bottom edges in screen coordinates, not with a width and
// height. On false it is left as it was.
bool Application::ScreenRect(const std::string& componentPath, int rect[4]) const
{
    Cy_Component* component = ComponentAt(m_state->global.Get(), componentPath);
    Cy_Canvas* canvas = component ? component->GetComponentCanvas() : nullptr;
    Cy_Rect at;
    if (!canvas || !canvas->GetCanvasRect(at, CY_COORD_SCREEN))
        return false;
    rect[0] = int(at.left);
    rect[1] = int(at.top);
    rect[2] = int(at.right);
    rect[3] = int(at.bottom);
    return true;
}

bool Application::Click(const std::string& componentPath, int x, int y)
{
    int rect[4];
    if (!ScreenRect(componentPath, rect))
        return false;
    // A negative offset means the middle of that axis, each axis on its own. For a rect of 100,
    // 50, 200, 90 with x -1 and y 5, the point is 150, 55.
    const POINT at{x < 0 ? (rect[0] + rect[2]) / 2 : rect[0] + x, y < 0 ? (rect[1] + rect[3]) / 2 : rect[1] + y};
    using plat::window_input::MouseButton;
    plat::window_input::MouseMove(at);
    plat::window_input::MouseButtonDown(MouseButton::Left, at);
    plat::window_input::MouseButtonUp(MouseButton::Left, at);
    return true;
}

bool Application::Key(int virtualKey)
{
    // Virtual key codes run from 1 to 0xFE; others are refused before any input is made.
    if (virtualKey <= 0 || virtualKey > 0xFE || !IsOpen())
        return false;
    plat::window_input::KeyDown(UINT(virtualKey), 0, false);
    plat::window_input::KeyUp(UINT(virtualKey), 0, false);
    return true;
}

bool Application::Type(const std::string& text)
{
    if (!IsOpen())
        return false;
    plat::window_input::Characters(CyToU16String(text.c_str(), int(text.size())));
    return true;
}

std::vector<std::string> Application::WindowIds() const
{
    std::vector<std::string> ids;
    // A frame without a name is called by its position in the list: after a named main frame, two
    // nameless popups become "frame1" and "frame2". The order is that of TopFrames, which
    // WritePngs needs to pair ids with frames.
    for (Cy_FrameBase* frame : TopFrames(m_state->global.Get()))
        ids.push_back(frame->GetName() && *frame->GetName() ? frame->GetName() : "frame" + std::to_string(ids.size()));
    return ids;
}

// Stops at the first window that fails. Pictures made before it stay on disk, and written, which
// is added to and not cleared, names just the finished ones.
Error Application::WritePngs(const std::string& folder, std::vector<std::string>* written)
{
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (failed)
        return {ErrorKind::Failed, "cannot make the folder " + folder + ": " + failed.message()};
    const std::vector<Cy_FrameBase*> frames = TopFrames(m_state->global.Get());
    const std::vector<std::string> ids = WindowIds();
    if (frames.empty())
        return {ErrorKind::Failed, "the application has no window to draw"};
    for (size_t k = 0; k < frames.size() && k < ids.size(); ++k) {
        if (!SafeFileName(ids[k]))
            return {ErrorKind::Failed, "the frame id \"" + ids[k] + "\" cannot name a file"};
        // The window is brought up to date before its pixels are read, so that a pending repaint
        // is not missed in the picture.
        const HWND hwnd = frames[k]->GetFormWindow()->GetWindowHandle();
        (void)UpdateWindow(hwnd);
        plat::WindowPixels pixels;
        if (!plat::ReadPresentedPixels(hwnd, &pixels) || pixels.width <= 0)
            return {ErrorKind::Failed, "the window of " + ids[k] + " shows nothing yet"};
        // A pixel takes four bytes, so a row is width * 4 long: 4096 bytes for a window 1024 wide.
        const std::string png = plat::EncodePng(pixels.bgra.data(), pixels.width, pixels.height, pixels.width * 4,
                                                plat::PixelOrder::BGRA, false);
        const std::string path = (std::filesystem::path(folder) / (ids[k] + ".png")).string();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(png.data(), std::streamsize(png.size()));
        // The flush pushes buffered bytes out now, so a full disk shows here and not unnoticed
        // when the stream closes. An empty encoding counts as a failure too.
        if (png.empty() || !out.flush())
            return {ErrorKind::Failed, "cannot write " + path};
        if (written)
            written->push_back(path);
    }
    return {};
}

Stats Application::GetStats() const
{
    Stats stats;
    // Open sets this to -1, and it stays so until WaitUntilSettled has painted a settled state for
    // the first time.
    stats.firstPaintMs = m_state->firstPaintMs;
    // Forms and components, each once: a frame is a form too. The walk
    // keeps its own list of what is left to visit, so that forms nested as
    // deep as a definition may nest them are all counted.
    std::unordered_set<Cy_Object*> seen;
    std::vector<Cy_Object*> pending;
    for (Cy_FrameBase* frame : AllFrames(m_state->global.Get()))
        pending.push_back(frame);
    while (!pending.empty()) {
        Cy_Object* object = pending.back();
        pending.pop_back();
        if (!object || !seen.insert(object).second)
            continue;
        // Frames add to neither figure, but the walk still goes through them to reach what they
        // hold.
        if (dynamic_cast<Cy_FormBase*>(object) && !dynamic_cast<Cy_FrameBase*>(object))
            ++stats.forms;
        else if (dynamic_cast<Cy_Component*>(object) && !dynamic_cast<Cy_FrameBase*>(object))
            ++stats.components;
        const int children = object->GetChildCount();
        for (int k = 0; k < children; ++k)
            if (const char* id = object->GetChildObjectID(k))
                pending.push_back(object->GetChildObject(id));
        // The form may also have come up among the frame's children; the seen set keeps it from
        // being counted twice. A frame without a form adds a null, which is skipped when it is
        // taken off the list.
        if (auto* frame = dynamic_cast<Cy_FrameBase*>(object))
            pending.push_back(frame->GetMainForm());
    }
    // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process since its start, not
    // of this application alone, and it does not fall after a Close.
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        stats.peakResidentKb = usage.ru_maxrss;
    return stats;
}

}  // namespace lumhost
