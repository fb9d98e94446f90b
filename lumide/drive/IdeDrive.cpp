// lumide_drive: the IDE program under a script. It starts the IDE in this
// process as lumide does (the same assemblies, no splash) and carries out
// the steps named on its command line in order, as a user at the screen
// would: clicks, drags, typing and keys go in through the window back end
// as mouse and key messages. The first step that fails ends the run with
// its reason on standard error and exit status 1.
//
//   lumide_drive [--backend headless|gtk] [--adaptors FOLDER] STEP...
//
// --adaptors: the source-control adaptors are found in FOLDER (a test
// adaptor's) instead of the module folder.
//
//   settle               run until the IDE is idle and painted
//   open FILE            open a project (.jadl, .jprj) or a file, as the
//                        command line or File > Open would
//   click NAME           click NAME's centre (NAME@X,Y: X,Y from its
//                        top-left corner; shift+NAME with Shift held)
//   dblclick NAME        the same, twice at once: a double click
//   rclick NAME          a right click there (a context menu opens)
//   rect NAME            print NAME=LEFT,TOP,RIGHT,BOTTOM on the screen;
//                        for dialog:title also dialog:title=CAPTION
//   layout               print layout=TEXT: the docking panes' arrangement
//                        as a saved layout holds it, its lines joined by ";"
//   type TEXT            type TEXT (UTF-8)
//   key NAME             press a key: ENTER, TAB, ESCAPE, a letter, F1..F12,
//                        ..., with ctrl+, shift+ or alt+ before it (ctrl+s)
//   drag FROM TO         press at FROM, move to TO, release (ctrl+FROM:
//                        with Ctrl held, let go at the next step)
//   drag FROM by DX,DY   the same, DX,DY pixels away
//   command ID           choose the main frame's command ID, as its menu
//                        item or toolbar button does (3904 View > Toolbox);
//                        refused while a box or dialog is up over the
//                        frame, as its menus and buttons are
//   png FILE             write the main frame's picture
//   dialogpng FILE       write the picture of the topmost modal dialog
//   output               print the Output pane's lines, each as "output:
//                        LINE"
//   lines ID             print the lines of message pane ID (3906, the
//                        find results), each as "lines: LINE"
//   title                print title=TEXT (the main frame's title) and
//                        status=TEXT (the texts of the status bar's
//                        enabled panes, joined by " | ")
//   size W,H             make the main frame W x H pixels, as a user
//                        dragging its corner would (X,Y,W,H: and put its
//                        top-left corner at X,Y)
//   run MS               run the loop for MS milliseconds
//   clock                print clock=MS: the monotonic clock (the one
//                        CLOCK_MONOTONIC reads) in milliseconds
//   until WHAT           run the loop until WHAT holds, at most a minute,
//                        then print until=MS, the monotonic clock when it
//                        was first seen: output:TEXT (a line of the Output
//                        pane holds TEXT), enabled:ID or disabled:ID (the
//                        control ID of the topmost modal dialog), text:ID:
//                        TEXT (that control's text holds TEXT); checked
//                        every millisecond, and the steps between a clock
//                        and the until after it each run within one
//   wait FILE            run the loop until FILE exists (another program
//                        says it is done with this one), at most a minute
//   answer ANSWER        the next message box the IDE shows takes ANSWER
//                        (yes, no, cancel, ok, abort, retry, ignore) as if
//                        the user chose it, without showing; an answer
//                        that is none of the box's buttons fails the box
//                        (it answers 0)
//   file PATH            the next file dialog the IDE shows takes PATH as
//                        if the user chose it and OK ("file cancel":
//                        it is cancelled)
//   pick R,G,B,A         the next colour a swatch of the Style Property
//                        Editor asks its picker for is R,G,B,A (each
//                        0-255), as if the user chose it and OK; a pick
//                        nothing scripted cancels. The pane must be open
//   commands             print every command of the menu bar, of every tool
//                        bar and of the context menu open now, each as
//                        "command: ID<tab>PATH<tab>KIND<tab>enabled|disabled
//                        <tab>checked|-" (KIND menu, toolbar or context)
//   watch FOLDER         the files below FOLDER count among the state a
//                        try compares
//   state                print the state a try compares, each as "state:
//                        NAME=VALUE"
//   mark                 the state the next try compares with is taken now
//                        (before a right click opens a context menu)
//   try ID               choose command ID as "command" does and print what
//                        it did: "try: ID<tab>OUTCOME<tab>DETAIL", OUTCOME
//                        window (a dialog, box, menu or window showed: it is
//                        closed with Escape, else Cancel; boxes take Cancel,
//                        else No, else OK), changed (DETAIL the first state
//                        that differs: the title, the panes, a check, a view,
//                        the clipboard, the editor, a file...), nothing,
//                        stuck (a dialog that would not close), or disabled
//                        (every menu item and button of ID is disabled now:
//                        it is not chosen); a command
//                        that has not returned within 10 s prints "hang"
//                        and ends the run with exit status 3
//   tryclick NAME        the same for a click at NAME (menu:CAPTION/...)
//   quit                 close the main frame as the user would; when the
//                        close is cancelled (the save question answered
//                        Cancel) it prints "quit: the IDE stays open" and
//                        the steps go on. While a box or dialog is up over
//                        the frame the close waits until it is answered
//                        ("quit: the IDE closes once its box is answered")
//                        and the steps go on meanwhile; a dialog the close
//                        shows (the save-all list) is answered by the
//                        steps after it
//
// Every message box the IDE shows is printed as it shows: "box: CAPTION:
// TEXT" (line breaks as \n), then its rectangle and its buttons'
// ("box=L,T,R,B", "box:yes=L,T,R,B", ...). A headless box that nothing
// can answer any more (no answer scripted, no step left) ends the run
// with its text and exit status 1, never a run that waits for ever; so
// do steps that end with a dialog up over the frame.
//
// NAME is a component of the active form view by its id (dotted for one
// inside a container; "form" the form itself), or an area of the IDE:
// frame, canvas (the active view), project, properties, toolbox, output,
// toolbox:CAPTION (a toolbox item), property:NAME (a property row's value),
// tree:CAPTION/CAPTION... (a project-tree item by the captions shown),
// csstree:PART/PART... (the active CSS view's selector item by its path
// below "CSS Document"), preview@X,Y (a point of its preview window),
// themetree:PATH (the active theme view's item by its labels, "images/a.png"),
// themetree:PATH#mark (that item's packed/extern mark),
// dbtree:PATH (the active database view's schema item by its labels),
// dbgrid:ROW,COL (a cell of its record grid), dbgrid:CAPTION (a grid button),
// dbview:ID (a shown control of the view by its id: Create 1831, Drop 1833),
// dbpanel:ID (a shown control of the panel it shows by its id),
// dbpanel:grid#ROW,COL (a cell of that panel's grid, as dialog:grid#),
// toolbar:ID (the button of command ID on a shown tool bar),
// menu:CAPTION (a menu-bar item), menu:CAPTION/ITEM/... (an item of the
// menu open now, deeper drop-downs after it; in a context menu the first
// caption is the menu's own item), page:NAME (the active form view's page
// tab: Design, Source, Script), dialog:ID (a control of the topmost modal
// dialog), dialog:ID/CAPTION (a page tab of its tab control ID),
// dialog:ID:ROW (the value of a row of its property grid ID),
// dialog:title (its caption bar), dialog:grid#ROW,COL (a cell of the
// dialog's table or tree: the row shown ROW-th, from 0, open tree rows
// counted, in the column shown COL-th), dialog:grid#ROW,COL/icon (the
// image before that cell's caption: a tree's check image),
// dialogtree:CAPTION/... (an item of the topmost dialog's tree view, by
// its captions from the top; #tick after it: the item's tick box),
// layout:N (the
// N-th tab of the active form view's layout strip), object:ID (the active
// form view's invisible object's row), animation:ID (a shown control of
// the Animation Editor pane), stylepane:PAGE/ID (a shown control of the
// Style Property Editor's page text, border, background or appearance, by
// its dialog id; stylepane:PAGE the caption of the page's group,
// stylepane:PAGE/ID/thumb a slider's thumb, stylepane:PAGE/ID/N the point
// of a slider's channel at position N), pane:ID (the window of the docking
// pane ID).
// Without quit the run ends after the last step with the frame closed.
// The what's-new pages the IDE shows as it starts (their option set and
// pages for the locale's country) are up before the first step, which
// answers them.
#include "lumdesignkit/dialogs/messagebox/CTiMessageBox.h"
#include "lumdesignkit/resources/TiDialogs.h"
#include "lumide/app/CQdStudioApp.h"
#include "lumide/assembly/AnimationAssembly.h"
#include "lumide/assembly/BuildAssembly.h"
#include "lumide/assembly/ContentsAssembly.h"
#include "lumide/assembly/DebuggerAssembly.h"
#include "lumide/assembly/FormViewAssembly.h"
#include "lumide/assembly/OutputAssembly.h"
#include "lumide/panes/output/CBarMessage.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/views/style/pages/StylePage.h"
#include "lumide/assembly/RecoveryAssembly.h"
#include "lumide/assembly/ShellDialogsAssembly.h"
#include "lumide/core/WhatsNewSite.h"
#include "lumide/assembly/AdlViewAssembly.h"
#include "lumide/assembly/CssViewAssembly.h"
#include "lumide/assembly/PanesAssembly.h"
#include "lumide/assembly/ThemeViewAssembly.h"
#include "lumide/assembly/GlobalDatasetViewAssembly.h"
#include "lumide/assembly/ObjectListViewAssembly.h"
#include "platform/window/HeadlessScript.h"
#include "lumide/assembly/TextViewsAssembly.h"
#include "lumide/assembly/ViewAssembly.h"
#include "lumide/drive/DriveCommands.h"
#include "lumide/drive/DriveTargets.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/panes/output/CBarMessage.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/dialog/MessageBoxFace.h"
#include "lumuikit/docking/DockingArrangement.h"
#include "platform/image/PngWrite.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

const char kUsage[] =
    "usage: lumide_drive [--backend headless|gtk] [--adaptors FOLDER] STEP...\n"
    "       lumide_drive --help\n"
    "Runs the IDE and carries out the steps in order, as a user at the screen would:\n"
    "  settle, open FILE, click NAME, dblclick NAME, rclick NAME, rect NAME, type TEXT, key NAME,\n"
    "  drag FROM TO, drag FROM by DX,DY, command ID, png FILE, dialogpng FILE, output, title, size W,H, run MS,\n"
    "  wait FILE, answer ANSWER, pick R,G,B,A, lines ID, commands, watch FOLDER, state, mark, try ID,\n"
    "  tryclick NAME, clock, until WHAT, quit\n"
    "NAME is a component of the active form view by its id or an area of the IDE (frame, canvas,\n"
    "project, properties, toolbox, output, toolbox:CAPTION, property:NAME, tree:CAPTION/...,\n"
    "csstree:PART/..., preview@X,Y, themetree:PATH, themetree:PATH#mark, dbtree:PATH, dbgrid:ROW,COL,\n"
    "dbgrid:CAPTION,\n"
    "menu:CAPTION, menu:CAPTION/ITEM/..., page:NAME, dialog:ID, dialog:ID/CAPTION, dialog:ID:ROW, dialog:title,\n"
    "dialog:grid#ROW,COL, dialog:grid#ROW,COL/icon, dialogtree:CAPTION/..., dialogtree:CAPTION/...#tick,\n"
    "droplist:TEXT,\n"
    "layout:N, object:ID, animation:ID,\n"
    "stylepane:PAGE, stylepane:PAGE/ID, stylepane:PAGE/ID/thumb, stylepane:PAGE/ID/N, pane:ID).\n"
    "Exit status: the IDE's (0 when it closed), 1 when a step\n"
    "failed (its reason on standard error), 2 for a usage error.\n";

constexpr UINT kTickMs = 20;
// The IDE is settled when this many ticks in a row, over at least this
// long, found nothing queued and nothing left to paint.
constexpr int kQuietTicks = 8;
constexpr auto kQuietTime = std::chrono::milliseconds(200);
constexpr auto kSettleLimit = std::chrono::seconds(60);

struct Step {
    std::string verb;
    std::vector<std::string> arguments;
};

bool g_headless = true;
bool g_started = false;
bool g_inStep = false;
bool g_quitting = false;
// Set while a quit step's close runs: a dialog the close shows (the
// save-all list) is answered by the steps after it.
bool g_closing = false;
std::vector<Step> g_steps;
size_t g_next = 0;
// Answers scripted by "answer" that no box has taken yet, oldest first.
std::deque<int> g_answers;

struct BoxAnswer {
    const char* name;
    int id;
    const char16_t* caption;  // the button's caption on the IDE's own boxes
};
constexpr BoxAnswer kBoxAnswers[] = {
    {"ok", IDOK, u"OK"},           {"cancel", IDCANCEL, u"Cancel"}, {"yes", IDYES, u"&Yes"},
    {"no", IDNO, u"&No"},          {"abort", IDABORT, u"&Abort"},   {"retry", IDRETRY, u"&Retry"},
    {"ignore", IDIGNORE, u"&Ignore"},
};
// The style pane's colour picker under the script: the colours scripted
// by "pick", oldest first; with none left a pick cancels.
class ScriptedPicker : public lumide::style::ColourPicker {
public:
    std::optional<lumide::style::PickedColour> Pick(int32_t start) override
    {
        (void)start;
        if (colours.empty())
            return std::nullopt;
        const lumide::style::PickedColour picked = colours.front();
        colours.pop_front();
        return picked;
    }
    std::deque<lumide::style::PickedColour> colours;
} g_picker;

// The IDE's own message box printed last (CTiMessageBox).
HWND g_ownBox = nullptr;

// The step in progress that spans ticks (settle, run).
struct Waiting {
    bool active = false;
    bool settle = false;
    Clock::time_point until;
    Clock::time_point limit;
    uint64_t virtualUntil = 0;
    int quiet = 0;
    Clock::time_point quietSince;
    std::string file;  // wait FILE: the file awaited
    std::string condition;  // until WHAT: what is awaited
} g_wait;

// The finer timer the steps from a clock to the until after it run by, so
// that none of them waits for a whole tick; g_timing from the clock until
// that until's condition holds.
UINT_PTR g_untilTimer = 0;
bool g_timing = false;
void Tick(HWND, UINT, UINT_PTR, DWORD);

CMainFrame* Frame()
{
    auto* app = dynamic_cast<CQdStudioApp*>(AfxGetApp());
    return app != nullptr ? app->MainFrame() : nullptr;
}

// A failed run leaves the IDE as it is: nothing it would ask on the way
// out (unsaved forms) can be answered by a script that went wrong.
[[noreturn]] void FailRun(const std::string& line)
{
    std::fprintf(stderr, "lumide_drive: %s\n", line.c_str());
    std::fflush(stderr);
    std::fflush(stdout);
    std::_Exit(1);
}

void Fail(const Step& step, const std::string& why)
{
    std::string line = step.verb;
    for (const std::string& argument : step.arguments)
        line += " " + argument;
    FailRun(line + ": " + why);
}

bool NothingPending()
{
    return HIWORD(GetQueueStatus(QS_ALLINPUT & ~QS_TIMER)) == 0;
}

bool PointOf(const std::string& name, POINT& at, std::string& why)
{
    const size_t sign = name.find('@');
    int dx = -1, dy = -1;
    if (sign != std::string::npos && std::sscanf(name.c_str() + sign + 1, "%d,%d", &dx, &dy) != 2) {
        why = "a point is NAME@X,Y";
        return false;
    }
    RECT rect;
    if (!lumide::drive::ScreenRectOf(Frame(), name.substr(0, sign), rect)) {
        why = "nothing at " + name.substr(0, sign);
        return false;
    }
    at.x = sign == std::string::npos ? (rect.left + rect.right) / 2 : rect.left + dx;
    at.y = sign == std::string::npos ? (rect.top + rect.bottom) / 2 : rect.top + dy;
    return true;
}

bool WritePicture(const std::string& path, bool dialog, std::string& why)
{
    CMainFrame* frame = Frame();
    if (frame == nullptr) {
        why = "no main frame";
        return false;
    }
    const HWND hwnd = dialog ? lumide::drive::TopDialog(frame) : frame->GetSafeHwnd();
    if (hwnd == nullptr) {
        why = "no dialog is up";
        return false;
    }
    ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    std::string png;
    if (g_headless) {
        plat::headless::Image image;
        if (!plat::headless::GetComposedImage(hwnd, &image) || image.width <= 0) {
            why = dialog ? "the dialog shows nothing yet" : "the frame shows nothing yet";
            return false;
        }
        png = plat::EncodePng(image.bgra.data(), image.width, image.height, image.width * 4, plat::PixelOrder::BGRA,
                              false);
    } else {
        plat::WindowPixels pixels;
        if (!plat::ReadPresentedPixels(hwnd, &pixels) || pixels.width <= 0) {
            why = dialog ? "the dialog shows nothing yet" : "the frame shows nothing yet";
            return false;
        }
        png = plat::EncodePng(pixels.bgra.data(), pixels.width, pixels.height, pixels.width * 4,
                              plat::PixelOrder::BGRA, false);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(png.data(), std::streamsize(png.size()));
    if (!out.good()) {
        why = "cannot write " + path;
        return false;
    }
    std::printf("png: %s\n", path.c_str());
    return true;
}

std::string Utf8(const std::u16string& text)
{
    return CString(text.c_str()).ToUtf8();
}

// A box's text on one line, as the boxes are printed: breaks as \\n.
std::string OneLine(std::string text)
{
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.replace(at, 1, "\\n");
    return text;
}

void PrintRect(const std::string& name, HWND window)
{
    RECT rect;
    if (window != nullptr && ::GetWindowRect(window, &rect))
        std::printf("%s=%ld,%ld,%ld,%ld\n", name.c_str(), long(rect.left), long(rect.top), long(rect.right),
                    long(rect.bottom));
}

// A try in progress answers the boxes that show (below).
bool TryActive();
void NoteShown(const std::string& what);
int TryAnswer(bool cancel, bool no, bool ok, int first);

// The message boxes' face with what the script needs around it: each box
// is printed as it is made; it takes the oldest scripted answer when there
// is one, else the user answers it through the face. A headless box that
// no step can answer any more ends the run (the face's own loop would
// wait for a user who never comes).
class PrintedBoxFace : public plat::MessageBoxFace {
public:
    explicit PrintedBoxFace(plat::MessageBoxFace* face) : m_face(face) {}
    HWND CreateBox(const plat::MessageBoxRequest& request) override
    {
        m_text = OneLine(Utf8(request.text));
        std::printf("box: %s: %s\n", Utf8(request.caption).c_str(), m_text.c_str());
        const HWND box = m_face->CreateBox(request);
        PrintRect("box", box);
        m_buttons.clear();
        for (const BoxAnswer& answer : kBoxAnswers)
            if (HWND button = box != nullptr ? ::GetDlgItem(box, answer.id) : nullptr) {
                PrintRect(std::string("box:") + answer.name, button);
                m_buttons.push_back(answer.id);
            }
        std::fflush(stdout);
        return box;
    }
    int RunBox(HWND box) override
    {
        if (g_answers.empty() && TryActive()) {
            NoteShown("box \"" + m_text + "\"");
            const auto has = [this](int id) { return std::find(m_buttons.begin(), m_buttons.end(), id) != m_buttons.end(); };
            return TryAnswer(has(IDCANCEL), has(IDNO), has(IDOK), m_buttons.empty() ? IDOK : m_buttons.front());
        }
        if (!g_answers.empty()) {
            const int answer = g_answers.front();
            g_answers.pop_front();
            return answer;
        }
        // Inside a step no later step runs until the box is answered.
        if (g_headless && (g_inStep || g_next >= g_steps.size()))
            FailRun("the IDE asks \"" + m_text + "\" and no step answers it (answer before the step)");
        return m_face->RunBox(box);
    }

private:
    plat::MessageBoxFace* m_face;
    std::string m_text;  // the box made last, as printed
    std::vector<int> m_buttons;  // its buttons' answers
};

// Each shown button of the design kit's box active, with the answer its
// caption names.
template <typename Each>
void ForEachBoxButton(HWND active, Each each)
{
    for (int id : {IDC_TI_MSGBOX_BTN1, IDC_TI_MSGBOX_BTN2, IDC_TI_MSGBOX_BTN3}) {
        const HWND button = ::GetDlgItem(active, id);
        CString caption;
        if (button == nullptr || !::IsWindowVisible(button))
            continue;
        CWnd::FromHandle(button)->GetWindowText(caption);
        for (const BoxAnswer& answer : kBoxAnswers)
            if (caption == CString(answer.caption))
                each(answer, button);
    }
}

// The IDE's own message boxes (the design kit's dialog, which the box face
// never sees) are found between the messages of their modal loop: each is
// printed as the face prints its boxes and takes the oldest scripted
// answer by a click on that answer's button. Without an answer the steps
// go on (one of them may be the answer); with none left a headless run
// ends. True when a box was answered.
bool AnswerOwnBox()
{
    const HWND active = ::GetActiveWindow();
    auto* box = active != nullptr ? dynamic_cast<CTiMessageBox*>(CWnd::FromHandlePermanent(active)) : nullptr;
    if (box == nullptr || !::IsWindowVisible(active))
        return false;
    const std::string text = OneLine(box->GetText().ToUtf8());
    if (active != g_ownBox) {
        g_ownBox = active;
        std::printf("box: %s: %s\n", box->GetCaption().ToUtf8().c_str(), text.c_str());
        PrintRect("box", active);
        // Its buttons by the answers their captions name, for real input.
        ForEachBoxButton(active, [](const BoxAnswer& answer, HWND button) {
            PrintRect(std::string("box:") + answer.name, button);
        });
        std::fflush(stdout);
    }
    if (g_answers.empty() && TryActive()) {
        NoteShown("box \"" + text + "\"");
        bool cancel = false, no = false, ok = false;
        int first = 0;
        ForEachBoxButton(active, [&](const BoxAnswer& answer, HWND) {
            cancel |= answer.id == IDCANCEL;
            no |= answer.id == IDNO;
            ok |= answer.id == IDOK;
            first = first != 0 ? first : answer.id;
        });
        g_answers.push_back(TryAnswer(cancel, no, ok, first));
    }
    if (g_answers.empty()) {
        if (g_headless && g_next >= g_steps.size())
            FailRun("the IDE asks \"" + text + "\" and no step answers it (answer before the step)");
        return false;
    }
    const int wanted = g_answers.front();
    g_answers.pop_front();
    bool clicked = false;
    ForEachBoxButton(active, [&](const BoxAnswer& answer, HWND button) {
        RECT rect;
        if (!clicked && answer.id == wanted && ::GetWindowRect(button, &rect))
            clicked = lumide::drive::Click({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    });
    if (clicked)
        return true;
    FailRun("the IDE asks \"" + text + "\" and the scripted answer is none of its buttons");
}

void BeginWait(bool settle, int ms)
{
    g_wait = Waiting();
    g_wait.active = true;
    g_wait.settle = settle;
    const auto now = Clock::now();
    g_wait.until = now + std::chrono::milliseconds(ms);
    g_wait.limit = now + kSettleLimit;
    g_wait.virtualUntil = g_headless ? plat::headless::Now() + uint64_t(ms) : 0;
    g_wait.quietSince = now;
}

double MonotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// Whether an until step's condition holds now.
bool UntilHolds(const std::string& what)
{
    CMainFrame* frame = Frame();
    if (what.rfind("output:", 0) == 0) {
        CBarMessage* pane = frame != nullptr ? lumide::FrameOutputPane(*frame) : nullptr;
        return pane != nullptr && pane->Editor().GetTextUtf8().find(what.substr(7)) != std::string::npos;
    }
    const HWND dialog = frame != nullptr ? lumide::drive::TopDialog(frame) : nullptr;
    if (what.rfind("text:", 0) == 0) {
        const size_t colon = what.find(':', 5);
        const HWND control = dialog != nullptr && colon != std::string::npos
                                 ? ::GetDlgItem(dialog, std::atoi(what.c_str() + 5))
                                 : nullptr;
        if (control == nullptr)
            return false;
        CString text;
        CWnd::FromHandle(control)->GetWindowText(text);
        return text.ToUtf8().find(what.substr(colon + 1)) != std::string::npos;
    }
    const bool enabled = what.rfind("enabled:", 0) == 0;
    const int id = std::atoi(what.c_str() + (enabled ? 8 : 9));
    const HWND control = dialog != nullptr ? ::GetDlgItem(dialog, id) : nullptr;
    return control != nullptr && (::IsWindowEnabled(control) != FALSE) == enabled;
}

// Whether the wait in progress is over.
bool WaitOver()
{
    const auto now = Clock::now();
    if (!g_wait.condition.empty()) {
        if (UntilHolds(g_wait.condition)) {
            std::printf("until=%.3f\n", MonotonicMs());
            std::fflush(stdout);
            g_timing = false;
            return true;
        }
        if (now >= g_wait.limit)
            Fail(g_steps[g_next - 1], "not so within a minute");
        return false;
    }
    if (!g_wait.file.empty()) {
        if (access(g_wait.file.c_str(), F_OK) == 0)
            return true;
        if (now >= g_wait.limit)
            Fail(g_steps[g_next - 1], "no " + g_wait.file + " within a minute");
        return false;
    }
    if (!g_wait.settle)
        return g_headless ? plat::headless::Now() >= g_wait.virtualUntil : now >= g_wait.until;
    if (now >= g_wait.limit) {
        Fail(g_steps[g_next - 1], "the IDE did not settle");
        return true;
    }
    CMainFrame* frame = Frame();
    RECT dirty;
    const bool quiet = frame != nullptr && NothingPending() && !::GetUpdateRect(frame->GetSafeHwnd(), &dirty, FALSE);
    if (!quiet) {
        g_wait.quiet = 0;
        g_wait.quietSince = now;
        return false;
    }
    return ++g_wait.quiet >= kQuietTicks && now - g_wait.quietSince >= kQuietTime;
}

// A try in progress: the command chosen, the state before it, and what
// showed while it ran.
constexpr auto kTryLimit = std::chrono::seconds(10);
struct Trying {
    bool active = false;
    std::string label;
    lumide::drive::StateShot before;
    Clock::time_point deadline;
    std::string shown;      // what showed, for the detail
    HWND dialog = nullptr;  // the dialog being closed
    Clock::time_point closing;
    bool cancelSent = false;
    bool stuck = false;
    int quiet = 0;
    Clock::time_point quietSince;
    size_t fileDialogs = 0;    // the file dialogs shown before
    void* openMenu = nullptr;  // the menu open as it began (a tryclick's)
} g_try;
std::vector<std::string> g_watched;
std::optional<lumide::drive::StateShot> g_marked;
std::atomic<int64_t> g_lastTick{0};
std::atomic<bool> g_tryRunning{false};
std::string g_tryLabel;  // read by the watchdog once the loop stands still

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

// The answer a try gives a box: Cancel, else No, else OK, else the first.
int TryAnswer(bool cancel, bool no, bool ok, int first)
{
    return cancel ? IDCANCEL : no ? IDNO : ok ? IDOK : first;
}

void NoteShown(const std::string& what)
{
    if (g_try.shown.empty())
        g_try.shown = what;
}

// A command that never gives the loop back (a tick would come every 20 ms)
// is reported from beside it; the run cannot go on.
void StartWatchdog()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    std::thread([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            if (g_tryRunning.load() && NowMs() - g_lastTick.load() > 10000) {
                std::printf("try: %s\thang\tthe command did not return within 10 s\n", g_tryLabel.c_str());
                std::fflush(stdout);
                std::_Exit(3);
            }
        }
    }).detach();
}

void BeginTry(const std::string& label)
{
    StartWatchdog();
    g_try = Trying();
    g_try.active = true;
    g_try.label = label;
    g_tryLabel = label;
    g_try.before = g_marked ? *g_marked : lumide::drive::TakeStateShot(Frame(), g_watched);
    g_marked.reset();
    g_try.deadline = Clock::now() + kTryLimit;
    g_try.quietSince = Clock::now();
    g_try.fileDialogs = plat::headless::FileDialogsShown().size();
    g_try.openMenu = CXTPCommandBars::GetOpenPopup();
    g_lastTick = NowMs();
    g_tryRunning = true;
}

bool TryActive()
{
    return g_try.active;
}

void EndTry(const std::string& outcome, const std::string& detail)
{
    std::printf("try: %s\t%s\t%s\n", g_try.label.c_str(), outcome.c_str(), detail.c_str());
    std::fflush(stdout);
    g_try.active = false;
    g_tryRunning = false;
}

// One tick of a try: a dialog or window that showed is closed, then the
// IDE settles and its state is compared with the state before.
void TryTick()
{
    CMainFrame* frame = Frame();
    const auto now = Clock::now();
    if (now >= g_try.deadline) {
        EndTry("hang", "the IDE did not settle within 10 s" + (g_try.shown.empty() ? "" : " after " + g_try.shown));
        return;
    }
    const HWND dialog = lumide::drive::TopDialog(frame);
    if (dialog != nullptr) {
        g_try.quiet = 0;
        g_try.quietSince = now;
        if (dialog != g_try.dialog) {
            char16_t caption[256] = {};
            ::GetWindowTextW(dialog, reinterpret_cast<LPWSTR>(caption), 256);
            NoteShown("dialog \"" + CString(caption).ToUtf8() + "\"");
            g_try.dialog = dialog;
            g_try.closing = now;
            g_try.cancelSent = false;
            std::string why;
            (void)lumide::drive::PressKey("ESCAPE", why);
            return;
        }
        if (!g_try.cancelSent && now - g_try.closing > std::chrono::milliseconds(1500)) {
            g_try.cancelSent = true;
            ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        } else if (g_try.cancelSent && now - g_try.closing > std::chrono::seconds(4)) {
            g_try.stuck = true;
            ::EndDialog(dialog, IDCANCEL);
            ::DestroyWindow(dialog);
        }
        return;
    }
    if (CXTPCommandBars::GetOpenPopup() != nullptr && CXTPCommandBars::GetOpenPopup() != g_try.openMenu) {
        NoteShown("a menu");
        std::string why;
        (void)lumide::drive::PressKey("ESCAPE", why);
        g_try.quiet = 0;
        g_try.quietSince = now;
        return;
    }
    const std::vector<HWND> side = lumide::drive::SideWindows(frame);
    if (!side.empty()) {
        char16_t caption[256] = {};
        ::GetWindowTextW(side.front(), reinterpret_cast<LPWSTR>(caption), 256);
        NoteShown("window \"" + CString(caption).ToUtf8() + "\"");
        ::PostMessageW(side.front(), WM_CLOSE, 0, 0);
        g_try.quiet = 0;
        g_try.quietSince = now;
        return;
    }
    RECT dirty;
    const bool quiet = frame != nullptr && frame->IsWindowEnabled() && NothingPending() &&
                       !::GetUpdateRect(frame->GetSafeHwnd(), &dirty, FALSE);
    if (!quiet) {
        g_try.quiet = 0;
        g_try.quietSince = now;
        return;
    }
    if (++g_try.quiet < kQuietTicks || now - g_try.quietSince < kQuietTime)
        return;
    // The file dialogs answer at once under the script (cancelled when no
    // answer is scripted): each that showed is a window the command opened.
    const std::vector<plat::headless::FileDialogShown> files = plat::headless::FileDialogsShown();
    if (files.size() > g_try.fileDialogs)
        NoteShown("file dialog \"" + CString(files[g_try.fileDialogs].title.c_str()).ToUtf8() + "\"");
    if (g_try.stuck) {
        EndTry("stuck", g_try.shown + " did not close on Escape or Cancel");
        return;
    }
    const std::string changed = lumide::drive::FirstDifference(g_try.before, lumide::drive::TakeStateShot(frame, g_watched));
    if (!g_try.shown.empty())
        EndTry("window", g_try.shown);
    else if (!changed.empty())
        EndTry("changed", changed);
    else
        EndTry("nothing", "");
}

// A Ctrl held through a drag, let go at the next step.
bool g_ctrlHeld = false;

void RunStep(const Step& step)
{
    if (g_ctrlHeld) {
        g_ctrlHeld = false;
        (void)lumide::drive::ReleaseCtrl();
    }
    // The finer timer lasts from a clock to the first step after its until
    // that is no until itself.
    if (g_untilTimer != 0 && !g_timing && step.verb != "until" && step.verb != "clock") {
        ::KillTimer(nullptr, g_untilTimer);
        g_untilTimer = 0;
    }
    std::string why;
    const std::string& argument = step.arguments.empty() ? std::string() : step.arguments.front();
    CMainFrame* frame = Frame();
    if (step.verb == "settle") {
        BeginWait(true, 0);
    } else if (step.verb == "run") {
        BeginWait(false, std::atoi(argument.c_str()));
    } else if (step.verb == "wait") {
        BeginWait(false, 0);
        g_wait.file = argument.empty() ? std::string(".") : argument;
    } else if (step.verb == "clock") {
        std::printf("clock=%.3f\n", MonotonicMs());
        g_timing = true;
        if (g_untilTimer == 0)
            g_untilTimer = ::SetTimer(nullptr, 0, 1, &Tick);
    } else if (step.verb == "until") {
        if (argument.rfind("output:", 0) != 0 && argument.rfind("enabled:", 0) != 0 &&
            argument.rfind("disabled:", 0) != 0 && argument.rfind("text:", 0) != 0)
            Fail(step, "until takes output:TEXT, enabled:ID, disabled:ID or text:ID:TEXT");
        BeginWait(false, 0);
        g_wait.condition = argument;
        if (g_untilTimer == 0)
            g_untilTimer = ::SetTimer(nullptr, 0, 1, &Tick);
    } else if (step.verb == "open") {
        char* full = realpath(argument.c_str(), nullptr);
        if (full == nullptr)
            Fail(step, "no file " + argument);
        const std::string path = full;
        std::free(full);
        // Opened from the loop, not from this tick, so that what the
        // opening asks (a box, a dialog) can be answered by the next steps.
        lumide::drive::PostOpen(frame, path);
    } else if (step.verb == "click") {
        POINT at;
        const bool shift = argument.rfind("shift+", 0) == 0;
        if (!PointOf(shift ? argument.substr(6) : argument, at, why) || !lumide::drive::Click(at, shift))
            Fail(step, why.empty() ? "the click was refused" : why);
    } else if (step.verb == "dblclick") {
        POINT at;
        if (!PointOf(argument, at, why) || !lumide::drive::Click(at) || !lumide::drive::Click(at))
            Fail(step, why.empty() ? "the double click was refused" : why);
    } else if (step.verb == "rclick") {
        POINT at;
        if (!PointOf(argument, at, why) || !lumide::drive::RightClick(at))
            Fail(step, why.empty() ? "the right click was refused" : why);
    } else if (step.verb == "rect") {
        RECT rect;
        if (!lumide::drive::ScreenRectOf(frame, argument, rect))
            Fail(step, "nothing at " + argument);
        if (argument == "dialog:title") {
            CString caption;
            CWnd::FromHandle(lumide::drive::TopDialog(frame))->GetWindowText(caption);
            std::printf("dialog:title=%s\n", caption.ToUtf8().c_str());
        }
        std::printf("%s=%ld,%ld,%ld,%ld\n", argument.c_str(), long(rect.left), long(rect.top), long(rect.right),
                    long(rect.bottom));
    } else if (step.verb == "layout") {
        if (frame == nullptr)
            Fail(step, "no main frame");
        std::string text = CString(lumuikit::docking::Write(frame->m_paneManager.GetArrangement())).ToUtf8();
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        std::replace(text.begin(), text.end(), '\n', ';');
        std::printf("layout=%s\n", text.c_str());
    } else if (step.verb == "type") {
        if (!lumide::drive::Type(argument))
            Fail(step, "typing was refused");
    } else if (step.verb == "key") {
        if (!lumide::drive::PressKey(argument, why))
            Fail(step, why);
    } else if (step.verb == "drag") {
        POINT from, to;
        const bool ctrl = argument.rfind("ctrl+", 0) == 0;
        if (!PointOf(ctrl ? argument.substr(5) : argument, from, why))
            Fail(step, why);
        if (step.arguments.size() == 3) {
            int dx = 0, dy = 0;
            if (std::sscanf(step.arguments[2].c_str(), "%d,%d", &dx, &dy) != 2)
                Fail(step, "drag FROM by DX,DY");
            to = {from.x + dx, from.y + dy};
        } else if (!PointOf(step.arguments[1], to, why)) {
            Fail(step, why);
        }
        if (!lumide::drive::Drag(from, to, ctrl))
            Fail(step, "the drag was refused");
        g_ctrlHeld = ctrl;
    } else if (step.verb == "output") {
        CBarMessage* pane = frame != nullptr ? lumide::FrameOutputPane(*frame) : nullptr;
        if (pane == nullptr)
            Fail(step, "no output pane");
        const std::string text = pane->Editor().GetTextUtf8();
        for (size_t from = 0; from < text.size();) {
            size_t end = text.find('\n', from);
            if (end == std::string::npos)
                end = text.size();
            std::string line = text.substr(from, end - from);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::printf("output: %s\n", line.c_str());
            from = end + 1;
        }
    } else if (step.verb == "lines") {
        // The text of another message pane (the find results), by its id.
        CWnd* window = frame != nullptr ? frame->m_paneManager.GetPaneWindow(UINT(std::atoi(argument.c_str())))
                                        : nullptr;
        auto* pane = dynamic_cast<CBarMessage*>(window);
        if (pane == nullptr)
            Fail(step, "no message pane " + argument);
        const std::string text = pane->Editor().GetTextUtf8();
        for (size_t from = 0; from < text.size();) {
            const size_t end = std::min(text.find('\n', from), text.size());
            std::printf("lines: %s\n", text.substr(from, end - from).c_str());
            from = end + 1;
        }
    } else if (step.verb == "title") {
        if (frame == nullptr)
            Fail(step, "no main frame");
        CString title;
        frame->GetWindowText(title);
        std::string status;
        for (int pane = 0; pane < frame->m_wndStatusBar.GetPaneCount(); ++pane) {
            const std::string text = CString(frame->m_wndStatusBar.GetPaneText(pane)).ToUtf8();
            if (!text.empty() && frame->m_wndStatusBar.IsPaneEnabled(pane))
                status += (status.empty() ? "" : " | ") + text;
        }
        std::printf("title=%s\nstatus=%s\n", title.ToUtf8().c_str(), status.c_str());
    } else if (step.verb == "png" || step.verb == "dialogpng") {
        if (!WritePicture(argument, step.verb == "dialogpng", why))
            Fail(step, why);
    } else if (step.verb == "size") {
        int numbers[4] = {};
        const int count = std::sscanf(argument.c_str(), "%d,%d,%d,%d", &numbers[0], &numbers[1], &numbers[2],
                                      &numbers[3]);
        RECT now;
        if (frame == nullptr || !::GetWindowRect(frame->GetSafeHwnd(), &now))
            Fail(step, "no main frame");
        const RECT wanted = count == 4 ? RECT{numbers[0], numbers[1], numbers[0] + numbers[2], numbers[1] + numbers[3]}
                                       : RECT{now.left, now.top, now.left + numbers[0], now.top + numbers[1]};
        if ((count != 2 && count != 4) || wanted.right - wanted.left < 200 || wanted.bottom - wanted.top < 150)
            Fail(step, "size takes W,H or X,Y,W,H");
        ::SetWindowPos(frame->GetSafeHwnd(), nullptr, wanted.left, wanted.top, wanted.right - wanted.left,
                       wanted.bottom - wanted.top, SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (step.verb == "command") {
        char* end = nullptr;
        const long id = std::strtol(argument.c_str(), &end, 0);
        if (end == nullptr || *end != '\0' || id <= 0 || id > 0xFFFF || frame == nullptr)
            Fail(step, "command takes a command id");
        if (!frame->IsWindowEnabled())
            Fail(step, "a box or dialog is up over the main frame");
        frame->PostMessage(WM_COMMAND, WPARAM(id), 0);
    } else if (step.verb == "commands") {
        for (const lumide::drive::CommandItem& item : lumide::drive::ListCommands(frame))
            std::printf("command: %d\t%s\t%s\t%s\t%s\n", item.id, item.path.c_str(), item.kind.c_str(),
                        item.enabled ? "enabled" : "disabled", item.checked ? "checked" : "-");
    } else if (step.verb == "watch") {
        g_watched.push_back(argument);
    } else if (step.verb == "state") {
        for (const auto& [name, value] : lumide::drive::TakeStateShot(frame, g_watched))
            std::printf("state: %s=%s\n", name.c_str(), OneLine(value).c_str());
    } else if (step.verb == "mark") {
        g_marked = lumide::drive::TakeStateShot(frame, g_watched);
    } else if (step.verb == "try") {
        char* end = nullptr;
        const long id = std::strtol(argument.c_str(), &end, 0);
        if (end == nullptr || *end != '\0' || id <= 0 || id > 0xFFFF || frame == nullptr)
            Fail(step, "try takes a command id");
        if (!frame->IsWindowEnabled())
            Fail(step, "a box or dialog is up over the main frame");
        // What the steps before left may have turned the command off: a
        // command the menus and bars show disabled now is not chosen.
        bool shown = false, enabled = false;
        for (const lumide::drive::CommandItem& item : lumide::drive::ListCommands(frame, false))
            if (item.id == id) {
                shown = true;
                enabled = enabled || item.enabled;
            }
        if (shown && !enabled) {
            std::printf("try: %s\tdisabled\tdisabled when chosen\n", argument.c_str());
        } else {
            BeginTry(argument);
            frame->PostMessage(WM_COMMAND, WPARAM(id), 0);
        }
    } else if (step.verb == "tryclick") {
        POINT at;
        if (!PointOf(argument, at, why))
            Fail(step, why);
        // An item of an open menu that is disabled now is not chosen.
        CXTPControl* item = nullptr;
        if (CXTPPopupBar* open = CXTPCommandBars::GetOpenPopup(); open != nullptr && argument.rfind("menu:", 0) == 0) {
            POINT inside = at;
            ::ScreenToClient(open->GetSafeHwnd(), &inside);
            item = open->HitTest(CPoint(inside.x, inside.y));
        }
        if (item != nullptr && item->GetEnabled() == FALSE) {
            std::printf("try: %s\tdisabled\tdisabled when chosen\n", argument.c_str());
            // The menu closes as the user would leave it.
            std::string ignored;
            (void)lumide::drive::PressKey("ESCAPE", ignored);
            (void)lumide::drive::PressKey("ESCAPE", ignored);
        } else {
            BeginTry(argument);
            if (!lumide::drive::Click(at))
                Fail(step, "the click was refused");
        }
    } else if (step.verb == "answer") {
        const BoxAnswer* found = nullptr;
        for (const BoxAnswer& answer : kBoxAnswers)
            if (argument == answer.name)
                found = &answer;
        if (found == nullptr)
            Fail(step, "answer takes yes, no, cancel, ok, abort, retry or ignore");
        g_answers.push_back(found->id);
    } else if (step.verb == "file") {
        if (argument == "cancel")
            plat::headless::CancelFileDialog();
        else
            plat::headless::AnswerFileDialog({CString::FromUtf8(argument.c_str()).GetString()});
    } else if (step.verb == "pick") {
        lumide::style::PickedColour colour;
        char rest = 0;
        if (std::sscanf(argument.c_str(), "%d,%d,%d,%d%c", &colour.red, &colour.green, &colour.blue, &colour.alpha,
                        &rest) != 4 ||
            std::min({colour.red, colour.green, colour.blue, colour.alpha}) < 0 ||
            std::max({colour.red, colour.green, colour.blue, colour.alpha}) > 255)
            Fail(step, "pick takes R,G,B,A, each 0-255");
        if (!lumide::drive::SetStylePanePicker(frame, &g_picker))
            Fail(step, "the Style Property Editor is not open");
        g_picker.colours.push_back(colour);
    } else if (step.verb == "quit") {
        // Closed here, not from the loop: a close the user cancels leaves
        // the IDE running, and the steps after this one go on.
        // Under a box or dialog (the frame disabled) the window layer holds
        // the close until the box is answered; the steps answer it.
        const HWND window = frame != nullptr ? frame->GetSafeHwnd() : nullptr;
        const bool underBox = window != nullptr && !::IsWindowEnabled(window);
        g_closing = !underBox;
        if (window != nullptr)
            ::SendMessageW(window, WM_CLOSE, 0, 0);
        g_closing = false;
        if (underBox)
            std::printf("quit: the IDE closes once its box is answered\n");
        else if (window != nullptr && ::IsWindow(window))
            std::printf("quit: the IDE stays open\n");
        else
            g_quitting = true;
    }
    std::fflush(stdout);
}

// Every tick, between the loop's messages: the wait in progress goes on,
// or the next step runs once nothing is left queued.
void Tick(HWND, UINT, UINT_PTR, DWORD)
{
    g_lastTick = NowMs();
    if (!g_started)
        return;
    if (g_quitting) {
        // The close after the last step asks in a dialog (the save-all
        // list): headless no step is left to answer it.
        if (g_headless && lumide::drive::TopDialog(Frame()) != nullptr)
            FailRun("the IDE asks in a dialog as it closes and no step answers it");
        return;
    }
    // Within a step only a dialog of a quit's close lets the next steps run.
    CMainFrame* closing = g_closing ? Frame() : nullptr;
    if (g_inStep && (closing == nullptr || closing->IsWindowEnabled()))
        return;
    if (AnswerOwnBox())
        return;
    if (g_try.active) {
        TryTick();
        return;
    }
    if (g_wait.active) {
        if (!WaitOver())
            return;
        g_wait.active = false;
    }
    if (!NothingPending())
        return;
    if (g_next >= g_steps.size()) {
        CMainFrame* frame = Frame();
        // Headless no one is left to answer a dialog up over the frame.
        if (g_headless && frame != nullptr && !frame->IsWindowEnabled())
            FailRun("the steps ended with a box or dialog up over the IDE (answer it in a step)");
        g_quitting = true;
        if (frame != nullptr)
            frame->PostMessage(WM_CLOSE);
        return;
    }
    const bool outer = g_inStep;
    g_inStep = true;
    RunStep(g_steps[g_next++]);
    // A clock takes no tick of its own: the step it times starts at once,
    // not a tick later (on a display a tick is a real 20 ms).
    while (g_steps[g_next - 1].verb == "clock" && g_next < g_steps.size())
        RunStep(g_steps[g_next++]);
    g_inStep = outer;
}

// The arguments each step takes.
bool ParseSteps(const std::vector<std::string>& words, std::string& why)
{
    for (size_t k = 0; k < words.size();) {
        Step step{words[k++], {}};
        size_t count = 1;
        if (step.verb == "settle" || step.verb == "quit" || step.verb == "layout" || step.verb == "output" ||
            step.verb == "title" || step.verb == "commands" || step.verb == "mark" || step.verb == "state" ||
            step.verb == "clock")
            count = 0;
        else if (step.verb == "drag")
            count = k + 1 < words.size() && words[k + 1] == "by" ? 3 : 2;
        else if (step.verb != "open" && step.verb != "click" && step.verb != "dblclick" && step.verb != "rclick" &&
                 step.verb != "rect" &&
                 step.verb != "type" &&
                 step.verb != "key" && step.verb != "png" && step.verb != "dialogpng" && step.verb != "run" && step.verb != "size" &&
                 step.verb != "command" && step.verb != "wait" && step.verb != "answer" &&
                 step.verb != "pick" && step.verb != "file" && step.verb != "lines" && step.verb != "watch" &&
                 step.verb != "try" && step.verb != "tryclick" && step.verb != "until") {
            why = "unknown step " + step.verb;
            return false;
        }
        if (k + count > words.size()) {
            why = step.verb + " takes " + std::to_string(count) + " argument" + (count == 1 ? "" : "s");
            return false;
        }
        step.arguments.assign(words.begin() + long(k), words.begin() + long(k + count));
        k += count;
        g_steps.push_back(std::move(step));
    }
    return true;
}

// The what's-new pages the start shows are a dialog over the frame that
// the steps answer: the steps begin as it shows.
class DrivenWhatsNew final : public lumide::WhatsNewSite {
public:
    bool HasPages() override { return lumide::StudioWhatsNewSite().HasPages(); }
    void Show(bool& showOnStartup) override
    {
        g_started = true;
        lumide::StudioWhatsNewSite().Show(showOnStartup);
    }
};

DrivenWhatsNew g_whatsNew;

class DrivenStudioApp : public CQdStudioApp {
public:
    DrivenStudioApp()
        : CQdStudioApp(lumide::FormDesignViewsSite(), lumide::AutoRecoverySite(), lumide::AssembledViewHost(),
                       g_whatsNew)
    {
    }
    BOOL InitInstance() override
    {
        const BOOL started = CQdStudioApp::InitInstance();
        g_started = started != FALSE;
        return started;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--backend") == 0) {
            const char* value = i + 1 < argc ? argv[i + 1] : "";
            if (std::strcmp(value, "headless") != 0 && std::strcmp(value, "gtk") != 0) {
                std::fprintf(stderr, "lumide_drive: --backend takes headless or gtk, not \"%s\"\n", value);
                return 2;
            }
            // The window layer chooses its back end as the framework loads:
            // another choice than the environment's takes a fresh start.
            const char* current = std::getenv("LUM_WINDOW_BACKEND");
            const bool same = current != nullptr && std::strcmp(current, value) == 0;
            if (!same && !(current == nullptr && std::strcmp(value, "headless") == 0)) {
                setenv("LUM_WINDOW_BACKEND", value, 1);
                execv("/proc/self/exe", argv);
                std::fprintf(stderr, "lumide_drive: cannot start again on the %s back end\n", value);
                return 1;
            }
            ++i;
            continue;
        }
        if (std::strcmp(argv[i], "--adaptors") == 0 && i + 1 < argc) {
            lumide::SetSourceControlAdaptorFolder(argv[++i]);
            continue;
        }
        words.emplace_back(argv[i]);
    }
    std::string why;
    if (words.empty() || !ParseSteps(words, why)) {
        if (!why.empty())
            std::fprintf(stderr, "lumide_drive: %s\n", why.c_str());
        std::fputs(kUsage, stderr);
        return 2;
    }
    const char* backend = std::getenv("LUM_WINDOW_BACKEND");
    g_headless = backend == nullptr || *backend == '\0' || std::strcmp(backend, "headless") == 0;
    // The window layer falls back to its headless back end when the one
    // asked for cannot start (the GTK module missing or failing to load);
    // a script meant for a display must not then run unseen.
    if (!g_headless && std::strcmp(plat::CurrentWindowBackend().Name(), backend) != 0) {
        if (std::strcmp(backend, "gtk") == 0)
            std::fprintf(stderr,
                         "lumide_drive: the GTK back end could not be loaded (module %s missing or failing "
                         "in %s); not running headless in its place\n",
                         plat::ModuleFileName(plat::kGtkWindowModule).c_str(), plat::ModuleFolder().c_str());
        else
            std::fprintf(stderr, "lumide_drive: there is no \"%s\" window back end\n", backend);
        return 1;
    }
    // GTK without a display starts, shows nothing and would let the
    // script pass unseen.
    if (!g_headless && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        std::fprintf(stderr, "lumide_drive: the GTK back end has no display (DISPLAY and WAYLAND_DISPLAY are "
                             "unset); not running unseen\n");
        return 1;
    }

    lumide::InstallOutputPane();
    lumide::InstallProjectPane();
    lumide::InstallFormViews();
    lumide::InstallAnimationPane();
    lumide::InstallTextViews();
    lumide::InstallCssViews();
    lumide::InstallDatabaseAndPanes();
    lumide::InstallThemeViews();
    lumide::InstallGlobalDatasetViews();
    lumide::InstallObjectListViews();
    lumide::InstallAdlViews();
    lumide::InstallDebuggerPanes();
    lumide::InstallDatasetContentsPane();
    lummfc::InstallMessageBoxFace();
    PrintedBoxFace boxes(plat::GetMessageBoxFace());
    plat::SetMessageBoxFace(&boxes);
    DrivenStudioApp app;
    app.m_hooks.splash = false;
    app.m_hooks.onStep = [&app](const std::string& step) {
        if (step != "frame" || app.MainFrame() == nullptr)
            return;
        lumide::InstallStudioDialogs(*app.MainFrame());
        lumide::InstallBuildManagers(*app.MainFrame());
        lumide::InstallDebuggerCommands(*app.MainFrame());
    };
    ::SetTimer(nullptr, 0, kTickMs, &Tick);
    const char* program[] = {argv[0]};
    const int exitCode = AfxWinMain(1, program);
    plat::SetMessageBoxFace(nullptr);
    if (g_next < g_steps.size()) {
        std::fprintf(stderr, "lumide_drive: the IDE closed before the step %s\n", g_steps[g_next].verb.c_str());
        return 1;
    }
    return exitCode;
}
