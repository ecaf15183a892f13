/*
 * Serves file storage. An upload takes three calls: upload_link gives a signed-in user a slot,
 * posting the bytes to the slot URL with its token streams them to disk and records them in
 * stored_files once the SHA-1 matches, and register_upload attaches that file to a VEK with the
 * same recorded SHA-1. A download takes two calls: download_link gives a full-access user a
 * short-lived URL with a query token, and the file route checks that token, counts the download,
 * logs an event and streams the file. Tokens are stored only as SHA-256 hashes.
 */
#include "server/storage_api.h"

#include "server/crypto.h"
#include "server/http_error.h"
#include "server/json_io.h"
#include "server/service_context.h"
#include "server/vek_access.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <vector>

namespace vouchly::service {

namespace {

// Returned as both bucketId and accountId in the upload answers.
constexpr const char* bucketId = "vouchly-local";
// Caps one read of the file at 64 KiB, however much the library asks for.
constexpr std::size_t downloadChunkSize = 64 * 1024;

// Reads and drops a refused upload's body, so the connection stays usable for the next request.
void discardBody(const httplib::ContentReader& reader) {
    // Returning true for every chunk keeps the reader going until the whole body has been
    // consumed.
    reader([](const char*, std::size_t) { return true; });
}

std::string lowerCase(std::string text) {
    // The unsigned char parameter keeps bytes above 127 from reaching std::tolower as negative
    // values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

void StorageApi::addRoutes(httplib::Server& server) {
    addUploadRoutes(server);
    addDownloadRoutes(server);
}

void StorageApi::addUploadRoutes(httplib::Server& server) {
    // Each slot gets a random id and token, and only the token's SHA-256 is stored, so the token
    // exists only in this reply. The slot expires after uploadSlotLifetime, one hour by default.
    server.Get("/api/v1/veks/upload_link", [this](const httplib::Request& request, httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        const std::string slotId = randomHex(16);
        const std::string token = randomHex(32);
        _context.database()
            .prepare("INSERT INTO upload_slots (slot_id, token_hash, user_id, expires_at) VALUES (?, ?, ?, ?)")
            .bind(1, slotId)
            .bind(2, sha256Hex(token))
            .bind(3, caller.userId)
            .bind(4, toMillis(_context.now() + _context.options().uploadSlotLifetime))
            .run();
        sendJson(response, Json{{"authorizationToken", token},
                                {"bucketId", bucketId},
                                {"uploadUrl", _context.publicBaseUrl(request) + "/storage/upload/" + slotId}});
    });

    // Registered with a ContentReader, so the body is not read before the handler runs; the slot
    // can then be checked, and a bad upload refused, before any bytes are written.
    server.Post(R"(/storage/upload/([0-9a-f]+))", [this](const httplib::Request& request, httplib::Response& response,
                                                          const httplib::ContentReader& reader) {
        static const std::regex sha1Pattern("^[0-9a-fA-F]{40}$");
        const std::string slotId = request.matches[1].str();
        std::string userId;
        {
            auto lock = _context.lock();
            auto slot = _context.database().prepare("SELECT token_hash, user_id, expires_at FROM upload_slots WHERE slot_id = ?");
            // The whole Authorization header value, with no "Bearer " prefix, is hashed and
            // compared in constant time, and the slot's expiry must lie strictly after now.
            const bool valid = slot.bind(1, slotId).step() &&
                               constantTimeEquals(slot.text(0), sha256Hex(request.get_header_value("Authorization"))) &&
                               slot.integer(2) > toMillis(_context.now());
            if (!valid) {
                discardBody(reader);
                throw HttpError(401, "The upload authorization token is invalid or has expired");
            }
            // Copied out while the slot row is in scope; the lock ends with this block, before the
            // body streams.
            userId = slot.text(1);
        }
        // Lower-cased first, so upper-case hex from the client compares equal to the lower-case
        // digest computed below.
        const std::string expectedSha1 = lowerCase(request.get_header_value("X-Bz-Content-Sha1"));
        const std::string fileName = request.get_header_value("X-Bz-File-Name");
        if (!std::regex_match(expectedSha1, sha1Pattern) || fileName.empty()) {
            discardBody(reader);
            throw HttpError(400, "X-Bz-Content-Sha1 (40 hex digits) and X-Bz-File-Name are required");
        }
        const std::string contentType =
            request.has_header("Content-Type") ? request.get_header_value("Content-Type") : "application/octet-stream";

        // The body goes straight to a temporary file; only its digests stay in memory.
        const std::string fileId = randomHex(16);
        // The body is written under a ".part" name and renamed to the bare file id only after its
        // SHA-1 checks out.
        const auto partPath = _context.storageDirectory() / (fileId + ".part");
        std::ofstream out(partPath, std::ios::binary | std::ios::trunc);
        StreamDigests digests;
        std::int64_t length = 0;
        // If the file cannot be opened, the body is never read; a failed write returns false,
        // which stops the reader.
        const bool received = out && reader([&](const char* data, std::size_t size) {
                                  out.write(data, static_cast<std::streamsize>(size));
                                  digests.update(data, size);
                                  length += static_cast<std::int64_t>(size);
                                  return static_cast<bool>(out);
                              });
        out.close();
        std::string sha1;
        std::string md5;
        digests.finish(sha1, md5);
        std::error_code ignored;
        // Either failure removes the partial file, and the error_code overload keeps a failed
        // removal from throwing over the HttpError.
        if (!received || !out) {
            std::filesystem::remove(partPath, ignored);
            throw HttpError(500, "The upload could not be stored");
        }
        if (sha1 != expectedSha1) {
            std::filesystem::remove(partPath, ignored);
            throw HttpError(400, "Sha1 did not match data received");
        }
        // This rename takes no error_code, so a failure throws and ends as a 500 through the
        // server's exception handler.
        std::filesystem::rename(partPath, _context.storageDirectory() / fileId);

        const std::int64_t uploadedAt = toMillis(_context.now());
        {
            auto lock = _context.lock();
            auto& database = _context.database();
            // The slot is deleted in the same transaction that records the file, so each slot
            // yields one stored file; a refused upload leaves the slot usable until it expires.
            database.transaction([&] {
                database
                    .prepare("INSERT INTO stored_files (file_id, file_name, content_type, length, sha1, md5, "
                             "uploaded_by, uploaded_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                    .bind(1, fileId)
                    .bind(2, fileName)
                    .bind(3, contentType)
                    .bind(4, length)
                    .bind(5, sha1)
                    .bind(6, md5)
                    .bind(7, userId)
                    .bind(8, uploadedAt)
                    .run();
                database.prepare("DELETE FROM upload_slots WHERE slot_id = ?").bind(1, slotId).run();
            });
        }
        sendJson(response, Json{{"accountId", bucketId},
                                {"action", "upload"},
                                {"bucketId", bucketId},
                                {"contentLength", length},
                                {"contentMd5", md5},
                                {"contentSha1", sha1},
                                {"contentType", contentType},
                                {"fileId", fileId},
                                {"fileName", fileName},
                                {"fileInfo", Json::object()},
                                {"uploadTimestamp", uploadedAt}});
    });

    // Only an owner of the VEK may attach a file, and only a file that the same caller uploaded.
    server.Post(R"(/api/v1/veks/([^/]+)/register_upload)", [this](const httplib::Request& request,
                                                                  httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        const Json body = parseJsonBody(request);
        requireObject(body, "The upload registration");
        const std::string fileId = requireString(body, "file_id");
        const std::string sha1 = lowerCase(requireString(body, "sha1"));
        auto& database = _context.database();
        const auto access = VekAccess::of(database, request.matches[1].str(), caller.userId);
        access.requireOwner("upload a VEK file");
        // A row comes back only when both the caller's file and the VEK exist; the query links the
        // two by nothing else.
        auto file = database.prepare(
            "SELECT f.sha1, v.hashsha1, v.stored_file_id FROM stored_files f, veks v "
            "WHERE f.file_id = ? AND f.uploaded_by = ? AND v.vek_id = ?");
        if (!file.bind(1, fileId).bind(2, caller.userId).bind(3, access.vekId).step()) {
            throw HttpError(404, "No such uploaded file");
        }
        // Two checks follow: the caller's SHA-1 must equal the digest measured at upload (400),
        // and the VEK's recorded hashsha1, lower-cased, must equal it too (409).
        if (file.text(0) != sha1) {
            throw HttpError(400, "The SHA-1 does not match the uploaded file");
        }
        if (lowerCase(file.text(1)) != sha1) {
            throw HttpError(409, "The uploaded file is not the file registered for this VEK");
        }
        // A VEK that already had a different file drops that file's stored_files row in the same
        // transaction and the file on disk after the transaction; registering the same file again
        // only rewrites stored_file_id.
        const auto previous = file.optionalText(2);
        database.transaction([&] {
            database.prepare("UPDATE veks SET stored_file_id = ? WHERE vek_id = ?").bind(1, fileId).bind(2, access.vekId).run();
            if (previous && *previous != fileId) {
                database.prepare("DELETE FROM stored_files WHERE file_id = ?").bind(1, *previous).run();
            }
        });
        if (previous && *previous != fileId) {
            std::error_code ignored;
            std::filesystem::remove(_context.storageDirectory() / *previous, ignored);
        }
        sendJson(response, Json{{"vek_id", access.vekId}, {"is_hosted", true}});
    });
}

void StorageApi::addDownloadRoutes(httplib::Server& server) {
    // Needs full access and a hosted file. The token travels in the URL query, only its hash is
    // kept, and the link expires after downloadLinkLifetime, 15 minutes by default.
    server.Get(R"(/api/v1/veks/([^/]+)/downloads/download_link)", [this](const httplib::Request& request,
                                                                          httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        auto& database = _context.database();
        const auto access = VekAccess::of(database, request.matches[1].str(), caller.userId);
        access.requireFull("download a VEK");
        auto stored = database.prepare("SELECT stored_file_id FROM veks WHERE vek_id = ? AND stored_file_id IS NOT NULL");
        if (!stored.bind(1, access.vekId).step()) {
            throw HttpError(404, "This VEK's file is not hosted");
        }
        const std::string fileId = stored.text(0);
        const std::string token = randomHex(32);
        database
            .prepare("INSERT INTO download_links (token_hash, vek_id, file_id, user_id, expires_at) VALUES (?, ?, ?, ?, ?)")
            .bind(1, sha256Hex(token))
            .bind(2, access.vekId)
            .bind(3, fileId)
            .bind(4, caller.userId)
            .bind(5, toMillis(_context.now() + _context.options().downloadLinkLifetime))
            .run();
        sendJson(response, Json{{"download_url", _context.publicBaseUrl(request) + "/storage/files/" + fileId +
                                                     "?Authorization=" + token}});
    });

    // Takes no bearer token; the Authorization query parameter is the only credential.
    server.Get(R"(/storage/files/([0-9a-f]+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string fileId = request.matches[1].str();
        std::int64_t length = 0;
        std::shared_ptr<std::ifstream> file;
        {
            auto lock = _context.lock();
            auto& database = _context.database();
            // Expired links are deleted on every request, so an expired token finds no row below.
            database.prepare("DELETE FROM download_links WHERE expires_at <= ?").bind(1, toMillis(_context.now())).run();
            auto link = database.prepare(
                "SELECT d.vek_id, d.user_id, f.length FROM download_links d JOIN stored_files f ON f.file_id = d.file_id "
                "WHERE d.token_hash = ? AND d.file_id = ?");
            // The link row is not deleted after use, so the same URL works again until it expires,
            // and each use counts as a download.
            if (!link.bind(1, sha256Hex(request.get_param_value("Authorization"))).bind(2, fileId).step()) {
                throw HttpError(401, "The download link is invalid or has expired");
            }
            // Opened while the lock is held, into a shared_ptr so the content provider can keep
            // the stream open after this handler returns.
            file = std::make_shared<std::ifstream>(_context.storageDirectory() / fileId, std::ios::binary);
            if (!*file) {
                throw HttpError(404, "The stored file is missing");
            }
            const std::string vekId = link.text(0);
            // The length served is the one recorded at upload, not read from the file on disk.
            length = link.integer(2);
            // The counter and the event are written before any byte is sent, so a download the
            // client abandons still counts.
            database.prepare("UPDATE veks SET downloads = downloads + 1 WHERE vek_id = ?").bind(1, vekId).run();
            _context.events().record({.vekId = vekId, .userId = link.text(1), .ipAddress = request.remote_addr,
                                      .message = "VEK downloaded", .eventType = "VekDownload"});
        }
        response.set_content_provider(
            static_cast<std::size_t>(length), "application/octet-stream",
            [file](std::size_t offset, std::size_t wanted, httplib::DataSink& sink) {
                // Each call seeks to the library's offset and reads at most 64 KiB. With 200 KiB
                // wanted at offset 0 it sends the first 64 KiB, and the library asks again from
                // offset 65536. A read that returns no bytes gives false and ends the response.
                std::vector<char> chunk(std::min(wanted, downloadChunkSize));
                file->seekg(static_cast<std::streamoff>(offset));
                file->read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
                const auto got = file->gcount();
                return got > 0 && sink.write(chunk.data(), static_cast<std::size_t>(got));
            });
    });
}

} // namespace vouchly::service
