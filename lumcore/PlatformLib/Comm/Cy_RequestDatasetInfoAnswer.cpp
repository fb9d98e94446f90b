// The answer side of a transaction or dataset URL load: reading the
// received bytes into response parameters and datasets, finding where each
// dataset goes, and the steps that move the result into the form and call
// the script back.
#include "lumcore/PlatformLib/Comm/Cy_RequestDatasetInfo.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/AppServices/Cy_HttpSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/Comm/Cy_TransactionHandlers.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdata/Cy_DatasetArray.h"
#include "lumdata/Data/Cy_BINIterator.h"
#include "lumdata/Data/Cy_CSVIterator.h"
#include "lumdata/Data/Cy_DataStream.h"
#include "lumdata/Data/Cy_SSVIterator.h"

#include <string>
#include <strings.h>

namespace {

// What an answer may overwrite: a value, never an object (a dataset, a
// component, a function) that a script or the form relies on.
bool IsPlainValue(const Cy_Variant& value)
{
    switch (value.Deref().GetTag()) {
    case CY_VT_OBJECT:
    case CY_VT_ARRAY:
    case CY_VT_OBJPROP:
    case CY_VT_OBJMETHOD:
        return false;
    default:
        return true;
    }
}

constexpr const char* kStreamNull = "Stream Data is null!";
constexpr const char* kBadFormat = "invalid lumetra platform communication format";

bool SameId(const Cy_XString& a, const Cy_XString& b, bool ignoreCase)
{
    const char* x = a.GetString() ? a.GetString() : "";
    const char* y = b.GetString() ? b.GetString() : "";
    return ignoreCase ? strcasecmp(x, y) == 0 : std::strcmp(x, y) == 0;
}

Cy_NormalDataset* AsNormal(Cy_Dataset* dataset)
{
    return dataset && dataset->IsInstanceOf(Cy_NormalDataset::_TypeCode()) ? static_cast<Cy_NormalDataset*>(dataset)
                                                                           : nullptr;
}

// An output item "client=server": false unless it splits in two.
bool SplitOutputItem(const Cy_XString& item, Cy_XString& clientId, Cy_XString& serverId)
{
    Cy_XStrArray parts;
    if (parts.Parse(item.GetString(), item.GetLength(), "=", 0, 0, 0, 0, 1, 0) != 2)
        return false;
    clientId = parts.GetAt(0);
    serverId = parts.GetAt(1);
    return true;
}

// Moves a response dataset into a client dataset.
void MergeIntoDataset(Cy_NormalDataset* client, Cy_NormalDataset* response)
{
    if (!client->GetLoadStatus())
        client->StartLoad();
    if (client->GetUseClientLayout()) {
        client->ClearData(0);
        client->AppendRaw(response);
    } else {
        client->AssignRaw(response);
    }
    client->ProgressLoad(nullptr);
}

}  // namespace

void Cy_RequestDatasetInfo::SetParseError(Cy_VariableArray& parameters, const char* message)
{
    (void)parameters.Set("ErrorCode", Cy_Variant(int32_t(-1)));
    (void)parameters.Set("ErrorMsg", Cy_Variant(Cy_XString(message)));
}

void Cy_RequestDatasetInfo::FailAnswer(Cy_VariableArray& parameters, const char* message)
{
    m_answerFailed = 1;
    m_readStopped = 1;
    SetParseError(parameters, message);
}

int32_t Cy_RequestDatasetInfo::GetDataKind() const
{
    return m_stream ? m_stream->dataKind : CY_DSKIND_UNKNOWN;
}

bool Cy_RequestDatasetInfo::MakeReader(Cy_VariableArray& parameters, Cy_DatasetArray& datasets)
{
    if (m_handler)
        return true;
    switch (m_stream->dataKind) {
    case CY_DSKIND_XML: {
        auto handler = std::make_unique<Cy_TransactionXMLHandler>(this, &parameters, &datasets);
        m_xmlReader = std::make_unique<Cy_SAXIterator>(handler.get());
        m_handler = std::move(handler);
        return true;
    }
    case CY_DSKIND_BIN: {
        auto handler = std::make_unique<Cy_TransactionBINHandler>(this, &parameters, &datasets);
        m_dataReader = std::make_unique<Cy_BINIterator>(handler.get());
        m_handler = std::move(handler);
        return true;
    }
    case CY_DSKIND_CSV: {
        auto handler = std::make_unique<Cy_TransactionCSVHandler>(this, &parameters, &datasets);
        m_dataReader = std::make_unique<Cy_CSVIterator>(handler.get());
        m_handler = std::move(handler);
        return true;
    }
    case CY_DSKIND_SSV: {
        auto handler = std::make_unique<Cy_TransactionSSVHandler>(this, &parameters, &datasets);
        m_dataReader = std::make_unique<Cy_SSVIterator>(handler.get());
        m_handler = std::move(handler);
        return true;
    }
    default:
        return false;
    }
}

void Cy_RequestDatasetInfo::Drain(bool moreToCome)
{
    // Read while the reader takes something: what it leaves waits for more.
    // An XML answer whose structure broke is read no further: the reader
    // stopped inside the data it was given, and given it again with the
    // next chunk it would report its start a second time.
    // The same holds for a reader that answered an error.
    // The XML scanner takes a '<' whose name the chunk cuts for text, and
    // reports a text run the chunk cuts as if it were whole; while more may
    // follow it is asked to leave both for the next chunk.
    auto* xml = m_xmlReader ? static_cast<Cy_TransactionXMLHandler*>(m_handler.get()) : nullptr;
    while (!m_readStopped && m_stream->GetDataSize() > 0) {
        const char* data = m_stream->GetData();
        const int size = m_stream->GetDataSize();
        int incomplete = 0;
        const int consumed = !m_xmlReader ? m_dataReader->Parse(data, size)
                             : moreToCome ? m_xmlReader->Parse2(data, size, incomplete)
                                          : m_xmlReader->Parse(data, size);
        if (consumed < 0 || (xml && xml->Failed()))
            m_readStopped = 1;
        if (consumed <= 0)
            break;
        m_stream->CutData(consumed);
    }
}

void Cy_RequestDatasetInfo::DrainLastRecord()
{
    // The text readers wait for a record's end; a body may stop without
    // one after its last line or record, which is complete all the same.
    const int32_t kind = m_stream->dataKind;
    if (m_readStopped || !m_dataReader || (kind != CY_DSKIND_CSV && kind != CY_DSKIND_SSV) ||
        m_stream->GetDataSize() <= 0)
        return;
    // A CR ends a CSV line in every state, where an LF may not.
    std::string last(m_stream->GetData(), size_t(m_stream->GetDataSize()));
    last += kind == CY_DSKIND_CSV ? "\r\n" : "\x1e";
    const int consumed = m_dataReader->Parse(last.data(), int(last.size()));
    if (consumed > 0)
        m_stream->CutData(consumed);
}

int32_t Cy_RequestDatasetInfo::Feed(const Cy_Buffer& bytes, Cy_VariableArray& parameters, Cy_DatasetArray& datasets,
                                    bool share)
{
    // A failed answer stays failed: later chunks are not read.
    if (m_answerFailed)
        return -1;
    if (!m_stream)
        m_stream = std::make_unique<Cy_DataStream>();
    // A part is copied into the stream rather than shared: taking over the
    // block posted from the loading thread measured slower per transaction
    // than the copy. The whole body of the synchronous road is shared.
    const int flag = m_received ? 1 : 0;
    const int appended = share ? m_stream->AppendRawdata(bytes, flag)
                               : m_stream->AppendRawdata(bytes.GetData(), bytes.GetLength(), flag);
    if (bytes.GetLength() > 0)
        m_received = 1;
    if (appended < 0) {
        FailAnswer(parameters, kStreamNull);
        return -1;
    }
    const int32_t kind = m_stream->dataKind;
    if (kind == CY_DSKIND_BINOTHER)
        return 0;
    if (!m_stream->IsText() && kind != CY_DSKIND_BIN) {
        if (appended > 0 && m_received) {
            FailAnswer(parameters, kBadFormat);
            return -1;
        }
        return 0;
    }
    if (m_stream->GetDataSize() <= 0 || !MakeReader(parameters, datasets))
        return 0;
    Drain(true);
    return 0;
}

int32_t Cy_RequestDatasetInfo::ParseChunk(const Cy_Buffer& bytes, Cy_VariableArray& parameters,
                                          Cy_DatasetArray& datasets)
{
    m_answerParameters = &parameters;
    m_answerDatasets = &datasets;
    return Feed(bytes, parameters, datasets, false);
}

void Cy_RequestDatasetInfo::EndOfInput()
{
    if (!m_stream)
        return;
    // What waited for a unit's end is read now, by the same reader that
    // read the chunks before; after a failure nothing more is read, but
    // what was read before it is finished.
    if (!m_answerFailed)
        (void)m_stream->EndRawdata();
    // A body too short to be recognised before its end fails here as it
    // fails read whole.
    const int32_t kind = m_stream->dataKind;
    if (!m_answerFailed && m_received && m_answerParameters &&
        (kind == CY_DSKIND_UNKNOWN || kind == CY_DSKIND_BINARY)) {
        FailAnswer(*m_answerParameters, kBadFormat);
        return;
    }
    if (!m_handler && m_stream->GetDataSize() > 0 && m_answerParameters && m_answerDatasets &&
        (m_stream->IsText() || m_stream->dataKind == CY_DSKIND_BIN))
        (void)MakeReader(*m_answerParameters, *m_answerDatasets);
    if (m_handler) {
        Drain(false);
        DrainLastRecord();
    }
    if (m_dataReader)
        (void)m_dataReader->LoadCompleted();
}

// The end goes through the same reader as the parts, so that one answer
// gives the same values and datasets whether it came in parts or whole.
int32_t Cy_RequestDatasetInfo::ParseEnd(const Cy_Buffer& last, Cy_VariableArray& parameters,
                                        Cy_DatasetArray& datasets, bool shareLast)
{
    m_answerParameters = &parameters;
    m_answerDatasets = &datasets;
    if (!last.IsEmpty())
        (void)Feed(last, parameters, datasets, shareLast);
    if (!m_received && !m_answerFailed)
        FailAnswer(parameters, kBadFormat);
    EndOfInput();
    return m_answerFailed ? -1 : 0;
}

// --- where datasets go ------------------------------------------------------------------

Cy_NormalDataset* Cy_RequestDatasetInfo::ClientDatasetOfOutput(const Cy_XString& serverId, bool ignoreCase) const
{
    for (int i = 0; i < m_outputItems.GetCount(); ++i) {
        Cy_XString clientId, itemServerId;
        if (!SplitOutputItem(m_outputItems.GetAt(i), clientId, itemServerId))
            continue;
        if (SameId(itemServerId, serverId, ignoreCase))
            return AsNormal(LookupClientDataset(clientId));
    }
    return nullptr;
}

Cy_NormalDataset* Cy_RequestDatasetInfo::FindTargetDataset(const Cy_XString& responseId,
                                                           const Cy_DatasetArray& datasets)
{
    if (m_isTransaction)
        return ClientDatasetOfOutput(responseId, true);
    const bool wanted = m_responseDatasetId.IsEmpty()
                            ? SameId(responseId, Cy_XString("output"), true) || datasets.GetCount() == 0
                            : SameId(responseId, m_responseDatasetId, true);
    if (!wanted)
        return nullptr;
    if (!m_targetDataset)
        m_targetDataset = new Cy_NormalDataset;
    return GetTargetDataset();
}

// --- the finishing steps ------------------------------------------------------------------

void Cy_RequestDatasetInfo::ApplyResponseVariables(const Cy_VariableArray& parameters)
{
    Cy_HttpSettings* http = Cy_HttpSettingsOf(m_global);
    Cy_GlobalVariableContext* context = http ? http->GetGlobalVariableContext() : nullptr;
    for (int i = 0; i < parameters.GetCount(); ++i) {
        const Cy_Variable* parameter = parameters.GetAt(i);
        if (!parameter)
            continue;
        // A name the form knows is the form's, whatever it holds: a server
        // never reaches past a form's dataset or function to a global of
        // the same name.
        if (m_form) {
            Cy_Variant present;
            if (m_form->GetVariable(parameter->name, present, 0) == 0) {
                if (IsPlainValue(present))
                    (void)m_form->SetVariable(parameter->name, parameter->value);
                continue;
            }
        }
        Cy_Variant present;
        if (context && context->CopyVariableValue(parameter->name, present) == 0 && IsPlainValue(present))
            (void)context->SetVariable(parameter->name, parameter->value);
    }
}

bool Cy_RequestDatasetInfo::ReadResult(const Cy_VariableArray& parameters, int32_t noCode, int32_t& code,
                                       Cy_XString& message)
{
    const Cy_Variable* given = parameters.Lookup("ErrorCode");
    code = given ? given->value.Deref().ToInt32() : noCode;
    const Cy_Variable* text = parameters.Lookup("ErrorMsg");
    message = text && !text->value.IsEmptyOrNull() ? text->value.Deref().ToString() : Cy_XString();
    return given != nullptr;
}

void Cy_RequestDatasetInfo::SetResult(int32_t code, const Cy_XString& message)
{
    m_errorCode = code;
    m_errorMessage = message.IsEmpty() ? Cy_XString(code == 0 ? "SUCCESS" : "FAILED") : message;
}

void Cy_RequestDatasetInfo::ApplyInputChanges()
{
    if (!m_isTransaction)
        return;
    for (int i = 0; i < m_inputItems.GetCount(); ++i) {
        Cy_XString serverId, clientId;
        if (!SplitDatasetPair(m_inputItems.GetAt(i), serverId, clientId))
            continue;
        if (Cy_NormalDataset* client = AsNormal(LookupClientDataset(clientId)))
            client->ApplyChange();
    }
}

// An answer's dataset names its destination ignoring letter case, whether
// it arrives in chunks or is copied whole at the end: the same answer must
// fill the same datasets on both roads.
int32_t Cy_RequestDatasetInfo::CopyResponseDatasets(const Cy_DatasetArray& datasets)
{
    if (!m_isTransaction) {
        const Cy_XString id = m_responseDatasetId.IsEmpty() ? Cy_XString("output") : m_responseDatasetId;
        Cy_NormalDataset* response = nullptr;
        for (int i = 0; i < datasets.GetCount() && !response; ++i) {
            const char* name = datasets.GetNameAt(i);
            if (SameId(Cy_XString(name ? name : ""), id, true))
                response = AsNormal(datasets.GetDataset(i));
        }
        if (!response)
            return -1;
        if (!m_targetDataset)
            m_targetDataset = new Cy_NormalDataset;
        MergeIntoDataset(GetTargetDataset(), response);
        return 0;
    }
    for (int i = 0; i < datasets.GetCount(); ++i) {
        Cy_NormalDataset* response = AsNormal(datasets.GetDataset(i));
        const char* name = datasets.GetNameAt(i);
        Cy_NormalDataset* client = response ? ClientDatasetOfOutput(Cy_XString(name ? name : ""), true) : nullptr;
        if (client && client != response)
            MergeIntoDataset(client, response);
    }
    return 0;
}

void Cy_RequestDatasetInfo::EndLoadDatasets()
{
    if (!m_isTransaction) {
        if (Cy_NormalDataset* target = GetTargetDataset())
            target->EndLoad(0, m_errorCode, m_errorMessage);
        return;
    }
    for (int i = 0; i < m_outputItems.GetCount(); ++i) {
        Cy_XString clientId, serverId;
        if (!SplitOutputItem(m_outputItems.GetAt(i), clientId, serverId))
            continue;
        Cy_NormalDataset* client = AsNormal(LookupClientDataset(clientId));
        if (client && client->GetLoadStatus())
            client->EndLoad(0, m_errorCode, m_errorMessage);
    }
}

void Cy_RequestDatasetInfo::CallCallback()
{
    if (m_async == 0)
        EndLoadDatasets();
    if (m_callback.IsEmpty())
        return;
    Cy_Object* target = m_form ? static_cast<Cy_Object*>(m_form) : Cy_PlatformGlobalCast::AsObject(m_global);
    if (!target)
        return;
    Cy_ObjectPtr hold(target);
    const Cy_Variant args[] = {Cy_Variant(m_id), Cy_Variant(m_errorCode), Cy_Variant(m_errorMessage)};
    Cy_Variant result;
    (void)target->CallMethod(m_callback, args, 3, result);
}
