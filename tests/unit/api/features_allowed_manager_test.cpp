#include "services/features_allowed_manager.h"
#include "services/in_memory_session_storage.h"

#include "platform/fakes/fake_platform.h"
#include "support/coroutine_test_helpers.h"
#include "support/qt_test_helpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vouchly::services;
using vouchly::testing::await;

namespace {

struct InstalledFakePlatform : vouchly::platform::fakes::FakePlatform {
    InstalledFakePlatform() { install(); }
};

struct FeatureCase {
    const char* name;
    std::optional<QString> orgId; // the session's organisation; none when signed out
    QStringList permissions;      // stored for that organisation, as sign-in does when it has any
    QString feature;
    bool allowed;
    // Failure messages name the case instead of dumping its bytes.
    friend void PrintTo(const FeatureCase& c, std::ostream* out) { *out << c.name; }
};

class FeaturesAllowedTest : public ::testing::TestWithParam<FeatureCase> {
protected:
    InstalledFakePlatform platform;
    InMemorySessionStorage session;
    ApiService api{session};
    FeaturesAllowedManager features{api};
};

TEST_P(FeaturesAllowedTest, AnswersFromTheFixedTableAndTheOrganisationPermissions) {
    const FeatureCase& c = GetParam();
    await(api.logout());
    if (c.orgId) {
        await(session.save(u"orgId"_s, *c.orgId));
        if (!c.permissions.isEmpty()) {
            await(session.saveList(*c.orgId + u"_permissions"_s, c.permissions));
        }
    }
    EXPECT_EQ(await(features.isFeatureAllowed(c.feature)), c.allowed);
}

const QStringList kEverything{u"create_vek"_s, u"manage_users"_s, u"list_org_veks"_s};

INSTANTIATE_TEST_SUITE_P(
    Features, FeaturesAllowedTest,
    ::testing::Values(
        FeatureCase{"CreateWithPermission", u"o-1"_s, {u"create_vek"_s}, u"create_vek"_s, true},
        FeatureCase{"CreateWithoutPermission", u"o-1"_s, {u"list_org_veks"_s}, u"create_vek"_s, false},
        FeatureCase{"CreatePermissionOtherCase", u"o-1"_s, {u"Create_VEK"_s}, u"create_vek"_s, false},
        FeatureCase{"CreateWithoutOrganisation", u""_s, {}, u"create_vek"_s, false},
        FeatureCase{"CreateSignedOut", std::nullopt, {}, u"create_vek"_s, false},
        FeatureCase{"ManageUsersNeverEvenWithPermission", u"o-1"_s, kEverything, u"manage_users"_s, false},
        FeatureCase{"OpenAlways", std::nullopt, {}, u"open_vek"_s, true},
        FeatureCase{"DownloadAndUploadAlways", std::nullopt, {}, u"download_and_upload_vek"_s, true},
        FeatureCase{"MacCustomizationNever", u"o-1"_s, kEverything, u"mac_customization"_s, false},
        FeatureCase{"UnknownNever", u"o-1"_s, kEverything, u"list_org_veks"_s, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
