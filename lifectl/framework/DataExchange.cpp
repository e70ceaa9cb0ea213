#include "DataExchange.h"

void DDP_PostProcessing(CDataExchange* /*pDX*/)
{
    // No page control exchanges a value, so nothing is handed to the objects.
}
