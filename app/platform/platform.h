#pragma once

#include "platform/connectivity.h"
#include "platform/native_dialogs.h"
#include "platform/package_info.h"
#include "platform/preferences_store.h"
#include "platform/single_instance_lock.h"
#include "platform/url_launcher.h"
#include "platform/well_known_directories.h"

#include <memory>

namespace vouchly::platform {

// The platform services the app reaches by kind. The host binds the Qt
// implementations before starting the app; tests bind fakes.
struct Platform {
    std::shared_ptr<PreferencesStore> preferences;
    std::shared_ptr<WellKnownDirectories> directories;
    std::shared_ptr<UrlLauncher> urlLauncher;
    std::shared_ptr<NativeDialogs> dialogs;
    std::shared_ptr<PackageInfo> packageInfo;
    std::shared_ptr<Connectivity> connectivity;
    std::shared_ptr<SingleInstanceLock> instanceLock;
};

// Throws std::logic_error when nothing has been installed.
const Platform& current();
void install(Platform platform);

} // namespace vouchly::platform
