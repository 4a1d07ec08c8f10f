// Gives the heap's free pages back to the system. The process keeps freed
// memory for reuse up to a large threshold (KeepImageMemoryInProcess): a
// store of many small blocks freed at once, such as a folder's thumbnails,
// asks for its pages to go back when it is released.
#pragma once

void ReturnFreedHeapMemory();
