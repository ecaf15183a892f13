#pragma once

#include <QString>

#include <optional>

namespace vouchly::services {

// Where the app finds the service unless the user chose another server.
inline constexpr const char* kDefaultApiHost = "api.vouchly.kelvarion.com";
// A stored server address holding this text points at an environment that no longer
// exists; the default is used in its place (the stored value itself is left alone).
inline constexpr const char* kRetiredEnvironmentMarker = "api-legacy.";

// "https://" followed by the default API host.
QString defaultBaseUrl();

// The base URL for the stored "server_url" preference: the stored text itself, unless it
// is absent or names the retired environment.
QString resolveBaseUrl(const std::optional<QString>& storedServerUrl);

} // namespace vouchly::services
