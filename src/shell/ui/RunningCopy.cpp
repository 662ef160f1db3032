#include "shell/ui/RunningCopy.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <optional>

namespace tavro {

namespace {

// A running copy that does not take the connection and the file name in this long, or does not
// answer in the longer time, is taken as gone (it may be stuck; this start then goes on and
// meets the folder lock).
constexpr int kConnectMs = 2000;
constexpr int kAnswerMs = 30000;
// A file name is far shorter; more is not a start of ours.
constexpr qint64 kMostBytes = 64 * 1024;

constexpr quint32 kMagic = 0x5441564f; // "TAVO"

QString statusWord(HandOver::Status s)
{
    switch (s) {
    case HandOver::Taken: return QStringLiteral("taken");
    case HandOver::Busy: return QStringLiteral("busy");
    case HandOver::NoCopy: break;
    }
    return QStringLiteral("none");
}

} // namespace

QString Running_Copy_Socket(const AppPaths& paths)
{
    // One socket per application folder, named after the folder's canonical path.
    const QString folder = QFileInfo(paths.appDir).canonicalFilePath().isEmpty()
                               ? QDir::cleanPath(QFileInfo(paths.appDir).absoluteFilePath())
                               : QFileInfo(paths.appDir).canonicalFilePath();
    const QByteArray id = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    // The runtime folder is the user's own: Qt gives none when the folder it would use belongs
    // to someone else or others may enter it, and then no copy takes another's files.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
    return QDir(runtime).filePath(QStringLiteral("tavro-%1.socket").arg(QString::fromLatin1(id)));
}

namespace {

// A message is the magic number, its length and its UTF-8 text; a start sends the file name,
// the running copy answers with its status word, a line break and its reply.
QByteArray frame(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    QDataStream d(&out, QIODevice::WriteOnly);
    d << kMagic << quint32(utf8.size());
    return out + utf8;
}

// Takes one whole message from `bytes`: nullopt while it is incomplete; an empty optional
// text with `bad` set when the bytes are not a message of ours.
std::optional<QString> unframe(QByteArray& bytes, bool& bad)
{
    bad = false;
    if (bytes.size() < 8)
        return std::nullopt;
    QDataStream d(bytes);
    quint32 magic = 0;
    quint32 length = 0;
    d >> magic >> length;
    if (magic != kMagic || length > kMostBytes) {
        bad = true;
        return std::nullopt;
    }
    if (bytes.size() < 8 + qsizetype(length))
        return std::nullopt;
    const QString text = QString::fromUtf8(bytes.mid(8, length));
    bytes.remove(0, 8 + length);
    return text;
}

} // namespace

HandOver Hand_Over_To_Running_Copy(const QString& socket, const QString& file)
{
    if (socket.isEmpty())
        return {};
    QLocalSocket s;
    s.connectToServer(socket);
    if (!s.waitForConnected(kConnectMs))
        return {};
    s.write(frame(file));
    if (!s.waitForBytesWritten(kConnectMs))
        return {};
    QByteArray answer;
    for (;;) {
        answer += s.readAll();
        bool bad = false;
        if (const std::optional<QString> text = unframe(answer, bad)) {
            const QString status = text->section(QLatin1Char('\n'), 0, 0);
            const QString reply = text->section(QLatin1Char('\n'), 1);
            if (status == statusWord(HandOver::Taken))
                return {HandOver::Taken, reply};
            if (status == statusWord(HandOver::Busy))
                return {HandOver::Busy, reply};
            return {};
        }
        if (bad || !s.waitForReadyRead(kAnswerMs))
            return {};
    }
}

RunningCopyServer::RunningCopyServer(Take take, QObject* parent)
    : QObject(parent), take_(std::move(take)), server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = server_->nextPendingConnection()) {
            connect(client, &QLocalSocket::disconnected, this, [this, client] {
                pending_.remove(client);
                client->deleteLater();
            });
            connect(client, &QLocalSocket::readyRead, this, [this, client] { read(client); });
            if (client->bytesAvailable() > 0)
                read(client);
        }
    });
}

RunningCopyServer::~RunningCopyServer() = default;

bool RunningCopyServer::listen(const QString& socket)
{
    if (socket.isEmpty())
        return false;
    if (server_->listen(socket))
        return true;
    if (server_->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    QLocalServer::removeServer(socket);
    return server_->listen(socket);
}

QString RunningCopyServer::errorString() const { return server_->errorString(); }

void RunningCopyServer::read(QLocalSocket* client)
{
    QByteArray& bytes = pending_[client];
    bytes += client->readAll();
    bool bad = false;
    const std::optional<QString> file = unframe(bytes, bad);
    if (!file) {
        if (bad) {
            pending_.remove(client);
            client->abort();
        }
        return; // the rest is on its way
    }
    // Answered once: whatever else the client sends is not read.
    pending_.remove(client);
    disconnect(client, &QLocalSocket::readyRead, this, nullptr);
    const HandOver result = take_(*file);
    client->write(frame(statusWord(result.status) + QLatin1Char('\n') + result.reply));
    client->flush();
    client->disconnectFromServer();
}

} // namespace tavro
