#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>

#include <functional>

namespace vouchly::testing {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// One request as it arrived on the wire.
struct RecordedRequest {
    QByteArray method;
    QByteArray target; // "/path?query", or the absolute URL / "host:port" a proxy is asked for
    HeaderList headers; // in the order sent
    QByteArray body;

    QByteArray header(const QByteArray& name) const;
};

struct ScriptedResponse {
    int status = 200;
    HeaderList headers;
    QByteArray body;
    // Leave out Content-Length and end the body by closing the connection.
    bool closeDelimited = false;
};

// A small HTTP/1.1 server on 127.0.0.1 (a free port) that answers every request with
// what a test scripts and records what it received, for answers the stand-in service
// never gives. Serves on the thread that owns it, so a test runs it by running the event
// loop (as awaiting the client does). Also serves as a logging proxy: requests to it in
// absolute form or as CONNECT are recorded like any other.
class ScriptedHttpServer : public QObject {
public:
    using Handler = std::function<ScriptedResponse(const RecordedRequest&)>;

    explicit ScriptedHttpServer(Handler handler);

    quint16 port() const { return _server.serverPort(); }
    QString baseUrl() const;
    const QList<RecordedRequest>& requests() const { return _requests; }

    // The same answer for every request.
    static Handler always(ScriptedResponse response);

private:
    void accept();

    QTcpServer _server;
    Handler _handler;
    QList<RecordedRequest> _requests;
};

} // namespace vouchly::testing
