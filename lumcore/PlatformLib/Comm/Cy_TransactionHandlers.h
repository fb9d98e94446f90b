// The readers' handlers of a transaction's answer. They read into the
// request's response parameters and datasets like the dataset library's
// handlers, and steer each dataset of the answer to the client dataset the
// request names for it.
//
// The binary, CSV and SSV readers ask the handler for a dataset's
// destination; the XML handler finds it itself when a Dataset element
// starts, and for an asynchronous request (flag 1) feeds the destination
// row by row as the answer arrives.
#pragma once

#include "lumdata/Data/Cy_DataSAXCtxHandler.h"

class Cy_RequestDatasetInfo;

// The destination hook, on one of the library's handlers.
template <class Base>
class Cy_TransactionHandler : public Base {
public:
    Cy_TransactionHandler(Cy_RequestDatasetInfo* request, Cy_VariableArray* parameters, Cy_DatasetArray* datasets)
        : Base(nullptr, parameters, datasets), m_request(request)
    {
    }
    Cy_NormalDataset* FindResultDataset(const Cy_XString& name) override;

protected:
    Cy_RequestDatasetInfo* m_request;  // the request owns the handler
};

using Cy_TransactionBINHandler = Cy_TransactionHandler<Cy_DataBINCtxHandler>;
using Cy_TransactionCSVHandler = Cy_TransactionHandler<Cy_DataCSVCtxHandler>;
using Cy_TransactionSSVHandler = Cy_TransactionHandler<Cy_DataSSVCtxHandler>;

class Cy_TransactionXMLHandler : public Cy_TransactionHandler<Cy_DataSAXCtxHandler> {
public:
    using Cy_TransactionHandler::Cy_TransactionHandler;

    int OnSingleElement(const Cy_XString& name, const char* attrs, int attrLength) override;
    int OnBeginElement(const Cy_XString& name, const char* attrs, int attrLength) override;
    int OnEndElement(const Cy_XString& name, int& stop) override;
    // After a failure the scanner may still go on to the end of the text it
    // was given (a scan of a chunk does not stop for the handler): nothing
    // it reports then is read.
    int OnSpace(const char* text, int length) override
    {
        return m_failed ? 0 : Cy_DataSAXCtxHandler::OnSpace(text, length);
    }
    int OnText(const char* text, int length) override
    {
        return m_failed ? 0 : Cy_DataSAXCtxHandler::OnText(text, length);
    }
    int OnCData(const char* text, int length) override
    {
        return m_failed ? 0 : Cy_DataSAXCtxHandler::OnCData(text, length);
    }
    // An element broke the document's structure: the reader has stopped
    // there and must not be given the same data again.
    bool Failed() const { return m_failed; }

private:
    int Note(int result)
    {
        m_failed = m_failed || result == -1;
        return result;
    }
    bool m_failed = false;
    // The client dataset of a Dataset element's id, emptied and loading;
    // null without an id or a destination.
    Cy_NormalDataset* PrepareDestination(const char* attrs, int attrLength);

    Cy_ObjectPtrT<Cy_NormalDataset> m_destination;
};
