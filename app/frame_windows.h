// The places where the frame holds its windows: one per window kind, twelve
// for the clip windows. A modeless window stays in its place from its making
// until the frame closes it; a modal dialog lives on its run's stack and is
// in its place only while that run lasts (RunHeld).
#pragma once

#include "core/app_state.h"
#include "imaging/clip_image_store.h"
#include "platform/types/types.h"

#include <array>

class CWnd;

// A clip window stands for a slot of the stage's clip images.
inline constexpr int kClipWindowCount = CClipImageStore::kSlotCount;

class FrameWindows {
public:
    // How many windows of the kind there can be: 12 clip windows, one of any other.
    static int CountOf(AppWindow kind);

    // The window of the kind and index, null while none is held there.
    CWnd* At(AppWindow kind, int index = 0) const;
    // Puts a window into its place (null empties it); ignored beyond the kind's count.
    void Hold(AppWindow kind, int index, CWnd* window);
    // Empties the place and gives its window to the caller to end.
    CWnd* Release(AppWindow kind, int index = 0);

private:
    static bool IsPlace(AppWindow kind, int index);
    static constexpr int kKinds = static_cast<int>(AppWindow::MultiViewOptions) + 1;
    std::array<std::array<CWnd*, kClipWindowCount>, kKinds> m_places{};
};

// Runs a modal dialog held in its place while its loop lasts; its result.
// `windows` is what holds the frame's windows (FrameWindows, or the frame).
template <class Holder, class Dialog> INT_PTR RunHeld(Holder& windows, AppWindow kind, Dialog& dialog)
{
    windows.Hold(kind, 0, &dialog);
    const INT_PTR result = dialog.DoModal();
    windows.Hold(kind, 0, nullptr);
    return result;
}
