#pragma once

#include "core/app_services.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vouchly::core {

struct StartupState {
    // The first command-line argument, if any: a container to open.
    std::optional<QString> initialVekPath;
};

StartupState startupStateFrom(const QStringList& arguments);

// Declares the app's services and state models in their fixed order. Nothing is created.
void declareAppServices(AppServices& services, const StartupState& startup);

} // namespace vouchly::core
