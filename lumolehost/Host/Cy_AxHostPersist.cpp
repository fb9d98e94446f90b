// The host core's persisted control state: the control's saved bytes kept
// in the form definition as "_persistdata" inside the component's Contents
// element (Base64 of a compressed block), loaded into the control when it
// is created and taken from it again at design time.
//
// The state text comes from a form or from script, so it is read strictly:
// a text that is not clean Base64, a block that does not inflate whole, or
// one that would grow past kMaxPersistBytes is refused (-1) and changes
// nothing, so the control keeps its default state and the contents keep
// what they held. The bound is far above any real control's settings and
// well below the memory stream's own 256 MiB limit, so whatever is
// accepted can also be handed to the control and saved back.
#include "lumolehost/Host/Cy_AxHost.h"

#include "lumbase/io/Cy_Compress.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Style/Cy_Contents.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/com/ComStream.h"
#include "platform/com/OleControl.h"
#include "platform/com/OleSite.h"
#include "platform/com/PropertyFrame.h"
#include "platform/window/GlobalMemory.h"

#include <cstring>
#include <vector>

namespace {

// Most bytes a control's saved state may hold, inflated or as saved.
constexpr int kMaxPersistBytes = 16 << 20;
// The compressor's default level (zlib's).
constexpr int32_t kDefaultLevel = -1;
// The state element inside the contents document.
constexpr const char* kStateElement = "_persistdata";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Strict standard Base64: the alphabet, blanks anywhere (a form may wrap
// the text), at most two "=" and only at the end, no lone last digit.
// False for anything else, `out` then untouched.
bool DecodeBase64Strict(const Cy_XString& text, Cy_Buffer& out)
{
    const char* data = text.GetString();
    const int length = text.GetLength();
    int digits = 0, padding = 0;
    for (int i = 0; i < length; ++i) {
        const char c = data[i];
        if (IsBlank(c))
            continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding > 0 || CyBase64DigitValue((unsigned char)c) < 0)
            return false;
        ++digits;
    }
    if (digits == 0 || digits % 4 == 1 || padding > 2 || (padding > 0 && (digits + padding) % 4 != 0))
        return false;
    if (int64_t(digits) * 3 / 4 > kMaxPersistBytes)
        return false;
    Cy_Buffer decoded;
    decoded.DecodeBase64(data, length);
    if (decoded.GetLength() != int(int64_t(digits) * 3 / 4))
        return false;
    out = decoded;
    return true;
}

// A state text into the saved bytes it carries: 0, or -1 when the text is
// no clean Base64, the block does not decode whole, or the bytes would
// pass the bound.
int32_t DecodeStateText(const Cy_XString& text, Cy_Buffer& bytes)
{
    Cy_Buffer block;
    if (!DecodeBase64Strict(text, block))
        return -1;
    Cy_Compress codec;
    codec.SetOutputLimit(uint32_t(kMaxPersistBytes));
    Cy_Buffer decoded;
    if (codec.Decode(block, decoded) != 0 || decoded.GetLength() > kMaxPersistBytes)
        return -1;
    bytes = decoded;
    return 0;
}

// Releases a COM interface pointer when it goes out of scope.
template <class T>
class Held {
public:
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held()
    {
        if (m_p)
            m_p->Release();
    }
    T* operator->() const { return m_p; }
    T* Get() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    void** Out() { return reinterpret_cast<void**>(&m_p); }
    T** Slot() { return &m_p; }

private:
    T* m_p = nullptr;
};

template <class T>
bool Query(Cy_AxCanvas* canvas, REFIID iid, Held<T>& out)
{
    return canvas && SUCCEEDED(canvas->QueryObject(iid, out.Out())) && out;
}

// The whole of a stream, read from its start: false when it cannot be
// read or is larger than the bound.
bool ReadWholeStream(IStream* stream, Cy_Buffer& out)
{
    STATSTG stat {};
    if (FAILED(stream->Stat(&stat, STATFLAG_NONAME)) || stat.cbSize.QuadPart > uint64_t(kMaxPersistBytes))
        return false;
    const ULONG size = ULONG(stat.cbSize.QuadPart);
    std::vector<unsigned char> bytes(size);
    if (FAILED(stream->Seek(LARGE_INTEGER {0}, STREAM_SEEK_SET, nullptr)))
        return false;
    ULONG read = 0;
    if (size > 0 && (FAILED(stream->Read(bytes.data(), size, &read)) || read != size))
        return false;
    out.Set(bytes.data(), int(size));
    return true;
}

// The control's saved state as bytes: 0; 1 when the control has no stream
// persistence (the state is empty); -1 when saving failed or passed the
// bound.
int32_t SaveControlState(Cy_AxCanvas* canvas, Cy_Buffer& out)
{
    Held<IPersistStreamInit> persist;
    if (!Query(canvas, IID_IPersistStreamInit, persist))
        return 1;
    Held<IStream> stream;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Slot())) || !stream)
        return -1;
    if (FAILED(persist->Save(stream.Get(), TRUE)))
        return -1;
    return ReadWholeStream(stream.Get(), out) ? 0 : -1;
}

// The saved bytes as a state text: a marked zlib block (bytes already in a
// compressed form stay as they are), in Base64.
Cy_XString EncodeStateText(const Cy_Buffer& bytes)
{
    Cy_Compress codec;
    Cy_Buffer block;
    if (codec.Encode(bytes, block, kDefaultLevel) != 0)
        return Cy_XString();
    return block.EncodeBase64();
}

// The first child of the root named "_persistdata" in any case, or null.
_xmlNode* StateElementOf(const Cy_XmlDoc* document)
{
    if (!document || !document->IsAvailable())
        return nullptr;
    Cy_XmlNode root(document->GetRootNode());
    return root.IsNull() ? nullptr : root.GetChild(kStateElement, 0);
}

bool HasRootElement(const Cy_XmlDoc* document)
{
    return document && document->IsAvailable() && document->GetRootNode();
}

// The contents text with the state text as the only content of its first
// "_persistdata" (one appended when there is none); false when the text
// holds no document with a root element.
bool ReplaceStateElement(const Cy_XString& contentsText, const Cy_XString& stateText, Cy_XString& out)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    if (!document->LoadXML(contentsText.GetString(), contentsText.GetLength()) || !HasRootElement(document.Get()))
        return false;
    Cy_XmlNode root(document->GetRootNode());
    Cy_XmlNode state(root.GetChild(kStateElement, 0));
    if (state.IsNull())
        state.SetNode(root.AppendChild(kStateElement));
    if (state.IsNull())
        return false;
    state.SetValue(stateText.GetString(), CY_XML_VALUE_TEXT);
    out = "";
    return root.SaveXML_NODECL(out, Cy_XString("utf-8"), 0) != 0;
}

// The document made from nothing around a state text.
Cy_XString StateDocument(const Cy_XString& stateText)
{
    Cy_XString text("<Contents><");
    text += kStateElement;
    text += ">";
    text += stateText;
    text += "</";
    text += kStateElement;
    text += "></Contents>";
    return text;
}

// Puts the contents object back as it was before a refused write.
void RestoreContents(Cy_Contents& contents, const Cy_XString& previous)
{
    if (previous.IsEmpty())
        contents.SetDefault();
    else
        (void)contents.Load(previous);
}

// The state text of the control's saved state, the bytes kept in the
// host's buffer: 0, the text empty when there is nothing to save; -1 (the
// buffer as it was) when the control failed to save or passed the bound.
int32_t TakeStateText(Cy_AxHost& host, Cy_XString& text)
{
    text = "";
    Cy_AxCanvas* canvas = host.AxCanvas();
    if (!canvas || !host.m_bUsePersistData) {
        host.m_bufPersistData = Cy_Buffer();
        return 0;
    }
    Cy_Buffer bytes;
    const int32_t saved = SaveControlState(canvas, bytes);
    if (saved < 0)
        return -1;
    host.m_bufPersistData = bytes;
    if (saved == 0)
        text = EncodeStateText(bytes);
    return 0;
}

}  // namespace

int32_t Cy_AxHost::SetPersistData(const Cy_XString& text)
{
    if (!m_bUsePersistData)
        return PersistDataRefusedCode();
    Cy_XString trimmed(text);
    trimmed.Trim(" \t\r\n");
    if (trimmed.IsEmpty())
        return 0;
    Cy_Buffer bytes;
    if (DecodeStateText(trimmed, bytes) != 0)
        return -1;
    m_bufPersistData = bytes;
    return 0;
}

int32_t Cy_AxHost::SavePersistDataToBuffer()
{
    const Cy_Contents* contents = Owner().contents.Get();
    if (!contents)
        return 0;
    Cy_XmlNode state(StateElementOf(contents->GetDocument()));
    if (state.IsNull())
        return 0;
    Cy_XString text;
    (void)state.GetText(text);
    (void)SetPersistData(text);
    return 0;
}

Cy_XString Cy_AxHost::GetPersistDataText()
{
    Cy_XString text;
    if (TakeStateText(*this, text) != 0)
        m_bufPersistData = Cy_Buffer();
    return text;
}

int32_t Cy_AxHost::LoadPersistData()
{
    Cy_AxCanvas* canvas = AxCanvas();
    if (!canvas || m_bufPersistData.IsEmpty())
        return 0;
    const int size = m_bufPersistData.GetLength();
    Held<IPersistStreamInit> streamInit;
    if (Query(canvas, IID_IPersistStreamInit, streamInit)) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(size));
        if (!block)
            return 0;
        if (void* at = GlobalLock(block)) {
            std::memcpy(at, m_bufPersistData.GetData(), size_t(size));
            (void)GlobalUnlock(block);
        }
        Held<IStream> stream;
        if (FAILED(CreateStreamOnHGlobal(block, TRUE, stream.Slot())) || !stream) {
            (void)GlobalFree(block);
            return 0;
        }
        (void)streamInit->Load(stream.Get());
        return 0;
    }
    Held<IPersistMemory> memory;
    if (Query(canvas, IID_IPersistMemory, memory)) {
        // The control gets a copy: the buffer's storage may be shared.
        std::vector<unsigned char> bytes(m_bufPersistData.GetData(), m_bufPersistData.GetData() + size);
        (void)memory->Load(bytes.data(), ULONG(size));
    }
    return 0;
}

int32_t Cy_AxHost::ShowPropertyPages(void* ownerWindow)
{
    Cy_AxCanvas* canvas = AxCanvas();
    if (!canvas)
        return 0;
    if (!m_bUsePersistData)
        return -1;
    Held<ISpecifyPropertyPages> specify;
    if (!Query(canvas, IID_ISpecifyPropertyPages, specify))
        return 0;
    // The frame edits the control's OLE object; a control with pages but
    // no IOleObject is handed as itself.
    Held<IUnknown> object;
    if (!Query(canvas, IID_IOleObject, object) && !Query(canvas, IID_IUnknown, object))
        return 0;
    CAUUID pages {0, nullptr};
    if (SUCCEEDED(specify->GetPages(&pages)) && pages.cElems > 0 && pages.pElems) {
        const Cy_WString caption(Owner().GetName(), -1);
        IUnknown* objects[] = {object.Get()};
        (void)OleCreatePropertyFrame(static_cast<HWND>(ownerWindow), 0, 0, caption.GetString(), 1, objects,
                                     pages.cElems, pages.pElems, LOCALE_USER_DEFAULT, 0, nullptr);
    }
    CoTaskMemFree(pages.pElems);
    return 0;
}

int32_t Cy_AxHost::HostEditContents(void* ownerWindow, Cy_XString& contents)
{
    // Without a control there is no state to take: what the form holds
    // stays as it is.
    if (!AxCanvas() || !AxCanvas()->GetControlObject())
        return 0;
    if (ShowPropertyPages(ownerWindow) != 0) {
        contents = "";
        return 0;
    }
    // A control that fails to save leaves the state the form holds.
    Cy_XString state;
    if (TakeStateText(*this, state) != 0)
        return 0;
    Cy_Contents* held = Owner().contents.Get();
    if (!held)
        return 0;
    Cy_XString text;
    if (!HasRootElement(held->GetDocument()) || !ReplaceStateElement(held->GetText(), state, text))
        text = StateDocument(state);
    (void)held->Load(text);
    contents = text;
    return 0;
}

int32_t Cy_AxHost::get_contents(Cy_Variant& out) const
{
    if (const Cy_Contents* held = Owner().contents.Get())
        out.Set(held->GetText());
    return 0;
}

int32_t Cy_AxHost::set_contents(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    Cy_Contents* held = Owner().contents.Get();
    if (!held)
        return SetPersistData(text);
    const Cy_XString previous = held->GetText();
    if (text.IsEmpty()) {
        held->SetDefault();
        return SetPersistData(text);
    }
    if (held->Load(text) != 0)
        return SetPersistData(text);
    Cy_XmlNode state(StateElementOf(held->GetDocument()));
    if (!state.IsNull()) {
        // The state comes from the element; a refused one leaves both the
        // contents and the state as they were.
        if (!m_bUsePersistData)
            return PersistDataRefusedCode();
        Cy_XString stateText;
        (void)state.GetText(stateText);
        const int32_t result = SetPersistData(stateText);
        if (result != 0)
            RestoreContents(*held, previous);
        return result;
    }
    // A document without a state element carries no state (its text is
    // no Base64); any other text is the state text itself.
    if (HasRootElement(held->GetDocument()))
        return m_bUsePersistData ? 0 : PersistDataRefusedCode();
    const int32_t result = SetPersistData(text);
    if (result == -1)
        RestoreContents(*held, previous);
    return result;
}
