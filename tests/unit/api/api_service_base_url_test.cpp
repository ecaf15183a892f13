/*
 * Tests how ApiService picks its base URL from the "server_url" preference. Each test installs a
 * FakePlatform whose preferences store is what ApiService reads and writes, and uses an in-memory
 * session store. A new ApiService made on the same fake platform stands for the next start of the
 * program.
 */
#include "services/api_service.h"
#include "services/in_memory_session_storage.h"
#include "services/server_address.h"

#include "platform/fakes/fake_platform.h"
#include "support/qt_test_helpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using vouchly::services::ApiService;
using vouchly::services::InMemorySessionStorage;

namespace {

class BaseUrlTest : public ::testing::Test {
protected:
    void SetUp() override { platform.install(); }

    vouchly::platform::fakes::FakePlatform platform;
    InMemorySessionStorage store;
};

// A stored address that contains the retired-environment marker is ignored in favour of the
// default, but the stored value itself stays as it was.
TEST_F(BaseUrlTest, RetiredStoredAddressFallsBackToDefaultAndStaysStored) {
    const QString retired = u"https://"_s + QString::fromLatin1(vouchly::services::kRetiredEnvironmentMarker) +
                            u"kelvarion.example"_s;
    platform.preferences->setString(u"server_url"_s, retired);
    ApiService api(store);
    EXPECT_EQ(api.getServerName(), vouchly::services::defaultBaseUrl());
    EXPECT_EQ(platform.preferences->getString(u"server_url"_s), retired);
}

TEST_F(BaseUrlTest, SetServerUrlAppliesAsTypedAndIsRemembered) {
    ApiService api(store);
    EXPECT_EQ(api.getServerName(), vouchly::services::defaultBaseUrl());
    // The address is applied exactly as typed, trailing slash included, with no normalising.
    api.setServerUrl(u"http://10.1.2.3:8080/"_s);
    EXPECT_EQ(api.getServerName(), u"http://10.1.2.3:8080/"_s);
    EXPECT_EQ(platform.preferences->getString(u"server_url"_s), u"http://10.1.2.3:8080/"_s);
    // A new instance reads the saved preference, so the change lasts beyond the current object.
    EXPECT_EQ(ApiService(store).getServerName(), u"http://10.1.2.3:8080/"_s) << "the next run starts there";
}

} // namespace
