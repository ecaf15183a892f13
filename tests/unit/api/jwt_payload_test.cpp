#include "exceptions/plain_exception.h"
#include "services/jwt_payload.h"

#include "support/qt_test_helpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using vouchly::services::decodeJwtPayload;

namespace {

QString tokenWithPayload(const QByteArray& payload) {
    const auto encode = [](const QByteArray& bytes) {
        return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return encode(R"({"alg":"HS256","typ":"JWT"})") + u'.' + encode(payload) + u".c2lnbmF0dXJl"_s;
}

TEST(JwtPayload, ReadsUnpaddedBase64urlClaims) {
    // "é" and "?>" make the encoding use both of Base64url's own characters.
    const auto claims =
        decodeJwtPayload(tokenWithPayload(R"({"UserId":"ana@acme.test","FirstName":"Zoé?>","exp":1})"));
    EXPECT_EQ(claims["UserId"], "ana@acme.test");
    EXPECT_EQ(claims["FirstName"], "Zoé?>");
}

TEST(JwtPayload, RejectsWhatIsNotAThreePartTokenWithAJsonObject) {
    for (const QString& token : {u"only.two"_s, u"a.b.c.d"_s, u"x.!!!.y"_s, tokenWithPayload("not json"),
                                 tokenWithPayload("[1,2]")}) {
        EXPECT_THROW(decodeJwtPayload(token), vouchly::exceptions::PlainException) << token.toStdString();
    }
}

} // namespace
