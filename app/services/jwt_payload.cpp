#include "services/jwt_payload.h"

#include "exceptions/plain_exception.h"

using namespace Qt::StringLiterals;

namespace vouchly::services {

models::Json decodeJwtPayload(const QString& token) {
    const QStringList parts = token.split(u'.');
    if (parts.size() != 3) {
        throw exceptions::PlainException(u"Invalid token: expected three dot-separated parts"_s);
    }
    const auto decoded = QByteArray::fromBase64Encoding(
        parts[1].toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        throw exceptions::PlainException(u"Invalid token: the payload is not Base64url"_s);
    }
    models::Json claims = models::Json::parse(decoded.decoded.toStdString(), nullptr, false);
    if (!claims.is_object()) {
        throw exceptions::PlainException(u"Invalid token: the payload is not a JSON object"_s);
    }
    return claims;
}

} // namespace vouchly::services
