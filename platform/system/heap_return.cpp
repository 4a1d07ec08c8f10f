#include "platform/system/heap_return.h"

#include <malloc.h>

void ReturnFreedHeapMemory()
{
    malloc_trim(0);
}
