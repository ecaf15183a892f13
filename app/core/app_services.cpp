/*
 * Implements the registry's checks and lazy creation. _declare enforces strictly rising slots and
 * one entry per type. _get builds an instance on first lookup while keeping a stack of the
 * factories currently running, and the destructor releases instances newest first.
 */
#include "core/app_services.h"

#include <string>

namespace vouchly::core {

namespace {
std::string describe(std::type_index type) { return type.name(); }
} // namespace

AppServices::~AppServices() {
    // A dependency is created during its dependent's factory, so it is earlier in _creationOrder
    // and outlives the dependent here.
    for (auto it = _creationOrder.rbegin(); it != _creationOrder.rend(); ++it) {
        (*it)->instance.reset();
    }
}

void AppServices::_declare(std::type_index type, RegistryEntry slot, std::function<Instance(AppServices&)> create) {
    if (static_cast<int>(slot) <= _lastDeclared) {
        throw RegistryError("Registry entry " + describe(type) + " declared out of order");
    }
    if (_entries.contains(type)) {
        throw RegistryError("Registry entry " + describe(type) + " declared twice");
    }
    _lastDeclared = static_cast<int>(slot);
    _entries.emplace(type, Entry{slot, std::move(create)});
}

void* AppServices::_get(std::type_index type) {
    auto found = _entries.find(type);
    if (found == _entries.end()) {
        throw RegistryError("No registry entry for " + describe(type));
    }
    Entry& entry = found->second;
    if (entry.instance) {
        return entry.instance.get();
    }
    // If ChallengeHelper (7) is being built and asks for ApiService (2), 2 < 7 passes. Asking for
    // slot 7 or higher, itself included, throws, which also stops cycles.
    if (!_creating.empty() && static_cast<int>(entry.slot) >= static_cast<int>(_creating.back())) {
        throw RegistryError("Registry entry " + describe(type) +
                            " looked up by the factory of an entry that does not come after it");
    }
    _creating.push_back(entry.slot);
    try {
        entry.instance = entry.create(*this);
    } catch (...) {
        _creating.pop_back();
        throw;
    }
    _creating.pop_back();
    // Elements of an unordered_map keep their address when it rehashes, so the stored pointer
    // stays valid.
    _creationOrder.push_back(&entry);
    return entry.instance.get();
}

bool AppServices::_isCreated(std::type_index type) const {
    auto found = _entries.find(type);
    return found != _entries.end() && found->second.instance != nullptr;
}

} // namespace vouchly::core
