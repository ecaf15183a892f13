/*
 * Builds the --demo seed as one JSON object with four lists: organisations, users with their
 * passwords and per-organisation permission names, licences, and IP-to-place entries. Users refer
 * to an organisation by using its id as a key of their own orgs object, and licences repeat the
 * same id and name a creator from the user list. The place helper only packs its eight arguments
 * into an object under the field names that EventLog::setPlace reads.
 */
#include "server/demo_data.h"

namespace vouchly::service {

Json demoSeed() {
    // One id shared by the organisation entry, each user's membership key and each licence, so
    // changing it here keeps all of them consistent.
    constexpr const char* org = "kelvarion-demo";
    // Latitude and longitude are passed as numbers and everything else as text. This matches
    // setPlace, which requires ip, latitude and longitude and takes the other fields as optional
    // strings.
    auto place = [](const char* ip, const char* code, const char* country, const char* region, const char* city,
                    double latitude, double longitude, const char* zip) {
        return Json{{"ip", ip},
                    {"country_code", code},
                    {"country_name", country},
                    {"region_name", region},
                    {"city_name", city},
                    {"latitude", latitude},
                    {"longitude", longitude},
                    {"zip_code", zip}};
    };
    // The first user alone holds manage_users, which OrgApi requires before changing members or
    // reading another member's permissions. The third user's empty orgs object gives an account
    // with no membership. The two licences differ in is_required, and the first place reuses the
    // loopback key with the same values that ensureLoopbackPlace inserts, so writing it through
    // setPlace after that insert leaves the row as it was.
    return Json{
        {"orgs", Json::array({Json{{"org_id", org}, {"name", "Kelvarion Demo"}, {"description", "Demo organization"}}})},
        {"users",
         Json::array({Json{{"user_id", "ana@demo.test"},
                           {"password", "demo-ana"},
                           {"first_name", "Ana"},
                           {"last_name", "Kovacs"},
                           {"orgs", Json{{org, Json::array({"create_vek", "manage_users", "list_org_veks"})}}}},
                      Json{{"user_id", "ben@demo.test"},
                           {"password", "demo-ben"},
                           {"first_name", "Ben"},
                           {"last_name", "Lopez"},
                           {"orgs", Json{{org, Json::array({"list_org_veks"})}}}},
                      Json{{"user_id", "cara@example.test"},
                           {"password", "demo-cara"},
                           {"first_name", "Cara"},
                           {"last_name", "Smith"},
                           {"orgs", Json::object()}}})},
        {"licenses",
         Json::array({Json{{"org_id", org},
                           {"license_id", "demo-terms"},
                           {"revision", 1},
                           {"title", "Terms of Use"},
                           {"body", "The content of this VEK is confidential. You may view it for the purpose it "
                                    "was shared for and must not pass it on."},
                           {"is_required", true},
                           {"creator", "ana@demo.test"},
                           {"timestamp", "2025-01-01T00:00:00Z"}},
                      Json{{"org_id", org},
                           {"license_id", "demo-nda"},
                           {"revision", 2},
                           {"title", "Non-Disclosure Agreement"},
                           {"body", "You agree not to disclose anything you learn from this VEK to third parties "
                                    "for five years."},
                           {"is_required", false},
                           {"creator", "ana@demo.test"},
                           {"timestamp", "2025-02-01T00:00:00Z"}}})},
        // Addresses from the documentation ranges, each standing for a place abroad.
        {"places", Json::array({place("127.0.0.1", "HU", "Hungary", "Budapest", "Budapest", 47.4979, 19.0402, "1051"),
                                place("192.0.2.10", "GB", "United Kingdom", "England", "London", 51.5072, -0.1276, "EC1A"),
                                place("192.0.2.20", "US", "United States", "New York", "New York", 40.7128, -74.0060, "10001"),
                                place("198.51.100.30", "JP", "Japan", "Tokyo", "Tokyo", 35.6762, 139.6503, "100-0001"),
                                place("198.51.100.40", "BR", "Brazil", "Sao Paulo", "Sao Paulo", -23.5505, -46.6333, "01000-000"),
                                place("203.0.113.50", "AU", "Australia", "New South Wales", "Sydney", -33.8688, 151.2093, "2000"),
                                place("203.0.113.60", "ES", "Spain", "Madrid", "Madrid", 40.4168, -3.7038, "28001"),
                                place("203.0.113.70", "KE", "Kenya", "Nairobi", "Nairobi", -1.2921, 36.8219, "00100")})}};
}

} // namespace vouchly::service
