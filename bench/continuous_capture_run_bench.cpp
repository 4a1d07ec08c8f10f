// A continuous capture as a person runs it: the real frame and dialog, the
// whole 1920 x 1080 screen every 0.1 s for 60 s (600 frames) with the default
// settings otherwise (no force, the compact window), while a photo-like
// picture moves across the screen (drawn by the X server from a thread of its
// own, as another program would). PNG and JPEG, three runs each.
//
// Counters: frames (frames taken), written (files), late (frames taken more
// than 150 ms after their time; without force a frame taken after its time
// ends the run), max_gap_ms (longest time between two frames), max_backlog
// (the most frames that waited in the ring for their files, looked at every 50
// ms: the saver fell behind by that many), ring_mb (the ring's memory),
// budget_mb (a quarter of the available memory, the ring's limit), peak_rss_mb
// (the most memory the process held beyond what it held before the run),
// ended_early (1 when a message ended the run), processors (those the process
// may use: the encoders' count follows them), load_before (the machine's load
// average over the last minute before the run's own load started: other
// programs at work, and what the load of the run before left in the average).
// The label reads "PNG: 600 of 600 written, 0 late" for a run that kept every
// frame.
// A frame's time is the moment its screen copy began. With
// KESTREL_BENCH_TRACE set, the frames that came late print what the thread
// that takes the frames did meanwhile: its processor time, the time it stood
// ready without a processor, page faults and the times it was put aside.
// KESTREL_BENCH_LOAD names a command (scripts/bench-under-load gives
// stress-ng) that runs beside each run from 5 s before its first frame until
// its last, not while the saver finishes; KESTREL_BENCH_RUNS sets the runs of
// each format (3); KESTREL_BENCH_LOOP_ON_UI_THREAD takes the frames on the
// UI thread between its waits instead of on the loop's own thread, for a
// comparison. Needs an X display with a window manager (scripts/bench).
#include "app/kestrel_app.h"
#include "app/main_frame.h"
#include "clip/continuous_capture_dialog.h"
#include "core/frame_messages.h"
#include "core/settings/app_settings.h"
#include "core/system_figures.h"
#include "platform/app/app.h"
#include "platform/dialog/msgbox.h"
#include "platform/system/program_folder.h"
#include "platform/thread/processors.h"
#include "platform/x11/desktop_services.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFrames = 600;
constexpr double kLateMs = 150;
using Clock = std::chrono::steady_clock;

QApplication& App()
{
    static int argc = 1;
    static char name[] = "continuous_capture_run_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        XInitThreads();  // the moving picture draws from a thread of its own
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        PrepareApplicationEnvironment();
        return new QApplication(argc, argv);
    }();
    return *app;
}

// A photo-like picture twice the screen's width, shifted across the desktop
// 25 times a second on a connection of its own.
class MovingPicture {
public:
    MovingPicture()
    {
        m_display = XOpenDisplay(nullptr);
        if (m_display == nullptr)
            return;
        const int screen = DefaultScreen(m_display);
        const Window root = RootWindow(m_display, screen);
        m_pixmap = XCreatePixmap(m_display, root, 2 * kWidth, kHeight, DefaultDepth(m_display, screen));
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(2 * kWidth) * kHeight);
        std::uint32_t seed = 12345;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < 2 * kWidth; ++x) {
                seed = seed * 1103515245 + 12345;
                const int grain = static_cast<int>((seed >> 16) & 15) - 8;
                const auto channel = [&](int v) {
                    return static_cast<std::uint32_t>(std::clamp(v + grain, 0, 255));
                };
                pixels[static_cast<std::size_t>(y) * 2 * kWidth + x] = channel(x * 255 / (2 * kWidth)) << 16 |
                    channel(y * 255 / kHeight) << 8 | channel(((x + y) / 16) % 256);
            }
        XImage* image =
            XCreateImage(m_display, DefaultVisual(m_display, screen), DefaultDepth(m_display, screen),
                ZPixmap, 0, reinterpret_cast<char*>(pixels.data()), 2 * kWidth, kHeight, 32, 0);
        GC gc = XCreateGC(m_display, m_pixmap, 0, nullptr);
        XPutImage(m_display, m_pixmap, gc, image, 0, 0, 0, 0, 2 * kWidth, kHeight);
        image->data = nullptr;
        XDestroyImage(image);
        XFreeGC(m_display, gc);
        XSync(m_display, False);
        m_thread = std::thread([this, root] { Move(root); });
    }
    ~MovingPicture()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_display != nullptr) {
            XFreePixmap(m_display, m_pixmap);
            XCloseDisplay(m_display);
        }
    }

private:
    void Move(Window root)
    {
        GC gc = XCreateGC(m_display, root, 0, nullptr);
        for (int step = 0; !m_stop; ++step) {
            XCopyArea(m_display, m_pixmap, root, gc, (step * 16) % kWidth, 0, kWidth, kHeight, 0, 0);
            XSync(m_display, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
        XFreeGC(m_display, gc);
    }

    Display* m_display = nullptr;
    Pixmap m_pixmap = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
};

// The command of KESTREL_BENCH_LOAD, from its start until Stop.
class BackgroundLoad {
public:
    BackgroundLoad()
    {
        QStringList command = QProcess::splitCommand(qEnvironmentVariable("KESTREL_BENCH_LOAD"));
        if (command.isEmpty())
            return;
        const QString program = command.takeFirst();
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(program, command);
        m_process.waitForStarted();
    }
    ~BackgroundLoad() { Stop(); }
    BackgroundLoad(const BackgroundLoad&) = delete;
    BackgroundLoad& operator=(const BackgroundLoad&) = delete;
    bool IsRunning() const { return m_process.state() != QProcess::NotRunning; }
    void Stop()
    {
        if (!IsRunning())
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

private:
    QProcess m_process;
};

int RunsOfEachFormat()
{
    const int runs = qEnvironmentVariableIntValue("KESTREL_BENCH_RUNS");
    return runs > 0 ? runs : 3;
}

// What the capture thread did up to one moment.
struct ThreadSample {
    Clock::time_point at;
    double cpuMs = 0;
    double queuedMs = 0;  // time it was ready to run and waited for a processor
    long minorFaults = 0;
    long majorFaults = 0;
    long putAside = 0;  // involuntary context switches
    long waited = 0;    // voluntary ones
};

// The second figure of the thread's schedstat: nanoseconds spent runnable on
// a run queue without a processor.
double QueuedMsOfThisThread()
{
    QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = stat.readAll().trimmed().split(' ');
    return fields.size() >= 2 ? fields[1].toDouble() / 1e6 : 0;
}

ThreadSample SampleThisThread()
{
    ThreadSample s;
    s.at = Clock::now();
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    s.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
        (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    s.queuedMs = QueuedMsOfThisThread();
    s.minorFaults = usage.ru_minflt;
    s.majorFaults = usage.ru_majflt;
    s.putAside = usage.ru_nivcsw;
    s.waited = usage.ru_nvcsw;
    return s;
}

double Ms(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// What the capture thread did between two moments.
QString Spent(const ThreadSample& a, const ThreadSample& b)
{
    return QStringLiteral("%1 ms (cpu %2 ms, waiting for a processor %3 ms, page faults %4, put aside %5, "
                          "waited %6)")
        .arg(Ms(a.at, b.at), 0, 'f', 1)
        .arg(b.cpuMs - a.cpuMs, 0, 'f', 1)
        .arg(b.queuedMs - a.queuedMs, 0, 'f', 1)
        .arg(b.minorFaults - a.minorFaults + b.majorFaults - a.majorFaults)
        .arg(b.putAside - a.putAside)
        .arg(b.waited - a.waited);
}

long ProcessMemoryKB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(std::strlen(field))).trimmed().split(' ').front().toLong();
    return 0;
}

double LoadAverageOfLastMinute()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    return load.open(QIODevice::ReadOnly) ? load.readAll().split(' ').front().toDouble() : 0;
}

void ResetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// One frame's screen copy: the moments before and after it, on the thread
// that takes the frames.
struct FrameCopy {
    ThreadSample before;
    ThreadSample after;
};

// The desktop as the loop reads it; each copy's start is the frame's start.
// With KESTREL_BENCH_TRACE a frame that begins late, or long after the one
// before, is told as it happens (a run cut short still tells its stalls).
class TimedScreen : public ContinuousCaptureScreen {
public:
    TimedScreen(std::vector<FrameCopy>& copies, std::optional<ThreadSample>& closed)
        : m_inner(MakeDesktopCaptureScreen()), m_copies(copies), m_closed(closed)
    {
    }
    bool Open() override { return m_inner->Open(); }
    // The loop's last step on its thread: what it did after the last copy.
    void Close() override
    {
        m_closed = SampleThisThread();
        m_inner->Close();
    }
    bool Copy(CImage& picture, int left, int top) override
    {
        const ThreadSample before = SampleThisThread();
        const bool copied = m_inner->Copy(picture, left, top);
        m_copies.push_back({before, SampleThisThread()});
        PrintIfLate();
        return copied;
    }
    void Prepare(CImage& picture, int left, int top) override { m_inner->Prepare(picture, left, top); }
    std::optional<CaptureCursor> Cursor() override { return m_inner->Cursor(); }

private:
    void PrintIfLate() const
    {
        const std::size_t k = m_copies.size() - 1;
        if (!m_live || k == 0)
            return;
        const double gap = Ms(m_copies[k - 1].before.at, m_copies[k].before.at);
        const double lag =
            Ms(m_copies.front().before.at, m_copies[k].before.at) - 100.0 * static_cast<double>(k);
        if (gap >= 130 || lag >= 30)
            std::printf("  frame %zu began %.0f ms after frame %zu, %.0f ms behind; its copy took %s; "
                        "from the end of frame %zu's copy: %s\n",
                k + 1, gap, k, lag, Spent(m_copies[k].before, m_copies[k].after).toStdString().c_str(), k,
                Spent(m_copies[k - 1].after, m_copies[k].before).toStdString().c_str());
        std::fflush(stdout);
    }

    std::unique_ptr<ContinuousCaptureScreen> m_inner;
    std::vector<FrameCopy>& m_copies;
    std::optional<ThreadSample>& m_closed;
    const bool m_live = qEnvironmentVariableIsSet("KESTREL_BENCH_TRACE");
};

// args: format (2 JPEG, 5 PNG).
void BM_ContinuousCaptureRun(benchmark::State& state)
{
    App();
    if (!DesktopIsAvailable() || !Desktop().windows.HasWindowManager()) {
        state.SkipWithError("needs an X display with a window manager");
        return;
    }
    const auto format = static_cast<ImageFileType>(state.range(0));
    QTemporaryDir programFolder;
    SetProgramFolderForTesting(programFolder.path());
    {
        QFile settings(programFolder.filePath(QStringLiteral("Kestrel.cfg")));
        if (!settings.open(QIODevice::WriteOnly) || settings.write("[-Directory-]\n") < 0) {
            state.SkipWithError("no settings file");
            return;
        }
    }
    auto app = std::make_unique<CKestrelApp>();
    if (!app->InitInstance()) {
        state.SkipWithError("the program did not start");
        return;
    }
    CMainFrame* frame = app->Frame();
    MovingPicture picture;

    for (auto _ : state) {
        QTemporaryDir folder;
        AppSettingsRecord& s = AppSettings;
        s.Step1_cc_Target = 2;
        s.Step1_cc_CapRect = RECT{0, 0, kWidth - 1, kHeight - 1};
        s.Step3_cc_CapNum = kFrames;
        s.Step4_cc_CapInterval = 1;
        s.Step5_cc_SaveFormat = static_cast<BYTE>(format);
        s.Step6_cc_SaveFolder = folder.path() + QStringLiteral("/");
        s.Step6_cc_Goto_MultiMode = 0;
        s.Step7_cc_Filename = QStringLiteral("frame");

        QStringList messages;
        std::vector<FrameCopy> copies;
        std::optional<ThreadSample> closed;
        Clock::time_point ended{};
        const QStringList completed{QStringLiteral("連続キャプチャ終了しました")};
        SetMessageBoxHookForTesting([&](const MessageBoxRequest& r) {
            if (messages.isEmpty())
                ended = Clock::now();
            messages << r.text;
            return (r.type & MB_YESNO) == MB_YESNO ? IDYES : IDOK;  // a question about the disk goes on
        });
        double ringMB = 0;
        std::int64_t maxBacklog = 0;
        const double budgetMB = GetAvailablePhysicalMB() / 4.0;
        const double loadBefore = LoadAverageOfLastMinute();
        // The load settles before the run, and ends with its last frame.
        BackgroundLoad load;
        QTimer endLoad;
        endLoad.setSingleShot(true);
        QObject::connect(&endLoad, &QTimer::timeout, [&] { load.Stop(); });
        QTimer start;
        start.setSingleShot(true);
        // Before the click: the run goes on inside it.
        QObject::connect(&start, &QTimer::timeout, [&] { endLoad.start(kFrames * 100 + 5000); });
        QObject::connect(&start, &QTimer::timeout, [&] {
            CDlgContinueCapture* dialog = frame->Find<CDlgContinueCapture>();
            if (dialog == nullptr)
                return;
            QTimer ring;  // looks at the ring while the run goes on
            QObject::connect(&ring, &QTimer::timeout, [&] {
                if (CCaptureFrameRing* r = dialog->Session().Ring(); r && dialog->IsRunning()) {
                    ringMB = r->Capacity() * (kWidth * 4.0 * kHeight) / (1 << 20);
                    maxBacklog = std::max(maxBacklog, r->GetCount());
                }
            });
            ring.start(50);
            dialog->Session().SetScreen(std::make_unique<TimedScreen>(copies, closed));
            // For a comparison: the frames taken between the UI thread's waits.
            if (qEnvironmentVariableIsSet("KESTREL_BENCH_LOOP_ON_UI_THREAD"))
                dialog->Session().SetCaptureOnOwnThread(false);
            dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        const long before = ProcessMemoryKB("VmRSS:");
        ResetPeakMemory();
        start.start(load.IsRunning() ? 5000 : 500);
        frame->SendMessage(WM_FRAME_CONTINUE_CAPTURE);
        const long peak = ProcessMemoryKB("VmHWM:");
        load.Stop();
        SetMessageBoxHookForTesting({});

        int late = 0;
        double maxGap = 0;
        for (std::size_t k = 0; k < copies.size(); ++k) {
            late +=
                Ms(copies.front().before.at, copies[k].before.at) - 100.0 * static_cast<double>(k) > kLateMs;
            if (k > 0)
                maxGap = std::max(maxGap, Ms(copies[k - 1].before.at, copies[k].before.at));
        }
        const int written = static_cast<int>(QDir(folder.path()).entryList(QDir::Files).size());
        state.counters["frames"] = static_cast<double>(copies.size());
        state.counters["written"] = written;
        state.counters["late"] = late;
        state.counters["max_gap_ms"] = maxGap;
        state.counters["ring_mb"] = ringMB;
        state.counters["max_backlog"] = static_cast<double>(maxBacklog);
        state.counters["budget_mb"] = budgetMB;
        state.counters["peak_rss_mb"] = (peak - before) / 1024.0;
        state.counters["ended_early"] = messages == completed ? 0 : 1;
        state.counters["processors"] = ProcessorsOfThisProcess();
        state.counters["load_before"] = loadBefore;
        state.SetLabel(QStringLiteral("%1: %2 of %3 written, %4 late")
                           .arg(format == ImageFileType::Png ? "PNG" : "JPEG")
                           .arg(written)
                           .arg(kFrames)
                           .arg(late)
                           .toStdString());
        if (messages != completed) {
            if (!copies.empty())
                std::printf(
                    "  %s: the run ended %.0f ms after the last frame's copy began (frame %zu, %.0f ms "
                    "after its time); that copy took %s; from its end to the loop's end the thread spent "
                    "%s\n",
                    format == ImageFileType::Png ? "PNG" : "JPEG", Ms(copies.back().before.at, ended),
                    copies.size(),
                    Ms(copies.front().before.at, copies.back().before.at) - 100.0 * (copies.size() - 1),
                    Spent(copies.back().before, copies.back().after).toStdString().c_str(),
                    closed ? Spent(copies.back().after, *closed).toStdString().c_str() : "?");
            std::printf("  %s: %s\n", format == ImageFileType::Png ? "PNG" : "JPEG",
                messages.join(QStringLiteral(" / ")).replace(u'\n', u' ').toStdString().c_str());
        }
        state.SetIterationTime(std::max(1.0, static_cast<double>(copies.size()) / 10.0));
    }
    if (frame->GetSafeHwnd()) {
        frame->SendMessage(WM_CLOSE);
        for (int i = 0; i < 200 && frame->GetSafeHwnd(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::sendPostedEvents();
    app.reset();
    SetProgramFolderForTesting(QString());
}
BENCHMARK(BM_ContinuousCaptureRun)
    ->Arg(static_cast<int>(ImageFileType::Png))
    ->Arg(static_cast<int>(ImageFileType::Jpeg))
    ->Iterations(1)
    ->Repetitions(RunsOfEachFormat())
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
