// The context handlers of the dataset readers: Cy_DataSAXCtxHandler turns
// the element events of the XML tag scanner into datasets and variables, and
// the CSV, SSV and binary handlers serve the iterators of those formats.
//
// A handler has three targets, none owned by it: a dataset to fill (it
// holds a reference), a variable list for the parameters a response
// carries, and a dataset list that receives the datasets a response
// carries. The transaction layer derives its own handlers from these
// classes and overrides AddResultDataset, FindResultDataset and
// SetResultVariable to steer datasets and variables into its own targets.
//
// Reader states (the transaction layer compares against these numbers):
//
//   0  outside any dataset or parameter block   16  in a Col of a Row
//   1  in Parameters                            17  in a Col of an OrgRow
//   2  in a Parameter with content              18  in ColumnInfo
//   10 in Dataset (start state with a target)   19  in a ConstColumn
//   11 a Column without id (reading stopped)    20  in Rows
//   12 in a Column with content                 21  in Row
//                                               22  in OrgRow
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumbase/xml/Cy_SaxParser.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetArray.h"

#include <cstdint>

namespace lumdata {
class XmlAttributes;
}

enum : int32_t {
    CY_DSREAD_OUTSIDE = 0,
    CY_DSREAD_PARAMETERS = 1,
    CY_DSREAD_PARAMETER = 2,
    CY_DSREAD_DATASET = 10,
    CY_DSREAD_BADCOLUMN = 11,
    CY_DSREAD_COLUMN = 12,
    CY_DSREAD_COL = 16,
    CY_DSREAD_ORGCOL = 17,
    CY_DSREAD_COLUMNINFO = 18,
    CY_DSREAD_CONSTCOLUMN = 19,
    CY_DSREAD_ROWS = 20,
    CY_DSREAD_ROW = 21,
    CY_DSREAD_ORGROW = 22,
};

class Cy_DataSAXCtxHandler : public Cy_SAXCtxHandler {
public:
    // State 10 with a target dataset, else 0.
    Cy_DataSAXCtxHandler(Cy_NormalDataset* target, Cy_VariableArray* variables, Cy_DatasetArray* datasets);
    virtual ~Cy_DataSAXCtxHandler();
    Cy_DataSAXCtxHandler(const Cy_DataSAXCtxHandler&) = delete;
    Cy_DataSAXCtxHandler& operator=(const Cy_DataSAXCtxHandler&) = delete;

    // The element events of the dataset XML (Cy_DataXmlReader.cpp); 0 goes
    // on, -1 stops the scanner.
    int OnSingleElement(const Cy_XString& name, const char* attrs, int attrLength) override;
    int OnBeginElement(const Cy_XString& name, const char* attrs, int attrLength) override;
    int OnEndElement(const Cy_XString& name, int& stop) override;
    int OnSpace(const char* text, int length) override;
    int OnText(const char* text, int length) override;
    int OnCData(const char* text, int length) override;
    int OnComment(const char* text, int length) override;
    int OnContents(const char* text, int length) override;
    int GetMode() override { return m_state; }

    // Where the format readers put what they read. This library: a dataset
    // joins the dataset list under its name unless the name is there (its
    // index, or -1); there is no destination dataset of its own; a variable
    // sets the error code or message when it is named so, then joins the
    // variable list unless its name is there (its index, or -1).
    virtual int AddResultDataset(const Cy_XString& name, Cy_NormalDataset* dataset);
    virtual Cy_NormalDataset* FindResultDataset(const Cy_XString& name);
    virtual int SetResultVariable(const Cy_Variable& variable);

    // Re-aims the handler as the constructor does; the current name, the
    // error message and the layout reference stay.
    void InitTargetData(Cy_NormalDataset* target, Cy_VariableArray* variables, Cy_DatasetArray* datasets);
    void GetValidCount(int& parameters, int& datasets) const
    {
        parameters = m_parameterCount;
        datasets = m_datasetCount;
    }

    Cy_NormalDataset* GetTargetDataset() const { return m_target.Get(); }
    Cy_VariableArray* GetVariableArray() const { return m_variables; }
    Cy_DatasetArray* GetDatasetArray() const { return m_datasets; }
    int32_t GetErrorCode() const { return m_errorCode; }
    const Cy_XString& GetErrorMsg() const { return m_errorMsg; }
    // The dataset whose layout a load keeps when its useclientlayout is on.
    void SetLayoutReference(Cy_NormalDataset* dataset) { m_layoutReference = dataset; }
    Cy_NormalDataset* GetLayoutReference() const { return m_layoutReference.Get(); }

protected:
    Cy_VariableArray* m_variables = nullptr;
    Cy_DatasetArray* m_datasets = nullptr;
    Cy_RecordObject* m_record = nullptr;
    int32_t m_state = CY_DSREAD_OUTSIDE;
    Cy_XString m_currentName;
    int32_t m_valueKind = CY_VT_STRING;
    int32_t m_rowIndex = -1;
    int32_t m_colIndex = -1;
    int32_t m_parameterCount = 0;
    int32_t m_datasetCount = 0;
    int32_t m_errorCode = 0;
    Cy_XString m_errorMsg;
    Cy_ObjectPtrT<Cy_NormalDataset> m_target;
    Cy_ObjectPtrT<Cy_NormalDataset> m_layoutReference;

private:
    // Parts of the XML element events (Cy_DataXmlReader.cpp).
    int ReadColumn(const char* attrs, int attrLength);
    int KeepClientConst(const lumdata::XmlAttributes& attrs);
    int FindColumn(const lumdata::XmlAttributes& attrs) const;
    void MarkUpdated();
    void StoreCellChunk(const char* text, int length, int chunk);
};

// The handlers of the CSV, SSV and binary iterators: the XML handler's
// behaviour, with the format's own name.
class Cy_DataCSVCtxHandler : public Cy_DataSAXCtxHandler {
public:
    using Cy_DataSAXCtxHandler::Cy_DataSAXCtxHandler;
};

class Cy_DataSSVCtxHandler : public Cy_DataSAXCtxHandler {
public:
    using Cy_DataSAXCtxHandler::Cy_DataSAXCtxHandler;
};

class Cy_DataBINCtxHandler : public Cy_DataSAXCtxHandler {
public:
    using Cy_DataSAXCtxHandler::Cy_DataSAXCtxHandler;
    virtual Cy_VariableArray* GetVariableTarget() { return m_variables; }
};
