// In-process drag and drop: the registered targets, the drag loop that
// follows the pointer and the memory data object.
#include "platform/com/DragDrop.h"

#include "platform/com/ComObject.h"
#include "platform/error/LastError.h"
#include "platform/window/CursorArt.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <new>

void ReleaseStgMedium(STGMEDIUM* medium)
{
    if (!medium)
        return;
    if (medium->pUnkForRelease)
        medium->pUnkForRelease->Release();
    else if (medium->tymed == TYMED_HGLOBAL && medium->hGlobal)
        GlobalFree(medium->hGlobal);
    *medium = STGMEDIUM{TYMED_NULL, nullptr, nullptr};
}

// ---- Targets -----------------------------------------------------------------

namespace {

struct DropTargets {
    std::mutex mutex;
    std::map<HWND, IDropTarget*> byWindow;
};

DropTargets& Targets()
{
    static DropTargets* state = new DropTargets;  // outlives static destructors of callers
    return *state;
}

}  // namespace

IDropTarget* plat::DropTargetAt(HWND hwnd, HWND* owner)
{
    DropTargets& t = Targets();
    for (int depth = 0; hwnd && depth < 256; ++depth, hwnd = GetAncestor(hwnd, GA_PARENT)) {
        std::lock_guard lock(t.mutex);
        auto it = t.byWindow.find(hwnd);
        if (it != t.byWindow.end()) {
            it->second->AddRef();
            *owner = hwnd;
            return it->second;
        }
    }
    *owner = nullptr;
    return nullptr;
}

bool plat::IsDropTargetRegistered(HWND hwnd, IDropTarget* target)
{
    DropTargets& t = Targets();
    std::lock_guard lock(t.mutex);
    auto it = t.byWindow.find(hwnd);
    return it != t.byWindow.end() && it->second == target && IsWindow(hwnd);
}

namespace {

IDropTarget* TargetAt(HWND hwnd, HWND* owner)
{
    return plat::DropTargetAt(hwnd, owner);
}

// A revoked target (its window going) is not called again.
bool StillRegistered(HWND hwnd, IDropTarget* target)
{
    return plat::IsDropTargetRegistered(hwnd, target);
}

}  // namespace

HRESULT RegisterDragDrop(HWND hwnd, IDropTarget* target)
{
    if (!target)
        return E_INVALIDARG;
    if (!IsWindow(hwnd))
        return DRAGDROP_E_INVALIDHWND;
    DropTargets& t = Targets();
    std::lock_guard lock(t.mutex);
    try {
        // Windows that died without revoking leave their entries; handles
        // are never reused, so they are dropped here, unseen.
        for (auto it = t.byWindow.begin(); it != t.byWindow.end();) {
            if (IsWindow(it->first)) {
                ++it;
                continue;
            }
            it->second->Release();
            it = t.byWindow.erase(it);
        }
        if (t.byWindow.count(hwnd))
            return DRAGDROP_E_ALREADYREGISTERED;
        t.byWindow[hwnd] = target;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    target->AddRef();
    return S_OK;
}

HRESULT RevokeDragDrop(HWND hwnd)
{
    IDropTarget* target = nullptr;
    {
        DropTargets& t = Targets();
        std::lock_guard lock(t.mutex);
        auto it = t.byWindow.find(hwnd);
        if (it == t.byWindow.end())
            return IsWindow(hwnd) ? DRAGDROP_E_NOTREGISTERED : DRAGDROP_E_INVALIDHWND;
        target = it->second;
        t.byWindow.erase(it);
    }
    target->Release();  // outside the lock: the release may run its destructor
    return S_OK;
}

// ---- The drag loop -------------------------------------------------------------

DWORD plat::CurrentDragKeyState()
{
    struct Bit {
        int key;
        DWORD bit;
    };
    static constexpr Bit kBits[] = {{VK_LBUTTON, MK_LBUTTON}, {VK_RBUTTON, MK_RBUTTON}, {VK_MBUTTON, MK_MBUTTON},
                                    {VK_SHIFT, MK_SHIFT},     {VK_CONTROL, MK_CONTROL}, {VK_MENU, MK_ALT}};
    DWORD keys = 0;
    for (const Bit& b : kBits)
        if (GetKeyState(b.key) & 0x8000)
            keys |= b.bit;
    return keys;
}

namespace {

constexpr const char16_t* kTrackerClass = u"LumDragTracker";
thread_local bool t_dragging = false;
thread_local bool t_captureLost = false;

LRESULT TrackerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CAPTURECHANGED && reinterpret_cast<HWND>(lParam) != hwnd)
        t_captureLost = true;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool RegisterTracker()
{
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &TrackerProc;
        wc.lpszClassName = kTrackerClass;
        return RegisterClassExW(&wc) != 0 || plat::GetLastError() == plat::ERROR_CLASS_ALREADY_EXISTS;
    }();
    return registered;
}

// The cursor of the effect a target answered, when the source leaves the
// look to the loop: a copy shows the pointer with a box and a plus, a move
// or a link the pointer with a box, nothing the slashed circle.
HCURSOR DefaultDragCursor(DWORD effect)
{
    if (effect & DROPEFFECT_COPY)
        return plat::CursorOfArt(plat::CursorArt::DropCopy);
    if (effect & (DROPEFFECT_MOVE | DROPEFFECT_LINK))
        return plat::CursorOfArt(plat::CursorArt::DropMove);
    return plat::CursorOfArt(plat::CursorArt::NoDrop);
}

// How often the loop, given no input, asks the back end whether the
// pointer device still holds the drag's button.
constexpr UINT_PTR kIdleTimer = 1;
constexpr UINT kIdleCheckMs = 100;

// One drag: the target under the pointer and what it last answered.
// A drag begun from input a program gave the layer (a test, a drive) may
// never see its release: when no input came for a while and the device
// itself holds no button the drag needs, the drag ends as if released.
class DragLoop {
public:
    DragLoop(HWND tracker, IDataObject* data, IDropSource* source, DWORD okEffects)
        : tracker_(tracker), data_(data), source_(source), okEffects_(okEffects)
    {
    }
    ~DragLoop() { Forget(); }

    HRESULT Run(DWORD* effect)
    {
        POINT at{};
        GetCursorPos(&at);
        point_ = at;
        keys_ = plat::CurrentDragKeyState();
        Track();
        SetTimer(tracker_, kIdleTimer, kIdleCheckMs, nullptr);
        bool escape = false;
        bool inputSinceCheck = false;
        for (;;) {
            const HRESULT asked = t_captureLost ? DRAGDROP_S_CANCEL : source_->QueryContinueDrag(escape, keys_);
            if (asked == DRAGDROP_S_DROP)
                return Drop(effect);
            if (asked != S_OK) {
                Leave();
                return asked == DRAGDROP_S_CANCEL ? DRAGDROP_S_CANCEL : asked;
            }
            MSG msg{};
            const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
            if (got <= 0) {
                if (got == 0)
                    PostQuitMessage(int(msg.wParam));
                Leave();
                return DRAGDROP_S_CANCEL;
            }
            if (msg.message == WM_TIMER && msg.hwnd == tracker_ && msg.wParam == kIdleTimer) {
                if (!inputSinceCheck)
                    DropButtonsTheDeviceLetGo();
                inputSinceCheck = false;
            } else if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) {
                inputSinceCheck = true;
                point_ = msg.pt;
                keys_ = (DWORD(msg.wParam) & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_SHIFT | MK_CONTROL)) |
                        (plat::CurrentDragKeyState() & MK_ALT);
                if (msg.message == WM_MOUSEMOVE)
                    Track();
            } else if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
                inputSinceCheck = true;
                const bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
                if (down && msg.wParam == VK_ESCAPE)
                    escape = true;
                const DWORD keys = (keys_ & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) |
                                   (plat::CurrentDragKeyState() & (MK_SHIFT | MK_CONTROL | MK_ALT));
                if (keys != keys_) {
                    keys_ = keys;
                    Track();  // the modifiers change the effect
                }
            } else {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
    }

private:
    void DropButtonsTheDeviceLetGo()
    {
        constexpr DWORD kButtons = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;
        DWORD held = 0;
        if ((keys_ & kButtons) && plat::CurrentWindowBackend().DeviceButtons(&held))
            keys_ &= ~(kButtons & ~held);
    }

    // Tells the target under the pointer of a move: DragOver, or DragLeave
    // to the one left and DragEnter to the one come into.
    void Track()
    {
        HWND owner = nullptr;
        IDropTarget* under = TargetAt(WindowFromPoint(point_), &owner);
        const POINTL p{point_.x, point_.y};
        if (target_ && (under != target_ || owner != owner_ || !StillRegistered(owner_, target_)))
            Leave();
        DWORD effect = okEffects_;
        if (under && under != target_) {
            target_ = under;
            owner_ = owner;
            under = nullptr;
            if (FAILED(target_->DragEnter(data_, keys_, p, &effect)))
                effect = DROPEFFECT_NONE;
        } else if (target_) {
            if (FAILED(target_->DragOver(keys_, p, &effect)))
                effect = DROPEFFECT_NONE;
        } else {
            effect = DROPEFFECT_NONE;
        }
        if (under)
            under->Release();  // the reference TargetAt took for a target already held
        effect_ = effect & (okEffects_ | DROPEFFECT_SCROLL);
        if (source_->GiveFeedback(effect_) == DRAGDROP_S_USEDEFAULTCURSORS)
            SetCursor(DefaultDragCursor(effect_));
    }

    HRESULT Drop(DWORD* effect)
    {
        if (!target_ || !StillRegistered(owner_, target_) || (effect_ & ~DWORD(DROPEFFECT_SCROLL)) == 0) {
            Leave();
            return DRAGDROP_S_CANCEL;
        }
        DWORD taken = okEffects_;
        IDropTarget* target = target_;
        target_ = nullptr;  // dropped: no DragLeave after
        // The pointer is no longer the loop's: what the drop opens (a menu,
        // a dialog) gets the clicks.
        if (GetCapture())
            ReleaseCapture();
        const HRESULT hr = target->Drop(data_, keys_, POINTL{point_.x, point_.y}, &taken);
        target->Release();
        taken = SUCCEEDED(hr) ? (taken & okEffects_) : DROPEFFECT_NONE;
        *effect = taken;
        return taken ? DRAGDROP_S_DROP : DRAGDROP_S_CANCEL;
    }

    void Leave()
    {
        if (!target_)
            return;
        if (StillRegistered(owner_, target_))
            target_->DragLeave();
        Forget();
    }

    void Forget()
    {
        if (target_)
            target_->Release();
        target_ = nullptr;
        owner_ = nullptr;
        effect_ = DROPEFFECT_NONE;
    }

    HWND tracker_;
    IDataObject* data_;
    IDropSource* source_;
    DWORD okEffects_;
    IDropTarget* target_ = nullptr;
    HWND owner_ = nullptr;
    POINT point_{};
    DWORD keys_ = 0;
    DWORD effect_ = DROPEFFECT_NONE;
};

}  // namespace

HRESULT DoDragDrop(IDataObject* data, IDropSource* source, DWORD okEffects, DWORD* effect)
{
    if (!data || !source || !effect)
        return E_INVALIDARG;
    *effect = DROPEFFECT_NONE;
    if (t_dragging)
        return E_UNEXPECTED;
    if (!RegisterTracker())
        return E_FAIL;
    // The pointer's messages come to a hidden window of the loop's, where
    // ever the pointer goes.
    HWND tracker = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kTrackerClass, u"", WS_POPUP, 0, 0, 1, 1,
                                   nullptr, nullptr, nullptr, nullptr);
    if (!tracker)
        return E_OUTOFMEMORY;
    t_dragging = true;
    t_captureLost = false;
    data->AddRef();
    source->AddRef();
    SetCapture(tracker);
    HRESULT hr = DRAGDROP_S_CANCEL;
    {
        DragLoop loop(tracker, data, source, okEffects);
        hr = loop.Run(effect);
    }
    KillTimer(tracker, kIdleTimer);
    if (GetCapture() == tracker)
        ReleaseCapture();
    DestroyWindow(tracker);
    source->Release();
    data->Release();
    t_dragging = false;
    return hr;
}

// ---- The memory data object ------------------------------------------------------

namespace {

class MemoryDataObject final : public plat::ComObjectT<MemoryDataObject, IDataObject> {
public:
    static bool Answers(REFIID iid) { return iid == IID_IDataObject; }
    MemoryDataObject() = default;
    explicit MemoryDataObject(const std::vector<CLIPFORMAT>& promised) : promised_(promised) {}

    HRESULT GetData(const FORMATETC* format, STGMEDIUM* medium) override
    {
        if (!format || !medium)
            return E_INVALIDARG;
        const HRESULT ok = QueryGetData(format);
        if (ok != S_OK)
            return ok;
        std::string bytes;
        {
            std::lock_guard lock(mutex_);
            const auto held = formats_.find(format->cfFormat);
            if (held == formats_.end())
                return DV_E_FORMATETC;  // promised, not come yet
            bytes = held->second;
        }
        HGLOBAL block = plat::NewGlobalBlock(bytes.data(), bytes.size());
        if (!block)
            return E_OUTOFMEMORY;
        *medium = STGMEDIUM{TYMED_HGLOBAL, block, nullptr};
        return S_OK;
    }
    HRESULT GetDataHere(const FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT QueryGetData(const FORMATETC* format) override
    {
        if (!format)
            return E_INVALIDARG;
        if (format->dwAspect != DVASPECT_CONTENT)
            return DV_E_DVASPECT;
        if (!(format->tymed & TYMED_HGLOBAL))
            return DV_E_TYMED;
        std::lock_guard lock(mutex_);
        const bool promised =
            std::find(promised_.begin(), promised_.end(), format->cfFormat) != promised_.end();
        return formats_.count(format->cfFormat) || promised ? S_OK : DV_E_FORMATETC;
    }
    HRESULT GetCanonicalFormatEtc(const FORMATETC* in, FORMATETC* out) override
    {
        if (!in || !out)
            return E_INVALIDARG;
        *out = *in;
        out->ptd = nullptr;
        return DATA_S_SAMEFORMATETC;
    }
    HRESULT SetData(const FORMATETC* format, STGMEDIUM* medium, BOOL release) override
    {
        if (!format || !medium)
            return E_INVALIDARG;
        if (medium->tymed != TYMED_HGLOBAL || format->dwAspect != DVASPECT_CONTENT)
            return DV_E_TYMED;
        std::string bytes;
        if (!plat::CopyGlobalBlock(medium->hGlobal, bytes))
            return E_INVALIDARG;
        try {
            std::lock_guard lock(mutex_);
            formats_[format->cfFormat] = std::move(bytes);
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
        if (release)
            ReleaseStgMedium(medium);
        return S_OK;
    }
    HRESULT EnumFormatEtc(DWORD, IEnumFORMATETC** out) override
    {
        if (out)
            *out = nullptr;
        return E_NOTIMPL;
    }
    HRESULT DAdvise(const FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT EnumDAdvise(IEnumSTATDATA** out) override
    {
        if (out)
            *out = nullptr;
        return OLE_E_ADVISENOTSUPPORTED;
    }

private:
    std::mutex mutex_;
    std::map<CLIPFORMAT, std::string> formats_;
    std::vector<CLIPFORMAT> promised_;
};

}  // namespace

IDataObject* plat::NewMemoryDataObject()
{
    return new (std::nothrow) MemoryDataObject;
}

IDataObject* plat::NewMemoryDataObject(const std::vector<CLIPFORMAT>& promised)
{
    try {
        return new MemoryDataObject(promised);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::string plat::FileDropBytes(const std::vector<std::u16string>& paths)
{
    // DROPFILES: the names' offset, the drop point, whether it was in the
    // non-client area, and that the names are wide.
    const uint32_t header[5] = {20, 0, 0, 0, 1};
    std::string bytes(reinterpret_cast<const char*>(header), sizeof header);
    for (const std::u16string& path : paths) {
        bytes.append(reinterpret_cast<const char*>(path.data()), path.size() * sizeof(char16_t));
        bytes.append(2, '\0');
    }
    bytes.append(2, '\0');
    return bytes;
}

HRESULT plat::SetDataBytes(IDataObject* data, CLIPFORMAT format, const void* bytes, size_t size)
{
    if (!data || (!bytes && size))
        return E_INVALIDARG;
    HGLOBAL block = plat::NewGlobalBlock(bytes, size);
    if (!block)
        return E_OUTOFMEMORY;
    FORMATETC fmt{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{TYMED_HGLOBAL, block, nullptr};
    const HRESULT hr = data->SetData(&fmt, &medium, TRUE);
    if (FAILED(hr))
        GlobalFree(block);
    return hr;
}

bool plat::GetDataBytes(IDataObject* data, CLIPFORMAT format, std::string& bytes)
{
    if (!data)
        return false;
    FORMATETC fmt{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (data->GetData(&fmt, &medium) != S_OK)
        return false;
    const bool ok = medium.tymed == TYMED_HGLOBAL && plat::CopyGlobalBlock(medium.hGlobal, bytes);
    ReleaseStgMedium(&medium);
    return ok;
}
