#pragma once

#include "providers/home_screen_provider.h"
#include "services/features_allowed_manager.h"
#include "widgets/common/app_icons.h"

#include <QCoroTask>
#include <QList>
#include <QString>

namespace vouchly::screens {

// One entry of the side drawer. An entry without a location is the logout entry.
struct DrawerEntry {
    QString objectName;
    QString label;
    QString secondLine; // "(Coming Soon)" under the assistant's label
    QString location;
    widgets::AppIcon icon;
    bool dividerAfter = false;
};

// Decides which entries the side drawer shows for the current permissions.
class DrawerMenuManager {
public:
    DrawerMenuManager(providers::HomeScreenProvider& provider, services::FeaturesAllowedManager& features)
        : _provider(provider), _features(features) {}

    // The entries in drawer order, with the texts of the current language. The three
    // permission questions are asked in order, each awaited before the next.
    QCoro::Task<QList<DrawerEntry>> getdrawerItems(bool isExpanded);

    providers::HomeScreenProvider& provider() { return _provider; }

private:
    providers::HomeScreenProvider& _provider;
    services::FeaturesAllowedManager& _features;
};

} // namespace vouchly::screens
