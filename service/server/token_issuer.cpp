/*
 * Issues and checks HS256 JSON Web Tokens using the secret, lifetime and clock given at
 * construction. issue signs base64url(header) "." base64url(payload) with HMAC-SHA256 and appends
 * the encoded signature. verify splits at exactly two dots and compares the signature in constant
 * time before decoding or parsing any part. It then requires an HS256 header, an integer exp later
 * than the clock's current second and a string UserId.
 */
#include "server/token_issuer.h"

#include "server/crypto.h"
#include "server/json_io.h"
#include "server/time_format.h"

namespace vouchly::service {

namespace {

// Whole seconds since the epoch, the unit that "iat" and "exp" carry.
std::int64_t epochSeconds(TimePoint time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

} // namespace

TokenIssuer::TokenIssuer(std::string secret, std::chrono::seconds lifetime, Clock clock)
    : _secret(std::move(secret)), _lifetime(lifetime), _clock(std::move(clock)) {}

std::string TokenIssuer::issue(const TokenClaims& claims) const {
    const std::int64_t now = epochSeconds(_clock());
    const Json header{{"alg", "HS256"}, {"typ", "JWT"}};
    const Json payload{{"UserId", claims.userId},
                       {"FirstName", claims.firstName},
                       {"LastName", claims.lastName},
                       {"iat", now},
                       {"exp", now + _lifetime.count()}};
    const std::string signingInput = base64UrlEncode(header.dump()) + "." + base64UrlEncode(payload.dump());
    return signingInput + "." + base64UrlEncode(hmacSha256(_secret, signingInput));
}

std::optional<TokenClaims> TokenIssuer::verify(const std::string& token) const {
    const auto firstDot = token.find('.');
    const auto secondDot = firstDot == std::string::npos ? firstDot : token.find('.', firstDot + 1);
    // Exactly two dots: "a.b.c" passes, while "a.b" and "a.b.c.d" are rejected.
    if (secondDot == std::string::npos || token.find('.', secondDot + 1) != std::string::npos) {
        return std::nullopt;
    }
    const std::string signingInput = token.substr(0, secondDot);
    std::string signature;
    // The signature is checked first, so the header and payload of a token not signed with this
    // secret are never parsed.
    if (!base64UrlDecode(std::string_view(token).substr(secondDot + 1), signature) ||
        !constantTimeEquals(signature, hmacSha256(_secret, signingInput))) {
        return std::nullopt;
    }
    std::string headerText;
    std::string payloadText;
    if (!base64UrlDecode(std::string_view(token).substr(0, firstDot), headerText) ||
        !base64UrlDecode(std::string_view(token).substr(firstDot + 1, secondDot - firstDot - 1), payloadText)) {
        return std::nullopt;
    }
    // Parsing with exceptions off yields a discarded value on bad JSON; it is not an object, so
    // the check below rejects it.
    const Json header = Json::parse(headerText, nullptr, false);
    const Json payload = Json::parse(payloadText, nullptr, false);
    if (!header.is_object() || header.value("alg", "") != "HS256" || !payload.is_object()) {
        return std::nullopt;
    }
    const auto exp = payload.find("exp");
    const auto userId = payload.find("UserId");
    // A token whose exp equals the current second is already expired.
    if (exp == payload.end() || !exp->is_number_integer() || exp->get<std::int64_t>() <= epochSeconds(_clock()) ||
        userId == payload.end() || !userId->is_string()) {
        return std::nullopt;
    }
    // Missing name claims come back as empty strings.
    return TokenClaims{userId->get<std::string>(), payload.value("FirstName", ""), payload.value("LastName", "")};
}

} // namespace vouchly::service
