#include "platform/app/display_loss_watch.h"

#include "platform/system/logging.h"
#include "platform/x11/x11_toolkit_display.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace {

// The toolkit ends the process on a broken connection in two ways: its event
// loop on the UI thread reports the error (a warning) and exits, or an Xlib
// call on its display, on any thread, runs the Xlib I/O error handler, which
// exits. The watch listens to both; the text of the warning is not relied on.

// How long a thread that noticed the loss waits for the UI thread's save. The
// process ends either way; the bound only keeps a busy UI thread from holding
// the end up for good.
constexpr auto kSaveDeadline = std::chrono::seconds(5);

enum class SaveState { kUnwatched, kArmed, kSaving, kSaved };

struct LossSave {
    std::mutex mutex;
    std::condition_variable finished;
    SaveState state = SaveState::kUnwatched;
    std::function<void()> onLoss;
};

LossSave& Save()
{
    static LossSave save;  // never destroyed: threads may still wait at the end
    return save;
}

std::atomic<QtMessageHandler> g_previousMessageHandler{nullptr};

bool OnUiThread()
{
    return qGuiApp != nullptr && QThread::currentThread() == qGuiApp->thread();
}

void SaveOnUiThread()
{
    LossSave& save = Save();
    std::function<void()> onLoss;
    {
        std::lock_guard lock(save.mutex);
        if (save.state != SaveState::kArmed)
            return;  // once: the save's own messages come back here
        save.state = SaveState::kSaving;
        onLoss = std::move(save.onLoss);
    }
    qCWarning(lcX11) << "the connection to the X server is lost: saving before the program ends";
    onLoss();
    std::lock_guard lock(save.mutex);
    save.state = SaveState::kSaved;
    save.finished.notify_all();
}

void WaitForUiThreadSave()
{
    LossSave& save = Save();
    std::unique_lock lock(save.mutex);
    if (save.state == SaveState::kArmed)
        QMetaObject::invokeMethod(qGuiApp, &SaveOnUiThread, Qt::QueuedConnection);
    save.finished.wait_for(lock, kSaveDeadline,
        [&] { return save.state == SaveState::kSaved || save.state == SaveState::kUnwatched; });
}

void WatchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (const QtMessageHandler previous = g_previousMessageHandler.load())
        previous(type, context, message);
    if (ToolkitDisplayBroken())
        DisplayLossWatch::SaveBeforeTheProcessEnds();
}

}  // namespace

void DisplayLossWatch::SaveBeforeTheProcessEnds()
{
    if (qGuiApp == nullptr)
        return;
    if (OnUiThread())
        SaveOnUiThread();
    else
        WaitForUiThreadSave();
}

DisplayLossWatch::DisplayLossWatch(std::function<void()> onLoss)
{
    LossSave& save = Save();
    {
        std::lock_guard lock(save.mutex);
        if (save.state != SaveState::kUnwatched || qGuiApp == nullptr)
            return;  // one watch at a time, and only with a toolkit to watch
        save.state = SaveState::kArmed;
        save.onLoss = std::move(onLoss);
    }
    g_previousMessageHandler = qInstallMessageHandler(WatchMessages);
    HookToolkitDisplayLoss(&DisplayLossWatch::SaveBeforeTheProcessEnds);
    m_installed = true;
}

DisplayLossWatch::~DisplayLossWatch()
{
    if (!m_installed)
        return;
    // Handlers installed after ours stay; ours then only pass the report on.
    const QtMessageHandler currentMessageHandler = qInstallMessageHandler(g_previousMessageHandler.load());
    if (currentMessageHandler != WatchMessages)
        qInstallMessageHandler(currentMessageHandler);
    UnhookToolkitDisplayLoss();
    LossSave& save = Save();
    std::lock_guard lock(save.mutex);
    save.state = SaveState::kUnwatched;
    save.onLoss = nullptr;
    save.finished.notify_all();
}
