// The handler's targets, counters and the result operations the format
// readers share; the XML element events are in Cy_DataXmlReader.cpp.
#include "lumdata/Data/Cy_DataSAXCtxHandler.h"

Cy_DataSAXCtxHandler::Cy_DataSAXCtxHandler(Cy_NormalDataset* target, Cy_VariableArray* variables,
                                           Cy_DatasetArray* datasets)
{
    InitTargetData(target, variables, datasets);
}

Cy_DataSAXCtxHandler::~Cy_DataSAXCtxHandler() = default;

void Cy_DataSAXCtxHandler::InitTargetData(Cy_NormalDataset* target, Cy_VariableArray* variables,
                                          Cy_DatasetArray* datasets)
{
    // The dataset is held by reference, but the two lists are plain pointers, so they must stay
    // alive until the handler is re-aimed or destroyed.
    m_target = target;
    m_variables = variables;
    m_datasets = datasets;
    m_record = nullptr;
    m_state = target ? CY_DSREAD_DATASET : CY_DSREAD_OUTSIDE;
    m_valueKind = CY_VT_STRING;
    m_rowIndex = -1;
    m_colIndex = -1;
    m_parameterCount = 0;
    m_datasetCount = 0;
    m_errorCode = 0;
}

int Cy_DataSAXCtxHandler::AddResultDataset(const Cy_XString& name, Cy_NormalDataset* dataset)
{
    if (!m_datasets || !dataset)
        return -1;
    const int index = m_datasets->Add(name.GetString(), dataset);
    return index >= 0 ? index : -1;
}

Cy_NormalDataset* Cy_DataSAXCtxHandler::FindResultDataset(const Cy_XString&)
{
    // Null makes StartDataset work without a target, so the staging dataset becomes the result. An
    // override that returns a dataset has the staged rows appended to it instead.
    return nullptr;
}

int Cy_DataSAXCtxHandler::SetResultVariable(const Cy_Variable& variable)
{
    // The error fields are taken before the list is checked, so they are kept even when there is
    // no variable list and -1 is returned. FinishDataset passes them to EndLoad, so they count
    // only for datasets finished after this call.
    if (variable.name.Compare("ErrorCode") == 0)
        m_errorCode = variable.value.ToInt32();
    else if (variable.name.Compare("ErrorMsg") == 0)
        m_errorMsg = variable.value.ToString();
    if (!m_variables)
        return -1;
    Cy_VariableArrayObject* list = m_variables->Create();
    if (!list)
        return -1;
    const int index = list->Add(variable.name.GetString(), variable.value);
    return index >= 0 ? index : -1;
}
