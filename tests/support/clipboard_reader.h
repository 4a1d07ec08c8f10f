// The desktop's clipboard as other X clients see it: what xclip reads off
// it, who owns it, and xclip offering the user's content.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// The bytes of the target (a MIME type, TARGETS, UTF8_STRING ...); the event
// loop runs meanwhile, since Kestrel answers from it. A failure is reported to
// the running test and gives empty bytes.
QByteArray ReadClipboardWithXclip(const QString& target);

// The X window that owns the CLIPBOARD selection on the display (DISPLAY when
// empty); 0 when nobody owns it or the display cannot be opened.
unsigned long ClipboardOwnerWindow(const QString& display = {});

// xclip owning the clipboard with the bytes as the target, as a user's copy
// in another program leaves it; it serves until the object goes.
class XclipOffer {
public:
    // On the display (DISPLAY when empty).
    XclipOffer(const QByteArray& bytes, const QString& target, const QString& display = {});
    ~XclipOffer();
    XclipOffer(const XclipOffer&) = delete;
    XclipOffer& operator=(const XclipOffer&) = delete;

    // The owning window once xclip holds the clipboard; 0 when it did not come to.
    unsigned long Owner() const { return m_owner; }

private:
    QProcess m_xclip;
    unsigned long m_owner = 0;
};
