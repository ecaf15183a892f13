/*
 * Turns the command line into a StartupState and declares the app's long-lived services with the
 * registry. Each service is declared as a factory lambda that builds it and gets its dependencies
 * through AppServices::get. The declarations must follow RegistryEntry order, because the registry
 * rejects a slot that is not above the last one declared. A factory may only look up lower slots,
 * so each lambda here relies only on entries declared above it. Nothing is built here: a service
 * is created on its first lookup, and its dependencies are created first.
 */
#include "core/app_registry.h"

#include "providers/home_screen_provider.h"
#include "services/api_service.h"
#include "services/async_processor.h"
#include "services/challenge_helper.h"
#include "services/crypto_service.h"
#include "services/feedback_factory.h"
#include "services/features_allowed_manager.h"
#include "services/in_memory_session_storage.h"
#include "services/language_service.h"
#include "services/local_vek_index.h"
#include "services/theme_service.h"
#include "services/vek_file_extractor.h"
#include "services/vek_inspector.h"

namespace vouchly::core {

// Only the first argument is used and any others are ignored. For {"a.vek", "b"} the path is
// "a.vek", and an empty list gives a state with no initial path.
StartupState startupStateFrom(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        return {};
    }
    return StartupState{arguments.first()};
}

void declareAppServices(AppServices& registry, const StartupState& startup) {
    Q_UNUSED(startup); // the open-container model takes the initial path
    // SessionStorage holds slot 1 and needs nothing, so it can open the sequence; ApiService below
    // depends on it.
    registry.declare<services::SessionStorage>(RegistryEntry::SessionStorage, [](AppServices&) {
        return std::make_unique<services::InMemorySessionStorage>();
    });
    registry.declare<services::ApiService>(RegistryEntry::ApiService, [](AppServices& services) {
        // Looking up SessionStorage here creates it if nothing has asked for it yet.
        return std::make_unique<services::ApiService>(services.get<services::SessionStorage>());
    });
    registry.declare<services::LanguageService>(
        RegistryEntry::LanguageService, [](AppServices&) { return std::make_unique<services::LanguageService>(); });
    registry.declare<services::ThemeService>(
        RegistryEntry::ThemeService, [](AppServices&) { return std::make_unique<services::ThemeService>(); });
    registry.declare<services::FeaturesAllowedManager>(RegistryEntry::FeaturesAllowedManager, [](AppServices& services) {
        return std::make_unique<services::FeaturesAllowedManager>(services.get<services::ApiService>());
    });
    registry.declare<services::CryptoService>(
        RegistryEntry::CryptoService, [](AppServices&) { return std::make_unique<services::CryptoService>(); });
    // ChallengeHelper (slot 7) needs ApiService (2) and CryptoService (6), both lower slots, so
    // the lookup check in AppServices lets them through.
    registry.declare<services::ChallengeHelper>(RegistryEntry::ChallengeHelper, [](AppServices& services) {
        return std::make_unique<services::ChallengeHelper>(services.get<services::ApiService>(),
                                                           services.get<services::CryptoService>());
    });
    registry.declare<services::VekFileExtractor>(RegistryEntry::VekFileExtractor, [](AppServices& services) {
        return std::make_unique<services::VekFileExtractor>(services.get<services::CryptoService>(),
                                                            services.get<services::ApiService>());
    });
    registry.declare<providers::HomeScreenProvider>(RegistryEntry::HomeScreenProvider, [](AppServices& services) {
        return std::make_unique<providers::HomeScreenProvider>(services.get<services::ApiService>());
    });
    registry.declare<services::FeedbackFactory>(RegistryEntry::FeedbackFactory, [](AppServices& services) {
        return std::make_unique<services::FeedbackFactory>(services.get<services::ApiService>());
    });
    registry.declare<services::LocalVekIndex>(RegistryEntry::LocalVekIndex, [](AppServices& services) {
        return std::make_unique<services::LocalVekIndex>(services.get<services::ApiService>());
    });
    // VekInspector takes slot 12 and AsyncProcessor takes slot 15. Slots 13 and 14 are not
    // declared, which is accepted because only rising order is checked.
    registry.declare<services::VekInspector>(
        RegistryEntry::VekInspector, [](AppServices&) { return std::make_unique<services::VekInspector>(); });
    // The job kinds (and with them the processor's services) arrive with container creation.
    registry.declare<services::AsyncProcessor>(
        RegistryEntry::AsyncProcessor, [](AppServices&) { return std::make_unique<services::AsyncProcessor>(); });
}

} // namespace vouchly::core
