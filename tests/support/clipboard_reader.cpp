#include "tests/support/clipboard_reader.h"

#include "tests/support/kestrel_process.h"
#include "tests/support/pump_until.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

QByteArray ReadClipboardWithXclip(const QString& target)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"), target,
            QStringLiteral("-o")});
    if (!PumpUntil([&] { return xclip.state() == QProcess::NotRunning; })) {
        xclip.kill();
        xclip.waitForFinished(3000);
        ADD_FAILURE() << "xclip did not end reading " << target.toStdString();
        return {};
    }
    EXPECT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
    return xclip.readAllStandardOutput();
}

unsigned long ClipboardOwnerWindow(const QString& display)
{
    Display* d = XOpenDisplay(display.isEmpty() ? nullptr : display.toLatin1().constData());
    if (!d)
        return 0;
    const Window owner = XGetSelectionOwner(d, XInternAtom(d, "CLIPBOARD", False));
    XCloseDisplay(d);
    return owner;
}

XclipOffer::XclipOffer(const QByteArray& bytes, const QString& target, const QString& display)
{
    const unsigned long before = ClipboardOwnerWindow(display);
    if (!display.isEmpty())
        m_xclip.setProcessEnvironment(DisplayEnvironment(display));
    EndWithThisProcess(m_xclip);
    // -quiet keeps xclip in the foreground, serving the clipboard until it is stopped.
    m_xclip.start(QStringLiteral("xclip"),
        {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
            QStringLiteral("-t"), target, QStringLiteral("-i")});
    if (!m_xclip.waitForStarted(kDeadlineMs))
        return;
    m_xclip.write(bytes);
    m_xclip.closeWriteChannel();
    // Owned once the owner changes: the window of the previous owner may still be named.
    unsigned long now = 0;
    if (PumpUntil([&] { return (now = ClipboardOwnerWindow(display)) != 0 && now != before; }))
        m_owner = now;
}

XclipOffer::~XclipOffer()
{
    if (m_xclip.state() != QProcess::NotRunning) {
        m_xclip.kill();
        m_xclip.waitForFinished(3000);
    }
}
