/*
 * A one-shot HTTP/1.1 responder for tests. Each accepted connection buffers bytes until a whole
 * request has arrived, records it, answers with the test's handler and closes. takeRequest parses
 * the head and waits for the Content-Length body, and serialise writes the status line, headers
 * and body. accept ties each socket's readyRead to that sequence. Recorded requests collect in
 * _requests in arrival order, so a test can inspect them afterwards.
 */
#include "scripted_http_server.h"

#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace vouchly::testing {

namespace {
// Reason text exists only for the statuses the tests use; any other code still gets a well-formed
// status line with a generic phrase.
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 202:
        return "Accepted";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    default:
        return "Status";
    }
}

// Parses a complete request from the front of `buffer`, removing it; false while more
// bytes are needed.
bool takeRequest(QByteArray& buffer, RecordedRequest& request) {
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        return false;
    }
    // Lines are split on LF and trimmed, which also drops the CR. The first line gives method and
    // target. A line is skipped unless its colon has at least one character before it.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    RecordedRequest parsed;
    parsed.method = requestLine.value(0);
    parsed.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0) {
            parsed.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
    }
    // A missing Content-Length reads as 0, so the request is complete at the blank line. With
    // Content-Length: 5 and the head ending at index 40, at least 40 + 4 + 5 = 49 bytes must be
    // buffered.
    const qsizetype bodyLength = parsed.header("Content-Length").toLongLong();
    if (buffer.size() < headEnd + 4 + bodyLength) {
        return false;
    }
    parsed.body = buffer.mid(headEnd + 4, bodyLength);
    // Only the consumed bytes are removed, so anything after the request stays in the buffer.
    buffer.remove(0, headEnd + 4 + bodyLength);
    request = std::move(parsed);
    return true;
}

QByteArray serialise(const ScriptedResponse& response) {
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers) {
        bytes += name + ": " + value + "\r\n";
    }
    if (!response.closeDelimited) {
        bytes += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    }
    // Connection: close is always sent because the socket is closed right after the write. When
    // closeDelimited is set, that close is what ends the body.
    bytes += "Connection: close\r\n\r\n" + response.body;
    return bytes;
}
} // namespace

QByteArray RecordedRequest::header(const QByteArray& name) const {
    for (const auto& [headerName, value] : headers) {
        if (headerName.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

ScriptedHttpServer::ScriptedHttpServer(Handler handler) : _handler(std::move(handler)) {
    // Port 0 lets the system choose a free port, which port() then reports.
    _server.listen(QHostAddress::LocalHost, 0);
    connect(&_server, &QTcpServer::newConnection, this, &ScriptedHttpServer::accept);
}

QString ScriptedHttpServer::baseUrl() const { return u"http://127.0.0.1:"_s + QString::number(port()); }

ScriptedHttpServer::Handler ScriptedHttpServer::always(ScriptedResponse response) {
    return [response](const RecordedRequest&) { return response; };
}

void ScriptedHttpServer::accept() {
    while (QTcpSocket* socket = _server.nextPendingConnection()) {
        // Each connection gets its own buffer, which the lambda keeps alive for as long as the
        // connection's slot exists.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            RecordedRequest request;
            if (!takeRequest(*buffer, request)) {
                return;
            }
            _requests.append(request);
            socket->write(serialise(_handler(request)));
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

} // namespace vouchly::testing
