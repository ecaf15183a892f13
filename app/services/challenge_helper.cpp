/*
 * Answers the password-reset challenge by repeatedly hashing the challenge text it receives.
 */
#include "services/challenge_helper.h"

namespace vouchly::services {

QCoro::Task<QString> ChallengeHelper::requestAndResolveChallenge() {
    const models::ResetPasswordChallengeResponse challenge = co_await _apiService.requestPasswordResetChallenge();
    QString value = challenge.challenge;
    for (qint64 round = 0; round < challenge.iterations; ++round) {
        // hashData returns hex text, so each round hashes the UTF-8 bytes of the previous round's
        // hex string.
        value = _cryptoService.hashData(value.toUtf8());
    }
    co_return value;
}

} // namespace vouchly::services
