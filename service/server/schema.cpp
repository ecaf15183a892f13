/*
 * Builds the whole SQLite schema in one script: settings, users, organisations and memberships,
 * licences, the VEK tables with their owners, shares, objects, licences and signatures, an event
 * log with its places, the upload slots, stored files and download links used by storage, and
 * feedback. Every statement uses IF NOT EXISTS, so running it against a database that already has
 * the tables changes nothing. It also never alters an existing table, so a column added here
 * reaches only a freshly created database.
 */
#include "server/schema.h"

#include "server/database.h"

namespace vouchly::service {

// Called by ServiceContext's constructor before anything else reads the database; the settings
// table in particular must exist before the token secret is looked up in it.
void createSchema(Database& database) {
    // User ids compare without case wherever they are stored (COLLATE NOCASE), so "Ann" and "ann"
    // are one user and one membership key. password_hash may be NULL, and authenticate refuses
    // such a user. veks.stored_file_id stays NULL until register_upload sets it, and the download
    // routes read NULL as not hosted. upload_slots and download_links keep only a hash of their
    // tokens. events.sequence orders events of the same vek_id and happened_at in the
    // events_by_vek index. Rows that depend on a VEK or organisation are declared ON DELETE
    // CASCADE.
    database.execute(R"sql(
CREATE TABLE IF NOT EXISTS settings (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS users (
    user_id TEXT PRIMARY KEY COLLATE NOCASE,
    first_name TEXT NOT NULL DEFAULT '',
    last_name TEXT NOT NULL DEFAULT '',
    password_hash TEXT,
    is_invited INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS orgs (
    org_id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    description TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS memberships (
    org_id TEXT NOT NULL REFERENCES orgs(org_id) ON DELETE CASCADE,
    user_id TEXT NOT NULL COLLATE NOCASE REFERENCES users(user_id) ON DELETE CASCADE,
    permissions TEXT NOT NULL,
    PRIMARY KEY (org_id, user_id)
);
CREATE TABLE IF NOT EXISTS licenses (
    license_id TEXT PRIMARY KEY,
    org_id TEXT NOT NULL REFERENCES orgs(org_id) ON DELETE CASCADE,
    revision INTEGER NOT NULL,
    title TEXT NOT NULL,
    body TEXT NOT NULL,
    is_required INTEGER NOT NULL,
    creator TEXT NOT NULL,
    timestamp TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS challenges (
    solution TEXT PRIMARY KEY,
    expires_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS veks (
    vek_id TEXT PRIMARY KEY,
    org_id TEXT NOT NULL,
    name TEXT NOT NULL,
    description TEXT NOT NULL,
    hash TEXT NOT NULL,
    hashsha1 TEXT NOT NULL,
    created_by TEXT NOT NULL,
    creation_timestamp TEXT NOT NULL,
    name_is_public INTEGER NOT NULL,
    description_is_public INTEGER NOT NULL,
    stored_file_id TEXT,
    downloads INTEGER NOT NULL DEFAULT 0,
    header_downloads INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS vek_owners (
    vek_id TEXT NOT NULL REFERENCES veks(vek_id) ON DELETE CASCADE,
    user_id TEXT NOT NULL COLLATE NOCASE,
    position INTEGER NOT NULL,
    PRIMARY KEY (vek_id, user_id)
);
CREATE INDEX IF NOT EXISTS vek_owners_by_user ON vek_owners(user_id);
CREATE TABLE IF NOT EXISTS vek_shares (
    vek_id TEXT NOT NULL REFERENCES veks(vek_id) ON DELETE CASCADE,
    user_id TEXT NOT NULL COLLATE NOCASE,
    position INTEGER NOT NULL,
    PRIMARY KEY (vek_id, user_id)
);
CREATE INDEX IF NOT EXISTS vek_shares_by_user ON vek_shares(user_id);
CREATE TABLE IF NOT EXISTS objects (
    vek_id TEXT NOT NULL REFERENCES veks(vek_id) ON DELETE CASCADE,
    object_id TEXT NOT NULL,
    position INTEGER NOT NULL,
    path TEXT NOT NULL,
    name TEXT NOT NULL,
    description TEXT NOT NULL,
    mime_type TEXT NOT NULL,
    length INTEGER NOT NULL,
    compressed INTEGER NOT NULL,
    offset INTEGER NOT NULL,
    hash TEXT NOT NULL,
    encrypted_hash TEXT NOT NULL,
    encryption_type TEXT NOT NULL,
    encryption_parameters TEXT NOT NULL,
    is_public INTEGER NOT NULL,
    allow_extraction INTEGER NOT NULL,
    key_requests INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (vek_id, object_id)
);
CREATE TABLE IF NOT EXISTS vek_licenses (
    vek_id TEXT NOT NULL REFERENCES veks(vek_id) ON DELETE CASCADE,
    license_id TEXT NOT NULL REFERENCES licenses(license_id),
    position INTEGER NOT NULL,
    PRIMARY KEY (vek_id, license_id)
);
CREATE TABLE IF NOT EXISTS signatures (
    vek_id TEXT NOT NULL REFERENCES veks(vek_id) ON DELETE CASCADE,
    license_id TEXT NOT NULL,
    user_id TEXT NOT NULL COLLATE NOCASE,
    revision INTEGER NOT NULL,
    signed_at TEXT NOT NULL,
    PRIMARY KEY (vek_id, license_id, user_id, revision)
);
CREATE TABLE IF NOT EXISTS events (
    sequence INTEGER PRIMARY KEY AUTOINCREMENT,
    event_id TEXT NOT NULL UNIQUE,
    vek_id TEXT NOT NULL,
    happened_at INTEGER NOT NULL,
    object_id TEXT,
    user_id TEXT,
    ip_address TEXT,
    message TEXT,
    severity TEXT NOT NULL,
    event_type TEXT NOT NULL,
    file_type TEXT,
    location TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS events_by_vek ON events(vek_id, happened_at, sequence);
CREATE TABLE IF NOT EXISTS places (
    ip TEXT PRIMARY KEY,
    country_code TEXT,
    country_name TEXT,
    region_name TEXT,
    city_name TEXT,
    latitude REAL NOT NULL,
    longitude REAL NOT NULL,
    zip_code TEXT
);
CREATE TABLE IF NOT EXISTS upload_slots (
    slot_id TEXT PRIMARY KEY,
    token_hash TEXT NOT NULL,
    user_id TEXT NOT NULL,
    expires_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS stored_files (
    file_id TEXT PRIMARY KEY,
    file_name TEXT NOT NULL,
    content_type TEXT NOT NULL,
    length INTEGER NOT NULL,
    sha1 TEXT NOT NULL,
    md5 TEXT NOT NULL,
    uploaded_by TEXT NOT NULL,
    uploaded_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS download_links (
    token_hash TEXT PRIMARY KEY,
    vek_id TEXT NOT NULL REFERENCES veks(vek_id) ON DELETE CASCADE,
    file_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    expires_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS feedback (
    sequence INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id TEXT NOT NULL,
    received_at INTEGER NOT NULL,
    body TEXT NOT NULL
);
)sql");
}

} // namespace vouchly::service
