/*
 * Serves the sign-in routes under /api/v1/auth over the context's shared database, which is only
 * touched while holding `_context.lock()`. A client first fetches a work challenge, repeats
 * SHA-256 over it the number of times asked, then posts the result with its user id and password
 * to sign in. Only the expected answer is stored, with an expiry, and each sign-in attempt
 * consumes one. A successful sign-in returns a token built from the user's names, and the user
 * lookup route answers only authenticated requests.
 */
#include "server/auth_api.h"

#include "server/crypto.h"
#include "server/http_error.h"
#include "server/json_io.h"
#include "server/service_context.h"

#include <httplib.h>

namespace vouchly::service {

namespace {

// The answer to a challenge: the SHA-256 hex of the text, applied as many times as asked.
std::string solveChallenge(std::string value, int iterations) {
    // Each round hashes the hex text of the previous round, not raw bytes: with 2 iterations the
    // answer is sha256Hex(sha256Hex(challenge)), and with 0 it is the challenge itself.
    for (int round = 0; round < iterations; ++round) {
        value = sha256Hex(value);
    }
    return value;
}

} // namespace

void AuthApi::inviteUser(Database& database, const std::string& userId) {
    // INSERT OR IGNORE makes a repeat invitation harmless, and the update only flags rows still
    // without a password, so an already registered account is never marked invited.
    database.prepare("INSERT OR IGNORE INTO users (user_id) VALUES (?)").bind(1, userId).run();
    database.prepare("UPDATE users SET is_invited = 1 WHERE user_id = ? AND password_hash IS NULL").bind(1, userId).run();
}

void AuthApi::addRoutes(httplib::Server& server) {
    server.Get("/api/v1/auth/work-challenge", [this](const httplib::Request&, httplib::Response& response) {
        // The server computes the answer itself when issuing the challenge, so the stored row can
        // be matched against the client's answer directly.
        const int iterations = _context.options().challengeIterations;
        const std::string challenge = randomHex(16);
        const std::string solution = solveChallenge(challenge, iterations);
        const TimePoint expiration = _context.now() + _context.options().challengeLifetime;
        {
            auto lock = _context.lock();
            auto& database = _context.database();
            // Expired challenges are purged each time a new one is issued, so the table only keeps
            // those still within their lifetime.
            database.prepare("DELETE FROM challenges WHERE expires_at <= ?").bind(1, toMillis(_context.now())).run();
            database.prepare("INSERT INTO challenges (solution, expires_at) VALUES (?, ?)")
                .bind(1, solution)
                .bind(2, toMillis(expiration))
                .run();
        }
        // Only the challenge, the iteration count and the expiry go to the client; the solution
        // stays in the database.
        sendJson(response, Json{{"challenge", challenge}, {"iterations", iterations}, {"expiration", formatIsoUtc(expiration)}});
    });

    server.Post("/api/v1/auth/login", [this](const httplib::Request& request, httplib::Response& response) {
        const Json body = parseJsonBody(request);
        requireObject(body, "The sign-in request");
        const std::string userId = requireString(body, "user_id");
        const std::string password = requireString(body, "password");
        const std::string solution = requireString(body, "challenge");

        std::optional<std::string> storedHash;
        {
            auto lock = _context.lock();
            auto& database = _context.database();
            // A challenge answers one sign-in attempt, whatever its outcome.
            auto challenge = database.prepare("SELECT expires_at FROM challenges WHERE solution = ?");
            const bool known = challenge.bind(1, solution).step();
            // The expiry must be strictly later than now, so a challenge checked at exactly its
            // expiry time is refused; the delete runs before the throw, so a stale answer is
            // removed as well.
            const bool fresh = known && challenge.integer(0) > toMillis(_context.now());
            database.prepare("DELETE FROM challenges WHERE solution = ?").bind(1, solution).run();
            if (!fresh) {
                throw HttpError(403, "The work challenge is wrong, already used or expired");
            }
            auto user = database.prepare("SELECT password_hash FROM users WHERE user_id = ?");
            // An unknown user and an invited user with a NULL password hash both leave
            // `storedHash` empty and get the same 401 as a wrong password.
            if (user.bind(1, userId).step()) {
                storedHash = user.optionalText(0);
            }
        }
        // The slow hash runs outside the lock so other requests go on meanwhile.
        if (!storedHash || !PasswordHasher::verify(password, *storedHash)) {
            throw HttpError(401, "Wrong user name or password");
        }

        // The lock was released for the hash check, so the user is read again; a user removed in
        // the meantime gets the same 401.
        auto lock = _context.lock();
        auto user = _context.database().prepare("SELECT user_id, first_name, last_name FROM users WHERE user_id = ?");
        if (!user.bind(1, userId).step()) {
            throw HttpError(401, "Wrong user name or password");
        }
        const TokenClaims claims{user.text(0), user.text(1), user.text(2)};
        sendJson(response, Json{{"jwt", _context.tokens().issue(claims)}, {"user_id", claims.userId}});
    });

    // The pattern captures one path segment as the user id; `authenticate` runs before the lookup,
    // and `is_registered` is derived from whether a password hash is set.
    server.Get(R"(/api/v1/auth/users/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        auto lock = _context.lock();
        _context.authenticate(request);
        auto user = _context.database().prepare(
            "SELECT user_id, first_name, last_name, password_hash IS NOT NULL, is_invited FROM users WHERE user_id = ?");
        if (!user.bind(1, request.matches[1].str()).step()) {
            throw HttpError(404, "No such user");
        }
        sendJson(response, Json{{"user_id", user.text(0)},
                                {"first_name", user.text(1)},
                                {"last_name", user.text(2)},
                                {"is_registered", user.boolean(3)},
                                {"is_invited", user.boolean(4)}});
    });
}

} // namespace vouchly::service
