// Starting, progressing and finishing the datasets of the incremental
// readers.
#include "lumdata/Data/Cy_DataIterator.h"

void Cy_DataIterator::StartDataset(const Cy_XString& id)
{
    // The members are about to be reused, so an open dataset is finished first; passing false
    // appends its rows without emptying the target again.
    if (m_staging)
        FinishDataset(false);
    // FinishDataset keeps both references when there is no handler, so they are released here in
    // any case.
    m_staging.Release();
    m_target.Release();
    m_rowIndex = -1;
    m_masterRow = nullptr;

    if (m_handler)
        m_target = m_handler->FindResultDataset(id);
    if (m_target) {
        // A target that keeps its client layout loses only its rows; any other target gives up its
        // columns as well and takes them from the stream.
        if (m_target->GetUseClientLayout() == 1)
            m_target->ClearData(0);
        else
            m_target->ClearLayout(0);
        m_target->StartLoad();
    }
    Cy_ObjectPtrT<Cy_NormalDataset> staging(new Cy_NormalDataset());
    if (!staging)
        return;
    staging->SetName(id);
    m_staging = staging;
    if (m_handler)
        m_handler->AddResultDataset(id, staging.Get());
    staging->StartLoad();
}

int Cy_DataIterator::FinishDataset(bool clearTargetRows)
{
    if (!m_handler || !m_staging)
        return -1;
    // Release both references whatever happens below.
    Cy_ObjectPtrT<Cy_NormalDataset> staging = m_staging;
    Cy_ObjectPtrT<Cy_NormalDataset> target = m_target;
    m_staging.Release();
    m_target.Release();
    m_rowIndex = -1;
    m_masterRow = nullptr;

    // Without a target the staging dataset is itself the result, so the load ends on it.
    if (!target) {
        staging->EndLoad(0, m_handler->GetErrorCode(), m_handler->GetErrorMsg());
        return 0;
    }
    if (staging->GetRawCount() > 0) {
        target->ProgressLoad(staging.Get());
        if (clearTargetRows)
            target->ClearData(0);
        target->AppendRaw(staging.Get());
    } else if (target->GetUseClientLayout() == 0 &&
               (staging->GetRawColCount() > 0 || staging->GetConstCount() > 0) &&
               target->GetRawColCount() == 0 && target->GetConstCount() == 0) {
        // With no rows staged, the layout alone is carried over, and only into a target that has
        // no columns or constants: a head with three columns and no rows still delivers those
        // three columns.
        target->AssignRaw(staging.Get());
    }
    target->EndLoad(0, m_handler->GetErrorCode(), m_handler->GetErrorMsg());
    return 0;
}

void Cy_DataIterator::NotifyProgress()
{
    if (m_target)
        m_target->ProgressLoad(m_staging.Get());
    else if (m_staging)
        m_staging->ProgressLoad(nullptr);
    m_state = CY_DSITER_ROWS;
}

void Cy_DataIterator::AdoptTargetTypes()
{
    if (!m_target || !m_staging || m_target->GetUseClientLayout() != 1)
        return;
    for (int col = 0; col < m_staging->GetRawColCount(); ++col) {
        Cy_ColInfo* info = m_staging->GetRawColInfo(col);
        if (!info)
            continue;
        // Columns are matched by id, not position. This must run before cells are converted: a
        // column sent as STRING but INT in the target then stores "12" as a number.
        const Cy_ColInfo* own = m_target->GetRawColInfo(m_target->GetRawColFind(info->GetId().GetString()));
        if (own)
            info->SetColType(own->GetColType());
    }
}
