// The resource items' hand-over of a load's end to the script thread, and
// the dataset stream of the base item: decoded chunk by chunk, cut at the
// last complete record, the rest carried into the next chunk.
#include "lumengine/comm/Cy_ResourceItem.h"

#include "lumengine/comm/Cy_LoadRequestObject.h"
#include "lumengine/comm/Cy_ResourceManager.h"
#include "lumengine/data/Cy_XmlRecordConvert.h"
#include "lumv8base/script/Cy_ScriptEngine.h"

#include <cstring>

namespace lumrt {
namespace {

// The manager's lock for a scope, when there is a manager.
class ManagerHeld {
public:
    // Carries the result of a load to the item's host as a state and a posted message, converting
    // dataset bytes to record text on the way. The typed items store their payload first and then
    // call the base handlers; ends go through Finish, which posts at once, wakes a waiting caller,
    // or posts under the manager's lock. Dataset chunks are decoded, their format is detected
    // once, and whole records go through Deliver while the rest stays in a carry-over. The
    // carry-overs and queued fragments are used under m_itemLock, the request pointer under
    // m_requestLock.
    explicit ManagerHeld(Cy_ResourceManager* manager) : m_manager(manager)
    {
        if (m_manager)
            m_manager->Lock();
    }
    ~ManagerHeld()
    {
        if (m_manager)
            m_manager->Unlock();
    }
    // A copy would unlock the manager a second time.
    ManagerHeld(const ManagerHeld&) = delete;
    ManagerHeld& operator=(const ManagerHeld&) = delete;

private:
    Cy_ResourceManager* m_manager;
};

Cy_XString TextOfUtf8(const uint8_t* bytes, int32_t length)
{
    Cy_XString text;
    if (length > 0)
        (void)text.SetUtf8(reinterpret_cast<const char*>(bytes), length);
    return text;
}

// The stage a stream reached past its last dataset: later bytes are not
// converted.
constexpr int32_t kStageEnded = 3;
// Closes a dataset in the binary conversion; it is also one of the two bytes at which
// CompleteLength cuts SSV.
constexpr char16_t kRecordEnd = 0x1E;

const char16_t* SkipBlanks(const char16_t* pos, const char16_t* end)
{
    while (pos < end && (*pos == u' ' || *pos == u'\t' || *pos == u'\r' || *pos == u'\n'))
        ++pos;
    return pos;
}

// Before a dataset head: passes the end tags of the dataset before it (a
// row list cut after its last row leaves them); true at an end tag that
// begins "</R", the end of the response's root element.
bool PastEndTags(const char16_t*& pos, const char16_t* end)
{
    for (;;) {
        const char16_t* at = SkipBlanks(pos, end);
        // Too little text or no end tag: pos stays where it was, before any blanks, so the head is
        // read from there.
        if (end - at < 3 || at[0] != u'<' || at[1] != u'/')
            return false;
        if (at[2] == u'R')
            return true;
        while (at < end && *at != u'>')
            ++at;
        // An end tag without its '>' is not passed; pos still points in front of it.
        if (at == end)
            return false;
        // With "</Dataset> <Dataset", pos ends right after the first '>', and the next round stops
        // at the second tag because it has no '/'.
        pos = at + 1;
    }
}
}  // namespace

Cy_ResourceItem::Cy_ResourceItem() = default;

Cy_ResourceItem::~Cy_ResourceItem()
{
    // The callback may be dropped on a worker: its handles go back to the
    // script thread rather than being reset here.
    if (!m_receiver.IsEmpty())
        Cy_ScriptEngine::ReleaseOnScriptThread(std::move(m_receiver));
    if (!m_callback.IsEmpty())
        Cy_ScriptEngine::ReleaseOnScriptThread(std::move(m_callback));
}

// Returns a counted reference taken under the lock, so the request stays alive for the caller even
// if ClearRequest runs right after.
Cy_ObjectPtrT<Cy_LoadRequestObject> Cy_ResourceItem::GetRequest()
{
    std::lock_guard<std::mutex> held(m_requestLock);
    return m_request;
}

void Cy_ResourceItem::SetRequest(Cy_LoadRequestObject* request)
{
    std::lock_guard<std::mutex> held(m_requestLock);
    m_request = request;
}

void Cy_ResourceItem::ClearRequest(const Cy_LoadRequestObject* request)
{
    // The reference goes after the lock: it may be the load's last.
    Cy_ObjectPtrT<Cy_LoadRequestObject> dropped;
    {
        std::lock_guard<std::mutex> held(m_requestLock);
        // A null argument clears whatever is held. Otherwise only the named request is cleared, so
        // a load that ends late does not drop the one that replaced it.
        if (!request || m_request.Get() == request)
            dropped = std::move(m_request);
    }
}

// Resets the handles on the spot, so it belongs on the script thread. Afterwards the destructor
// finds them empty and has nothing to hand over.
void Cy_ResourceItem::DisposeScriptHandles()
{
    m_receiver.Reset();
    m_callback.Reset();
}

void Cy_ResourceItem::SetKindAndGlobal(int32_t kind, Cy_LoadHost* global)
{
    m_kind = kind;
    m_global = global;
}

void Cy_ResourceItem::SetScriptCallback(int32_t kind, Cy_LoadHost* global, v8::Local<v8::Object> receiver,
                                        v8::Local<v8::Function> callback, int32_t handleId)
{
    SetKindAndGlobal(kind, global);
    m_handleId = handleId;
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    // Without an isolate the kind, host and handle id are already set, but no callback is kept.
    if (!isolate)
        return;
    if (!receiver.IsEmpty())
        m_receiver.Reset(isolate, receiver);
    if (!callback.IsEmpty())
        m_callback.Reset(isolate, callback);
}

// Replays the end of an already loaded item on this one. The null request makes Finish set the
// state and post directly, and the empty buffer tells the OnComplete overrides to keep what
// CopyFrom took over. A source in any other state posts nothing here. The source must not be null,
// since its state is read after the copy.
int Cy_ResourceItem::Attach(Cy_ResourceItem* source)
{
    (void)CopyFrom(source);
    if (source->m_state == 1)
        (void)OnComplete(nullptr, Cy_Buffer());
    else if (source->m_state == -1)
        (void)OnError(nullptr, -1, Cy_XString());
    return 0;
}

int Cy_ResourceItem::Post(uint32_t code, int32_t value)
{
    // Without a host window no message goes out and the result is 0; a state the caller has set
    // before stays set.
    if (!m_global || !m_global->HasPlatformWindow())
        return 0;
    return m_global->PostLoadMessage(code, value, this);
}

int Cy_ResourceItem::Finish(Cy_LoadCarrier* request, int32_t state, uint32_t code, int32_t value,
                            const Cy_Buffer& data, bool ok, const Cy_XString* error)
{
    // The error's code and text go with the end that counts: the script
    // thread reads them once the end is posted, and a later end of a
    // cancelled load (its worker's own cancel) leaves them alone.
    const auto keepError = [&] {
        if (error) {
            m_errorCode = value;
            m_errorMessage = *error;
        }
    };
    Cy_ResourceManager* manager = request ? request->GetCarrierManager() : nullptr;
    // No request or no manager, as in a replay from Attach: there is no lock to take, and the end
    // is recorded and posted at once.
    if (!manager) {
        keepError();
        m_state = state;
        return Post(code, value);
    }
    // For a synchronous load neither m_state nor a message is set here; only the error, if there
    // is one, is kept before the caller is woken, so that it can read it.
    if (!request->IsAsync()) {
        // The waiting caller delivers the result itself.
        keepError();
        request->SignalCompletion();
        return 0;
    }
    ManagerHeld held(manager);
    // A cancelled item stays cancelled. Test and store happen under one hold of the manager's
    // lock, so when a cancel and a completion race, the completion is dropped if the cancel came
    // first, and a second cancel posts nothing.
    if (m_state == -9)
        return 0;
    keepError();
    // The state is written before the message is posted, so whoever handles the message sees the
    // new value.
    m_state = state;
    if (m_global)
        (void)m_global->ReportToBootstrap(request->GetCarrierName(), data, ok);
    return Post(code, value);
}

int Cy_ResourceItem::OnComplete(Cy_LoadCarrier* request, const Cy_Buffer& data)
{
    return Finish(request, 1, kLoadCompleteMessage, 0, data, true);
}

int Cy_ResourceItem::OnError(Cy_LoadCarrier* request, int32_t code, const Cy_XString& message)
{
    return Finish(request, -1, kLoadFailedMessage, code, Cy_Buffer(), false, &message);
}

int Cy_ResourceItem::OnCancel(Cy_LoadCarrier* request, int32_t code, const Cy_XString& message)
{
    return Finish(request, -9, kLoadCancelledMessage, code, Cy_Buffer(), false, &message);
}

int Cy_ResourceItem::OnPartialData(Cy_LoadCarrier* request, const Cy_Buffer&)
{
    Cy_ResourceManager* manager = request ? request->GetCarrierManager() : nullptr;
    ManagerHeld held(manager);
    // A chunk that arrives after a cancel must not turn the state back from -9 to 4.
    if (manager && m_state == -9)
        return 0;
    m_state = 4;
    return Post(kLoadPartialMessage, 0);
}

// --- the base item: text and datasets ------------------------------------

int Cy_BaseResourceItem::CopyFrom(Cy_ResourceItem* source)
{
    if (!source)
        return -1;
    m_kind = source->m_kind;
    // Only a source of this class family has text to take; for another one just the kind is
    // copied, and the result is still 0.
    if (auto* base = dynamic_cast<Cy_BaseResourceItem*>(source))
        m_text = base->m_text;
    return 0;
}

// Decides the format from the first bytes and also changes the data: leading blanks, a byte order
// mark and the blanks behind it are removed. For example, CR LF, EF BB BF, "<?xml" gives start 2,
// then 5 after the mark; five bytes are deleted and "<?" is recognised as XML.
int32_t Cy_BaseResourceItem::DetectFormat(Cy_Buffer& data)
{
    const uint8_t* bytes = data.GetData();
    const int32_t length = data.GetLength();
    auto blanks = [&](int32_t at) {
        while (at < length && (bytes[at] == '\t' || bytes[at] == '\n' || bytes[at] == '\r' || bytes[at] == ' '))
            ++at;
        return at;
    };
    int32_t start = blanks(0);
    const int32_t left = length - start;
    int32_t mark = 0;
    if (left >= 2 && ((bytes[start] == 0xFE && bytes[start + 1] == 0xFF) ||
                      (bytes[start] == 0xFF && bytes[start + 1] == 0xFE)))
        mark = 2;
    else if (left >= 3 && bytes[start] == 0xEF && bytes[start + 1] == 0xBB && bytes[start + 2] == 0xBF)
        mark = 3;
    // A mark with nothing behind it is left in place.
    if (mark && left > mark)
        start = blanks(start + mark);
    if (start > 0)
        (void)data.Delete(0, start);
    // Pointer and length are read again because the deletion may have changed both.
    bytes = data.GetData();
    const int32_t n = data.GetLength();
    if (n == 0)
        return kFormatText;
    if (n >= 2) {
        // Built high byte first, so the bytes FE 10 give 0xFE10 on any host byte order.
        const uint32_t word = uint32_t(bytes[0]) << 8 | bytes[1];
        if (word == 0xFE10 || word == 0xFE01)
            return kFormatBinary;
        if (word == 0xFE21)
            return kFormatBinaryOther;
        if (bytes[0] == '<' && bytes[1] == '?')
            return kFormatXml;
    }
    auto letters = [&](const char* word) {
        if (n < 3)
            return false;
        for (int i = 0; i < 3; ++i) {
            // Setting bit 0x20 folds ASCII case, so "csv" and "CSV" both match.
            if ((bytes[i] | 0x20) != (word[i] | 0x20))
                return false;
        }
        return true;
    };
    if (letters("CSV"))
        return kFormatCsv;
    if (letters("SSV"))
        return kFormatSsv;
    return kFormatText;
}

// Gives the number of bytes up to and including the last record end, 0 when there is none. The cut
// always falls behind an ASCII byte, which in UTF-8 is never part of a longer character, so the
// part before it can be converted without splitting one.
int32_t Cy_BaseResourceItem::CompleteLength(int32_t format, const uint8_t* bytes, int32_t length)
{
    if (format == kFormatXml) {
        // The end of the last whole record: an end tag of the elements
        // that close one, or an empty parameter list.
        static const char* const kEnds[] = {"</Row>", "</Rows>", "</Dataset>", "</ColumnInfo>", "</Parameters>",
                                            "<Parameters/>"};
        // Searches backwards from each '>'. In "<Row>a</Row><Row>b" (18 bytes) the '>' at 16
        // closes a start tag and matches nothing; the one at 11 ends "</Row>", so the result is
        // 12.
        for (int32_t i = length - 1; i >= 0; --i) {
            if (bytes[i] != '>')
                continue;
            for (const char* end : kEnds) {
                const int32_t n = int32_t(std::strlen(end));
                if (i + 1 >= n && std::memcmp(bytes + i + 1 - n, end, size_t(n)) == 0)
                    return i + 1;
            }
        }
        return 0;
    }
    for (int32_t i = length - 1; i >= 0; --i) {
        const uint8_t c = bytes[i];
        // SSV ends at 0x1E or 0x1F, every other format reaching this loop at a line feed: "ab\ncd"
        // gives 3, leaving "cd".
        if (format == kFormatSsv ? (c == 0x1E || c == 0x1F) : c == '\n')
            return i + 1;
    }
    return 0;
}

Cy_Buffer Cy_BaseResourceItem::CutComplete(const Cy_Buffer& bytes)
{
    // The carried bytes go in front, so a record or an end tag split between two chunks is whole
    // again before the search. With no record end the cut is 0: everything is carried and the
    // result is empty.
    Cy_Buffer joined = m_carryOver;
    (void)joined.Append(bytes.GetData(), bytes.GetLength());
    const int32_t cut = CompleteLength(m_streamFormat, joined.GetData(), joined.GetLength());
    m_carryOver = Cy_Buffer(joined.GetData() + cut, joined.GetLength() - cut);
    return Cy_Buffer(joined.GetData(), cut);
}

// Hands out the queued fragments oldest first; when none is left, out is not touched.
bool Cy_BaseResourceItem::TakeFragment(Cy_XString& out)
{
    std::lock_guard<std::recursive_mutex> held(m_itemLock);
    if (m_fragments.empty())
        return false;
    out = std::move(m_fragments.front());
    m_fragments.pop_front();
    return true;
}

// Stages: 0 stream header, 1 dataset head, 2 rows, 3 ended. Stage and carry-over persist between
// calls, so each chunk continues where the last one stopped. The caller holds m_itemLock.
void Cy_BaseResourceItem::ConvertBinary(const Cy_Buffer& bytes, Cy_SsvTextSink& out)
{
    Cy_Buffer joined = m_carryOver;
    (void)joined.Append(bytes.GetData(), bytes.GetLength());
    const uint8_t* pos = joined.GetData();
    const uint8_t* const end = pos + joined.GetLength();
    while (m_streamStage != kStageEnded && pos < end && !out.Failed()) {
        if (m_streamStage == 0) {
            // Any result but 1 leaves the stage at 0, and the header is tried again with the next
            // chunk.
            if (CyBinStreamHeaderToSSV(pos, end, out) != 1)
                break;
            m_streamStage = 1;
        } else if (m_streamStage == 1) {
            // A zero byte where a dataset head would start marks the end of the stream.
            if (*pos == 0) {
                m_streamStage = kStageEnded;
                break;
            }
            const int head = CyBinDatasetHeaderToSSV(pos, end, out);
            if (head == 0)
                break;
            // A block that is no dataset, or a malformed head, ends the
            // stream where it stands.
            m_streamStage = head == 1 ? 2 : kStageEnded;
        } else {
            // The converter reports in resume where to go on when the rows are cut short; pos is
            // set to it, so finished rows are not converted twice and the partial one is carried
            // over.
            const uint8_t* resume = pos;
            const int rows = CyBinDatasetRowsToSSV(pos, resume, end, out);
            if (rows == 1) {
                out.Put(kRecordEnd);
                // Back to 1, since another dataset head or the closing zero byte may follow.
                m_streamStage = 1;
                continue;
            }
            pos = resume;
            if (rows < 0)
                m_streamStage = kStageEnded;
            break;
        }
    }
    m_carryOver = m_streamStage == kStageEnded ? Cy_Buffer() : Cy_Buffer(pos, int32_t(end - pos));
}

void Cy_BaseResourceItem::ConvertXml(const Cy_Buffer& bytes, Cy_SsvTextSink& out)
{
    // Two remainders are in play: CutComplete keeps the raw bytes after the last record end, and
    // m_xmlCarryOver keeps decoded text the converters have not used yet. The text is older, so it
    // goes in front.
    const Cy_Buffer complete = CutComplete(bytes);
    Cy_XString text = std::move(m_xmlCarryOver);
    // Emptied here because it is set again only if text remains at the end; an old value would be
    // converted twice.
    m_xmlCarryOver = Cy_XString();
    if (!complete.IsEmpty())
        (void)text.ConcatInPlace(TextOfUtf8(complete.GetData(), complete.GetLength()));
    const char16_t* pos = text.GetString();
    const char16_t* const end = pos + text.GetLength();
    while (m_streamStage != kStageEnded && pos < end && !out.Failed()) {
        // Blanks alone wait for the next chunk.
        if (SkipBlanks(pos, end) == end)
            break;
        int step = 0;
        if (m_streamStage == 0) {
            step = CyXmlParametersToRecords(pos, end, out);
        } else if (m_streamStage == 1) {
            if (PastEndTags(pos, end)) {
                m_streamStage = kStageEnded;
                break;
            }
            if (SkipBlanks(pos, end) == end)
                break;
            step = CyXmlDatasetHeadToRecords(pos, end, out);
        } else {
            const char16_t* resume = pos;
            step = CyXmlDatasetRowsToRecords(pos, resume, end, out);
            if (step != 1)
                pos = resume;
        }
        if (step == 1) {
            // Parameters lead to a head (0 to 1), a head to its rows (1 to 2), and finished rows
            // to the next head (2 to 1).
            m_streamStage = m_streamStage == 2 ? 1 : m_streamStage + 1;
            continue;
        }
        // Rows cut short wait for more text (they resume after the last
        // whole row); a malformed parameter or head ends the conversion.
        if (step < 0 || m_streamStage != 2)
            m_streamStage = kStageEnded;
        break;
    }
    if (m_streamStage != kStageEnded && pos < end)
        (void)m_xmlCarryOver.Set(pos, int32_t(end - pos));
}

int Cy_BaseResourceItem::Deliver(Cy_LoadCarrier* request, const Cy_Buffer& data, Cy_XString&& text, bool final)
{
    if (final) {
        // Only the text converted by this last call goes into m_text; earlier parts are in the
        // fragment queue.
        m_text = std::move(text);
        // The qualified name is needed: a plain OnComplete would dispatch to the override that
        // called Deliver and convert the data again.
        return Cy_ResourceItem::OnComplete(request, data);
    }
    {
        // The fragment is queued before the message is posted, so the receiver finds it. The lock
        // is released first, so it is not held while the base handler takes the manager's lock.
        std::lock_guard<std::recursive_mutex> held(m_itemLock);
        m_fragments.push_back(std::move(text));
    }
    if (request)
        request->ClearResponseItems();
    return Cy_ResourceItem::OnPartialData(request, data);
}

int Cy_BaseResourceItem::OnPartialData(Cy_LoadCarrier* request, const Cy_Buffer& data)
{
    // Only datasets are converted while they load; for other kinds, told apart by the low byte of
    // m_kind, the chunk is ignored and OnComplete converts the data it is given.
    if (data.IsEmpty() || (m_kind & 0xFF) != kResourceDataset)
        return 0;
    Cy_Buffer decoded;
    // An unknown format marks the first chunk: the decoder is set up and the format chosen once,
    // for all later chunks.
    if (m_streamFormat == kFormatUnknown) {
        m_decoder.reset(new (std::nothrow) Cy_Compress);
        if (!m_decoder)
            return -1;
        m_decoder->DecodeInit();
        if (m_decoder->DecodeData(data.GetData(), data.GetLength(), decoded) < 0)
            return -1;
        m_streamFormat = DetectFormat(decoded);
    } else if (!m_decoder || m_decoder->DecodeData(data.GetData(), data.GetLength(), decoded) < 0) {
        return -1;
    }
    Cy_XString text;
    {
        std::lock_guard<std::recursive_mutex> held(m_itemLock);
        if (m_streamFormat == kFormatBinary || m_streamFormat == kFormatXml) {
            Cy_SsvTextSink out;
            if (m_streamFormat == kFormatBinary)
                ConvertBinary(decoded, out);
            else
                ConvertXml(decoded, out);
            if (out.GetLength() == 0)
                return m_streamFormat == kFormatBinary ? -1 : 0;
            if (out.Take(text) < 0)
                return -1;
        } else {
            const Cy_Buffer complete = CutComplete(decoded);
            // No whole record yet: the bytes wait in the carry-over and nothing is posted.
            if (complete.IsEmpty())
                return 0;
            text = TextOfUtf8(complete.GetData(), complete.GetLength());
        }
    }
    return Deliver(request, data, std::move(text), false);
}

int Cy_BaseResourceItem::OnComplete(Cy_LoadCarrier* request, const Cy_Buffer& data)
{
    // A replay from Attach comes with no bytes and ends here, which keeps the text CopyFrom took
    // over.
    if (data.IsEmpty())
        return Cy_ResourceItem::OnComplete(request, data);
    if ((m_kind & 0xFF) != kResourceDataset) {
        m_text = TextOfUtf8(data.GetData(), data.GetLength());
        return Cy_ResourceItem::OnComplete(request, data);
    }
    Cy_Buffer decoded;
    // A decoder exists only if chunks came before. The last bytes must then run through the same
    // one, as its state continues from those chunks; otherwise the data is a whole response,
    // decoded, adapted and examined in one go.
    if (m_decoder) {
        (void)m_decoder->DecodeData(data.GetData(), data.GetLength(), decoded);
        m_decoder.reset();
    } else {
        Cy_Compress whole;
        (void)whole.Decode(data, decoded);
        if (request)
            request->ApplyProtocolAdaptor(decoded);
        m_streamFormat = DetectFormat(decoded);
    }
    Cy_XString text;
    {
        std::lock_guard<std::recursive_mutex> held(m_itemLock);
        if (m_streamFormat == kFormatBinary || m_streamFormat == kFormatXml) {
            Cy_SsvTextSink out;
            if (m_streamFormat == kFormatBinary)
                ConvertBinary(decoded, out);
            else
                ConvertXml(decoded, out);
            (void)out.Take(text);
        } else {
            // The bytes after the last record end are not delivered.
            const Cy_Buffer complete = CutComplete(decoded);
            text = TextOfUtf8(complete.GetData(), complete.GetLength());
        }
        // Nothing left over from this load may be put in front of data converted later.
        m_carryOver.Empty();
        m_xmlCarryOver = Cy_XString();
    }
    return Deliver(request, data, std::move(text), true);
}

// --- buffers and rendered bitmaps ------------------------------------------

Cy_BufferResourceItem::Cy_BufferResourceItem() : m_object(new Cy_BufferedObject) {}

int Cy_BufferResourceItem::CopyFrom(Cy_ResourceItem* source)
{
    auto* buffer = dynamic_cast<Cy_BufferResourceItem*>(source);
    // A refused source leaves this item as it was.
    if (!buffer || (source->m_kind & 0xFF) != kResourceBuffer)
        return -1;
    m_kind = kResourceBuffer;
    // The object is shared, not duplicated: a change to its buffer shows in both items.
    m_object = buffer->m_object;
    return 0;
}

int Cy_BufferResourceItem::OnComplete(Cy_LoadCarrier* request, const Cy_Buffer& data)
{
    // A replayed end (Attach: no request, no bytes) keeps the buffer it
    // shares with the loaded item instead of emptying it for both.
    if (m_object && (request || !data.IsEmpty())) {
        m_object->SetName(m_key);
        m_object->m_buffer = data;
    }
    // Called last, so the name and bytes are in place when the message is posted.
    return Cy_ResourceItem::OnComplete(request, data);
}

Cy_ImageResourceItem::Cy_ImageResourceItem() : m_object(new Cy_ImageObject) {}

int Cy_ImageResourceItem::CopyFrom(Cy_ResourceItem* source)
{
    auto* image = dynamic_cast<Cy_ImageResourceItem*>(source);
    if (!image || (source->m_kind & 0xFF) != kResourceImage)
        return -1;
    m_kind = kResourceImage;
    m_object = image->m_object;
    return 0;
}

int Cy_ImageResourceItem::OnComplete(Cy_LoadCarrier* request, const Cy_Buffer& data)
{
    // As for buffers: a replayed end keeps the image it shares.
    if (m_object && (request || !data.IsEmpty())) {
        m_object->SetName(m_key);
        (void)m_object->LoadFromBytes(data);
    }
    return Cy_ResourceItem::OnComplete(request, data);
}

// The object owns its image; several items may share the object, so the image lives as long as the
// object does.
Cy_RawImageObject::~Cy_RawImageObject() { delete m_image; }

Cy_RawImageResourceItem::Cy_RawImageResourceItem() : m_object(new Cy_RawImageObject) {}

int Cy_RawImageResourceItem::CopyFrom(Cy_ResourceItem* source)
{
    auto* raw = dynamic_cast<Cy_RawImageResourceItem*>(source);
    // Raw and ordinary image items use the same kind, so the kind test alone could not tell them
    // apart; the cast does.
    if (!raw || (source->m_kind & 0xFF) != kResourceImage)
        return -1;
    m_kind = kResourceImage;
    m_object = raw->m_object;
    return 0;
}

int Cy_RawImageResourceItem::OnComplete(Cy_LoadCarrier* request, const Cy_Buffer& data)
{
    // Only the name is set, also on a replay; the bytes are not decoded or kept here but just
    // passed on to the base handler.
    if (m_object)
        m_object->SetName(m_key);
    return Cy_ResourceItem::OnComplete(request, data);
}

}  // namespace lumrt
