#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace vouchly::services {

// A server answer read whole: status, headers in the order received, body bytes.
struct ApiResponse {
    int statusCode = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The first header of that name (names compare without regard to case), or empty.
    QByteArray header(const QByteArray& name) const;
    // The body decoded with the charset its Content-Type names, Latin-1 when it names
    // none or one that is not known here.
    QString text() const;
};

// The decoding rule of ApiResponse::text for any body and Content-Type value.
QString decodeBodyText(const QByteArray& body, const QByteArray& contentType);

} // namespace vouchly::services
