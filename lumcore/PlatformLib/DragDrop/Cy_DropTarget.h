// Cy_DropTarget: the drop target of one registered engine window. The
// window system's drag notifications (a drag of this engine's, carried
// by the system's drag loop, or one from elsewhere) become the engine's
// drag messages for the component under the pointer: 1220 enter, 1219
// move, 1221 leave and 1218 drop, each in a drag record and only to a
// component whose drop formats the data offers.
//
// Cy_DragCarrier and Cy_DragSourceAdapter hand an engine drag's data and
// drop source to the system's drag loop.
#pragma once

#include "lumcore/PlatformLib/DragDrop/Cy_DragDataObject.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "platform/com/ComObject.h"
#include "platform/com/DragDrop.h"

#include <vector>

class Cy_Canvas;
class Cy_Component;
class Cy_Window;

class Cy_DropTarget final : public plat::ComObjectT<Cy_DropTarget, IDropTarget> {
public:
    static bool Answers(REFIID iid) { return iid == IID_IDropTarget; }

    explicit Cy_DropTarget(Cy_Window* window);

    HRESULT DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT DragLeave() override;
    HRESULT Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;

    // The window is going: nothing is sent to it any more.
    void Detach();

    // The effect a target answers for a key state and the effects the
    // source allows, with the accept flag given.
    static DWORD EffectFromKeys(bool accept, DWORD keyState, DWORD allowed);

private:
    friend class plat::ComObjectT<Cy_DropTarget, IDropTarget>;
    ~Cy_DropTarget();

    // The drag's data object as the components see it: the engine's own
    // for a drag started here, the wrapper of the foreign data otherwise.
    Cy_DragDataObject* DragData() const;
    // Whether the canvas's component takes one of the formats the data
    // offers.
    bool Accepts(Cy_Canvas* canvas) const;
    // The canvas under a screen point and the point in client terms.
    Cy_Canvas* CanvasAt(POINTL screen, Cy_Point& client) const;
    void Fill(Cy_Canvas* canvas, POINTL screen, const Cy_Point& client, DWORD keyState);
    // Sends the record with code to the canvas's component when it takes
    // the data; whether it was sent.
    bool Send(Cy_Canvas* canvas, uint32_t code);
    void ReleaseForeign();

    Cy_Window* m_window;
    bool m_accept = false;
    CLIPFORMAT m_acceptedFormat = 0;
    std::vector<CLIPFORMAT> m_formats;
    CY_WINMSG_DRAG_ARG m_record;
    // A drag from elsewhere: its data wrapped for the scripts, and the
    // value the records carry it in.
    Cy_DragDataObjectPtr m_foreign;
    Cy_Variant* m_foreignValue = nullptr;
};

// An engine drag's data as the system's drag loop reads it.
class Cy_DragCarrier final : public plat::ComObjectT<Cy_DragCarrier, IDataObject> {
public:
    static bool Answers(REFIID iid) { return iid == IID_IDataObject; }
    explicit Cy_DragCarrier(Cy_DragDataObject* data) : m_data(data) {}

    Cy_DragDataObject* GetDragData() const { return m_data.Get(); }

    HRESULT GetData(const FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT GetDataHere(const FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT QueryGetData(const FORMATETC* format) override;
    HRESULT GetCanonicalFormatEtc(const FORMATETC* in, FORMATETC* out) override;
    HRESULT SetData(const FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT EnumFormatEtc(DWORD, IEnumFORMATETC** out) override;
    HRESULT DAdvise(const FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT EnumDAdvise(IEnumSTATDATA** out) override;

private:
    friend class plat::ComObjectT<Cy_DragCarrier, IDataObject>;
    ~Cy_DragCarrier() = default;
    Cy_DragDataObjectPtr m_data;
};

// An engine drag's drop source as the system's drag loop asks it.
class Cy_DragSourceAdapter final : public plat::ComObjectT<Cy_DragSourceAdapter, IDropSource> {
public:
    static bool Answers(REFIID iid) { return iid == IID_IDropSource; }
    explicit Cy_DragSourceAdapter(Cy_DropSource* source);

    HRESULT QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
    HRESULT GiveFeedback(DWORD effect) override;

private:
    friend class plat::ComObjectT<Cy_DragSourceAdapter, IDropSource>;
    ~Cy_DragSourceAdapter();
    Cy_DropSource* m_source;
};
