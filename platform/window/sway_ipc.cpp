#include "platform/window/sway_ipc.h"

#include "platform/wayland/session_kind.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace sway {
namespace {

constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
constexpr quint32 kRunCommand = 0;
constexpr quint32 kGetTree = 4;
// sway answers at once; a compositor that hangs must not hang the program.
constexpr int kReplyTimeoutMs = 1000;

// One open socket, closed at the end of its scope.
class Socket {
public:
    explicit Socket(const QByteArray& path)
    {
        sockaddr_un address{};
        if (path.isEmpty() || path.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
            return;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd >= 0 && ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool IsOpen() const { return m_fd >= 0; }

    bool WriteAll(const QByteArray& bytes)
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n =
                ::send(m_fd, bytes.constData() + done, std::size_t(bytes.size() - done), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    }

    bool ReadExactly(char* into, std::size_t length)
    {
        std::size_t done = 0;
        while (done < length) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, kReplyTimeoutMs) <= 0)
                return false;
            const ssize_t n = ::recv(m_fd, into + done, length - done, 0);
            if (n <= 0)
                return false;
            done += std::size_t(n);
        }
        return true;
    }

private:
    int m_fd = -1;
};

std::optional<QByteArray> Exchange(const QByteArray& path, quint32 type, const QByteArray& payload)
{
    Socket socket(path);
    if (!socket.IsOpen())
        return std::nullopt;
    QByteArray message(kMagic, sizeof(kMagic));
    const quint32 header[2] = {quint32(payload.size()), type};
    message.append(reinterpret_cast<const char*>(header), sizeof(header));
    message.append(payload);
    if (!socket.WriteAll(message))
        return std::nullopt;
    char replyHeader[sizeof(kMagic) + 2 * sizeof(quint32)];
    if (!socket.ReadExactly(replyHeader, sizeof(replyHeader)) ||
        std::memcmp(replyHeader, kMagic, sizeof(kMagic)) != 0)
        return std::nullopt;
    quint32 length = 0;
    std::memcpy(&length, replyHeader + sizeof(kMagic), sizeof(length));
    // A tree of a few hundred windows is far below this.
    if (length > 64u * 1024 * 1024)
        return std::nullopt;
    QByteArray reply(qsizetype(length), Qt::Uninitialized);
    if (!socket.ReadExactly(reply.data(), length))
        return std::nullopt;
    return reply;
}

bool Answers(const QByteArray& path)
{
    return Socket(path).IsOpen();
}

// The socket of this session's sway, found once: SWAYSOCK as sway sets it
// for the programs it starts, else the socket sway made in the runtime
// folder (sway-ipc.UID.PID.sock) that answers.
QByteArray FindSocket()
{
    if (CurrentSessionKind() != SessionKind::kWayland)
        return {};
    const QByteArray named = qgetenv("SWAYSOCK");
    if (Answers(named))
        return named;
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (runtime.isEmpty())
        return {};
    const QString pattern = QStringLiteral("sway-ipc.%1.*.sock").arg(::getuid());
    const QDir folder(runtime);
    for (const QString& name : folder.entryList({pattern}, QDir::System | QDir::Files | QDir::Hidden)) {
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        if (Answers(path))
            return path;
    }
    return {};
}

const QByteArray& SocketPath()
{
    static const QByteArray path = FindSocket();
    return path;
}

QRect RectOf(const QJsonValue& value)
{
    const QJsonObject r = value.toObject();
    return QRect(r.value(QLatin1String("x")).toInt(), r.value(QLatin1String("y")).toInt(),
        r.value(QLatin1String("width")).toInt(), r.value(QLatin1String("height")).toInt());
}

void CollectViews(const QJsonObject& node, QHash<quint32, View>& views)
{
    const QJsonValue window = node.value(QLatin1String("window"));
    if (window.isDouble() && window.toDouble() > 0) {
        // "rect" is the container, "window_rect" the contents inside it.
        const QRect container = RectOf(node.value(QLatin1String("rect")));
        const QRect inside = RectOf(node.value(QLatin1String("window_rect")));
        views.insert(
            quint32(window.toDouble()), View{QRect(container.topLeft() + inside.topLeft(), inside.size())});
    }
    for (const char* list : {"nodes", "floating_nodes"})
        for (const QJsonValue& child : node.value(QLatin1String(list)).toArray())
            CollectViews(child.toObject(), views);
}

}  // namespace

bool Available()
{
    return !SocketPath().isEmpty();
}

bool RunCommand(const QByteArray& command)
{
    if (!Available())
        return false;
    const std::optional<QByteArray> reply = Exchange(SocketPath(), kRunCommand, command);
    if (!reply)
        return false;
    const QJsonArray results = QJsonDocument::fromJson(*reply).array();
    if (results.isEmpty())
        return false;
    for (const QJsonValue& result : results)
        if (!result.toObject().value(QLatin1String("success")).toBool())
            return false;
    return true;
}

QHash<quint32, View> X11Views()
{
    if (!Available())
        return {};
    const std::optional<QByteArray> reply = Exchange(SocketPath(), kGetTree, {});
    return reply ? X11ViewsOfTree(*reply) : QHash<quint32, View>{};
}

QHash<quint32, View> X11ViewsOfTree(const QByteArray& json)
{
    QHash<quint32, View> views;
    CollectViews(QJsonDocument::fromJson(json).object(), views);
    return views;
}

}  // namespace sway
