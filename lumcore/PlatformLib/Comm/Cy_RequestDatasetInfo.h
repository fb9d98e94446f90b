// The request of a transaction or of a dataset URL load: the texts a
// script gave, the resolved address, the datasets and named values to send
// and the request body in the envelope the server expects (XML, binary or
// SSV).
//
// Lists as scripts write them:
//   input   "server=client[:A|:U] ..."  copies of client datasets sent under
//           the server's names; A sends every row with its marks, U only
//           the changed rows, nothing the current rows
//   output  "client=server ..."         where the answer's datasets go
//   args    "name=value ..."            named text values; "\" escapes a
//           blank or an "="
// Items that do not split at "=" into two parts, or name no dataset, are
// left out.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>
#include <memory>
#include <vector>

class Cy_Buffer;
class Cy_DataIterator;
class Cy_DataSAXCtxHandler;
class Cy_DataStream;
class Cy_DatasetArray;
class Cy_SAXIterator;
class Cy_Dataset;
class Cy_FormBase;
class Cy_NormalDataset;
class Cy_PlatformGlobal;
class Cy_Service;

// Request kinds: the envelope the body is written in.
enum : int32_t {
    CY_REQUEST_XML = 1,
    CY_REQUEST_BIN = 3,
    CY_REQUEST_SSV = 4,
};

// Which rows of an input dataset travel.
enum : int32_t {
    CY_ROWSELECT_CURRENT = 0,
    CY_ROWSELECT_ALL = 1,
    CY_ROWSELECT_CHANGED = 2,
};

class Cy_RequestDatasetInfo : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_RequestDatasetInfo();
    ~Cy_RequestDatasetInfo() override;
    const char* GetTypeName() const override;

    // Takes the texts of a transaction, resolves its address against the
    // form's URL (the application definition's without a form) and parses
    // the lists. dataType 1 selects the binary envelope, 2 SSV, anything
    // else XML. 0, or -1 without a platform global, for an address that
    // cannot be resolved or lists that cannot be parsed.
    [[nodiscard]] int32_t InitTransaction(Cy_PlatformGlobal* global, Cy_FormBase* form, const Cy_XString& id,
                                          const Cy_XString& url, const Cy_XString& inputList,
                                          const Cy_XString& outputList, const Cy_XString& arguments,
                                          const Cy_XString& callback, Cy_Service*& service, int32_t async,
                                          int32_t dataType);
    // The same for a dataset load from a URL into target: the URL is also
    // the id; only the arguments are parsed.
    [[nodiscard]] int32_t InitDatasetUrl(Cy_PlatformGlobal* global, Cy_FormBase* form, Cy_NormalDataset* target,
                                         const Cy_XString& url, const Cy_XString& responseDatasetId,
                                         const Cy_XString& arguments, Cy_Service*& service, int32_t async,
                                         int32_t dataType);

    // Writes the body in the request's envelope into body (emptied first).
    // 0, or -1 for a request that is not initialised or an unknown kind.
    [[nodiscard]] int32_t MakeRequestBody(Cy_Buffer& body) const;
    [[nodiscard]] int32_t MakeXmlBody(Cy_Buffer& body) const;
    [[nodiscard]] int32_t MakeBinBody(Cy_Buffer& body) const;
    [[nodiscard]] int32_t MakeSsvBody(Cy_Buffer& body) const;

    // Splits "server=client[:x]" into its two ids; false unless the item
    // has exactly two parts.
    [[nodiscard]] static bool SplitDatasetPair(const Cy_XString& item, Cy_XString& serverId, Cy_XString& clientId);
    // The rows an input item asks for: by the letter after its last ":".
    static int32_t RowSelectorOf(const Cy_XString& item);

    // --- what the request holds -------------------------------------------------
    Cy_XString GetFullUrl() const { return m_fullUrl; }
    const Cy_XString& GetId() const { return m_id; }
    const Cy_XString& GetUrl() const { return m_url; }
    const Cy_XString& GetCallback() const { return m_callback; }
    int32_t GetAsync() const { return m_async; }
    int32_t GetKind() const { return m_kind; }
    int32_t GetValid() const { return m_valid; }
    int32_t HasBody() const { return m_hasBody; }
    int32_t IsTransaction() const { return m_isTransaction; }
    Cy_FormBase* GetForm() const { return m_form; }
    Cy_PlatformGlobal* GetPlatformGlobal() const { return m_global; }
    const Cy_XString& GetResponseDatasetId() const { return m_responseDatasetId; }
    const Cy_VariableArray& GetParameters() const { return m_parameters; }
    // The copies sent, under their server-side ids, and the row selector of
    // each, in list order.
    const Cy_ObjectHashArray& GetInputMap() const { return m_inputMap; }
    const std::vector<int32_t>& GetRowSelectors() const { return m_rowSelectors; }
    const Cy_XStrArray& GetInputItems() const { return m_inputItems; }
    const Cy_XStrArray& GetOutputItems() const { return m_outputItems; }
    Cy_NormalDataset* GetTargetDataset() const;

    // The dataset a client id names: the form's (with its base forms,
    // parent and the application), or the application's without a form.
    Cy_Dataset* LookupClientDataset(const Cy_XString& clientId) const;

    // --- the answer -------------------------------------------------------------------
    // Every answer is read on one road, whichever thread it arrives on: its
    // parts in arrival order (ParseChunk), then its end with the bytes that
    // came last (ParseEnd). The synchronous road has the whole answer at its
    // end and gives it as the last part (ParseWhole).
    //
    // One received chunk, parsed as far as it goes into the response
    // parameters and datasets; copied into the stream. 0, or -1 with
    // "ErrorCode" -1 and a message written into the parameters (an empty
    // chunk is refused as "Stream Data is null!").
    [[nodiscard]] int32_t ParseChunk(const Cy_Buffer& bytes, Cy_VariableArray& parameters, Cy_DatasetArray& datasets);
    // The end of the answer with its last bytes (empty: the parts before
    // brought them all): they are read as a part, then the input ends
    // (EndOfInput). shareLast hands the last bytes' block to the stream
    // instead of a copy, for a buffer nobody writes to any more. An answer
    // that brought no byte at all acknowledges nothing: it fails as an
    // answer of no known format. 0, or -1 with the error in the parameters.
    [[nodiscard]] int32_t ParseEnd(const Cy_Buffer& last, Cy_VariableArray& parameters, Cy_DatasetArray& datasets,
                                   bool shareLast);
    // The whole answer at once: its end, with every byte as the last part.
    [[nodiscard]] int32_t ParseWhole(const Cy_Buffer& bytes, Cy_VariableArray& parameters, Cy_DatasetArray& datasets)
    {
        return ParseEnd(bytes, parameters, datasets, true);
    }
    // The input has ended: what waited for a line or record end is read
    // and the reader finishes the dataset in progress; a body still of no
    // known kind fails as an answer of no known format.
    void EndOfInput();
    // The data kind the answer was recognised as (0 before any byte).
    int32_t GetDataKind() const;
    // The client dataset an answer's dataset goes to: for a transaction the
    // output item whose server id matches (case ignored), for a dataset URL
    // load the target when the id is the one asked for ("output" or the
    // first dataset when none was). Null when none.
    Cy_NormalDataset* FindTargetDataset(const Cy_XString& responseId, const Cy_DatasetArray& datasets);

    // --- the finishing steps ---------------------------------------------------------
    // Response values set existing variables holding plain values: the
    // form's (its own, else the application's global variable of that
    // name), or the application's without a form. Unknown names and
    // variables holding objects, datasets or functions are left alone.
    void ApplyResponseVariables(const Cy_VariableArray& parameters);
    void SetResult(int32_t code, const Cy_XString& message);
    // The answer's "ErrorCode" (noCode when it gave none) and "ErrorMsg"
    // (empty when it gave none or a null); false without a code.
    [[nodiscard]] static bool ReadResult(const Cy_VariableArray& parameters, int32_t noCode, int32_t& code,
                                         Cy_XString& message);
    int32_t GetErrorCode() const { return m_errorCode; }
    const Cy_XString& GetErrorMessage() const { return m_errorMessage; }
    // The input datasets take their sent changes as their own.
    void ApplyInputChanges();
    // The answer's datasets are copied into the client datasets; -1 for a
    // dataset URL load whose dataset did not come.
    [[nodiscard]] int32_t CopyResponseDatasets(const Cy_DatasetArray& datasets);
    void EndLoadDatasets();
    // The script callback (id, code, message) on the form, or on the
    // platform global without one.
    void CallCallback();

    // Writes "ErrorCode" -1 and the message into the parameters, replacing
    // what the answer gave.
    static void SetParseError(Cy_VariableArray& parameters, const char* message);

private:
    void Hold(Cy_PlatformGlobal* global, Cy_FormBase* form);
    [[nodiscard]] int32_t ResolveUrl(Cy_Service*& service);
    [[nodiscard]] int32_t ParseDatasetLists();
    [[nodiscard]] int32_t ParseArguments();

    Cy_XString m_id;
    Cy_XString m_url;
    Cy_XString m_inputList;
    Cy_XString m_outputList;
    Cy_XString m_arguments;
    Cy_XString m_callback;
    int32_t m_async = 0;
    int32_t m_kind = CY_REQUEST_XML;
    Cy_XString m_fullUrl;
    Cy_XString m_responseDatasetId;
    Cy_ObjectHashArray m_inputMap;
    Cy_XStrArray m_inputItems;
    Cy_XStrArray m_outputItems;
    Cy_XStrArray m_argumentItems;
    std::vector<int32_t> m_rowSelectors;
    Cy_VariableArray m_parameters;
    Cy_PlatformGlobal* m_global = nullptr;
    Cy_ObjectPtr m_globalRef;
    int32_t m_isTransaction = 0;
    int32_t m_valid = 0;
    int32_t m_hasBody = 0;
    Cy_FormBase* m_form = nullptr;
    Cy_ObjectPtr m_formRef;
    Cy_ObjectPtr m_targetDataset;

    // The answer's reader: the receive buffer, and the format's handler and
    // reader made on the first bytes.
    int32_t m_errorCode = 0;
    Cy_XString m_errorMessage;
    int32_t m_received = 0;
    std::unique_ptr<Cy_DataStream> m_stream;
    std::unique_ptr<Cy_DataSAXCtxHandler> m_handler;
    std::unique_ptr<Cy_SAXIterator> m_xmlReader;
    std::unique_ptr<Cy_DataIterator> m_dataReader;
    // Where the answer is read into: the lists the first chunk named.
    Cy_VariableArray* m_answerParameters = nullptr;
    Cy_DatasetArray* m_answerDatasets = nullptr;
    // An error was written into the answer's parameters.
    int32_t m_answerFailed = 0;
    // The reader stopped on an error: it is given nothing more.
    int32_t m_readStopped = 0;

    // Writes the error and stops the reading: what the answer sends after
    // it can no longer reach the parameters and overwrite the error.
    void FailAnswer(Cy_VariableArray& parameters, const char* message);
    [[nodiscard]] int32_t Feed(const Cy_Buffer& bytes, Cy_VariableArray& parameters, Cy_DatasetArray& datasets,
                               bool share);
    [[nodiscard]] bool MakeReader(Cy_VariableArray& parameters, Cy_DatasetArray& datasets);
    // Hands the ready data to the reader until it takes no more; while more
    // may follow, an XML construct or text run cut by the chunk's end waits.
    void Drain(bool moreToCome);
    // At the end of the body: the last CSV line or SSV record, which needs
    // no end of its own.
    void DrainLastRecord();
    Cy_NormalDataset* ClientDatasetOfOutput(const Cy_XString& serverId, bool ignoreCase) const;
};

using Cy_RequestDatasetInfoPtr = Cy_ObjectPtrT<Cy_RequestDatasetInfo>;
