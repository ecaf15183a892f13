#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace vouchly::core {

// The fixed order of the long-lived services and state models. A factory may only
// look up entries that come before its own.
enum class RegistryEntry : int {
    SessionStorage = 1,
    ApiService,
    LanguageService,
    ThemeService,
    FeaturesAllowedManager,
    CryptoService,
    ChallengeHelper,
    VekFileExtractor,
    HomeScreenProvider,
    FeedbackFactory,
    LocalVekIndex,
    VekInspector,
    ThumbnailService,
    CreateVekDataProvider,
    AsyncProcessor,
    OpenVekProvider,
    UsersProvider,
    VeksSharedWithMeProvider,
    MyVeksProvider,
};

class RegistryError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Registry of services looked up by type. Entries are declared in RegistryEntry order,
// created lazily on their first lookup, never replaced, and destroyed in reverse order of
// creation when the registry goes.
class AppServices {
public:
    template <typename T>
    using Factory = std::function<std::unique_ptr<T>(AppServices&)>;

    AppServices() = default;
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;
    ~AppServices();

    template <typename T>
    void declare(RegistryEntry slot, Factory<T> factory) {
        _declare(std::type_index(typeid(T)), slot, [factory = std::move(factory)](AppServices& services) {
            std::unique_ptr<T> created = factory(services);
            return Instance(created.release(), [](void* object) { delete static_cast<T*>(object); });
        });
    }

    template <typename T>
    T& get() {
        return *static_cast<T*>(_get(std::type_index(typeid(T))));
    }

    template <typename T>
    bool isCreated() const {
        return _isCreated(std::type_index(typeid(T)));
    }

private:
    using Instance = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        RegistryEntry slot;
        std::function<Instance(AppServices&)> create;
        Instance instance{nullptr, nullptr};
    };

    void _declare(std::type_index type, RegistryEntry slot, std::function<Instance(AppServices&)> create);
    void* _get(std::type_index type);
    bool _isCreated(std::type_index type) const;

    std::unordered_map<std::type_index, Entry> _entries;
    std::vector<Entry*> _creationOrder;
    std::vector<RegistryEntry> _creating;
    int _lastDeclared = 0;
};

} // namespace vouchly::core
