/*
 * Gives access to a response's headers and body. Header lookup ignores case and returns the first
 * match. text decodes the body with the charset named in Content-Type, and json parses that text.
 * expectStatus throws ApiServiceException, carrying the status and the body text, when the code is
 * not one of the accepted ones.
 */
#include "services/api_response.h"

#include "exceptions/api_service_exception.h"

#include <QStringDecoder>

#include <algorithm>

namespace vouchly::services {

namespace {
// The charset parameter of a Content-Type value ("text/html; charset=\"utf-8\""), or empty.
QByteArray charsetOf(const QByteArray& contentType) {
    // Part 0 is the media type, so the search starts at 1. For "text/html; charset=\"utf-8\"",
    // part 1 trims to charset="utf-8", the name matches, and the quotes are stripped to give
    // utf-8.
    const QList<QByteArray> parts = contentType.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.left(equals).trimmed().toLower() != "charset") {
            continue;
        }
        QByteArray value = parameter.mid(equals + 1).trimmed();
        // The size check stops a lone quote character from being treated as both the opening and
        // the closing quote.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
            value = value.mid(1, value.size() - 2);
        }
        return value;
    }
    return {};
}
} // namespace

QByteArray ApiResponse::header(const QByteArray& name) const {
    // Returns the first header whose name matches ignoring case; an absent header gives an empty
    // array.
    for (const auto& [headerName, value] : headers) {
        if (headerName.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

QString ApiResponse::text() const { return decodeBodyText(body, header("Content-Type")); }

models::Json ApiResponse::json() const { return models::Json::parse(text().toStdString()); }

void ApiResponse::expectStatus(std::initializer_list<int> successStatuses, const QString& failureText) const {
    // If the status is not in the accepted list, the exception carries the decoded body for the
    // caller to inspect.
    if (std::find(successStatuses.begin(), successStatuses.end(), statusCode) == successStatuses.end()) {
        throw exceptions::ApiServiceException(failureText, statusCode, text());
    }
}

QString decodeBodyText(const QByteArray& body, const QByteArray& contentType) {
    const QByteArray charset = charsetOf(contentType);
    if (!charset.isEmpty()) {
        // The decoder is looked up by the charset name; a name Qt does not know produces an
        // invalid decoder and falls through to Latin-1.
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid()) {
            return decoder.decode(body);
        }
    }
    // Latin-1 maps each byte to one character, so this fallback can never fail to decode.
    return QString::fromLatin1(body);
}

} // namespace vouchly::services
