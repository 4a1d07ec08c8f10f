// File URLs, as launchers pass them and drags carry them (text/uri-list),
// read as paths of this machine.
#pragma once

#include <QString>

class QUrl;

// The local path a file URL names: "file:///a/b.png" and
// "file://localhost/a/b.png" name /a/b.png. Empty for anything else: another
// scheme, a file on another host, or a path that is not absolute (which
// would otherwise be read against the program's working folder).
QString LocalPathOfFileUrl(const QUrl& url);
