#pragma once
// One running copy per application folder that takes files: a start while a copy runs on the
// same folder hands its TLX file (or only a wish to be raised) to that copy over a local
// socket and ends. The socket lies in the user's runtime folder and only its owner may
// connect; what it carries is a file name, which the running copy only ever opens as a TLX
// file. The folder lock (tavro.lock) stays the guard against two copies writing the folder.
#include "shell/AppPaths.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace tavro {

// The full path of the socket of the copy that runs on `paths.appDir`; empty when the user has
// no runtime folder of their own.
QString Running_Copy_Socket(const AppPaths& paths);

// What the running copy did with a start handed to it.
struct HandOver {
    enum Status {
        NoCopy,  // no copy listens: this start goes on as the running copy
        Taken,   // the file was opened (or the running copy raised)
        Busy,    // the running copy waits for an answer in a dialog: nothing was opened
    } status = NoCopy;
    QString reply; // what the running copy said (for Taken: the file opened and its items)
};

// Hands `file` (an absolute path; empty: only raise the running copy) to the copy listening
// on `socket`.
HandOver Hand_Over_To_Running_Copy(const QString& socket, const QString& file);

// The running copy's side: listens on the socket once start-up is through, and answers each
// start handed to it with what `take` returns for its file (empty: raise only).
class RunningCopyServer final : public QObject {
    Q_OBJECT
public:
    // `take` returns whether the start was taken and the reply text.
    using Take = std::function<HandOver(const QString& file)>;
    RunningCopyServer(Take take, QObject* parent = nullptr);
    ~RunningCopyServer() override;

    // Listens on `socket`, owner-only. A socket left by a copy that crashed is removed first
    // (the caller holds the folder lock, so no other copy can be listening on it).
    bool listen(const QString& socket);
    QString errorString() const;

private:
    void read(QLocalSocket* client);

    Take take_;
    QLocalServer* server_;
    QHash<QLocalSocket*, QByteArray> pending_; // what each start sent so far
};

} // namespace tavro
