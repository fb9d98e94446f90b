// The common file dialogs over the back end's chooser: the OPENFILENAMEW
// and BROWSEINFOW records turned into a request and the answer written back
// in the records' own form, and the scripted answers of the headless back
// end.
#include "platform/dialog/FileDialog.h"

#include "platform/debug/DebugOutput.h"
#include "platform/error/LastError.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"
#include "dialog/Dialog_p.h"
#include "window/ServiceState_p.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <new>

namespace {

std::atomic<plat::NativeFileChooser*> g_chooser{nullptr};
thread_local DWORD t_dialogError = 0;

struct Scripted {
    bool confirm;
    std::vector<std::u16string> paths;
    int filterIndex;
};

struct DialogState {
    std::mutex mutex;
    std::deque<Scripted> answers;
    std::vector<plat::headless::FileDialogShown> shown;
};

DialogState& State()
{
    static DialogState* state = new DialogState;  // outlives static destructors of callers
    return *state;
}

void Fail(const char* why)
{
    plat::OutputDebugStringA((std::string("file dialog: ") + why + "\n").c_str());
}

// The scripted chooser of the headless back end: records what was shown
// and takes the next answer.
std::optional<plat::FileChooserAnswer> ChooseScripted(const plat::FileChooserRequest& request, bool* failed)
{
    plat::headless::FileDialogShown call;
    call.kind = request.kind;
    call.owner = request.owner;
    call.title = request.title;
    call.filters = request.filters;
    call.filterIndex = request.filterIndex;
    call.folder = request.folder;
    call.name = request.name;
    call.position = request.position;
    DialogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.answers.empty()) {
        s.shown.push_back(std::move(call));
        Fail("no answer scripted");
        *failed = true;
        return std::nullopt;
    }
    Scripted next = std::move(s.answers.front());
    s.answers.pop_front();
    call.answered = next.confirm;
    s.shown.push_back(std::move(call));
    if (!next.confirm)
        return std::nullopt;
    plat::FileChooserAnswer answer;
    answer.paths = std::move(next.paths);
    answer.filterIndex = next.filterIndex < 0 ? request.filterIndex : next.filterIndex;
    return answer;
}

// Shows the request on the desktop's chooser, else on the scripted one.
std::optional<plat::FileChooserAnswer> Choose(const plat::FileChooserRequest& request, bool* failed)
{
    *failed = false;
    try {
        if (plat::NativeFileChooser* chooser = g_chooser.load())
            return chooser->Choose(request, failed);
        return ChooseScripted(request, failed);
    } catch (const std::bad_alloc&) {
        *failed = true;
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return std::nullopt;
    }
}

size_t Length(LPCWSTR text, size_t limit)
{
    size_t n = 0;
    while (text && n < limit && text[n])
        ++n;
    return n;
}

// The pairs of a double-NUL-terminated filter list; a description without
// its pattern ends the list.
std::vector<std::pair<std::u16string, std::u16string>> FilterPairs(LPCWSTR list)
{
    std::vector<std::pair<std::u16string, std::u16string>> pairs;
    for (LPCWSTR at = list; at && *at;) {
        std::u16string description(at);
        at += description.size() + 1;
        if (!*at)
            break;
        std::u16string pattern(at);
        at += pattern.size() + 1;
        pairs.emplace_back(std::move(description), std::move(pattern));
    }
    return pairs;
}

size_t LeafStart(const std::u16string& path)
{
    const size_t slash = path.find_last_of(u"/\\");
    return slash == std::u16string::npos ? 0 : slash + 1;
}

// Writes the chosen paths in the record's form: one path, or the folder of
// the first and then each file's name. A multiple choice comes from one
// folder in every chooser.
// `answer` holds at least one path.
bool WriteAnswer(OPENFILENAMEW* ofn, const plat::FileChooserAnswer& answer)
{
    std::u16string out;
    const bool several = answer.paths.size() > 1;
    if (!several) {
        out = answer.paths.front();
        out.push_back(u'\0');
    } else {
        const std::u16string& first = answer.paths.front();
        const size_t leaf = LeafStart(first);
        out = first.substr(0, leaf > 1 ? leaf - 1 : leaf);
        out.push_back(u'\0');
        for (const std::u16string& path : answer.paths) {
            out += path.substr(LeafStart(path));
            out.push_back(u'\0');
        }
    }
    out.push_back(u'\0');
    if (!ofn->lpstrFile || out.size() > ofn->nMaxFile) {
        // The caller learns the size it needs, as the system tells it.
        if (ofn->lpstrFile && ofn->nMaxFile >= 2) {
            ofn->lpstrFile[0] = WCHAR(out.size() & 0xFFFF);
            ofn->lpstrFile[1] = WCHAR(out.size() >> 16);
        }
        t_dialogError = FNERR_BUFFERTOOSMALL;
        return false;
    }
    std::copy(out.begin(), out.end(), ofn->lpstrFile);
    const std::u16string& first = answer.paths.front();
    const size_t leaf = several ? Length(ofn->lpstrFile, ofn->nMaxFile) + 1 : LeafStart(first);
    ofn->nFileOffset = WORD(leaf > 0xFFFF ? 0 : leaf);
    const size_t dot = several ? std::u16string::npos : first.find_last_of(u'.');
    ofn->nFileExtension = WORD(dot == std::u16string::npos || dot < leaf || dot + 1 > 0xFFFF ? 0 : dot + 1);
    ofn->nFilterIndex = DWORD(answer.filterIndex + 1);
    return true;
}

// --- the hook's windows ----------------------------------------------------

constexpr const char16_t* kDialogClass = u"LumFileDialog";

bool RegisterDialogClass()
{
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(nullptr, kDialogClass, &existing))
        return true;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &DefWindowProcW;
    wc.lpszClassName = kDialogClass;
    return RegisterClassExW(&wc) != 0;
}

// The dialog's stand-in window and the hook window inside it, for the
// record's hook while the chooser runs.
class HookWindows {
public:
    HookWindows(OPENFILENAMEW* ofn, plat::FileChooserRequest& request) : ofn_(ofn)
    {
        if (!(ofn->Flags & OFN_ENABLEHOOK) || !ofn->lpfnHook || !RegisterDialogClass())
            return;
        // The system's dialog first stands at its owner's top-left corner,
        // which the hook's placement reckons with.
        RECT owner{};
        if (ofn->hwndOwner)
            (void)GetWindowRect(ofn->hwndOwner, &owner);
        start_ = POINT{owner.left, owner.top};
        dialog_ = CreateWindowExW(0, kDialogClass, request.title.c_str(), WS_POPUP, start_.x, start_.y,
                                  plat::kFileChooserSize.cx, plat::kFileChooserSize.cy, ofn->hwndOwner, nullptr,
                                  nullptr, nullptr);
        hook_ = dialog_ ? CreateWindowExW(0, kDialogClass, u"", WS_CHILD, 0, 0, 0, 0, dialog_, nullptr, nullptr,
                                          nullptr)
                        : nullptr;
        if (!hook_)
            return;
        ofn->lpfnHook(hook_, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(ofn));
        RECT placed{};
        if (GetWindowRect(dialog_, &placed) && (placed.left != start_.x || placed.top != start_.y))
            request.position = POINT{placed.left, placed.top};
    }
    ~HookWindows()
    {
        if (hook_)
            ofn_->lpfnHook(hook_, WM_DESTROY, 0, 0);
        if (dialog_)
            DestroyWindow(dialog_);
    }
    HookWindows(const HookWindows&) = delete;
    HookWindows& operator=(const HookWindows&) = delete;

    // Where the chooser was left, for the hook's WM_DESTROY.
    void Closed(const std::optional<plat::FileChooserAnswer>& answer)
    {
        if (hook_ && answer && answer->position)
            SetWindowPos(dialog_, nullptr, answer->position->x, answer->position->y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

private:
    OPENFILENAMEW* ofn_;
    HWND dialog_ = nullptr;
    HWND hook_ = nullptr;
    POINT start_{};
};

BOOL ShowFileDialog(OPENFILENAMEW* ofn, bool save)
{
    t_dialogError = 0;
    if (!ofn || ofn->lStructSize < sizeof(OPENFILENAMEW)) {
        t_dialogError = CDERR_STRUCTSIZE;
        return FALSE;
    }
    if (ofn->hwndOwner && !IsWindow(ofn->hwndOwner)) {
        t_dialogError = CDERR_DIALOGFAILURE;
        return FALSE;
    }
    plat::FileChooserRequest request;
    bool failed = false;
    try {
        request.kind = save ? plat::FileDialogKind::kSave
                            : ((ofn->Flags & OFN_ALLOWMULTISELECT) ? plat::FileDialogKind::kOpenMultiple
                                                                    : plat::FileDialogKind::kOpen);
        request.owner = ofn->hwndOwner;
        if (ofn->lpstrTitle)
            request.title = ofn->lpstrTitle;
        request.filters = FilterPairs(ofn->lpstrFilter);
        const int shown = ofn->nFilterIndex > 0 ? int(ofn->nFilterIndex) - 1 : 0;
        request.filterIndex = shown < int(request.filters.size()) ? shown : 0;
        if (ofn->lpstrInitialDir)
            request.folder = ofn->lpstrInitialDir;
        if (ofn->lpstrFile)
            request.name.assign(ofn->lpstrFile, Length(ofn->lpstrFile, ofn->nMaxFile));
        request.confirmOverwrite = save && (ofn->Flags & OFN_OVERWRITEPROMPT);
    } catch (const std::bad_alloc&) {
        t_dialogError = CDERR_INITIALIZATION;
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    std::optional<plat::FileChooserAnswer> answer;
    {
        HookWindows hook(ofn, request);
        answer = Choose(request, &failed);
        hook.Closed(answer);
    }
    if (!answer || answer->paths.empty()) {
        if (failed) {
            t_dialogError = CDERR_DIALOGFAILURE;
            plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        }
        return FALSE;
    }
    if (answer->paths.size() > 1 && request.kind != plat::FileDialogKind::kOpenMultiple) {
        t_dialogError = CDERR_DIALOGFAILURE;
        return FALSE;
    }
    try {
        return WriteAnswer(ofn, *answer) ? TRUE : FALSE;
    } catch (const std::bad_alloc&) {
        t_dialogError = CDERR_DIALOGFAILURE;
        return FALSE;
    }
}

// --- the folder browser's window, which takes the callback's selection ----

constexpr const char16_t* kBrowserClass = u"LumFolderBrowser";

struct BrowserSelection {
    std::u16string folder;
};

LRESULT BrowserProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == BFFM_SETSELECTIONW) {
        auto* selection = reinterpret_cast<BrowserSelection*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (selection && wParam && lParam) {
            try {
                selection->folder = reinterpret_cast<LPCWSTR>(lParam);
            } catch (const std::bad_alloc&) {
                return 0;
            }
        }
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool RegisterBrowserClass()
{
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(nullptr, kBrowserClass, &existing))
        return true;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &BrowserProc;
    wc.lpszClassName = kBrowserClass;
    return RegisterClassExW(&wc) != 0;
}

}  // namespace

struct ITEMIDLIST {
    std::u16string path;
};

BOOL GetOpenFileNameW(OPENFILENAMEW* ofn)
{
    return ShowFileDialog(ofn, false);
}

BOOL GetSaveFileNameW(OPENFILENAMEW* ofn)
{
    return ShowFileDialog(ofn, true);
}

DWORD CommDlgExtendedError()
{
    return t_dialogError;
}

void plat::dialogs::SetCommDlgError(DWORD error)
{
    t_dialogError = error;
}

PIDLIST_ABSOLUTE SHBrowseForFolderW(BROWSEINFOW* info)
{
    if (!info || (info->hwndOwner && !IsWindow(info->hwndOwner)))
        return nullptr;
    BrowserSelection selection;
    plat::FileChooserRequest request;
    try {
        request.kind = plat::FileDialogKind::kFolder;
        request.owner = info->hwndOwner;
        if (info->lpszTitle)
            request.title = info->lpszTitle;
        // The callback sees a window of the browser's own while it starts,
        // as the shell's browser offers one, and may pick the folder shown.
        if (info->lpfn && RegisterBrowserClass()) {
            HWND browser = CreateWindowExW(0, kBrowserClass, request.title.c_str(), WS_POPUP, 0, 0, 1, 1,
                                           info->hwndOwner, nullptr, nullptr, nullptr);
            if (browser) {
                SetWindowLongPtrW(browser, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&selection));
                info->lpfn(browser, BFFM_INITIALIZED, 0, info->lParam);
                DestroyWindow(browser);
            }
        }
        request.folder = selection.folder;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    bool failed = false;
    const std::optional<plat::FileChooserAnswer> answer = Choose(request, &failed);
    if (!answer || answer->paths.empty())
        return nullptr;
    ITEMIDLIST* item = new (std::nothrow) ITEMIDLIST;
    if (!item)
        return nullptr;
    try {
        item->path = answer->paths.front();
    } catch (const std::bad_alloc&) {
        delete item;
        return nullptr;
    }
    if (info->pszDisplayName) {
        const size_t leaf = LeafStart(item->path);
        const std::u16string name = item->path.substr(leaf, 259);
        std::copy(name.begin(), name.end(), info->pszDisplayName);
        info->pszDisplayName[name.size()] = u'\0';
    }
    return item;
}

BOOL SHGetPathFromIDListEx(PIDLIST_ABSOLUTE item, LPWSTR path, DWORD capacity, int)
{
    if (!item || !path || item->path.size() + 1 > capacity)
        return FALSE;
    std::copy(item->path.begin(), item->path.end(), path);
    path[item->path.size()] = u'\0';
    return TRUE;
}

void ILFree(PIDLIST_ABSOLUTE item)
{
    delete item;
}

void plat::SetNativeFileChooser(NativeFileChooser* chooser)
{
    g_chooser.store(chooser);
}

plat::NativeFileChooser* plat::GetNativeFileChooser()
{
    return g_chooser.load();
}

void plat::headless::AnswerFileDialog(std::vector<std::u16string> paths, int filterIndex)
{
    DialogState& s = State();
    std::lock_guard lock(s.mutex);
    s.answers.push_back(Scripted{true, std::move(paths), filterIndex});
}

void plat::headless::CancelFileDialog()
{
    DialogState& s = State();
    std::lock_guard lock(s.mutex);
    s.answers.push_back(Scripted{false, {}, -1});
}

std::vector<plat::headless::FileDialogShown> plat::headless::FileDialogsShown()
{
    DialogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.shown;
}

void plat::services::ResetFileDialogs()
{
    DialogState& s = State();
    std::lock_guard lock(s.mutex);
    s.answers.clear();
    s.shown.clear();
}
