// The real kestrel in a test, as a person's desktop runs it: an X server of
// the test's own with openbox, the built program copied into a folder of its
// own (its program folder), started, its first-run question answered, its
// windows found by name or shape, driven through xdotool and stopped. Every
// wait is for a condition, with a deadline that only ends a hung test.
#pragma once

#include "tests/support/kestrel_process.h"
#include "tests/support/private_openbox.h"
#include "tests/support/private_xvfb.h"

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <memory>

// The desktop a session starts: its screen, its window manager and the X
// resources programs read at their start (Xft.dpi and the like).
struct KestrelDesktop {
    QSize screen{1280, 1024};
    bool windowManager = true;
    QByteArray resources;
};

class KestrelSession {
public:
    // The settings of a program run before: no first-run question.
    static constexpr const char* kLaterStart = "[-Directory-]\n";
    static constexpr int kWindowDeadlineMs = kProgramDeadlineMs;

    // The first of the tools that is not installed, or empty.
    static QString MissingTool(std::initializer_list<const char*> tools);

    // Starts the server, sets its resources, starts openbox, and copies the program.
    explicit KestrelSession(const KestrelDesktop& desktop = {});
    // Stops the program, then openbox and the server.
    ~KestrelSession();
    KestrelSession(const KestrelSession&) = delete;
    KestrelSession& operator=(const KestrelSession&) = delete;

    // Why the session cannot run, or empty when it can.
    QString Fault() const { return m_fault; }
    QString Display() const;
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }
    QString Cfg() const { return FilePath(QStringLiteral("Kestrel.cfg")); }
    bool WriteSettings(const QByteArray& text) const;
    QProcess& Process() { return m_process; }

    // Starts the program with the arguments, and with these variables over
    // the session's environment; false when it did not start.
    bool Start(const QStringList& args = {}, const QProcessEnvironment& extra = {});
    // The program's error output goes to this file instead of the test's (call before Start).
    void WriteErrorOutputTo(const QString& path) { m_errorFile = path; }
    // The frame of the started program: the first-run question, when it
    // comes, is answered "No"; empty when no frame appears.
    QString WaitForFrame();
    // Asks the program to end as a session's end does (SIGTERM) and waits.
    bool Stop();

    QString Xdotool(const QStringList& args) const;
    // The program's visible windows whose title matches the pattern.
    QStringList Windows(const QString& nameRegex = QStringLiteral(".*")) const;
    // The first such window, waited for; empty when none comes.
    QString WaitForWindow(const QString& nameRegex, int timeoutMs = kWindowDeadlineMs) const;
    // The first visible window whose rectangle the test accepts, waited for; empty when none comes.
    QString WaitForWindowLike(const std::function<bool(const QRect&)>& like) const;
    // Where the window stands on the screen (without the manager's frame).
    QRect Geometry(const QString& window) const;
    // The window's rectangle once two looks in a row agree: placed by the manager.
    QRect SettledGeometry(const QString& window) const;

    void MoveTo(QPoint at) const;
    // A move to the point and a click of the left button there.
    void Click(QPoint at) const;
    // Activates the window, waits for the focus, and types the keys; false
    // when the window did not get the focus.
    bool PressKeysOn(const QString& window, const QString& keys) const;
    // Presses the keys on the window until a window of the title comes (a
    // few tries: a window manager may hand the focus on late); empty when none comes.
    QString OpenWindowWith(const QString& window, const QString& keys, const QString& titleRegex) const;
    // Waits until the window has the input focus of the display.
    bool WaitForFocus(const QString& window) const;
    void KeepScreenshot(const QString& name) const;

private:
    QString m_fault;
    std::unique_ptr<PrivateXvfb> m_server;
    std::unique_ptr<PrivateOpenbox> m_wm;
    QTemporaryDir m_dir;
    QString m_binary;
    QString m_errorFile;
    QProcess m_process;
};
