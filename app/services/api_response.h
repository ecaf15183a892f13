#pragma once

#include "models/json_codec.h"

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
    // The body text decoded as JSON; a syntax error is the decoder's own error.
    models::Json json() const;

    // Raises ApiServiceException with the failure text, the status and the body text
    // unless the status is one of `successStatuses`.
    void expectStatus(std::initializer_list<int> successStatuses, const QString& failureText) const;
};

// A top-level JSON array of objects, each converted with the record's own conversion. A
// failure names the element ("[2].name").
template <typename T>
QList<T> decodeList(const models::Json& json) {
    if (!json.is_array()) {
        throw exceptions::JsonConversionException({}, models::JsonObjectReader::expectedObjectArray,
                                                  models::describeJsonValue(json));
    }
    QList<T> records;
    records.reserve(qsizetype(json.size()));
    for (std::size_t index = 0; index < json.size(); ++index) {
        try {
            records.append(T::fromJson(json[index]));
        } catch (const exceptions::JsonConversionException& failure) {
            throw failure.nestedIn(u'[' + QString::number(index) + u']');
        }
    }
    return records;
}

// The decoding rule of ApiResponse::text for any body and Content-Type value.
QString decodeBodyText(const QByteArray& body, const QByteArray& contentType);

} // namespace vouchly::services
