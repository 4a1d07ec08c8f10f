// Files dropped on the multi-view stage: the copier (drop_copier.h) copies
// them into the shown folder on a worker thread, and each of its UI steps
// runs on the UI thread as a message of the stage's window while the copier
// waits: the "中止" button and the progress in the scroll row, the overwrite
// question, the messages, the list's new entries, and disabling the other
// windows meanwhile. One copy at a time.
#pragma once

#include "platform/types/messages.h"
#include "platform/types/types.h"

#include <QString>
#include <memory>

// The stage's timer that raises the windows once more after a drop.
inline constexpr UINT_PTR IDT_MULTI_AFTER_DROP = 26;

class CDlgConfirmOverwriteFile;
class CDropCopier;
class CStageDropCopyUi;
class CThumbMask;
class CThumbnailList;
class CWnd;
class CWorkerThread;
class DropCopyUi;
class StageDropHost;
struct HDROP__;

class CStageDropCopy {
public:
    // window: the stage's, which receives the steps, the loading messages and the timer.
    CStageDropCopy(CWnd& window, CThumbnailList& list, CThumbMask& mask, StageDropHost& host);
    ~CStageDropCopy();

    // Starts a copy of the drop, or refuses it (while one runs or after Stop).
    void OnDropFiles(HDROP__* drop);
    // Runs a copier step that came as a message of the stage's window; false
    // for any other message.
    bool RunStep(UINT message, LPARAM step, LRESULT* result);
    // "中止": no further item starts.
    void RequestAbort();
    bool IsCopying() const { return m_copying; }
    // Stops for good (the program closes): no further item starts, an open
    // question is answered "stop", and the wait handles messages until the
    // copier has ended.
    void Stop();
    // The worker ends and goes; before what it copies into goes.
    void EndWorker();
    // IDT_MULTI_AFTER_DROP: the windows are raised once more after the drop.
    void OnAfterDropTimer();

private:
    friend class CStageDropCopyUi;

    void StartCopy(HDROP__* drop);
    void FinishDrop();
    // The copier's steps on the UI thread.
    bool BeginCopy();
    int ConfirmOverwrite();
    void ShowCopyProgress(int done, int total);
    void AddCopiedFile(const QString& path, bool loadStopped);
    void EndCopy(bool loadStopped, bool errors);
    void EnableOtherWindows(bool enable);
    HWND PanelWindow() const;

    CWnd& m_window;
    CThumbnailList& m_list;
    CThumbMask& m_mask;
    StageDropHost& m_host;

    // Made at the first drop; the worker is declared last so that it ends first.
    std::unique_ptr<DropCopyUi> m_ui;
    std::unique_ptr<CDropCopier> m_copier;
    std::unique_ptr<CWorkerThread> m_worker;
    HDROP__* m_drop = nullptr;
    CDlgConfirmOverwriteFile* m_overwriteDialog = nullptr;
    bool m_copying = false;
    bool m_closing = false;
    // Copier steps now running on the UI thread (a close may come from inside one).
    int m_inStep = 0;
};
