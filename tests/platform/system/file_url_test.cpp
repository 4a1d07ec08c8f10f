// File URLs read as paths of this machine: the command line's and a drop's.
#include "platform/system/file_url.h"

#include <QUrl>
#include <gtest/gtest.h>

TEST(FileUrl, OnlyAbsolutePathsOfThisMachine)
{
    struct Case {
        const char* url;
        QString path;
    };
    const Case cases[] = {
        {"file:///tmp/a.png", "/tmp/a.png"},
        {"file:///tmp/a%20b%E5%86%99.jpg", u"/tmp/a b写.jpg"_qs},
        {"file://localhost/tmp/x.png", "/tmp/x.png"},
        {"file://LOCALHOST/tmp/x.png", "/tmp/x.png"},
        {"FILE:///tmp/upper.png", "/tmp/upper.png"},
        {"file:/tmp/one-slash.png", "/tmp/one-slash.png"},
        {"file:////tmp/x.png", "//tmp/x.png"},  // an empty host: still this machine's root
        {"file://otherhost/etc/passwd", ""},
        {"file://127.0.0.1/etc/passwd", ""},
        {"file:relative/x.png", ""},
        {"file:x.png", ""},
        {"file:", ""},
        {"file://localhost", ""},
        {"https://example.org/a.png", ""},
        {"smb://server/share/a.png", ""},
        {"/tmp/a.png", ""},  // a path, not a URL
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(LocalPathOfFileUrl(QUrl(QString::fromUtf8(c.url))), c.path);
    }
}
