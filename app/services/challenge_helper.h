#pragma once

#include "services/api_service.h"
#include "services/crypto_service.h"

#include <QCoroTask>
#include <QString>

namespace vouchly::services {

// Solves the service's work challenge before sign-in.
class ChallengeHelper {
public:
    ChallengeHelper(ApiService& apiService, const CryptoService& cryptoService)
        : _apiService(apiService), _cryptoService(cryptoService) {}

    // Fetches a challenge and hashes its text "iterations" times, each round taking the
    // SHA-256 hex of the previous round's text; none when iterations is 0 or negative.
    // The expiration is not looked at.
    QCoro::Task<QString> requestAndResolveChallenge();

private:
    ApiService& _apiService;
    const CryptoService& _cryptoService;
};

} // namespace vouchly::services
