// The boxes the image readers raise, the process-wide switch that lets them
// show their read-error texts, and the per-thread mute of all of them.
#pragma once

#include <QString>
#include <atomic>

// 1 lets the image loaders and savers show their read-error texts; the multi
// view clears it around a preview load. Atomic: worker threads read it.
extern std::atomic<int> g_bShowImageErrors;

// Shows an OK box with the program's caption. From a worker thread the box is
// shown by the UI thread while the worker waits. While an ImageMessagesMuted
// lives on the calling thread no box is shown: that caller reports itself.
void ShowImageMessage(const QString& text);

// Mutes every box of the image readers and writers on this thread for its
// lifetime (a quiet load, a batch run that counts its failures). Other
// threads keep theirs.
class ImageMessagesMuted {
public:
    ImageMessagesMuted();
    ~ImageMessagesMuted();
    ImageMessagesMuted(const ImageMessagesMuted&) = delete;
    ImageMessagesMuted& operator=(const ImageMessagesMuted&) = delete;
};
