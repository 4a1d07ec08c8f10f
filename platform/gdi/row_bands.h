// Work over the rows of a large picture shared among the processors: the
// rows are cut into bands, the pooled threads take what bands they are free
// for and the calling thread does the rest.
#pragma once

#include <functional>

// Fewer pixels than this in a band do not pay for handing it to a thread.
constexpr int kRowBandPixels = 64 * 1024;

// Runs work(top, bottom) for bands of the rows [0, rows) that together
// cover each row once, no band shorter than minRows (but the only one);
// returns when every band is done. `work` must only touch its own rows.
void ForRowBands(int rows, int minRows, const std::function<void(int top, int bottom)>& work);
