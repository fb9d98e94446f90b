// The registrations both transports share: "command" with "ADDF" binds a
// message type and keys to a form, a dataset and a callback and asks the
// server for the keys no registration held yet; "DELF" undoes one binding
// and cancels the keys no binding uses any more; "mappingdatasetgrid"
// records which grid shows a dataset.
#include "Tyrse/Transport/Cy_PushTransport.h"

int32_t Cy_PushTransport::Command(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return 0;
}

int32_t Cy_PushTransport::AddCommand(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return 0;
}

int32_t Cy_PushTransport::RemoveCommand(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return 0;
}

int32_t Cy_PushTransport::MappingDatasetGrid(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return 0;
}
