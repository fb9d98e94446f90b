// The export object's progress: the status bar's progress bar and text,
// or the progress component in its own small frame, moved per item or per
// record as exporteventtype says.
#include "lumexport/Export/Cy_ExportObjectAsync.h"

void Cy_ExportObjectAsync::StartProgress() {}
void Cy_ExportObjectAsync::EndProgress() {}
void Cy_ExportObjectAsync::ItemProgress() {}
void Cy_ExportObjectAsync::RecordProgress()
{
    ++m_recordsDone;
}
int32_t Cy_ExportObjectAsync::ShowReadyMessage()
{
    return 0;
}
void Cy_ExportObjectAsync::ShowCompleteMessage() {}
int32_t Cy_ExportObjectAsync::OpenProgressWindow()
{
    return 0;
}
void Cy_ExportObjectAsync::ShowProgressWindow(int32_t /*visible*/) {}
int32_t Cy_ExportObjectAsync::CloseProgressWindow()
{
    return 1;
}
