// Steering an answer's datasets to the client datasets, and the XML
// handler's row-by-row feed of an asynchronous request's destinations.
#include "lumcore/PlatformLib/Comm/Cy_TransactionHandlers.h"

#include "lumcore/PlatformLib/Comm/Cy_RequestDatasetInfo.h"

#include <cctype>
#include <cstring>
#include <string>
#include <strings.h>

namespace {

// Steers each dataset of an answer to the client dataset that the request's FindTargetDataset
// gives for its name. For XML, the start of a Dataset element empties the destination and puts it
// into loading, while the base handler reads the rows into a separate parsed dataset. With async
// flag 1, each row's end reports progress to the destination and the Dataset's end hands over the
// parsed content and ends the load. With other flags the destination is only prepared here. A
// result of -1 sets m_failed, after which elements are refused.
bool Is(const Cy_XString& name, const char* element)
{
    return name.GetString() && strcasecmp(name.GetString(), element) == 0;
}

// The value of the "id" attribute in a start tag's raw attribute text;
// empty when there is none.
std::string IdAttribute(const char* attrs, int length)
{
    if (!attrs || length <= 0)
        return {};
    const std::string text(attrs, size_t(length));
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        const size_t nameStart = at;
        while (at < text.size() && text[at] != '=' && !std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        const std::string name = text.substr(nameStart, at - nameStart);
        // Equals signs and blanks are skipped in any mix, so id = "a" reads like id="a". A value
        // that does not start with a quote ends the search with an empty result.
        while (at < text.size() && (text[at] == '=' || std::isspace(static_cast<unsigned char>(text[at]))))
            ++at;
        if (at >= text.size() || (text[at] != '"' && text[at] != '\''))
            return {};
        const char quote = text[at++];
        const size_t valueStart = at;
        while (at < text.size() && text[at] != quote)
            ++at;
        // The whole name must match, so "userid" is passed over. For id="ds1" the name ends at 2,
        // the value starts at 4 and its closing quote is at 7, giving "ds1". Entities in the value
        // are not decoded.
        if (strcasecmp(name.c_str(), "id") == 0)
            return text.substr(valueStart, at - valueStart);
        ++at;
    }
    return {};
}

}  // namespace

template <class Base>
Cy_NormalDataset* Cy_TransactionHandler<Base>::FindResultDataset(const Cy_XString& name)
{
    Cy_DatasetArray* datasets = this->GetDatasetArray();
    // FindTargetDataset needs a reference and looks at the count: outside a transaction, with no
    // response id set, a count of 0 accepts a dataset of whatever name.
    static const Cy_DatasetArray kNone;
    return m_request ? m_request->FindTargetDataset(name, datasets ? *datasets : kNone) : nullptr;
}

// The member's body is in this source file, so a handler base used elsewhere needs its
// instantiation here or the program does not link.
template class Cy_TransactionHandler<Cy_DataSAXCtxHandler>;
template class Cy_TransactionHandler<Cy_DataBINCtxHandler>;
template class Cy_TransactionHandler<Cy_DataCSVCtxHandler>;
template class Cy_TransactionHandler<Cy_DataSSVCtxHandler>;

Cy_NormalDataset* Cy_TransactionXMLHandler::PrepareDestination(const char* attrs, int attrLength)
{
    const std::string id = IdAttribute(attrs, attrLength);
    if (id.empty())
        return nullptr;
    Cy_NormalDataset* destination = FindResultDataset(Cy_XString(id.c_str(), int(id.size())));
    if (!destination)
        return nullptr;
    destination->ClearData(0);
    // A client that keeps its own layout loses only its rows; otherwise the columns go too, so
    // that the answer's can take their place.
    if (!destination->GetUseClientLayout())
        destination->ClearLayout(0);
    destination->StartLoad();
    return destination;
}

int Cy_TransactionXMLHandler::OnBeginElement(const Cy_XString& name, const char* attrs, int attrLength)
{
    if (m_failed)
        return -1;
    // The state first: most elements (rows and cells) end the test there,
    // before the name is compared.
    if (!(m_state == CY_DSREAD_OUTSIDE || m_state == CY_DSREAD_DATASET) || !Is(name, "Dataset"))
        return Note(Cy_DataSAXCtxHandler::OnBeginElement(name, attrs, attrLength));
    m_destination = PrepareDestination(attrs, attrLength);
    // The answer's own copy, named by the id ("output" without one).
    return Note(Cy_DataSAXCtxHandler::OnBeginElement(name, attrs, attrLength));
}

// A self-closed Dataset has no end element to finish it, so its whole load, from start to end,
// happens here, whatever the async flag. Without an id it is neither added nor counted.
int Cy_TransactionXMLHandler::OnSingleElement(const Cy_XString& name, const char* attrs, int attrLength)
{
    if (m_failed)
        return -1;
    if (!(m_state == CY_DSREAD_OUTSIDE || m_state == CY_DSREAD_DATASET) || !Is(name, "Dataset"))
        return Note(Cy_DataSAXCtxHandler::OnSingleElement(name, attrs, attrLength));
    const std::string id = IdAttribute(attrs, attrLength);
    if (id.empty())
        return 0;
    const Cy_XString datasetId(id.c_str(), int(id.size()));
    if (Cy_NormalDataset* destination = PrepareDestination(attrs, attrLength))
        destination->EndLoad(0, m_errorCode, m_errorMsg);
    Cy_ObjectPtrT<Cy_NormalDataset> empty(new Cy_NormalDataset);
    empty->SetName(datasetId);
    empty->StartLoad();
    empty->EndLoad(0, m_errorCode, m_errorMsg);
    (void)AddResultDataset(datasetId, empty.Get());
    ++m_datasetCount;
    return 0;
}

int Cy_TransactionXMLHandler::OnEndElement(const Cy_XString& name, int& stop)
{
    if (m_failed)
        return -1;
    const bool feeding = m_request && m_request->GetAsync() == 1;
    if (m_state == CY_DSREAD_ROW && Is(name, "Row")) {
        // The base handler closes the row first; the progress report and the row count below rely
        // on that.
        const int result = Note(Cy_DataSAXCtxHandler::OnEndElement(name, stop));
        Cy_NormalDataset* parsed = m_target.Get();
        if (feeding && parsed) {
            if (m_destination)
                m_destination->ProgressLoad(parsed);
            else
                parsed->ProgressLoad(nullptr);
        }
        // A dataset with rows is counted when its row count is 1, an empty one at its end element.
        // If the count goes 1, 2, 3, only the first adds to m_datasetCount.
        if (parsed && parsed->GetRowCount() == 1)
            ++m_datasetCount;
        return result;
    }
    if (m_state != CY_DSREAD_DATASET || !Is(name, "Dataset"))
        return Note(Cy_DataSAXCtxHandler::OnEndElement(name, stop));

    stop = 0;
    Cy_ObjectPtrT<Cy_NormalDataset> parsed = m_target;
    // Moving the member out keeps this destination from serving a later dataset, while the local
    // reference holds it through EndLoad.
    Cy_ObjectPtrT<Cy_NormalDataset> destination = std::move(m_destination);
    // Taken before ClearData below empties the parsed dataset; counting afterwards would take a
    // filled dataset for an empty one.
    const int rows = parsed ? parsed->GetRowCount() : 0;
    if (feeding && parsed) {
        if (destination) {
            const bool hasColumns = parsed->GetRawColCount() + parsed->GetConstCount() > 0;
            const bool destinationBare = destination->GetRawColCount() + destination->GetConstCount() == 0;
            // With no rows to append, the columns alone still matter: 0 rows and 2 columns give
            // their layout to a destination that has none, unless it keeps the client's layout.
            if (rows == 0) {
                if (!destination->GetUseClientLayout() && hasColumns && destinationBare)
                    destination->AssignRaw(parsed.Get());
            } else {
                destination->AppendRaw(parsed.Get());
            }
            parsed->ClearData(0);
            destination->EndLoad(0, m_errorCode, m_errorMsg);
        } else {
            parsed->EndLoad(0, m_errorCode, m_errorMsg);
        }
    }
    if (parsed && rows == 0)
        ++m_datasetCount;
    // The base handler is not called for this end element, so the state is reset here; the next
    // Dataset start is recognised only from this state or CY_DSREAD_DATASET.
    m_state = CY_DSREAD_OUTSIDE;
    m_record = nullptr;
    return 0;
}
