// The save dialog of a device command on GTK under Xvfb: the device-API
// thread has the window thread show GTK's chooser, centred on its owner
// window by the dialog's hook; a played user (xdotool) notes where the
// chooser is and types a name and confirms, after a shot of the screen is
// written as a PNG beside the test's temporary files. The name comes back
// with the filter's extension. Skipped on the headless back end.
#include "lumengine/device/Cy_DeviceAPIResult.h"
#include "lumengine/device/commands/Cy_DCMD_FileDialog.h"
#include "platform/dialog/FileDialog.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>

namespace lumrt {
namespace {

// GTK's own chooser, not a desktop portal the test machine lacks.
const bool kNoPortal = setenv("GTK_USE_PORTAL", "0", 1) == 0;

// Three parties play one save dialog: the test's thread owns the window and pumps its messages,
// the manager's thread runs the dialog command, and a Python process acts as the user. The command
// can finish only while the pump runs, because the chooser is shown on the window's thread. Its
// answer comes back as a kMsgDataResult message, which ChooserWindow counts and keeps, and the
// count ends the pump loop. Then the user is joined, the manager stopped, and the record, the
// screenshot and the noted position are checked.
struct ChooserWindow : Cy_Window {
    Cy_ObjectPtrT<Cy_FileDialogEventInfo> record;
    int messages = 0;
    int WindowMessageProc(uint32_t code, Cy_WndMsgParam p1, Cy_WndMsgParam p2) override
    {
        if (code != kMsgDataResult)
            return Cy_Window::WindowMessageProc(code, p1, p2);
        ++messages;
        record = dynamic_cast<Cy_FileDialogEventInfo*>(p2.GetObject());
        return 0;
    }
};

// Arguments are the screenshot's path, the window title, the name to type and the file for the
// geometry. The geometry is noted before anything is typed. The screenshot sits in its own try, so
// a failure there is printed and the typing still happens. Pixels are read as four bytes and
// stored as three in the order 2, 1, 0 (pixel 1 takes bytes 6, 5, 4), and each PNG row starts with
// filter byte 0. Ctrl+A selects the suggested name, so the typed one replaces it.
const char* kUser = R"(import ctypes, struct, subprocess, sys, time, zlib
shot, title, name, where = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
found = subprocess.run(['xdotool', 'search', '--sync', '--name', title], capture_output=True, timeout=30)
time.sleep(1.5)
if found.returncode == 0:
    geometry = subprocess.run(['xdotool', 'getwindowgeometry', found.stdout.split()[0]], capture_output=True, text=True)
    open(where, 'w').write(geometry.stdout)
try:
    x = ctypes.CDLL('libX11.so.6')
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XGetImage.restype = ctypes.c_void_p
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                            ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x.XDisplayWidth.argtypes = x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    d = x.XOpenDisplay(None)
    w, h = x.XDisplayWidth(d, 0), x.XDisplayHeight(d, 0)
    class XImage(ctypes.Structure):
        _fields_ = [('width', ctypes.c_int), ('height', ctypes.c_int), ('xoffset', ctypes.c_int),
                    ('format', ctypes.c_int), ('data', ctypes.c_void_p), ('byte_order', ctypes.c_int),
                    ('bitmap_unit', ctypes.c_int), ('bitmap_bit_order', ctypes.c_int), ('bitmap_pad', ctypes.c_int),
                    ('depth', ctypes.c_int), ('bytes_per_line', ctypes.c_int), ('bits_per_pixel', ctypes.c_int)]
    img = XImage.from_address(x.XGetImage(d, x.XDefaultRootWindow(d), 0, 0, w, h, 0xFFFFFFFF, 2))
    raw = ctypes.string_at(img.data, img.bytes_per_line * h)
    rows = b''.join(b'\0' + bytes(raw[y * img.bytes_per_line + i] for p in range(w) for i in (4 * p + 2, 4 * p + 1, 4 * p))
                    for y in range(h))
    chunk = lambda t, b: struct.pack('>I', len(b)) + t + b + struct.pack('>I', zlib.crc32(t + b))
    open(shot, 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
                         + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))
except Exception as e:
    print(e, file=sys.stderr)
if found.returncode == 0:
    # Without a window manager the keys go where the X focus is: the user
    # puts it on the chooser before typing.
    try:
        subprocess.run(['xdotool', 'windowfocus', '--sync', found.stdout.split()[0]], timeout=5)
    except subprocess.TimeoutExpired:
        pass
    subprocess.run(['xdotool', 'key', 'ctrl+a', 'type', '--delay', '20', name])
    time.sleep(0.3)
subprocess.run(['xdotool', 'key', 'Return'])
)";

TEST(FileDialogDisplay, TheChooserRunsForTheDeviceThread)
{
    // Both are needed: the GTK back end in use and an X display for the script to reach.
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0 || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display for the GTK back end";
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is missing";
    ASSERT_TRUE(kNoPortal);
    // An array and not a pointer to a literal, because mkdtemp writes the final name over the X
    // characters.
    char pattern[] = "/tmp/lumchooserXXXXXX";
    const std::string root = mkdtemp(pattern);
    const std::string script = root + "/user.py";
    // The temporary stream closes with the statement, so the script is complete before Python
    // starts.
    std::ofstream(script) << kUser;
    // Kept outside root, which is deleted at the end, so that the picture outlives the test.
    const std::string shot = ::testing::TempDir() + "file_dialog_save_gtk.png";

    // The owner: the chooser opens centred on it.
    auto* window = new ChooserWindow;
    window->AddRef();
    // The expected corner below is computed from this position and size; change them together.
    ASSERT_EQ(window->Create(WS_POPUP, 50, 40, 1000, 700, nullptr, 0), 1);
    ShowWindow(window->hwnd, SW_SHOWNOACTIVATE);
    Cy_ObjectPtrT<Cy_FileDialog> dialog(new Cy_FileDialog);
    // Pairs of label and patterns. The first pattern of the first pair supplies the extension, so
    // a typed "notes" becomes "notes.txt".
    dialog->SetFilter(u"Text(*.txt;*.log)|*.txt;*.log|All(*.*)|*.*|");
    Cy_DeviceAPIManager& manager = Cy_DeviceAPIManager::GetManager();
    manager.Init();
    manager.Start();
    // std::system blocks until the script ends, and this thread has to keep pumping meanwhile, so
    // the user gets a thread of its own.
    std::thread user([&] {
        std::system(("python3 '" + script + "' '" + shot + "' 'Save the notes' '" + root + "/notes' '" + root +
                     "/where' >/dev/null 2>'" + root + "/user.err'")
                        .c_str());
    });
    Cy_XString folder;
    folder.SetUtf8(root.c_str());
    // Queued, since the synchronous flag is not set. "draft" is the suggested name that the user
    // types over.
    manager.Request(new Cy_DCMD_FileDialog_Open(window, dialog.Get(), u"Save the notes", Cy_FileDialog::kSave, folder,
                                                u"draft", window->hwnd));
    // Longer than the 30 seconds the script may wait for the chooser to appear.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (window->messages == 0 && std::chrono::steady_clock::now() < end) {
        MSG msg{};
        // PeekMessageW returns when the queue is empty, so the loop gets back to its count and
        // deadline.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The screenshot and the geometry are read below, so the script must have ended; a thread
    // still joinable at its destruction would also end the process.
    user.join();
    manager.Stop();
    ASSERT_EQ(window->messages, 1);
    ASSERT_TRUE(window->record);
    EXPECT_EQ(window->record->reason, 2);
    ASSERT_EQ(window->record->files.size(), 1u);
    EXPECT_EQ(window->record->files[0].fullpath.ToUtf8String(), root + "/notes.txt");
    EXPECT_EQ(access(shot.c_str(), F_OK), 0) << shot;
    // Centred on the owner.
    std::ifstream where(root + "/where");
    const std::string geometry((std::istreambuf_iterator<char>(where)), {});
    // Half of the space left over on each axis is added to the owner's corner: a chooser 800 wide
    // would start at 50 + (1000 - 800) / 2 = 150. The text matches the line that xdotool prints.
    const std::string corner = std::to_string(50 + (1000 - plat::kFileChooserSize.cx) / 2) + "," +
                               std::to_string(40 + (700 - plat::kFileChooserSize.cy) / 2);
    EXPECT_NE(geometry.find("Position: " + corner), std::string::npos) << geometry;
    window->Destroy();
    window->Release();
    (void)std::system(("rm -rf '" + root + "'").c_str());
}

}  // namespace
}  // namespace lumrt
