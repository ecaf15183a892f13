/*
 * Builds the side drawer's entries in a fixed order, leaving out the create, open and
 * user-management entries when the feature service denies them. The three permission checks run in
 * turn inside one coroutine, so the list is ready only after all three answers. The logout entry
 * carries no location, and the assistant entry carries a coming-soon second line.
 */
#include "screens/home/drawer_menu_manager.h"

#include "generated/intl/s.h"

using namespace Qt::StringLiterals;

namespace vouchly::screens {

QCoro::Task<QList<DrawerEntry>> DrawerMenuManager::getdrawerItems(bool isExpanded) {
    // The list is the same for both drawer widths; isExpanded does not change which entries come
    // back.
    Q_UNUSED(isExpanded); // the view leaves the labels out of a collapsed drawer
    using widgets::AppIcon;
    const intl::S s = intl::S::of();
    QList<DrawerEntry> entries;
    entries.append({u"drawerHome"_s, s.listItemHome(), {}, u"/dashboard"_s, AppIcon::home, true});
    if (co_await _features.isFeatureAllowed(u"create_vek"_s)) {
        entries.append({u"drawerCreateVek"_s, s.listItemCreateVEK(), {}, u"/create-vek"_s, AppIcon::createVek, true});
    }
    if (co_await _features.isFeatureAllowed(u"open_vek"_s)) {
        entries.append({u"drawerOpenVek"_s, s.listItemOpenVek(), {}, u"/open-vek"_s, AppIcon::openVek, true});
    }
    entries.append({u"drawerMyVeks"_s, s.listItemMyVeks(), {}, u"/my-veks"_s, AppIcon::vault, false});
    entries.append({u"drawerVeksSharedWithMe"_s, s.listItemVeksSharedWithMe(), {}, u"/veks-shared-with-me"_s,
                    AppIcon::sharedWithMe, false});
    entries.append({u"drawerKelvarionAi"_s, s.listItemKelvarionLumoAiAssistant(), s.labelComingSoon(),
                    u"/kelvarion-ai"_s, AppIcon::assistant, false});
    entries.append({u"drawerFeedback"_s, s.listItemBugFeatureReport(), {}, u"/feedback"_s, AppIcon::feedback, false});
    if (co_await _features.isFeatureAllowed(u"manage_users"_s)) {
        entries.append({u"drawerUsers"_s, s.labelManageUsers(), {}, u"/manage-users"_s, AppIcon::users, true});
    }
    entries.append({u"drawerLogout"_s, s.labelLogout(), {}, {}, AppIcon::logout, false});
    co_return entries;
}

} // namespace vouchly::screens
