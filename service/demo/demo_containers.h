#pragma once

#include <filesystem>
#include <string>

namespace vouchly::service {
class ServiceContext;
}

namespace vouchly::service::demo {

// The demo's containers, sealed by the app's own engine so the app opens them like any
// other: a confidential report shared with Ben and Cara under both licences, site photos
// shared with Ben, and a public notice. Each is registered as Ana's, kept in object storage,
// copied into `folder` for opening from disk, and given events over the past two weeks
// from several countries. Their headers name `serverUrl`, so the app must use that exact
// address. Call once, on the freshly loaded demo data.
class DemoContainers {
public:
    static void create(ServiceContext& context, const std::string& serverUrl, const std::filesystem::path& folder);
};

} // namespace vouchly::service::demo
