#pragma once

#include "server/service_options.h"

#include <optional>
#include <string>

namespace vouchly::service {

struct TokenClaims {
    std::string userId;
    std::string firstName;
    std::string lastName;
};

// HS256 JSON Web Tokens carrying "UserId", "FirstName", "LastName", "iat" and "exp".
class TokenIssuer {
public:
    TokenIssuer(std::string secret, std::chrono::seconds lifetime, Clock clock);

    std::string issue(const TokenClaims& claims) const;
    // The claims of a token signed with our secret, with the HS256 header and not yet
    // expired; nothing otherwise.
    std::optional<TokenClaims> verify(const std::string& token) const;

private:
    std::string _secret;
    std::chrono::seconds _lifetime;
    Clock _clock;
};

} // namespace vouchly::service
